#pragma once
// The plain number text used wherever a number becomes text without an
// explicit format: the shortest form with at most 14 significant digits.
#include <string>

namespace varo::functionCommon {

std::string plainNumberText(double n);          // printf "%.14g": 1500, 0.05, 12.5
std::string fixedText(double n, int decimals);  // printf "%.*f"

}  // namespace varo::functionCommon
