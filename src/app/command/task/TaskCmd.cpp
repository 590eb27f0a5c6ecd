/*
 * Handles two server modules: the quest module with its quest lists, rewards and time gift, and
 * the game task module with empire tasks, the limit challenge, medals and alliance activeness.
 * Most senders are thin wrappers over sendQuest, sendRefresh or sendBare, which differ in how the
 * body is made. Incoming messages go from a CmdReply constant to its reader, and from there
 * through CmdPB::readbody to a mapping function that builds the reply struct. Several actions
 * share a reader, so the constant that fired tells what happened, not the type of the data. No
 * state is held here between messages.
 */
#include "app/command/task/TaskCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::TaskCmd {

namespace {

constexpr const char* kQuestCatePB = "tutorial.QuestCatePB";
constexpr const char* kQuestPB = "tutorial.QuestPB";
constexpr const char* kSingleDataPB = "tutorial.SingleDataPB";
constexpr const char* kGroupTaskPB = "tutorial.GroupTaskPB";
constexpr const char* kTaskPB = "tutorial.TaskPB";
constexpr const char* kLimitChallengePB = "tutorial.LimitChallengePB";
constexpr const char* kMedalListPB = "tutorial.AchievementMedalListPB";
constexpr const char* kMedalPB = "tutorial.AchievementMedalPB";
constexpr const char* kActivenessGroupPB = "tutorial.AllianceActivenessTaskGroupPB";
constexpr const char* kActivenessPB = "tutorial.AllianceActivenessPB";
constexpr const char* kTimeGiftPB = "tutorial.TimeGiftPB";

// Asks whether the key exists and nothing more, so a key with an empty value still counts. The
// object test comes first, so any other kind of record gives false.
bool has(const plat::Record& r, const char* key) { return r.is_object() && r.contains(key); }

// Keeps a time that was not sent apart from one that was sent with zeros: the first gives nullopt,
// the second a TimeInfo that holds the zeros.
std::optional<TimeInfo> optionalTime(const plat::Record& body, const char* key) {
    if (!has(body, key)) return std::nullopt;
    return timeInfoField(recordField(body, key));
}

// The two times are optional, so a caller must test them before use. The reward quest id has no
// such mark: it is filled in every case, and a reply that rewards nothing has to be told by the
// id's value.
QuestCate questCateOf(const plat::Record& body) {
    QuestCate reply;
    reply.err = wholeField(body, "err");
    reply.cate = wholeField(body, "cate");
    for (const auto& q : listField(body, "questList"))
        reply.questList.push_back(
            {objectIdField(recordField(q, "questID")), wholeField(q, "state"), plat::textField(q, "startTime")});
    reply.refreshTime = optionalTime(body, "refreshTime");
    reply.timeInfo = optionalTime(body, "timeInfo");
    reply.rewardQuestID = objectIdField(recordField(body, "rewardQuestID"));
    return reply;
}

// The braces fill GameTask by position, so the order of these reads must match the struct. The
// target starts as nullopt and is set below if the task has one.
GameTask gameTaskOf(const plat::Record& t) {
    GameTask task{wholeField(t, "TaskID"), wholeField(t, "status"), wholeField(t, "Star"), wholeField(t, "taskType"),
                  std::nullopt};
    const auto& targets = listField(t, "targetGroup");
    // Takes the first target and ignores the rest: a group of three entries gives the target of
    // entry one. The emptiness test is needed because front() on an empty list has no entry to
    // return.
    if (!targets.empty()) {
        const auto& g = targets.front();
        task.target =
            TaskTarget{wholeField(g, "targetClass"), wholeField(g, "targetID"), wholeField(g, "targetOtherID"),
                       wholeField(g, "targetNum"), wholeField(g, "targetFinishNum")};
    }
    return task;
}

// One task out for each record in, in the same order; an empty list gives an empty vector. Both
// the empire task group and the limit challenge build their tasks here.
std::vector<GameTask> tasksOf(const plat::Record& list) {
    std::vector<GameTask> tasks;
    for (const auto& t : list) tasks.push_back(gameTaskOf(t));
    return tasks;
}

// The error code is under the key "error" in this message, not "err" as in the other replies
// mapped here, so the two must not be unified. An empty taskGroup leaves an empty vector.
GroupTask groupTaskOf(const plat::Record& body) {
    GroupTask reply;
    reply.error = wholeField(body, "error");
    reply.taskid = wholeField(body, "taskid");
    reply.taskGroup = tasksOf(listField(body, "taskGroup"));
    return reply;
}

// The reward values are read whole, unlike the shop and recharge entries, where they are doubles.
// The time is stored directly and not as an optional, so a missing time cannot be told apart by
// looking for an empty value.
LimitChallenge limitChallengeOf(const plat::Record& body) {
    LimitChallenge reply;
    reply.err = wholeField(body, "err");
    reply.id = wholeField(body, "id");
    reply.isFinish = plat::field<bool>(body, "isFinish", false);
    for (const auto& g : listField(body, "reward"))
        reply.reward.push_back({wholeField(g, "key"), wholeField(g, "value")});
    reply.taskList = tasksOf(listField(body, "taskList"));
    reply.timeInfo = timeInfoField(recordField(body, "timeInfo"));
    return reply;
}

// Maps a medal that is a reply by itself as well as one inside the medal list. In the list, each
// medal therefore has its own err besides the err of the whole reply.
Medal medalOf(const plat::Record& m) {
    return {wholeField(m, "err"), wholeField(m, "achievementMedalID"), wholeField(m, "achievementMedalLv"),
            plat::field<bool>(m, "isLocked", false), plat::field<bool>(m, "isSelected", false)};
}

MedalList medalListOf(const plat::Record& body) {
    MedalList reply;
    reply.err = wholeField(body, "err");
    for (const auto& m : listField(body, "achievementList")) reply.achievementList.push_back(medalOf(m));
    return reply;
}

// A missing taskGroup and an empty one both give an empty vector, so hasTaskGroup records which of
// the two arrived. Without it, a caller could not tell "no tasks" from "nothing said about tasks".
AllianceActivenessGroup activenessGroupOf(const plat::Record& body) {
    AllianceActivenessGroup reply;
    reply.err = wholeField(body, "err");
    reply.hasTaskGroup = has(body, "taskGroup");
    // Each entry wraps the task record under "task" and puts curCompleteCount beside it, so the
    // task has to be unwrapped before gameTaskOf can read it.
    for (const auto& e : listField(body, "taskGroup"))
        reply.taskGroup.push_back({gameTaskOf(recordField(e, "task")), wholeField(e, "curCompleteCount")});
    return reply;
}

// The body is a QuestPB, the message that sendQuest fills with a questID, but nothing beyond the
// error code is taken from it. A caller that needs the quest has to remember which one it asked
// for.
QuestAnswer questAnswerOf(const plat::Record& body) { return {wholeField(body, "err")}; }

// Again the error code alone; this message brings no task data, in contrast to the group mapped by
// activenessGroupOf.
AllianceActiveness activenessOf(const plat::Record& body) { return {wholeField(body, "err")}; }

// Used for both the query and the claim of the time gift, so the state and time after a claim are
// read in the same way as before it.
TimeGift timeGiftOf(const plat::Record& body) {
    return {wholeField(body, "err"), wholeField(body, "state"), timeInfoField(recordField(body, "timeInfo"))};
}

// Common path of the requests that name one quest. The two halves of the id travel together as one
// nested record under questID, and the action number alone says what is to be done with the quest.
void sendQuest(int action, int64_t oid, int64_t pid) {
    CmdPB::sendpbtable(globalcmd::CMD_QUEST_MODULE, action, {{"questID", objectIdRecord({oid, pid})}}, kQuestPB);
}

// The flag goes out as a number in a general key and value message, not as a bool: a flag of 1 is
// sent as key 1 and value 1.
void sendRefresh(int action, int64_t isAtonce) {
    // Both fields carry the same flag.
    CmdPB::sendpbtable(globalcmd::CMD_QUEST_MODULE, action, {{"key", isAtonce}, {"value", isAtonce}}, kSingleDataPB);
}

// For actions that need no argument. The module is a parameter because both modules have such
// actions; nullptr means that no message is encoded.
void sendBare(int cmd, int action) { CmdPB::sendcmdcallback(cmd, action, nullptr); }

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Task"); }

// Asks for the quests of one category. The same message comes back with cate set, so the reply
// itself says which category its questList belongs to.
void sendGetTaskList(int64_t cateid) {
    CmdPB::sendpbtable(globalcmd::CMD_QUEST_MODULE, globalcmd::CTS_GET_QUESTLIST, {{"cate", cateid}}, kQuestCatePB);
}
// The wrappers from here on fix the action number so that callers never pass one. Swapping two
// constants would still compile, as they are plain ints with the same arguments behind them.
void sendStarDailyTask(int64_t oid, int64_t pid) { sendQuest(globalcmd::CTS_START_DAILY_QUEST, oid, pid); }
void sendStarAllianceTask(int64_t oid, int64_t pid) { sendQuest(globalcmd::CTS_START_ALLIANCE_QUEST, oid, pid); }
void sendGetDailyReward(int64_t oid, int64_t pid) { sendQuest(globalcmd::CTS_GET_DAILY_REWARD, oid, pid); }
void sendGetAllianceReward(int64_t oid, int64_t pid) { sendQuest(globalcmd::CTS_GET_ALLIANCE_REWARD, oid, pid); }
void sendGetOnlineReward(int64_t oid, int64_t pid) { sendQuest(globalcmd::CTS_GET_ONLINE_REWARD, oid, pid); }
// The answer to a refresh is read as a QuestCate, like that of a list request, so the caller can
// handle the new quests in the same way.
void sendRefreshDailyTaskList(int64_t isAtonce) { sendRefresh(globalcmd::CTS_REFRESH_DAILY_QUESTLIST, isAtonce); }
void sendRefreshAllianceTaskList(int64_t isAtonce) { sendRefresh(globalcmd::CTS_REFRESH_ALLIANCE_QUESTLIST, isAtonce); }
// Sends the same body as the reward requests, but its answer goes to readAutoFinishTask and holds
// an error code, not a quest list.
void sendAutoFinishTask(int64_t oid, int64_t pid) { sendQuest(globalcmd::CTS_AUTO_COMPLETE, oid, pid); }
void requestIftarData() { sendBare(globalcmd::CMD_QUEST_MODULE, globalcmd::CTS_GET_TIMEGIFT); }
void getIftarReward() { sendBare(globalcmd::CMD_QUEST_MODULE, globalcmd::CTS_CLAIM_TIMEGIFT_REWARD); }

void sendGetEmpireTaskList() {
    // An encoded message with no field set, not a missing body.
    CmdPB::sendpbtable(globalcmd::CMD_GAME_TASK, globalcmd::CTS_TASK_GET_TASK_LIST, plat::Record::object(),
                       kGroupTaskPB);
}
// The id is sent as "TaskID" in a TaskPB, while the answer is a GroupTaskPB that has it as
// "taskid". The keys are spelled differently on purpose of the two messages, so neither can be
// used for the other.
void sendGetEmpireTaskReward(int64_t taskid) {
    CmdPB::sendpbtable(globalcmd::CMD_GAME_TASK, globalcmd::CTS_TASK_CLAIM_PRIZE, {{"TaskID", taskid}}, kTaskPB);
}
// The three limit challenge requests carry no body, so the client cannot name a challenge; the id
// in the reply tells which one is meant.
void sendRequestLimitTaskData() { sendBare(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_LIMIT_CHALLENGE); }
void sendStartLimitTask() { sendBare(globalcmd::CMD_GAME_TASK, globalcmd::CTS_BEGIN_LIMIT_CHALLENGE); }
void sendReceivedLimitTaskReward() { sendBare(globalcmd::CMD_GAME_TASK, globalcmd::CTS_GET_CHALLENGE_REWARD); }
void sendAchievementMedalList() { sendBare(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_ACHIEVEMENT_MEDAL_LIST); }
// Request and reply use the same medal message. The request sets the medal's id alone, and the
// reply is mapped by medalOf with its level and flags.
void sendAchievementMedal(int64_t medalId) {
    CmdPB::sendpbtable(globalcmd::CMD_GAME_TASK, globalcmd::CTS_LIGHT_ACHIEVEMENT_MEDAL,
                       {{"achievementMedalID", medalId}}, kMedalPB);
}
void sendAllanceTaskList() { sendBare(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_ALLIANCE_ACTIVENESS_TASK_LIST); }

// Bound to ten action numbers below: the quest list, the starts, the rewards, the refreshes, the
// finish and the automatic refresh. A change to questCateOf affects all of them.
std::optional<QuestCate> readQuestCatePB(plat::CommandMessage& message) {
    return CmdPB::readbody(kQuestCatePB, message, questCateOf);
}
std::optional<QuestAnswer> readAutoFinishTask(plat::CommandMessage& message) {
    return CmdPB::readbody(kQuestPB, message, questAnswerOf);
}
std::optional<TimeGift> readTimeGiftPb(plat::CommandMessage& message) {
    return CmdPB::readbody(kTimeGiftPB, message, timeGiftOf);
}
// This reader and the next two do the same work under separate names, one for each empire task
// action. A change to the message or its mapping has to be made in all three if they are to stay
// alike.
std::optional<GroupTask> readGetEmpireTaskList(plat::CommandMessage& message) {
    return CmdPB::readbody(kGroupTaskPB, message, groupTaskOf);
}
std::optional<GroupTask> readGetEmpireTaskReward(plat::CommandMessage& message) {
    return CmdPB::readbody(kGroupTaskPB, message, groupTaskOf);
}
std::optional<GroupTask> readUpdateEmpireTaskState(plat::CommandMessage& message) {
    return CmdPB::readbody(kGroupTaskPB, message, groupTaskOf);
}
// Query, start and reward claim are all answered with the full challenge, so the caller can
// replace what it holds after each of them.
std::optional<LimitChallenge> readLimitChallenge(plat::CommandMessage& message) {
    return CmdPB::readbody(kLimitChallengePB, message, limitChallengeOf);
}
std::optional<MedalList> readGetAchievementMedalList(plat::CommandMessage& message) {
    return CmdPB::readbody(kMedalListPB, message, medalListOf);
}
// Also reads the medal update, which has its own action number but the same content as the answer
// to lighting a medal.
std::optional<Medal> readAchievementMedal(plat::CommandMessage& message) {
    return CmdPB::readbody(kMedalPB, message, medalOf);
}
std::optional<AllianceActivenessGroup> readAllanceTaskList(plat::CommandMessage& message) {
    return CmdPB::readbody(kActivenessGroupPB, message, activenessGroupOf);
}
// Must keep its own message name: the count update is an AllianceActivenessPB, while the list and
// the progress are groups read by readAllanceTaskList.
std::optional<AllianceActiveness> readUpDateAllanceTaskList(plat::CommandMessage& message) {
    return CmdPB::readbody(kActivenessPB, message, activenessOf);
}

// The template argument must agree with the return type of the reader, so a reply bound to a
// reader of another type does not compile. A wrong action number, however, is not caught by the
// compiler.
constinit const CmdReply<QuestCate> GetQuestListBack{globalcmd::CMD_QUEST_MODULE, globalcmd::STC_GET_QUESTLIST_BACK,
                                                     readQuestCatePB};
constinit const CmdReply<QuestCate> StartDailyQuestBack{globalcmd::CMD_QUEST_MODULE,
                                                        globalcmd::STC_START_DAILY_QUEST_BACK, readQuestCatePB};
constinit const CmdReply<QuestCate> StartAllianceQuestBack{globalcmd::CMD_QUEST_MODULE,
                                                           globalcmd::STC_START_ALLIANCE_QUEST_BACK, readQuestCatePB};
constinit const CmdReply<QuestCate> GetDailyRewardBack{globalcmd::CMD_QUEST_MODULE,
                                                       globalcmd::STC_GET_DAILY_REWARD_BACK, readQuestCatePB};
constinit const CmdReply<QuestCate> GetAllianceRewardBack{globalcmd::CMD_QUEST_MODULE,
                                                          globalcmd::STC_GET_ALLIANCE_REWARD_BACK, readQuestCatePB};
constinit const CmdReply<QuestCate> GetOnlineRewardBack{globalcmd::CMD_QUEST_MODULE,
                                                        globalcmd::STC_GET_ONLINE_REWARD_BACK, readQuestCatePB};
constinit const CmdReply<QuestCate> RefreshDailyQuestListBack{
    globalcmd::CMD_QUEST_MODULE, globalcmd::STC_REFRESH_DAILY_QUESTLIST_BACK, readQuestCatePB};
constinit const CmdReply<QuestCate> RefreshAllianceQuestListBack{
    globalcmd::CMD_QUEST_MODULE, globalcmd::STC_REFRESH_ALLIANCE_QUESTLIST_BACK, readQuestCatePB};
constinit const CmdReply<QuestAnswer> AutoCompleteBack{globalcmd::CMD_QUEST_MODULE, globalcmd::STC_AUTO_COMPLETE_BACK,
                                                       readAutoFinishTask};
// This one and AutoRefreshBack have no sender here that asks for them, yet they bring the same
// QuestCate as the requested replies.
constinit const CmdReply<QuestCate> QuestFinish{globalcmd::CMD_QUEST_MODULE, globalcmd::STC_QUEST_FINISH,
                                                readQuestCatePB};
constinit const CmdReply<QuestCate> AutoRefreshBack{globalcmd::CMD_QUEST_MODULE, globalcmd::STC_AUTOREFREH_BACK,
                                                    readQuestCatePB};
constinit const CmdReply<TimeGift> GetTimeGiftBack{globalcmd::CMD_QUEST_MODULE, globalcmd::STC_GET_TIMEGIFT_BACK,
                                                   readTimeGiftPb};
constinit const CmdReply<TimeGift> ClaimTimeGiftBack{globalcmd::CMD_QUEST_MODULE,
                                                     globalcmd::STC_CLAIM_TIMEGIFT_REWARD_BACK, readTimeGiftPb};
constinit const CmdReply<GroupTask> GetEmpireTaskListBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_TASK_GET_TASK_LIST_BACK, readGetEmpireTaskList};
constinit const CmdReply<GroupTask> ClaimEmpireTaskBack{globalcmd::CMD_GAME_TASK, globalcmd::STC_TASK_CLAIM_PRIZE_BACK,
                                                        readGetEmpireTaskReward};
