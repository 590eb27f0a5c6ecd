# The session life cycle: the game top, the start-of-play controller and
# sequencer, and the small helpers they call.
varo_library(app_session
  FILES
    ${CMAKE_SOURCE_DIR}/src/app/models/general/GameTop.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/ModuleCntr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/DataLoadMgr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/util/dorvikFunction.cpp
    ${CMAKE_SOURCE_DIR}/src/app/util/StoreProducts.cpp
    ${CMAKE_SOURCE_DIR}/src/app/AppModules.cpp
    ${CMAKE_SOURCE_DIR}/src/app/util/sdkmodule.cpp
  LIBS app_login app_models app_httpnet app_resmgr app_views app_text app_command app_net app_core)
