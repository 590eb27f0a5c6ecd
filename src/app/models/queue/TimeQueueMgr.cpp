/*
 * Sends speed-ups and cancels to the server and routes the answers to the manager that owns the
 * queue. The constructor obtains the owners and fills a map from queue type to owner; a speed-up
 * reply is routed by the type in its record, a cancel reply by searching the types for its timer
 * id. The owner then changes its own data and calls back through announce, which reaches the
 * listeners as a QueueChanged event. Both replies end the waiting indicator, whether they report
 * success or an error.
 */
#include "app/models/queue/TimeQueueMgr.h"

#include <array>
#include <string>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

// Holds a function instead of the manager itself, so building the table creates no manager; that
// can wait until the function is called.
struct OwnerRow {
    QueueOwner& (*owner)();
    std::vector<int64_t> types;
};

// Gives the table one plain function type for all the managers, with the conversion to the
// QueueOwner base done here.
template <class T>
QueueOwner& queueOwner() {
    return mgr<T>();
}

// In the order the owners are obtained (and so created).
const std::array<OwnerRow, 6>& ownerRows() {
    static const std::array<OwnerRow, 6> rows{{
        {queueOwner<CityMgr>, {WholeDefine::QueueType::BuildingProQue}},
        {queueOwner<BarracksMgr>,
         {WholeDefine::QueueType::ArmyProQue, WholeDefine::QueueType::TrapProQue, WholeDefine::QueueType::CureProQue,
          WholeDefine::QueueType::ArmoredProQue, WholeDefine::QueueType::AirharborProQue,
          WholeDefine::QueueType::ArmyCureProQue, WholeDefine::QueueType::ArmoredCureProQue,
          WholeDefine::QueueType::AirharborCureProQue, WholeDefine::QueueType::TaiTanRepair}},
        {queueOwner<EquipCardMgr>, {WholeDefine::QueueType::EquipMergeProQue}},
        {queueOwner<ResearchInstituteMgr>, {WholeDefine::QueueType::TechProQue}},
        {queueOwner<TaskMgr>,
         {WholeDefine::QueueType::OnlineQuestProQue, WholeDefine::QueueType::DailyQuestProQue,
          WholeDefine::QueueType::AllianceQuestProQue}},
        {queueOwner<BuildingBattryMgr>, {WholeDefine::QueueType::BatteryCureQue}},
    }};
    return rows;
}

}  // namespace

TimeQueueMgr::TimeQueueMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    own(addReplyRows({
        replyRow(TimeUpdateCmd::SpeedUpBack, [this](const TimeUpdateCmd::SpeedUpReply& r) { TimeSpeedUpRsp(r); }),
        replyRow(TimeUpdateCmd::CancelBack, [this](const TimeUpdateCmd::CancelReply& r) { CancelSpeedUpRsp(r); }),
        replyRow(TimeUpdateCmd::AllianceHelpFeedback,
                 [this](const TimeUpdateCmd::HelpFeedback& r) { AllianceHelpFeedBack(r); }),
    }));
    TimeUpdateCmd::registerallpbfiles();
    // Calling a row's function may create the manager. The map keeps plain pointers and owns
    // nothing, so the owners must live as long as replies are routed to them.
    for (const auto& row : ownerRows()) {
        QueueOwner& owner = row.owner();
        for (int64_t type : row.types) owners_[type] = &owner;
    }
}

QueueOwner* TimeQueueMgr::ownerOf(int64_t queueType) const {
    auto it = owners_.find(queueType);
    return it == owners_.end() ? nullptr : it->second;
}

// Without a count the message goes out with none, while the usage report counts one item.
void TimeQueueMgr::SpeedUp(int64_t timeID, int64_t itemObjectID, std::optional<int64_t> count) {
    TimeUpdateCmd::sendSpeedUp(timeID, itemObjectID, count);
    mgr<DataAnalysisMgr>().UseItem(itemObjectID, count.value_or(1));
}

void TimeQueueMgr::CancelTimeQueue(int64_t timeID) { TimeUpdateCmd::sendCancelSpeedUp(timeID); }

void TimeQueueMgr::dispatchQueueEvent(std::string_view operation, int64_t queueType, int64_t timeID) {
    dispatchModuleEvent(QueueChanged{std::string(operation), queueType, timeID});
}

void TimeQueueMgr::announce(std::string_view operation, int64_t queueType, int64_t timeID) {
    mgr<TimeQueueMgr>().dispatchQueueEvent(operation, queueType, timeID);
}

void TimeQueueMgr::TimeSpeedUpRsp(const TimeUpdateCmd::SpeedUpReply& reply) {
    if (reply.err == 0) {
        // The type comes from the reply's own record, so nothing about the request has to be
        // remembered.
        if (QueueOwner* owner = ownerOf(reply.timeInfo.queueCate)) {
            owner->UpdateTimeQueue(reply.timeInfo);
            Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
        } else {
            plat::logWarnf("TimeQueueMgr: a speed-up of queue type {} has no owner", reply.timeInfo.queueCate);
        }
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    Feedback::stopWaiting();
}

// The reply names a timer but no type, so the types are tried in order until an owner that offers
// removal has a queue with that timer.
void TimeQueueMgr::CancelSpeedUpRsp(const TimeUpdateCmd::CancelReply& reply) {
    if (reply.err == 0) {
        // Building and crafting queues go when their owners' pushes say so.
        for (int64_t type = WholeDefine::QueueType::NoDefineQue; type <= WholeDefine::QueueType::BatteryCureQue;
             ++type) {
            if (type == WholeDefine::QueueType::BuildingProQue || type == WholeDefine::QueueType::EquipMergeProQue)
                continue;
            QueueOwner* owner = ownerOf(type);
            if (!owner || !owner->offersRemoval()) continue;
            // One owner may serve several types, as the barracks do. Looking up type and timer
            // together makes sure that the type handed to the owner, and so to the REMOVE event,
            // is the one the queue was found under.
            if (!QueueLogic::GetTimeQueue(type, reply.timeID)) continue;
            owner->RemoveTimeQueue(reply.timeID, type);
            break;
        }
        // A cancelled bunker protection has no queue type of its own.
        mgr<CityMgr>().dispatchEvent(CityMgr::BunkerStateRefresh{reply.timeID});
    } else {
        ErrHandle::Handle(static_cast<int>(reply.err));
    }
    Feedback::stopWaiting();
}

// Changes no queue and, unlike the two replies above, ends no waiting.
void TimeQueueMgr::AllianceHelpFeedBack(const TimeUpdateCmd::HelpFeedback& reply) {
    PopInfo info;
    info.kind = PopInfoKind::AllianceHelpBK;
    info.value = reply.icon;
    info.name = functionCommon::filterEmoji(reply.helperName);
    Feedback::setPopInfo(info);
}

namespace {
const ManagerRegistration<TimeQueueMgr> VARO_UNIQUE_NAME(registration){"TimeQueueMgr"};
}  // namespace

}  // namespace varo
