# The goods and the player: the countdown on the manual clock, the item
# store, the bag, the store-house client over real loopback TCP against the
# test server, the own player and the other-players cache.
varo_test(test_app_goods DIRS tests/app/goods
  FILES ${CMAKE_SOURCE_DIR}/tests/app/startofplay/StartOfPlayFixture.cpp
  LIBS app_models app_login app_lookups testserver_lib app_net app_command app_config app_core app_constant plat_net
       plat_core)
if(TARGET test_app_goods)
  add_dependencies(test_app_goods varo_pb_descriptors)
endif()
