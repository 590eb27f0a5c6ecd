# The screens: scenes, windows, overlays and the login views; the staged
# main-scene requests belong to app_lookups, beside the managers they call.
file(GLOB_RECURSE APP_VIEWS_SRCS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/app/scenes/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/views/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/controllers/*.cpp)
varo_library(app_views FILES ${APP_VIEWS_SRCS}
  LIBS app_lookups app_login app_resmgr app_command app_text app_core app_constant plat_ui plat_engine plat_core)
