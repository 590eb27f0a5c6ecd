#include "app/models/researchinstitute/ResearchInstituteMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/constant/WholeDefine.h"
#include "app/models/queue/TimeQueueMgr.h"

namespace varo {

void ResearchInstituteMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source) {
    using namespace WholeDefine;
    const TimeInfo& record = entry.technologyData.timeInfo;
    // A technology's record names no queue type of its own.
    const int64_t timeID = record.timeID;
    if (record.remaining <= 0 || timeID == 0) {
        // The research that ran on this technology, if any, is over.
        std::set<int64_t> others;
        int64_t ended = 0;
        research_.forEach([&](const QueueEntry& e) {
            if (e.object.ObjectID == entry.objectid.ObjectID)
                ended = e.timeID();
            else
                others.insert(e.timeID());
        });
        if (ended == 0) return;
        research_.keepOnly(others);
        TimeQueueMgr::announce(OperateType::REMOVE, QueueType::TechProQue, ended);
        return;
    }
    QueueEntry queue;
    *queue.timeInfo = record;
    queue.timeInfo->queueCate = QueueType::TechProQue;
    queue.object = {entry.objectid.ObjectID, 0};
    queue.level = entry.technologyData.lv;
    // Research belongs to the player, not to one city.
    queue.cityID = 0;
    const bool added = research_.put(std::move(queue));
    TimeQueueMgr::announce(added ? OperateType::ADD : OperateType::CHANGE, QueueType::TechProQue, timeID);
}

namespace {
const ManagerRegistration<ResearchInstituteMgr> registration{"ResearchInstituteMgr"};
}  // namespace

}  // namespace varo
