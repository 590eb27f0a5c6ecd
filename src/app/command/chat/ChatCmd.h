#pragma once
// The chat command module: sending a line, the channel and personal caches,
// the shield requests, and every live line the server sends (the echo of the
// player's own line, the lines of others, system and marquee lines). Replies
// carry a result byte first (1: success).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::ChatCmd {

// One line as it travels ("tutorial.ChatDataPB").
struct ChatData {
    int64_t chatType = 0;  // WholeDefine::ChatType
    int64_t playerID = 0;  // the sender
    std::string name;
    std::string content;
    int64_t vipLevel = 0;
    int64_t messageId = 0;  // WholeDefine::ChatCate kind, 0 for plain lines
    int64_t vipActivation = 0;
    std::string allianceName;
    int64_t alliancePost = 0;
    int64_t allianceID = 0;
    int64_t iconID = 0;
    int64_t throneID = 0;
    std::optional<int64_t> receiver;  // the addressee of a personal line
    std::string sendTime;             // six digit groups, from the server
    std::string receiverName;
};

// A live line: result, the chat type byte (not otherwise used), the line.
struct LineReply {
    int64_t result = 0;
    int64_t chatType = 0;
    ChatData line;
};

// A cache: result, a count (not otherwise used), the lines.
struct CacheReply {
    int64_t result = 0;
    int64_t count = 0;
    std::vector<ChatData> lines;
};

struct Shielded {
    int64_t playerID = 0;
    std::string name;
};
struct ShieldReply {
    int64_t result = 0;
    int64_t chatType = 0;
    std::vector<Shielded> shieldList;  // one entry for a single shield or lift
};

// Registers the descriptor files of the key "Chat".
void registerallpbfiles();

// What the player's line carries besides its content; the module adds the
// sender's id, the king's title and the emoji filter.
struct Outgoing {
    int64_t chatType = 0;
    std::optional<int64_t> receiver;
    std::string name;
    std::string content;
    int64_t vipLevel = 0;
    int64_t messageId = 0;
    bool vipActivation = false;
    std::string allianceName;
    int64_t alliancePost = 0;
    int64_t allianceID = 0;
    int64_t iconID = 0;
    int64_t playerID = 0;
    bool isKing = false;
};
void sendChatInfo(const Outgoing& line);
void sendChatCache();
void sendPersonalChatCache();
void sendShieldSomebody(int64_t shieldID, const std::string& name);
void sendShieldList();
void sendRelieveShield(int64_t playerID);

std::optional<LineReply> readLine(plat::CommandMessage& message);
std::optional<CacheReply> readCache(plat::CommandMessage& message);
std::optional<ShieldReply> readShieldSomebody(plat::CommandMessage& message);
std::optional<ShieldReply> readGetShieldList(plat::CommandMessage& message);
std::optional<ShieldReply> readRelivevShield(plat::CommandMessage& message);

extern const CmdReply<LineReply> ChatLineBack;
extern const CmdReply<CacheReply> ChatCacheBack;
extern const CmdReply<CacheReply> PersonalCacheBack;
extern const CmdReply<ShieldReply> ShieldOneBack;
extern const CmdReply<ShieldReply> ShieldListBack;
extern const CmdReply<ShieldReply> RelieveShieldBack;

}  // namespace varo::ChatCmd
