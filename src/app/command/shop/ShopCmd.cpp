/*
 * Carries the shop, speed-up, grow-up plan and city grow plan traffic of one server module.
 * Senders put their arguments into a keyed record and hand it to CmdPB with a message name, or
 * send a bare action when there is nothing to pass. On the way back, a CmdReply constant leads to
 * a reader, which has CmdPB::readbody decode the body and apply one of three mapping functions:
 * shop data, grow-up plan list or city plan. The same replies are also entered for decoding ahead,
 * so a change of a reply's message name has to be made in both places.
 */
#include "app/command/shop/ShopCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::ShopCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

constexpr const char* kShopPB = "tutorial.ShopPB";
constexpr const char* kGrowPlanData = "tutorial.GrowPlanData";
constexpr const char* kGrowPlanListPB = "tutorial.GrowPlanListPB";
constexpr const char* kCityGrowPlanPB = "tutorial.CityGrowPlanPB";
constexpr const char* kCityGrowPlanClaimPB = "tutorial.CityGrowPlanClaimPB";

// Order matters to users of the result, since the first cond entry is the price shown; the entries
// are therefore appended as they come. Keys are read whole and values as doubles, with 0 for a
// missing value.
std::vector<KeyValue> entriesOf(const plat::Record& r, const char* key) {
    std::vector<KeyValue> out;
    for (const auto& e : listField(r, key)) out.push_back({wholeField(e, "key"), field<double>(e, "value", 0)});
    return out;
}

// Unlike a recharge row, a goods has no optional limit: limitData is filled in every case, so a
// goods without a limit has to be recognised from the numbers, not from an empty optional.
ShopGoods goodsOf(const plat::Record& r) {
    const plat::Record& limit = recordField(r, "limitData");
    ShopGoods g;
    g.shopID = wholeField(r, "shopID");
    g.detailTab = wholeField(r, "detailTab");
    g.cond = entriesOf(r, "cond");
    g.oldCond = entriesOf(r, "oldCond");
    g.result = entriesOf(r, "result");
    g.limitData = {wholeField(limit, "count"), wholeField(limit, "maxCount")};
    g.color = wholeField(r, "color");
    return g;
}

// Serves the data, purchase and speed-up replies alike. The shopID read here belongs to the reply
// as a whole, while each entry of shopItem has its own from goodsOf.
ShopData shopOf(const plat::Record& b) {
    ShopData s;
    s.err = wholeField(b, "err");
    s.managerID = wholeField(b, "managerID");
    s.sysTime = plat::textField(b, "sysTime");
    s.beginTime = plat::textField(b, "beginTime");
    s.endTime = plat::textField(b, "endTime");
    for (const auto& g : listField(b, "shopItem")) s.shopItem.push_back(goodsOf(g));
    s.shopID = wholeField(b, "shopID");
    return s;
}

// The key endTime occurs at two levels: the one on the body is the end of the offer, and the one
// inside an entry belongs to that plan alone.
GrowPlanList growPlansOf(const plat::Record& b) {
    GrowPlanList out;
    out.err = wholeField(b, "err");
    out.endTime = plat::textField(b, "endTime");
    for (const auto& p : listField(b, "growPlanList")) {
        // A fresh plan for each entry keeps values of the previous one from leaking in, and lets
        // the finished plan be moved into the list without copying its vectors and strings.
        GrowPlan plan;
        plan.shopID = wholeField(p, "shopID");
        plan.status = wholeField(p, "status");
        plan.type = wholeField(p, "type");
        plan.cond = entriesOf(p, "cond");
        plan.result = entriesOf(p, "result");
        plan.num = wholeField(p, "num");
        plan.endTime = plat::textField(p, "endTime");
        plan.isEnd = field<bool>(p, "isEnd", false);
        out.growPlanList.push_back(std::move(plan));
    }
    return out;
}

