# The data lookups by id and level (app/config/ltable, beside the object-text
# lookups of app_text), the shared cost rules and word filters of app/logic,
# and the first requests after entering the game.
file(GLOB APP_LOOKUPS_SRCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/config/ltable/*.cpp)
list(FILTER APP_LOOKUPS_SRCS EXCLUDE REGEX "/ltable/(ObjectKey|ObjectRows|DescriptionLT|MoreInfoDescLT|ChallengeGoActions)\\.cpp$")
foreach(f logic/GeneralLogicRules logic/FilterIllegalLogic logic/TableChecks logic/PVEChapterRules logic/BuildingLogic
       util/MainSceneRequests)
  list(APPEND APP_LOOKUPS_SRCS ${CMAKE_SOURCE_DIR}/src/app/${f}.cpp)
endforeach()
varo_library(app_lookups FILES ${APP_LOOKUPS_SRCS}
  LIBS app_models app_login app_text app_config app_core app_constant plat_core)
