#include "app/models/battle/ArmyMgr.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/TimerItem.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"

namespace varo {

namespace {
int64_t now() { return TimerItem::deviceSecond(); }
}  // namespace

ArmyMgr::ArmyMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({
        replyRow(ArmyCmd::ReqToBattleBack, [this](const ArmyCmd::ErrReply& r) { ReqToBattleRsp(r); }),
        replyRow(ArmyCmd::DeclareBattleBack, [this](const ArmyCmd::ErrReply& r) { ReqAllianceDecBattleRsp(r); }),
        replyRow(
            ArmyCmd::RequestArmyListBack, [this](const ArmyCmd::ArmyList& r) { ReqArmyListRsp(r); },
            firstDataUndecoded("ArmyMgr")),
        replyRow(ArmyCmd::AddArmy, [this](const ArmyData& r) { AddArmyRsp(r); }),
        replyRow(ArmyCmd::BackCityArmy, [this](const ArmyData& r) { BackCityArmyRsp(r); }),
        replyRow(ArmyCmd::QueueSpeedUpBack, [this](const ArmyCmd::SpeedUpBack& r) { ReqSpeedUpBattleQueueRsp(r); }),
        replyRow(ArmyCmd::BackCityArmyBack, [this](const ArmyCmd::BackCityBack& r) { ReqCallBackArmyRsp(r); }),
        replyRow(ArmyCmd::BusinessBack, [this](const ArmyCmd::ErrReply& r) { ReqBusinessRsp(r); }),
        replyRow(ArmyCmd::FightRecordBack, [this](const ArmyCmd::BattleRecord& r) { FightRecord(r); }),
    }));
    ArmyCmd::registerallpbfiles();
    // The speed-up item screens reach the march speed-up through the queue requests.
    own(QueueRequests::setMarchSpeedUp(
        [this](int64_t armyID, int64_t timeID, int64_t objectID, bool buy, std::optional<int64_t> shopID) {
            ReqSpeedUpBattleQueue(armyID, timeID, objectID, buy, shopID);
        }));
    helpTime_ = resourceTime_ = now();
}

void ArmyMgr::ReqToBattle(const ArmyCmd::March& march) {
    if (march.cate == BattleQueue_Cate::BattleQueue_Help) {
        if (helpTime_ > now()) {
            ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_interval_time_tip"));
            return;
        }
        helpTime_ = now() + WholeDefine::HelpIntervalTime;
    }
    ArmyCmd::sendRequertToBattle(march);
}

void ArmyMgr::ReqAllianceDecBattle(const std::optional<ObjectIdPair>& heroID, const KeyValueList& troop,
                                   const MapPoint& defPos, int64_t time, const std::optional<ObjectIdPair>& titanID) {
    const MapPoint atkPos = mgr<CityMgr>().GetCurrentCityPos().value_or(MapPoint{});
    ArmyCmd::sendRequertAllianceDecBattle(heroID, troop, atkPos, defPos, time, titanID);
}

void ArmyMgr::ReqArmyList() { ArmyCmd::sendRequestArmyList(); }

void ArmyMgr::ReqSpeedUpBattleQueue(int64_t armyID, int64_t queueID, int64_t itemID, bool isbuy,
                                    std::optional<int64_t> shopID) {
    ArmyCmd::sendQueueSpeedUp(armyID, queueID, itemID, isbuy, shopID);
}

void ArmyMgr::ReqCallBackArmy(int64_t armyID) {
    recallsOut_.insert(armyID);
    ArmyCmd::sendBackCityArmy(armyID);
}

bool ArmyMgr::ReqBusiness(const MapPoint& targetPos, int64_t playerID, const KeyValueList& resource, int64_t cate) {
    if (resourceTime_ > now()) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_Business_time_tip"));
        return false;
    }
    resourceTime_ = now() + WholeDefine::BusinessIntervalTime;
    ArmyCmd::sendRequertBusiness(targetPos, playerID, resource, cate);
    return true;
}

const ArmyData* ArmyMgr::GetArmyData(int64_t armyID) const {
    auto it = armies_.find(armyID);
    return it == armies_.end() ? nullptr : &it->second;
}

