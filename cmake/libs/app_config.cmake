# The data table loader and the decoders of the shared cell forms. The
# folder's multiLanguage/ part belongs to app_text, so the files are named.
varo_library(app_config
  FILES ${CMAKE_SOURCE_DIR}/src/app/config/TableLoader.cpp
        ${CMAKE_SOURCE_DIR}/src/app/logic/GeneralLogic.cpp
  LIBS plat_core)
