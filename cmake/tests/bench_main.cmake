# One frame of the whole main scene (the city with a building on each slot
# and their bubbles, the main layer's bars and panels, the walkers) against
# the city alone, headless and without raster.
varo_bench(bench_main FILES ${CMAKE_SOURCE_DIR}/bench/main/bench_main.cpp LIBS app plat_testkit)
