#pragma once
// The numbers of a battle record's kinds, shared by the client and the
// local test server (which lets scenario files name them). The server that
// computes battles fixes the begin and round-part numbers and the striking
// kinds; the others only need to be distinct and the same on both ends.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace battlerecord {

// The side of an army row or an action; any value other than 0 is the defender.
namespace ArmyCate {
inline constexpr int64_t AtkArmy = 0;
inline constexpr int64_t DefArmy = 1;
}  // namespace ArmyCate

// The kind of an entry of a record or of a part of a round.
namespace Battle_Rule {
inline constexpr int64_t BattleRule_BattleBegin = 100;
inline constexpr int64_t BattleRule_BattleEnd = 101;
inline constexpr int64_t BattleRule_RoundBattle = 105;
}  // namespace Battle_Rule

// The kind of an action.
namespace ActionCate {
inline constexpr int64_t A_Border = 304;
inline constexpr int64_t A_Ranged = 305;
inline constexpr int64_t A_Siege = 306;
inline constexpr int64_t A_HitBack = 5;
inline constexpr int64_t A_Loss = 310;
inline constexpr int64_t A_LossBeAttack = 311;
inline constexpr int64_t A_PersonDie = 320;
inline constexpr int64_t A_DieBeAttack = 321;
inline constexpr int64_t A_Move = 330;
inline constexpr int64_t A_PressingMove = 331;
}  // namespace ActionCate

// Every name above with its number, for files that write the names.
inline constexpr std::array<std::pair<std::string_view, int64_t>, 15> kNames = {{
    {"AtkArmy", ArmyCate::AtkArmy},
    {"DefArmy", ArmyCate::DefArmy},
    {"BattleRule_BattleBegin", Battle_Rule::BattleRule_BattleBegin},
    {"BattleRule_BattleEnd", Battle_Rule::BattleRule_BattleEnd},
    {"BattleRule_RoundBattle", Battle_Rule::BattleRule_RoundBattle},
    {"A_Border", ActionCate::A_Border},
    {"A_Ranged", ActionCate::A_Ranged},
    {"A_Siege", ActionCate::A_Siege},
    {"A_HitBack", ActionCate::A_HitBack},
    {"A_Loss", ActionCate::A_Loss},
    {"A_LossBeAttack", ActionCate::A_LossBeAttack},
    {"A_PersonDie", ActionCate::A_PersonDie},
    {"A_DieBeAttack", ActionCate::A_DieBeAttack},
    {"A_Move", ActionCate::A_Move},
    {"A_PressingMove", ActionCate::A_PressingMove},
}};

inline constexpr std::optional<int64_t> numberOf(std::string_view name) {
    for (const auto& [n, v] : kNames)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace battlerecord
