/*
 * Sends alliance requests to the server, stores the answers and tells the screens when to read
 * them again. A request method returns no data: the answer comes in later through the reply rows
 * set up in the constructor, which store it and dispatch an event, and the getters then read the
 * stored copy. Gift level, badge and currencies are passed on to AllianceBaseMgr instead of being
 * kept here. Gifts, declared battles and donations run countdowns that share their time record
 * with the stored data, so the old countdowns are stopped before new data replaces them. The shop
 * requests that are counted on sending must each be counted off by their answer or by the end of
 * the session.
 */
#include "app/models/alliance/AllianceExtMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"

namespace varo {

namespace {
using WholeDefine::OperateType::CHANGE;
constexpr int kResListQuiet = 91011;  // an empty aid list: no tip
// Sent as the event type for the fund shop after a mark or unmark, where a full shop load sends
// CHANGE, so a listener can tell the two apart.
constexpr const char* kRefreshList = "REFRESHLIST";

bool good(int64_t err) { return err == ErrDefine::Err_None; }
// Does not test the code itself, so callers check good() first. The cast narrows the 64-bit code
// to the int that Handle is given here.
void extErrorTip(int64_t code) { ErrHandle::Handle(static_cast<int>(code)); }
}  // namespace

AllianceExtMgr::AllianceExtMgr(const plat::Record& properties)
    : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    // The state is emptied before any reply row exists, so no answer can land in data that this
    // call would then wipe.
    clearData();
    own(addReplyRows({
        replyRow(AllianceLogicCmd::GetNeighborBack,
                 [this](const AllianceLogicCmd::Neighbors& r) {
                     // Returning the void call ends the handler: on a refusal the last stored list
                     // stays and no refresh event goes out. Other rows below use the same form.
                     if (!good(r.err)) return extErrorTip(r.err);
                     neighborList_ = r.playerListID;
                     dispatchEvent(NeighborListRefresh{});
                 }),
        replyRow(AllianceLogicCmd::AllianceGiftDataBack,
                 [this](const AllianceLogicCmd::GiftList& r) { giftListRsp(r); }),
        // A refused opening says why; the gift keeps its row.
        replyRow(AllianceLogicCmd::GetAllianceGiftBack,
                 [](const AllianceLogicCmd::Answer& r) {
                     if (!good(r.err)) extErrorTip(r.err);
                     // Runs on success and on refusal alike, so a refused opening does not leave
                     // the screen waiting.
                     Feedback::stopWaiting();
                 }),
        replyRow(AllianceLogicCmd::AddAllianceLoyaltyPush,
                 [this](const AllianceLogicCmd::Currency& r) { currencyRsp(r, true); }),
        replyRow(AllianceLogicCmd::UseAllianceLoyaltyBack,
                 [this](const AllianceLogicCmd::Currency& r) { currencyRsp(r, false); }),
        replyRow(AllianceLogicCmd::SetAllianceBadgeBack, [this](const AllianceBaseCmd::Reply& r) { badgeRsp(r); }),
        // The fund reaches the alliance row through the fund notice.
        replyRow(AllianceLogicCmd::AddAllianceFundPush, [](const AllianceLogicCmd::Answer&) {}),
        replyRow(AllianceLogicCmd::LoadMessageBoardBack, [this](const AllianceLogicCmd::Board& r) { boardRsp(r); }),
        replyRow(AllianceLogicCmd::LeaveMessageBack,
                 [this](const AllianceLogicCmd::Board& r) {
                     // Only a post the server took counts as posted.
                     if (!good(r.err)) {
                         extErrorTip(r.err);
                         dispatchEvent(LeaveMessageBoardRefused{});
                         return;
                     }
                     // The answer's messages are not put on the stored board here. Listeners learn
                     // only that the post was accepted.
                     dispatchEvent(LeaveMessageBoardSuccess{});
                 }),
        replyRow(AllianceLogicCmd::DelMessageBack,
                 [this](const AllianceLogicCmd::Board& r) {
                     // The deletion is applied to the player's own alliance board, not to an
                     // alliance named in the reply, which matches DelAllianceMessage sending no
                     // alliance ID.
                     if (good(r.err))
                         removeMsgList(ownAlliance(), r.messageList);
                     else
                         extErrorTip(r.err);
                     MessageBoardRefresh e{"delete", {}};
                     for (const auto& m : r.messageList) e.messageList.push_back(m.messageID);
                     dispatchEvent(e);
                 }),
        // New messages come in with the next page.
        replyRow(AllianceLogicCmd::NewMessageNotice, [](const AllianceLogicCmd::Answer&) {}),
        replyRow(AllianceLogicCmd::RequestAllianceShopBack,
                 [this](const AllianceLogicCmd::Shop& r) {
                     if (!good(r.err)) return extErrorTip(r.err);
                     // There is no shopAnswered() here because RequestAllianceShop does not raise
                     // shopRequestsOut_. Calling it would count off a purchase or mark that is
                     // still waiting for its answer.
                     UpdateAllianceShopData(r, std::string(CHANGE));
                 }),
        replyRow(AllianceLogicCmd::MarkFeavesShopItemBack,
                 [this](const AllianceLogicCmd::Shop& r) {
                     // Comes before the error check, so a refused mark is counted off as well.
                     // Placed after it, a refusal would leave shopRequestsOut_ one too high until
                     // the session ends.
                     shopAnswered();
                     if (!good(r.err)) return extErrorTip(r.err);
                     UpdateAllianceShopData(r, kRefreshList);
                 }),
        replyRow(AllianceLogicCmd::CancelFeavesShopItemBack,
                 [this](const AllianceLogicCmd::Shop& r) {
                     shopAnswered();
                     if (!good(r.err)) return extErrorTip(r.err);
                     UpdateAllianceShopData(r, kRefreshList);
                 }),
        replyRow(
            AllianceLogicCmd::GetAllianceShopItemBack,
            [this](const AllianceLogicCmd::Shop& r) {
                shopAnswered();
                if (good(r.err)) {
                    // The answer carries the whole stock, so it replaces the list instead of
                    // changing the bought row. The marks are not touched, which is why only the
                    // loyalty shop's event follows.
                    shopItemList_ = r.shopItemList;
                    dispatchModuleEvent(ShopChanged{std::string(CHANGE), objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM});
                } else {
                    extErrorTip(r.err);
                }
                Feedback::stopWaiting();
            }),
        replyRow(AllianceLogicCmd::RequestHelpBack, [](const AllianceLogicCmd::Answer&) { Feedback::stopWaiting(); }),
        replyRow(AllianceLogicCmd::HelpListBack, [this](const AllianceLogicCmd::HelpList& r) { helpListRsp(r); }),
        replyRow(AllianceLogicCmd::DeclareBattleDataBack,
                 [this](const AllianceLogicCmd::Declares& r) { declareRsp(r); }),
        replyRow(AllianceLogicCmd::SupportListBack,
                 [this](const AllianceLogicCmd::SupportList& r) {
                     cityList_ = r.list;
                     dispatchModuleEvent(CityListChanged{});
                 }),
        replyRow(AllianceLogicCmd::RequestHelpListBack,
                 [this](const AllianceLogicCmd::HelpList& r) { requestHelpListRsp(r); }),
        replyRow(AllianceLogicCmd::OpenHelpSlotBack,
                 [this](const AllianceLogicCmd::Answer& r) {
                     if (!good(r.err)) extErrorTip(r.err);
                     // Sent for both outcomes with the error code in it, so the listener has to
                     // look at the code before it treats the slot as open.
                     dispatchEvent(OpenHelpSlotAnswered{r.err});
                 }),
        replyRow(AllianceLogicCmd::BattleInfoBack,
                 [this](const BattleInfo& r) {
                     // Stored by alliance, so the figures of several alliances stay side by side
                     // and a new answer overwrites only its own entry.
                     battleInfoList_[r.AllianceID] = r;
                     dispatchEvent(AllianceBattleInfoRefresh{r.AllianceID});
                 }),
        replyRow(AllianceLogicCmd::WelfareDataBack, [this](const AllianceLogicCmd::Welfare& r) { welfareRsp(r); }),
        replyRow(AllianceLogicCmd::WelfareDataNotice, [](const AllianceLogicCmd::Welfare&) {}),
        replyRow(AllianceLogicCmd::WelfareRewardBack, [this](const AllianceLogicCmd::Welfare& r) { payRewardRsp(r); }),
        replyRow(AllianceLogicCmd::ActivenessPush,
                 [this](const AllianceLogicCmd::Activeness& r) {
                     if (good(r.err)) {
                         alliancePayPoint_ = r.activenessPoint;
                         // An empty reward list in the push leaves the stored rewards as they
                         // were, while the points above are still taken over.
                         if (!r.reward.empty()) allianceActivityPoint_ = r.reward;
                     } else {
                         extErrorTip(r.err);
                     }
                     dispatchEvent(AllianceActivityPointUpdate{r.activenessPoint, r.reward});
                 }),
        replyRow(AllianceLogicCmd::ResourceHelpListBack,
                 [this](const AllianceLogicCmd::ResourceList& r) { resListRsp(r, false); }),
        replyRow(AllianceLogicCmd::AddResourceHelpBack,
                 [this](const AllianceLogicCmd::ResourceList& r) { resListRsp(r, true); }),
        replyRow(AllianceLogicCmd::TechnologyListBack,
                 [this](const AllianceLogicCmd::TechnologyList& r) {
                     if (good(r.err)) {
                         technologyList_ = r.aTechnologyList;
                         setDonateTime(r.timeInfo);
                     } else {
                         extErrorTip(r.err);
                     }
                     // Also sent after a refusal, when the stored list is still the earlier one,
                     // so a screen that asked gets its refresh either way.
                     dispatchEvent(AllianceScienceDonateRefresh{});
                 }),
        replyRow(AllianceLogicCmd::TechnologyDonatePush,
                 [this](const Technology& r) {
                     if (!good(r.err)) return extErrorTip(r.err);
                     setDonateTime(r.timeInfo);
                     donateList_.push_back(r);
                     for (auto& tech : technologyList_)
                         for (const auto& d : donateList_)
                             if (d.technologyID == tech.technologyID) {
                                 tech.curExp = d.curExp;
                                 tech.lv = d.lv;
                                 tech.state = d.state;
                                 tech.donatePB = d.donatePB;
                             }
                     dispatchEvent(AllianceScienceDonateRefresh{});
                 }),
        replyRow(AllianceLogicCmd::DonateCoolTimeBack,
                 [this](const AllianceLogicCmd::TechnologyList& r) {
                     if (good(r.err))
                         setDonateTime(r.timeInfo);
                     else
                         extErrorTip(r.err);
                     dispatchEvent(DonateCoolTimeAnswered{r.err});
                 }),
        replyRow(AllianceLogicCmd::ActiveTechnologyBack,
                 [this](const Technology& r) {
                     if (!good(r.err)) return extErrorTip(r.err);
                     // Only the buff flag of the matching technology changes; its level and
                     // experience stay. An ID that is not in the list changes nothing, but the
                     // event is still sent.
                     for (auto& tech : technologyList_)
                         if (tech.technologyID == r.technologyID) tech.isBuffActive = r.isBuffActive;
                     dispatchEvent(AllianceScienceTimeRefresh{r.isBuffActive, r.technologyID});
                 }),
        replyRow(AllianceLogicCmd::FortressShopItemBack,
                 [this](const FortressItem& r) {
                     if (!good(r.err)) return extErrorTip(r.err);
                     // An item the last list did not name has bought nothing
                     // before: its record starts here, so its remaining count
                     // goes down too.
                     auto [it, fresh] = fortressShopList_.try_emplace(r.shopID);
                     if (fresh) it->second.shopID = r.shopID;
                     // The reply's count is added to what is stored: 3 bought before and 2 now
                     // gives 5, and the event carries that total of 5. The saturating add stops at
                     // the type's limit, where a plain signed addition would overflow.
                     it->second.count = plat::addSaturating(it->second.count, r.count);
                     PurchaseFortressShop e{r.shopID, it->second.count};
                     dispatchEvent(e);
                 }),
        replyRow(AllianceLogicCmd::FortressShopListBack,
                 [this](const AllianceLogicCmd::FortressShop& r) {
                     if (!good(r.err)) return extErrorTip(r.err);
                     // Rows are merged by shop ID: a listed item takes the server's count, and an
                     // item the list does not name keeps its record.
                     for (const auto& row : r.shopItemList) fortressShopList_[row.shopID] = row;
                 }),
        replyRow(AllianceLogicCmd::FortressCoinPush,
                 [this](const AllianceLogicCmd::Currency& r) {
                     // Goods other than the fortress coin are dropped here, before they reach
                     // setCurrency, which would apply loyalty and honour or log a warning for an
                     // unknown key.
                     if (r.data.key == objectCateID::FORTRESS_COIN) setCurrency(r.data.key, r.data.value);
                 }),
    }));
    AllianceLogicCmd::registerallpbfiles();
    // A purchase or mark lost with its connection gets no answer.
    own(onSessionEnd([this] { shopRequestsOut_ = 0; }));
}

