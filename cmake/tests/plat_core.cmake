varo_test(test_plat_core DIRS tests/platform/core tests/platform/store LIBS plat_core plat_store)
