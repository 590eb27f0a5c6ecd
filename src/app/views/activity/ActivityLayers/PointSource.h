#pragma once
// Where the point and reward layers read an event's points, tiers, tasks and
// countdown: the alliance invasion (its flag), the M-VIP data (kind Mvip)
// or the event manager (every other event, by its id). The invasion's tasks
// are its 25 waves.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/activity/ActivityCmd.h"
#include "app/views/activity/ActivityRules.h"

namespace varo::activity {

struct SourceTier {
    int64_t activation = 0;          // the points needed
    int64_t activationAlliance = 0;  // the invasion's alliance points needed
    std::vector<ActivityCmd::Goods> reward;
    bool IsClaimed = false;
};

struct PointSource {
    bool invasion = false;
    int64_t points = 0;          // own points (invasion: personal)
    int64_t alliancePoints = 0;  // invasion only
    std::vector<SourceTier> tiers;
    std::vector<int64_t> tasks;
    int64_t remaining = 0;
};

PointSource pointSourceOf(const Entry& entry, bool invasion);
// The countdown of the source now.
int64_t remainingOf(const Entry& entry, bool invasion);
// A task's row text: its object name, else the interface text
// "activity_task_<id>"; none (logged) for a task neither names.
std::optional<std::string> taskText(int64_t task);

}  // namespace varo::activity
