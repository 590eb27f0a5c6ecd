# varo_library(NAME DIRS dir... [LIBS lib...] [NO_PCH] [STATIC])
# Collects every .cpp under the listed source folders into one library:
# shared with VARO_SHARED, else static. STATIC keeps it static always (test
# support that links GoogleTest, which each test binary holds itself).
# NO_PCH for a library whose flags differ from the precompiled headers'
# (one that does not link fmt, or that takes SDL's definitions).
function(varo_library name)
  cmake_parse_arguments(A "NO_PCH;STATIC" "" "DIRS;LIBS;FILES" ${ARGN})
  set(srcs ${A_FILES})
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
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

# varo_test(NAME DIRS dir... [FILES f...] LIBS lib... [NO_DEFAULT_TEST] [NO_PCH])
# One test binary per area; CTest runs the binaries in parallel. With
# NO_DEFAULT_TEST the caller adds the binary's CTest entries itself; NO_PCH
# as for varo_library.
function(varo_test name)
  cmake_parse_arguments(A "NO_DEFAULT_TEST;NO_PCH" "" "DIRS;LIBS;FILES" ${ARGN})
  set(srcs ${A_FILES})
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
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
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  varo_test_definitions(${name})
  if(NOT A_NO_PCH)
    varo_use_pch(${name} TEST)
  endif()
  if(NOT A_NO_DEFAULT_TEST)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "VARO_TEST=1")
  endif()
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
    get_target_property(dir ${t} SOURCE_DIR)
    foreach(s ${srcs})
      if(s MATCHES "\\$<" OR NOT s MATCHES "\\.(c|cc|cpp|cxx)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${s}")
        set(s "${dir}/${s}")
      endif()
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
  get_property(programs GLOBAL PROPERTY VARO_TEST_PROGRAMS)
  add_custom_target(varo_tests)
  add_dependencies(varo_tests ${programs} client testserver pkgtool varo_pb_descriptors)
endfunction()

# varo_run_target()
# `varo_run`: the client, the test server, the string tables and the
# descriptor sets (the resources are linked in at configure time): what
# `./dev run` builds, so that a first run compiles no test.
function(varo_run_target)
  add_custom_target(varo_run)
  add_dependencies(varo_run client testserver varo_pb_descriptors varo_i18n)
endfunction()
