varo_bench(bench_queues FILES ${CMAKE_SOURCE_DIR}/bench/queues/QueueBench.cpp LIBS app)
