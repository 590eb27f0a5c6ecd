varo_test(test_plat_http DIRS tests/platform/http LIBS plat_http plat_bridge plat_store testserver_http)
