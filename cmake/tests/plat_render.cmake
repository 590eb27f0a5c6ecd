varo_test(test_plat_render DIRS tests/platform/render NO_PCH LIBS plat_render plat_testkit PkgConfig::RENDER_SDL)
varo_bench(bench_render FILES ${CMAKE_SOURCE_DIR}/bench/render/bench_render.cpp LIBS plat_render plat_testkit PkgConfig::RENDER_SDL)
