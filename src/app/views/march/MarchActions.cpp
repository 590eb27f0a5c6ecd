/*
 * Carries out two orders for a march: calling the army home and opening the speed-up items.
 * recall() prepares one send step and either runs it at once or hands it to the portal's item
 * window; speedUp() turns the march into arguments for the items screen.
 */
#include "app/views/march/MarchActions.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/items/PropWindow.h"
#include "app/logic/MarchRules.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/widgets/PopupPlacement.h"

namespace varo::marchactions {

namespace {
constexpr int kItemWindowZ = 100;
}

bool recall(const MarchEntry& march, std::function<void()> sent) {
    const marchrules::Recall rule = marchrules::recallRule(march.cate);
    if (rule == marchrules::Recall::None) return false;
    const int64_t armyID = march.armyInfo.armyID;
    // Holds the id and callback by value, as the item window may run it after recall() has
    // returned.
    auto send = [armyID, sent] {
        mgr<ArmyMgr>().ReqCallBackArmy(armyID);
        if (sent) sent();
    };
    if (rule == marchrules::Recall::Free || mgr<BagMgr>().GetCountByOID(marchrules::kTownPortal) >= 1) {
        send();
        return true;
    }
    PropWindow::Param param;
    param.objID = marchrules::kTownPortal;
    param.useCallback = [send](UIButton*) { send(); };
    functionCommon::addWidgetToCurWindow(PropWindow::create(param), kItemWindowZ);
    return true;
}

void speedUp(const MarchEntry& march, bool popToRoot) {
    using WholeDefine::QueueType::MarchQue;
    // Written through the const march, so the caller's record sees the new queueCate too.
    if (march.timeInfo) march.timeInfo->queueCate = MarchQue;
    plat::Record args = QueueLogic::speedUpArgs(MarchQue, march.timeInfo ? march.timeInfo->timeID : 0,
                                                QueueLogic::speedTitle(MarchQue), objectCateID::EXPEDITION_ITEM);
    args["armyID"] = march.armyInfo.armyID;
    navigator().pushViewController(VARO_SCREEN("UseItemsController"), args, popToRoot);
}

}  // namespace varo::marchactions
