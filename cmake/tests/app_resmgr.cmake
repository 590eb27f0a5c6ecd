varo_test(test_app_resmgr DIRS tests/app/resmgr LIBS app plat_testkit)
