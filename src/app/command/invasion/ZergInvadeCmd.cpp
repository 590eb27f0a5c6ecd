/*
 * Asks for the state of the zerg activity, opens it and asks for the monster queue, and decodes
 * the answers. The three requests name no schema. The first two go to the alliance module and both
 * come back as a ZergTask; the third goes to the army module and comes back as BattleData.
 */
#include "app/command/invasion/ZergInvadeCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::ZergInvadeCmd {

namespace {

namespace gc = globalcmd;

constexpr const char* kZergTaskPB = "tutorial.ZergTaskPB";
constexpr const char* kZergBattlePB = "tutorial.ZergBattleData";

// Fields are set by name, so their order here is free. The activation pair occurs twice: once for
// the task itself and once inside each prize.
ZergTask zergTaskOf(const plat::Record& b) {
    ZergTask out;
    out.error = wholeField(b, "error");
    out.status = wholeField(b, "status");
    out.remainingTime = wholeField(b, "remainingTime");
    out.activationAlliance = wholeField(b, "activationAlliance");
    out.activationPlayer = wholeField(b, "activationPlayer");
    out.actID = wholeField(b, "actID");
    for (const auto& p : listField(b, "claimPrize")) {
        // The empty braces are the reward list, filled by the loop below before the prize is moved
        // into the result. A reward {"key": 7, "value": 2} becomes the entry (7, 2). The key
        // "IsClaimed" has a capital first letter, and without it the prize counts as not claimed.
        Prize prize{wholeField(p, "activationAlliance"),
                    wholeField(p, "activationPlayer"),
                    {},
                    plat::field<bool>(p, "IsClaimed", false)};
        for (const auto& g : listField(p, "reward"))
            prize.reward.push_back({wholeField(g, "key"), wholeField(g, "value")});
        out.claimPrize.push_back(std::move(prize));
    }
    return out;
}

// A message without isWin reads the same as one that says false.
BattleData zergBattleOf(const plat::Record& b) {
    return {wholeField(b, "stage"), wholeField(b, "index"), timeInfoField(recordField(b, "readyTimeInfo")),
            plat::field<bool>(b, "isWin", false)};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("ZergTask"); }

void sendRequestZergData() { CmdPB::sendcmdcallback(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ZERG_ACTIVITYDATA, nullptr); }
void sendRequestOpenZerg() { CmdPB::sendcmdcallback(gc::CMD_ALLIANCE_MODULE, gc::CTS_OPENZERG_ACTIVITY, nullptr); }
void sendZergInvadeTimesState() { CmdPB::sendcmdcallback(gc::CMD_ARMY_MODULE, gc::CTS_SEND_MONSTERQUEUE, nullptr); }

std::optional<ZergTask> readZergTaskPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kZergTaskPB, message, zergTaskOf);
}

std::optional<BattleData> readZergBattleDataPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kZergBattlePB, message, zergBattleOf);
}

constinit const CmdReply<ZergTask> ZergDataBack{gc::CMD_ALLIANCE_MODULE, gc::STC_GET_ZERG_ACTIVITYDATA_BACK,
                                                readZergTaskPB};
// Shares the reader of ZergDataBack, so opening the activity yields a ZergTask of the same form as
// asking for it.
constinit const CmdReply<ZergTask> OpenZergBack{gc::CMD_ALLIANCE_MODULE, gc::STC_OPENZERG_ACTIVITY_BACK,
                                                readZergTaskPB};
constinit const CmdReply<BattleData> ZergBattleBack{gc::CMD_ARMY_MODULE, gc::STC_SEND_MONSTERQUEUE_BACK,
                                                    readZergBattleDataPB};

}  // namespace varo::ZergInvadeCmd
