# Apart from the merged test programs: the list of screens asked for and not
# registered covers every caller in the process, which other areas' tests
# would add to.
varo_test(test_app_launcher DIRS tests/app/launcher LIBS ${VARO_APP_TEST_LIBS} ALONE)
add_dependencies(test_app_launcher varo_pb_descriptors)
