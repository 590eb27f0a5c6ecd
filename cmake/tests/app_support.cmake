# The shared support of the game's tests: a fresh registry bound to a real
# connection to the test server on the manual clock, the demo city's
# messages, the screen fixture. Static, as it uses GoogleTest, which each
# test binary holds itself; the game code comes from each binary's own link
# of `app`. It names every library its files use: a unity batch holds
# several of them, so a binary that uses one file links the batch's needs.
# The test folders themselves (tests/app/startofplay and the
# others) need no cmake file: see varo_app_test_folders.
varo_library(test_app_support DIRS tests/app/support STATIC LIBS testserver_lib testserver_http plat_testkit plat_render plat_net plat_store plat_core GTest::gtest)
target_include_directories(test_app_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
