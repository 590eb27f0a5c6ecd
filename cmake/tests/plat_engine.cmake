varo_test(test_plat_engine DIRS tests/platform/engine LIBS plat_engine plat_testkit)
varo_bench(bench_engine FILES ${CMAKE_SOURCE_DIR}/bench/engine/bench_engine.cpp LIBS plat_ui)
