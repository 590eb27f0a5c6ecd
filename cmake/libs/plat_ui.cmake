varo_library(plat_ui DIRS src/platform/ui LIBS plat_engine)
