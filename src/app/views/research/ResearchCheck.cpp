// The upgrade screen's research mode asks the research rules, in the form
// of the building check.
#include "app/kit/building/UpgradeRules.h"
#include "app/logic/TechnologyLogic.h"
#include "platform/core/UniqueName.h"

namespace varo {

namespace {

// Copies the verdict field by field into the building form. The names differ in one place:
// ResearchTime becomes OriginalTime. Required levels turn into doubles, so current 3 of required 5
// is stored as {3.0, 5.0}.
BuildingLogic::UpgradeCheck researchAsUpgrade(int64_t oid, std::optional<int64_t> pid) {
    const TechnologyLogic::Verdict verdict = TechnologyLogic::IsCanResearchTechnology(oid, pid);
    BuildingLogic::UpgradeCheck out;
    out.state = verdict.state;
    const auto& a = verdict.answer;
    out.record.InstantCraft = a.InstantCraft;
    out.record.ResourceCond = a.ResourceCond;
    out.record.OriginalTime = a.ResearchTime;
    out.record.RealTime = a.RealTime;
    for (const auto& [id, level] : a.Preposition)
        out.record.Preposition[id] = {static_cast<double>(level.current), static_cast<double>(level.required)};
    out.record.EndTime = a.EndTime;
    return out;
}

// The bool exists for its initializer, which installs the function during static initialization,
// with no call from elsewhere.
const bool VARO_UNIQUE_NAME(installed) = [] {
    upgrade::setResearchCheck(researchAsUpgrade);
    return true;
}();

}  // namespace

}  // namespace varo
