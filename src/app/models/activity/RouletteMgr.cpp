/*
 * Decodes the server's replies into plain records that screens read through getters. A request
 * method only forwards to ActivityCmd; the answer arrives later through a row registered in the
 * constructor, and its handler stores the data before it dispatches an event, so a listener can
 * read the new state at once. Replies about the wheels pass refusedWheel first, and a refusal
 * leaves the held list as it was. The slot machine and the circle draw share selectedWheelID_: a
 * wheel list or a spin sets it, and a draw writes its rewards into the wheel it points to.
 */
#include "app/models/activity/RouletteMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCate.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

using plat::Record;

// Null stands for both an absent entry and one that is not an array, so callers skip their loop
// and end with an empty list instead of iterating over a wrong type.
const Record* listIn(const Record& r, const char* key) {
    const Record* v = plat::entryOf(r, key);
    return v && v->is_array() ? v : nullptr;
}

int64_t whole(const Record& r, const char* key) { return plat::field<int64_t>(r, key, 0); }
bool flag(const Record& r, const char* key) { return plat::field<bool>(r, key, false); }

// Nothing and a pair of zeros are different answers here: without an object under the key there is
// no pair at all, while an object lacking "key" or "value" still gives a pair with 0 in that
// place. checkGoblinSign relies on this to tell an unknown price from a price.
std::optional<RouletteMgr::Pair> pairIn(const Record& r, const char* key) {
    const Record* v = plat::entryOf(r, key);
    if (!v || !v->is_object()) return std::nullopt;
    return RouletteMgr::Pair{whole(*v, "key"), whole(*v, "value")};
}

std::vector<RouletteMgr::Pair> pairsIn(const Record& r, const char* key) {
    std::vector<RouletteMgr::Pair> pairs;
    if (const Record* list = listIn(r, key))
        for (const auto& e : *list) pairs.push_back({whole(e, "key"), whole(e, "value")});
    return pairs;
}

// An entry without a reward still takes its place as a {0, 0} pair. Dropping it would shift the
// rewards behind it and change the count that SlotMachineDataBack compares with kWheelRewards.
std::vector<RouletteMgr::WheelReward> wheelRewardsIn(const Record& r) {
    std::vector<RouletteMgr::WheelReward> rewards;
    if (const Record* list = listIn(r, "wheelRewardList"))
        for (const auto& e : *list)
            rewards.push_back({pairIn(e, "reward").value_or(RouletteMgr::Pair{}), flag(e, "rewardFlag")});
    return rewards;
}

std::vector<RouletteMgr::Share> sharesIn(const Record& r) {
    std::vector<RouletteMgr::Share> shares;
    if (const Record* list = listIn(r, "data"))
        for (const auto& e : *list)
            shares.push_back({whole(e, "playerID"), plat::textField(e, "nameStr"), whole(e, "money"), flag(e, "isGet"),
                              flag(e, "isLuck")});
    return shares;
}

// Matches on the reward's key, which holds the item ID, and does not look at rewardFlag, so a
// reward that was won already still counts.
bool wheelHasItem(const RouletteMgr::Wheel& wheel, int64_t itemID) {
    return std::any_of(wheel.wheelRewardList.begin(), wheel.wheelRewardList.end(),
                       [&](const RouletteMgr::WheelReward& r) { return r.reward.key == itemID; });
}

}  // namespace

