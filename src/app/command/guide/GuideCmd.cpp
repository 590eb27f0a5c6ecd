/*
 * Sends the tutorial requests and turns the step-state reply into a GuideList. The list request
 * and the change of hero name no schema; the finish message carries the record from
 * finishStepBody, encoded under the same schema name that readRequestGuideList decodes with.
 */
#include "app/command/guide/GuideCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::GuideCmd {

namespace {

constexpr const char* kStepStatePB = "tutorial.StepStatePB";

// Rows keep the order of the message and duplicates stay. A row without a step reads as 0, one
// without a state as not finished.
GuideList guideListOf(const plat::Record& body) {
    GuideList list;
    for (const auto& e : listField(body, "stepstate"))
        list.stepstate.push_back({plat::field<int64_t>(e, "step", 0), plat::field<bool>(e, "state", false)});
    return list;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Guide"); }

void sendRequestGuideList() {
    CmdPB::sendcmdcallback(globalcmd::CMD_GAME_GUILD, globalcmd::CTS_GUILD_UPDATE_STEP, nullptr);
}

// Steps 3 and 5 give {"stepstate": [{"step": 3, "state": false}, {"step": 5, "state": false}]}.
// With no steps the key is still there, holding an empty array.
plat::Record finishStepBody(const std::vector<int64_t>& steps) {
    plat::Record list = plat::Record::array();
    for (int64_t id : steps) {
        plat::Record e = plat::Record::object();
        e["step"] = id;
        e["state"] = false;
        list.push_back(std::move(e));
    }
    plat::Record body = plat::Record::object();
    body["stepstate"] = std::move(list);
    return body;
}

void sendFinishStep(const std::vector<int64_t>& steps) {
    CmdPB::sendpbtable(globalcmd::CMD_GAME_GUILD, globalcmd::CTS_GUILD_FINISH_STEP, finishStepBody(steps),
                       kStepStatePB);
}

void sendFinishGhangeHero() {
    CmdPB::sendcmdcallback(globalcmd::CMD_GAME_GUILD, globalcmd::CTS_GUILD_CHANGE_HERO, nullptr);
}

std::optional<GuideList> readRequestGuideList(plat::CommandMessage& message) {
    return CmdPB::readbody(kStepStatePB, message, guideListOf);
}

// Being constant-initialised, this is ready before the initialiser of decodedAhead below uses it.
constinit const CmdReply<GuideList> RequestGuideListBack{globalcmd::CMD_GAME_GUILD,
                                                         globalcmd::STC_GUILD_UPDATE_STEP_BACK, readRequestGuideList};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(RequestGuideListBack, kStepStatePB)});
}  // namespace

}  // namespace varo::GuideCmd
