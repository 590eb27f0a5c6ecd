# A frame of a long delegate list scrolled one screen per frame against the
# same frame of a short one, with the list's heap beside each.
varo_bench(bench_widgets FILES ${CMAKE_SOURCE_DIR}/bench/widgets/ListBench.cpp LIBS app)
