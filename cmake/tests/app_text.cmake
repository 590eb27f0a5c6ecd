# Apart from the merged test programs: its global test environment points
# the whole process's resource root at its own tables.
varo_test(test_app_text DIRS tests/app/text LIBS app ALONE)

# The texts files beside the features, checked as the build checks them
# (rows, keys defined once, placeholders, required keys) without writing.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME i18n_tables_generated
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/i18n/gen_locales.py --check)
endif()
