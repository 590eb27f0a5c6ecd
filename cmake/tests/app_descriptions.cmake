# The shipped object-text tables through the real lookups. Its own binary: the
# table loader keeps every table for the run, and the text tests point the
# resource folder at small tables of their own.
varo_test(test_app_descriptions DIRS tests/app/descriptions LIBS app plat_engine)

# The object-text tables are written by tools/descgen from the data tables;
# this reruns it and compares the bytes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME descgen_tables_generated
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/descgen/descgen.py --check)
endif()
