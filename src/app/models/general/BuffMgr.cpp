#include "app/models/general/BuffMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/constant/globalcmd.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/general/CmdPB.h"

namespace varo {

namespace {

constexpr const char* kBuffList = "tutorial.BuffPropertyListPB";

BuffRecord readBuff(const plat::Record& buff) {
    BuffRecord r;
    const plat::Record& timeInfo = recordField(buff, "timeInfo");
    r.timeID = plat::field<int64_t>(timeInfo, "timeID", 0);
    r.remaining = plat::field<int64_t>(timeInfo, "remaining", 0);
    r.buffType = plat::field<int64_t>(buff, "buffType", 0);
    for (const auto& p : listField(buff, "addProperty"))
        r.addProperty.emplace_back(plat::field<int64_t>(p, "addPropertyID", 0), plat::field<double>(p, "value", 0));
    return r;
}

}  // namespace

BuffMgr::BuffMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace globalcmd;
    addReplyRows({replyRow(CMD_BUFF_MODULE, STC_REQUEST_BUFF_PROPERTY_LIST_BACK, kBuffList,
                           [this](const plat::Record& body) { BuffListRsp(body); })});
    CmdPB::registerpbformodule("Buff");
}

void BuffMgr::ReqBuffList() {
    CmdPB::sendpbtable(globalcmd::CMD_BUFF_MODULE, globalcmd::CTS_REQUEST_BUFF_PROPERTY_LIST, plat::Record::object(),
                       kBuffList);
}

void BuffMgr::clearData() { bufflist_.clear(); }

void BuffMgr::BuffListRsp(const plat::Record& body) {
    // A buff missing from the new list, or run out in it, is no longer held.
    bufflist_.clear();
    for (const auto& buff : listField(body, "buffList")) {
        BuffRecord r = readBuff(buff);
        if (r.remaining > 0) bufflist_[r.timeID] = std::move(r);
    }
    sendInitNotice("BuffMgr");
}

namespace {
const ManagerRegistration<BuffMgr> registration{"BuffMgr"};
}  // namespace

}  // namespace varo
