# The goods and the player: the countdown on the manual clock, the item
# store, the bag, the store-house client over real loopback TCP against the
# test server, the own player and the other-players cache.
varo_test(test_app_goods DIRS tests/app/goods LIBS app test_app_support testserver_lib plat_net plat_core)
if(TARGET test_app_goods)
  add_dependencies(test_app_goods varo_pb_descriptors)
endif()
