#pragma once
// Building type ids; a building's object id is its type id.
#include <cstdint>

#include "app/constant/NameTable.h"

namespace varo::Build_Cate {

inline constexpr int64_t Build_Err = 0;
inline constexpr int64_t Build_Castle = 20000;
inline constexpr int64_t Build_Wall = 20001;
inline constexpr int64_t Build_Barrack = 20002;
inline constexpr int64_t Build_Hospital = 20003;
inline constexpr int64_t Build_Embassy = 20004;
inline constexpr int64_t Build_Prison = 20005;
inline constexpr int64_t Build_Villa = 20006;
inline constexpr int64_t Build_Smithy = 20007;
inline constexpr int64_t Build_Storehouse = 20008;
inline constexpr int64_t Build_Institute = 20009;
inline constexpr int64_t Build_Watchtower = 20010;
inline constexpr int64_t Build_HeroCemetery = 20011;
inline constexpr int64_t Build_HeroExpAltar = 20012;
inline constexpr int64_t Build_Altar = 20013;
inline constexpr int64_t Build_WarHalls = 20014;
inline constexpr int64_t Build_Market = 20015;
inline constexpr int64_t Build_VacantLots = 20016;
inline constexpr int64_t Build_ArmouredBase = 20017;
inline constexpr int64_t Build_Airport = 20018;
inline constexpr int64_t Build_Titan = 20019;
inline constexpr int64_t Build_Battery_1 = 20020;
inline constexpr int64_t Build_Battery_2 = 20021;
inline constexpr int64_t Build_Farm = 21000;
inline constexpr int64_t Build_Loggingfield = 21001;
inline constexpr int64_t Build_Quarry = 21002;
inline constexpr int64_t Build_Ore = 21003;
inline constexpr int64_t Build_Gold = 21004;
inline constexpr int64_t Build_GoblinShop = 21005;
inline constexpr int64_t Build_Bunker = 21007;

// Types from Build_Farm up stand outside the inner city.
constexpr bool isInnerCityType(int64_t type) { return type < Build_Farm; }

}  // namespace varo::Build_Cate

namespace varo {
const NameTable& buildCateTable();
}  // namespace varo
