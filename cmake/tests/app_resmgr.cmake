varo_test(test_app_resmgr DIRS tests/app/resmgr LIBS app_resmgr plat_testkit)
