#pragma once
// The task command module: the quest lists of the daily, alliance and
// online categories, the empire task list, the achievement medals and the
// limit challenge.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::TaskCmd {

struct Quest {
    ObjectIdPair questID;
    int64_t state = 0;
};

// A quest list of one category.
struct QuestCate {
    int64_t err = 0;
    int64_t cate = 0;
    std::vector<Quest> questList;
    std::optional<TimeInfo> timeInfo;  // the category's timer, when it has one
};

// One empire task or achievement.
struct GameTask {
    int64_t TaskID = 0;
    int64_t status = 0;
    int64_t taskType = 0;  // 4: an achievement
};

struct GroupTask {
    std::vector<GameTask> taskGroup;
};

// Registers the descriptor files of the key "Task".
void registerallpbfiles();

void sendGetTaskList(int64_t cateid);
void sendGetEmpireTaskList();
void sendAchievementMedalList();
void sendRequestLimitTaskData();
// The seasonal gift's collect request (no body).
void sendClaimTimeGift();

std::optional<QuestCate> readQuestCatePB(plat::CommandMessage& message);
std::optional<GroupTask> readGetEmpireTaskList(plat::CommandMessage& message);

extern const CmdReply<QuestCate> GetQuestListBack;
extern const CmdReply<GroupTask> GetEmpireTaskListBack;

}  // namespace varo::TaskCmd