RouletteMgr::RouletteMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    namespace ac = ActivityCmd;
    // The handlers capture this, so the rows must not outlive the manager; own() is handed what
    // addReplyRows returns. The list, spin and collect replies of the roulette share one handler
    // because they are read with the same fields.
    own(addReplyRows({
        replyRow(ac::RouletteListBack, [this](const Record& r) { RouletteListBack(r); }),
        replyRow(ac::BeginRouletteBack, [this](const Record& r) { RouletteListBack(r); }),
        replyRow(ac::RouletteRewardBack, [this](const Record& r) { RouletteListBack(r); }),
        replyRow(ac::WheelsListBack, [this](const Record& r) { SlotMachineDataBack(r); }),
        replyRow(ac::SingleWheelBack, [this](const Record& r) { StartSlotMachineBack(r); }),
        replyRow(ac::WheelRewardBack, [this](const Record& r) { StartLottoBack(r); }),
        replyRow(ac::WheelAllRewardBack, [this](const Record& r) { ReachAllRewardBack(r); }),
        replyRow(ac::WheelResetBack, [this](const Record& r) { ResetLottoBack(r); }),
        replyRow(ac::SendRedPackBack, [this](const Record& r) { reqSendRedPack(r); }),
        replyRow(ac::RobRedPackBack, [this](const Record& r) { reqRobRedBack(r); }),
        replyRow(ac::RedPackRecordBack, [this](const Record& r) { reqGetRedPackRecord(r); }),
        replyRow(ac::RedPackDataBack, [this](const Record& r) { reqRedPackData(r); }),
    }));
    ActivityCmd::registerallpbfiles();
}

// Drops everything the server reported, so the getters answer as if no reply had come. With
// wheels_.held false again, getSelectWheelData gives null even though selectedWheelID_ keeps its
// number.
void RouletteMgr::Refresh() {
    roulette_ = {};
    wheels_ = {};
    wheelDataBack_ = false;
    wheelDataError_ = false;
    // The selection stays: the next wheel list sets it again.
    grabTotal_ = 0;
    luckCount_ = 0;
    grabs_.clear();
    robbed_ = {};
    sent_ = {};
}

// ---- the roulette ----

void RouletteMgr::RequestRouletteList() { ActivityCmd::sendRouletteList(); }
void RouletteMgr::RequestStartRoulette(int64_t kind) { ActivityCmd::sendStartRoulette(kind); }
void RouletteMgr::RequestGetReward() { ActivityCmd::sendGetReward(); }

// Any kind other than RouletteBase is priced with exCost. The result is empty until a successful
// reply has brought that cost.
std::optional<RouletteMgr::Pair> RouletteMgr::getNeedResource(int64_t kind) const {
    return kind == RouletteBase ? roulette_.baseCost : roulette_.exCost;
}

// The checks run from a waiting prize to chips to diamonds, and the first that holds decides.
// Without a baseCost the chip check is skipped, so before the first reply only the diamonds count:
// 200 are enough, 199 are not.
bool RouletteMgr::checkGoblinSign() const {
    if (roulette_.rewardFlag) return true;
    auto& player = mgr<PlayerMgr>();
    if (roulette_.baseCost && player.ObjectEnough(roulette_.baseCost->key, double(roulette_.baseCost->value)))
        return true;
    return player.GetGoodsCount(objectCateID::GOLD) >= kGoblinSignDiamonds;
}

bool RouletteMgr::rouletteGives(int64_t itemID) const {
    return std::any_of(roulette_.rouletteList.begin(), roulette_.rouletteList.end(),
                       [&](const Cell& c) { return c.reward.key == itemID; });
}

// A successful reply replaces the whole record, so whatever it leaves out falls back to its
// default rather than keeping the earlier value. A refusal changes only err and keeps the cells,
// costs and prize of the last success. The event goes out in both cases.
void RouletteMgr::RouletteListBack(const Record& reply) {
    const int64_t err = whole(reply, "err");
    if (err != ErrDefine::Err_None) {
        ErrHandle::Handle(int(err));
        roulette_.err = err;
    } else {
        // Built aside and moved in at the end, which also puts err back to 0 after an earlier
        // refusal.
        Roulette r;
        r.held = true;
        r.rewardType = whole(reply, "rewardType");
        if (const Record* list = listIn(reply, "rouletteList")) {
            int64_t position = 0;
            for (const auto& e : *list) {
                // Counted for every entry, also those with an index of their own, so the fallback
                // is the true place in the list: a third cell with index 0 becomes cell 3.
                ++position;
                // A cell without its place stands where the list puts it.
                const int64_t index = whole(e, "index");
                r.rouletteList.push_back(
                    {index > 0 ? index : position, pairIn(e, "reward").value_or(Pair{}), whole(e, "rank")});
            }
        }
        r.index = whole(reply, "index");
        r.baseCost = pairIn(reply, "baseCost");
        r.exCost = pairIn(reply, "exCost");
        r.rewardFlag = flag(reply, "rewardFlag");
        r.reward = pairIn(reply, "reward");
        r.exRewardList = pairsIn(reply, "exRewardList");
        roulette_ = std::move(r);
    }
    dispatchEvent(RouletteData{err});
}

