# The local game server: a library that tests link (TestServer) and the
# program around it.
varo_library(testserver_lib
  FILES ${CMAKE_SOURCE_DIR}/tools/testserver/Scenario.cpp ${CMAKE_SOURCE_DIR}/tools/testserver/TestServer.cpp
        ${CMAKE_SOURCE_DIR}/tools/testserver/WorldMap.cpp ${CMAKE_SOURCE_DIR}/tools/testserver/PurchaseServer.cpp
        ${CMAKE_SOURCE_DIR}/tools/testserver/Mailbox.cpp
  LIBS testserver_http plat_net plat_pb plat_crypto plat_core)
target_include_directories(testserver_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools)
add_executable(testserver ${CMAKE_SOURCE_DIR}/tools/testserver/main.cpp)
target_link_libraries(testserver PRIVATE testserver_lib testserver_http)
install(TARGETS testserver RUNTIME DESTINATION bin)
