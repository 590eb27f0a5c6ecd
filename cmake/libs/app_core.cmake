varo_library(app_core
  DIRS src/app/component
  FILES
    ${CMAKE_SOURCE_DIR}/src/app/ModuleMgr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/Item.cpp
    ${CMAKE_SOURCE_DIR}/src/app/util/gViewEvent.cpp
    ${CMAKE_SOURCE_DIR}/src/app/views/ScreenRegistry.cpp
  LIBS plat_core plat_store app_constant)
