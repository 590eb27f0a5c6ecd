# The string tables res/i18n/<locale>.json of the build folder, made from the
# texts.txt that each feature keeps beside its code under src/. The sources
# hold no copy of them. A broken row (a missing cell or text, a key defined
# twice, placeholders that differ between the languages, a required key
# missing) fails the build with its file, line and key.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE VARO_TEXTS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/texts.txt)
# Left-overs that the generator refuses: the single table the texts came from,
# and a copy of the tables in the source tree's res/.
file(GLOB VARO_TEXTS_STALE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/i18n/texts.txt ${CMAKE_SOURCE_DIR}/res/i18n)

# (A build folder made while the tables were in the sources links res/i18n
# there; the generator replaces that link with a folder of its own.)
set(VARO_I18N_DIR ${CMAKE_BINARY_DIR}/res/i18n)
set(VARO_I18N_TABLES)
foreach(locale en_us zh_cn arab russia)
  list(APPEND VARO_I18N_TABLES ${VARO_I18N_DIR}/${locale}.json)
endforeach()
list(LENGTH VARO_TEXTS_FILES count)
add_custom_command(OUTPUT ${VARO_I18N_TABLES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/i18n/gen_locales.py --out ${VARO_I18N_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/i18n/gen_locales.py ${CMAKE_SOURCE_DIR}/tools/i18n/texts.py
          ${CMAKE_SOURCE_DIR}/tools/i18n/required_keys.txt ${VARO_TEXTS_FILES} ${VARO_TEXTS_STALE}
  COMMENT "String tables from ${count} texts files"
  VERBATIM)
add_custom_target(varo_i18n ALL DEPENDS ${VARO_I18N_TABLES})
# Whatever links the game library loads the tables at run time.
varo_game_data(varo_i18n ${VARO_I18N_TABLES})

install(FILES ${VARO_I18N_TABLES} DESTINATION ${VARO_INSTALL_RESOURCES}/i18n)

# The generator's refusals and the placing of rows, on small trees of their own.
add_test(NAME i18n_tools COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/i18n/test_texts.py)
