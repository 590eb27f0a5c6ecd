#pragma once
// One campaign chapter, normal or explore: its zones by id.
#include <cstdint>
#include <map>
#include <vector>

#include "app/models/campaign/BarrierItem.h"

namespace varo {

class ChapterItem {
public:
    // Applies the zone records in order; when a zone's won flag changed,
    // dispatches the unlock of the zones that opened in the same list.
    void initBarriers(const std::vector<PVECmd::ZoneState>& zoneList);
    // Ascending zone id.
    std::vector<const BarrierItem*> getZoneList() const;
    int64_t getUnlockCount() const;
    int64_t getStarCount() const;
    // 3 for every zone the chapter holds, reported or not.
    int64_t getTotalStar() const { return 3 * static_cast<int64_t>(zoneList_.size()); }
    void initSpecialReward(std::vector<PVECmd::StarClaim> list) { crossRewardList_ = std::move(list); }
    const BarrierItem* zone(int64_t zoneID) const;

    int64_t chapterID_ = 0;
    bool open_ = false;
    bool cross_ = false;
    std::map<int64_t, BarrierItem> zoneList_;
    std::vector<PVECmd::StarClaim> crossRewardList_;
};

}  // namespace varo
