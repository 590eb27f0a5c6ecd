varo_test(test_app_text DIRS tests/app/text LIBS app)

# The four string tables are generated from tools/i18n/texts.txt; this test
# reruns the generator and compares its output byte for byte.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME i18n_tables_generated
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/i18n/gen_locales.py --check)
endif()
