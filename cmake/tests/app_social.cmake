# The comment walls and black list, the rankings, the enemy list and the
# redeem code: the managers over real loopback TCP against the test server
# with the demo account, the ranking screens' rules, the redeem request
# against a real HTTP server on loopback, the screens on the screen test kit.
varo_test(test_app_social DIRS tests/app/social NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib testserver_http plat_net plat_core)
if(TARGET test_app_social)
  add_dependencies(test_app_social varo_pb_descriptors)
endif()
