/*
 * Sends shop and plan requests to the server and keeps the last replies for the screens to read.
 * ReqShopInfo puts a ShopItem in shoplist_ before asking, and the reply handlers registered in the
 * constructor find it again by the managerID in the reply. A handler first updates the stored
 * record and then sends its event, so listeners read the new state. Each purchase sent for a shop
 * raises purchasesOut_, and answered() lowers it for good and bad replies alike. Each ShopItem
 * runs its own countdown and asks again when it ends. Refresh drops all of this state, and replies
 * for shops no longer listed change no goods.
 */
#include "app/models/shop/ShopMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Shops.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/util/functionCommon/Time.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace Err = ErrDefine;

// Passed to PlayerMgr::GetGoodsCount in Buy: the player's VIP level is read as the count held of
// this goods id.
constexpr int64_t kVipLevel = 356;

DataAnalysisMgr& analytics() { return mgr<DataAnalysisMgr>(); }

// Starts from ErrHandle's own settings for the key and replaces the title; the button text is
// replaced only when a key for it is given.
void tipOfKey(const std::string& key, std::optional<std::string> button = std::nullopt) {
    ErrHandle::PopupParam param = ErrHandle::tipOfKey(key);
    param.title = i18nText("tip_default_title");
    if (button) param.btnTitle = i18nText(*button);
    ErrHandle::PopupTip(param);
}

// Bought goods give one thing; that thing, used, gives one resource whose
// store is full (the check shows its own tip).
bool buyAndUseIntoFullStore(int64_t managerID, int64_t shopID) {
    // False means only that no full store was found, so the purchase goes on to the server. Goods
    // that give two things, or a thing missing from either table, end here with false, because
    // only a single chain from goods to thing to resource can be checked.
    auto bought = ShopLT::GetResult(managerID, shopID);
    if (!bought || bought->size() != 1) return false;
    auto used = ObjectLT::GetResult(bought->front().key);
    if (!used || used->size() != 1) return false;
    return BuildingLogic::CheckResourceCapacity(used->front().key);
}

}  // namespace

// ---- one shop ----

void ShopItem::InitShop(const ShopCmd::ShopData& reply) {
    // A reply replaces the whole list. The map object itself stays, so a pointer from GetShopInfo
    // still leads to the new goods, but references to single goods inside it end here.
    itemlist_.clear();
    if (reply.err == Err::Err_Shop_Close) {
        open_ = false;
    } else {
        InitOpenTime(reply);
        open_ = true;
    }
    beginTime_ = reply.beginTime;
    endTime_ = reply.endTime;
    managerID_ = reply.managerID;
    for (const auto& goods : reply.shopItem) itemlist_[goods.detailTab].push_back(goods);
}

void ShopItem::InitOpenTime(const ShopCmd::ShopData& reply) {
    // The time left is taken between two times of the same reply, so the device's clock plays no
    // part. An endTime of 12:00:00 with a sysTime of 11:58:30 gives 90.
    auto end = functionCommon::convertToSecondByTimeStr(reply.endTime);
    auto now = functionCommon::convertToSecondByTimeStr(reply.sysTime);
    if (!end || !now) {
        // Without a period there is nothing to count down; asking again every
        // second would flood the server with the same question.
        plat::logErrorf("ShopItem:InitOpenTime: shop {} has no readable open period ({} / {})", managerID_,
                        reply.endTime, reply.sysTime);
        // The timer object and its listener are kept, so the next reply with a readable period can
        // start it again.
        if (timer_) timer_->removeTime();
        *remaining_ = 0;
        // InitShop still marks the shop open after this return. With 0 left, extraShopDue passes
        // over it.
        return;
    }
    *remaining_ = *end - *now;
    // Created once and then reused: the listener is added only here, so later replies restart the
    // countdown without adding a second request at its end.
    if (!timer_) {
        timer_ = std::make_unique<TimerItem>();
        // The listener holds this, so the item must stay at one address while the timer lives.
        // Copying is deleted, and ShopMgr holds each item through a unique_ptr.
        timer_->addStopEventListener([this] { GetInfo(); });
    }
    // The timer receives the shared counter itself, the same one getOpenLastTime reads, and not a
    // copy of the number.
    timer_->start(remaining_);
}

