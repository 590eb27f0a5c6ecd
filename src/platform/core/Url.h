#pragma once
// Percent-encoding of URL query values.
#include <string>
#include <string_view>

namespace plat {

// Every byte but the unreserved ones (letters, digits, "-", "_", ".", "~")
// becomes %XX.
std::string urlEncode(std::string_view text);

}  // namespace plat
