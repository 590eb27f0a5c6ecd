varo_bench(bench_core FILES ${CMAKE_SOURCE_DIR}/bench/core/CoreBench.cpp LIBS app)
