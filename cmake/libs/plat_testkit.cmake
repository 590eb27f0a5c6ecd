varo_library(plat_testkit DIRS src/platform/testkit LIBS plat_ui plat_audio plat_store GTest::gtest)
