# The screens headless through the screen test kit, on the manual clock.
varo_test(test_app_views DIRS tests/app/views LIBS app plat_testkit test_app_support)
