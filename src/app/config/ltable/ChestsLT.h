#pragma once
// The treasure chest data: the configuration values (free chest cool-down,
// wait times, gold factors, the VIP slot level), the drop bands, the points
// chest and each chest's contents and unlock time. A missing id logs
// "宝箱ID=%d不存在!"; where a caller needs a number it gets the stand-in the
// screens draw with (1), logged once.
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "app/config/ltable/LookupSupport.h"

namespace varo::ChestsLT {

inline constexpr int64_t ChestsfreecoolTime = 91;
inline constexpr int64_t ChestsWaitTime = 93;
inline constexpr int64_t ChestsGold = 101;
inline constexpr int64_t Chests1_6 = 102;
inline constexpr int64_t Chests7_10 = 103;
inline constexpr int64_t ChestsVIP = 111;

using RowMap = std::unordered_map<int64_t, config::Row>;

double GetChestsFreeCoolWaitTime();
// quality 1 to 4; a number or a text of digits; 0 when absent.
double GetChestsWaitTime(int64_t quality);
double GetChestsWaitTime(std::string_view quality);
double GetWaitConsumeGold(int64_t quality);
double GetWaitConsumeGold(std::string_view quality);
double GetGrade(int64_t grade);  // 0 beyond grade 10
std::optional<double> GetChestOpenGold(int64_t index = 1);

const RowMap& GetChestAwardInfo();
const RowMap& GetChestDropout();
const RowMap& GetChestInfo();
const config::Row* GetChestAwardInfoID(int64_t id);
const config::Row* GetChestDropoutID(int64_t id);
const config::Row* GetChestInfoID(int64_t id);

int64_t GetChestAwardInfoAwardType(int64_t id);          // 1 when missing
const plat::Record& GetChestAwardInfoAward(int64_t id);  // empty list when missing
// A field of a drop band; an empty list when missing.
const plat::Record& GetChestDropoutField(int64_t id, std::string_view field);
const plat::Record& GetChestDropoutBoxID(int64_t id);
const plat::Record& GetChestDropoutPVPLv(int64_t id);
const plat::Record& GetChestDropoutPVPLost(int64_t id);
const plat::Record& GetChestDropoutPVELv(int64_t id);
const plat::Record& GetChestDropoutPVELost(int64_t id);
const plat::Record& GetChestDropoutHeroTowerLv(int64_t id);
double GetChestDropoutIntegral(int64_t id);  // 1 when missing
// List fields of a chest (gold, RegularDrop, HeroRandom, MateriaRandom,
// GemRandom, LvRange, MLvRange); an empty list when missing.
const plat::Record& GetChestInfoList(int64_t id, std::string_view field);
// Count fields (HRandomTimes, MRandomTimes, GRandomTimes, UnlockTime); 1
// when missing.
double GetChestInfoCount(int64_t id, std::string_view field);
double GetChestInfoUnlockTime(int64_t id);
// Points needed for the points chest at a castle level; 30 outside every band.
double GetIntegral(int64_t lv);

}  // namespace varo::ChestsLT
