# varo_glob_sources(OUT [FILES file...] [DIRS dir...])
# The files given and every .cpp under the listed source folders.
function(varo_glob_sources out)
  cmake_parse_arguments(A "" "" "DIRS;FILES" ${ARGN})
  set(srcs ${A_FILES})
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# varo_library(NAME DIRS dir... [LIBS lib...] [NO_PCH] [STATIC])
# Collects every .cpp under the listed source folders into one library:
# shared with VARO_SHARED, else static. STATIC keeps it static always (test
# support that links GoogleTest, which each test binary holds itself).
# NO_PCH for a library whose flags differ from the precompiled headers'
# (one that does not link fmt, or that takes SDL's definitions).
function(varo_library name)
  cmake_parse_arguments(A "NO_PCH;STATIC" "" "DIRS;LIBS;FILES" ${ARGN})
  varo_glob_sources(srcs FILES ${A_FILES} DIRS ${A_DIRS})
  if(NOT srcs)
    # A library whose sources are not written yet still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_LIBS})
    return()
  endif()
  if(VARO_SHARED AND NOT A_STATIC)
    add_library(${name} SHARED ${srcs})
    install(TARGETS ${name} LIBRARY DESTINATION lib)
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(NOT A_NO_PCH)
    varo_use_pch(${name})
  endif()
endfunction()

# The source and build trees, for test and benchmark code only: the programs
# find their resources relative to themselves (platform/core/Paths.h). One
# generated source holds the paths (tests/TreePaths.h declares them) instead
# of a definition on every compile, which would make each clone's test
# objects differ in ccache's eyes.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tree/TreePaths.cpp CONTENT
  "// Written by the configure step (cmake/Helpers.cmake).
#include \"TreePaths.h\"