// The countdowns go with the manager without calling back.
AllianceExtMgr::~AllianceExtMgr() {
    stopGifts();
    StopDecAllTime();
    stopDonateTime();
}

int64_t AllianceExtMgr::ownID() const { return mgr<PlayerMgr>().GetPlayerid(); }
// Asked for on each call and not cached, so methods that default to the player's own alliance
// follow a change at once. An ID of 0 is turned away by addMsgList and getAllianceScienceList.
int64_t AllianceExtMgr::ownAlliance() const { return mgr<AllianceBaseMgr>().GetAllianceID(); }

// ---- help ----

void AllianceExtMgr::GetAllianceHelpList() { AllianceLogicCmd::sendGetHelpList(); }

void AllianceExtMgr::GetAllianceAcceptHelp(int64_t playerid, int64_t timeid) {
    // Uses the same command as AcceptAllAllianceHelp, with a list of one row holding the player's
    // ID and the queue's time ID.
    AllianceLogicCmd::sendAcceptHelp({HelpRow{playerid, timeid}});
    mgr<DataAnalysisMgr>().AllianceHelp(1);
}

void AllianceExtMgr::AcceptAllAllianceHelp() {
    sendAcceptHelp(helplist_);
    // The send does not empty helplist_, so its size is still the number of rows just sent: 5
    // waiting requests are recorded as 5. The list changes when the next help list answer replaces
    // it.
    mgr<DataAnalysisMgr>().AllianceHelp(static_cast<int64_t>(helplist_.size()));
}

