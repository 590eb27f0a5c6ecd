# cmake --install into a temporary prefix and the installed client against
# the installed test server, from a folder outside the trees.
add_test(NAME installed_client_runs
  COMMAND ${CMAKE_SOURCE_DIR}/tests/install/installed_client.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR}/scripts/run-demo)
set_tests_properties(installed_client_runs PROPERTIES TIMEOUT 120)
