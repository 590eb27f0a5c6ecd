#pragma once
// The server's event lines turned into texts: the system-line conversion of
// kingdom system and alliance lines, and the texts of the announcements
// (marquee lines and the king's login). Names of players go into the texts
// as placeholder values, filled in one pass: a name is never a format.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/models/chat/ChatRecord.h"

namespace varo::systemlines {

inline constexpr int64_t kSystemIcon = 777;
// A saved-gem line from this monster is never shown.
inline constexpr int64_t kHiddenGemMonster = 30900;

struct Context {
    int64_t ownPlayerID = 0;
    std::string ownName;
    // A player's name from the player cache (which may ask the server).
    std::function<std::optional<std::string>(int64_t playerID)> playerName;
    bool arabic = false;
};

// Rewrites content, table_content, isSys and iconID; false for a line that is
// dropped (a saved gem of the hidden monster).
bool InitSystemChat(ChatRecord& line, const Context& context);

struct Announcement {
    bool topNotice = false;  // the king's login: a top notice, not a marquee
    std::string text;
};
Announcement announcementOf(const ChatRecord& line);

}  // namespace varo::systemlines
