# The screens: scenes, windows, overlays and the login views; the staged
# main-scene requests belong to app_lookups, beside the managers they call.
file(GLOB_RECURSE APP_VIEWS_SRCS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/app/scenes/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/views/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/controllers/*.cpp)
# The registry of screens by name is app_core's: the toolkit below the
# screens makes windows through it.
list(REMOVE_ITEM APP_VIEWS_SRCS ${CMAKE_SOURCE_DIR}/src/app/views/ScreenRegistry.cpp)
varo_library(app_views FILES ${APP_VIEWS_SRCS}
  LIBS app_toolkit app_lookups app_login app_resmgr app_command app_text app_core app_constant plat_ui plat_engine plat_core)
