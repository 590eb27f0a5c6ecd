# The web-service requests of the game: the server list (ServerMgr), the
# uploads (FileUploadMgr), and the launcher's channel record they read (the
# rest of the launcher folder is app_launcher).
varo_library(app_httpnet DIRS src/app/models/httpnet
  FILES ${CMAKE_SOURCE_DIR}/src/app/launcher/Launcher.cpp ${CMAKE_SOURCE_DIR}/src/app/launcher/L_ChannelUrl.cpp
  LIBS app_core app_text app_constant plat_http plat_bridge plat_engine plat_store plat_core)
