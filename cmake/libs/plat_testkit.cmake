# The screen test kit: screens headless on the manual clock. Static, as it
# reports through GoogleTest, which each test binary holds itself (a shared
# kit would report into a second copy of GoogleTest that no test reads).
varo_library(plat_testkit DIRS src/platform/testkit STATIC LIBS plat_ui plat_audio plat_store GTest::gtest)
