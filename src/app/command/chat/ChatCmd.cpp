/*
 * Builds the chat requests and turns the chat replies into plain structs. A reply starts with raw
 * fields read in a fixed order; after the last of them one check tells whether the body held them
 * all, and a reader gives nothing when it did not. Live lines and caches go on with a binary
 * block, which withBlock decodes through lineOf or linesOf, while the shield replies are raw to
 * the end. The CmdReply constants at the bottom tie each reader to its command and sub-command.
 */
#include "app/command/chat/ChatCmd.h"

#include "platform/core/Record.h"

#include <utility>

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Throne.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"
#include "platform/pb/PbWriter.h"

namespace varo::ChatCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

// The single-line type serves both directions: sendChatInfo writes it and readLine decodes it.
constexpr const char* kLinePB = "tutorial.ChatDataPB";
constexpr const char* kListPB = "tutorial.ChatDataListPB";

// Used alone for a live line and once per entry for a cache, so both give the same struct.
ChatData lineOf(const plat::Record& r) {
    ChatData d;
    d.chatType = wholeField(r, "chatType");
    d.playerID = wholeField(r, "playerID");
    d.name = plat::textField(r, "name");
    d.content = plat::textField(r, "content");
    d.vipLevel = wholeField(r, "vipLevel");
    d.messageId = wholeField(r, "messageId");
    d.vipActivation = wholeField(r, "vipActivation");
    d.allianceName = plat::textField(r, "allianceName");
    d.alliancePost = wholeField(r, "alliancePost");
    d.allianceID = wholeField(r, "allianceID");
    d.iconID = wholeField(r, "iconID");
    d.throneID = wholeField(r, "throneID");
    // Set only when the key is there, so a line without an addressee stays apart from one whose
    // receiver is 0.
    if (r.is_object() && r.contains("receiver")) d.receiver = wholeField(r, "receiver");
    d.sendTime = plat::textField(r, "sendTime");
    d.receiverName = plat::textField(r, "receiverName");
    return d;
}

std::vector<ChatData> linesOf(const plat::Record& body) {
    std::vector<ChatData> out;
    for (const auto& r : listField(body, "chatDataList")) out.push_back(lineOf(r));
    return out;
}

// The leading raw fields must all be there: a reply cut short is dropped.
bool wholeField(const plat::CommandMessage& message, const char* what) {
    // One check after a run of reads covers them all, which is why the readers do not test each
    // ReadByte or ReadInt.
    if (!message.readPastEnd()) return true;
    plat::logErrorf("ChatCmd: {} reply cut short, dropped", what);
    return false;
}

