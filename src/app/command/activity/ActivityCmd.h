#pragma once
// The event command module: the player and alliance event lists, the
// comment-star event, the game notices and the marquee push, the server
// clock and the social-page rewards; also the roulette, slot-machine,
// lucky-draw and red-pack requests that the lottery managers send. Paired
// send and read functions, no state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"
#include "platform/core/RecordFwd.h"

namespace varo::ActivityCmd {

// One good: object id and amount.
struct Goods {
    int64_t key = 0;
    int64_t value = 0;
};

// A reward tier of a timed event: `PrizeID` is the points the tier needs.
struct PrizeTier {
    int64_t PrizeID = 0;
    std::vector<Goods> reward;
    bool IsClaimed = false;
};

// One timed event as the server sends it; `remainingTime` counts from the
// moment of the reply.
struct EventRecord {
    int64_t actID = 0;
    int64_t titleID = 0;
    int64_t remainingTime = 0;
    int64_t activation = 0;
    std::vector<int64_t> taskGroup;  // the scoring tasks' TaskID, in order
    std::vector<PrizeTier> claimPrizeGroup;
};

// A list reply; no list when the reply carried none.
struct EventList {
    std::optional<std::vector<EventRecord>> activityEventList;
};

// An event-exists reply (comment star).
struct EventExist {
    int64_t err = 0;
    std::vector<Goods> reward;
};

// One game notice: type 0 the pop-up, 1 a marquee line, 2 a kingdom chat
// line; `tag` names the go-to target, offered while `status` is 0.
struct GameNotice {
    int64_t type = 0;
    std::string title;
    std::string content;
    int64_t tag = 0;
    int64_t status = 0;
};

struct GameNoticeList {
    int64_t err = 0;
    std::vector<GameNotice> GMNoticeData;
};

// The server's wall clock as text ("2026-12-31 23:59:58").
struct ServerTime {
    std::string beginTime;
};

// The fixed event ids of the event-exists requests.
inline constexpr int64_t kCommentStarOp = 30;
inline constexpr int64_t kFacebookOp = 47;
inline constexpr int64_t kVKontakteOp = 49;

// Registers the descriptor files of the keys "Activity", "GameNotice" and
// "timeInfo" (each file once per run).
void registerallpbfiles();

// ---- events ----
void sendRequestSoloEvent();
// The alliance's list, read by readSoloEvent as the player's.
void sendRequestAllianceSoleEvent();
std::optional<EventList> readSoloEvent(plat::CommandMessage& message);
void sendRequestCommentStarData();
std::optional<EventExist> readRequestCommentStarData(plat::CommandMessage& message);
void sendRequestCommentStarReward();
void requestGameNotice();
std::optional<GameNoticeList> readGameNoticePB(plat::CommandMessage& message);
void requestServerTime();
std::optional<ServerTime> readServerTime(plat::CommandMessage& message);
void requestFackBookReward();
void requestVKontakteReward();

extern const CmdReply<EventList> SoloEventBack;
extern const CmdReply<EventList> AllianceEventBack;
extern const CmdReply<EventExist> CommentStarDataBack;
extern const CmdReply<GameNoticeList> GameNoticeBack;
extern const CmdReply<GameNoticeList> MarqueePush;
extern const CmdReply<ServerTime> ServerTimeBack;

// ---- lottery: the lucky roulette, the slot machine, the turntable ----
// Their managers read the decoded bodies; they are handed on as records.
void sendRouletteList();
void sendStartRoulette(int64_t rewardType);  // 0 the base draw, 1 the extra draw
void sendGetReward();
std::optional<plat::Record> readRoulettePB(plat::CommandMessage& message);
void slotMachineData();
void startSlotMachine();
void startLotto();
void reachAllReward();
void resetLotto();
std::optional<plat::Record> readWheelList(plat::CommandMessage& message);
std::optional<plat::Record> readSingleWheelList(plat::CommandMessage& message);
void sendGetTurntableList();
void sendStartTurntable(int64_t draws);  // 1 or 10
void sendRefreshTurnTable();
void sendGetRecordList();
std::optional<plat::Record> readTurnTableList(plat::CommandMessage& message);

extern const CmdReply<plat::Record> RouletteListBack;
extern const CmdReply<plat::Record> BeginRouletteBack;
extern const CmdReply<plat::Record> RouletteRewardBack;
extern const CmdReply<plat::Record> WheelsListBack;
extern const CmdReply<plat::Record> SingleWheelBack;
extern const CmdReply<plat::Record> WheelRewardBack;
extern const CmdReply<plat::Record> WheelAllRewardBack;
extern const CmdReply<plat::Record> WheelResetBack;
// The turntable's requests go out on the roulette group, its replies come
// on the rank group.
extern const CmdReply<plat::Record> LuckyDrawListBack;
extern const CmdReply<plat::Record> LuckyDrawBack;
extern const CmdReply<plat::Record> LuckyDrawRefreshBack;
extern const CmdReply<plat::Record> LuckyDrawRecordBack;

// ---- red packs ----
struct RedPackSend {
    int64_t coupon = 0;  // the voucher spent; 0 for a pack paid with diamonds
    int64_t totleMoney = 0;
    int64_t totleCount = 0;
    int64_t way = 0;  // WholeDefine::red_pack
    int64_t chatType = 0;
    std::string content;  // already cleaned by the sending screen
};
void sendGetRedPackRecord();
std::optional<plat::Record> readGetRedPackRecord(plat::CommandMessage& message);
void sendRedPack(const RedPackSend& pack);
std::optional<plat::Record> readRedPack(plat::CommandMessage& message);
void sendRobRedBack(int64_t redPackID);
std::optional<plat::Record> readRobRedBack(plat::CommandMessage& message);
void sendRedPackData();
std::optional<plat::Record> readRedPackData(plat::CommandMessage& message);
// The system red-pack push: accepted and ignored.
void reqSysRedPack(plat::CommandMessage& message);

extern const CmdReply<plat::Record> RedPackRecordBack;
extern const CmdReply<plat::Record> SendRedPackBack;
extern const CmdReply<plat::Record> RobRedPackBack;
extern const CmdReply<plat::Record> RedPackDataBack;

}  // namespace varo::ActivityCmd

// The newcomer events' list request carries the same name in the newcomer
// module's own namespace.
namespace varo::ActivityCmd::Newhand {
void sendRequestAllianceSoleEvent();
}  // namespace varo::ActivityCmd::Newhand
