# The game's widget toolkit: the node extensions, buttons, particle widget and
# layout loader (src/app/widgets), and the helpers of functionCommon and ccs
# that build on them (widget lookups, taps, pop-up placement, actions,
# sounds, images), with the file downloader. The files in src/app/util are
# named one by one: the folder holds other libraries' files too.
set(APP_TOOLKIT_SRCS)
foreach(f ccs DownloaderManager WidgetLookup TapHandling PopupPlacement WidgetPlacing NodeActions Sounds SpriteHelpers)
  if(EXISTS ${CMAKE_SOURCE_DIR}/src/app/util/${f}.cpp)
    list(APPEND APP_TOOLKIT_SRCS ${CMAKE_SOURCE_DIR}/src/app/util/${f}.cpp)
  endif()
endforeach()
varo_library(app_toolkit DIRS src/app/widgets FILES ${APP_TOOLKIT_SRCS}
  LIBS app_lookups app_text app_constant app_core plat_ui plat_engine plat_audio plat_http plat_fs plat_store plat_core)
