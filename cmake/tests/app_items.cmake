# The items screen, the item cell, the buff screens and the ways to obtain an
# item: their rules over the shipped tables, the screens headless on the
# screen test kit, and a purchase through the items screen over real
# loopback TCP against the test server with the demo account.
varo_test(test_app_items DIRS tests/app/items NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib testserver_http plat_net plat_core)
if(TARGET test_app_items)
  add_dependencies(test_app_items varo_pb_descriptors)
endif()
