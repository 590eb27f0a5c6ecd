#include "app/logic/BattleLogic.h"

#include "app/ModuleMgr.h"
#include "app/constant/StateDefine.h"
#include "app/models/barracks/BarracksMgr.h"

namespace varo::BattleLogic {

CityCmd::AmountList GetCutCityIdleTroop(bool withLocked) {
    CityCmd::AmountList idle;
    for (const auto& [id, item] : mgr<BarracksMgr>().troopsOf(BarracksMgr::kArmy)) {
        if (!withLocked && !item.isUnlocked()) continue;
        const int64_t count = item.stateCount(StateDefine::TroopState::Troop_Idle);
        if (count > 0) idle.push_back({id, count});
    }
    return idle;
}

}  // namespace varo::BattleLogic