// ---- the slot machine and the circle draw ----

void RouletteMgr::SlotMachineData() { ActivityCmd::slotMachineData(); }
void RouletteMgr::StartSlotMachine() { ActivityCmd::startSlotMachine(); }
void RouletteMgr::StartLotto() { ActivityCmd::startLotto(); }
void RouletteMgr::ReachAllReward() { ActivityCmd::reachAllReward(); }
void RouletteMgr::ResetLotto() { ActivityCmd::resetLotto(); }

// Builds a list from a reply without touching the manager, so the callers decide what becomes of
// the selection and the flags. A wheel without a cost gets a {0, 0} pair, whereas a missing
// wheelCost stays empty.
RouletteMgr::WheelList RouletteMgr::wheelListOf(const Record& record) {
    WheelList list;
    list.held = true;
    list.ID = whole(record, "ID");
    list.wheelCost = pairIn(record, "wheelCost");
    if (const Record* wheels = listIn(record, "wheelList"))
        for (const auto& w : *wheels)
            list.wheelList.push_back({whole(w, "index"), pairIn(w, "cost").value_or(Pair{}),
                                      pairIn(w, "allCost").value_or(Pair{}), wheelRewardsIn(w)});
    return list;
}

// The selection is an index value, not a position in the vector, so the wheel is searched for. 0
// means no selection and is ruled out first; otherwise a wheel whose index was missing, and so
// read as 0, would match. The pointer goes into wheels_ and must not be kept across a reply that
// replaces the list.
const RouletteMgr::Wheel* RouletteMgr::getSelectWheelData() const {
    if (selectedWheelID_ == 0 || !wheels_.held) return nullptr;
    for (const auto& w : wheels_.wheelList)
        if (w.index == selectedWheelID_) return &w;
    return nullptr;
}

// Asking can change state, so two calls in a row may differ. With all ten rewards won the first
// call returns 0 and clears the selection; the second finds no wheel and returns 1. Read the
// result once and keep it if it is needed again.
int64_t RouletteMgr::getCircleRouletteRemainRewards() {
    const Wheel* wheel = getSelectWheelData();
    if (!wheel) return 1;
    const auto left = std::count_if(wheel->wheelRewardList.begin(), wheel->wheelRewardList.end(),
                                    [](const WheelReward& r) { return !r.rewardFlag; });
    if (left == 0) selectedWheelID_ = 0;
    return left;
}

bool RouletteMgr::wheelGives(int64_t itemID) const {
    return std::any_of(wheels_.wheelList.begin(), wheels_.wheelList.end(),
                       [&](const Wheel& w) { return wheelHasItem(w, itemID); });
}

// Each handler of a wheel reply calls this before it changes anything, so a refused reply leaves
// the list and the selection untouched. The tip is raised before the event reaches the waiting
// screen.
bool RouletteMgr::refusedWheel(const Record& reply) {
    const int64_t err = whole(reply, "err");
    if (err == ErrDefine::Err_None) return false;
    ErrHandle::Handle(int(err));
    dispatchEvent(WheelRefused{err});
    return true;
}

void RouletteMgr::SlotMachineDataBack(const Record& reply) {
    if (refusedWheel(reply)) return;
    wheelDataBack_ = true;
    wheels_ = wheelListOf(reply);
    // The list's own ID names the wheel to select, so a fresh list overrides an earlier choice.
    selectedWheelID_ = wheels_.ID;
    // One wheel with a wrong count marks the whole list, so the search stops at the first. The
    // list is kept and announced all the same; screens have to ask isWheelDataError. Only Refresh
    // takes the mark back.
    for (const auto& w : wheels_.wheelList)
        if (w.wheelRewardList.size() != kWheelRewards) {
            plat::logWarnf("RouletteMgr: wheel {} has {} rewards, not {}", w.index, w.wheelRewardList.size(),
                           kWheelRewards);
            wheelDataError_ = true;
            break;
        }
    dispatchEvent(WheelListChanged{});
}

