#pragma once
// UTF-8 to code points; a malformed byte becomes U+FFFD.
#include <string>
#include <string_view>

namespace plat {

std::u32string utf8ToCodePoints(std::string_view text);
std::string codePointsToUtf8(std::u32string_view cps);
void appendUtf8(std::string& out, char32_t cp);
// East Asian wide characters (CJK, kana, hangul, full-width forms).
bool isWideCodePoint(char32_t cp);

}  // namespace plat
