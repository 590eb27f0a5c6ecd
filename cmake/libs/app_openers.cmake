# The openers of buildings and modules, the go actions of challenge tasks and
# the rule helpers that show windows: they open screens by name through the
# screen registry.
set(APP_OPENERS_SRCS)
foreach(f util/BuildingOpeners util/GameRuleHelpers config/ltable/ChallengeGoActions)
  list(APPEND APP_OPENERS_SRCS ${CMAKE_SOURCE_DIR}/src/app/${f}.cpp)
endforeach()
varo_library(app_openers FILES ${APP_OPENERS_SRCS} LIBS app_views app_lookups app_models app_core)
