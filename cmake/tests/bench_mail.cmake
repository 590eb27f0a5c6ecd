# A mailbox of 10,000 mails against one of 100: opening a tab, a frame of
# scrolling, a new mail pushed with the badges recounted.
varo_bench(bench_mail FILES ${CMAKE_SOURCE_DIR}/bench/mail/bench_mail.cpp LIBS app plat_testkit)
