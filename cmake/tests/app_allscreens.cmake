# Every registered screen in each of the four played languages, in CTest
# entries that run in parallel, and the checks' own tests on planted faults
# apart.
varo_test(test_app_allscreens DIRS tests/app/allscreens LIBS ${VARO_APP_TEST_LIBS} NO_DEFAULT_TEST)
add_dependencies(test_app_allscreens varo_pb_descriptors)
add_test(NAME test_app_allscreens_checks COMMAND test_app_allscreens --gtest_brief=1
         --gtest_filter=ScreenChecks*:AllScreensExceptions.*)
set_tests_properties(test_app_allscreens_checks PROPERTIES ENVIRONMENT "VARO_TEST=1")
# Each language runs in three shards (gtest's own sharding), so that no one
# entry holds the suite's end up under the sanitizers.
set(VARO_ALLSCREENS_SHARDS 3)
math(EXPR last_shard "${VARO_ALLSCREENS_SHARDS} - 1")
foreach(language en ar zh ru)
  foreach(shard RANGE ${last_shard})
    add_test(NAME test_app_allscreens_${language}_${shard} COMMAND test_app_allscreens --gtest_brief=1
             --gtest_filter=Registered/AllScreensTest.*/${language}_*)
    set_tests_properties(test_app_allscreens_${language}_${shard} PROPERTIES ENVIRONMENT
      "VARO_TEST=1;GTEST_TOTAL_SHARDS=${VARO_ALLSCREENS_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endforeach()
