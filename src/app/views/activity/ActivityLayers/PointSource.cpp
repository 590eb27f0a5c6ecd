#include "app/views/activity/ActivityLayers/PointSource.h"

#include "app/ModuleMgr.h"
#include "app/constant/WholeDefine.h"
#include "app/models/activity/ActivityMgr.h"

namespace varo::activity {

PointSource pointSourceOf(const Entry& entry, bool invasion) {
    PointSource s;
    s.invasion = invasion;
    if (invasion || entry.actType == WholeDefine::soloType::Mvip) return s;
    const auto& events = mgr<ActivityMgr>();
    s.points = events.GetActivation(entry.actID);
    for (const auto& t : events.GetRewardList(entry.actID)) s.tiers.push_back({t.activation, 0, t.reward, t.IsClaimed});
    s.tasks = events.GetTaskList(entry.actID);
    s.remaining = events.getRemainTimeByID(entry.actID);
    return s;
}

int64_t remainingOf(const Entry& entry, bool invasion) {
    if (invasion || entry.actType == WholeDefine::soloType::Mvip) return 0;
    return mgr<ActivityMgr>().getRemainTimeByID(entry.actID);
}

}  // namespace varo::activity
