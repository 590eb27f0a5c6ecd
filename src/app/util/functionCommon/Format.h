#pragma once
// Number forms that every screen shares: units, thousands, digit groups, gold
// text, percent, rounding and shares. Results that the scripted original gave
// back "as a number" are given here as their plain number text, which is what
// a label shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::functionCommon {

// 1500 -> "1.5k", 1234 -> "1.2k", 1005 -> "1.0k"; |n| < 1000 stays as it is.
// The unit follows the rounded value: 999999 -> "1.0m".
std::string convertNumberWithUnit(double n);
// The same with at most two decimals: 1234 -> "1.23k".
std::string convertNumberWithUnitKeepTwo(double n);
// n > 10000 -> whole thousands with "k" (10001 -> "10k"), else n.
std::string convertSousandToK(double n);
// 1234 -> "1,234" (meant for non-negative whole numbers).
std::string convertkDecimalStyle(double n);
// The same for a count held or needed: below 0 shows as "0".
std::string convertkDecimalCount(double n);
// The two highest groups of three digits, then one "K" per further group:
// 1040000 -> "1,040K"; negative counts as 0.
std::string setGoldString(long long n);

// value x 100 with "%": 0.05 -> "5%", 0.3333333 -> "33.33%"; with decimals,
// exactly that many. A text that is no number gives no value.
std::optional<std::string> convertPercent(double value, std::optional<int> decimals = std::nullopt);
std::optional<std::string> convertPercent(std::string_view value, std::optional<int> decimals = std::nullopt);
// As convertPercent, but in the Arabic version the "%" stands in front.
std::optional<std::string> convertPercent1(double value, std::optional<int> decimals = std::nullopt);
std::optional<std::string> convertPercent1(std::string_view value, std::optional<int> decimals = std::nullopt);

// Rounded half up: floor(value x 10^digits + 0.5) / 10^digits.
double round(double value, int digits = 0);
bool isInt(double value);
// count whole shares of total; the last also gets the remainder.
std::vector<long long> getANumAverage(long long total, long long count);

// A decimal numeric text as a number (the whole text, blanks around it
// aside, must be one); "nan", "inf" and hex give nothing.
std::optional<double> toNumber(std::string_view text);

}  // namespace varo::functionCommon
