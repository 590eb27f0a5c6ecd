# The start-up: update folder, file lists, updater end to end against the local
# test server, the update scene on the screen test kit, background packages
# and the error report.
varo_test(test_app_launcher DIRS tests/app/launcher LIBS app pkgtool_lib testserver_http plat_testkit)
