#pragma once
// The rules the mail screens follow that need no widget: the mailbox's
// opening tab, the detail screen of each kind of mail, the compose
// screen's counter, receivers line and send state, and when a version
// notice offers its link.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::mailrules {

// Rows the mailbox shows at first, and how many more each scroll to the
// bottom end adds.
inline constexpr size_t kLoadCountFirst = 7;
inline constexpr size_t kLoadCountOnce = 2;
// The compose screen's limits, in characters.
inline constexpr int kTitleMax = 80;
inline constexpr int kContentMax = 400;

// The tab of a mailbox opened without one, from the unread counts: the
// reports when any are unread (or none of any kind is), else the messages
// when any are, else the notices.
int64_t defaultMailType(int64_t unreadPersonal, int64_t unreadBattle, int64_t unreadNotice);
// The tab index (0 .. 2) of a mail type, and back.
int tabOfType(int64_t mailType);
int64_t typeOfTab(int tab);

// The detail screen's registered name for a mail's kind; a scouting report
// without the scout's data opens as a notice.
std::string detailScreenOf(int64_t messageType, bool hasInvestigateData);

// "n/400": n the characters (not bytes) of the content.
std::string counterText(std::string_view content);
// True when the text holds a character that is not white space.
bool hasVisibleText(std::string_view text);
// The receivers line: each cached name, else the id, joined by the
// full-width comma.
std::string receiversText(const std::vector<int64_t>& receivers,
                          const std::function<std::optional<std::string>(int64_t)>& nameOf);

// Version codes compare as numbers, part by part ("10" is newer than "9",
// "2.10" than "2.9"); a part that is not digits makes the version not newer.
bool versionIsNewer(std::string_view offered, std::string_view current);
// The address a version notice may open: http(s) to one of the hosts; none
// otherwise (the caller logs it).
std::optional<std::string> openableLink(const std::string& link, const std::vector<std::string>& hosts);

}  // namespace varo::mailrules
