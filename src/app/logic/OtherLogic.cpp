/*
 * Builds an alliance label from the cached player record, and gives a bare pair of brackets when
 * there is none.
 */
#include "app/logic/OtherLogic.h"

#include "app/Mgr.h"
#include "app/models/player/other/OtherMgr.h"

namespace varo::OtherLogic {

std::string GetAllianceNameWithSign(std::optional<int64_t> playerID) {
    auto record = mgr<OtherMgr>().GetPlayerData(playerID);
    if (!record) return "()";
    return "(" + record->allianceTay + ")" + record->allianceName;
}

}  // namespace varo::OtherLogic
