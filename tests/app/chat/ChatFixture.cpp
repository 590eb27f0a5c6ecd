/*
 * Puts the chat manager in a known state for one player and feeds it server replies without a
 * socket. A ChatData becomes a record, is encoded into a block, is wrapped in a command message
 * with its leading bytes and goes to the connection's dispatch. The queues and the player's stored
 * read time are global, so they are cleared both before and after each test.
 */
#include "app/chat/ChatFixture.h"

#include "platform/core/Record.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/chat/TopPopQueue.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/HandedReplies.h"
#include "platform/net/CommandMessage.h"
#include "platform/store/Settings.h"

namespace chat_test {

namespace gc = varo::globalcmd;
using varo::ChatCmd::ChatData;

void ChatFixture::SetUp() {
    testutil::useShippedTexts();
    varo::MarqueeQueue::ResetData();
    varo::TopPopQueue::resetData();
    // The key ends in the player's id, so only this player's read time is removed; left in the
    // shared settings, it would carry over into the next test.
    plat::Settings::shared().remove(std::string(varo::ChatMgr::kReadSecondKey) + std::to_string(kSelf));
    varo::mgr<varo::PlayerMgr>().SetPayerid(kSelf);
}

void ChatFixture::TearDown() {
    // Subscriptions go first, so that no handler of a test is called while the queues are being
    // cleared.
    subs.clear();
    varo::MarqueeQueue::ResetData();
    varo::TopPopQueue::resetData();
    plat::Settings::shared().remove(std::string(varo::ChatMgr::kReadSecondKey) + std::to_string(kSelf));
}

varo::ChatMgr& ChatFixture::chat() { return varo::mgr<varo::ChatMgr>(); }

ChatData ChatFixture::line(int64_t type, int64_t player, const std::string& name, const std::string& content,
                           const std::string& sendTime) {
    ChatData d;
    d.chatType = type;
    d.playerID = player;
    d.name = name;
    d.content = content;
    d.sendTime = sendTime;
    return d;
}

namespace {
plat::Record recordOf(const ChatData& d) {
    plat::Record r = {{"chatType", d.chatType},
                      {"playerID", d.playerID},
                      {"name", d.name},
                      {"content", d.content},
                      {"vipLevel", d.vipLevel},
                      {"messageId", d.messageId},
                      {"vipActivation", d.vipActivation},
                      {"allianceName", d.allianceName},
                      {"alliancePost", d.alliancePost},
                      {"allianceID", d.allianceID},
                      {"iconID", d.iconID},
                      {"throneID", d.throneID},
                      {"sendTime", d.sendTime},
                      {"receiverName", d.receiverName}};
    // The receiver is optional: the key is left out when unset, so that "no receiver" stays
    // distinct from receiver 0.
    if (d.receiver) r["receiver"] = *d.receiver;
    return r;
}

// The command and action are set before the callback writes the payload, so callers supply only
// what follows them.
void dispatch(int cmd, int action, const std::function<void(plat::CommandMessage&)>& write) {
    plat::CommandMessage message;
    message.PutCmd(uint32_t(cmd));
    message.PutAction(uint32_t(action));
    write(message);
    varo::gModuleMgr().getObject<varo::Svrconn>("svrconn").dispatch(message);
}
}  // namespace

// The body is the result byte, the chat type byte and then the encoded line, in that order. The
// line is encoded into a message of its own first, so a failed encode returns before anything is
// dispatched; the calling test itself runs on.
void ChatFixture::handLine(const ChatData& data, int result) {
    plat::CommandMessage block;
    ASSERT_TRUE(varo::CmdPB::encode("tutorial.ChatDataPB", recordOf(data), block));
    dispatch(gc::CMD_GAME_CHAT, gc::STC_USER_CHAT_PB_BACK, [&](plat::CommandMessage& m) {
        m.WriteByte(uint8_t(result));
        m.WriteByte(uint8_t(data.chatType));
        m.setBody(m.body() + block.body());
    });
}

// Both caches share one layout of result byte, line count and encoded list, and only the action
// tells them apart. No lines still gives a valid reply with count 0.
void ChatFixture::handCache(bool personal, const std::vector<ChatData>& lines, int result) {
    plat::Record list = {{"chatDataList", plat::Record::array()}};
    for (const auto& l : lines) list["chatDataList"].push_back(recordOf(l));
    plat::CommandMessage block;
    ASSERT_TRUE(varo::CmdPB::encode("tutorial.ChatDataListPB", list, block));
    dispatch(gc::CMD_CHAT_MODULE, personal ? gc::STC_PERSONCHAT_CACHE_BACK : gc::STC_CHAT_CACHE_PB_BACK,
             [&](plat::CommandMessage& m) {
                 m.WriteByte(uint8_t(result));
                 m.WriteInt(int64_t(lines.size()));
                 m.setBody(m.body() + block.body());
             });
}

void ChatFixture::setBlacklist(const std::vector<int64_t>& ids) {
    // Fetched before the reply is handed over, so that the manager exists to receive it.
    varo::mgr<varo::CommentMgr>();
    ASSERT_TRUE(testutil::handReply(gc::CMD_COMMENTS_MODULE, gc::STC_REQUEST_COMMENTS_BLACKLIST_BACK,
                                    "tutorial.AllianceMessageBoardPB", {{"err", 0}, {"Blacklist", ids}}));
    // Checks that the reply really took effect; otherwise a test expecting a blocked player's line
    // to be missing would fail far from the cause.
    for (int64_t id : ids) ASSERT_TRUE(varo::mgr<varo::CommentMgr>().CheckInBlackList(id));
}

// Keeps the order of the lines, so tests can compare order and content at once. Each pointer must
// be non-null.
std::vector<std::string> ChatFixture::contents(const std::vector<varo::ChatLinePtr>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l->content);
    return out;
}

}  // namespace chat_test
