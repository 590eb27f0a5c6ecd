#pragma once
// The alliance's fixed data: gift levels, the loyalty shop and the fund
// catalogue, the welfare rewards by threshold, the alliance technologies
// with their levels, donations and buffs, the member caps per technology
// level and the castle level from which a player may found an alliance.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::AllianceLT {

using ltable::AmountMap;
using Pairs = std::vector<GeneralLogic::KeyValue>;

std::optional<double> GetEXP(int64_t lv);
double GetGiftCount(int64_t lv);  // 0 for a missing level
int64_t GetMaxGiftLevel();

// The item from the loyalty shop, else from the fund catalogue.
const config::Row* GetShopItem(int64_t shopID);
std::optional<AmountMap> GetShopCond(int64_t shopID);
std::optional<std::vector<GeneralLogic::KeyValueRate>> GetShopResult(int64_t shopID);
// The item ids of a group (DetailTab) of each shop.
const std::vector<int64_t>* AllianceShopIDList(int64_t detailTab);
const std::vector<int64_t>* AllianceFundShopIDList(int64_t detailTab);

// The rewards of an exact threshold, all its reward cells as one list.
std::optional<Pairs> GetLoginRewad(int64_t loginCount);
std::optional<Pairs> GetActivityRewardList(int64_t point);
std::optional<Pairs> GetAllianceLoyalRewardList(int64_t point);
std::optional<Pairs> GetFullRewardList(int64_t index);
const std::vector<int64_t>& GetLoginMemberList();
const std::vector<int64_t>& GetActivityPointList();
const std::vector<int64_t>& GetAllianceLoyalPointList();

// Technologies (the first row of the id and level, in table order).
std::optional<double> getNormalTechList(int64_t index);
const plat::Record* getTechResult(int64_t index, int64_t lv);  // nothing without the row
std::optional<double> getTechUpgradeCond(int64_t index, int64_t lv);
std::optional<std::pair<int64_t, int64_t>> getBuffObjID(int64_t index);  // normal and super buff
std::optional<AmountMap> getNormalBuffCond(int64_t index);
std::optional<AmountMap> getSuperBuffCond(int64_t index);
const config::Row* GetActivityList(int64_t index);  // the buff row
const config::Row* GetDonateList(int64_t index);    // the donation row
std::optional<std::vector<GeneralLogic::KeyNumRate>> GetMiddleDonateList(int64_t index);
std::optional<std::vector<GeneralLogic::KeyNumRate>> GetSuperDonateList(int64_t index);

// A member cap ("HeadCount", "ViceCount", "EliteCount", "MemberCount") of an
// alliance technology level; 80 for a level without an entry and 10 for a
// cap the entry lacks, both logged once.
double GetAllianceMembeCount(std::optional<int64_t> scienceLv, const std::string& pos = "HeadCount");
// The lowest castle level that may found an alliance; 1 when none may.
int64_t getAllianceCreateLevel();

}  // namespace varo::AllianceLT