namespace varo::tree {
const char* sourceDir() { return \"@CMAKE_SOURCE_DIR@\"; }
const char* binaryDir() { return \"@CMAKE_BINARY_DIR@\"; }
}  // namespace varo::tree
" @ONLY)
add_library(varo_tree_paths STATIC ${CMAKE_BINARY_DIR}/tree/TreePaths.cpp)
target_include_directories(varo_tree_paths PUBLIC ${CMAKE_SOURCE_DIR}/tests)

function(varo_test_definitions name)
  target_link_libraries(${name} PRIVATE varo_tree_paths)
endfunction()

# varo_game_library(NAME ROOT folder INCLUDE_ROOT folder LIBS lib...)
# Every .cpp under the folder, whatever its subfolders: a shared library
# with VARO_SHARED (a shared library keeps every object, registration objects
# that nothing references included), else an object library, for the same
# reason.
function(varo_game_library name)
  cmake_parse_arguments(A "" "ROOT;INCLUDE_ROOT" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_ROOT}/*.cpp)
  if(VARO_SHARED)
    add_library(${name} SHARED ${srcs})
    install(TARGETS ${name} LIBRARY DESTINATION lib)
  else()
    add_library(${name} OBJECT ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${A_INCLUDE_ROOT})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  varo_use_pch(${name})
endfunction()

# varo_object_library(NAME ROOT folder LIBS lib...)
# Every .cpp under the folder, whatever its subfolders, as an object
# library: whoever links it gets every object file, so registration objects
# that nothing references are kept (a static library would drop them). The
# folder is also the root of the library's includes.
function(varo_object_library name)
  cmake_parse_arguments(A "" "ROOT;INCLUDE_ROOT" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_ROOT}/*.cpp)
  add_library(${name} OBJECT ${srcs})
  if(NOT A_INCLUDE_ROOT)
    set(A_INCLUDE_ROOT ${A_ROOT})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${A_INCLUDE_ROOT})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  varo_use_pch(${name})
endfunction()

# The test programs' own sources compile at -O1 with line tables, after the
# build type's flags: their compile is nearly all code generation (a test
# batch: 50 s at -O2 -g, 7 s of it parsing, 22 s at -O1 -g1), and the game
# code they call is the game's own build. Failures and sanitizer reports
# still name file and line; to step through a test with its variables,
# configure with -DVARO_TEST_FLAGS="-O0;-g".
set(VARO_TEST_FLAGS "-O1;-g1" CACHE STRING "Compile options of the test programs' own sources")

# varo_test(NAME DIRS dir... [FILES f...] LIBS lib... [NO_DEFAULT_TEST] [NO_PCH] [ALONE])
# One test program per area, with its CTest entry NAME; CTest runs the
# entries in parallel. The areas' sources compile into a few merged programs
# of about VARO_TEST_GROUP_FILES files (test_group_N): one unity batch parses
# the shared headers once, where a program of its own per area paid that for
# each of a hundred small programs. NAME stays a target (it builds the merged
# program and links NAME to it beside it) and its entry runs only the area's
# tests (tests/TestProgramMain.cpp). A program stays its own with ALONE (its
# tests change the whole process: a global test environment), NO_PCH (other
# flags) or NO_DEFAULT_TEST (the caller adds the program's CTest entries and
# may change the target itself).
set(VARO_TEST_GROUP_FILES 32 CACHE STRING "Source files of a merged test program")
add_library(varo_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/TestProgramMain.cpp)
target_link_libraries(varo_test_main PRIVATE GTest::gtest GTest::gmock)
set_property(GLOBAL PROPERTY VARO_TEST_GROUPS "")
set_property(GLOBAL PROPERTY VARO_TEST_GROUP_NEXT 0)

function(varo_test name)
  cmake_parse_arguments(A "NO_DEFAULT_TEST;NO_PCH;ALONE" "" "DIRS;LIBS;FILES" ${ARGN})
  varo_glob_sources(srcs FILES ${A_FILES} DIRS ${A_DIRS})
  if(NOT srcs)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  # The folders this binary takes, so that the folder rule below leaves them.
  foreach(s ${srcs})
    get_filename_component(d ${s} DIRECTORY)
    set_property(GLOBAL APPEND PROPERTY VARO_CLAIMED_TEST_DIRS ${d})
  endforeach()
  foreach(d ${A_DIRS})
    set_property(GLOBAL APPEND PROPERTY VARO_CLAIMED_TEST_DIRS ${CMAKE_SOURCE_DIR}/${d})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VARO_TEST_PROGRAMS ${name})
  if(A_NO_DEFAULT_TEST OR A_NO_PCH OR A_ALONE)
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    varo_test_definitions(${name})
    target_compile_options(${name} PRIVATE ${VARO_TEST_FLAGS})
    if(NOT A_NO_PCH)
      varo_use_pch(${name} TEST)
    endif()
    if(NOT A_NO_DEFAULT_TEST)
      add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 --gtest_filter=-*Journey*.*)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "VARO_TEST=1")
      varo_journey_tests(${name} "" ${srcs})
    endif()
    return()
  endif()
  # The merged program being filled, or a new one once it has its files.
  get_property(group GLOBAL PROPERTY VARO_TEST_GROUP_CURRENT)
  list(LENGTH srcs n)
  if(group)
    get_property(count GLOBAL PROPERTY VARO_TEST_GROUP_${group}_COUNT)
    math(EXPR after "${count} + ${n}")
  endif()
  if(NOT group OR after GREATER VARO_TEST_GROUP_FILES)
    get_property(next GLOBAL PROPERTY VARO_TEST_GROUP_NEXT)
    set(group test_group_${next})
    math(EXPR next "${next} + 1")
    set_property(GLOBAL PROPERTY VARO_TEST_GROUP_NEXT ${next})
    set_property(GLOBAL PROPERTY VARO_TEST_GROUP_CURRENT ${group})
    set_property(GLOBAL APPEND PROPERTY VARO_TEST_GROUPS ${group})
    set(count 0)
  endif()
  math(EXPR count "${count} + ${n}")
  set_property(GLOBAL PROPERTY VARO_TEST_GROUP_${group}_COUNT ${count})
  set_property(GLOBAL APPEND PROPERTY VARO_TEST_GROUP_${group}_SOURCES ${srcs})
  set_property(GLOBAL APPEND PROPERTY VARO_TEST_GROUP_${group}_LIBS ${A_LIBS})
  set(table "")
  foreach(s ${srcs})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${s})
    string(APPEND table "    \"${name}\", \"${rel}\",\n")
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY VARO_TEST_GROUP_${group}_TABLE "${table}")
  # NAME: the merged program, and a link of that name to it for whoever runs
  # the area's tests by hand.
  add_custom_target(${name})
  add_dependencies(${name} ${group})
  set_property(GLOBAL APPEND PROPERTY VARO_TEST_GROUP_${group}_PROGRAMS ${name})
  add_test(NAME ${name} COMMAND ${group} --test_program=${name} --gtest_brief=1 --gtest_filter=-*Journey*.*)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "VARO_TEST=1")
  varo_journey_tests(${group} --test_program=${name} ${srcs})
endfunction()

# varo_journey_tests(PROGRAM PROGRAM_ARG SOURCES...)
# Each journey (a test whose suite name holds "Journey") of the sources is a
# CTest entry of its own, named Suite.Test and labelled "journey", so that
# `ctest -L journey` runs them all and `ctest -R` one; the area's own entry
# leaves them out.
function(varo_journey_tests program program_arg)
  foreach(s ${ARGN})
    file(STRINGS ${s} lines REGEX "^TEST_F\\([A-Za-z0-9_]*Journey[A-Za-z0-9_]*, *[A-Za-z0-9_]+\\)")
    foreach(line ${lines})
      string(REGEX REPLACE "^TEST_F\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\).*" "\\1.\\2" test "${line}")
      add_test(NAME ${test} COMMAND ${program} ${program_arg} --gtest_brief=1 --gtest_filter=${test})
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "VARO_TEST=1" LABELS journey)
    endforeach()
  endforeach()
endfunction()

# varo_test_groups()
# The merged test programs that varo_test filled, each with its table of which
# area owns which source.
function(varo_test_groups)
  get_property(groups GLOBAL PROPERTY VARO_TEST_GROUPS)
  foreach(group ${groups})
    get_property(srcs GLOBAL PROPERTY VARO_TEST_GROUP_${group}_SOURCES)
    get_property(libs GLOBAL PROPERTY VARO_TEST_GROUP_${group}_LIBS)
    get_property(table GLOBAL PROPERTY VARO_TEST_GROUP_${group}_TABLE)
    list(REMOVE_DUPLICATES libs)
    set(out ${CMAKE_BINARY_DIR}/tests/groups/${group}.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT "// Written by the configure step (cmake/Helpers.cmake).
namespace varo::tree {
extern const char* const kProgramSources[];
const char* const kProgramSources[] = {
${table}    nullptr};
}  // namespace varo::tree
" @ONLY)
    add_executable(${group} ${srcs} ${out})
    set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    target_include_directories(${group} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${group} PRIVATE ${libs} varo_test_main GTest::gtest GTest::gmock)
    varo_test_definitions(${group})
    target_compile_options(${group} PRIVATE ${VARO_TEST_FLAGS})
    varo_use_pch(${group} TEST)
    set_property(GLOBAL APPEND PROPERTY VARO_TEST_PROGRAMS ${group})
    get_property(programs GLOBAL PROPERTY VARO_TEST_GROUP_${group}_PROGRAMS)
    foreach(program ${programs})
      add_custom_command(TARGET ${group} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E create_symlink ${group} $<TARGET_FILE_DIR:${group}>/${program} VERBATIM)
    endforeach()
  endforeach()
endfunction()

# varo_bench(NAME FILES f... LIBS lib...)
function(varo_bench name)
  if(NOT VARO_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "LIBS;FILES" ${ARGN})
  set(srcs)
  foreach(f ${A_FILES})
    if(EXISTS ${f})
      list(APPEND srcs ${f})
    endif()
  endforeach()
  if(NOT srcs)
    message(STATUS "${name}: no benchmark sources yet")
    return()
  endif()
  add_executable(${name} ${srcs})
  # The tree's root too, for the benches' shared helpers ("bench/support/...").
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
  varo_test_definitions(${name})
  set_property(GLOBAL APPEND PROPERTY VARO_BENCHES ${name})
endfunction()

# varo_compiled_sources(TARGET OUT)
# The target's compiled sources (C and C++ files, generator expressions left
# out), each as an absolute path, into OUT.
function(varo_compiled_sources t out)
  get_target_property(srcs ${t} SOURCES)
  get_target_property(dir ${t} SOURCE_DIR)
  set(result "")
  foreach(s ${srcs})
    if(s MATCHES "\\$<" OR NOT s MATCHES "\\.(c|cc|cpp|cxx)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${s}")
      set(s "${dir}/${s}")
    endif()
    list(APPEND result ${s})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# varo_write_source_owners(FILE)
# Writes one line per compiled source file of every target: the target's
# name, a tab, and the file's absolute path.
# A target with VARO_SECOND_BUILD set compiles, on purpose, sources another
# target owns (the libFuzzer program of a replay program's source): left out.
function(varo_write_source_owners file)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  set(lines "")
  foreach(t ${targets})
    get_target_property(srcs ${t} SOURCES)
    get_target_property(second ${t} VARO_SECOND_BUILD)
    if(NOT srcs OR second)
      continue()
    endif()
    varo_compiled_sources(${t} srcs)
    foreach(s ${srcs})
      string(APPEND lines "${t}\t${s}\n")
    endforeach()
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

# The libraries a test folder of the game links when it has no cmake file of
# its own: the game, the screen test kit, the offscreen renderer, the test
# server (game and HTTP sides) and the shared test support. Shared libraries
# cost a test binary nothing it does not use.
set(VARO_APP_TEST_LIBS app test_app_support plat_testkit plat_render testserver_lib testserver_http
    pkgtool_lib plat_net plat_store plat_core ZLIB::ZLIB)

# varo_app_test_folders()
# Every folder tests/app/NAME that no test binary took is the binary
# test_app_NAME with the libraries above (subfolders included). A folder with
# no test source of its own groups a feature's binaries: each of its
# subfolders tests/app/NAME/PART is the binary test_app_NAME_PART, so that a
# feature's tests sit under its one name and still run in parallel.
function(varo_app_test_folders)
  get_property(claimed GLOBAL PROPERTY VARO_CLAIMED_TEST_DIRS)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/*)
  set(folders)
  foreach(dir ${entries})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(folder ${dir} NAME)
    if(folder STREQUAL "support")
      continue()
    endif()
    file(GLOB own CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(own)
      list(APPEND folders ${folder})
      continue()
    endif()
    file(GLOB parts LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
    foreach(part ${parts})
      if(IS_DIRECTORY ${part})
        get_filename_component(name ${part} NAME)
        list(APPEND folders ${folder}/${name})
      endif()
    endforeach()
  endforeach()
  foreach(folder ${folders})
    string(REPLACE "/" "_" name ${folder})
    set(dir ${CMAKE_SOURCE_DIR}/tests/app/${folder})
    if(TARGET test_app_${name})
      continue()
    endif()
    set(taken FALSE)
    foreach(c ${claimed})
      string(FIND "${c}/" "${dir}/" at)
      if(at EQUAL 0)
        set(taken TRUE)
      endif()
    endforeach()
    if(taken)
      continue()
    endif()
    varo_test(test_app_${name} DIRS tests/app/${folder} LIBS ${VARO_APP_TEST_LIBS})
    if(TARGET test_app_${name})
      add_dependencies(test_app_${name} varo_pb_descriptors)
    endif()
  endforeach()
endfunction()

# varo_tests_target()
# `varo_tests`: every test binary and the programs the tests run, so that a
# leg of CI that runs the tests builds only that.
function(varo_tests_target)
  varo_test_groups()
  get_property(programs GLOBAL PROPERTY VARO_TEST_PROGRAMS)
  add_custom_target(varo_tests)
  # The installed tree's test installs the package's record of the main
  # scene's files, which the record's own run makes.
  add_dependencies(varo_tests ${programs} client testserver pkgtool varo_pb_descriptors varo_main_scene_files)
endfunction()

# varo_game_data(TARGET FILE...)
# Data the game's programs read at run time (pictures, tables), made by the
# custom target TARGET into FILEs: ready before the game library links, not
# before its sources compile, as no source includes them. Waiting on the
# generators held every game batch of a fresh build back for their run, and
# a one-file edit for the list of picture names. In a static build the game
# is an object library with no link of its own, so the target waits instead.
# (The library is defined later, so the call waits for the end of the
# directory; a deferred call reads its variables when it runs, hence the
# values spelt into its code here.)
function(varo_game_data target)
  if(VARO_SHARED)
    set(call "set_property TARGET app APPEND PROPERTY LINK_DEPENDS \"${ARGN}\"")
  else()
    set(call "add_dependencies app ${target}")
  endif()
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL ${call})")
endfunction()

# varo_run_target()
# `varo_run`: the client, the test server, the string tables and the
# descriptor sets (the resources are linked in at configure time): what
# `./dev run` builds, so that a first run compiles no test.
function(varo_run_target)
  add_custom_target(varo_run)
  add_dependencies(varo_run client testserver varo_pb_descriptors varo_i18n)
endfunction()

# varo_unity_folders()
# Cuts every unity target's batches along its source folders, so that a file
# added to or removed from a folder recompiles only that folder's batches:
# CMake's own batches are filled in source order across folders, and one new
# file shifted every later batch of the target. A folder with fewer than
# VARO_UNITY_FOLDER_MIN sources of its own counts as part of its parent
# folder (a batch of one file parses the shared headers for one file); a
# folder with more than VARO_UNITY_BATCH_FILES sources is cut into batches of
# even size, in path order. Generated sources count by their folder in the
# build tree. A target that compiles sources another target owns
# (VARO_SECOND_BUILD) takes the batches its owner's sources were given.
function(varo_unity_folders)
  if(NOT VARO_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(unity ${t} UNITY_BUILD)
    get_target_property(second ${t} VARO_SECOND_BUILD)
    if(NOT unity OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    set_target_properties(${t} PROPERTIES UNITY_BUILD_MODE GROUP)
    varo_compiled_sources(${t} srcs)
    # The sources of each folder, and each folder's count of its own.
    set(folders "")
    set(files "")
    foreach(s ${srcs})
      get_source_file_property(skip ${s} SKIP_UNITY_BUILD_INCLUSION)
      if(skip)
        continue()
      endif()
      if(second)
        # Its owner's batch name, or a batch of its own.
        get_source_file_property(group ${s} UNITY_GROUP)
        if(NOT group)
          set_source_files_properties(${s} PROPERTIES UNITY_GROUP second)
        endif()
        continue()
      endif()
      get_filename_component(folder ${s} DIRECTORY)
      list(APPEND folders ${folder})
      list(APPEND files ${s})
      string(MAKE_C_IDENTIFIER "${folder}" key)
      if(NOT DEFINED own_${key})
        set(own_${key} 0)
      endif()
      math(EXPR own_${key} "${own_${key}} + 1")
    endforeach()
    # Each file's batch folder: its own, or the nearest folder above it that
    # has enough sources of its own, stopping at the tree's top.
    set(units "")
    foreach(s ${files})
      get_filename_component(unit ${s} DIRECTORY)
      while(TRUE)
        string(MAKE_C_IDENTIFIER "${unit}" key)
        if(DEFINED own_${key} AND NOT own_${key} LESS VARO_UNITY_FOLDER_MIN)
          break()
        endif()
        get_filename_component(up ${unit} DIRECTORY)
        if(unit STREQUAL CMAKE_SOURCE_DIR OR unit STREQUAL CMAKE_BINARY_DIR OR up STREQUAL unit
           OR up STREQUAL CMAKE_SOURCE_DIR OR up STREQUAL CMAKE_BINARY_DIR)
          break()
        endif()
        string(FIND "${up}/" "${CMAKE_SOURCE_DIR}/" in_source)
        string(FIND "${up}/" "${CMAKE_BINARY_DIR}/" in_binary)
        if(NOT in_source EQUAL 0 AND NOT in_binary EQUAL 0)
          break()
        endif()
        set(unit ${up})
      endwhile()
      string(MAKE_C_IDENTIFIER "${unit}" ukey)
      if(NOT DEFINED unit_${ukey})
        list(APPEND units ${unit})
      endif()
      list(APPEND unit_${ukey} ${s})
    endforeach()
    foreach(unit ${units})
      string(MAKE_C_IDENTIFIER "${unit}" ukey)
      set(members ${unit_${ukey}})
      list(SORT members)
      list(LENGTH members n)
      # Even batches of at most VARO_UNITY_BATCH_FILES files.
      math(EXPR batches "(${n} + ${VARO_UNITY_BATCH_FILES} - 1) / ${VARO_UNITY_BATCH_FILES}")
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${unit})
      string(FIND "${unit}/" "${CMAKE_BINARY_DIR}/" in_binary)
      if(in_binary EQUAL 0)
        file(RELATIVE_PATH name ${CMAKE_BINARY_DIR} ${unit})
        set(name "build_${name}")
      endif()
      string(MAKE_C_IDENTIFIER "${name}" name)
      set(i 0)
      foreach(s ${members})
        math(EXPR b "${i} * ${batches} / ${n}")
        set_source_files_properties(${s} PROPERTIES UNITY_GROUP ${name}_${b})
        math(EXPR i "${i} + 1")
      endforeach()
      unset(unit_${ukey})
    endforeach()
    foreach(f ${folders})
      string(MAKE_C_IDENTIFIER "${f}" key)
      unset(own_${key})
    endforeach()
  endforeach()
endfunction()
