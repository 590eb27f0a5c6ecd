varo_test(test_app_session DIRS tests/app/session LIBS app test_app_support test_held_bytes testserver_lib testserver_http NO_DEFAULT_TEST)
add_dependencies(test_app_session varo_pb_descriptors)
add_test(NAME test_app_session COMMAND test_app_session --gtest_brief=1 --gtest_filter=-SessionSoak.*)
set_tests_properties(test_app_session PROPERTIES ENVIRONMENT "VARO_TEST=1")
# Two hundred drop-and-reconnect cycles of the whole session, apart so that
# the sanitizer leg runs them with the leak checker on (the other tests run
# with it off).
add_test(NAME test_app_session_soak COMMAND test_app_session --gtest_brief=1 --gtest_filter=SessionSoak.*)
set_tests_properties(test_app_session_soak PROPERTIES ENVIRONMENT "VARO_TEST=1;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")