// All three city plan replies come through here, so after a purchase or a claim the caller gets a
// CityGrowPlan of the same form as after a plain query. The rewards keep the order of the wire.
CityGrowPlan cityGrowPlanOf(const plat::Record& b) {
    CityGrowPlan out;
    out.err = wholeField(b, "err");
    out.growID = wholeField(b, "growID");
    out.isBuy = field<bool>(b, "isBuy", false);
    out.needCount = wholeField(b, "needCount");
    out.rechargeCount = wholeField(b, "rechargeCount");
    for (const auto& r : listField(b, "cityLvReward"))
        out.cityLvReward.push_back({wholeField(r, "cityLv"), field<bool>(r, "claimed", false)});
    return out;
}

}  // namespace

void registerallpbfiles() {
    CmdPB::registerpbformodule("Shop");
    CmdPB::registerpbformodule("GrowPlan");
}

void sendReqShopData(int64_t managerID) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_DATA, {{"managerID", managerID}}, kShopPB);
}

std::optional<ShopData> readReqShopData(plat::CommandMessage& message) {
    return CmdPB::readbody(kShopPB, message, shopOf);
}

// The record is keyed by name, so its order need not follow that of the parameters. The use flag
// makes the difference between goods that are bought and goods that are bought and used at once.
void sendReqShopBuy(int64_t shopID, int64_t count, bool use) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_SHOP_BUY,
                       {{"use", use}, {"shopID", shopID}, {"count", count}}, kShopPB);
}

std::optional<ShopData> readReqShopBuy(plat::CommandMessage& message) {
    return CmdPB::readbody(kShopPB, message, shopOf);
}

void sendGetAndUseSpeedItem(int64_t shopID, int64_t count, int64_t timeID) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_GET_AND_USE_SPEED_ITEM,
                       {{"shopID", shopID}, {"count", count}, {"timeID", timeID}}, kShopPB);
}

std::optional<ShopData> readGetAndUseSpeedItem(plat::CommandMessage& message) {
    return CmdPB::readbody(kShopPB, message, shopOf);
}

#ifdef VARO_DEVELOPER_BUILD
// Each pair becomes one key and value record: (7, 3) turns into key 7 with value 3. Repeated ids
// are sent as separate entries, and an empty vector still sends a request with an empty list.
void sendReqAddItem(const std::vector<std::pair<int64_t, int64_t>>& goods) {
    plat::Record reward = plat::makeList(goods.size());
    for (const auto& [objectId, count] : goods)
        reward.push_back(plat::makeRecord({{"key", objectId}, {"value", count}}));
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_ADD_ITEM, {{"reward", reward}}, "tutorial.RewardListPB");
}
#endif

// The request names a single plan with GrowPlanData, but the answer is read as a GrowPlanListPB,
// so the two directions must not be given the same message name.
void sendBuyGrowUpPlan(int64_t shopID) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_ADD_PLAN, {{"shopID", shopID}}, kGrowPlanData);
}

// There is no argument to encode, so nullptr is passed and no message name is involved.
void sendGetGrowUpPlanData() { CmdPB::sendcmdcallback(gc::CMD_SHOP_MODULE, gc::CTS_GET_GROWPLAN_DATA, nullptr); }

void sendReceiveGrowUpPlanReward(int64_t shopID) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_GET_GROWPLAN_REWARD, {{"shopID", shopID}}, kGrowPlanData);
}

// Buying, querying and claiming are all answered with a plan list, which is why one reader is
// bound to three action numbers below.
std::optional<GrowPlanList> readGrowUpPlanData(plat::CommandMessage& message) {
    return CmdPB::readbody(kGrowPlanListPB, message, growPlansOf);
}

void sendGetCityGrowPlan() { CmdPB::sendcmdcallback(gc::CMD_SHOP_MODULE, gc::CTS_GET_CITYGROWPLAN_DATA, nullptr); }

std::optional<CityGrowPlan> readGetCityGrowPlanData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityGrowPlanPB, message, cityGrowPlanOf);
}

