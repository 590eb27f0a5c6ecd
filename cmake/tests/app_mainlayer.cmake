# The main screen's root layer on the screen test kit: its furniture and z
# orders, the screen stack, the header and the resource bar, the start-up
# pop-ups and the officer level-up window, the weather and memory timers.
varo_test(test_app_mainlayer DIRS tests/app/mainlayer LIBS app plat_testkit test_app_support)
