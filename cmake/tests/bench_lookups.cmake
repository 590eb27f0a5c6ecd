# The hottest lookups per call (building row, troop stat with its bonus,
# item category) against a plain hash map of the same keys.
varo_bench(bench_lookups FILES ${CMAKE_SOURCE_DIR}/bench/lookups/LookupBench.cpp LIBS app)
