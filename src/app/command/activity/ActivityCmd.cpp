/*
 * Sends the requests of the event, notice, lottery and red pack features and reads their replies.
 * Event and notice replies are shaped into structs, while lottery and red pack replies are handed
 * on as the decoded record, so their users look fields up by key. Several replies share a reader
 * because they carry the same message type; the CmdReply constants tell them apart by (command,
 * action). Most requests have no body and go through one helper; a red pack is written field by
 * field instead of through a record.
 */
#include "app/command/activity/ActivityCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/pb/PbWriter.h"

namespace varo::ActivityCmd {

namespace {

using plat::field;
using plat::Record;
namespace gc = globalcmd;

constexpr const char* kEventListPB = "tutorial.ActivityEventListPB";
constexpr const char* kEventExistPB = "tutorial.EventExistPB";
constexpr const char* kNoticeListPB = "tutorial.GMNoticeDataListPB";
constexpr const char* kTimeInfoPB = "tutorial.TimeInfoPB";
constexpr const char* kRoulettePB = "tutorial.RoulettePB";
constexpr const char* kWheelPB = "tutorial.WheelPB";
constexpr const char* kSingleWheelPB = "tutorial.SingleWheelPB";
constexpr const char* kLuckyDrawPB = "tutorial.LuckyDrawPB";
constexpr const char* kRedPackPB = "tutorial.RedPackPB";
constexpr const char* kRedPackSendPB = "tutorial.RedPackSendPB";
constexpr const char* kRedPackRobPB = "tutorial.RedPackRobPB";
constexpr const char* kRedPackWholePB = "tutorial.RedPackWholePB";

// Takes the list itself, not the record holding it; the callers fetch it with listField first. The
// order of the entries is kept.
std::vector<Goods> goodsOf(const Record& list) {
    std::vector<Goods> out;
    for (const auto& g : list) out.push_back({wholeField(g, "key"), wholeField(g, "value")});
    return out;
}

// Tasks are reduced to their TaskID, so a group of [{"TaskID": 5}, {"TaskID": 9}] becomes {5, 9}.
// Prizes keep their id, their goods and the claimed flag, which counts as false when the field is
// missing.
EventRecord eventOf(const Record& r) {
    EventRecord e;
    e.actID = wholeField(r, "actID");
    e.titleID = wholeField(r, "titleID");
    e.remainingTime = wholeField(r, "remainingTime");
    e.activation = wholeField(r, "activation");
    for (const auto& t : listField(r, "taskGroup")) e.taskGroup.push_back(wholeField(t, "TaskID"));
    for (const auto& p : listField(r, "claimPrizeGroup"))
        e.claimPrizeGroup.push_back(
            {wholeField(p, "PrizeID"), goodsOf(listField(p, "reward")), field<bool>(p, "IsClaimed", false)});
    return e;
}

// Keeps a reply without the list apart from one with an empty list: without the key
// activityEventList stays unset, and with it the list exists even if it has no entries. Callers
// must check it before use.
EventList eventListOf(const Record& b) {
    EventList out;
    if (b.is_object() && b.contains("activityEventList")) {
        out.activityEventList.emplace();
        for (const auto& r : listField(b, "activityEventList")) out.activityEventList->push_back(eventOf(r));
    }
    return out;
}

EventExist eventExistOf(const Record& b) { return {wholeField(b, "err"), goodsOf(listField(b, "reward"))}; }

// Serves both the requested notices and the pushed marquee, which carry the same message type. The
// values of a notice are given by position, so they must follow the member order of the struct.
GameNoticeList noticesOf(const Record& b) {
    GameNoticeList out;
    out.err = wholeField(b, "err");
    for (const auto& n : listField(b, "GMNoticeData"))
        out.GMNoticeData.push_back({wholeField(n, "type"), plat::textField(n, "title"), plat::textField(n, "content"),
                                    wholeField(n, "tag"), wholeField(n, "status")});
    return out;
}

// The server's clock comes in the beginTime field of a time record, as text; the record's other
// fields are dropped.
ServerTime serverTimeOf(const Record& b) { return {plat::textField(b, "beginTime")}; }

// The shaping function for replies that keep their decoded form. It returns a copy, so the result
// does not depend on the lifetime of the body passed in.
Record asIs(const Record& b) { return b; }

void sendEmpty(int cmd, int action) { CmdPB::sendcmdcallback(cmd, action, nullptr); }

// Comment star, Facebook and VKontakte requests share this message and the event command; the
// action and opID tell the server which one is meant. An op of 4, for example, is sent as {"opID":
// 4}.
void sendEventExist(int action, int64_t op) {
    CmdPB::sendpbtable(gc::CMD_EVENT_MODULE, action, {{"opID", op}}, kEventExistPB);
}

}  // namespace

void registerallpbfiles() {
    CmdPB::registerpbformodule("Activity");
    CmdPB::registerpbformodule("GameNotice");
    CmdPB::registerpbformodule("timeInfo");
}

// ---- events ----

void sendRequestSoloEvent() { sendEmpty(gc::CMD_GAME_TASK, gc::CTS_TASK_GET_SOLO_LIST); }
// Newhand has a function of the same name that sends a different command and action, so the
// namespace decides which request goes out.
void sendRequestAllianceSoleEvent() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_EVENT_LIST); }
// Reads the solo list and the alliance list alike; SoloEventBack and AllianceEventBack both point
// here.
std::optional<EventList> readSoloEvent(plat::CommandMessage& message) {
    return CmdPB::readbody(kEventListPB, message, eventListOf);
}

