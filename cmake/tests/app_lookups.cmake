# The data lookups, the shared cost rules, the word filters, the quality
# frames, the openers and go actions and the first-request schedule, over the
# shipped tables, on the manual clock.
varo_test(test_app_lookups DIRS tests/app/config/lookups LIBS app plat_testkit)
