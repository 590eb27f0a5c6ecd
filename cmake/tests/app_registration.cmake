# Self-registration: a small feature in tests/app/registration/feature (a
# manager, a command module and a screen in their own folders) built the way
# the game code is, by its folder alone, and found by name and by type.
varo_object_library(registration_feature ROOT tests/app/registration/feature LIBS app)
file(GLOB APP_REGISTRATION_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/registration/*.cpp)
varo_test(test_app_registration FILES ${APP_REGISTRATION_TEST_FILES} LIBS registration_feature app plat_testkit)
