# Play unattended: the scripted session and the random player, in CTest
# entries of their own (a language each for the random player) that run in
# parallel; scripts/soak runs the long ones through the same binary.
varo_test(test_app_unattended DIRS tests/app/unattended LIBS ${VARO_APP_TEST_LIBS} test_held_bytes NO_DEFAULT_TEST)
add_dependencies(test_app_unattended varo_pb_descriptors)
add_test(NAME test_app_unattended_session COMMAND test_app_unattended --gtest_brief=1
         --gtest_filter=ScriptedSession.*)
set_tests_properties(test_app_unattended_session PROPERTIES ENVIRONMENT "VARO_TEST=1")
add_test(NAME test_app_unattended_planted COMMAND test_app_unattended --gtest_brief=1
         --gtest_filter=RandomPlayerPlanted.*:RandomPlayerCrash.*)
# Its check that a seed repeats the play compares two runs tap by tap; the
# fixture's frames wait for the loopback server, so a busy machine repeats it.
set_tests_properties(test_app_unattended_planted PROPERTIES ENVIRONMENT "VARO_TEST=1")
foreach(language en ar zh ru)
  add_test(NAME test_app_unattended_taps_${language} COMMAND test_app_unattended --gtest_brief=1
           --gtest_filter=Languages/RandomPlayer.*/${language})
  set_tests_properties(test_app_unattended_taps_${language} PROPERTIES ENVIRONMENT "VARO_TEST=1")
endforeach()
