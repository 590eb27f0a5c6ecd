varo_test(test_app_session DIRS tests/app/session LIBS app testserver_lib testserver_http)
add_dependencies(test_app_session varo_pb_descriptors)
