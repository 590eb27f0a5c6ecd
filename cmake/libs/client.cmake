add_executable(client
  ${CMAKE_SOURCE_DIR}/src/client/main.cpp
  ${CMAKE_SOURCE_DIR}/src/client/ClientApp.cpp
  ${CMAKE_SOURCE_DIR}/src/client/HeadlessLogin.cpp)
target_include_directories(client PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(client PRIVATE app_session app_launcher plat_render)
add_dependencies(client varo_pb_descriptors)
