# Checks of the build and the tree: every source file belongs to exactly one
# target (against the list the configure step writes), the include rules
# that keep the layers of the one game library apart, the design page's
# index against the READMEs and documents of the tree, the table of named
# events with their senders and listeners, and that no node is made by hand
# and then set up (plat::makeNode makes them).
varo_test(test_build DIRS tests/build NO_DEFAULT_TEST NO_PCH)
# Without VARO_BENCH the benchmark sources are left out on purpose.
if(VARO_BENCH)
  target_compile_definitions(test_build PRIVATE VARO_CHECK_BENCH_SOURCES)
endif()
add_test(NAME sources_belong_to_one_target COMMAND test_build --gtest_brief=1 --gtest_filter=SourceOwners.*)
add_test(NAME include_rules COMMAND test_build --gtest_brief=1 --gtest_filter=Layering.*)
add_test(NAME design_page_index COMMAND test_build --gtest_brief=1 --gtest_filter=DesignIndex.*)
add_test(NAME event_table COMMAND test_build --gtest_brief=1 --gtest_filter=EventTable.*)
add_test(NAME node_forms COMMAND test_build --gtest_brief=1 --gtest_filter=NodeForms.*)
# The committed layouts must be what tools/art/layouts.py writes now (run on
# a copy of res/), and its writers' rules hold on small fixtures.
add_test(NAME hand_run_output_is_current
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/test_committed_output.py)
add_test(NAME layouts_checks COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/test_layouts.py)
