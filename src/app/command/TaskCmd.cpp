/*
 * Turns task requests into commands for the server and turns quest and task replies into plain
 * structs. A send function passes a record, or no body, to CmdPB under a (command, action) pair.
 * For a reply, the reader gives CmdPB::readbody the message type and a shaping function from the
 * anonymous namespace, and the CmdReply constants tie that reader to the pair the reply arrives
 * under. The same constants feed the decode-ahead list during static initialisation.
 */
#include "app/command/TaskCmd.h"

#include <nlohmann/json.hpp>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::TaskCmd {

namespace {

constexpr const char* kQuestCatePB = "tutorial.QuestCatePB";
constexpr const char* kGroupTaskPB = "tutorial.GroupTaskPB";

// timeInfo is filled only when the body has the key, so a category without a timer stays nullopt,
// while a timer whose numbers are all 0 still counts as present.
QuestCate questCateOf(const plat::Record& body) {
    QuestCate reply;
    reply.err = plat::field<int64_t>(body, "err", 0);
    reply.cate = plat::field<int64_t>(body, "cate", 0);
    for (const auto& q : listField(body, "questList"))
        reply.questList.push_back({objectIdField(recordField(q, "questID")), plat::field<int64_t>(q, "state", 0)});
    if (body.is_object() && body.contains("timeInfo")) reply.timeInfo = timeInfoField(recordField(body, "timeInfo"));
    return reply;
}

GroupTask groupTaskOf(const plat::Record& body) {
    GroupTask reply;
    for (const auto& t : listField(body, "taskGroup"))
        reply.taskGroup.push_back({plat::field<int64_t>(t, "TaskID", 0), plat::field<int64_t>(t, "status", 0),
                                   plat::field<int64_t>(t, "taskType", 0)});
    return reply;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Task"); }

// For cateid 3 the body is the record {"cate": 3}. The request uses the same message type as the
// quest list reply, with only this field set.
void sendGetTaskList(int64_t cateid) {
    CmdPB::sendpbtable(globalcmd::CMD_QUEST_MODULE, globalcmd::CTS_GET_QUESTLIST, {{"cate", cateid}}, kQuestCatePB);
}

void sendGetEmpireTaskList() {
    // An encoded message with no field set, not a missing body.
    CmdPB::sendpbtable(globalcmd::CMD_GAME_TASK, globalcmd::CTS_TASK_GET_TASK_LIST, plat::Record::object(),
                       kGroupTaskPB);
}

// nullptr means no body at all, unlike the empty object sent by sendGetEmpireTaskList.
void sendAchievementMedalList() {
    CmdPB::sendcmdcallback(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_ACHIEVEMENT_MEDAL_LIST, nullptr);
}

void sendRequestLimitTaskData() {
    CmdPB::sendcmdcallback(globalcmd::CMD_GAME_TASK, globalcmd::CTS_REQUEST_LIMIT_CHALLENGE, nullptr);
}

void sendClaimTimeGift() {
    CmdPB::sendcmdcallback(globalcmd::CMD_QUEST_MODULE, globalcmd::CTS_CLAIM_TIMEGIFT_REWARD, nullptr);
}

std::optional<QuestCate> readQuestCatePB(plat::CommandMessage& message) {
    return CmdPB::readbody(kQuestCatePB, message, questCateOf);
}

std::optional<GroupTask> readGetEmpireTaskList(plat::CommandMessage& message) {
    return CmdPB::readbody(kGroupTaskPB, message, groupTaskOf);
}

// constinit makes the constant ready before dynamic initialisation starts, which decodedAhead
// below relies on when it reads it.
constinit const CmdReply<QuestCate> GetQuestListBack{globalcmd::CMD_QUEST_MODULE, globalcmd::STC_GET_QUESTLIST_BACK,
                                                     readQuestCatePB};
constinit const CmdReply<GroupTask> GetEmpireTaskListBack{
    globalcmd::CMD_GAME_TASK, globalcmd::STC_TASK_GET_TASK_LIST_BACK, readGetEmpireTaskList};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(GetQuestListBack, kQuestCatePB), CmdPB::aheadBody(GetEmpireTaskListBack, kGroupTaskPB)});
}  // namespace

}  // namespace varo::TaskCmd
