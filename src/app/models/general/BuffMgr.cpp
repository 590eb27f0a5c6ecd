#include "app/models/general/BuffMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/models/ManagerSupport.h"

namespace varo {

BuffMgr::BuffMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({replyRow(
        BuffCmd::ReqBuffListBack, [this](const BuffCmd::BuffList& r) { BuffListRsp(r); },
        firstDataUndecoded("BuffMgr"))}));
    BuffCmd::registerallpbfiles();
}

void BuffMgr::ReqBuffList() { BuffCmd::sendReqBuffList(); }

void BuffMgr::clearData() { bufflist_.clear(); }

void BuffMgr::BuffListRsp(const BuffCmd::BuffList& reply) {
    // A buff missing from the new list, or run out in it, is no longer held.
    bufflist_.clear();
    for (const auto& buff : reply.buffList)
        if (buff.remaining > 0) bufflist_[buff.timeID] = buff;
    sendInitNotice("BuffMgr");
}

namespace {
const ManagerRegistration<BuffMgr> registration{"BuffMgr"};
}  // namespace

}  // namespace varo
