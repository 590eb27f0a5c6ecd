# Loading and indexing the largest data tables against the bare JSON parse.
varo_bench(bench_config FILES ${CMAKE_SOURCE_DIR}/bench/config/TableLoadBench.cpp LIBS app)