void AllianceExtMgr::GetAllianceRequestHelp(int64_t timeid, int64_t type) {
    // The toast's kind and type are set before the request goes out, because the handler of the
    // answer only ends the wait and does not set them.
    PopInfo toast;
    toast.kind = PopInfoKind::AllianceHelp;
    toast.value = type;
    Feedback::setPopInfo(toast);
    AllianceLogicCmd::sendRequestHelp(ownID(), timeid, type);
}

void AllianceExtMgr::GetAllianceRequestHelpList() { AllianceLogicCmd::sendGetRequestHelpList(); }

void AllianceExtMgr::SetRequestHelpList(const std::set<int64_t>& timeIDs) {
    // Replaces the whole map with bare rows that hold player ID 0 and the time ID. When
    // requestHelpListRsp later brings a row with the same time ID, the full row overwrites the
    // bare one.
    requesthelplist_.clear();
    for (int64_t id : timeIDs) requesthelplist_[id] = HelpRow{0, id};
}

void AllianceExtMgr::helpListRsp(const AllianceLogicCmd::HelpList& r) {
    helplist_ = r.helpList;
    dispatchEvent(AllianceHelpListRefresh{});
    Feedback::stopWaiting();
}

void AllianceExtMgr::requestHelpListRsp(const AllianceLogicCmd::HelpList& r) {
    // Merges by time ID and does not clear the map first, so rows the answer does not name stay.
    // The queue manager is told about each row after it is stored, and the init notice follows
    // once all of them are in.
    for (const auto& row : r.helpList) {
        requesthelplist_[row.timeID] = row;
        mgr<TimeQueueMgr>().dispatchQueueEvent(CHANGE, row.type, row.timeID);
    }
    sendInitNotice("AllianceExtMgr");
}

// ---- gifts ----

void AllianceExtMgr::ReqAllianceGiftList() { AllianceLogicCmd::sendReqAllianceGiftList(); }
void AllianceExtMgr::ReqGetAllianceGift(int64_t index) { AllianceLogicCmd::sendReqGetAllianceGift(ownID(), index); }
void AllianceExtMgr::UseAllianceLoyalty() { AllianceLogicCmd::sendUseAllianceLoyalty(); }

