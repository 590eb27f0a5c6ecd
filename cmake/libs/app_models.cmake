# The managers of the game code. The start of play needs the least of each
# neighbouring manager; the feature issues grow them in their own folders.
# Files of folders shared with other libraries are listed one by one.
varo_library(app_models
  DIRS
    src/app/models/other
    src/app/models/city
    src/app/models/barracks
    src/app/models/worldmap
    src/app/models/battle
    src/app/models/pve
    src/app/models/MarchAppearance
    src/app/models/alliance
    src/app/models/chat
    src/app/models/equipcard
    src/app/models/TaiTan
    src/app/models/task
    src/app/models/guide
    src/app/models/todo
    src/app/models/activity
  FILES
    ${CMAKE_SOURCE_DIR}/src/app/models/ManagerSupport.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/StartOfPlayManagers.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/ItemCenter.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/ItemMgr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/BuffMgr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/BagMgr.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/TimerItem.cpp
    ${CMAKE_SOURCE_DIR}/src/app/logic/ItemLibClassify.cpp
    ${CMAKE_SOURCE_DIR}/src/app/logic/ScreenFeedback.cpp
    ${CMAKE_SOURCE_DIR}/src/app/logic/OtherLogic.cpp
  # The goods managers tell the player manager of each change and read the
  # item and VIP tables, which in turn read the managers: the three static
  # libraries depend on one another.
  LIBS app_net app_command app_config app_core app_constant app_login app_lookups plat_core)
