varo_test(test_app_core DIRS tests/app/core LIBS app)
