# The troop upgrade window and the intensify screen, headless on the screen
# test kit over the demo account, with the requests checked as the test
# server receives them over real loopback TCP and its answers redrawn.
varo_test(test_app_troopupgrade DIRS tests/app/troopupgrade NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib plat_net plat_core)
if(TARGET test_app_troopupgrade)
  add_dependencies(test_app_troopupgrade varo_pb_descriptors)
endif()