void AllianceExtMgr::stopGifts() {
    // A gift that had already expired when it arrived has no timer, hence the test. The listener
    // comes off before stop(), so stopping a countdown by hand cannot trigger another request for
    // the gift list.
    for (auto& g : giftList_)
        if (g.Timer) {
            g.Timer->removeStopEventListener();
            g.Timer->stop();
        }
}

void AllianceExtMgr::giftListRsp(const AllianceLogicCmd::GiftList& r) {
    // The old timers are reached through giftList_, so they have to be stopped before the list is
    // cleared. When a new countdown runs out, its listener requests the list again, and that
    // answer rebuilds every gift and timer here.
    stopGifts();
    giftList_.clear();
    AllianceBaseMgr::LocalAllianceInfo level;
    level.giftlevel = r.lv;
    level.giftExp = r.exp;
    mgr<AllianceBaseMgr>().UpdateLocalAllianceInfo(level);
    for (const auto& row : r.giftList) {
        // The time record is shared: the row and its timer hold the same TimeInfo, so a reader of
        // the gift sees the record the timer was started on.
        Gift g{row.index, row.reward, std::make_shared<TimeInfo>(row.timeInfo), nullptr};
        // A gift that has expired already asks for no new list: the server
        // would send it again, and the list would be asked for every second.
        if (g.timeInfo->remaining > 0) {
            g.Timer = std::make_unique<TimerItem>();
            g.Timer->addStopEventListener([this] { ReqAllianceGiftList(); });
            g.Timer->start(g.timeInfo);
        }
        giftList_.push_back(std::move(g));
    }
    dispatchEvent(AllianceGiftListRefresh{});
}

// ---- currencies and badge ----

void AllianceExtMgr::setCurrency(int64_t key, int64_t value) {
    auto& base = mgr<AllianceBaseMgr>();
    // Honour is announced under the loyalty ID too, since only the fortress coin changes this
    // default. A listener for LOYAL_POINT should therefore read both loyalty and honour again.
    int64_t event = objectCateID::LOYAL_POINT;
    if (key == objectCateID::LOYAL_POINT)
        base.UpdateLocalLoyalty(value);
    else if (key == objectCateID::MEDAL_OF_HONOR)
        base.UpdateLocalHonor(value);
    else if (key == objectCateID::FORTRESS_COIN) {
        base.UpdateFortressCoin(value);
        event = objectCateID::FORTRESS_COIN;
    } else {
        // Returning here skips the dispatch below, so an unknown key changes no balance and does
        // not cause a false loyalty event.
        plat::logWarnf("AllianceExtMgr: a currency push for goods {} changes nothing", key);
        return;
    }
    base.dispatchObjectIDEvent(AllianceBaseMgr::CurrencyChanged{{event, 0}});
}

void AllianceExtMgr::currencyRsp(const AllianceLogicCmd::Currency& r, bool checkErr) {
    // The loyalty push asks for the check and is dropped on an error. The answer to using loyalty
    // passes false, so its amount is applied without looking at err.
    if (checkErr && !good(r.err)) return extErrorTip(r.err);
    setCurrency(r.data.key, r.data.value);
}

std::string_view AllianceExtMgr::SetAllianceBadge(int64_t topUrl, int64_t bottomUrl) {
    // The right is tested locally first, and without it nothing is sent. The other return value
    // means only that the request went out: the badge changes when badgeRsp gets a good answer.
    if (!mgr<AllianceBaseMgr>().CheckPositionAuthority(AllianceLogic::Operation::SetBadge))
        return AllianceBaseMgr::result::PlayerOperationLimited;
    AllianceLogicCmd::sendSetAllianceBadge(ownID(), topUrl, bottomUrl);
    return AllianceBaseMgr::result::PlayerOperationNeedServerResponse;
}

void AllianceExtMgr::badgeRsp(const AllianceBaseCmd::Reply& r) {
    if (!good(r.result)) return extErrorTip(r.result);
    AllianceBaseMgr::LocalAllianceInfo badge;
    badge.topUrl = r.topUrl;
    badge.bottomUrl = r.bottomUrl;
    // The alliance row is updated before the success event, so a listener that reads the badge
    // from AllianceBaseMgr finds the new one.
    mgr<AllianceBaseMgr>().UpdateLocalAllianceInfo(badge);
    dispatchEvent(SetAllianceBadgeSuccess{});
    ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_change_success"));
}

// ---- message boards ----

void AllianceExtMgr::LoadAllianceMessageBoard(int64_t begin, std::optional<int64_t> aid) {
    AllianceLogicCmd::sendGetMessageBoard(aid.value_or(ownAlliance()), begin);
}

void AllianceExtMgr::LeaveAllianceMessage(const std::string& content, std::optional<int64_t> aid) {
    AllianceLogicCmd::sendAllianceMessage(ownID(), aid.value_or(ownAlliance()), content);
}

void AllianceExtMgr::DelAllianceMessage(int64_t messageid) {
    AllianceLogicCmd::sendRemoveAllianceMessage(ownID(), messageid);
}

void AllianceExtMgr::boardRsp(const AllianceLogicCmd::Board& r) {
    // The page is filed under the alliance named in the reply, so another alliance's board does
    // not mix with the player's own. The refresh event follows even when the load failed.
    if (good(r.err))
        addMsgList(r.allianceID, r.messageList);
    else
        extErrorTip(r.err);
    dispatchEvent(MessageBoardRefresh{});
}

