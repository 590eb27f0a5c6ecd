# plat_pb: the record <-> protobuf codec over descriptor sets loaded at run time.
find_package(Protobuf QUIET)
if(TARGET protobuf::libprotobuf)
  set(VARO_PROTOBUF_LIB protobuf::libprotobuf)
else()
  pkg_check_modules(PROTOBUF REQUIRED IMPORTED_TARGET protobuf)
  set(VARO_PROTOBUF_LIB PkgConfig::PROTOBUF)
endif()
find_program(VARO_PROTOC protoc REQUIRED)

# varo_descriptor_sets(TARGET OUT_DIR dir PROTOS file.proto... [IMPORT_DIRS dir...])
# Compiles each .proto to OUT_DIR/<name>.pb, a descriptor set of that file
# alone (imports are registered from their own .pb files first).
function(varo_descriptor_sets target)
  cmake_parse_arguments(A "" "OUT_DIR" "PROTOS;IMPORT_DIRS" ${ARGN})
  set(includes)
  set(deps)
  foreach(d ${A_IMPORT_DIRS})
    list(APPEND includes -I ${d})
    file(GLOB ds CONFIGURE_DEPENDS ${d}/*.proto)
    list(APPEND deps ${ds})
  endforeach()
  set(outs)
  foreach(p ${A_PROTOS})
    get_filename_component(name ${p} NAME_WE)
    get_filename_component(dir ${p} DIRECTORY)
    set(out ${A_OUT_DIR}/${name}.pb)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${A_OUT_DIR}
      COMMAND ${VARO_PROTOC} -I ${dir} ${includes} --descriptor_set_out=${out} ${p}
      DEPENDS ${p} ${deps}
      COMMENT "Descriptor set ${name}.pb"
      VERBATIM)
    list(APPEND outs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outs})
endfunction()

file(GLOB VARO_PROTOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/proto/*.proto)
varo_descriptor_sets(varo_pb_descriptors OUT_DIR ${CMAKE_BINARY_DIR}/res/pb
  PROTOS ${VARO_PROTOS} IMPORT_DIRS ${CMAKE_SOURCE_DIR}/proto)

varo_library(plat_pb DIRS src/platform/pb LIBS plat_core ${VARO_PROTOBUF_LIB})
add_dependencies(plat_pb varo_pb_descriptors)
