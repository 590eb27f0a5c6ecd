# Precompiled headers: nlohmann's json and fmt (and GoogleTest for the test
# binaries) are parsed once per build instead of once per source file. Two
# holder libraries make them; every library and test binary reuses one, so
# the build keeps two precompiled headers, not one per target. A target
# whose flags differ from its holder's gets a warning (-Winvalid-pch), an
# error under VARO_WERROR. Protobuf's headers are read by one source file
# only (platform/pb/PbCodec.cpp), so they are not precompiled.
option(VARO_PCH "Use precompiled headers" ON)

set(VARO_PCH_HEADERS
  <nlohmann/json.hpp> <fmt/format.h>
  <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <unordered_map> <vector>)

if(VARO_PCH)
  add_compile_options(-Winvalid-pch)
  # Written only when it changes: a rewrite at each configure (any file
  # added or removed) would compile both holders again.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/varo_pch.cpp CONTENT "// The holder of the precompiled headers.\n")
  add_library(varo_pch OBJECT ${CMAKE_BINARY_DIR}/pch/varo_pch.cpp)
  target_link_libraries(varo_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt)
  target_precompile_headers(varo_pch PRIVATE ${VARO_PCH_HEADERS})

  add_library(varo_test_pch OBJECT ${CMAKE_BINARY_DIR}/pch/varo_pch.cpp)
  target_link_libraries(varo_test_pch PRIVATE nlohmann_json::nlohmann_json fmt::fmt GTest::gtest)
  target_precompile_headers(varo_test_pch PRIVATE ${VARO_PCH_HEADERS} <gtest/gtest.h>)
  # With the test programs' own options, which the header must match.
  target_compile_options(varo_test_pch PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                                               ${VARO_TEST_FLAGS})
endif()

# varo_use_pch(TARGET [TEST])
function(varo_use_pch target)
  cmake_parse_arguments(A "TEST" "" "" ${ARGN})
  if(NOT VARO_PCH)
    return()
  endif()
  if(A_TEST)
    target_precompile_headers(${target} REUSE_FROM varo_test_pch)
    # Through the precompiled header g++ 12 no longer treats std::string's
    # inlined copies as system code, and reports its known false positives
    # on string concatenation (tests/platform/net/FramingTest.cpp).
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  else()
    target_precompile_headers(${target} REUSE_FROM varo_pch)
  endif()
endfunction()
