# The game code: every source under src/app, whatever its folder, so that a
# new file or a new feature folder is compiled without a build edit. A
# shared library (an object library in static builds), so that the
# registration objects in the managers', modules' and screens' files are
# never dropped. The layering between the folders is
# checked by the include rules (tests/build).
varo_game_library(app ROOT src/app INCLUDE_ROOT src
  LIBS plat_ui plat_engine plat_audio plat_notify plat_http plat_bridge plat_net plat_pb plat_store plat_fs plat_crypto plat_core)
add_dependencies(app varo_pb_descriptors)
# The name tables of the command numbering the build makes (cmake/CmdGen.cmake).
target_sources(app PRIVATE ${VARO_GEN_DIR}/app/constant/globalcmd.cpp)
