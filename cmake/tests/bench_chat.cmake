# A chat channel of 10,000 lines against one of 100: a live line with the
# preview's question, a frame of the preview, and the chat screen's showing,
# pull and new line.
varo_bench(bench_chat FILES ${CMAKE_SOURCE_DIR}/bench/chat/bench_chat.cpp LIBS app plat_testkit)
