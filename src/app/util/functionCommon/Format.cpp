/*
 * Turns numbers into the short texts that labels show, and reads numbers back from text. The unit
 * and percent forms start from the plain number text and switch to fixed decimals only when that
 * text has too many digits after the point. The text overloads of the percent functions go through
 * toNumber first and pass on its missing value. Apart from the Arabic check in convertPercent1,
 * results depend on the arguments alone.
 */
#include "app/util/functionCommon/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo::functionCommon {
namespace {

// The point and digits after it in the plain number text ("" for whole).
size_t decimalPartLength(const std::string& plain) {
    size_t dot = plain.find('.');
    return dot == std::string::npos ? 0 : plain.size() - dot;
}

std::string unitText(double q, int decimals) {
    std::string plain = plainNumberText(q);
    // More than 2 means at least two digits after the point, so 1.5 stays "1.5" while 1.005 with
    // one decimal becomes "1.0".
    return decimalPartLength(plain) > 2 ? fixedText(q, decimals) : plain;
}

// Tries the units from the largest down and takes the first whose quotient reaches 1 in size.
// Values that are not finite show as "0".
std::string withUnit(double n, int decimals) {
    if (!std::isfinite(n)) return "0";
    if (n == 0) return "0";
    if (n > -1000 && n < 1000) return plainNumberText(n);
    static const struct {
        double divisor;
        const char* unit;
    } units[] = {{1e9, "b"}, {1e6, "m"}, {1e3, "k"}};
    for (size_t i = 0; i < std::size(units); ++i) {
        double q = n / units[i].divisor;
        if (std::fabs(q) < 1) continue;
        std::string text = unitText(q, decimals);
        // The unit is chosen after rounding: 999999 rounds to 1000.0k, which
        // is written 1.0m.
        if (i > 0 && std::fabs(std::strtod(text.c_str(), nullptr)) >= 1000)
            return unitText(n / units[i - 1].divisor, decimals) + units[i - 1].unit;
        return text + units[i].unit;
    }
    return plainNumberText(n);
}

std::string percentText(double value, std::optional<int> decimals) {
    double p = value * 100;
    if (decimals) return fixedText(p, *decimals);
    std::string plain = plainNumberText(p);
    // More than 3 means at least three digits after the point: 12.5 stays as it is, 33.33333 is
    // cut to two decimals.
    return decimalPartLength(plain) > 3 ? fixedText(p, 2) : plain;
}

}  // namespace

std::optional<double> toNumber(std::string_view text) {
    // A decimal number only: an optional sign, digits with at most one
    // point, an optional exponent; blanks around it. "nan", "inf" and hex
    // are no numbers.
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." pass while "." and
    // "+" do not.
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise, hence the copy. A
    // text such as "1e999" overflows to infinity and is refused below.
    double v = std::strtod(std::string(t).c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string convertNumberWithUnit(double n) { return withUnit(n, 1); }
std::string convertNumberWithUnitKeepTwo(double n) { return withUnit(n, 2); }

std::string convertSousandToK(double n) {
    // Rounds half up, so 10500 gives "11k"; 10000 itself is still written out.
    if (n > 10000) return plainNumberText(std::floor(n / 1000 + 0.5)) + "k";
    return plainNumberText(n);
}

std::string convertkDecimalCount(double n) { return convertkDecimalStyle(std::max(0.0, n)); }

std::string convertkDecimalStyle(double n) {
    std::string plain = plainNumberText(n);
    size_t head = plain.size() % 3;
    // Without this, a length that divides by three would start with an empty group and a comma:
    // "123456" must give "123,456". Characters are counted, not digits, so a sign or a point would
    // shift the groups.
    if (head == 0) head = 3;
    std::string out = plain.substr(0, head);
    for (size_t i = head; i < plain.size(); i += 3) out += "," + plain.substr(i, 3);
    return out;
}

std::string setGoldString(long long n) {
    std::string digits = std::to_string(n < 0 ? 0 : n);
    size_t head = digits.size() % 3;
    if (head == 0) head = 3;
    // Must come before the group count below, where a single group would give 0 - 1 in an unsigned
    // type. For 1234567890 the head is 1, the text "1,234", and (10 - 1) / 3 - 1 = 2 adds "KK".
    if (digits.size() <= 3) return digits;
    std::string out = digits.substr(0, head) + "," + digits.substr(head, 3);
    size_t remainingGroups = (digits.size() - head) / 3 - 1;
    out.append(remainingGroups, 'K');
    return out;
}

std::optional<std::string> convertPercent(double value, std::optional<int> decimals) {
    return percentText(value, decimals) + "%";
}

std::optional<std::string> convertPercent(std::string_view value, std::optional<int> decimals) {
    auto n = toNumber(value);
    if (!n) return std::nullopt;
    return convertPercent(*n, decimals);
}

std::optional<std::string> convertPercent1(double value, std::optional<int> decimals) {
    std::string p = percentText(value, decimals);
    return isArabLanguageVersion() ? "%" + p : p + "%";
}

std::optional<std::string> convertPercent1(std::string_view value, std::optional<int> decimals) {
    auto n = toNumber(value);
    if (!n) return std::nullopt;
    return convertPercent1(*n, decimals);
}

double round(double value, int digits) {
    double scale = std::pow(10.0, digits);
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value * scale + 0.5) / scale;
}

bool isInt(double value) { return std::isfinite(value) && std::floor(value) == value; }

std::vector<long long> getANumAverage(long long total, long long count) {
    if (count < 1) return {};
    // Floor division, so that a negative total still sums up.
    long long share = total / count, rest = total % count;
    // C++ division cuts towards zero: -7 over 3 gives share -2 and rest -1, corrected here to -3
    // and 2, so the shares are -3, -3, -1.
    if (rest < 0) {
        --share;
        rest += count;
    }
    std::vector<long long> shares(static_cast<size_t>(count), share);
    shares.back() += rest;
    return shares;
}

}  // namespace varo::functionCommon
