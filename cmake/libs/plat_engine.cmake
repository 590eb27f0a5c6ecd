# The engine: scene graph, actions, textures, touch, and text (FreeType for
# glyphs, HarfBuzz for shaping, FriBidi for direction; zlib for compressed
# tile map layers).
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)
find_package(ZLIB REQUIRED)
varo_library(plat_engine DIRS src/platform/engine LIBS plat_core PkgConfig::TEXT nlohmann_json::nlohmann_json ZLIB::ZLIB)
