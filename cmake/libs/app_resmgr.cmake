varo_library(app_resmgr DIRS src/app/resmgr LIBS app_core plat_engine plat_ui)
