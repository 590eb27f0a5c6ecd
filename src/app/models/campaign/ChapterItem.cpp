/*
 * Merges zone records into a chapter's map, announces wins, and answers counts and lookups from
 * it. The pointers it returns refer into that map and last only as long as their entries.
 */
#include "app/models/campaign/ChapterItem.h"

#include "app/ModuleMgr.h"
#include "app/models/campaign/PVEMgr.h"

namespace varo {

void ChapterItem::initBarriers(const std::vector<PVECmd::ZoneState>& zoneList) {
    PVEMgr::UnlockNewZonePve::Info unlock;
    for (const PVECmd::ZoneState& record : zoneList) {
        // A zone seen for the first time has no earlier state, so filling a new chapter announces
        // nothing.
        auto [it, created] = zoneList_.try_emplace(record.zoneID);
        BarrierItem& zone = it->second;
        if (!created) {
            if (record.open != zone.open_) unlock.zoneIDs.push_back(record.zoneID);
            if (record.cross != zone.cross_) unlock.crossID = record.zoneID;
        }
        // Must come after the comparisons, since it overwrites the old flags.
        zone.apply(record, chapterID_);
    }
    // Opened zones alone send nothing. If several won flags changed, crossID is the last of them.
    if (unlock.crossID != 0) mgr<PVEMgr>().dispatchEvent(PVEMgr::UnlockNewZonePve{std::move(unlock)});
}

std::vector<const BarrierItem*> ChapterItem::getZoneList() const {
    std::vector<const BarrierItem*> out;
    for (const auto& [id, zone] : zoneList_) out.push_back(&zone);
    return out;
}

int64_t ChapterItem::getUnlockCount() const {
    int64_t n = 0;
    for (const auto& [id, zone] : zoneList_) n += zone.open_ ? 1 : 0;
    return n;
}

int64_t ChapterItem::getStarCount() const {
    int64_t n = 0;
    for (const auto& [id, zone] : zoneList_) n += zone.starNum_;
    return n;
}

const BarrierItem* ChapterItem::zone(int64_t zoneID) const {
    auto it = zoneList_.find(zoneID);
    return it == zoneList_.end() ? nullptr : &it->second;
}

}  // namespace varo
