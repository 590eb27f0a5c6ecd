# The command layer: CmdPB, the command modules of the features and their
# descriptor lists (src/app/command), the command numbering, the error codes
# and the error tips. The files outside src/app/command are listed one by one
# because their folders hold other libraries' files too.
varo_library(app_command
  DIRS src/app/command
  FILES
    ${CMAKE_SOURCE_DIR}/src/app/models/general/CmdPB.cpp
    ${CMAKE_SOURCE_DIR}/src/app/constant/globalcmd.cpp
    ${CMAKE_SOURCE_DIR}/src/app/constant/ErrDefine.cpp
    ${CMAKE_SOURCE_DIR}/src/app/logic/ErrHandle.cpp
  LIBS plat_core plat_pb plat_net app_text)
