# The troops: the troop model over real loopback TCP against the test server
# with the demo account (training end to end on the manual clock), the push
# table, and the training and healing rules as tables of cases.
varo_test(test_app_troops DIRS tests/app/troops LIBS app test_app_support testserver_lib plat_testkit plat_net plat_core)
if(TARGET test_app_troops)
  add_dependencies(test_app_troops varo_pb_descriptors)
endif()
