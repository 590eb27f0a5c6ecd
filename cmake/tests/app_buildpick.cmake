# The build picker, the area unlock screen and the building details screens
# headless on the screen test kit over the shipped tables and a city of the
# test's making, and the area unlock request and its answers over real
# loopback TCP against the test server with the demo account.
varo_test(test_app_buildpick DIRS tests/app/buildpick NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_buildpick)
  add_dependencies(test_app_buildpick varo_pb_descriptors)
endif()