// The answer does not come back here: ShopMgr::reqShopDataRsp receives it and calls InitShop on
// the listed item.
void ShopItem::GetInfo() const { ShopCmd::sendReqShopData(managerID_); }

bool ShopItem::Buy(int64_t shopID, int64_t count, bool use) const {
    const auto& vipGoods = ShopMgr::vipExperienceGoods();
    const int64_t vipLv = mgr<PlayerMgr>().GetGoodsCount(kVipLevel);
    // Both parts must hold: below the top level the VIP goods are sent like any others, and at the
    // top level all other goods still are.
    if (vipLv >= VIPLT::GetVIPMaxLv() && std::find(vipGoods.begin(), vipGoods.end(), shopID) != vipGoods.end()) {
        tipOfKey("recharge_maxlv");
        // Nothing was sent, so no answer will come to stop the caller's waiting indicator.
        Feedback::stopWaiting();
        return false;
    }
    // The request names only the goods, not the shop; the handler learns the shop from the
    // managerID in the reply.
    ShopCmd::sendReqShopBuy(shopID, count, use);
    return true;
}

#ifdef VARO_DEVELOPER_BUILD
void ShopItem::ReqAddItem(const std::vector<std::pair<int64_t, int64_t>>& goods) const {
    ShopCmd::sendReqAddItem(goods);
}
#endif

void ShopItem::DestroyItem() {
    // Only the timer stops; goods, open state and time left stay as they were.
    if (timer_) timer_->removeTime();
}

// ---- the manager ----

const std::vector<int64_t>& ShopMgr::startupShops() {
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    static const std::vector<int64_t> order = {objectCateID::SHOP_ITEM,
                                               objectCateID::BUFF_SHOP_ITEM,
                                               objectCateID::COIN_EXCHANGE_ITEM,
                                               objectCateID::ALLIANCE_FUND_SHOP_ITME,
                                               objectCateID::CITY_LV_REWARD_SHOP_ITEM,
                                               objectCateID::BUILD_PRISON_SHOP_ITEM,
                                               objectCateID::BUILD_BATTLE_HALL_SHOP_ITEM,
                                               objectCateID::BUILD_TAMPLE_SHOP_ITEM,
                                               objectCateID::GEM_GET_MORE_SHOP_ITEM,
                                               objectCateID::MATERIAL_GET_MORE_SHOP_ITEM,
                                               objectCateID::HERO_GET_EXP_SHOP_ITEM,
                                               objectCateID::VIP_GET_EXP_SHOP_ITEM,
                                               objectCateID::VIP_ACTIVITY_SHOP_ITEM,
                                               objectCateID::BATTLE_SLOT_SHOP_ITEM,
                                               objectCateID::GOBLIN_SHOP_ITEM,
                                               objectCateID::PVPLOST_SHOP_ITEM,
                                               objectCateID::HERO_DEATH_SHOP_ITEM,
                                               objectCateID::TROOP_DEATH_SHOP_ITEM,
                                               objectCateID::LIMIT_SHOP_ITEM,
                                               objectCateID::GET_SHOP_APPEARANCE,
                                               objectCateID::SHOP_HEROEXCHANGE,
                                               objectCateID::HERO_SHOP,
                                               objectCateID::TAITAN_EXP_SHOP_ITEM};
    return order;
}

const std::vector<int64_t>& ShopMgr::vipExperienceGoods() {
    static const std::vector<int64_t> ids = {120003, 120004, 120005, 127200, 127201, 127202};
    return ids;
}

ShopMgr::ShopMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace ShopCmd;
    // Replies of one payload type share a handler, and the bool marks the one that answers a
    // purchase. Only that one shows the success tip; passing true for a data or reward reply would
    // announce a purchase nobody made.
    own(addReplyRows({
        replyRow(ShopDataBack, [this](const ShopData& r) { reqShopDataRsp(r); }),
        replyRow(ShopBuyBack, [this](const ShopData& r) { buyRsp(r); }),
        replyRow(GetAndUseSpeedItemBack, [this](const ShopData& r) { getAndUseRsp(r); }),
        replyRow(AddPlanBack, [this](const GrowPlanList& r) { growUpRsp(r, true); }),
        replyRow(GrowPlanDataBack, [this](const GrowPlanList& r) { growUpRsp(r, false); }),
        replyRow(GrowPlanRewardBack, [this](const GrowPlanList& r) { growUpRsp(r, false); }),
        replyRow(CityGrowPlanDataBack, [this](const CityGrowPlan& r) { cityGrowPlanDataRsp(r); }),
        replyRow(BuyCityGrowPlanBack, [this](const CityGrowPlan& r) { cityGrowPlanChangeRsp(r, true); }),
        replyRow(ClaimCityGrowPlanBack, [this](const CityGrowPlan& r) { cityGrowPlanChangeRsp(r, false); }),
    }));
    registerallpbfiles();
}

