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

#include "app/command/alliance/AllianceBaseCmd.h"

namespace varo::alliancescreens {

// "(" tag ")" name, no space: ABC and Lions give (ABC)Lions.
std::string taggedName(std::string_view tag, std::string_view name);
// A head line's caption: the text of `key` with its language's own colon
// ("Members:", "成员：").
std::string caption(const std::string& key);
// The alliance language's name in the player's language (the alliance rules
// name it by its constant, "ENGLISH").
std::string languageName(int64_t value);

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
// place, from the offset before it (0: scrolled to the end, where the next
// page is asked); nothing when the table's own place stands.
std::optional<float> keptOffset(size_t preCount, size_t newLen, float before = 0, float rowHeight = kJoinRowHeight);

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

// The card's apply button: hidden for a member of any alliance; else the
// text key and whether it may be tapped.
struct ApplyButton {
    bool visible = false, enabled = false;
    std::string key;
};
ApplyButton applyButton(bool inAlliance, bool applied, int64_t headCount, std::optional<int64_t> technologyLv,
                        bool autoJoin);

// The member list's rows: a rank heading (kind 1, its place 1 to 4 in
// `kPosts`), a member (kind 2, a running number), a spacer for a rank
// without members (kind 3).
struct MemberEntry {
    int cellType = 0;
    int cellIndex = 0;
    std::shared_ptr<AllianceBaseCmd::PlayerRow> data;
};
inline constexpr int64_t kPosts[4] = {2512, 2511, 2510, 2509};
inline constexpr float kTitleRowHeight = 76, kMemberRowHeight = 140, kSpacerHeight = 6;
float memberRowHeight(int cellType);
// The last login in seconds; an unreadable time counts as 0.
int64_t loginSeconds(std::string_view loginTime);
// The groups in rank order, each rank's members with the latest login
// first. The records are only read: an unreadable time stays as it came.
std::vector<MemberEntry> memberRows(const std::vector<std::shared_ptr<AllianceBaseCmd::PlayerRow>>* memberlist);

// The last-login text and colour, both on the server clock; an unreadable
// time is unknown.
struct LastLogin {
    bool known = false;
    bool recent = false;  // under a day: green
    double elapsed = 0;
};
LastLogin lastLogin(std::string_view loginTime, int64_t serverNow);

// The manage pop-up's rank and expel buttons (nothing: the own row is not
// cached).
bool mayManage(std::optional<int64_t> ownPost, int64_t memberPost);
// The change-rank pop-up's buttons.
struct RankButtons {
    bool up = true, down = true;
};
RankButtons rankButtons(std::optional<int64_t> ownPost, int64_t memberPost);
// The rank a button gives (nothing: no request).
std::optional<int64_t> rankAfter(int64_t memberPost, bool up);

// The manage menu's entries of a rank, in their order (none without a rank).
std::vector<int> manageEntries(int64_t post);

// The rename screen's tag: exactly three bytes of ASCII letters or digits
// go to the server; three bytes of anything else are bad characters; any
// other length is the wrong length.
enum class RenameTag { Ask, BadChars, BadLength };
RenameTag renameTagCheck(std::string_view typed);
// A check's answer: free, or taken by the own alliance itself.
inline bool nameFree(bool taken, std::string_view checked, std::string_view own) { return !taken || checked == own; }

// The message board input's limit in bytes; a cut drops a character that
// would cross it whole.
inline constexpr size_t kBoardBytes = 120;
std::string cutBytes(std::string_view text, size_t bytes = kBoardBytes);
// Whether the text holds a character other than white space.
bool hasContent(std::string_view text);

}  // namespace varo::alliancescreens
