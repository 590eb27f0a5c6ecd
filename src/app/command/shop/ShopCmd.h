#pragma once
// The shop command module: a shop's data, purchases (bought, or bought and
// used at once), a speed-up bought and used on a queue, the grow-up plans and
// the city grow plan. Adding goods directly is a request of test set-ups,
// built only in a developer build and never sent from a screen.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/cmdbase.h"
#include "app/config/GeneralLogic.h"

namespace plat {
class CommandMessage;
}

namespace varo::ShopCmd {

using GeneralLogic::KeyValue;

struct LimitData {
    int64_t count = 0;     // bought so far
    int64_t maxCount = 0;  // the most that may be bought
    bool operator==(const LimitData&) const = default;
};

// One goods of a shop, as the server sent it.
struct ShopGoods {
    int64_t shopID = 0;
    int64_t detailTab = 0;
    std::vector<KeyValue> cond;     // the price; the first entry is the one shown
    std::vector<KeyValue> oldCond;  // the price before a discount
    std::vector<KeyValue> result;   // what the goods give
    LimitData limitData;
    int64_t color = 0;
    bool operator==(const ShopGoods&) const = default;
};

// A shop's reply: its data, a purchase's or a get-and-use's result.
struct ShopData {
    int64_t err = 0;
    int64_t managerID = 0;
    std::string sysTime;  // the server's time, "year-month-day hour:minute:second"
    std::string beginTime;
    std::string endTime;
    std::vector<ShopGoods> shopItem;
    int64_t shopID = 0;  // a purchase: the goods bought
};

struct GrowPlan {
    int64_t shopID = 0;
    int64_t status = 0;  // WholeDefine::growup_plan
    int64_t type = 0;    // the length in days
    std::vector<KeyValue> cond;
    std::vector<KeyValue> result;
    int64_t num = 0;  // days left
    std::string endTime;
    bool isEnd = false;
    bool operator==(const GrowPlan&) const = default;
};

struct GrowPlanList {
    int64_t err = 0;
    std::string endTime;  // the end of the offer
    std::vector<GrowPlan> growPlanList;
};

struct CityLvReward {
    int64_t cityLv = 0;
    bool claimed = false;
    bool operator==(const CityLvReward&) const = default;
};

struct CityGrowPlan {
    int64_t err = 0;
    int64_t growID = 0;
    bool isBuy = false;
    int64_t needCount = 0;      // the recharge asked before the plan may be bought
    int64_t rechargeCount = 0;  // the recharge made so far
    std::vector<CityLvReward> cityLvReward;
    bool operator==(const CityGrowPlan&) const = default;
};

// Registers the descriptor files of the keys "Shop" and "GrowPlan".
void registerallpbfiles();

void sendReqShopData(int64_t managerID);
std::optional<ShopData> readReqShopData(plat::CommandMessage& message);
void sendReqShopBuy(int64_t shopID, int64_t count, bool use);
std::optional<ShopData> readReqShopBuy(plat::CommandMessage& message);
void sendGetAndUseSpeedItem(int64_t shopID, int64_t count, int64_t timeID);
std::optional<ShopData> readGetAndUseSpeedItem(plat::CommandMessage& message);

#ifdef VARO_DEVELOPER_BUILD
// Asks the server to add each (object id, count) to the player; no reply.
void sendReqAddItem(const std::vector<std::pair<int64_t, int64_t>>& goods);
#endif

void sendBuyGrowUpPlan(int64_t shopID);
void sendGetGrowUpPlanData();
void sendReceiveGrowUpPlanReward(int64_t shopID);
// The reply of all three grow-up requests.
std::optional<GrowPlanList> readGrowUpPlanData(plat::CommandMessage& message);

void sendGetCityGrowPlan();
std::optional<CityGrowPlan> readGetCityGrowPlanData(plat::CommandMessage& message);
void sendBuyCityGrowPlan(int64_t growID);
std::optional<CityGrowPlan> readBuyCityGrowPlanData(plat::CommandMessage& message);
void sendClaimCityGrowPlan(int64_t growID, int64_t cityLv);
std::optional<CityGrowPlan> readClaimCityGrowPlanData(plat::CommandMessage& message);

extern const CmdReply<ShopData> ShopDataBack;
extern const CmdReply<ShopData> ShopBuyBack;
extern const CmdReply<ShopData> GetAndUseSpeedItemBack;
extern const CmdReply<GrowPlanList> AddPlanBack;
extern const CmdReply<GrowPlanList> GrowPlanDataBack;
extern const CmdReply<GrowPlanList> GrowPlanRewardBack;
extern const CmdReply<CityGrowPlan> CityGrowPlanDataBack;
extern const CmdReply<CityGrowPlan> BuyCityGrowPlanBack;
extern const CmdReply<CityGrowPlan> ClaimCityGrowPlanBack;

}  // namespace varo::ShopCmd
