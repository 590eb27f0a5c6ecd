# Fuzzing of the parsers that take outside bytes (docs/fuzzing.md).
#
# Each target is tests/fuzz/<name>/fuzz_<name>.cpp, with its seed inputs in
# seeds/ and the inputs of faults once found in regressions/. In every build
# it links with a replay main as fuzz_replay_<name>, and a test replays its
# seeds and regressions through it. With VARO_FUZZ (clang only) the whole
# tree is built for libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, and each target is also the libFuzzer program
# fuzz_<name>; `fuzz_targets` builds them all (.ci/fuzz runs them).
option(VARO_FUZZ "Build the libFuzzer targets, with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)

if(VARO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VARO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-16")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzz_targets)
endif()

set(VARO_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
# The feature targets' table (FeatureReplies.h): each feature's row lives in
# its folder as FuzzFeature.h; this header, made in the build tree, includes
# every one and lists them. A folder added or removed reconfigures.
file(GLOB varo_fuzz_rows CONFIGURE_DEPENDS ${VARO_FUZZ_DIR}/*/FuzzFeature.h)
set(varo_fuzz_row_includes "")
set(varo_fuzz_row_list "")
set(varo_fuzz_row_names "")
foreach(row ${varo_fuzz_rows})
  get_filename_component(row_dir ${row} DIRECTORY)
  get_filename_component(row_name ${row_dir} NAME)
  list(APPEND varo_fuzz_row_names ${row_name})
  string(APPEND varo_fuzz_row_includes "#include \"${row_name}/FuzzFeature.h\"\n")
  string(APPEND varo_fuzz_row_list " ${row_name}Feature(),")
endforeach()
set(VARO_FUZZ_GEN_DIR ${CMAKE_BINARY_DIR}/fuzzrows)
file(CONFIGURE OUTPUT ${VARO_FUZZ_GEN_DIR}/FuzzFeatureRows.h
  CONTENT "#pragma once\n// Made by cmake/fuzz.cmake from tests/fuzz/*/FuzzFeature.h.\n${varo_fuzz_row_includes}\n#define VARO_FUZZ_FEATURE_ROWS${varo_fuzz_row_list}\n"
  @ONLY)
# The main that replays inputs through a target's entry point without
# libFuzzer, one library for every replay program.
add_library(fuzz_replay_main STATIC ${VARO_FUZZ_DIR}/ReplayMain.cpp)

# varo_fuzz_target(NAME LIBS lib...)
function(varo_fuzz_target name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  set(dir ${VARO_FUZZ_DIR}/${name})
  set(src ${dir}/fuzz_${name}.cpp)
  set(inputs)
  foreach(sub seeds regressions)
    if(IS_DIRECTORY ${dir}/${sub})
      list(APPEND inputs ${dir}/${sub})
    endif()
  endforeach()

  if(VARO_UNITY)
    # One replay program holds every target (fuzz_replays, below): one unity
    # batch parses the headers once for all of them.
    set_property(GLOBAL APPEND PROPERTY VARO_FUZZ_REPLAY_SOURCES ${src})
    set_property(GLOBAL APPEND PROPERTY VARO_FUZZ_REPLAY_LIBS ${A_LIBS})
    set_property(GLOBAL APPEND PROPERTY VARO_FUZZ_REPLAY_NAMES ${name})
    add_custom_target(fuzz_replay_${name})
    add_dependencies(fuzz_replay_${name} fuzz_replays)
    add_test(NAME fuzz_replay_${name} COMMAND fuzz_replays --target=${name} ${inputs})
  else()
    add_executable(fuzz_replay_${name} ${src})
    target_include_directories(fuzz_replay_${name} PRIVATE ${VARO_FUZZ_DIR} ${VARO_FUZZ_GEN_DIR})
    target_link_libraries(fuzz_replay_${name} PRIVATE fuzz_replay_main ${A_LIBS})
    varo_test_definitions(fuzz_replay_${name})
    target_compile_options(fuzz_replay_${name} PRIVATE ${VARO_TEST_FLAGS})
    add_test(NAME fuzz_replay_${name} COMMAND fuzz_replay_${name} ${inputs})
  endif()
  set_property(GLOBAL APPEND PROPERTY VARO_TEST_PROGRAMS fuzz_replay_${name})
  set_tests_properties(fuzz_replay_${name} PROPERTIES ENVIRONMENT "VARO_TEST=1")

  if(VARO_FUZZ)
    add_executable(fuzz_${name} ${src})
    target_include_directories(fuzz_${name} PRIVATE ${VARO_FUZZ_DIR} ${VARO_FUZZ_GEN_DIR})
    target_link_libraries(fuzz_${name} PRIVATE ${A_LIBS})
    varo_test_definitions(fuzz_${name})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES VARO_SECOND_BUILD ON)
    add_dependencies(fuzz_targets fuzz_${name})
  endif()
endfunction()

varo_fuzz_target(frames LIBS plat_net)
varo_fuzz_target(protobuf LIBS app plat_pb)
varo_fuzz_target(replies LIBS app)
varo_fuzz_target(serverlist LIBS app)
varo_fuzz_target(layout LIBS plat_ui)
varo_fuzz_target(spritesheet LIBS plat_engine)
varo_fuzz_target(bmfont LIBS plat_engine)
varo_fuzz_target(png LIBS plat_engine)
varo_fuzz_target(tables LIBS app)
varo_fuzz_target(settings LIBS plat_store)
varo_fuzz_target(gamestate LIBS plat_store)
varo_fuzz_target(texts LIBS app)
varo_fuzz_target(filelist LIBS app)
varo_fuzz_target(package LIBS app)
varo_fuzz_target(downloads LIBS app)
varo_fuzz_target(uiloader LIBS app)
varo_fuzz_target(armature LIBS plat_engine)
varo_fuzz_target(particle LIBS plat_engine)
varo_fuzz_target(xml LIBS plat_engine)
varo_fuzz_target(tilemap LIBS plat_engine)
varo_fuzz_target(mail LIBS app)
varo_fuzz_target(translation LIBS app)
varo_fuzz_target(voice LIBS app)
varo_fuzz_target(webservice LIBS app)
varo_fuzz_target(versionreply LIBS app)
varo_fuzz_target(codec LIBS plat_pb)
# A feature's target is made from its folder's row (FuzzFeature.h above).
foreach(row_name ${varo_fuzz_row_names})
  varo_fuzz_target(${row_name} LIBS app)
endforeach()

# The replay program of every target above. Each target's entry point is
# renamed by a definition and registered with its file's path after its
# include in the batch (tests/fuzz/ReplayEntries.h); a CTest entry, or a link
# build/fuzz_replay_NAME, names the target to replay.
if(VARO_UNITY)
  get_property(srcs GLOBAL PROPERTY VARO_FUZZ_REPLAY_SOURCES)
  get_property(libs GLOBAL PROPERTY VARO_FUZZ_REPLAY_LIBS)
  get_property(names GLOBAL PROPERTY VARO_FUZZ_REPLAY_NAMES)
  list(REMOVE_DUPLICATES libs)
  add_executable(fuzz_replays ${srcs})
  target_include_directories(fuzz_replays PRIVATE ${VARO_FUZZ_DIR} ${VARO_FUZZ_GEN_DIR})
  target_link_libraries(fuzz_replays PRIVATE fuzz_replay_main ${libs})
  varo_test_definitions(fuzz_replays)
  target_compile_options(fuzz_replays PRIVATE ${VARO_TEST_FLAGS})
  target_compile_definitions(fuzz_replays PRIVATE LLVMFuzzerTestOneInput=VARO_FUZZ_RENAMED_ENTRY
                             LLVMFuzzerInitialize=VARO_FUZZ_RENAMED_INIT)
  set_target_properties(fuzz_replays PROPERTIES UNITY_BUILD_UNIQUE_ID VARO_FUZZ_ID
    UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"ReplayEntries.h\"\nVARO_FUZZ_DECLARE_INIT"
    UNITY_BUILD_CODE_AFTER_INCLUDE "VARO_FUZZ_REGISTER")
  set_property(GLOBAL APPEND PROPERTY VARO_TEST_PROGRAMS fuzz_replays)
  foreach(name ${names})
    add_custom_command(TARGET fuzz_replays POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink fuzz_replays $<TARGET_FILE_DIR:fuzz_replays>/fuzz_replay_${name} VERBATIM)
  endforeach()
endif()

# The codec's target reads the tests' own message types.
if(VARO_UNITY)
  add_dependencies(fuzz_replays varo_pb_test_descriptors)
else()
  add_dependencies(fuzz_replay_codec varo_pb_test_descriptors)
endif()
if(VARO_FUZZ)
  add_dependencies(fuzz_codec varo_pb_test_descriptors)
endif()

# The seed maker: writes every target's seeds/ from the project's resources.
add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/tools/fuzzseeds/main.cpp)
target_include_directories(fuzz_seeds PRIVATE ${VARO_FUZZ_DIR} ${VARO_FUZZ_GEN_DIR})
target_compile_options(fuzz_seeds PRIVATE ${VARO_TEST_FLAGS})
target_link_libraries(fuzz_seeds PRIVATE app testserver_lib pkgtool_lib plat_render)
# It writes into the source tree's tests/fuzz by default.
varo_test_definitions(fuzz_seeds)
# Its test runs it, so every tree that runs the tests builds it.
set_property(GLOBAL APPEND PROPERTY VARO_TEST_PROGRAMS fuzz_seeds)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME fuzz_seeds_only COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/fuzzseeds/test_fuzzseeds.py
                                      $<TARGET_FILE:fuzz_seeds>)
