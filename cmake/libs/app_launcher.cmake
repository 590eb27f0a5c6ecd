# app_update: the update folder, the signed file lists and the package checks,
# shared by the client, the release tool and the local test server.
# app_launcher: the start-up of the client: the launcher core, the updater,
# the update scene, the background packages and the error report.
set(APP_UPDATE_SRCS)
foreach(f VersionNumber FileList UpdateFolder ReleaseKey)
  list(APPEND APP_UPDATE_SRCS ${CMAKE_SOURCE_DIR}/src/app/launcher/${f}.cpp)
endforeach()
varo_library(app_update FILES ${APP_UPDATE_SRCS}
  LIBS plat_fs plat_crypto plat_core nlohmann_json::nlohmann_json)

file(GLOB APP_LAUNCHER_SRCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/launcher/*.cpp)
list(REMOVE_ITEM APP_LAUNCHER_SRCS ${APP_UPDATE_SRCS}
  ${CMAKE_SOURCE_DIR}/src/app/launcher/Launcher.cpp ${CMAKE_SOURCE_DIR}/src/app/launcher/L_ChannelUrl.cpp)
varo_library(app_launcher FILES ${APP_LAUNCHER_SRCS}
  LIBS app_update app_views app_httpnet app_command app_text app_core plat_http plat_bridge plat_ui plat_engine plat_store)
