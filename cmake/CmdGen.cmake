# The command numbering of the build folder, made by tools/cmdgen/cmdgen.py
# from tools/cmdgen/commands.txt (the game's shared groups) and the groups a
# feature keeps beside its command module (src/app/command/<feature>/
# commands.txt): gen/app/constant/globalcmd.h and .cpp, each feature's
# gen/app/command/<feature>/commands.h, and res/globalcmd.json for the test
# server. The sources hold no copy of them. A number or name taken twice
# fails the build with its file and line.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VARO_GEN_DIR ${CMAKE_BINARY_DIR}/gen)
file(GLOB_RECURSE VARO_CMDGEN_FEATURE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/command/commands.txt)
set(VARO_CMDGEN_OUTPUTS ${VARO_GEN_DIR}/app/constant/globalcmd.h ${VARO_GEN_DIR}/app/constant/globalcmd.cpp
    ${CMAKE_BINARY_DIR}/res/globalcmd.json)
foreach(f ${VARO_CMDGEN_FEATURE_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
  get_filename_component(folder ${rel} DIRECTORY)
  list(APPEND VARO_CMDGEN_OUTPUTS ${VARO_GEN_DIR}/${folder}/commands.h)
endforeach()
# A copy left in the sources by an older tree would be included before the
# generated header: the generator's run fails on it, naming it.
file(GLOB VARO_CMDGEN_STALE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/constant/globalcmd.h
     ${CMAKE_SOURCE_DIR}/src/app/constant/globalcmd.cpp ${CMAKE_SOURCE_DIR}/res/globalcmd.json)
list(LENGTH VARO_CMDGEN_FEATURE_FILES count)
add_custom_command(OUTPUT ${VARO_CMDGEN_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/cmdgen/cmdgen.py --root ${CMAKE_SOURCE_DIR}
          --gen ${VARO_GEN_DIR} --res ${CMAKE_BINARY_DIR}/res
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/cmdgen/cmdgen.py ${CMAKE_SOURCE_DIR}/tools/cmdgen/commands.txt
          ${VARO_CMDGEN_FEATURE_FILES} ${VARO_CMDGEN_STALE}
  COMMENT "Command numbers from the shared file and ${count} features' files"
  VERBATIM)
add_custom_target(varo_cmdgen ALL DEPENDS ${VARO_CMDGEN_OUTPUTS})
# Its headers are found as "app/constant/globalcmd.h" and
# "app/command/<feature>/commands.h" by every target, and every target that
# compiles waits for them (test support and tools include them without
# linking the game library).
include_directories(${VARO_GEN_DIR})
function(varo_cmdgen_before_compiles)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "UTILITY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${t} varo_cmdgen)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL varo_cmdgen_before_compiles)
install(FILES ${CMAKE_BINARY_DIR}/res/globalcmd.json DESTINATION ${VARO_INSTALL_RESOURCES})

# The generator's reading of the features' files, on small trees of its own.
add_test(NAME cmdgen_tools COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/cmdgen/test_cmdgen.py)
