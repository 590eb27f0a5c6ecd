# res/main-scene-files.txt: the layouts and shared sheets the main layer asks
# for on the demo account's entry (scripts/record-main-scene-files), which a
# first run loads ahead until it keeps a record of its own. Made again when
# the demo account or the script changes: the record is a hint, and a stale
# name costs a look-up.
set(VARO_MAIN_SCENE_FILES ${CMAKE_BINARY_DIR}/res/main-scene-files.txt)
file(GLOB VARO_DEMO_SCENARIO CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/scenarios/demo.json
     ${CMAKE_SOURCE_DIR}/res/scenarios/demo/*.json)
add_custom_command(OUTPUT ${VARO_MAIN_SCENE_FILES}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/record-main-scene-files ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/res
          ${VARO_MAIN_SCENE_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/record-main-scene-files ${VARO_DEMO_SCENARIO}
  COMMENT "The main scene's files, as the demo account's entry asks for them"
  VERBATIM)
add_custom_target(varo_main_scene_files ALL DEPENDS ${VARO_MAIN_SCENE_FILES})
# Built first, without making the record depend on every build of them.
add_dependencies(varo_main_scene_files varo_run varo_art varo_objart varo_descriptions)
install(FILES ${VARO_MAIN_SCENE_FILES} DESTINATION ${VARO_INSTALL_RESOURCES})
