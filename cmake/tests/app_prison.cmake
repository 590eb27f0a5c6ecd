# The turret and prison screens over the demo city, headless on the screen
# test kit, with the requests checked as the test server receives them over
# real loopback TCP.
varo_test(test_app_prison DIRS tests/app/prison NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_prison)
  add_dependencies(test_app_prison varo_pb_descriptors)
endif()
