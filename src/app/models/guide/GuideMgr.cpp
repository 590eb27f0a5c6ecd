#include "app/models/guide/GuideMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/constant/globalcmd.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/general/CmdPB.h"

namespace varo {

GuideMgr::GuideMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace globalcmd;
    addReplyRows({replyRow(CMD_GAME_GUILD, STC_GUILD_UPDATE_STEP_BACK, "tutorial.StepStatePB",
                           [this](const plat::Record& body) { GuideDataRsp(body); })});
    CmdPB::registerpbformodule("Guide");
}

void GuideMgr::RequestGuideData() { sendHeaderOnly(globalcmd::CMD_GAME_GUILD, globalcmd::CTS_GUILD_UPDATE_STEP); }

void GuideMgr::GuideDataRsp(const plat::Record& body) {
    for (const auto& e : listField(body, "stepstate"))
        ResetData(plat::field<int64_t>(e, "step", 0), plat::field<bool>(e, "state", false));
    sendInitNotice("GuideMgr");
}

namespace {
const ManagerRegistration<GuideMgr> registration{"GuideMgr"};
}  // namespace

}  // namespace varo
