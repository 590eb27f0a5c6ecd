# The SDL2 backend of the platform layer: renderer, window, audio, headless
# screenshots; and the demo program that renders a demo layout to a PNG.
# SDL stays private to the backend (its headers name SDL's types only by
# declaration), so the programs and tests that link it keep the shared
# precompiled headers; those that include SDL themselves link it too.
pkg_check_modules(RENDER_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer fribidi)
varo_library(plat_render DIRS src/platform/render NO_PCH LIBS plat_ui plat_audio plat_engine)
target_link_libraries(plat_render PRIVATE PkgConfig::RENDER_SDL)
add_executable(render_demo ${CMAKE_SOURCE_DIR}/tools/render_demo/main.cpp)
target_include_directories(render_demo PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(render_demo PRIVATE plat_render PkgConfig::RENDER_SDL)
