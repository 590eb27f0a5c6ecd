pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
varo_library(plat_engine DIRS src/platform/engine LIBS plat_core PkgConfig::FREETYPE nlohmann_json::nlohmann_json)
