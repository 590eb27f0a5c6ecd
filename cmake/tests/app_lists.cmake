# The game's scroll, list and page views on the screen kit's manual clock,
# with touches through the real dispatcher.
varo_test(test_app_lists DIRS tests/app/lists LIBS app plat_testkit)
