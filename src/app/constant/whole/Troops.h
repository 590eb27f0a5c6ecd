#pragma once
// The troop kinds, the troop lists of each building, the elite troops and the intensify bonuses.
// Values of the members that travel in server messages and data tables are binding.
#include <array>
#include <cstdint>

namespace varo::WholeDefine {

namespace TroopType {
inline constexpr int64_t Infantry = 270;
inline constexpr int64_t Cavalry = 271;
inline constexpr int64_t Ranged = 272;
inline constexpr int64_t Siege = 273;
inline constexpr int64_t Trap = 274;
inline constexpr int64_t TaiTan = 276;
}  // namespace TroopType

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

// Troop ids per training building, in display order; they must be the troop ids of L_Troops.
namespace amrsList {
inline constexpr std::array<int64_t, 5> Armor{81000, 81001, 81002, 81003, 81004};
inline constexpr std::array<int64_t, 5> Barrack{80000, 80001, 80002, 80003, 80004};
inline constexpr std::array<int64_t, 4> Defense{86000, 86500, 87000, 87500};
inline constexpr std::array<int64_t, 5> Plane{82000, 82001, 82002, 82003, 82004};
}  // namespace amrsList

// Troop property ids per arm (attack, defence).
namespace armsList {
inline constexpr std::array<int64_t, 2> Air{403, 407};
inline constexpr std::array<int64_t, 2> Infantry{402, 406};
inline constexpr std::array<int64_t, 2> Tank{404, 408};
}  // namespace armsList

// Elite troop ids (each an elite troop of level 1); ids of L_Troops.
namespace eliteTroop {
inline constexpr std::array<int64_t, 1> Armor{81004};
inline constexpr std::array<int64_t, 1> Barrack{80004};
inline constexpr std::array<int64_t, 1> Plane{82004};
}  // namespace eliteTroop

// Intensify bonus ids of L_TroopIntensive.
namespace intensiveBuffKey {
inline constexpr int64_t GroundAttack = 3003;
inline constexpr int64_t HP = 3001;
inline constexpr int64_t Load = 3000;
inline constexpr int64_t SkyAttack = 3004;
}  // namespace intensiveBuffKey

// Troop ids trained and healed per building; ids of L_Troops.
namespace mergeTroopList {
inline constexpr std::array<int64_t, 5> Armor{81000, 81001, 81002, 81003, 81004};
inline constexpr std::array<int64_t, 5> Barrack{80000, 80001, 80002, 80003, 80004};
inline constexpr std::array<int64_t, 5> Plane{82000, 82001, 82002, 82003, 82004};
}  // namespace mergeTroopList

// Troop ids produced per building; ids of L_Troops.
namespace mergeTroopListProduct {
inline constexpr std::array<int64_t, 5> Armor{81000, 81001, 81002, 81003, 81004};
inline constexpr std::array<int64_t, 5> Barrack{80000, 80001, 80002, 80003, 80004};
inline constexpr std::array<int64_t, 5> Plane{82000, 82001, 82002, 82003, 82004};
}  // namespace mergeTroopListProduct

// Numbers and limits; they must agree with the server's world and tables.
inline constexpr int64_t intensizeCore = 104100;  // Object id of the troop intensify core item

}  // namespace varo::WholeDefine
