# The world map's frames: the main scene in the world against bare ground,
# and a panning frame over the whole kingdom against a small map, headless
# and without raster.
varo_bench(bench_worldmap FILES ${CMAKE_SOURCE_DIR}/bench/worldmap/bench_worldmap.cpp LIBS app plat_testkit)
