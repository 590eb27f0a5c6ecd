# The building views of the city ground: the state machine, the looks, the
# bubbles, the shared sheets and the listeners, headless on the screen test
# kit's manual clock over a city of the test's making; the placeholder art
# for every model the building tables name.
varo_test(test_app_buildingview DIRS tests/app/buildingview LIBS app plat_testkit)
