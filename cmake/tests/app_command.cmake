# Tests of the record <-> protobuf codec (plat_pb) and of the command layer
# (app_command), with the descriptor sets of their own test messages.
varo_descriptor_sets(varo_pb_test_descriptors OUT_DIR ${CMAKE_BINARY_DIR}/tests/pb
  PROTOS ${CMAKE_SOURCE_DIR}/tests/platform/pb/codec_test.proto
  IMPORT_DIRS ${CMAKE_SOURCE_DIR}/proto)

varo_test(plat_pb_tests DIRS tests/platform/pb LIBS plat_pb)
add_dependencies(plat_pb_tests varo_pb_test_descriptors)

varo_test(app_command_tests DIRS tests/app/command LIBS app testserver_lib)
