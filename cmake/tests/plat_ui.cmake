varo_test(test_plat_ui DIRS tests/platform/ui LIBS plat_ui plat_testkit)
