# Every registered screen in each of the four played languages, in CTest
# entries that run in parallel, and the checks' own tests on planted faults
# apart.
varo_test(test_app_allscreens DIRS tests/app/allscreens LIBS ${VARO_APP_TEST_LIBS} NO_DEFAULT_TEST)
add_dependencies(test_app_allscreens varo_pb_descriptors varo_art_names)
add_test(NAME test_app_allscreens_checks COMMAND test_app_allscreens --gtest_brief=1
         --gtest_filter=ScreenChecks*:ContentChecks*:AllScreensExceptions.*)
set_tests_properties(test_app_allscreens_checks PROPERTIES ENVIRONMENT "VARO_TEST=1")
# Two entries a language (GoogleTest's shards): a case spends most of its
# time waiting for the test server (under the sanitizers, in its own slowed
# code), so more entries fill the cores. Each holds a copy of the game's
# data (about 0.9 GB under the sanitizers, 0.12 GB without) and up to
# 128 MB of decoded pictures (0.4 GB in all without the sanitizers).
foreach(language en ar zh ru)
  foreach(shard 0 1)
    add_test(NAME test_app_allscreens_${language}_${shard} COMMAND test_app_allscreens --gtest_brief=1
             --gtest_filter=Registered/AllScreensTest.*/${language}_*)
    set_tests_properties(test_app_allscreens_${language}_${shard} PROPERTIES ENVIRONMENT
                         "VARO_TEST=1;GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=${shard}")
  endforeach()
endforeach()
