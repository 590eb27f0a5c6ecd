# The object texts of the build folder's res/config: the names and
# descriptions of every object the data tables define (L_Description), the
# level lines (L_MoreInfoDesc) and the chat phrases
# (multiLanguage/L_GameHelpText), in the four languages, written by
# tools/descgen from the tables of the source tree's res/config and its own
# hand-written vocabulary. The sources hold no copy of them. The build
# folder's res/config is a folder of links to the tables (Resources.cmake),
# so the generator writes beside them, never through a link into the sources.
set(VARO_CONFIG_DIR ${CMAKE_BINARY_DIR}/res/config)
set(VARO_OBJECT_TEXTS)
set(VARO_HELP_TEXTS)
foreach(suffix "" _EN _AR _RU)
  list(APPEND VARO_OBJECT_TEXTS ${VARO_CONFIG_DIR}/L_Description${suffix}.json
       ${VARO_CONFIG_DIR}/L_MoreInfoDesc${suffix}.json)
  list(APPEND VARO_HELP_TEXTS ${VARO_CONFIG_DIR}/multiLanguage/L_GameHelpText${suffix}.json)
endforeach()
set(VARO_DESCRIPTION_TABLES ${VARO_OBJECT_TEXTS} ${VARO_HELP_TEXTS})
file(GLOB VARO_DESCGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/descgen/*.py)
file(GLOB_RECURSE VARO_DATA_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/config/*.json)
add_custom_command(OUTPUT ${VARO_DESCRIPTION_TABLES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/descgen/descgen.py
          --config ${CMAKE_SOURCE_DIR}/res/config --out ${VARO_CONFIG_DIR}
  DEPENDS ${VARO_DESCGEN_SOURCES} ${CMAKE_SOURCE_DIR}/tools/tablegen2/tablewriter.py
          ${CMAKE_SOURCE_DIR}/tools/tablegen2/items.py ${VARO_DATA_TABLES}
  COMMENT "Object texts from the data tables"
  VERBATIM)
add_custom_target(varo_descriptions ALL DEPENDS ${VARO_DESCRIPTION_TABLES})
varo_game_data(varo_descriptions ${VARO_DESCRIPTION_TABLES})

install(FILES ${VARO_OBJECT_TEXTS} DESTINATION ${VARO_INSTALL_RESOURCES}/config)
install(FILES ${VARO_HELP_TEXTS} DESTINATION ${VARO_INSTALL_RESOURCES}/config/multiLanguage)
