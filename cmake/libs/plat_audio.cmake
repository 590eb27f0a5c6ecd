varo_library(plat_audio DIRS src/platform/audio LIBS plat_core)
