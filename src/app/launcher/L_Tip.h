#pragma once
// The launcher's texts and loading tips in the four game languages, read
// from "launcher/L_Tip.json" on the file search path. The language follows
// the setting "DefaultLanguage" (default: the device language): Chinese,
// Arabic and Russian have their own tables, every other language English.
#include <string>
#include <string_view>

namespace varo::L_Tip {

inline constexpr const char* kFile = "launcher/L_Tip.json";

// Makes the language choice again (the table is read once).
void init();
// "en_us", "zh_cn", "arab" or "russia".
const std::string& locale();
// The text of a key in the chosen language, else in English, else the key.
std::string text(std::string_view key);
// A loading tip picked at random, after the language choice is made again
// (a language the player switched to shows in the next tip).
std::string getTip();
size_t tipCount();

}  // namespace varo::L_Tip