void AllianceExtMgr::addMsgList(int64_t aid, const std::vector<BoardMessage>& list) {
    // Merges a page into the board. With 9 and 7 stored, a page of 8 and 7 refreshes the interval
    // of 7 and adds 8, giving the order 9, 8, 7 with indexes 1, 2, 3. The early return keeps an
    // empty board from being created for alliance 0 or for an empty page.
    if (aid == 0 || list.empty()) return;
    BoardStore& b = messageList_[aid];
    bool added = false;
    for (const auto& m : list) {
        auto it = b.msgData.find(m.messageID);
        if (it != b.msgData.end()) {
            // A message already held takes only the new interval. Adding its ID again would put a
            // duplicate in msgList and shift the indexes.
            it->second.interval = m.interval;
            continue;
        }
        b.msgData[m.messageID] = m;
        b.msgList.push_back(m.messageID);
        added = true;
    }
    // With no new ID, the order and the indexes are already right, so the sort is skipped.
    if (!added) return;
    // Descending, so the highest message ID comes first and gets index 1.
    std::sort(b.msgList.begin(), b.msgList.end(), std::greater<>());
    // Each message carries its 1-based place in msgList, which lets getIndexByMID answer without a
    // search. Any change to msgList has to be followed by this renumbering, or the neighbour
    // lookups go to the wrong message.
    for (size_t i = 0; i < b.msgList.size(); ++i) b.msgData[b.msgList[i]].index = static_cast<int64_t>(i) + 1;
}

void AllianceExtMgr::removeMsgList(int64_t aid, const std::vector<BoardMessage>& list) {
    BoardStore& b = messageList_[aid];
    for (const auto& m : list) {
        // An ID that is not on the board is skipped. The list and the record are erased together,
        // because AllianceMessageList expects a record for every listed ID.
        auto it = std::find(b.msgList.begin(), b.msgList.end(), m.messageID);
        if (it == b.msgList.end()) continue;
        b.msgList.erase(it);
        b.msgData.erase(m.messageID);
    }
    // Erasing keeps the order, so no sort is needed, only new indexes: with 9, 8, 7 and 8 removed,
    // message 7 moves from index 3 to 2.
    for (size_t i = 0; i < b.msgList.size(); ++i) b.msgData[b.msgList[i]].index = static_cast<int64_t>(i) + 1;
}

const AllianceExtMgr::BoardStore* AllianceExtMgr::board(int64_t aid) const {
    auto it = messageList_.find(aid);
    // The pointer leads into messageList_, so it must not be kept past clearData.
    return it == messageList_.end() ? nullptr : &it->second;
}

std::vector<AllianceExtMgr::BoardMessage> AllianceExtMgr::AllianceMessageList(std::optional<int64_t> aid) const {
    std::vector<BoardMessage> out;
    // Returns copies in board order, so the result outlives later changes to the board. at()
    // throws if a listed ID has no record, which is why additions and removals keep both
    // containers in step.
    if (const BoardStore* b = board(aid.value_or(ownAlliance())))
        for (int64_t id : b->msgList) out.push_back(b->msgData.at(id));
    return out;
}

const AllianceExtMgr::BoardMessage* AllianceExtMgr::getMsgByMID(int64_t aid, int64_t mid) const {
    const BoardStore* b = board(aid);
    if (!b) return nullptr;
    auto it = b->msgData.find(mid);
    return it == b->msgData.end() ? nullptr : &it->second;
}

std::optional<int64_t> AllianceExtMgr::getMIDByIndex(int64_t aid, int64_t index) const {
    const BoardStore* b = board(aid);
    // Indexes start at 1, so 0 and anything above the size give no ID. getPreMsg and getNextMsg
    // rely on this at both ends of the board.
    if (!b || index < 1 || index > static_cast<int64_t>(b->msgList.size())) return std::nullopt;
    return b->msgList[static_cast<size_t>(index - 1)];
}

std::optional<int64_t> AllianceExtMgr::getIndexByMID(int64_t aid, int64_t mid) const {
    const BoardMessage* m = getMsgByMID(aid, mid);
    return m ? std::optional<int64_t>(m->index) : std::nullopt;
}

const AllianceExtMgr::BoardMessage* AllianceExtMgr::getMsgByIndex(int64_t aid, int64_t index) const {
    auto mid = getMIDByIndex(aid, index);
    return mid ? getMsgByMID(aid, *mid) : nullptr;
}

const AllianceExtMgr::BoardMessage* AllianceExtMgr::getPreMsg(int64_t aid, int64_t mid) const {
    // The previous message is the one with the next higher ID. On a board of 9, 8, 7 the one
    // before 8 is 9, and asking before 9 looks up index 0 and gives null.
    auto i = getIndexByMID(aid, mid);
    return i ? getMsgByIndex(aid, *i - 1) : nullptr;
}

const AllianceExtMgr::BoardMessage* AllianceExtMgr::getNextMsg(int64_t aid, int64_t mid) const {
    // The next message has a lower ID: on a board of 9, 8, 7 the one after 8 is 7, and after 7
    // index 4 is out of range and gives null.
    auto i = getIndexByMID(aid, mid);
    return i ? getMsgByIndex(aid, *i + 1) : nullptr;
}

// ---- candidates, cities, statistics, resource aid ----

void AllianceExtMgr::ReqNeighborList() { AllianceLogicCmd::sendGetNeighbor(); }
void AllianceExtMgr::AllianceSupportList() { AllianceLogicCmd::sendGetSupportList(); }
void AllianceExtMgr::RequestAllianceBattleInfo(std::optional<int64_t> aid) {
    AllianceLogicCmd::sendRequestAllianceBattleInfo(aid.value_or(ownAlliance()));
}
const AllianceExtMgr::BattleInfo* AllianceExtMgr::GetBattleInfoList(std::optional<int64_t> aid) const {
    // Gives null until a battle info answer for that alliance has come in, so a caller has to
    // request it first and wait for the refresh event.
    auto it = battleInfoList_.find(aid.value_or(ownAlliance()));
    return it == battleInfoList_.end() ? nullptr : &it->second;
}
void AllianceExtMgr::AllianceResList() { AllianceLogicCmd::sendGetResList(); }
void AllianceExtMgr::AlliancePlayerRequestResList(int64_t playerID, const std::vector<int64_t>& reslist) {
    AllianceLogicCmd::sendPlayerRequestResList(playerID, reslist);
}