ShopMgr::~ShopMgr() = default;

// Returns null for a shop not listed. The pointer is only borrowed from shoplist_ and ends with
// Refresh, so look it up again for each use.
ShopItem* ShopMgr::shop(int64_t managerID) const {
    auto it = shoplist_.find(managerID);
    return it == shoplist_.end() ? nullptr : it->second.get();
}

void ShopMgr::InitShop() {
    // Each run starts again from the first shop, wherever an earlier one stopped.
    reqShopIndex_ = 0;
    reqShopHandle_ = plat::sharedScheduler().schedule(
        [this](double) {
            const auto& order = startupShops();
            // The list has 23 ids, so ticks 1 to 23 each send one request and tick 24 finds the
            // index at the end and cancels the schedule.
            if (reqShopIndex_ >= order.size()) {
                stopTimer();
                return;
            }
            // The index moves on whether or not an answer comes, so a shop that fails to load does
            // not hold up the rest.
            ReqShopInfo(order[reqShopIndex_++]);
        },
        kReqInterval);
}

// Also called from inside the scheduled function on its last tick. The index is left alone;
// InitShop resets it.
void ShopMgr::stopTimer() { reqShopHandle_.cancel(); }

void ShopMgr::ReqShopInfo(std::optional<int64_t> managerID) {
    if (!managerID) return;
    auto& slot = shoplist_[*managerID];
    // The item must be listed before the request goes out, since reqShopDataRsp drops data for
    // unlisted shops. An item already there is kept, so its old goods stay readable until the
    // reply.
    if (!slot) slot = std::make_unique<ShopItem>(*managerID);
    slot->GetInfo();
}

// Null means the shop is not listed; a listed shop whose data has not arrived gives an empty map
// instead.
const ShopItem::GoodsMap* ShopMgr::GetShopInfo(int64_t managerID) const {
    const ShopItem* s = shop(managerID);
    return s ? &s->itemlist() : nullptr;
}

bool ShopMgr::GetShopOpen(int64_t managerID) const {
    const ShopItem* s = shop(managerID);
    return s && s->getShopOpen();
}

// 0 stands both for an unlisted shop and for one with no time left. A closed shop may still show
// time, so ask GetShopOpen as well.
int64_t ShopMgr::GetShopOpenLastTime(int64_t managerID) const {
    const ShopItem* s = shop(managerID);
    return s ? s->getOpenLastTime() : 0;
}

std::optional<ShopMgr::ExtraShopDue> ShopMgr::extraShopDue() const {
    using namespace WholeDefine::triggerTimeDefine;
    // The order is the priority: the first shop that is open, has time left and has a due trigger
    // wins.
    const std::pair<int64_t, int64_t> tried[] = {{objectCateID::HERO_DEATH_SHOP_ITEM, OfficerShop},
                                                 {objectCateID::PVPLOST_SHOP_ITEM, RevengerShop},
                                                 {objectCateID::TROOP_DEATH_SHOP_ITEM, CharityShop}};
    const int64_t playerId = mgr<PlayerMgr>().GetPlayerid();
    for (const auto& [managerID, trigger] : tried) {
        if (!GetShopOpen(managerID) || GetShopOpenLastTime(managerID) <= 0) continue;
        // The player id is part of the key, so each player on a device has a separate trigger.
        // Trigger 3 and player 1001 would give "31001".
        std::string key = std::to_string(trigger) + std::to_string(playerId);
        // A shop whose trigger is not due does not end the search; the next one is tried.
        if (!functionCommon::isTriggerEventDue(key, kExtraShopSpan)) continue;
        return ExtraShopDue{std::move(key), ShopLT::GetBuffID(managerID).value_or(0)};
    }
    return std::nullopt;
}

