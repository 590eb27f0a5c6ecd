# The own city scene through the screen test kit: the ground and its slots,
# the building views kept in step with the city's pushes, taps, the ring,
# the empty-slot search, the camera moves and the fire.
varo_test(test_app_cityscene DIRS tests/app/cityscene LIBS app test_app_support plat_testkit)
