# Benchmark of the command layer's record codec against libprotobuf's own
# reflection, on a building list of realistic size.
if(VARO_BENCH)
  varo_descriptor_sets(varo_pb_bench_descriptors OUT_DIR ${CMAKE_BINARY_DIR}/bench/pb
    PROTOS ${CMAKE_SOURCE_DIR}/bench/cmdpb/BenchBuildings.proto
    IMPORT_DIRS ${CMAKE_SOURCE_DIR}/proto)
  varo_bench(bench_cmdpb FILES ${CMAKE_SOURCE_DIR}/bench/cmdpb/bench_cmdpb.cpp
    LIBS app plat_pb ${VARO_PROTOBUF_LIB})
  add_dependencies(bench_cmdpb varo_pb_bench_descriptors)
endif()
