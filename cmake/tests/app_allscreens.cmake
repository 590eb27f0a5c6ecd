# Every registered screen in each of the four played languages, in CTest
# entries that run in parallel, and the checks' own tests on planted faults
# apart.
varo_test(test_app_allscreens DIRS tests/app/allscreens LIBS ${VARO_APP_TEST_LIBS} NO_DEFAULT_TEST)
add_dependencies(test_app_allscreens varo_pb_descriptors)
add_test(NAME test_app_allscreens_checks COMMAND test_app_allscreens --gtest_brief=1
         --gtest_filter=ScreenChecks*:AllScreensExceptions.*)
set_tests_properties(test_app_allscreens_checks PROPERTIES ENVIRONMENT "VARO_TEST=1")
# One entry a language: more entries in parallel would hold more copies of
# the game's data at once, which the sanitizer build cannot afford.
foreach(language en ar zh ru)
  add_test(NAME test_app_allscreens_${language} COMMAND test_app_allscreens --gtest_brief=1
           --gtest_filter=Registered/AllScreensTest.*/${language}_*)
  set_tests_properties(test_app_allscreens_${language} PROPERTIES ENVIRONMENT "VARO_TEST=1")
endforeach()
