# The own player's screens, the profile and card, avatars, renaming, the
# settings and the more menu: their rules, real picture files, avatar
# downloads and uploads against the local HTTP server on loopback, and the
# screens headless on the screen test kit.
varo_test(test_app_profile DIRS tests/app/profile NO_PCH LIBS app test_app_support plat_testkit plat_render testserver_lib testserver_http plat_net plat_core ZLIB::ZLIB)
if(TARGET test_app_profile)
  add_dependencies(test_app_profile varo_pb_descriptors)
endif()