// The reply's index becomes the selection, and its rewards replace those of the wheel with that
// index. The other wheels keep theirs. If the held list has no such wheel, the selection is still
// set and getSelectWheelData gives null.
void RouletteMgr::StartSlotMachineBack(const Record& reply) {
    if (refusedWheel(reply)) return;
    selectedWheelID_ = whole(reply, "index");
    for (auto& w : wheels_.wheelList)
        if (w.index == selectedWheelID_) w.wheelRewardList = wheelRewardsIn(reply);
    dispatchEvent(SlotMachineBack{});
}

// Neither the request nor this handler names a wheel, so the rewards go to whichever wheel is
// selected when the answer arrives. The rewards are stored before the event, so a listener
// counting what is left already sees the new prize as won if the reply flags it.
void RouletteMgr::StartLottoBack(const Record& reply) {
    if (refusedWheel(reply)) return;
    for (auto& w : wheels_.wheelList) {
        // The test for 0 keeps a wheel whose index read as 0 from being taken as selected.
        if (w.index != selectedWheelID_ || selectedWheelID_ == 0) continue;
        w.wheelRewardList = wheelRewardsIn(reply);
        dispatchEvent(CircleRouletteBack{whole(reply, "rewardIndex")});
        return;
    }
    plat::logWarnf("RouletteMgr: a circle draw answered for no selected wheel ({})", selectedWheelID_);
}

// Both replies carry a complete list, so the selection follows the new ID as in
// SlotMachineDataBack. The number of rewards is not checked here. reachAll only travels on in the
// event, to tell a take-all from a reset.
void RouletteMgr::takeWheelList(const Record& reply, bool reachAll) {
    if (refusedWheel(reply)) return;
    wheels_ = wheelListOf(reply);
    selectedWheelID_ = wheels_.ID;
    dispatchEvent(WheelListChanged{reachAll});
}

void RouletteMgr::ReachAllRewardBack(const Record& reply) { takeWheelList(reply, true); }
void RouletteMgr::ResetLottoBack(const Record& reply) { takeWheelList(reply, false); }

// ---- red packs ----

void RouletteMgr::getRedPack(const PackToSend& pack) {
    ActivityCmd::sendRedPack({pack.coupon, pack.totleMoney, pack.totleCount, pack.way, pack.chanelType, pack.massege});
}
void RouletteMgr::getRobRedBack(int64_t packID) { ActivityCmd::sendRobRedBack(packID); }
void RouletteMgr::getRedPackRecord() { ActivityCmd::sendGetRedPackRecord(); }
void RouletteMgr::getRedPackData() { ActivityCmd::sendRedPackData(); }

// Sets held even for an empty record, so held says that a pack was read, not that its fields were
// filled.
RouletteMgr::Pack RouletteMgr::packOf(const Record& record) {
    Pack p;
    p.held = true;
    p.id = whole(record, "id");
    p.playerID = whole(record, "playerID");
    p.icon = whole(record, "icon");
    p.nameStr = plat::textField(record, "nameStr");
    p.content = plat::textField(record, "content");
    p.totleMoney = whole(record, "totleMoney");
    p.data = sharesIn(record);
    return p;
}

// Nothing is stored for a created pack: its ID and text live only in the event. The text sits
// inside the nested "data" entry, and without that entry the event carries an empty one.
void RouletteMgr::reqSendRedPack(const Record& reply) {
    const int64_t err = whole(reply, "err");
    if (err != ErrDefine::Err_None) {
        ErrHandle::Handle(int(err));
        dispatchEvent(RedPackSendRefused{err});
        return;
    }
    const Record* data = plat::entryOf(reply, "data");
    dispatchEvent(RedPackSent{whole(reply, "redPackID"), data ? plat::textField(*data, "content") : std::string()});
}

