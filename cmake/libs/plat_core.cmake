varo_library(plat_core DIRS src/platform/core LIBS nlohmann_json::nlohmann_json fmt::fmt)
# The installed resources relative to the installed programs (Paths.cpp).
target_compile_definitions(plat_core PRIVATE VARO_RESOURCES_FROM_BIN="${VARO_RESOURCES_FROM_BIN}")
varo_library(plat_store DIRS src/platform/store LIBS plat_core PkgConfig::NETTLE)
