# The login chain: the login exchange, the role choice and the role window's
# model, the login controller, the login history flags, and the least of the
# player and usage-report services that the login calls (the login command
# module is in app_command). Files are listed one by one where their folders
# hold other libraries' files too.
varo_library(app_login
  DIRS src/app/models/player
  FILES
    ${CMAKE_SOURCE_DIR}/src/app/models/general/Login.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/LoginResultPorcess.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/GameLoginCntr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/PlayerRecord.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/dataAnalysis/DataAnalysisMgr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/SelectAccountWindow.cpp
  LIBS app_net app_command app_core app_constant app_text app_httpnet app_models plat_bridge plat_engine)