void AllianceExtMgr::storeResList(const AllianceLogicCmd::ResourceList& r) {
    resList_ = r.resourceHelpList;
    // The rows give the seconds left as of the answer. Noting the device clock here lets the
    // getters work out the current value without running a timer for each row.
    requestResHelpTime_ = TimerItem::deviceSecond();
    const int64_t self = ownID();
    for (const auto& row : resList_)
        if (row.playerID == self) {
            playerReuqestHelpResData_ = row;
            break;
        }
}

void AllianceExtMgr::resListRsp(const AllianceLogicCmd::ResourceList& r, bool own) {
    if (good(r.err)) {
        storeResList(r);
        if (own)
            dispatchEvent(PlayerResNeedReceive{});
        else
            dispatchEvent(AllianceResNeedReceive{});
        return;
    }
    // The quiet code is silent only for the general list. The same code in answer to the player's
    // own request still shows a tip, and then the stored list is kept.
    if (own || r.err != kResListQuiet)
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_errdefine_" + std::to_string(r.err)));
    if (!own) {
        // A failed list still ends the wait of the screen that asked: it
        // shows no requests rather than waiting for a list that will not come.
        resList_.clear();
        dispatchEvent(AllianceResNeedReceive{});
    }
}

const AllianceExtMgr::ResourceHelp* AllianceExtMgr::getResourceHelpStateByPlayerID(int64_t playerID) const {
    for (const auto& row : resList_)
        if (row.playerID == playerID) return &row;
    return nullptr;
}

int64_t AllianceExtMgr::getHelpResEndTimeByPlayerID(int64_t playerID) const {
    const ResourceHelp* row = getResourceHelpStateByPlayerID(playerID);
    // No row or no answer yet counts as no time left. Otherwise the seconds since the answer are
    // taken off: 600 left at device second 1000 gives 555 at second 1045. The result is not
    // clamped, so it turns negative once the time has passed.
    if (!row || !requestResHelpTime_) return 0;
    return row->remaining - (TimerItem::deviceSecond() - *requestResHelpTime_);
}

int64_t AllianceExtMgr::getRequestResHelpRemainSeconds() const {
    // Same sum as above, but from the player's own saved row, which stays available when a failed
    // list empties resList_.
    if (!playerReuqestHelpResData_ || !requestResHelpTime_) return 0;
    return playerReuqestHelpResData_->remaining - (TimerItem::deviceSecond() - *requestResHelpTime_);
}

// ---- shops ----

void AllianceExtMgr::RequestAllianceShop() { AllianceLogicCmd::sendGetAllianceStore(ownID()); }
void AllianceExtMgr::MarkFeavesShopItem(int64_t key) {
    // Marking, unmarking and buying each raise this count, and their three reply rows lower it
    // through shopAnswered(). A new request that joins the count needs the same pair.
    ++shopRequestsOut_;
    AllianceLogicCmd::sendMarkFavorite(ownID(), key);
}
void AllianceExtMgr::CancleMarkFeavesShopItem(int64_t key) {
    ++shopRequestsOut_;
    AllianceLogicCmd::sendCancleMarkFavorite(ownID(), key);
}
void AllianceExtMgr::shopAnswered() {
    // The end of a session sets the count to 0, so the test keeps an answer handled after that
    // from taking it to -1.
    if (shopRequestsOut_ > 0) --shopRequestsOut_;
}
void AllianceExtMgr::GetAllianceShopItem(int64_t itemkey, int64_t count) {
    ++shopRequestsOut_;
    AllianceLogicCmd::sendBuyShopItem(ownID(), itemkey, count);
}
void AllianceExtMgr::ReqFortressShopList() { AllianceLogicCmd::sendFortressShopList(); }
// Fortress purchases stay out of shopRequestsOut_, and their reply row does not call
// shopAnswered() either.
void AllianceExtMgr::ReqFortressShopItem(int64_t shopID, int64_t count) {
    AllianceLogicCmd::sendFortressShopItem(shopID, count);
}

const AllianceExtMgr::FortressItem* AllianceExtMgr::getFortressShopIDList(int64_t shopID) const {
    auto it = fortressShopList_.find(shopID);
    return it == fortressShopList_.end() ? nullptr : &it->second;
}

void AllianceExtMgr::UpdateAllianceShopData(const AllianceLogicCmd::Shop& r, const std::string& eventType) {
    // The marks are replaced and announced first, with the caller's event type. At that moment
    // shopItemList_ still holds the earlier stock, which gets its own event, always of type
    // CHANGE, once it has been replaced.
    favesMarkList_.clear();
    for (const auto& m : r.favesMarkList) favesMarkList_[m.shopID] = m;
    dispatchModuleEvent(ShopChanged{eventType, objectCateID::ALLIANCE_FUND_SHOP_ITME});
    shopItemList_ = r.shopItemList;
    dispatchModuleEvent(ShopChanged{std::string(CHANGE), objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM});
}

// ---- declared battles ----

void AllianceExtMgr::AllianceDeclareBattleData() { AllianceLogicCmd::sendGetAllianceBattleDeclare(ownAlliance()); }
void AllianceExtMgr::OpenHelpSlot() { AllianceLogicCmd::sendOpenHelpSlot(); }

void AllianceExtMgr::StopDecAllTime() {
    // Stops the timers but leaves the rallies alone: they hold the time records through shared
    // pointers, so those stay readable after the timers are gone.
    for (auto& t : decTimeList_) t->removeTime();
    decTimeList_.clear();
}

