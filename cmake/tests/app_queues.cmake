# The time queues, buffs and local notifications: the queue hub over real
# loopback TCP against the test server with the demo account, the queue
# rules, the buff list and bonus totals, and the notification schedule on the
# manual clock and a manual wall clock.
varo_test(test_app_queues DIRS tests/app/queues LIBS app test_app_support testserver_lib plat_testkit plat_net plat_core)
if(TARGET test_app_queues)
  add_dependencies(test_app_queues varo_pb_descriptors)
endif()
