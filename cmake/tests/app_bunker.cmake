# The bunker and army screens: the bunker's home screen, its protection order
# (payment sliders, troop choice, request and cancel) and the army overview,
# headless on the screen test kit over the demo city, with the requests
# checked as the test server receives them over real loopback TCP.
varo_test(test_app_bunker DIRS tests/app/bunker NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_bunker)
  add_dependencies(test_app_bunker varo_pb_descriptors)
endif()
