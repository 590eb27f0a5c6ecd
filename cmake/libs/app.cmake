# The game code: every source under src/app, whatever its folder, so that a
# new file or a new feature folder is compiled without a build edit. An
# object library, so that each program and test binary links every object
# file and the registration objects in them (managers, modules, screens)
# are never dropped as unreferenced archive members. The layering between
# the folders is checked by the include rules (tests/build).
file(GLOB_RECURSE VARO_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
add_library(app OBJECT ${VARO_APP_SOURCES})
target_include_directories(app PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(app PUBLIC
  plat_ui plat_engine plat_http plat_bridge plat_net plat_pb plat_store plat_core)
add_dependencies(app varo_pb_descriptors)
