# The client's peak memory after a chat flood and a world-map flood, and what
# the models hold after them.
varo_bench(bench_floods FILES ${CMAKE_SOURCE_DIR}/bench/floods/bench_floods.cpp LIBS app plat_testkit)
