# The server link of the game code: the connection (and, later, the login).
varo_library(app_net
  FILES ${CMAKE_SOURCE_DIR}/src/app/models/general/Svrconn.cpp
  LIBS plat_net plat_core app_constant)
