varo_test(test_app_net DIRS tests/app/net LIBS app_net testserver_lib plat_net app_constant plat_core)
