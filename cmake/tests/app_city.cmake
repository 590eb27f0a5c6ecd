# The city model: the city's requests as the server reads them, the building
# records and their queues, the city manager over real loopback TCP against
# the test server, the cabinet, the prison and bunker, the turrets.
varo_test(test_app_city DIRS tests/app/city LIBS app test_app_support testserver_lib plat_net plat_core)
if(TARGET test_app_city)
  add_dependencies(test_app_city varo_pb_descriptors)
endif()
