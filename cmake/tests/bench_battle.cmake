# One frame of the battle view with both sides' blocks full and their units
# animating, against the battle ground alone, headless and without raster.
varo_bench(bench_battle FILES ${CMAKE_SOURCE_DIR}/bench/battle/bench_battle.cpp LIBS app plat_testkit)
