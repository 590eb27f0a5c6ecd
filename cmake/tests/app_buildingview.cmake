# The building views of the city ground: the state machine, the looks, the
# bubbles, the shared sheets and the listeners, headless on the screen test
# kit's manual clock over a city of the test's making; the city's pushes
# from the test server over loopback reaching a view; the placeholder art
# for every model the building tables name.
varo_test(test_app_buildingview DIRS tests/app/buildingview LIBS app test_app_support plat_testkit testserver_lib plat_net plat_core)
if(TARGET test_app_buildingview)
  add_dependencies(test_app_buildingview varo_pb_descriptors)
endif()