// The answer splits three ways. A successful grab goes to the chat, a pack that can no longer be
// grabbed opens a window with the reason, and any other error shows only the tip and leaves
// robbed_ alone.
void RouletteMgr::reqRobRedBack(const Record& reply) {
    const int64_t err = whole(reply, "err");
    const Record* data = plat::entryOf(reply, "data");
    if (err == ErrDefine::Err_None) {
        robbed_ = packOf(data ? *data : Record::object());
        const int64_t me = mgr<PlayerMgr>().GetPlayerid();
        // The player's own share is found by player ID among all shares of the pack. If it is not
        // there, the event reports 0 money and no luck.
        int64_t money = 0;
        bool luck = false;
        for (const auto& s : robbed_.data)
            if (s.playerID == me) {
                money = s.money;
                luck = s.isLuck;
            }
        // Dispatched on the ChatMgr and not on this manager, so a listener has to register there.
        // robbed_ is already filled for those who read GetRobRedDataList.
        mgr<ChatMgr>().dispatchEvent(ChatMgr::RobRedPackDataRefresh{robbed_.playerID, robbed_.icon, robbed_.nameStr,
                                                                    money, robbed_.content, luck, robbed_.id});
        return;
    }
    // These two refusals are treated as carrying the pack too, so robbed_ is replaced and the
    // window can show whose pack it was.
    if (err == ErrDefine::Err_Red_Pack_Had_None || err == ErrDefine::Err_Red_Pack_Can_Not_Rob) {
        robbed_ = packOf(data ? *data : Record::object());
        const char* reason = err == ErrDefine::Err_Red_Pack_Had_None ? "tip_errdefine_1726" : "tip_errdefine_1732";
        Feedback::openWindow(VARO_SCREEN("RedPackReceiveWindow"),
                             {{"playerID", robbed_.playerID},
                              {"iconID", robbed_.icon},
                              {"playerName", robbed_.nameStr},
                              {"redPackID", robbed_.id},
                              {"content", i18nText(reason)}},
                             99);
        return;
    }
    ErrHandle::Handle(int(err));
}

void RouletteMgr::reqGetRedPackRecord(const Record& reply) {
    const int64_t err = whole(reply, "err");
    if (err != ErrDefine::Err_None) {
        // The grabs held stay; the screen's button comes back.
        ErrHandle::Handle(int(err));
    } else {
        luckCount_ = whole(reply, "luckCount");
        grabTotal_ = whole(reply, "totleMoney");
        // The old grabs go before the new ones are added; otherwise each request would append the
        // list again.
        grabs_.clear();
        if (const Record* list = listIn(reply, "data"))
            for (const auto& e : *list) grabs_.push_back({plat::textField(e, "nameStr"), whole(e, "money")});
    }
    dispatchEvent(AllRedPackData{err});
}

void RouletteMgr::reqRedPackData(const Record& reply) {
    const int64_t err = whole(reply, "err");
    if (err != ErrDefine::Err_None) {
        ErrHandle::Handle(int(err));
    } else {
        // Filled aside and moved in whole, so the total and the packs belong to the same reply.
        // After a refusal the earlier ones stay, and the event goes out either way.
        SentPacks s;
        s.held = true;
        s.totleMoney = whole(reply, "totleMoney");
        if (const Record* list = listIn(reply, "list"))
            for (const auto& e : *list) s.list.push_back(packOf(e));
        sent_ = std::move(s);
    }
    dispatchEvent(GrantRedPackData{err});
}

namespace {
const ManagerRegistration<RouletteMgr> VARO_UNIQUE_NAME(registration){"RouletteMgr"};
// Runs while the program's static objects are set up; the bool exists only to have the calls made
// then. The hooks look the manager up when they are called, so it need not exist yet at this
// point.
const bool VARO_UNIQUE_NAME(hooks) = [] {
    functionCommon::setFirstRequestHook("RouletteMgr:RequestRouletteList",
                                        [] { mgr<RouletteMgr>().RequestRouletteList(); });
    functionCommon::setFirstRequestHook("RouletteMgr:SlotMachineData", [] { mgr<RouletteMgr>().SlotMachineData(); });
    return true;
}();
}  // namespace

}  // namespace varo
