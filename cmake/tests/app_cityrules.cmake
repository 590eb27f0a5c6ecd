# The building rules, the ring menu table and the more-information pages
# over the shipped tables and a city of the test's making.
varo_test(test_app_cityrules DIRS tests/app/cityrules LIBS app plat_testkit)
