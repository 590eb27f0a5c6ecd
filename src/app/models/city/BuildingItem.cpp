/*
 * Turns each time record that arrives for a building into the start, change or end of its queue.
 * The timer id kept in queuedID_ is compared with the incoming record to choose between them, and
 * the book is brought up to date before the change is announced. Time records are shared objects,
 * so whether one is overwritten or replaced decides what their holders go on seeing. The bunker
 * countdown runs apart from this, on its own record and timer.
 */
#include "app/models/city/BuildingItem.h"

#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/Saturating.h"

namespace varo {

namespace op = WholeDefine::OperateType;
using WholeDefine::QueueType::BuildingProQue;

bool isTurretType(int64_t type) { return type == Build_Cate::Build_Battery_1 || type == Build_Cate::Build_Battery_2; }

BuildingItem::BuildingItem(ObjectIdPair id, TimeQueueBook* book, int64_t cityID)
    : id_(id), book_(book), cityID_(cityID) {
    if (!isTurretType(id.ObjectID)) OnlyOne_ = BuildLT::GetOnlyOne(id.ObjectID);
    CityCmd::registerallpbfiles();
}

// Level and demolition state are taken from mapBlock_ as it stands now, so the block has to be
// updated before the time record for the entry to show the new values.
void BuildingItem::book() {
    if (!book_) return;
    QueueEntry entry;
    entry.timeInfo = timeInfo_;
    entry.cityID = cityID_;
    entry.object = id_;
    entry.level = mapBlock_.lv;
    entry.demolishing = mapBlock_.blockState == StateDefine::BlockState::Demolishing;
    book_->put(std::move(entry));
    // A queue already held under the id keeps its record object, which the
    // screens hold: the building shares it from now on.
    if (const QueueEntry* held = book_->find(timeInfo_->timeID)) timeInfo_ = held->timeInfo;
}

void BuildingItem::SetTimeInfo(const TimeInfo& record) {
    const int64_t oldID = queuedID_;
    if (record.remaining <= 0) {
        // The queue ends: announced once, on the change from running to idle.
        if (oldID > 0 && book_) book_->remove(oldID);
        // A fresh object leaves the finished queue's record untouched for anyone still holding it.
        timeInfo_ = std::make_shared<TimeInfo>(record);
        // Cleared before the announcement, so busy() already answers false to whoever reacts to
        // it.
        queuedID_ = 0;
        if (oldID > 0) TimeQueueMgr::announce(op::REMOVE, BuildingProQue, oldID);
        return;
    }
    // With timer 7 running, a record for timer 9 takes 7 out of the book, books 9 and is announced
    // as CHANGE with id 9.
    if (oldID > 0 && oldID != record.timeID && book_) book_->remove(oldID);
    if (oldID != record.timeID || !book_)
        timeInfo_ = std::make_shared<TimeInfo>(record);
    else
        *timeInfo_ = record;
    queuedID_ = record.timeID;
    book();
    TimeQueueMgr::announce(oldID > 0 ? op::CHANGE : op::ADD, BuildingProQue, record.timeID);
}

int64_t BuildingItem::GetResource(int64_t resourceID) const {
    if (!resource_) return 0;
    int64_t total = 0;
    // An id listed more than once is summed, and the sum stops at the integer limit instead of
    // overflowing.
    for (const auto& a : *resource_)
        if (a.key == resourceID) total = plat::addSaturating(total, a.value);
    return total;
}

void BuildingItem::StopTimer() {
    if (queuedID_ > 0 && book_) book_->remove(queuedID_);
    // With the id forgotten, a later record with time left counts as a new queue and is announced
    // as ADD.
    queuedID_ = 0;
    bunkerTimer_.reset();
}

void BuildingItem::startBunkerTimer(const std::optional<CityCmd::BunkerData>& reply) {
    if (!reply) {
        troopList_.clear();
        return;
    }
    bunkerTimeID_ = reply->timeInfo.timeID;
    troopList_ = reply->troopList;
    if (reply->timeInfo.remaining <= 0) {
        // The protection is over: its countdown ends rather than going on
        // counting the previous protection.
        bunkerTimer_.reset();
        *bunkerTimerInfo_ = reply->timeInfo;
        return;
    }
    *bunkerTimerInfo_ = reply->timeInfo;
    // The timer is made once and restarted on later replies. Its existence also tells
    // getBunkerRemainSeconds that a countdown runs.
    if (!bunkerTimer_) bunkerTimer_ = std::make_unique<TimerItem>();
    bunkerTimer_->start(bunkerTimerInfo_);
}

void BuildingItem::Create(int64_t tag, int64_t mode) const { CityCmd::sendCreateBuilding(id_.ObjectID, tag, mode); }

void BuildingItem::Upgrade(int64_t mode) const { CityCmd::sendUpgradeBuilding(id_.ObjectID, id_.PrivateID, mode); }

void BuildingItem::Demolish(int64_t mode) const { CityCmd::sendDemolishBuilding(id_.ObjectID, id_.PrivateID, mode); }

void BuildingItem::SpeedUpByVip() const { CityCmd::sendSpeedUpByVip(id_.ObjectID, id_.PrivateID); }

}  // namespace varo
