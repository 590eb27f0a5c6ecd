# The release tool: signed file lists, the launcher package and background
# packages from a folder (a library the tests and the test server link, and
# the program around it).
varo_library(pkgtool_lib FILES ${CMAKE_SOURCE_DIR}/tools/pkgtool/ReleaseBuilder.cpp
  LIBS app plat_fs plat_crypto plat_core)
target_include_directories(pkgtool_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools)
add_executable(pkgtool ${CMAKE_SOURCE_DIR}/tools/pkgtool/main.cpp)
target_link_libraries(pkgtool PRIVATE pkgtool_lib)
