# Every registered screen in each of the four played languages, in CTest
# entries that run in parallel, and the checks' own tests on planted faults
# apart.
varo_test(test_app_allscreens DIRS tests/app/allscreens LIBS ${VARO_APP_TEST_LIBS} NO_DEFAULT_TEST)
add_dependencies(test_app_allscreens varo_pb_descriptors)
add_test(NAME test_app_allscreens_checks COMMAND test_app_allscreens --gtest_brief=1
         --gtest_filter=ScreenChecks*:AllScreensExceptions.*)
set_tests_properties(test_app_allscreens_checks PROPERTIES ENVIRONMENT "VARO_TEST=1")
# Entries a language: a case spends most of its time waiting for the test
# server's answers, so more entries fill the cores; the sanitizer build keeps
# one a language, as each entry holds a copy of the game's data, which it
# cannot afford more of.
if(VARO_SANITIZE)
  set(VARO_SCREEN_SHARDS 1)
else()
  set(VARO_SCREEN_SHARDS 2)
endif()
math(EXPR last_shard "${VARO_SCREEN_SHARDS} - 1")
foreach(language en ar zh ru)
  foreach(shard RANGE ${last_shard})
    if(VARO_SCREEN_SHARDS EQUAL 1)
      set(entry test_app_allscreens_${language})
    else()
      set(entry test_app_allscreens_${language}_${shard})
    endif()
    add_test(NAME ${entry} COMMAND test_app_allscreens --gtest_brief=1
             --gtest_filter=Registered/AllScreensTest.*/${language}_*)
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT
                         "VARO_TEST=1;GTEST_TOTAL_SHARDS=${VARO_SCREEN_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endforeach()
