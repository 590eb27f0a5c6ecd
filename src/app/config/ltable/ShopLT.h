#pragma once
// The catalogue of every shop: per shop and item the price, the price before
// a discount, what a purchase gives, the limit, state and tab; per shop its
// table, discount buff and item ids; the recharge levels, the buff shop by
// tab, the fortress shop with its level gates and the city growth plan.
//
// The buff shop (2501) is read from the channel's table: the Korean channels
// have their own prices, and the list shown and the price checked come from
// the same rows.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::ShopLT {

using ltable::AmountMap;
using Triplets = std::vector<GeneralLogic::KeyValueRate>;

// Indexes again on the next call, the channel's buff shop with it (the
// channel is chosen once per run; tests change it).
void reload();

// By shop index and item id; a missing shop logs "商店managerid=%d不存在!",
// a missing item "商店购买项goodid=%d不存在!", and both give nothing.
const config::Row* GetShopRow(int64_t managerid, int64_t goodid);
std::optional<AmountMap> GetCond(int64_t managerid, int64_t goodid);
std::optional<AmountMap> GetOldCond(int64_t managerid, int64_t goodid);
std::optional<Triplets> GetResult(int64_t managerid, int64_t goodid);
std::optional<GeneralLogic::KeyValue> GetLimitCount(int64_t managerid, int64_t goodid);
std::optional<int64_t> GetShopState(int64_t managerid, int64_t goodid);
std::optional<int64_t> GetFirst(int64_t managerid, int64_t goodid);
std::optional<Triplets> GetFirstResult(int64_t managerid, int64_t goodid);  // empty without one

// By shop index.
std::optional<std::string> GetCsvName(int64_t managerid);
std::optional<int64_t> GetBuffID(int64_t managerid);
std::optional<std::string> GetRemark(int64_t managerid);
std::vector<int64_t> GetShopIDList(int64_t managerid);  // table order; empty for an unknown shop
// The shop whose registry buff is buffID; with several, the lowest index.
std::optional<int64_t> GetManagerID(int64_t buffID);
// The shop indexes of the registry, ascending.
std::vector<int64_t> GetShopIndexes();

// Recharge levels and replacement prices.
double GetEXP(int64_t lv);  // 0 for a missing level
std::optional<Triplets> GetGoldReward(int64_t lv);
int64_t GetGoeGoldMaxLv();  // the level after the last
std::optional<double> GetGoldCount(int64_t goodid, double num);

// Buff shop (the channel's table) and hero exchange shop.
const std::vector<config::Row>* GetBuffShopItemList(int64_t detailTab);
struct BuffShopItem {
    int64_t shopID = 0;
    double gold = 0;
};
std::optional<BuffShopItem> GetBuffShopIDByGoodID(int64_t objectID);
std::optional<int64_t> GetShopIDByHeroID(int64_t heroid);

// Alliance fortress shop.
const std::unordered_map<int64_t, config::Row>& GetFortressShop();
int64_t GetFortressShopMinID();
int64_t GetFortressShopMaxID();
const config::Row* GetFortressShopID(int64_t ShopID);
const plat::Record* GetFortressShopCond(int64_t ShopID);
const plat::Record* GetFortressShopResult(int64_t ShopID);
const plat::Record* GetFortressShopLimitCount(int64_t ShopID);
std::optional<int64_t> GetFortressShopShopState(int64_t ShopID);
const plat::Record* GetFortressShopOldCond(int64_t ShopID);
const std::unordered_map<int64_t, config::Row>& GetFortressShopLimit();
const config::Row* GetFortressShopIDLimit(int64_t ShopID);
std::optional<int64_t> GetFortressLvLimit(int64_t ShopID);

// City growth plan.
const std::vector<config::Row>& GetCityGrowPlanShop();  // by ascending CityLv
std::vector<config::Row> GetCityGrowPlanShopID(int64_t ShopID);
double GetPlanRechargeCount(int64_t ShopID);      // 0 for a plan without rows
const plat::Record& GetPlanCond(int64_t ShopID);  // an empty list for a plan without rows

}  // namespace varo::ShopLT