int64_t ArmyMgr::GetArmyTroopCount(int64_t armyID) const {
    const ArmyData* army = GetArmyData(armyID);
    return army ? army->GetArmyTroopCount() : 0;
}

KeyValueList ArmyMgr::SortArmyTrooplist(KeyValueList list) const {
    const auto& order = TroopLT::GetArmsSortIdList();
    auto indexOf = [&](int64_t key) {
        auto it = std::find(order.begin(), order.end(), key);
        return it == order.end() ? 0 : static_cast<int64_t>(it - order.begin()) + 1;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return indexOf(a.first) < indexOf(b.first); });
    return list;
}

void ArmyMgr::SaveIsFromSearch(std::optional<bool> flag) { isFromSearch_ = flag.value_or(false); }

void ArmyMgr::SaveIsFromSearchPoint(const MapPoint& point) {
    isFromSearchPoint_ = isFromSearch_ ? std::optional(point) : std::nullopt;
}

void ArmyMgr::clearData() {
    armies_.clear();
    helpTime_ = resourceTime_ = now();
    isFromSearch_ = false;
    isFromSearchPoint_.reset();
    recallsOut_.clear();
}

// The listeners stay: the screens that hold them outlive a new game start.
void ArmyMgr::Refresh() { clearData(); }

void ArmyMgr::ReqToBattleRsp(const ArmyCmd::ErrReply& reply) {
    if (reply.err == ErrDefine::Err_None) return;
    // Any failed march opens the reinforcement guard again at once.
    helpTime_ = now();
    if (isFromSearch_ && isFromSearchPoint_) mgr<WorldMapMgr>().ReqMapData(*isFromSearchPoint_);
    ErrHandle::Handle(static_cast<int>(reply.err));
}

void ArmyMgr::ReqAllianceDecBattleRsp(const ArmyCmd::ErrReply& reply) {
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
}

void ArmyMgr::ReqArmyListRsp(const ArmyCmd::ArmyList& reply) {
    // Listed armies replace those of the same id; the others stay.
    for (const auto& army : reply.armyList) armies_[army.armyID] = army;
    sendInitNotice("ArmyMgr");
}

void ArmyMgr::AddArmyRsp(const ArmyData& army) {
    armies_[army.armyID] = army;
    dispatchEvent(ArmyDataRefresh{});
}

void ArmyMgr::BackCityArmyRsp(const ArmyData& army) { armies_.erase(army.armyID); }

void ArmyMgr::ReqSpeedUpBattleQueueRsp(const ArmyCmd::SpeedUpBack& reply) {
    if (reply.err == ErrDefine::Err_None) {
        Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
        dispatchEvent(MarchSpeedup{reply.queueID, reply.armyData});
        mgr<WorldMapMgr>().startMarchCountdown(reply.armyData);
        TimeQueueMgr::announce(WholeDefine::OperateType::CHANGE, WholeDefine::QueueType::MarchQue);
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    Feedback::stopWaiting();
}

void ArmyMgr::ReqCallBackArmyRsp(const ArmyCmd::BackCityBack& reply) {
    // A refusal may name no army: then every recall waiting is answered.
    if (reply.armyID != 0)
        recallsOut_.erase(reply.armyID);
    else
        recallsOut_.clear();
    dispatchEvent(RecallAnswered{reply.armyID, reply.err});
    if (reply.err != ErrDefine::Err_None) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    if (reply.queueID > 0) dispatchEvent(CallbackArmy{reply.armyID, reply.queueID});
}

void ArmyMgr::ReqBusinessRsp(const ArmyCmd::ErrReply& reply) {
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchEvent(BusinessAnswered{reply.err});
}

void ArmyMgr::FightRecord(const ArmyCmd::BattleRecord& record) {
    curBattleRecord_ = record;
    // Only a record with a defender row is a battle to replay.
    if (record.hasDefender()) mgr<FightMgr>().InitArmyData(record);
}

namespace {
const ManagerRegistration<ArmyMgr> VARO_UNIQUE_NAME(registration){"ArmyMgr"};
}  // namespace

}  // namespace varo
