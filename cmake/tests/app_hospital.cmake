# The healing screens and the altar screen, headless on the screen test kit
# over the demo account, with the heal requests and their answers against
# the test server on real loopback TCP.
varo_test(test_app_hospital DIRS tests/app/hospital NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_hospital)
  add_dependencies(test_app_hospital varo_pb_descriptors)
endif()
