#pragma once
// How the blocks of a record stand on the battle ground: which blocks share
// a group layer and in which order each side's group layers are laid out;
// and the category of a troop id for every part of the battle view.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/battle/BattleRecordData.h"

namespace varo {

class BlockStanceRule : public Manager {
public:
    explicit BlockStanceRule(const plat::Record& properties) : Manager(properties) {}
    using Blocks = std::vector<BattleArmyRow>;

    void clean();
    void Refresh() override { clean(); }
    // Fills the groups from the replay model's blocks of the current record.
    void AllocationStance();
    // Group keys (troop categories) in the order of the side's group layers.
    std::vector<int64_t> GetAtkBlockDefine() const;
    std::vector<int64_t> GetDefBlockDefine() const;
    // The group of a key: Infantry the troops, Ranged the air (empty),
    // TaiTan the titans, Trap the city defences whatever the side.
    const Blocks& GetArmyByCate(int64_t side, int64_t key) const;
    const Blocks& GetGroundForces(int64_t side) const { return side == 0 ? atkGround_ : defGround_; }
    const Blocks& GetAirForces(int64_t side) const { return side == 0 ? atkAir_ : defAir_; }
    const Blocks& GetTaiTanForces(int64_t side) const { return side == 0 ? atkTaitan_ : defTaitan_; }
    const Blocks& GetCityDefense() const { return defCity_; }
    // The category of a troop id: none for 0, TaiTan for 24000 to 24100,
    // else the troop table's, Infantry when the table has none.
    static std::optional<int64_t> GetArmyCate(int64_t troopID);
    // False, or true and the number of blocks.
    static std::pair<bool, size_t> have(const Blocks& b) { return {!b.empty(), b.size()}; }
    std::pair<bool, size_t> isHaveGroundForce(int64_t side) const { return have(GetGroundForces(side)); }
    std::pair<bool, size_t> isHaveAirForce(int64_t side) const { return have(GetAirForces(side)); }
    std::pair<bool, size_t> isHaveTaitanForce(int64_t side) const { return have(GetTaiTanForces(side)); }
    std::pair<bool, size_t> isHaveCityDefense() const { return have(defCity_); }
    bool isOnlyHaveAirForces(int64_t side) const {
        return isHaveAirForce(side).first && !isHaveGroundForce(side).first;
    }
    bool isOnlyHaveCityDefense(int64_t side = 1) const {
        return isHaveCityDefense().first && !isHaveGroundForce(side).first && !isHaveAirForce(side).first;
    }

private:
    Blocks atkGround_, atkAir_, atkTaitan_, defGround_, defAir_, defTaitan_, defCity_;
};

}  // namespace varo
