varo_test(test_plat_net DIRS tests/platform/net LIBS plat_net testserver_lib plat_pb plat_core)
# The program test runs the testserver binary and reads LoginPB.pb.
add_dependencies(test_plat_net testserver varo_pb_descriptors)