void AllianceExtMgr::declareRsp(const AllianceLogicCmd::Declares& r) {
    // Without this, the countdowns of the earlier rallies would keep running in decTimeList_
    // beside the new ones.
    StopDecAllTime();
    // Starts a countdown when time is left; true when none is.
    auto count = [this](const TimeInfo& given, std::shared_ptr<TimeInfo>& record) {
        // The timer and the rally or army share this copy. It is made even when no time is left,
        // so the record is not null in any stored row.
        record = std::make_shared<TimeInfo>(given);
        if (record->remaining <= 0) return true;
        auto timer = std::make_unique<TimerItem>();
        timer->start(record);
        decTimeList_.push_back(std::move(timer));
        return false;
    };
    auto store = [&](const std::vector<AllianceLogicCmd::Rally>& list, bool own) {
        std::vector<Rally> out;
        for (const auto& given : list) {
            Rally rally{given, nullptr, false, 0, {}};
            // Taken once, from the time left in the answer: 0 seconds means in battle, 30 means
            // not yet. Unlike the gifts' timers, these have no stop listener that would change the
            // flag when the countdown ends.
            rally.inBattle = count(given.timeInfo, rally.timeInfo);
            // Armies are kept only for battles this alliance declared. For battles declared on it,
            // armyList stays empty and curTroopCount stays 0.
            if (own)
                for (const auto& a : given.armyList) {
                    RallyArmy army{a, nullptr, false};
                    army.arrive = count(a.timeInfo, army.timeInfo);
                    // Troops still on the march count too: an army of 300 that has arrived and one
                    // of 200 under way give 500.
                    rally.curTroopCount += a.troopCount;
                    rally.armyList.push_back(std::move(army));
                }
            out.push_back(std::move(rally));
        }
        return out;
    };
    declareList_ = store(r.declareList, true);
    beDeclareList_ = store(r.beDeclareList, false);
    // Both lists are stored before the first event, so a listener for one rally can already read
    // all of them. The closing event marks the end of the batch and goes out even when there are
    // no rallies.
    for (const auto& rally : declareList_) dispatchEvent(DeclareDataChange{rally.data.declareID});
    dispatchEvent(DeclareDataBack{});
}

// ---- welfare ----

void AllianceExtMgr::GetAlliancePay() { AllianceLogicCmd::sendAlliancePay(); }

void AllianceExtMgr::GetAlliancePayReward(int64_t index, int64_t rewardType) {
    // Kept for payRewardRsp, which uses it to tell a claim of the full reward from a claim in one
    // of the three tracks.
    rewardType_ = rewardType;
    AllianceLogicCmd::sendAlliancePayReward(index, rewardType);
}

void AllianceExtMgr::welfareRsp(const AllianceLogicCmd::Welfare& r) {
    if (!good(r.err)) return extErrorTip(r.err);
    // The rewards are emptied only after a good answer, so a refusal keeps the old ones. A track
    // missing from the answer then ends up with no rewards instead of showing the earlier ones.
    alliancePayReward_.clear();
    allianceActivityPoint_.clear();
    allianceloyalReward_.clear();
    allianceFullReward_.reset();
    if (r.loginWelfarePB) {
        loginPeopleCount_ = r.loginWelfarePB->count;
        alliancePayReward_ = r.loginWelfarePB->reward;
    }
    if (r.activenessPB) {
        alliancePayPoint_ = r.activenessPB->count;
        allianceActivityPoint_ = r.activenessPB->reward;
    }
    if (r.loyalPB) {
        allianceloyalPoint_ = r.loyalPB->count;
        allianceloyalReward_ = r.loyalPB->reward;
    }
    if (r.boxReward) {
        isCompleteActiveness_ = r.boxReward->isCompleteActiveness;
        isCompleteLogin_ = r.boxReward->isCompleteLogin;
        isCompleteLoyal_ = r.boxReward->isCompleteLoyal;
        // Held apart from the reward itself because payRewardRsp sets this flag after a claim, and
        // getAllianceFullReaward reads it.
        getFullreward_ = r.boxReward->reward.isGet;
        allianceFullReward_ = r.boxReward->reward;
    }
    dispatchEvent(AlliancePayBack{});
}

void AllianceExtMgr::payRewardRsp(const AllianceLogicCmd::Welfare& r) {
    Feedback::stopWaiting();
    if (good(r.err)) {
        // Sets isGet on the stored rows whose index the answer names and leaves the rest: with
        // rows 1, 2, 3 and an answer naming 2, only row 2 becomes claimed. A track missing from
        // the answer is skipped.
        auto mark = [](std::vector<WelfareReward>& stored, const std::optional<AllianceLogicCmd::WelfareTrack>& got) {
            if (!got) return;
            for (auto& row : stored)
                for (const auto& claimed : got->reward)
                    if (row.index == claimed.index) row.isGet = true;
        };
        mark(alliancePayReward_, r.loginWelfarePB);
        mark(allianceActivityPoint_, r.activenessPB);
        mark(allianceloyalReward_, r.loyalPB);
        // The full reward counts as taken only if the last claim was of that type, the answer has
        // a box reward and all three tracks are complete.
        if (rewardType_ == WholeDefine::alliancePayType::payFullReward_type && r.boxReward && isCompleteActiveness_ &&
            isCompleteLogin_ && isCompleteLoyal_)
            getFullreward_ = true;
    } else {
        extErrorTip(r.err);
    }
    // Sent after a refusal too, with the error code, so the screen can redraw in both cases.
    dispatchEvent(AlliancePayBack{r.err});
}

