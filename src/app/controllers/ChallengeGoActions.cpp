/*
 * Turns a challenge task's goal into an action that the caller can run later.
 * GetLimitedChallengeTask parses the first four goal fields, picks a branch by the first one and
 * returns a lambda that holds just the ids it needs. Screens, chapters and research categories are
 * looked up when that lambda runs, so they reflect the state at that moment, while the troop's
 * building is settled beforehand. The lambdas end in the building openers, the research opener or
 * the navigator.
 */
#include "app/controllers/ChallengeGoActions.h"

#include <algorithm>
#include <vector>

#include "app/config/ltable/TaskLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Tasks.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/logic/PVEChapterRules.h"
#include "app/util/functionCommon/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo::TaskLT {
namespace {

// The level a training goal asks the building for: high enough that any
// building of the kind is found.
constexpr int64_t kTrainingBuildingLevel = 30;

template <class List>
bool holds(const List& list, int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Runs when the action is invoked. The zone's chapter is used if it is both shown and open;
// otherwise the last but one shown is taken. With chapters 1 to 4 shown and the zone in a locked
// chapter 4, index 4 - 2 = 2 gives chapter 3. The size check also keeps the unsigned subtraction
// from wrapping.
void goToChapterOf(int64_t zoneID) {
    auto chapter = PVEChapters::getChapterInfoByZoneID(zoneID);
    if (!chapter) {
        plat::logInfof("TaskLT.GetLimitedChallengeTask: no chapter holds zone {}", zoneID);
        return;
    }
    std::vector<PVEChapters::ChapterInfo> shown = PVEChapters::getShowChapterList();
    std::optional<PVEChapters::ChapterInfo> target;
    for (const auto& c : shown)
        if (c.chapterID_ == chapter->chapterID_ && c.open_) target = c;
    // A locked chapter leads to the one before the last shown, which the
    // player can play; with fewer than two shown there is none.
    if (!target && shown.size() >= 2) target = shown[shown.size() - 2];
    if (!target) {
        plat::logInfof("TaskLT.GetLimitedChallengeTask: zone {} has no playable chapter to show", zoneID);
        return;
    }
    plat::Record zones = plat::Record::array();
    for (int64_t z : target->zoneList_) zones.push_back(z);
    navigator().pushViewController(
        VARO_SCREEN("BarrierController"),
        {{"chapterID", target->chapterID_}, {"open", target->open_}, {"cross", target->cross_}, {"zoneList", zones}},
        false);
}

// The research opener takes a position in the category list, not a technology id, so the id is
// converted first.
void goToResearchOf(int64_t techID) {
    auto categories = TechConfig::list();
    ResearchInstitute::goToUnlockResearch(TechConfig::positionOfTech(*categories, techID));
}

}  // namespace

// The groups are tried in this order and the first that lists the troop wins.
std::optional<int64_t> arsenalOf(int64_t troopID) {
    using namespace WholeDefine;
    if (holds(amrsList::Barrack, troopID)) return Build_Cate::Build_Barrack;
    if (holds(amrsList::Armor, troopID)) return Build_Cate::Build_ArmouredBase;
    if (holds(amrsList::Plane, troopID)) return Build_Cate::Build_Airport;
    // Traps are built at the wall, as the trap goals say.
    if (holds(amrsList::Defense, troopID)) return Build_Cate::Build_Wall;
    return std::nullopt;
}

std::optional<GoAction> GetLimitedChallengeTask(int64_t taskID) {
    auto goal = GetLimitChallengedTaskTarget(taskID);
    // Later code reads indexes 0 to 3, so a shorter goal ends here without a log line; fields past
    // the fourth are ignored.
    if (!goal || goal->size() < 4) return std::nullopt;
    int64_t f[4];
    for (size_t i = 0; i < 4; ++i) {
        // All four fields must convert, even those the goal's kind never reads: one bad field
        // leaves the task without an action.
        auto n = functionCommon::toNumber((*goal)[i]);
        const auto whole = n ? plat::doubleAs<int64_t>(*n) : std::nullopt;
        if (!whole) {
            plat::logErrorf("TaskLT.GetLimitedChallengeTask: task {} has a goal that is not four numbers", taskID);
            return std::nullopt;
        }
        f[i] = *whole;
    }
    using namespace WholeDefine::TaskClass;
    using functionCommon::TroopInfo;
    const int64_t kind = f[0];
    if (kind == BUILDING_COUNT) {
        int64_t type = f[1], level = f[2];
        // The values are captured by copy because the action outlives f.
        return GoAction([type, level] { functionCommon::buildBuildingToLevel(type, level); });
    }
    // An army goal whose second field is not 1 matches no later branch either and ends at the
    // final nullopt.
    if (kind == PRODUCE_ARMY && f[1] == 1) {
        auto building = arsenalOf(f[2]);
        if (!building) {
            plat::logInfof("TaskLT.GetLimitedChallengeTask: troop {} is trained in no building", f[2]);
            return std::nullopt;
        }
        // The third field is the troop id and the fourth the number to train.
        TroopInfo troop{f[2], f[3]};
        int64_t type = *building;
        return GoAction([type, troop] { functionCommon::buildBuildingToLevel(type, kTrainingBuildingLevel, troop); });
    }
    if (kind == PICK_RES || kind == GRAB_RES || (kind == FINISH_COUNT && f[1] == 105))
        return GoAction([] { navigator().gotoWorldMapPos(std::nullopt); });
    if (kind == EVENT_UNLOCK || kind == EVENT_LEVEL) {
        int64_t tech = f[2];
        return GoAction([tech] { goToResearchOf(tech); });
    }
    if (kind == PRODUCE_TRAP) {
        // Traps are built at the wall, whatever the goal names.
        TroopInfo trap{f[2], f[3]};
        return GoAction(
            [trap] { functionCommon::buildBuildingToLevel(Build_Cate::Build_Wall, kTrainingBuildingLevel, trap); });
    }
    if (kind == 30) {
        int64_t zone = f[2];
        return GoAction([zone] { goToChapterOf(zone); });
    }
    return std::nullopt;
}

}  // namespace varo::TaskLT
