# The client program against the local test server: a registered window
# opened on demand and its picture taken.
add_test(NAME client_opens_a_screen
  COMMAND ${CMAKE_SOURCE_DIR}/tests/client/open_screen.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/scripts/run-demo)
set_tests_properties(client_opens_a_screen PROPERTIES TIMEOUT 120)