int64_t AllianceExtMgr::getAllianceFullReaward() const {
    // Gives 2 while any track is incomplete, 1 once the full reward is taken and 0 when it is
    // ready to claim. Completion is tested first, so 0 means claimable and not missing.
    if (!(isCompleteActiveness_ && isCompleteLogin_ && isCompleteLoyal_)) return 2;
    return getFullreward_ ? 1 : 0;
}

// ---- science ----

void AllianceExtMgr::getAllianceScienceList() {
    // Without an alliance nothing is sent, so a caller should not wait for the refresh event in
    // that case.
    if (ownAlliance() != 0) AllianceLogicCmd::sendAllianceScienceList();
}
void AllianceExtMgr::getAllianceDonateCoolTime() { AllianceLogicCmd::sendAllianceScienceCoolTime(); }
void AllianceExtMgr::getAllianceActivityList(int64_t techID, int64_t lv, int64_t type) {
    AllianceLogicCmd::sendAllianceActivityList(techID, lv, type);
}

void AllianceExtMgr::stopDonateTime() {
    if (techTimer_) techTimer_->removeTime();
    techTimer_.reset();
}

void AllianceExtMgr::setDonateTime(const AllianceLogicCmd::DonateTime& t) {
    // The running countdown goes first, so that one donation timer at most is alive after each
    // answer or push.
    stopDonateTime();
    isMaxTime_ = t.isMaxTime;
    if (t.curLeftTime < 0) return;
    // The timer and getAllianceTechTimer share this number through the pointer, so the getter
    // reads the countdown's current value.
    techRemaining_ = std::make_shared<int64_t>(t.curLeftTime);
    techTimer_ = std::make_unique<TimerItem>();
    techTimer_->start(techRemaining_);
}

int64_t AllianceExtMgr::getAllianceTechTimer() const {
    // Never negative: a count that has gone to -1 reads as 0, and so does a countdown that was
    // never set.
    return techRemaining_ ? std::max<int64_t>(*techRemaining_, 0) : 0;
}

std::optional<bool> AllianceExtMgr::getAllianceDonateIsMaxTime() const {
    // Gives true or nothing, never false, so callers should test for a missing value and not
    // compare with false.
    return isMaxTime_ ? std::optional<bool>(true) : std::nullopt;
}

std::optional<int64_t> AllianceExtMgr::getTurretMaxLv() const {
    // The level comes from the stored technology list. Nothing is returned until that list has
    // arrived, or when it has no turret entry, which is different from level 0.
    for (const auto& t : technologyList_)
        if (t.technologyID == WholeDefine::mapBulidID::turretID) return t.lv;
    return std::nullopt;
}

void AllianceExtMgr::ReqCreateFort(int64_t allianceID, const MapPoint& point, int64_t costType) {
    AllianceLogicCmd::sendCreateTurret(allianceID, point, costType);
}

std::optional<int64_t> AllianceExtMgr::getChamberMaxLv() const {
    // Works as getTurretMaxLv does, with the chamber's ID, and also gives nothing when there is no
    // entry.
    for (const auto& t : technologyList_)
        if (t.technologyID == WholeDefine::mapBulidID::chamberID) return t.lv;
    return std::nullopt;
}

void AllianceExtMgr::clearData() {
    shopItemList_.clear();
    shopRequestsOut_ = 0;
    helplist_.clear();
    favesMarkList_.clear();
    requesthelplist_.clear();
    cityList_.clear();
    resList_.clear();
    messageList_.clear();
    battleInfoList_.clear();
    // The countdowns have to be stopped before the rallies and gifts below are dropped. For gifts
    // the order is strict, since stopGifts finds the timers through giftList_.
    StopDecAllTime();
    declareList_.clear();
    beDeclareList_.clear();
    stopGifts();
    giftList_.clear();
    alliancePayReward_.clear();
    allianceActivityPoint_.clear();
    allianceloyalReward_.clear();
    allianceFullReward_.reset();
    donateList_.clear();
    technologyList_.clear();
    fortressShopList_.clear();
    neighborList_.reset();
    stopDonateTime();
    // Stopping the timer leaves the last number in place, so it is dropped here as well and
    // getAllianceTechTimer goes back to 0.
    techRemaining_.reset();
}

namespace {
const ManagerRegistration<AllianceExtMgr> VARO_UNIQUE_NAME(registration){"AllianceExtMgr"};
// The flag exists only so that the lambda runs during static initialization. The hooks look the
// manager up when they are called, not here, so nothing in this step needs the manager to exist
// yet.
const bool VARO_UNIQUE_NAME(hooked) = [] {
    // The queue screens' help request, for the whole run; a request handed
    // in later (a test's) takes over while it lasts.
    QueueRequests::setAllianceHelp([](int64_t timeID, int64_t queueCate) {
        mgr<AllianceExtMgr>().GetAllianceRequestHelp(timeID, queueCate);
    }).detach();
    using functionCommon::setFirstRequestHook;
    setFirstRequestHook("AllianceExtMgr:GetAllianceHelpList", [] { mgr<AllianceExtMgr>().GetAllianceHelpList(); });
    setFirstRequestHook("AllianceExtMgr:ReqAllianceGiftList", [] { mgr<AllianceExtMgr>().ReqAllianceGiftList(); });
    setFirstRequestHook("AllianceExtMgr:GetAllianceRequestHelpList",
                        [] { mgr<AllianceExtMgr>().GetAllianceRequestHelpList(); });
    setFirstRequestHook("AllianceExtMgr:GetAlliancePay", [] { mgr<AllianceExtMgr>().GetAlliancePay(); });
    // This hook sends nothing for a player without an alliance, because getAllianceScienceList
    // makes that test itself.
    setFirstRequestHook("AllianceExtMgr:getAllianceScienceList",
                        [] { mgr<AllianceExtMgr>().getAllianceScienceList(); });
    return true;
}();
}  // namespace

}  // namespace varo
