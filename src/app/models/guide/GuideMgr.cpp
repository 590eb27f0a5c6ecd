#include "app/models/guide/GuideMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/models/ManagerSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/Node.h"

namespace varo {

GuideMgr::GuideMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({replyRow(
        GuideCmd::RequestGuideListBack, [this](const GuideCmd::GuideList& r) { GuideDataRsp(r); },
        firstDataUndecoded("GuideMgr"))}));
    GuideCmd::registerallpbfiles();
}

void GuideMgr::RequestGuideData() { GuideCmd::sendRequestGuideList(); }

void GuideMgr::StartTriggerGuide(int64_t guideID, bool force) {
    plat::logInfof("GuideMgr: guide {} asked to start (force {}); the tutorial's guides are not built yet", guideID,
                   force);
}

void GuideMgr::GuideDataRsp(const GuideCmd::GuideList& reply) {
    for (const auto& e : reply.stepstate) ResetData(e.step, e.state);
    sendInitNotice("GuideMgr");
}

void GuideMgr::SetGuideWidget(int64_t guideId, int64_t step, plat::Node* widget,
                              std::function<void(plat::Node&)> action, bool hide) {
    if (hide || !widget) return;
    guideWidgets_[{guideId, step}] = {widget->weak_from_this(), std::move(action)};
}

const GuideMgr::GuideWidget* GuideMgr::guideWidget(int64_t guideId, int64_t step) const {
    auto it = guideWidgets_.find({guideId, step});
    return it == guideWidgets_.end() ? nullptr : &it->second;
}

namespace {
const ManagerRegistration<GuideMgr> VARO_UNIQUE_NAME(registration){"GuideMgr"};
}  // namespace

}  // namespace varo
