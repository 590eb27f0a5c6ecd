# The objects' pictures (a picture for every object of the tables, packed
# into the sheets the main texture group loads) and the effects' images,
# drawn by tools/art into the build tree's res/; nothing of it is in the
# sources.
# (cmake/Art.cmake, included first, found that interpreter: VARO_ART_PYTHON.)

file(GLOB VARO_OBJART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.py)
list(FILTER VARO_OBJART_SOURCES EXCLUDE REGEX "/test_[^/]*$")
# The committed layouts' writers draw nothing (the buildings' are read for
# their sizes and loops).
list(FILTER VARO_OBJART_SOURCES EXCLUDE REGEX "/(layouts|layoutkit|[a-z_]+_layouts)\\.py$")
list(APPEND VARO_OBJART_SOURCES ${CMAKE_SOURCE_DIR}/tools/art/building_layouts.py)
file(GLOB VARO_OBJART_ARMATURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/armature/*.json)
# The tables, from the build folder's res/config: the object texts there are
# made by the build (Descriptions.cmake), the rest link to the sources.
set(VARO_OBJART_TABLES ${VARO_CONFIG_DIR}/L_Description.json ${VARO_CONFIG_DIR}/L_Description_EN.json)
foreach(t L_TroopType L_HeroProperty L_TitanTechCard_Property L_HeroSkill L_Task L_Avatar L_ThroneWarTitle L_Object
          L_ResourceGather L_Monster buildingdata/L_BuildModel L_TitanTechCard_LevelProperty L_Technology L_SkillData
          L_Cabinet L_TitanSkill)
  list(APPEND VARO_OBJART_TABLES ${CMAKE_SOURCE_DIR}/res/config/${t}.json)
endforeach()
set(VARO_OBJART_STAMP ${CMAKE_BINARY_DIR}/art/objart.stamp)
set(VARO_OBJART_MANIFEST ${CMAKE_BINARY_DIR}/art/objart.manifest)
# The list of names, where the tree has its tool (a custom command of this
# directory makes it into build/art), says which objects are asked for as
# files and at which size.
set(VARO_OBJART_LIST)
set(VARO_OBJART_NAMES)
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/artnames/artnames.py)
  set(VARO_OBJART_LIST ${CMAKE_BINARY_DIR}/art/artnames.tsv)
  set(VARO_OBJART_NAMES --names ${VARO_OBJART_LIST})
endif()
add_custom_command(OUTPUT ${VARO_OBJART_STAMP}
  COMMAND ${VARO_ART_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/objart.py
          --config ${VARO_CONFIG_DIR} --src-res ${CMAKE_SOURCE_DIR}/res
          --out ${CMAKE_BINARY_DIR}/res --manifest ${VARO_OBJART_MANIFEST} --stamp ${VARO_OBJART_STAMP}
          --jobs 4 ${VARO_OBJART_NAMES}
  DEPENDS ${VARO_OBJART_SOURCES} ${CMAKE_SOURCE_DIR}/tools/art/look.py
          ${CMAKE_SOURCE_DIR}/tools/art/shapes.py ${VARO_OBJART_TABLES}
          ${VARO_OBJART_ARMATURES} ${VARO_OBJART_LIST}
  COMMENT "The objects' pictures and the effects' images (tools/art)"
  VERBATIM)
add_custom_target(varo_objart ALL DEPENDS ${VARO_OBJART_STAMP})
varo_game_data(varo_objart ${VARO_OBJART_STAMP})

# Installed beside the resources: the files the last run wrote, by its list.
install(CODE "
  file(STRINGS \"${VARO_OBJART_MANIFEST}\" names)
  foreach(name \${names})
    get_filename_component(dir \"\${name}\" DIRECTORY)
    file(INSTALL \"${CMAKE_BINARY_DIR}/res/\${name}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${VARO_INSTALL_RESOURCES}/\${dir}\")
  endforeach()")

add_test(NAME objart_checks COMMAND ${VARO_ART_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/test_objart.py)
set_tests_properties(objart_checks PROPERTIES ENVIRONMENT "VARO_CONFIG_DIR=${VARO_CONFIG_DIR}")
