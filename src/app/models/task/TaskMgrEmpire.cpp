// TaskMgr: the empire tasks, the achievements and the medals of the honour wall.
#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/WappierSDK.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

using objectCateID::EMPIRE_TASK;
namespace Empire = WholeDefine::EmpireTaskStates;
// Replies mix achievements with tasks; this taskType sends a row to wallAchievement_ instead of
// the task record.
constexpr int64_t kAchievementType = 4;
constexpr int kPopupZ = 99;

// While no function is set, the popup counts as allowed; see announceAchievement.
std::function<bool()>& achievementPopupAllowed() {
    static std::function<bool()> allowed;
    return allowed;
}

struct TaskGuideRow {
    int64_t guide = 0;
    int64_t missingBuilding = 0;  // 0: none asked
};

// The empire tasks whose finish starts a guide; a row with a building type
// starts it only while the city has none of that type.
const std::map<int64_t, TaskGuideRow>& taskGuides() {
    using namespace WholeDefine::guideID;
    using namespace Build_Cate;
    static const std::map<int64_t, TaskGuideRow> rows = {
        {60518, {op_CityWall, 0}},
        {60000, {op_Upgrade_Castle, 0}},
        {60577, {op_MoreBuild, 0}},
        {60167, {op_Expedition, 0}},
        {60524, {op_HeroExpAltar, Build_HeroExpAltar}},
        {60187, {op_Embassy, Build_Embassy}},
        {60314, {op_Market, Build_Market}},
        {60378, {op_WarHalls, Build_WarHalls}},
        {60166, {op_Institute_Finish, 0}},
        {60124, {op_Smithy_Finish, 0}},
        {60103, {op_Villa_Finish, 0}},
        {60228, {op_WarHalls_Finish, 0}},
        {60207, {op_HeroExpAltar_Finish, 0}},
        {60312, {op_Loggingfield, Build_Loggingfield}},
        {60291, {op_Storehouse, Build_Storehouse}},
        {60145, {op_PveFour, 0}},
        {60001, {op_Taitan, 0}},
    };
    return rows;
}

// A task without a target keeps the counters that the TaskItem constructor gave it.
TaskItem empireItemOf(const TaskCmd::GameTask& t) {
    TaskItem item(t.TaskID, 0, t.status);
    item.cateid_ = EMPIRE_TASK;
    item.star_ = t.Star;
    if (t.target) {
        item.finishNum_ = t.target->targetFinishNum;
        item.targetNum_ = t.target->targetNum;
    }
    return item;
}

// Without a current city the answer is 0, the same as for a building not yet built, so
// startTaskGuide would start the guide.
int64_t highestLevelInCity(int64_t buildingType) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetBuildingLevel(buildingType).first : 0;
}

}  // namespace

void TaskMgr::setAchievementPopupAllowed(std::function<bool()> allowed) {
    achievementPopupAllowed() = std::move(allowed);
}

// Splits the reply by taskType and replaces both held lists whole. Both are built aside first.
void TaskMgr::getEmpireTaskListRsp(const TaskCmd::GroupTask& reply) {
    // The empire list has an error code of its own: a refused list keeps
    // what was held (it still answers the first load).
    if (reply.error != 0) {
        plat::logErrorf("TaskMgr: the empire list was refused ({}); the held list stays", reply.error);
        markAnswered(EMPIRE_TASK);
        return;
    }
    TaskCateRecord record;
    std::vector<TaskCmd::GameTask> achievements;
    for (const auto& t : reply.taskGroup) {
        if (t.taskType == kAchievementType)
            achievements.push_back(t);
        else
            record.TaskList.push_back(empireItemOf(t));
    }
    // Both lists are stored before the event goes out, so a listener that reads them back gets the
    // new content.
    tasklist_[EMPIRE_TASK] = std::move(record);
    wallAchievement_ = std::move(achievements);
    dispatchModuleEvent(TaskChanged::ofCate(EMPIRE_TASK));
    markAnswered(EMPIRE_TASK);
}

