/*
 * Routes server replies and queue changes to the turrets and to listeners. Repairs are not tracked
 * by a list of its own: turretOfRepair searches the current city's buildings for the timer id, and
 * the turret found updates the shared repair book and announces the result. Unlock and repair
 * replies share one handler, and tag-area records are passed on to the city item.
 */
#include "app/models/troops/BuildingBattryMgr.h"

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Modules.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

// QueueHolder is built before the member repairs_, so its constructor may keep the address but
// must not use the book yet.
BuildingBattryMgr::BuildingBattryMgr(const plat::Record& properties)
    : Manager(properties),
      WithModuleEvent(this),
      QueueHolder({&repairs_}, {.offersRemoval = true, .endsOnZero = false}) {
    using namespace BuildBartteryCmd;
    own(addReplyRows({
        replyRow(UnlockBatteryBack, [this](const BatteryReply& r) { ReqDataRsp(r); }),
        replyRow(RepairBatteryBack, [this](const BatteryReply& r) { ReqDataRsp(r); }),
        replyRow(UnlockTagAreaBack, [this](const SingleData& r) { unlockTagRsp(r); }),
        replyRow(UpdateCityTagAreaData, [this](const BuildBartteryCmd::TagAreaData& r) { updateAreaTagRsp(r); }),
    }));
    BuildBartteryCmd::registerallpbfiles();
}

// The match is on getTimeID, which a turret keeps after its repair ended, so a turret found here
// may have no repair running.
BuildingBatteryItem* BuildingBattryMgr::turretOfRepair(int64_t timeID) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // An id of 0 stands for no repair, so it is turned away before any turret is compared.
    if (!city || timeID <= 0) return nullptr;
    // The ground turret first, then the anti-air one.
    for (int64_t type : {Build_Cate::Build_Battery_2, Build_Cate::Build_Battery_1}) {
        auto it = city->BuildingList().find(type);
        if (it == city->BuildingList().end()) continue;
        for (const auto& [instance, b] : it->second)
            if (auto* turret = dynamic_cast<BuildingBatteryItem*>(b.get()); turret && turret->getTimeID() == timeID)
                return turret;
    }
    return nullptr;
}

void BuildingBattryMgr::UpdateTimeQueue(const TimeInfo& record) {
    if (BuildingBatteryItem* turret = turretOfRepair(record.timeID)) {
        // The turret announces the change or the end itself; nothing follows.
        turret->setBatteryRepairTimer(record);
        return;
    }
    // With no turret to take it, the record is not stored; listeners only get a CHANGE under the
    // record's own queue kind.
    plat::logWarnf("BuildingBattryMgr: no turret runs the repair {}", record.timeID);
    TimeQueueMgr::announce(WholeDefine::OperateType::CHANGE, record.queueCate, record.timeID);
}

void BuildingBattryMgr::RemoveTimeQueue(int64_t timeID, int64_t queueType) {
    (void)queueType;
    BuildingBatteryItem* turret = turretOfRepair(timeID);
    if (!turret) return;
    // A copy, because repairTime() refers to the turret's live record. Keeping the id and setting
    // remaining to 0 sends setBatteryRepairTimer down its end branch, which clears the book entry
    // and announces REMOVE.
    TimeInfo ended = turret->repairTime();
    ended.remaining = 0;
    turret->setBatteryRepairTimer(ended);
}

void BuildingBattryMgr::ReqDataRsp(const BuildBartteryCmd::BatteryReply& reply) {
    // Stored before the events go out, so a listener can read it through getReqDataRsp. Repair
    // replies come this way too, so the same events also follow a repair.
    lastReply_ = reply;
    if (reply.err == ErrDefine::Err_None)
        dispatchEvent(BatteryUnlockDataRefresh{});
    else
        ErrHandle::Handle(static_cast<int>(reply.err));
    // Either way the unlock is answered: a refused one may be asked again.
    dispatchModuleEvent(UnlockAnswered{reply.err});
}

void BuildingBattryMgr::unlockTagRsp(const BuildBartteryCmd::SingleData& reply) {
    // Success changes nothing here; the tags are set by updateAreaTagRsp.
    if (reply.value != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.value));
}

void BuildingBattryMgr::updateAreaTagRsp(const BuildBartteryCmd::TagAreaData& push) {
    CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) {
        plat::logInfo("BuildingBattryMgr: a tag-area record without a current city is dropped");
        return;
    }
    // The city takes the tags before the event, so listeners that read them back see the new list.
    city->SetTagAreaData({push.lockTagList});
    dispatchEvent(UnlockBuildTagRefresh{});
}

namespace {
const ManagerRegistration<BuildingBattryMgr> VARO_UNIQUE_NAME(registration){"BuildingBattryMgr"};
}  // namespace

}  // namespace varo
