# The table loader, the cell-form decoders and the checks over every shipped
# table (tests/app/config/tables2 belongs to its own binary).
file(GLOB APP_CONFIG_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/config/*.cpp)
varo_test(test_app_config FILES ${APP_CONFIG_TEST_FILES} LIBS app)

# The committed generated tables must be what the generator writes now.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME tablegen_output_is_current
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/tablegen/check_output.py)
endif()
