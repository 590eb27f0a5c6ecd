# Benchmark of the command layer's record codec against the code protoc
# generates for the same messages (built for this bench only: the client
# has no generated message classes) and libprotobuf's reflection, on a
# building list of realistic size.
if(VARO_BENCH)
  varo_descriptor_sets(varo_pb_bench_descriptors OUT_DIR ${CMAKE_BINARY_DIR}/bench/pb
    PROTOS ${CMAKE_SOURCE_DIR}/bench/cmdpb/BenchBuildings.proto
    IMPORT_DIRS ${CMAKE_SOURCE_DIR}/proto)
  set(gen ${CMAKE_BINARY_DIR}/bench/cmdpb/generated)
  set(protos ${CMAKE_SOURCE_DIR}/proto/ObjectID.proto ${CMAKE_SOURCE_DIR}/proto/TimeInfoPB.proto
    ${CMAKE_SOURCE_DIR}/bench/cmdpb/BenchBuildings.proto)
  set(generated ${gen}/ObjectID.pb.cc ${gen}/TimeInfoPB.pb.cc ${gen}/BenchBuildings.pb.cc)
  add_custom_command(OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen}
    COMMAND ${VARO_PROTOC} --cpp_out=${gen} -I ${CMAKE_SOURCE_DIR}/proto -I ${CMAKE_SOURCE_DIR}/bench/cmdpb ${protos}
    DEPENDS ${protos}
    COMMENT "protoc: the bench's generated messages"
    VERBATIM)
  varo_bench(bench_cmdpb FILES ${CMAKE_SOURCE_DIR}/bench/cmdpb/bench_cmdpb.cpp
    LIBS app plat_pb ${VARO_PROTOBUF_LIB})
  target_sources(bench_cmdpb PRIVATE ${generated})
  # protoc's code is not ours to keep warning-free, nor to batch.
  set_source_files_properties(${generated} PROPERTIES COMPILE_OPTIONS "-w" SKIP_UNITY_BUILD_INCLUSION ON
    SKIP_PRECOMPILE_HEADERS ON)
  target_include_directories(bench_cmdpb SYSTEM PRIVATE ${gen})
  add_dependencies(bench_cmdpb varo_pb_bench_descriptors)
endif()
