# Interface texts, object texts by language, the language state and the
# shared text, number and time formats. The object-text lookups sit in
# app/config/ltable beside other lookups, so they are named one by one.
set(APP_TEXT_LOOKUPS)
foreach(f ObjectKey ObjectRows DescriptionLT MoreInfoDescLT)
  list(APPEND APP_TEXT_LOOKUPS ${CMAKE_SOURCE_DIR}/src/app/config/ltable/${f}.cpp)
endforeach()
varo_library(app_text
  DIRS src/app/config/multiLanguage src/app/util/functionCommon
  FILES ${APP_TEXT_LOOKUPS}
  LIBS plat_core plat_store app_constant app_config)
