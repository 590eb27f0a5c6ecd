# The program: the sources of src/client, the game code and the SDL2 backend.
file(GLOB VARO_CLIENT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/client/*.cpp)
add_executable(client ${VARO_CLIENT_SOURCES})
target_link_libraries(client PRIVATE app plat_render)
install(TARGETS client RUNTIME DESTINATION bin)