// Progress arrives in the same form as the full task list. The type does not say whether the group
// is the whole list or a part of it, so a handler has to go by the constant.
constinit const CmdReply<GroupTask> EmpireTaskProgress{globalcmd::CMD_GAME_TASK, globalcmd::STC_SYN_CLIENT_TASK_PROCESS,
                                                       readUpdateEmpireTaskState};
constinit const CmdReply<LimitChallenge> RequestLimitChallengeBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_REQUEST_LIMIT_CHALLENGE_BACK, readLimitChallenge};
constinit const CmdReply<LimitChallenge> BeginLimitChallengeBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_BEGIN_LIMIT_CHALLENGE_BACK, readLimitChallenge};
constinit const CmdReply<LimitChallenge> ChallengeRewardBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_GET_CHALLENGE_REWARD_BACK, readLimitChallenge};
constinit const CmdReply<MedalList> AchievementMedalListBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_REQUEST_ACHIEVEMENT_MEDAL_LIST_BACK, readGetAchievementMedalList};
constinit const CmdReply<Medal> LightAchievementMedalBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_LIGHT_ACHIEVEMENT_MEDAL_BACK, readAchievementMedal};
constinit const CmdReply<Medal> UpdateAchievementMedal{globalcmd::CMD_GAME_TASK,
                                                       globalcmd::STC_UPDATE_ACHIEVEMENT_MEDAL, readAchievementMedal};
constinit const CmdReply<AllianceActivenessGroup> AllianceActivenessListBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_REQUEST_ALLIANCE_ACTIVENESS_TASK_LIST_BACK, readAllanceTaskList};
// Brings no count in the decoded struct, just err, so a handler cannot take new task numbers from
// it. Those come with the AllianceActivenessGroup replies.
constinit const CmdReply<AllianceActiveness> AllianceActivenessCount{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_UPDATE_ALLIANCE_ACTIVENESS_TASK_COUNT, readUpDateAllanceTaskList};
// Shares its reader with the list reply, so hasTaskGroup is filled here too and should be looked
// at before an empty taskGroup is taken to mean that there are no tasks.
constinit const CmdReply<AllianceActivenessGroup> AllianceActivenessProgress{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_SYN_CLIENT_ALLIANCE_TASK_PROCESS, readAllanceTaskList};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(GetQuestListBack, kQuestCatePB),
                                              CmdPB::aheadBody(GetEmpireTaskListBack, kGroupTaskPB),
                                              CmdPB::aheadBody(EmpireTaskProgress, kGroupTaskPB)});
}  // namespace

}  // namespace varo::TaskCmd
