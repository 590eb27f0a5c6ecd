# The SDL2 backend of the platform layer: renderer, window, audio, headless
# screenshots; and the demo program that renders a demo layout to a PNG.
pkg_check_modules(RENDER_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer fribidi)
varo_library(plat_render DIRS src/platform/render NO_PCH
  LIBS plat_ui plat_audio plat_engine PkgConfig::RENDER_SDL)
add_executable(render_demo ${CMAKE_SOURCE_DIR}/tools/render_demo/main.cpp)
target_include_directories(render_demo PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(render_demo PRIVATE plat_render)
