varo_library(plat_core DIRS src/platform/core LIBS nlohmann_json::nlohmann_json fmt::fmt)
varo_library(plat_store DIRS src/platform/store LIBS plat_core PkgConfig::NETTLE)
