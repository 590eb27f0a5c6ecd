# One frame of the own city with a building on each of its 47 slots against
# the bare ground, headless and without raster.
varo_bench(bench_city FILES ${CMAKE_SOURCE_DIR}/bench/city/bench_city.cpp LIBS app plat_testkit)
