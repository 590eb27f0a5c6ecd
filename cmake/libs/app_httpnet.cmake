# The web-service requests of the game: the server list (ServerMgr), the
# uploads (FileUploadMgr), and the launcher's channel record they read.
varo_library(app_httpnet DIRS src/app/models/httpnet src/app/launcher
  LIBS app_core app_text app_constant plat_http plat_bridge plat_engine plat_store plat_core)
