/*
 * Keeps the campaign state as the server last sent it: ReqPVEData only sends the request, and the
 * registered reply handler later overwrites the four fields and tells the listeners.
 */
#include "app/models/pve/PVEMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/constant/ViewEventEnum.h"
#include "app/models/ManagerSupport.h"
#include "app/models/gViewEvent.h"

namespace varo {

PVEMgr::PVEMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    own(addReplyRows({replyRow(
        PVECmd::ZoneDataBack, [this](const PVECmd::ChapterList& r) { ZoneDataRsp(r); },
        firstDataUndecoded("PVEMgr"))}));
    PVECmd::registerallpbfiles();
}

void PVEMgr::ReqPVEData() { PVECmd::sendPVEData(); }

void PVEMgr::clearData() {
    vitality_ = 0;
    money_ = 0;
    chapters_.clear();
    explores_.clear();
}

void PVEMgr::ZoneDataRsp(const PVECmd::ChapterList& reply) {
    vitality_ = reply.vitality;
    money_ = reply.money;
    // Replaced, not merged: a chapter the reply leaves out is gone. Both notices below come last,
    // so listeners read the new state.
    chapters_ = reply.chapterList;
    explores_ = reply.exploreList;
    sendInitNotice("PVEMgr");
    gViewEvent().dispatchEvent(ViewEvents::PveGetRewardSuccess{});
}

namespace {
const ManagerRegistration<PVEMgr> registration{"PVEMgr"};
}  // namespace

}  // namespace varo
