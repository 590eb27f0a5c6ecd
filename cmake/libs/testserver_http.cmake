# The HTTP side of the local test server (cpp-httplib), with its update side
# (UpdateServer): a library that the tests and the testserver program link.
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Threads REQUIRED)
varo_library(testserver_http DIRS tools/testserver/http NO_PCH
  LIBS PkgConfig::CPPHTTPLIB nlohmann_json::nlohmann_json Threads::Threads plat_fs plat_bridge plat_core)
target_include_directories(testserver_http PUBLIC ${CMAKE_SOURCE_DIR}/tools)
