# The heap the soak and the unattended play weigh: an object library, so that
# its operator new replaces the library's in each program that links it, and
# in no other.
add_library(test_held_bytes OBJECT ${CMAKE_SOURCE_DIR}/tests/HeldBytes.cpp)
target_include_directories(test_held_bytes PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_held_bytes PUBLIC testserver_lib plat_core GTest::gtest)
