# The building home screens: the head, the resource screens, the demolish
# window, the resource tab bar and the castle's tabs, headless on the screen
# test kit over the demo city, with the requests checked as the test server
# receives them over real loopback TCP.
varo_test(test_app_homes DIRS tests/app/homes NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_homes)
  add_dependencies(test_app_homes varo_pb_descriptors)
endif()