// Takes the claimed id out of both lists, then appends the reply's rows by type. With tasks 1, 2
// and 3 held, a claim of 2 whose reply brings 4 leaves 1, 3 and 4. The waiting state ends first,
// whatever the outcome.
void TaskMgr::getEmpireTaskRewardRsp(const TaskCmd::GroupTask& reply) {
    Feedback::stopWaiting();
    if (reply.error != 0) {
        ErrHandle::Handle(static_cast<int>(reply.error));
        // The list is as it was; the rows that sent the claim free their buttons.
        dispatchModuleEvent(TaskChanged::refused());
        return;
    }
    // The index operator creates an empty record if the category had none, and the reply's rows
    // then go into it.
    auto& list = tasklist_[EMPIRE_TASK].TaskList;
    std::erase_if(list, [&](const TaskItem& t) { return t.ObjectID_ == reply.taskid; });
    std::vector<TaskCmd::GameTask> claimed;
    for (auto it = wallAchievement_.begin(); it != wallAchievement_.end();) {
        if (it->TaskID == reply.taskid) {
            // Copied before the erase because the claimed event carries the achievement after it
            // has left the wall.
            claimed.push_back(*it);
            it = wallAchievement_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& t : reply.taskGroup) {
        if (t.taskType == kAchievementType)
            wallAchievement_.push_back(t);
        else
            list.push_back(empireItemOf(t));
    }
    dispatchModuleEvent(TaskChanged::claimed(claimed));
    dispatchModuleEvent(TaskChanged::achievementInfo());
}

// Applies pushed progress. A row whose id is in the task list updates that entry, an unknown
// achievement is collected for the wall, and any other row becomes a new task. There must be a
// task record already, otherwise the whole push is dropped.
void TaskMgr::updateEmpireTaskStateRsp(const TaskCmd::GroupTask& reply) {
    if (!taskRecord(EMPIRE_TASK)) {
        plat::logInfof("TaskMgr: empire progress before the empire list dropped");
        return;
    }
    std::vector<TaskCmd::GameTask> pushedAchievements;
    for (const auto& t : reply.taskGroup) {
        auto& list = tasklist_[EMPIRE_TASK].TaskList;
        auto held = std::find_if(list.begin(), list.end(), [&](const TaskItem& i) { return i.ObjectID_ == t.TaskID; });
        if (held != list.end()) {
            // This must be tested before state_ is overwritten below. Only the step from pending
            // to finished plays the sound and starts the guide; a second push of the same finished
            // task finds FinishQuest held and stays quiet.
            if (held->state_ == Empire::PendingQuest && t.status == Empire::FinishQuest) {
                Feedback::playSound(WholeDefine::Sound::TimeOver);
                startTaskGuide(t.TaskID);
            }
            held->star_ = t.Star;
            held->state_ = t.status;
            // A push without a target leaves the earlier counters in place.
            if (t.target) {
                held->finishNum_ = t.target->targetFinishNum;
                held->targetNum_ = t.target->targetNum;
            }
        } else if (t.taskType == kAchievementType) {
            pushedAchievements.push_back(t);
            if (t.status == Empire::FinishQuest) announceAchievement(t.TaskID);
        } else {
            list.push_back(empireItemOf(t));
        }
    }
    // Achievements are merged only into a wall that already holds some. The event at the end
    // carries the pushed ones in either case.
    if (!pushedAchievements.empty() && !wallAchievement_.empty()) {
        for (const auto& pushed : pushedAchievements) {
            auto stored = std::find_if(wallAchievement_.begin(), wallAchievement_.end(),
                                       [&](const TaskCmd::GameTask& a) { return a.TaskID == pushed.TaskID; });
            if (stored == wallAchievement_.end()) {
                wallAchievement_.push_back(pushed);
                continue;
            }
            // Only these fields are taken over; the stored target survives a push that has none.
            stored->Star = pushed.Star;
            stored->status = pushed.status;
            if (pushed.target) stored->target = pushed.target;
        }
    }
    dispatchModuleEvent(TaskChanged::pushed(pushedAchievements, reply.taskGroup));
}

// Tasks without a row start nothing. Task 60524 asks for a missing Build_HeroExpAltar, so at level
// 1 or more of that building its guide is skipped, while 60518 has 0 there and starts its guide
// whatever the city holds.
void TaskMgr::startTaskGuide(int64_t taskID) {
    const auto& rows = taskGuides();
    auto row = rows.find(taskID);
    if (row == rows.end()) return;
    if (row->second.missingBuilding != 0 && highestLevelInCity(row->second.missingBuilding) > 0) return;
    mgr<GuideMgr>().StartTriggerGuide(row->second.guide);
}

// When the popup is not allowed, the event carries the id instead, and neither the window nor the
// tracking call happens.
void TaskMgr::announceAchievement(int64_t taskID) {
    const auto& allowed = achievementPopupAllowed();
    if (allowed && !allowed()) {
        dispatchEvent(AchievementBack{taskID});
        return;
    }
    Feedback::openWindow(VARO_SCREEN("AchievementInfoController"), {{"id", taskID}}, kPopupZ);
    WappierSDK::trackWappierAction("ACHIEVEMENT");
}

// Reorders the held list itself: finished achievements first, each group by rising id. The
// partition has to be the stable one, or the id order from the sort would be lost. Finished 9 and
// 5 with unfinished 2 and 1 come out as 5, 9, 1, 2. The reference is to the member, so later
// replies change what the caller sees.
const std::vector<TaskCmd::GameTask>& TaskMgr::GetWallAchievement() {
    std::sort(wallAchievement_.begin(), wallAchievement_.end(),
              [](const TaskCmd::GameTask& a, const TaskCmd::GameTask& b) { return a.TaskID < b.TaskID; });
    std::stable_partition(wallAchievement_.begin(), wallAchievement_.end(),
                          [](const TaskCmd::GameTask& a) { return a.status == Empire::FinishQuest; });
    return wallAchievement_;
}

// Returns copies in the order the wall has at that moment; it does not sort, unlike
// GetWallAchievement.
std::vector<TaskCmd::GameTask> TaskMgr::GetFinishAchievement() const {
    std::vector<TaskCmd::GameTask> finished;
    for (const auto& a : wallAchievement_)
        if (a.status == Empire::FinishQuest) finished.push_back(a);
    return finished;
}

size_t TaskMgr::finishedWallAchievements() const {
    return size_t(std::count_if(wallAchievement_.begin(), wallAchievement_.end(),
                                [](const TaskCmd::GameTask& a) { return a.status == Empire::FinishQuest; }));
}

// Sorts the held medals in place by id and returns the member itself, so a later medal list
// replaces the content behind the reference.
const std::vector<TaskCmd::Medal>& TaskMgr::GetWallMedal() {
    std::sort(wallMedal_.begin(), wallMedal_.end(), [](const TaskCmd::Medal& a, const TaskCmd::Medal& b) {
        return a.achievementMedalID < b.achievementMedalID;
    });
    return wallMedal_;
}

// Looks at worn medals only, and the map has at most one entry, under propertyID. Values are
// assigned, not added: if two matching values of 0.1 and 0.2 are met in that order, 0.2 remains.
// An empty map means that no worn medal has the property.
std::map<int64_t, double> TaskMgr::GetMedalBuffList(int64_t propertyID) const {
    std::map<int64_t, double> bonus;
    for (const auto& medal : wallMedal_) {
        if (!medal.isSelected) continue;
        for (const auto& [id, value] :
             TaskLT::GetAchievementMedalProperties(medal.achievementMedalID, medal.achievementMedalLv))
            if (id == propertyID) bonus[propertyID] = value;
    }
    return bonus;
}

// Replaces the medals whole and sends no event, so a screen already open is not told from here.
void TaskMgr::getAchievementMedalListBackRsp(const TaskCmd::MedalList& reply) {
    // A refused list keeps the medals held.
    if (reply.err != 0) {
        plat::logErrorf("TaskMgr: the medal list was refused ({}); the held medals stay", reply.err);
        return;
    }
    wallMedal_ = reply.achievementList;
}

// Sets the worn medal after the server's answer.
void TaskMgr::getAchievementMedalBackRsp(const TaskCmd::Medal& reply) {
    if (reply.err != 0) {
        ErrHandle::Handle(static_cast<int>(reply.err));
        return;
    }
    // Every medal is rewritten, not just the new one, so the one worn before is taken off in the
    // same pass. An id that is not held leaves none worn.
    for (auto& medal : wallMedal_) medal.isSelected = medal.achievementMedalID == reply.achievementMedalID;
    plat::logInfof("TaskMgr: medal {} worn", reply.achievementMedalID);
    dispatchEvent(AchievementMedalSuccess{reply.achievementMedalID});
}

// Changes one held medal and leaves the others' isSelected as it was. An error or an id that is
// not held is dropped without a message or an event.
void TaskMgr::getUpdateAchievementMedalRsp(const TaskCmd::Medal& reply) {
    if (reply.err != 0) return;
    auto medal = std::find_if(wallMedal_.begin(), wallMedal_.end(), [&](const TaskCmd::Medal& m) {
        return m.achievementMedalID == reply.achievementMedalID;
    });
    if (medal == wallMedal_.end()) return;
    medal->achievementMedalLv = reply.achievementMedalLv;
    medal->isLocked = reply.isLocked;
    medal->isSelected = reply.isSelected;
    dispatchModuleEvent(MedalChanged{reply.achievementMedalID});
}

}  // namespace varo
