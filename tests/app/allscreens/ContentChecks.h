#pragma once
// What a shown text says, apart from where it stands: an object named by its
// family and a number ("Legion Quest 7", "White Material 9") where its name
// should say what it is, a name shown as question marks, and a count over
// the limit the screen gives it ("Wounded: 30/0").
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/allscreens/ScreenChecks.h"

namespace plat {
class Node;
}  // namespace plat

namespace contentchecks {

inline constexpr const char* kNumberName = "number-name";
inline constexpr const char* kUnknownName = "unknown-name";
inline constexpr const char* kOverLimit = "over-limit";
inline constexpr const char* kLeftEnglish = "left-english";
inline constexpr const char* kKinds[] = {kNumberName, kUnknownName, kOverLimit, kLeftEnglish};

// The family word and number of a name made of them ("Legion Quest 7",
// "军团任务7", "Material 9"; a level of 0, "Rebels Lv.0", counts too), if
// `text` is one. Levels, tiers, days, chapters, stages and waves keep their
// numbers and are not such names.
std::optional<std::string> numberMadeName(std::string_view text);

// The question marks shown where a name belongs ("??", "Name: ?",
// "????? / ?????"), if `text` shows them. A lone "?" is a help mark.
std::optional<std::string> unknownName(std::string_view text);

// The "a/b" of a text that calls b a limit ("Wounded: 30/0", "Capacity
// 12/10") when a exceeds it.
std::optional<std::string> overLimit(std::string_view text);

// The findings of the three on every label `root` shows.
std::vector<screenchecks::Finding> contentFindings(const plat::Node& root);

// In a language other than English, the labels `root` shows whose whole text
// is one of `english` (the English texts of the interface keys and of the
// objects): a text that the screen took from the English tables.
std::vector<screenchecks::Finding> englishFindings(const plat::Node& root, const std::set<std::string>& english);

}  // namespace contentchecks
