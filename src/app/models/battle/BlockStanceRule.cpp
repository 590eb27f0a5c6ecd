#include "app/models/battle/BlockStanceRule.h"
#include "app/ModuleCatalogue.h"

#include "app/Mgr.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/troops/BarracksLogic.h"

namespace varo {

namespace TT = WholeDefine::TroopType;

void BlockStanceRule::clean() {
    for (Blocks* g : {&atkGround_, &atkAir_, &atkTaitan_, &defGround_, &defAir_, &defTaitan_, &defCity_}) g->clear();
}

std::optional<int64_t> BlockStanceRule::GetArmyCate(int64_t troopID) {
    if (troopID == 0) return std::nullopt;
    if (troopID >= 24000 && troopID <= 24100) return TT::TaiTan;
    return BarracksLogic::GetTroopInhibitInfo(troopID).Cate.value_or(TT::Infantry);
}

void BlockStanceRule::AllocationStance() {
    const FightMgr& fight = mgr<FightMgr>();
    auto troopCate = [](int64_t id) { return BarracksLogic::GetTroopInhibitInfo(id).Cate; };
    auto isGround = [](std::optional<int64_t> c) {
        return c && (*c == TT::Infantry || *c == TT::Cavalry || *c == TT::Ranged);
    };
    for (const auto& b : fight.GetDefArmyData()) {
        if (b.troopID != 0 && b.troopID >= 80000) {
            const auto c = troopCate(b.troopID);
            if (isGround(c))
                defGround_.push_back(b);
            else if (c == TT::Trap)
                defCity_.push_back(b);
        } else if (b.troopID >= 24000 && b.troopID <= 24100) {
            defTaitan_.push_back(b);
        }
    }
    for (const auto& b : fight.GetAtkArmyData()) {
        if (b.troopID != 0 && b.troopID >= 80000) {
            if (isGround(troopCate(b.troopID))) atkGround_.push_back(b);
        } else if (b.troopID == 24000) {
            atkTaitan_.push_back(b);
        }
    }
    // A defender's titan beside its troops stands in the troop group (its
    // cell 10): a second or third defender group stands out of view and
    // only the city defences are ever slid in.
    if (!defGround_.empty() && !defTaitan_.empty()) {
        defGround_.insert(defGround_.end(), defTaitan_.begin(), defTaitan_.end());
        defTaitan_.clear();
    }
}

std::vector<int64_t> BlockStanceRule::GetAtkBlockDefine() const {
    std::vector<int64_t> out;
    if (!atkTaitan_.empty()) out.push_back(TT::TaiTan);
    if (!atkGround_.empty()) out.push_back(TT::Infantry);
    if (!atkAir_.empty()) out.push_back(TT::Ranged);
    return out;
}

std::vector<int64_t> BlockStanceRule::GetDefBlockDefine() const {
    if (!defGround_.empty() && !defAir_.empty() && !defCity_.empty()) return {TT::Infantry, TT::Trap, TT::Ranged};
    std::vector<int64_t> out;
    if (!defGround_.empty()) out.push_back(TT::Infantry);
    if (!defAir_.empty()) out.push_back(TT::Ranged);
    if (!defTaitan_.empty()) out.push_back(TT::TaiTan);
    if (!defCity_.empty()) out.push_back(TT::Trap);
    return out;
}

const BlockStanceRule::Blocks& BlockStanceRule::GetArmyByCate(int64_t side, int64_t key) const {
    static const Blocks none;
    switch (key) {
        case TT::Infantry:
            return GetGroundForces(side);
        case TT::Ranged:
            return GetAirForces(side);
        case TT::TaiTan:
            return GetTaiTanForces(side);
        case TT::Trap:
            return defCity_;
        default:
            return none;
    }
}

namespace {
const ManagerRegistration<BlockStanceRule> VARO_UNIQUE_NAME(registration){"BlockStanceRule"};
}  // namespace

}  // namespace varo
