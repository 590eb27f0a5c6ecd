# Two hundred drop-and-reconnect cycles of the whole session against the
# local test server. Its own binary so that the sanitizer leg can run it with
# the leak checker on (the other binaries run with it off).
varo_test(test_app_soak DIRS tests/app/soak FILES ${CMAKE_SOURCE_DIR}/tests/app/session/SessionFixture.cpp
          LIBS app_session testserver_lib testserver_http)
if(TARGET test_app_soak)
  add_dependencies(test_app_soak varo_pb_descriptors)
  set_tests_properties(test_app_soak PROPERTIES ENVIRONMENT "VARO_TEST=1;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")
endif()
