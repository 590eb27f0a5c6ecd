#pragma once
// The research rules: whether a technology's next level can be researched
// now and at what cost (its unlock conditions, resources, the one research
// queue, the time shortened by bonuses, the instant price). No state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/general/GeneralLogicRules.h"

namespace varo {
class TechnologyItem;
}

namespace varo::TechnologyLogic {

struct Level {
    int64_t current = 0;
    int64_t required = 0;
    bool operator==(const Level&) const = default;
};
struct Answer {
    std::map<int64_t, double> InstantCraft;  // {342: the instant price}
    std::map<int64_t, GeneralLogic::StockLine> ResourceCond;
    double ResearchTime = 0;
    int64_t RealTime = 0;
    std::map<int64_t, Level> Preposition;  // conditions that require above 0
    std::vector<std::string> EndTime;      // of the running research
    std::map<int64_t, double> Result;      // the next level's bonuses
    double shortfallGold = 0;              // the gold that replaces every shortfall
};
struct Verdict {
    int64_t state = 0;  // StateDefine::OperateState
    Answer answer;
};

// The instance id is not consulted.
Verdict IsCanResearchTechnology(int64_t ObjectID, std::optional<int64_t> PrivateID = std::nullopt);
struct CondVerdict {
    int64_t state = 0;
    std::map<int64_t, Level> Preposition;
};
CondVerdict checkUnlockCond(const std::map<int64_t, double>& cond);
struct QueueVerdict {
    int64_t state = 0;
    std::vector<std::string> EndTime;
};
QueueVerdict checkQueue();
bool IsCanCancleResearch(const TechnologyItem& technology);
int64_t GetTechnologyCate(int64_t ObjectID);
// The real time of a research: rounded up, never down.
int64_t realTime(double researchTime, double bonus);

}  // namespace varo::TechnologyLogic