void ShopMgr::stampExtraShop(const std::string& triggerKey) { functionCommon::stampTriggerEvent(triggerKey); }

// Checks and records in one step, so asking already counts as announcing. Use extraShopDue with
// stampExtraShop when the prompt might not be shown.
std::pair<bool, int64_t> ShopMgr::isExtraShopOpen() {
    auto due = extraShopDue();
    if (!due) return {false, 0};
    stampExtraShop(due->triggerKey);
    return {true, due->buffID};
}

void ShopMgr::BuyInShop(int64_t managerID, int64_t shopID, int64_t count, bool use) {
    // Checked only for buy-and-use, since goods merely bought add nothing to a store yet. This
    // return comes before the analytics calls, so the refusal is not reported as a purchase.
    if (use && buyAndUseIntoFullStore(managerID, shopID)) {
        Feedback::stopWaiting();
        return;
    }
    if (ShopItem* s = shop(managerID)) {
        // A refusal of the shop's own (the VIP top level) stopped the waiting
        // already; only a sent purchase waits for its answer.
        if (s->Buy(shopID, count, use)) ++purchasesOut_;
    } else {
        // The caller's waiting indicator would otherwise turn until its own
        // time-out with nothing sent.
        plat::logErrorf("ShopMgr:BuyInShop: shop {} is not loaded; goods {} not bought", managerID, shopID);
        tipOfKey("tip_shop_not_loaded");
        Feedback::stopWaiting();
    }
    analytics().ShopBuyItem(shopID, count);
    if (use) analytics().BuyAndUseItem(shopID);
}

void ShopMgr::GetAndUse(int64_t shopID, int64_t timeID, int64_t count) {
    // The sender takes count before timeID, the reverse of this method's own parameters. All three
    // are integers, so the compiler would not notice a swap.
    ShopCmd::sendGetAndUseSpeedItem(shopID, count, timeID);
    // Counted without looking up a shop; getAndUseRsp lowers it again through answered().
    ++purchasesOut_;
    analytics().ShopBuyItem(shopID, count);
    analytics().BuyAndUseItem(shopID);
}

#ifdef VARO_DEVELOPER_BUILD
void ShopMgr::AddItem(const std::vector<std::pair<int64_t, int64_t>>& goods) {
    // The request carries only the goods, so the item serves just as a sender. It is created when
    // missing, which lets this work before any shop has loaded.
    auto& slot = shoplist_[SHOP_ITEM];
    if (!slot) slot = std::make_unique<ShopItem>(SHOP_ITEM);
    slot->ReqAddItem(goods);
}
#endif

void ShopMgr::reqShopDataRsp(const ShopCmd::ShopData& reply) {
    // Err_Shop_Close is let through because it is a state to store, not a failure: InitShop marks
    // the shop closed from it.
    if (reply.err != Err::Err_None && reply.err != Err::Err_Shop_Close) {
        ErrHandle::HandleKey(static_cast<int>(reply.err), "tip_error_get_shopinfo_fail", {{"errcode", reply.err}});
        return;
    }
    ShopItem* s = shop(reply.managerID);
    if (!s) {
        plat::logInfof("ShopMgr: data of shop {}, which was not asked for, dropped", reply.managerID);
        return;
    }
    s->InitShop(reply);
    dispatchModuleEvent(ShopChanged{std::string(WholeDefine::OperateType::ADD), reply.managerID, 0});
}

void ShopMgr::answered(int64_t managerID) {
    // Refresh sets the count to 0 while answers may still be on their way; the clamp keeps such a
    // late answer from taking it to -1.
    purchasesOut_ = std::max(0, purchasesOut_ - 1);
    Feedback::stopWaiting();
    dispatchModuleEvent(PurchaseAnswered{managerID});
}

