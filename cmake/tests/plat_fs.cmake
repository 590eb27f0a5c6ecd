varo_test(test_plat_fs DIRS tests/platform/fs LIBS plat_fs plat_crypto)