void sendRequestCommentStarData() { sendEventExist(gc::CTS_REQUEST_COMMENT_STAR_DATA, kCommentStarOp); }
// Same op as the data request above; only the action separates asking for the state from asking
// for the reward.
void sendRequestCommentStarReward() { sendEventExist(gc::CTS_REQUEST_COMMENT_STAR_REWARD, kCommentStarOp); }
std::optional<EventExist> readRequestCommentStarData(plat::CommandMessage& message) {
    return CmdPB::readbody(kEventExistPB, message, eventExistOf);
}

void requestGameNotice() { sendEmpty(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_GMNOTICEDATA); }
std::optional<GameNoticeList> readGameNoticePB(plat::CommandMessage& message) {
    return CmdPB::readbody(kNoticeListPB, message, noticesOf);
}

// The answer is read as a time record, from which only the begin time is used.
void requestServerTime() { sendEmpty(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_SERVICETIME); }
std::optional<ServerTime> readServerTime(plat::CommandMessage& message) {
    return CmdPB::readbody(kTimeInfoPB, message, serverTimeOf);
}

void requestFackBookReward() { sendEventExist(gc::CTS_REQUEST_FACEBOOK_SKIP_REWARD, kFacebookOp); }
void requestVKontakteReward() { sendEventExist(gc::CTS_REQUEST_VKONTAKTE_REWARD, kVKontakteOp); }

// These constants are constinit, so they hold their values before dynamic initialisation begins
// and can be used by static initialisers in other translation units.
constinit const CmdReply<EventList> SoloEventBack{gc::CMD_GAME_TASK, gc::STC_TASK_GET_SOLO_LIST_BACK, readSoloEvent};
constinit const CmdReply<EventList> AllianceEventBack{gc::CMD_ALLIANCE_MODULE, gc::STC_REQUEST_ALLIANCE_EVENT_LIST_BACK,
                                                      readSoloEvent};
constinit const CmdReply<EventExist> CommentStarDataBack{gc::CMD_EVENT_MODULE, gc::STC_REQUEST_COMMENT_STAR_DATA_BACK,
                                                         readRequestCommentStarData};
constinit const CmdReply<GameNoticeList> GameNoticeBack{gc::CMD_EVENT_MODULE, gc::STC_REQUEST_GMNOTICEDATA_BACK,
                                                        readGameNoticePB};
// Shares the reader and result type of GameNoticeBack; its own action lets a handler treat marquee
// texts apart from the notice list.
constinit const CmdReply<GameNoticeList> MarqueePush{gc::CMD_EVENT_MODULE, gc::STC_REQUEST_MARQUEEDATA_BACK,
                                                     readGameNoticePB};
constinit const CmdReply<ServerTime> ServerTimeBack{gc::CMD_EVENT_MODULE, gc::STC_REQUEST_SERVICETIME_BACK,
                                                    readServerTime};

