# The managers that the start of play needs, over real loopback TCP against
# the test server with the demo scenario, on the manual clock.
#
# The fixture (a fresh registry bound to a real connection to the test
# server) is shared with the goods tests: a library of its own, which leaves
# the game code to each test binary's own link of `app`.
varo_library(test_app_support DIRS tests/app/support LIBS testserver_lib plat_net plat_core GTest::gtest)
target_include_directories(test_app_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
varo_test(test_app_startofplay DIRS tests/app/startofplay
  LIBS app test_app_support testserver_lib plat_net plat_core)
if(TARGET test_app_startofplay)
  add_dependencies(test_app_startofplay varo_pb_descriptors)
endif()