void sendBuyCityGrowPlan(int64_t growID) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_REQUEST_BUY_CITYGROWPLAN, {{"growID", growID}}, kCityGrowPlanPB);
}

std::optional<CityGrowPlan> readBuyCityGrowPlanData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityGrowPlanPB, message, cityGrowPlanOf);
}

// Claims the reward of one city level within a plan, hence the pair of growID and cityLv. It has a
// request message of its own, while the answer is read as a CityGrowPlanPB.
void sendClaimCityGrowPlan(int64_t growID, int64_t cityLv) {
    CmdPB::sendpbtable(gc::CMD_SHOP_MODULE, gc::CTS_CLAIM_CITYGROWPLAN_REWARD, {{"growID", growID}, {"cityLv", cityLv}},
                       kCityGrowPlanClaimPB);
}

std::optional<CityGrowPlan> readClaimCityGrowPlanData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityGrowPlanPB, message, cityGrowPlanOf);
}

// With constinit the compiler rejects a reply object that would need code at start-up. These
// objects are thus complete before any dynamic initialiser runs, including one in another source
// file that refers to them.
constinit const CmdReply<ShopData> ShopDataBack{gc::CMD_SHOP_MODULE, gc::STC_REQUEST_SHOP_DATA_BACK, readReqShopData};
constinit const CmdReply<ShopData> ShopBuyBack{gc::CMD_SHOP_MODULE, gc::STC_REQUEST_SHOP_BUY_BACK, readReqShopBuy};
constinit const CmdReply<ShopData> GetAndUseSpeedItemBack{gc::CMD_SHOP_MODULE, gc::STC_GET_AND_USE_SPEED_ITEM_BACK,
                                                          readGetAndUseSpeedItem};
constinit const CmdReply<GrowPlanList> AddPlanBack{gc::CMD_SHOP_MODULE, gc::STC_REQUEST_ADD_PLAN_BACK,
                                                   readGrowUpPlanData};
constinit const CmdReply<GrowPlanList> GrowPlanDataBack{gc::CMD_SHOP_MODULE, gc::STC_GET_GROWPLAN_DATA_BACK,
                                                        readGrowUpPlanData};
constinit const CmdReply<GrowPlanList> GrowPlanRewardBack{gc::CMD_SHOP_MODULE, gc::STC_GET_GROWPLAN_REWARD_BACK,
                                                          readGrowUpPlanData};
constinit const CmdReply<CityGrowPlan> CityGrowPlanDataBack{gc::CMD_SHOP_MODULE, gc::STC_GET_CITYGROWPLAN_DATA_BACK,
                                                            readGetCityGrowPlanData};
constinit const CmdReply<CityGrowPlan> BuyCityGrowPlanBack{gc::CMD_SHOP_MODULE, gc::STC_REQUEST_BUY_CITYGROWPLAN_BACK,
                                                           readBuyCityGrowPlanData};
constinit const CmdReply<CityGrowPlan> ClaimCityGrowPlanBack{
    gc::CMD_SHOP_MODULE, gc::STC_CLAIM_CITYGROWPLAN_REWARD_BACK, readClaimCityGrowPlanData};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(ShopDataBack, kShopPB), CmdPB::aheadBody(ShopBuyBack, kShopPB),
     CmdPB::aheadBody(GetAndUseSpeedItemBack, kShopPB), CmdPB::aheadBody(AddPlanBack, kGrowPlanListPB),
     CmdPB::aheadBody(GrowPlanDataBack, kGrowPlanListPB), CmdPB::aheadBody(GrowPlanRewardBack, kGrowPlanListPB),
     CmdPB::aheadBody(CityGrowPlanDataBack, kCityGrowPlanPB), CmdPB::aheadBody(BuyCityGrowPlanBack, kCityGrowPlanPB),
     CmdPB::aheadBody(ClaimCityGrowPlanBack, kCityGrowPlanPB)});
}  // namespace

}  // namespace varo::ShopCmd