// ---- lottery ----

void sendRouletteList() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_REQUEST_ROULETTE_LIST); }
void sendStartRoulette(int64_t rewardType) {
    CmdPB::sendpbtable(gc::CMD_ROULETTE_MODULE, gc::CTS_BEGIN_RAND_ROULETTE, {{"rewardType", rewardType}}, kRoulettePB);
}
void sendGetReward() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_ROULETTE_REWARD); }
// The list, the start and the reward replies of the roulette all come in this one message type.
std::optional<Record> readRoulettePB(plat::CommandMessage& message) {
    return CmdPB::readbody(kRoulettePB, message, asIs);
}

// The five wheel requests have no body, so the action alone carries the choice. Their replies come
// in two shapes: the list, the collect-all and the reset bring the message of readWheelList, while
// the single wheel and the wheel reward bring that of readSingleWheelList.
void slotMachineData() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEELS_LIST); }
void startSlotMachine() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_SINGLE_WHEEL); }
void startLotto() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_REWARD); }
void reachAllReward() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD); }
void resetLotto() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_RESET); }
std::optional<Record> readWheelList(plat::CommandMessage& message) { return CmdPB::readbody(kWheelPB, message, asIs); }
std::optional<Record> readSingleWheelList(plat::CommandMessage& message) {
    return CmdPB::readbody(kSingleWheelPB, message, asIs);
}

void sendGetTurntableList() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_REQUEST_LUCKY_DRAW); }
// The number of draws travels in the field "drawType": 10 draws are sent as {"drawType": 10}.
void sendStartTurntable(int64_t draws) {
    CmdPB::sendpbtable(gc::CMD_ROULETTE_MODULE, gc::CTS_LUCKY_DRAW, {{"drawType", draws}}, kLuckyDrawPB);
}
void sendRefreshTurnTable() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_REFRESH_LUCKY_DRAW); }
void sendGetRecordList() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_LUCKY_DRAW_RECORD); }
// One reader for the turntable's list, draw, refresh and record replies, which share the message
// type of the draw request.
std::optional<Record> readTurnTableList(plat::CommandMessage& message) {
    return CmdPB::readbody(kLuckyDrawPB, message, asIs);
}

constinit const CmdReply<Record> RouletteListBack{gc::CMD_ROULETTE_MODULE, gc::STC_REQUEST_ROULETTE_LIST_BACK,
                                                  readRoulettePB};
constinit const CmdReply<Record> BeginRouletteBack{gc::CMD_ROULETTE_MODULE, gc::STC_BEGIN_RAND_ROULETTE_BACK,
                                                   readRoulettePB};
constinit const CmdReply<Record> RouletteRewardBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_ROULETTE_REWARD_BACK,
                                                    readRoulettePB};
constinit const CmdReply<Record> WheelsListBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_WHEELS_LIST_BACK, readWheelList};
constinit const CmdReply<Record> SingleWheelBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_SINGLE_WHEEL_BACK,
                                                 readSingleWheelList};
// The reward reply has the single wheel shape, not the whole wheel shape that the collect-all
// reply below uses.
constinit const CmdReply<Record> WheelRewardBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_WHEEL_REWARD_BACK,
                                                 readSingleWheelList};
constinit const CmdReply<Record> WheelAllRewardBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_WHEEL_ALL_REWARD_BACK,
                                                    readWheelList};
constinit const CmdReply<Record> WheelResetBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_WHEEL_RESET_BACK, readWheelList};
// The four lucky draw replies are keyed under CMD_RANK_MODULE, although their requests go out
// under CMD_ROULETTE_MODULE. Take the pair for a handler from these constants, not from the
// request.
constinit const CmdReply<Record> LuckyDrawListBack{gc::CMD_RANK_MODULE, gc::STC_REQUEST_LUCKY_DRAW_BACK,
                                                   readTurnTableList};
constinit const CmdReply<Record> LuckyDrawBack{gc::CMD_RANK_MODULE, gc::STC_LUCKY_DRAW_BACK, readTurnTableList};
constinit const CmdReply<Record> LuckyDrawRefreshBack{gc::CMD_RANK_MODULE, gc::STC_REFRESH_LUCKY_DRAW_BACK,
                                                      readTurnTableList};
