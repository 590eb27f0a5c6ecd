# The list of every picture name the client can ask for, made by the build
# into build/art/artnames.tsv (never into the source tree): the art
# generators draw from it and test_app_art checks that each name ships. It
# is made from the layouts, sheets, armatures, particle files and tables of
# res/ and from the code under src/app, so any of those changing makes it
# again; the tool rewrites it only when a line changes. The art step
# (cmake/Art.cmake) makes it where the tree has that step; this file makes
# it otherwise, and names the target the tests wait for either way.
set(VARO_ART_NAMES_LIST ${CMAKE_BINARY_DIR}/art/artnames.tsv)
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/cmake/Art.cmake)
  file(GLOB VARO_ARTNAMES_TOOL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artnames/*.py)
  list(FILTER VARO_ARTNAMES_TOOL EXCLUDE REGEX "/test_[^/]*\\.py$")
  file(GLOB_RECURSE VARO_ARTNAMES_INPUTS CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.h
    ${CMAKE_SOURCE_DIR}/res/*.json ${CMAKE_SOURCE_DIR}/res/*.plist ${CMAKE_SOURCE_DIR}/res/*.csb)
  add_custom_command(OUTPUT ${VARO_ART_NAMES_LIST}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/artnames/artnames.py
            --src ${CMAKE_SOURCE_DIR} --out ${VARO_ART_NAMES_LIST}
    DEPENDS ${VARO_ARTNAMES_TOOL} ${VARO_ARTNAMES_INPUTS}
    COMMENT "The list of picture names"
    VERBATIM)
endif()
add_custom_target(varo_art_names ALL DEPENDS ${VARO_ART_NAMES_LIST})

# The tool on small trees of its own.
add_test(NAME artnames_tool COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/artnames/test_artnames.py)
