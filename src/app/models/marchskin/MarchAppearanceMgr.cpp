/*
 * Keeps one entry per march skin in a map sorted by id, filled from the table with the skins
 * locked and then updated from server replies. A request leaves through ReqAppearanceData or
 * ReqUseAppearance; its answer arrives in listRsp or useRsp, passes through initAppearanceListWith
 * into the entries and ends in a MarchAppearanceDataBack event. Sending a request changes no
 * status, so readers see the last listed state until the answer is applied.
 */
#include "app/models/marchskin/MarchAppearanceMgr.h"

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/TableLoader.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Modules.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/shop/ShopMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {
namespace md = MarchAppearanceDefine;
}  // namespace

void MarchAppearanceItem::refreshData(std::optional<int64_t> status, std::optional<int64_t> timeID) {
    if (status) status_ = *status;
    if (timeID) timeID_ = *timeID;
}

// Writes into the existing shared record instead of replacing the pointer, so whoever holds
// timeInfo() sees the new values and the timer is started on that same record.
void MarchAppearanceItem::SetTimeInfo(const TimeInfo& timeInfo) {
    *timeInfo_ = timeInfo;
    if (!timer_) timer_ = std::make_unique<TimerItem>();
    timer_->start(timeInfo_);
}

// Drops the timer but keeps the last TimeInfo; getTimer() returns null until SetTimeInfo builds a
// new one.
void MarchAppearanceItem::StopTimer() {
    if (timer_) timer_->removeTime();
    timer_.reset();
}

MarchAppearanceMgr::MarchAppearanceMgr(const plat::Record& properties)
    : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    own(addReplyRows({
        replyRow(MarchAppearanceCmd::ReqAppearanceInfoBack,
                 [this](const MarchAppearanceCmd::IconList& r) { listRsp(r); }),
        replyRow(MarchAppearanceCmd::UseAppearanceBack, [this](const MarchAppearanceCmd::IconList& r) { useRsp(r); }),
    }));
    MarchAppearanceCmd::registerallpbfiles();
    initAppearanceList();
}

void MarchAppearanceMgr::initAppearanceList() { initAppearanceList(config::loadTable("L_MarchIcon")); }

void MarchAppearanceMgr::initAppearanceList(const config::Table& skins) {
    appearanceList_.clear();
    // A skin has one row per offer (its lives); the first row of an id says
    // whether it is free: `Free` 0 needs no activation and never expires.
    for (const auto& row : skins.rows()) {
        const auto id = row.integer("id");
        if (!id) {
            plat::logError(row.describe("id", "no skin id; the row is skipped"));
            continue;
        }
        if (appearanceList_.contains(*id)) continue;
        // A Free cell that yields no integer counts as 0. Rows 8001 with Free 0 and then 8001 with
        // Free 1 leave the skin free, since the second is skipped above.
        appearanceList_.try_emplace(*id, *id, md::status::Type_Lock, row.integer("Free").value_or(0) == 0);
    }
}

void MarchAppearanceMgr::ReqAppearanceData() {
    listenForPurchases();
    MarchAppearanceCmd::sendReqAppearanceInfo();
}

void MarchAppearanceMgr::listenForPurchases() {
    // Repeated requests keep the one subscription while it is active.
    if (purchases_.active()) return;
    // A skin bought in its shop changes what the player holds: ask again.
    purchases_ = mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::ShopChanged& e) {
        if (e.managerID == md::kSkinShopID && e.op == WholeDefine::OperateType::CHANGE)
            MarchAppearanceCmd::sendReqAppearanceInfo();
    });
}

void MarchAppearanceMgr::ReqUseAppearance(int64_t appearanceID) { MarchAppearanceCmd::sendUseAppearance(appearanceID); }

int64_t MarchAppearanceMgr::getCurAppearanceID() const {
    // Ids are walked upwards, so the lowest wins if several are marked in use.
    for (const auto& [id, item] : appearanceList_)
        if (item.getStatus() == md::status::Type_Using) return id;
    return md::appearances::Appearance_1;
}

// The pointers refer to the map's own entries: server replies leave them valid, initAppearanceList
// ends them.
std::vector<const MarchAppearanceItem*> MarchAppearanceMgr::getAppearanceList() const {
    std::vector<const MarchAppearanceItem*> out;
    for (const auto& [id, item] : appearanceList_) out.push_back(&item);
    return out;
}

void MarchAppearanceMgr::initAppearanceListWith(const MarchAppearanceCmd::IconList& reply) {
    for (const auto& icon : reply.list) {
        // An id the table lacks is added as not free; a known one keeps its free flag. Skins
        // absent from the reply keep their state.
        auto [it, added] = appearanceList_.try_emplace(icon.iconID, icon.iconID, icon.status, false);
        it->second.refreshData(icon.status, icon.timeID);
        // An entry without time info leaves a running countdown alone; with it, the countdown
        // restarts on a fresh timer.
        if (icon.timeInfo) {
            it->second.StopTimer();
            it->second.SetTimeInfo(*icon.timeInfo);
        }
    }
}

void MarchAppearanceMgr::listRsp(const MarchAppearanceCmd::IconList& reply) {
    if (reply.err == ErrDefine::Err_None)
        initAppearanceListWith(reply);
    else
        ErrHandle::Handle(static_cast<int>(reply.err));
    // Both announcements follow an error too; the entries then stand as they were.
    sendInitNotice("MarchAppearanceMgr");
    dispatchEvent(MarchAppearanceDataBack{});
}

void MarchAppearanceMgr::useRsp(const MarchAppearanceCmd::IconList& reply) {
    // A refusal is announced too: the screen that waits on its use button
    // gets it back and shows the states unchanged.
    if (reply.err != ErrDefine::Err_None)
        ErrHandle::Handle(static_cast<int>(reply.err));
    else
        initAppearanceListWith(reply);
    dispatchEvent(MarchAppearanceDataBack{});
}

namespace {
const ManagerRegistration<MarchAppearanceMgr> VARO_UNIQUE_NAME(registration){"MarchAppearanceMgr"};

// The main scene's schedule asks for the skins once per login.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // This only stores the hook; the manager is looked up when the hook runs, not during static
    // initialization.
    functionCommon::setFirstRequestHook("MarchAppearanceMgr:ReqAppearanceData",
                                        [] { mgr<MarchAppearanceMgr>().ReqAppearanceData(); });
    return true;
}();
}  // namespace

}  // namespace varo
