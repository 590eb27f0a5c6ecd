# The list of every picture name the client can ask for, made by the build
# into build/art/artnames.tsv (never into the source tree): the art
# generators draw from it and test_app_art checks that each name ships. It
# is made from the layouts, sheets, armatures, particle files and tables of
# res/ and from the code under src/app, so any of those changing makes it
# again; the tool rewrites it only when a line changes. The art step
# (cmake/Art.cmake) makes it; this file names the target the tests wait for.
set(VARO_ART_NAMES_LIST ${CMAKE_BINARY_DIR}/art/artnames.tsv)
add_custom_target(varo_art_names ALL DEPENDS ${VARO_ART_NAMES_LIST})

# The tool on small trees of its own.
add_test(NAME artnames_tool COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/artnames/test_artnames.py)
