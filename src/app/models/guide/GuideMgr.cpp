#include "app/models/guide/GuideMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/models/ManagerSupport.h"

namespace varo {

GuideMgr::GuideMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({replyRow(
        GuideCmd::RequestGuideListBack, [this](const GuideCmd::GuideList& r) { GuideDataRsp(r); },
        firstDataUndecoded("GuideMgr"))}));
    GuideCmd::registerallpbfiles();
}

void GuideMgr::RequestGuideData() { GuideCmd::sendRequestGuideList(); }

void GuideMgr::GuideDataRsp(const GuideCmd::GuideList& reply) {
    for (const auto& e : reply.stepstate) ResetData(e.step, e.state);
    sendInitNotice("GuideMgr");
}

namespace {
const ManagerRegistration<GuideMgr> registration{"GuideMgr"};
}  // namespace

}  // namespace varo
