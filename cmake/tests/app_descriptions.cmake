# The shipped object-text tables through the real lookups. Its own binary: the
# table loader keeps every table for the run, and the text tests point the
# resource folder at small tables of their own.
varo_test(test_app_descriptions DIRS tests/app/descriptions LIBS app plat_engine)
