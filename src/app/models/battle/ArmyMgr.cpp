#include "app/models/battle/ArmyMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/constant/globalcmd.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/general/CmdPB.h"

namespace varo {

ArmyMgr::ArmyMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace globalcmd;
    addReplyRows({replyRow(CMD_ARMY_MODULE, STC_REQUEST_ARMYLIST_BACK, "tutorial.ArmyInfoListPB",
                           [this](const plat::Record& body) { ReqArmyListRsp(body); })});
    CmdPB::registerpbformodule("Army");
}

void ArmyMgr::ReqArmyList() { sendHeaderOnly(globalcmd::CMD_ARMY_MODULE, globalcmd::CTS_REQUEST_ARMYLIST); }

void ArmyMgr::Refresh() {
    armies_.clear();
    removeAllModuleEventListeners();
}

void ArmyMgr::ReqArmyListRsp(const plat::Record& body) {
    // Listed armies replace those of the same id; the others stay.
    for (const auto& r : listField(body, "armyList")) {
        ArmyData army = ArmyData::fromRecord(r);
        armies_[army.armyID] = army;
    }
    sendInitNotice("ArmyMgr");
}

namespace {
const ManagerRegistration<ArmyMgr> registration{"ArmyMgr"};
}  // namespace

}  // namespace varo
