# The generated art: every interface picture the client names, drawn by
# tools/art into the build tree's res/ (docs/art.md). Nothing drawn is in
# the sources. The list of names comes from tools/artnames when the tree has
# it; without it the generator draws the main scene's own pictures.
#
# The generators need Debian's Python with Cairo (scripts/setup installs
# python3-cairo); the PATH's python3 may be another interpreter.
find_program(VARO_ART_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VARO_ART_PYTHON)
  message(FATAL_ERROR "The art step needs /usr/bin/python3 with Cairo: run scripts/setup (apt-get install python3-cairo)")
endif()
execute_process(COMMAND ${VARO_ART_PYTHON} -c "import cairo" RESULT_VARIABLE VARO_ART_CAIRO OUTPUT_QUIET ERROR_QUIET)
if(NOT VARO_ART_CAIRO EQUAL 0)
  message(FATAL_ERROR "${VARO_ART_PYTHON} cannot import cairo: run scripts/setup (apt-get install python3-cairo)")
endif()

set(VARO_ART_DIR ${CMAKE_BINARY_DIR}/art)
file(MAKE_DIRECTORY ${VARO_ART_DIR})

# The list of names, from the layouts, the code, the sheets and the tables.
set(VARO_ART_NAMES)
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/artnames/artnames.py)
  set(VARO_ART_NAMES ${VARO_ART_DIR}/artnames.tsv)
  file(GLOB VARO_ARTNAMES_TOOL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artnames/*.py)
  # The buildings' loops are spelt out by their table in tools/art.
  list(APPEND VARO_ARTNAMES_TOOL ${CMAKE_SOURCE_DIR}/tools/art/building_layouts.py)
  file(GLOB_RECURSE VARO_ARTNAMES_INPUTS CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.h
    ${CMAKE_SOURCE_DIR}/res/layout/*.json ${CMAKE_SOURCE_DIR}/res/layout/*.csb
    ${CMAKE_SOURCE_DIR}/res/config/*.json ${CMAKE_SOURCE_DIR}/res/*.plist ${CMAKE_SOURCE_DIR}/res/armature/*)
  add_custom_command(OUTPUT ${VARO_ART_NAMES}
    COMMAND ${VARO_ART_PYTHON} ${CMAKE_SOURCE_DIR}/tools/artnames/artnames.py --src ${CMAKE_SOURCE_DIR}
            --config ${VARO_CONFIG_DIR} --out ${VARO_ART_NAMES}
    DEPENDS ${VARO_ARTNAMES_TOOL} ${VARO_ARTNAMES_INPUTS} ${VARO_OBJECT_TEXTS}
    COMMENT "The list of picture names"
    VERBATIM)
endif()

# The interface pictures, their five sheets and the screens' empty sheets.
# The generator rewrites only files whose bytes change; the stamp marks a
# finished run.
file(GLOB VARO_UIART_TOOL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.py)
# The committed layouts' writers draw nothing; their output is an input.
list(FILTER VARO_UIART_TOOL EXCLUDE REGEX "/(layouts|layoutkit|[a-z_]+_layouts)\\.py$")
list(APPEND VARO_UIART_TOOL ${CMAKE_SOURCE_DIR}/tools/art/owned.py)
set(VARO_UIART_STAMP ${VARO_ART_DIR}/uiart.stamp)
set(VARO_UIART_NAMES_ARG)
if(VARO_ART_NAMES)
  set(VARO_UIART_NAMES_ARG --names ${VARO_ART_NAMES})
endif()
# The buttons drawn with no mark, which the all-screens check asks their
# screens to title, are listed beside it.
add_custom_command(OUTPUT ${VARO_UIART_STAMP} ${VARO_ART_DIR}/plainframes.txt
  COMMAND ${VARO_ART_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/uiart.py ${VARO_UIART_NAMES_ARG}
          --src ${CMAKE_SOURCE_DIR} --out ${CMAKE_BINARY_DIR}/res --stamp ${VARO_UIART_STAMP}
          --manifest ${VARO_ART_DIR}/uiart.files --plain-frames ${VARO_ART_DIR}/plainframes.txt
  DEPENDS ${VARO_UIART_TOOL} ${VARO_ART_NAMES}
  COMMENT "Interface pictures"
  VERBATIM)
add_custom_target(varo_art ALL DEPENDS ${VARO_UIART_STAMP})
# Every program that links the game library draws the pictures.
varo_game_data(varo_art ${VARO_UIART_STAMP})

# cmake --install copies the drawn files the manifest names.
install(CODE "
  file(STRINGS \"${VARO_ART_DIR}/uiart.files\" drawn)
  foreach(f \${drawn})
    get_filename_component(d \"\${f}\" DIRECTORY)
    file(INSTALL \"${CMAKE_BINARY_DIR}/res/\${f}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${VARO_INSTALL_RESOURCES}/\${d}\")
  endforeach()")

# The generator's rules on small fixtures: states, contrast, packing,
# mirrors, insets, kinds by words, digits.
add_test(NAME uiart_checks COMMAND ${VARO_ART_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/test_uiart.py)
add_test(NAME uiart_sheet COMMAND ${VARO_ART_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/test_interface_sheet.py)
