/*
 * Sends the requests to speed up or cancel a time queue, and reads the replies to them as well as
 * the notice of an alliance member's help. Readers pass CmdPB::readbody a message type and a
 * shaping function, which picks out the fields the reply struct keeps. The CmdReply constants bind
 * the readers to their (command, action) pairs and are listed for decoding ahead at static
 * initialisation.
 */
#include "app/command/TimeUpdateCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::TimeUpdateCmd {

namespace {

constexpr const char* kSpeedUpPB = "tutorial.SpeedUpPB";
constexpr const char* kTimeInfoPB = "tutorial.TimeInfoPB";
constexpr const char* kHelpFeedbackPB = "tutorial.AllianceHelpFeedbackPB";

// The braces fill the struct by position, so the values must keep the order of SpeedUpReply's
// members.
SpeedUpReply speedUpOf(const plat::Record& body) {
    return {plat::field<int64_t>(body, "err", 0), timeInfoField(recordField(body, "timeInfo"))};
}

// The body is a whole time record, but only the error and the queue's id are kept.
CancelReply cancelOf(const plat::Record& body) {
    return {plat::field<int64_t>(body, "err", 0), plat::field<int64_t>(body, "timeID", 0)};
}

HelpFeedback feedbackOf(const plat::Record& body) {
    return {plat::field<int64_t>(body, "icon", 0), plat::textField(body, "helperName")};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("TimeUpdate"); }

// sendSpeedUp(7, 42) builds {"timeInfo": {"timeID": 7}, "speedItem": {"ObjectID": 42}}; a count of
// 3 adds "count": 3. The test is for a count being given, not for its value, so an explicit 0 is
// also put in the record.
void sendSpeedUp(int64_t timeID, int64_t itemObjectID, std::optional<int64_t> count) {
    plat::Record body = {{"timeInfo", {{"timeID", timeID}}}, {"speedItem", {{"ObjectID", itemObjectID}}}};
    if (count) body["count"] = *count;
    CmdPB::sendpbtable(globalcmd::CMD_TIMEUPDATE_MODULE, globalcmd::CTS_TIME_SPEED_UP, body, kSpeedUpPB);
}

void sendCancelSpeedUp(int64_t timeID) {
    CmdPB::sendpbtable(globalcmd::CMD_TIMEUPDATE_MODULE, globalcmd::CTS_TIME_CANCEL, {{"timeID", timeID}}, kTimeInfoPB);
}

std::optional<SpeedUpReply> readSpeedUp(plat::CommandMessage& message) {
    return CmdPB::readbody(kSpeedUpPB, message, speedUpOf);
}

std::optional<CancelReply> readCancelSpeedUp(plat::CommandMessage& message) {
    return CmdPB::readbody(kTimeInfoPB, message, cancelOf);
}

std::optional<HelpFeedback> readAllianceHelpFeedBack(plat::CommandMessage& message) {
    return CmdPB::readbody(kHelpFeedbackPB, message, feedbackOf);
}

constinit const CmdReply<SpeedUpReply> SpeedUpBack{globalcmd::CMD_TIMEUPDATE_MODULE, globalcmd::STC_TIME_SPEED_UP_BACK,
                                                   readSpeedUp};
constinit const CmdReply<CancelReply> CancelBack{globalcmd::CMD_TIMEUPDATE_MODULE, globalcmd::STC_TIME_CANCEL_BACK,
                                                 readCancelSpeedUp};
constinit const CmdReply<HelpFeedback> AllianceHelpFeedback{
    globalcmd::CMD_TIMEUPDATE_MODULE, globalcmd::STC_ALLIANCE_HELP_FEEDBACK, readAllianceHelpFeedBack};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead =
    CmdPB::decodeAhead({CmdPB::aheadBody(SpeedUpBack, kSpeedUpPB), CmdPB::aheadBody(CancelBack, kTimeInfoPB),
                        CmdPB::aheadBody(AllianceHelpFeedback, kHelpFeedbackPB)});
}  // namespace

}  // namespace varo::TimeUpdateCmd
