# The login screens on the screen test kit against the local test server
# (game port and HTTP side) over loopback, with the desktop platform.
varo_test(test_app_loginscreens DIRS tests/app/loginscreens NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib testserver_http)
if(TARGET test_app_loginscreens)
  add_dependencies(test_app_loginscreens varo_pb_descriptors)
endif()