void ShopMgr::buyRsp(const ShopCmd::ShopData& reply) {
    if (reply.err == Err::Err_None) {
        // If the shop has left the list, its goods are not updated, but answered() below still
        // runs so that the screen is released.
        if (ShopItem* s = shop(reply.managerID)) {
            s->InitShop(reply);
            dispatchModuleEvent(
                ShopChanged{std::string(WholeDefine::OperateType::CHANGE), reply.managerID, reply.shopID});
            Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
        }
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    // Runs last and on both paths: a screen that hears PurchaseAnswered finds the goods already
    // updated, and after an error it still gets its button back.
    answered(reply.managerID);
}

void ShopMgr::getAndUseRsp(const ShopCmd::ShopData& reply) {
    if (reply.err == Err::Err_None) {
        if (ShopItem* s = shop(reply.managerID)) {
            s->InitShop(reply);
            // The goods id is 0 here, which lets listeners tell a use from a purchase.
            dispatchModuleEvent(ShopChanged{std::string(WholeDefine::OperateType::CHANGE), reply.managerID, 0});
        }
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    answered(reply.managerID);
}

// ---- grow-up plans ----

void ShopMgr::BuyGrowUpPlan(int64_t shopID) { ShopCmd::sendBuyGrowUpPlan(shopID); }
void ShopMgr::GetGrowUpPlanContent() { ShopCmd::sendGetGrowUpPlanData(); }
void ShopMgr::GetGrowUpPlanReward(int64_t shopID) { ShopCmd::sendReceiveGrowUpPlanReward(shopID); }

void ShopMgr::growUpRsp(const GrowPlanData& reply, bool purchase) {
    using namespace WholeDefine::growup_plan;
    if (reply.err != Err::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        // The old plans are kept, yet the event is still sent so that a screen waiting for the
        // answer can redraw.
        dispatchEvent(GrowUpPlanRefresh{});
        return;
    }
    // Clears isActive along with the old plans; it is set again only by a bought plan found below.
    growUp_ = {reply, false};
    auto& plans = growUp_.data.growPlanList;
    if (plans.size() > 1) {
        auto bought = std::find_if(plans.begin(), plans.end(), [](const ShopCmd::GrowPlan& p) {
            return p.status == STATUS_GET_REWARD || p.status == STATUS_DONE_REWARD;
        });
        if (bought != plans.end()) {
            // A bought plan hides the others. The braces copy it before the assignment replaces
            // the list that the iterator points into.
            plans = {*bought};
            growUp_.isActive = true;
        }
        // A plan without conditions sorts as key 0.
        auto firstKey = [](const ShopCmd::GrowPlan& p) { return p.cond.empty() ? 0 : p.cond.front().key; };
        // Sorts by type, then by first condition key: (2,5), (1,9), (1,3) becomes (1,3), (1,9),
        // (2,5). Equal plans keep the server's order.
        std::stable_sort(plans.begin(), plans.end(), [&](const auto& a, const auto& b) {
            return a.type != b.type ? a.type < b.type : firstKey(a) < firstKey(b);
        });
    }
    if (purchase) tipOfKey("tip_plan_buy_success");
    dispatchEvent(GrowUpPlanRefresh{});
}

bool ShopMgr::checkIsPassed() const {
    // Without plans there is nothing left to offer, which counts as passed.
    if (growUp_.data.growPlanList.empty()) return true;
    // The end is the server's wall time, read in the device's zone as the
    // server clock is; before the clock came, that clock is the device's.
    const int64_t end = functionCommon::convertToSecondByTimeStr(growUp_.data.endTime).value_or(0);
    // An unreadable end time became 0 above and so counts as passed. In the very second of the end
    // the plan is still running.
    return end < mgr<ActivityMgr>().getServerTimeSeconds();
}

bool ShopMgr::isGrowUpDataActive() const {
    // A bought plan outlives its end time, so its rewards can still be reached; an unbought one
    // goes inactive once the time has passed.
    return !growUp_.data.growPlanList.empty() && (!checkIsPassed() || growUp_.isActive);
}

std::optional<ShopCmd::ShopGoods> ShopMgr::isHaveLVGift() const {
    const auto* goods = GetShopInfo(objectCateID::CITY_LV_REWARD_SHOP_ITEM);
    if (!goods) return std::nullopt;
    // Only goods under detail tab 0 are considered.
    auto tab = goods->find(0);
    if (tab == goods->end()) return std::nullopt;
    const int64_t castle = mgr<CityMgr>().GetCastleLevel();
    for (const auto& g : tab->second) {
        // The limit is used up, for example 1 taken of at most 1.
        if (g.limitData.count >= g.limitData.maxCount) continue;
        auto price = ShopLT::GetCond(objectCateID::CITY_LV_REWARD_SHOP_ITEM, g.shopID);
        if (!price) continue;
        auto level = price->find(Build_Cate::Build_Castle);
        // The first match in reply order is returned. At castle level 10, a gift asking for level
        // 8 matches and one asking for 12 does not; goods without a castle condition are passed
        // over.
        if (level != price->end() && level->second <= static_cast<double>(castle)) return g;
    }
    return std::nullopt;
}

// ---- city grow plan ----

void ShopMgr::GetCityGrowPlan() { ShopCmd::sendGetCityGrowPlan(); }
void ShopMgr::BuyCityGrowPlan(int64_t growID) { ShopCmd::sendBuyCityGrowPlan(growID); }
void ShopMgr::ClaimCityGrowPlan(int64_t growID, int64_t cityLv) { ShopCmd::sendClaimCityGrowPlan(growID, cityLv); }

void ShopMgr::cityGrowPlanDataRsp(const ShopCmd::CityGrowPlan& reply) {
    // A refused answer carries no plan: the record keeps what it had.
    if (reply.err != Err::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // Replaces the whole record, unlike cityGrowPlanChangeRsp, which merges into it.
    cityGrowPlan_ = reply;
    dispatchEvent(CityGrowPlanRefresh{});
}

void ShopMgr::cityGrowPlanChangeRsp(const ShopCmd::CityGrowPlan& reply, bool purchase) {
    if (reply.err != Err::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        // The view event is left out because the record did not change; this one carries the error
        // so the asking screen can finish.
        dispatchModuleEvent(CityGrowPlanAnswered{reply.err});
        return;
    }
    // Works on a copy of the stored record, or on an empty one if none has arrived yet.
    ShopCmd::CityGrowPlan record = cityGrowPlan_.value_or(ShopCmd::CityGrowPlan{});
    // An empty reward list in the reply leaves the known rewards in place; the other fields are
    // taken over as they come.
    if (!reply.cityLvReward.empty()) record.cityLvReward = reply.cityLvReward;
    record.growID = reply.growID;
    record.isBuy = reply.isBuy;
    record.needCount = reply.needCount;
    record.rechargeCount = reply.rechargeCount;
    cityGrowPlan_ = std::move(record);
    dispatchEvent(CityGrowPlanRefresh{});
    dispatchModuleEvent(CityGrowPlanAnswered{});
    if (purchase) tipOfKey("Investment_plan_buy", "btn_title_sure");
}

std::optional<double> ShopMgr::getGoodsPriceByShopID(int64_t shopID) const {
    // Shops are searched in ascending manager id and the first goods with this id decides, even
    // when it has no price entry: the result is then nothing, and later shops are not searched.
    for (const auto& [id, s] : shoplist_)
        for (const auto& [tab, list] : s->itemlist())
            for (const auto& g : list)
                if (g.shopID == shopID)
                    return g.cond.empty() ? std::nullopt : std::optional<double>(g.cond.front().value);
    return std::nullopt;
}

void ShopMgr::Refresh() {
    for (auto& [id, s] : shoplist_) s->DestroyItem();
    shoplist_.clear();
    growUp_ = {};
    // Sets an empty record, not an empty optional, so GetCityGrowPlanList has a value from here
    // on.
    cityGrowPlan_ = ShopCmd::CityGrowPlan{};
    purchasesOut_ = 0;
    // A start-up sequence still running would otherwise go on and fill the cleared list again.
    stopTimer();
}

namespace {
const ManagerRegistration<ShopMgr> VARO_UNIQUE_NAME(registration){"ShopMgr"};

// The main scene's schedule starts the shops and asks for the two plans.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // Only the functions are stored while the program loads; the manager is looked up when a hook
    // runs.
    functionCommon::setFirstRequestHook("ShopMgr:InitShop", [] { mgr<ShopMgr>().InitShop(); });
    functionCommon::setFirstRequestHook("ShopMgr:GetGrowUpPlanContent", [] { mgr<ShopMgr>().GetGrowUpPlanContent(); });
    functionCommon::setFirstRequestHook("ShopMgr:GetCityGrowPlan", [] { mgr<ShopMgr>().GetCityGrowPlan(); });
    return true;
}();
}  // namespace

}  // namespace varo
