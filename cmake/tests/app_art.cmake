# Every picture name of the build's list ships (build/art/artnames.tsv, made
# by cmake/ArtNames.cmake); the art steps run before the check, through the
# game library it links and the list it reads.
varo_test(test_app_art DIRS tests/app/art LIBS ${VARO_APP_TEST_LIBS} ALONE)
add_dependencies(test_app_art varo_art_names varo_pb_descriptors)