// The reply with the binary block that follows its raw fields decoded into
// `into`; nothing when the block does not decode (logged).
template <class Reply, class T>
std::optional<Reply> withBlock(Reply out, plat::CommandMessage& message, const char* type,
                               T (*typed)(const plat::Record&), T Reply::*into) {
    // The block starts where the raw reads stopped, so this must come after them.
    auto block = CmdPB::readbody(type, message, typed);
    if (!block) return std::nullopt;
    // `into` picks the member to fill: LineReply::line for a live line, CacheReply::lines for a
    // cache. The raw fields already in `out` stay as read.
    out.*into = std::move(*block);
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Chat"); }

void sendChatInfo(const Outgoing& line) {
    // Written with no record: a line is sent at every press of the send button.
    static const plat::pb::WriteFields fields(
        kLinePB, {"chatType", "playerID", "name", "content", "vipLevel", "messageId", "vipActivation", "allianceName",
                  "alliancePost", "allianceID", "iconID", "throneID", "receiver"});
    const auto type = line.chatType;
    // The chat type goes out twice, as a raw byte and then as field 0 of the block. The byte holds
    // 0 to 255: a type of 256 would leave as 0 there and as 256 in the block.
    CmdPB::sendcmdcallbackWithBody(
        gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB, [type](plat::CommandMessage& m) { m.WriteByte(uint8_t(type)); },
        fields,
        [&](plat::pb::BodyWriter& w) {
            // The numbers are positions in the name list of `fields`: 0 is chatType, 12 is
            // receiver. Moving a name there means renumbering the calls here.
            w.whole(0, line.chatType);
            w.whole(1, line.playerID);
            w.text(2, functionCommon::filterEmoji(line.name));
            w.text(3, functionCommon::filterEmoji(line.content));
            w.whole(4, line.vipLevel);
            w.whole(5, line.messageId);
            w.whole(6, line.vipActivation ? 1 : 0);
            w.text(7, functionCommon::filterEmoji(line.allianceName));
            w.whole(8, line.alliancePost);
            w.whole(9, line.allianceID);
            w.whole(10, line.iconID);
            w.whole(11, line.isKing ? WholeDefine::throneDefine::kingTitleId : 0);
            // An unset receiver is left out of the block instead of being written as 0.
            if (line.receiver) w.whole(12, *line.receiver);
        });
}

void sendChatCache() { CmdPB::sendcmdcallback(gc::CMD_CHAT_MODULE, gc::CTS_CHAT_CACHE_PB, nullptr); }
void sendPersonalChatCache() { CmdPB::sendcmdcallback(gc::CMD_CHAT_MODULE, gc::CTS_PERSONCHAT_CACHE, nullptr); }

// The id goes before the name, the order in which readShieldSomebody takes them after its two
// leading bytes.
void sendShieldSomebody(int64_t shieldID, const std::string& name) {
    CmdPB::sendcmdcallback(gc::CMD_CHAT_MODULE, gc::CTS_SHIELD_ONE_CHAT, [&](plat::CommandMessage& m) {
        m.WriteInt(shieldID);
        m.WriteString(name);
    });
}

void sendShieldList() { CmdPB::sendcmdcallback(gc::CMD_CHAT_MODULE, gc::CTS_LOAD_SHIELD_LIST, nullptr); }

void sendRelieveShield(int64_t playerID) {
    CmdPB::sendcmdcallback(gc::CMD_CHAT_MODULE, gc::CTS_RELIEVE_SHIELD_CHAT,
                           [&](plat::CommandMessage& m) { m.WriteInt(playerID); });
}

std::optional<LineReply> readLine(plat::CommandMessage& message) {
    LineReply out;
    out.result = message.ReadByte();
    out.chatType = message.ReadByte();
    if (!wholeField(message, "line")) return std::nullopt;
    return withBlock(std::move(out), message, kLinePB, lineOf, &LineReply::line);
}

std::optional<CacheReply> readCache(plat::CommandMessage& message) {
    CacheReply out;
    out.result = message.ReadByte();
    out.count = message.ReadInt();
    if (!wholeField(message, "cache")) return std::nullopt;
    // A refused cache may come without its block.
    if (out.result != 1 && message.unreadBytes() == 0) return out;
    // `count` is kept as sent and not compared with the lines decoded. A result of 1 comes here
    // even with no bytes left.
    return withBlock(std::move(out), message, kListPB, linesOf, &CacheReply::lines);
}

std::optional<ShieldReply> readShieldSomebody(plat::CommandMessage& message) {
    ShieldReply out;
    out.result = message.ReadByte();
    out.chatType = message.ReadByte();
    Shielded s;
    s.playerID = message.ReadInt();
    s.name = message.ReadString();
    if (!wholeField(message, "shield")) return std::nullopt;
    out.shieldList.push_back(std::move(s));
    return out;
}

std::optional<ShieldReply> readGetShieldList(plat::CommandMessage& message) {
    ShieldReply out;
    out.result = message.ReadByte();
    out.chatType = message.ReadByte();
    const int64_t size = message.ReadInt();
    // Each entry is at least an int and a text length: a count past the body
    // is refused before anything is read.
    if (size < 0 || uint64_t(size) * 6 > message.unreadBytes()) {
        // Ten entries need at least 60 unread bytes, so a count of 10 with 59 left ends here. An
        // empty list passes.
        plat::logErrorf("ChatCmd: shield list of {} entries does not fit its body, dropped", size);
        return std::nullopt;
    }
    for (int64_t i = 0; i < size; ++i) {
        Shielded s;
        s.playerID = message.ReadInt();
        s.name = message.ReadString();
        out.shieldList.push_back(std::move(s));
    }
    // The size test above allows for empty names only, so longer ones can still run out of bytes;
    // then the whole list is dropped, not just its tail.
    if (!wholeField(message, "shield list")) return std::nullopt;
    return out;
}

std::optional<ShieldReply> readRelivevShield(plat::CommandMessage& message) {
    ShieldReply out;
    out.result = message.ReadByte();
    out.chatType = message.ReadByte();
    Shielded s;
    // A lifted shield is answered with the id alone, so the entry's name stays empty.
    s.playerID = message.ReadInt();
    if (!wholeField(message, "lift shield")) return std::nullopt;
    out.shieldList.push_back(std::move(s));
    return out;
}

constinit const CmdReply<LineReply> ChatLineBack{gc::CMD_GAME_CHAT, gc::STC_USER_CHAT_PB_BACK, readLine};
constinit const CmdReply<CacheReply> ChatCacheBack{gc::CMD_CHAT_MODULE, gc::STC_CHAT_CACHE_PB_BACK, readCache};
// Both caches share readCache and the same struct; only the constant a listener uses tells them
// apart.
constinit const CmdReply<CacheReply> PersonalCacheBack{gc::CMD_CHAT_MODULE, gc::STC_PERSONCHAT_CACHE_BACK, readCache};
constinit const CmdReply<ShieldReply> ShieldOneBack{gc::CMD_CHAT_MODULE, gc::STC_SHIELD_ONE_CHAT_BACK,
                                                    readShieldSomebody};
constinit const CmdReply<ShieldReply> ShieldListBack{gc::CMD_CHAT_MODULE, gc::STC_LOAD_SHIELD_LIST_BACK,
                                                     readGetShieldList};
constinit const CmdReply<ShieldReply> RelieveShieldBack{gc::CMD_CHAT_MODULE, gc::STC_RELIEVE_SHIELD_CHAT_BACK,
                                                        readRelivevShield};

}  // namespace varo::ChatCmd
