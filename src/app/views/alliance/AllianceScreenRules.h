#pragma once
// The rules the alliance screens apply to what they show and send, apart
// from the widgets: the header's name, the welfare count, the join list's
// pages and kept scroll place, the checks of name and tag before they go to
// the server, the badge picker's wrap, and the card's join button.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::alliancescreens {

// "(" tag ")" name, no space: ABC and Lions give (ABC)Lions.
std::string taggedName(std::string_view tag, std::string_view name);

// Rewards waiting: each list's entries not yet collected, plus one when the
// full reward is ready (state 0; 1 collected, 2 not earned).
int64_t welfareCount(const std::vector<bool>& collected, int64_t fullRewardState);

// The rows of a join-list page counted from 0: 100 a page.
inline constexpr int64_t kPageRows = 100;
inline constexpr float kJoinRowHeight = 280;
struct Rows {
    int64_t start = 0, stop = 0;
};
Rows pageRows(int64_t page);
// The content offset that keeps the rows shown before a longer list in
// place; nothing when the table's own place stands.
std::optional<float> keptOffset(size_t preCount, size_t newLen, float rowHeight = kJoinRowHeight);

// Space, tab, line breaks, vertical tab, form feed.
bool hasWhiteSpace(std::string_view text);
// The first n UTF-8 characters.
std::string firstChars(std::string_view text, size_t n);
size_t charCount(std::string_view text);
// Only the ASCII letters and digits, and only the digits.
std::string lettersAndDigits(std::string_view text);
std::string digitsOnly(std::string_view text);

// A name ended with the return key: what the field does with it.
struct NameCheck {
    enum Outcome { Empty, WhiteSpace, Banned, Ask } outcome = Empty;
    std::string text;  // what goes to the server, or the masked text
};
inline constexpr size_t kNameChars = 16, kTagChars = 3;
NameCheck checkName(std::string_view typed);
// A tag of exactly three letters or digits to ask about, else nothing.
std::optional<std::string> tagToAsk(std::string_view typed);

// The picker's steps, wrapping at the range's ends.
int64_t stepBadge(int64_t badge, int step);
int64_t stepFlag(int64_t flag, int step);
// The starting badge of a picker without one (the Korean channel's own).
int64_t defaultBadge(bool korean);

// The card's join button: for a player in no alliance, who has not applied
// there, while the alliance is below its member cap by science level.
bool cardJoinEnabled(bool inAlliance, bool applied, int64_t headCount, std::optional<int64_t> technologyLv);

}  // namespace varo::alliancescreens
