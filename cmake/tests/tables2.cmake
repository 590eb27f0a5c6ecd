# Spot checks of the item, world map, fortress, campaign, troop, hero, research,
# titan, equipment, chest, VIP, avatar and recharge tables.
varo_test(test_tables2 DIRS tests/app/config/tables2 LIBS plat_core app)

# Tables given as rules are written by tools/tablegen2; each family's test
# regenerates them into a temporary folder and compares the bytes with
# res/config.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  foreach(family items worldmap fortress campaign troops heroes research titans equipment chests vip
                 recharge words)
    add_test(NAME tablegen2_${family}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/tablegen2/tablegen2.py
              --check ${CMAKE_SOURCE_DIR}/res/config ${family})
  endforeach()
endif()
