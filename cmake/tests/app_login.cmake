# The login chain over real loopback TCP against the test server, on the
# manual clock; the scenario files are under tests/app/login/scenarios.
varo_test(test_app_login DIRS tests/app/login LIBS app testserver_lib plat_net plat_store plat_core)
if(TARGET test_app_login)
  add_dependencies(test_app_login varo_pb_descriptors)
endif()
