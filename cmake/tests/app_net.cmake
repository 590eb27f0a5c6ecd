varo_test(test_app_net DIRS tests/app/net LIBS app testserver_lib plat_net plat_core)
