varo_test(test_app_httpnet DIRS tests/app/httpnet LIBS app testserver_http)