constinit const CmdReply<Record> LuckyDrawRecordBack{gc::CMD_RANK_MODULE, gc::STC_REQUEST_LUCKY_DRAW_RECORD_BACK,
                                                     readTurnTableList};

// ---- red packs ----

void sendGetRedPackRecord() { sendEmpty(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_RED_PACK_RECORD); }
std::optional<Record> readGetRedPackRecord(plat::CommandMessage& message) {
    return CmdPB::readbody(kRedPackPB, message, asIs);
}

// Writes the body straight into the encoder. The two field tables are static, so they are built on
// the first call and reused after it. The numbers given to the writer are positions in the table
// of the message being written, so reordering a name list means renumbering the calls below.
void sendRedPack(const RedPackSend& pack) {
    static const plat::pb::WriteFields send(kRedPackSendPB, {"coupon", "data"});
    static const plat::pb::WriteFields data("tutorial.RedPackContentPB",
                                            {"totleMoney", "totleCount", "way", "content", "type"});
    // The lambda captures the pack by reference, so it must have run before sendRedPack returns.
    CmdPB::sendpbbody(gc::CMD_ROULETTE_MODULE, gc::CTS_SEND_RED_PACK, send, [&](plat::pb::BodyWriter& w) {
        w.whole(0, pack.coupon);
        // From here to close() the positions count in the inner table: 0 is now "totleMoney",
        // where it was "coupon" in the outer message.
        w.open(1, data);
        w.whole(0, pack.totleMoney);
        w.whole(1, pack.totleCount);
        w.whole(2, pack.way);
        w.text(3, pack.content);
        // The pack's chatType goes out under the field name "type".
        w.whole(4, pack.chatType);
        w.close();
    });
}
// The reply comes back in the same message type the pack was sent in, but is kept as a record and
// not turned into a RedPackSend.
std::optional<Record> readRedPack(plat::CommandMessage& message) {
    return CmdPB::readbody(kRedPackSendPB, message, asIs);
}

// Request and reply share a message type here too; the request sets only "id".
void sendRobRedBack(int64_t redPackID) {
    CmdPB::sendpbtable(gc::CMD_ROULETTE_MODULE, gc::CTS_ROB_RED_PACK, {{"id", redPackID}}, kRedPackRobPB);
}
std::optional<Record> readRobRedBack(plat::CommandMessage& message) {
    return CmdPB::readbody(kRedPackRobPB, message, asIs);
}

// This request and its reply use the blessing gifts command, unlike the other red pack requests
// here, which go under the roulette command.
void sendRedPackData() { sendEmpty(gc::CMD_BLESSING_GIFTS_MODULE, gc::CTS_GET_RED_PACK_DATA); }
std::optional<Record> readRedPackData(plat::CommandMessage& message) {
    return CmdPB::readbody(kRedPackWholePB, message, asIs);
}

void reqSysRedPack(plat::CommandMessage&) {}

constinit const CmdReply<Record> RedPackRecordBack{gc::CMD_ROULETTE_MODULE, gc::STC_GET_RED_PACK_RECORD_BACK,
                                                   readGetRedPackRecord};
constinit const CmdReply<Record> SendRedPackBack{gc::CMD_ROULETTE_MODULE, gc::STC_SEND_RED_PACK_BACK, readRedPack};
constinit const CmdReply<Record> RobRedPackBack{gc::CMD_ROULETTE_MODULE, gc::STC_ROB_RED_PACK_BACK, readRobRedBack};
constinit const CmdReply<Record> RedPackDataBack{gc::CMD_BLESSING_GIFTS_MODULE, gc::STC_GET_RED_PACK_DATA_BACK,
                                                 readRedPackData};

}  // namespace varo::ActivityCmd

namespace varo::ActivityCmd::Newhand {
// Asks for the new player data of the event command, not for the alliance event list that the
// outer namespace's function of this name requests.
void sendRequestAllianceSoleEvent() {
    CmdPB::sendcmdcallback(globalcmd::CMD_EVENT_MODULE, globalcmd::CTS_GET_NEWPLAYER_DATA, nullptr);
}
}  // namespace varo::ActivityCmd::Newhand
