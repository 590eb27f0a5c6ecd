#pragma once
// The key pair that the file-list target and its seeds sign with: its own,
// trusted nowhere else.
#include <string_view>

namespace fuzz {

inline constexpr std::string_view kListPrivateKey = "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb";

}  // namespace fuzz
