# Where the programs find their resources: in a folder res/ beside them in
# the build tree, and in share/varo/res beside bin/ once installed
# (platform/core/Paths.cpp looks in both, relative to the running program;
# nothing of the source tree is compiled in).
set(VARO_INSTALL_RESOURCES share/varo/res)
file(RELATIVE_PATH VARO_RESOURCES_FROM_BIN ${CMAKE_INSTALL_PREFIX}/bin ${CMAKE_INSTALL_PREFIX}/${VARO_INSTALL_RESOURCES})

# The build tree's res/: a real folder for each folder of the source tree's
# res/, holding a link to each of its files, beside what the build writes
# (the descriptor sets in res/pb, the string tables in res/i18n, the drawn
# pictures of cmake/Art.cmake). A generator thus writes into any folder
# without writing through a link into the sources. A new file in res/
# makes the next build configure again; a link whose file went is removed.
file(GLOB_RECURSE VARO_RES_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/res/*)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/res)
# A build folder made before linked whole folders: those links become folders.
file(GLOB VARO_RES_OLD_LINKS LIST_DIRECTORIES true ${CMAKE_BINARY_DIR}/res/*)
foreach(link ${VARO_RES_OLD_LINKS})
  if(IS_SYMLINK ${link} AND IS_DIRECTORY ${link})
    file(REMOVE ${link})
  endif()
endforeach()
file(GLOB_RECURSE VARO_RES_LINKS LIST_DIRECTORIES false ${CMAKE_BINARY_DIR}/res/*)
foreach(link ${VARO_RES_LINKS})
  if(IS_SYMLINK ${link} AND NOT EXISTS ${link})
    file(REMOVE ${link})
  endif()
endforeach()
# A file the build drew before the sources shipped its name gives way.
foreach(entry ${VARO_RES_FILES})
  set(target ${CMAKE_BINARY_DIR}/res/${entry})
  if(EXISTS ${target} AND NOT IS_SYMLINK ${target} AND NOT IS_DIRECTORY ${target})
    file(REMOVE ${target})
  endif()
  if(NOT IS_SYMLINK ${target})
    get_filename_component(dir ${target} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/res/${entry} ${target} SYMBOLIC)
  endif()
endforeach()

# cmake --install: bin/client, bin/testserver and share/varo/res with the
# descriptor sets, a client that runs from anywhere.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/ DESTINATION ${VARO_INSTALL_RESOURCES})
install(DIRECTORY ${CMAKE_BINARY_DIR}/res/pb DESTINATION ${VARO_INSTALL_RESOURCES})
# ... and res/i18n, the string tables made from the texts files.
include(${CMAKE_CURRENT_LIST_DIR}/I18n.cmake)
# ... and the object texts of res/config, made from the data tables.
include(${CMAKE_CURRENT_LIST_DIR}/Descriptions.cmake)
# ... and the drawn pictures: the interface's, then the objects' and the
# effects' images.
include(${CMAKE_CURRENT_LIST_DIR}/Art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ObjArt.cmake)
# ... and the record of the main scene's files (a first run's hint).
include(${CMAKE_CURRENT_LIST_DIR}/MainSceneFiles.cmake)
