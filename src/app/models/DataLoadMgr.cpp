/*
 * Sends a fixed set of first requests, spaced out in time, and announces when their managers have
 * reported. ItemCenter's data event starts the sending through ItemCenterCallBack; InitNotice
 * events then reach MgrCallBack, which ticks managers off in mstate_ until ready() holds. Refresh
 * resets those ticks and both flags, and drops requests still waiting.
 */
#include "app/models/DataLoadMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/ManagerSupport.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/dataAnalysis/dorvikFunction.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {

// Each name has to equal the moduleName its manager puts in InitNotice, since mstate_ is keyed by
// it. With a name that no notice carries, ready() would stay false and the data-ready event would
// not fire.
const std::vector<DataLoadMgr::FirstRequest>& DataLoadMgr::moduleFuncs() {
    static const std::vector<FirstRequest> funcs = {
        {"BuffMgr", [] { mgr<BuffMgr>().ReqBuffList(); }},        {"TaskMgr", [] { mgr<TaskMgr>().InitTask(); }},
        {"ArmyMgr", [] { mgr<ArmyMgr>().ReqArmyList(); }},        {"WorldMapMgr", [] { mgr<WorldMapMgr>().Init(); }},
        {"GuideMgr", [] { mgr<GuideMgr>().RequestGuideData(); }}, {"PVEMgr", [] { mgr<PVEMgr>().ReqPVEData(); }},
    };
    return funcs;
}

DataLoadMgr::DataLoadMgr(const plat::Record& properties) : Manager(properties) {
    // Their reply handlers must exist before any request goes out.
    mgr<ItemCenter>(), mgr<TaskMgr>(), mgr<BuffMgr>(), mgr<EquipCardMgr>(), mgr<WorldMapMgr>(), mgr<BarracksMgr>(),
        mgr<ArmyMgr>(), mgr<AllianceBaseMgr>(), mgr<AllianceExtMgr>(), mgr<GuideMgr>(), mgr<TaiTanMgr>(), mgr<PVEMgr>(),
        mgr<MarchAppearanceMgr>();
    // Fills mstate_ before the listeners below are attached, so no notice is recorded and then
    // wiped.
    Refresh();
    own(mgr<ItemCenter>().addEventListener<ItemCenter::DataReady>([this] { ItemCenterCallBack(); }));
    own(gViewEvent().addEventListener([this](const ViewEvents::InitNotice& e) { MgrCallBack(e.moduleName); }));
    own(onSessionEnd([this] { cancelRequests("the session ended"); }));
}

void DataLoadMgr::Refresh() {
    cancelRequests("the manager is refreshed");
    mstate_.clear();
    for (auto& f : moduleFuncs()) mstate_[f.manager] = false;
    // Arms the event again: after a Refresh all of the listed managers must report anew before it
    // fires.
    isinit_ = true;
    dataReady_ = false;
}

void DataLoadMgr::ItemCenterCallBack() {
    mstate_["ItemCenter"] = true;
    double delay = 0;
    for (auto& f : moduleFuncs()) {
        auto request = f.request;
        ++requestsLeft_;
        // The first request has delay 0, the second 0.1 s, and so on up to 0.5 s for the sixth.
        firstRequests_ += plat::sharedScheduler().performWithDelay(
            [this, request] {
                const auto run = request;  // the last one ends the batch, this entry with it
                // The count is unsigned, so the test against 0 keeps it from wrapping round.
                if (requestsLeft_ > 0 && --requestsLeft_ == 0) firstRequests_.clear();
                run();
            },
            delay, this);
        delay += kRequestSpacing;
    }
}

void DataLoadMgr::cancelRequests(const char* why) {
    if (requestsLeft_ > 0) plat::logInfof("DataLoadMgr: {} first requests not sent: {}", requestsLeft_, why);
    requestsLeft_ = 0;
    firstRequests_.clear();
}

bool DataLoadMgr::ready() const {
    // Only the listed managers count; the "ItemCenter" entry and other names recorded in mstate_
    // have no effect here.
    for (auto& f : moduleFuncs()) {
        auto it = mstate_.find(f.manager);
        if (it == mstate_.end() || !it->second) return false;
    }
    return true;
}

void DataLoadMgr::MgrCallBack(const std::string& name) {
    mstate_[name] = true;
    if (!ready() || !isinit_) return;
    // Lowered before the event goes out, so a notice raised by one of its listeners cannot fire it
    // a second time.
    isinit_ = false;
    dataReady_ = true;
    plat::logInfo("DataLoadMgr: game data ready");
    dispatchEvent(GameDataReady{});
    dorvikFunction::pushLoginData();
}

namespace {
const ManagerRegistration<DataLoadMgr> VARO_UNIQUE_NAME(registration){"DataLoadMgr"};
}  // namespace

}  // namespace varo
