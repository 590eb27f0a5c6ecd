# The city's walkers and vehicles (model, view, trips, groups, kinds, the
# event tank) and the city's signboards, on the screen test kit.
varo_test(test_app_walkers DIRS tests/app/walkers LIBS app test_app_support plat_testkit)
