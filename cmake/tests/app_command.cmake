# Tests of the record <-> protobuf codec (plat_pb) and of the command layer
# (app_command), with the descriptor sets of their own test messages.
varo_descriptor_sets(varo_pb_test_descriptors OUT_DIR ${CMAKE_BINARY_DIR}/tests/pb
  PROTOS ${CMAKE_SOURCE_DIR}/tests/platform/pb/codec_test.proto
  IMPORT_DIRS ${CMAKE_SOURCE_DIR}/proto)

varo_test(plat_pb_tests DIRS tests/platform/pb LIBS plat_pb)
add_dependencies(plat_pb_tests varo_pb_test_descriptors)

varo_test(app_command_tests DIRS tests/app/command LIBS app testserver_lib)

find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND)
  add_test(NAME cmdgen_up_to_date
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/cmdgen/cmdgen.py --root ${CMAKE_SOURCE_DIR} --check)
endif()
