#include "app/models/battle/ArmyMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/models/ManagerSupport.h"

namespace varo {

ArmyMgr::ArmyMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({replyRow(
        ArmyCmd::RequestArmyListBack, [this](const ArmyCmd::ArmyList& r) { ReqArmyListRsp(r); },
        firstDataUndecoded("ArmyMgr"))}));
    ArmyCmd::registerallpbfiles();
}

void ArmyMgr::ReqArmyList() { ArmyCmd::sendRequestArmyList(); }

void ArmyMgr::Refresh() { armies_.clear(); }

void ArmyMgr::ReqArmyListRsp(const ArmyCmd::ArmyList& reply) {
    // Listed armies replace those of the same id; the others stay.
    for (const auto& army : reply.armyList) armies_[army.armyID] = army;
    sendInitNotice("ArmyMgr");
}

namespace {
const ManagerRegistration<ArmyMgr> registration{"ArmyMgr"};
}  // namespace

}  // namespace varo
