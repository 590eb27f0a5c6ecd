# The city's ring menu, troop squads, frame animations, speech bubble and
# power label on the screen test kit, on the manual clock.
varo_test(test_app_ringmenu DIRS tests/app/ringmenu LIBS app test_app_support plat_testkit plat_core)
if(TARGET test_app_ringmenu)
  add_dependencies(test_app_ringmenu varo_pb_descriptors)
endif()
