# Where the programs find their resources: in a folder res/ beside them in
# the build tree, and in share/varo/res beside bin/ once installed
# (platform/core/Paths.cpp looks in both, relative to the running program;
# nothing of the source tree is compiled in).
set(VARO_INSTALL_RESOURCES share/varo/res)
file(RELATIVE_PATH VARO_RESOURCES_FROM_BIN ${CMAKE_INSTALL_PREFIX}/bin ${CMAKE_INSTALL_PREFIX}/${VARO_INSTALL_RESOURCES})

# The build tree's res/: a link to each packaged folder and file of the
# source tree's res/, beside the descriptor sets that the build writes into
# res/pb. A new entry in res/ makes the next build configure again.
file(GLOB VARO_RES_ENTRIES LIST_DIRECTORIES true CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/res/*)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/res)
# res/config is a folder of its own, of links to each table of the source
# tree's res/config, beside the object texts that the build makes from them
# (Descriptions.cmake). Its sub-folders are folders too, of links to their
# tables, so that a walk of the tables (which follows no linked folder) sees
# them all.
function(varo_link_entries from to)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${from}/${entry})
      if(IS_SYMLINK ${to}/${entry})
        file(REMOVE ${to}/${entry})
      endif()
      file(MAKE_DIRECTORY ${to}/${entry})
      varo_link_entries(${from}/${entry} ${to}/${entry})
    elseif(NOT EXISTS ${to}/${entry} AND NOT IS_SYMLINK ${to}/${entry})
      file(CREATE_LINK ${from}/${entry} ${to}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()
foreach(entry ${VARO_RES_ENTRIES})
  if(entry STREQUAL "config")
    continue()
  endif()
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/res/${entry} AND NOT IS_SYMLINK ${CMAKE_BINARY_DIR}/res/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/res/${entry} ${CMAKE_BINARY_DIR}/res/${entry} SYMBOLIC)
  endif()
endforeach()
set(VARO_CONFIG_DIR ${CMAKE_BINARY_DIR}/res/config)
# (A build folder made while res/config was one link to the sources holds
# that link; it is replaced, so that nothing is written into the sources.)
if(IS_SYMLINK ${VARO_CONFIG_DIR})
  file(REMOVE ${VARO_CONFIG_DIR})
endif()
file(MAKE_DIRECTORY ${VARO_CONFIG_DIR})
varo_link_entries(${CMAKE_SOURCE_DIR}/res/config ${VARO_CONFIG_DIR})

# cmake --install: bin/client, bin/testserver and share/varo/res with the
# descriptor sets, a client that runs from anywhere.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/ DESTINATION ${VARO_INSTALL_RESOURCES})
install(DIRECTORY ${CMAKE_BINARY_DIR}/res/pb DESTINATION ${VARO_INSTALL_RESOURCES})
# ... and res/i18n, the string tables made from the texts files.
include(${CMAKE_CURRENT_LIST_DIR}/I18n.cmake)
# ... and the object texts of res/config, made from the data tables.
include(${CMAKE_CURRENT_LIST_DIR}/Descriptions.cmake)
