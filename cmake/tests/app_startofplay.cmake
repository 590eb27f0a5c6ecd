# The managers that the start of play needs, over real loopback TCP against
# the test server with the demo scenario, on the manual clock.
varo_test(test_app_startofplay DIRS tests/app/startofplay
  LIBS app testserver_lib plat_net plat_core)
if(TARGET test_app_startofplay)
  add_dependencies(test_app_startofplay varo_pb_descriptors)
endif()
