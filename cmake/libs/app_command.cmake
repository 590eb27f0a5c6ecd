# The command layer: CmdPB, the descriptor lists, the command numbering, the
# error codes and the error tips. Files are listed one by one because their
# folders hold other libraries' files too.
varo_library(app_command
  FILES
    ${CMAKE_SOURCE_DIR}/src/app/command/pbfiles.cpp
    ${CMAKE_SOURCE_DIR}/src/app/models/general/CmdPB.cpp
    ${CMAKE_SOURCE_DIR}/src/app/constant/globalcmd.cpp
    ${CMAKE_SOURCE_DIR}/src/app/constant/ErrDefine.cpp
    ${CMAKE_SOURCE_DIR}/src/app/logic/ErrHandle.cpp
  LIBS plat_core plat_pb plat_net app_text)
