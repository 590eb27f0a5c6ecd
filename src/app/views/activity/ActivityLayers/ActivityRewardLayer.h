#pragma once
// The "point_event_reard" tab: every tier with the points it needs and its
// rewards, each marked claimed or not. Built once from the data of the
// moment.
#include <memory>

#include "app/views/activity/ActivityLayers/PointSource.h"
#include "platform/ui/Layout.h"

namespace varo {

// The heading of one tier: its number and what it needs.
class ActivityRewardCell : public plat::ui::Layout {
public:
    struct Param {
        int64_t rewardIndex = 1;
        int64_t actType = 0;
        bool flag = false;  // the invasion
        int64_t points = 0;
        int64_t alliancePoints = 0;
    };
    static std::shared_ptr<ActivityRewardCell> create(const Param& param);
};

// One reward of a tier: icon, amount, claimed or not.
class ActivityRewardCellCell : public plat::ui::Layout {
public:
    static constexpr float kHeight = 74;
    struct Param {
        bool IsClaimed = false;
        int64_t rewardID = 0;
        int64_t rewardNum = 0;
    };
    static std::shared_ptr<ActivityRewardCellCell> create(const Param& param);
};

class ActivityRewardLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<ActivityRewardLayer> create(const activity::Entry& entry, bool invasion = false);
};

}  // namespace varo
