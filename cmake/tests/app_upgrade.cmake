# The upgrade and build screens: their button and panel rules, the
# requirement rows and the conditions panel headless on the screen test kit
# over the demo city, and an upgrade from the castle's screen over real
# loopback TCP against the test server.
varo_test(test_app_upgrade DIRS tests/app/upgrade NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_upgrade)
  add_dependencies(test_app_upgrade varo_pb_descriptors)
endif()
