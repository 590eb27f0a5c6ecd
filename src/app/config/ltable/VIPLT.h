#pragma once
// The VIP data: per VIP level the experience to the next level, its reward
// and bonuses; per privilege its value at each level; the rewards of
// consecutive daily logins (the VIP login and the login bonus).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::VIPLT {

using ltable::AmountMap;

std::optional<double> GetEXP(int64_t lv);
std::optional<AmountMap> GetReward(int64_t lv);    // nothing when the level has none
std::optional<AmountMap> GetBenefits(int64_t lv);  // nothing when the level has none
// The highest n such that levels 1 to n all have rows.
int64_t GetVIPMaxLevel();
// The highest level of any row.
int64_t GetVIPMaxLv();
// The privilege categories (Vip_cate) the table holds, ascending.
std::vector<int64_t> VIPData();
// The values of a privilege by "Lv<n>".
const std::map<std::string, double>* GetVIPCountList(int64_t Vip_cate);
std::optional<double> GetVIPCount(int64_t Vip_cate, int64_t viplevel);
std::optional<AmountMap> GetVIPReward(int64_t day, int64_t cate);
// The number of days of a login kind (days 1 to n all present); 0 for an
// unknown kind.
int64_t GetVIPLoginMaxDay(int64_t cate);

}  // namespace varo::VIPLT
