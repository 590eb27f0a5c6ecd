varo_test(test_app_constant DIRS tests/app/constant LIBS app)
