/*
 * Asks the server for the player's armies and turns the reply's record into typed ArmyData rows.
 * The reply constant ties the command and action pair to its reader, and the same constant is
 * registered for decoding ahead.
 */
#include "app/command/ArmyCmd.h"

#include <nlohmann/json.hpp>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::ArmyCmd {

namespace {

constexpr const char* kArmyInfoListPB = "tutorial.ArmyInfoListPB";

// The values fill ArmyData by position, so swapping armyID and heroLV in that struct would still
// compile and mix them up. It may run on the network thread, so it should build its result from
// the body alone.
ArmyList armyListOf(const plat::Record& body) {
    ArmyList list;
    for (const auto& r : listField(body, "armyList"))
        list.armyList.push_back({plat::field<int64_t>(r, "armyID", 0), objectIdField(recordField(r, "heroID")),
                                 plat::field<int64_t>(r, "heroLV", 0)});
    return list;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Army"); }

void sendRequestArmyList() {
    // With a null callback nothing is written: the message carries only the command, the action
    // and the current target ID.
    CmdPB::sendcmdcallback(globalcmd::CMD_ARMY_MODULE, globalcmd::CTS_REQUEST_ARMYLIST, nullptr);
}

std::optional<ArmyList> readRequestArmyList(plat::CommandMessage& message) {
    return CmdPB::readbody(kArmyInfoListPB, message, armyListOf);
}

// Constant-initialized, so load-time code can use it before this file's dynamic initializers have
// run.
constinit const CmdReply<ArmyList> RequestArmyListBack{globalcmd::CMD_ARMY_MODULE, globalcmd::STC_REQUEST_ARMYLIST_BACK,
                                                       readRequestArmyList};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(RequestArmyListBack, kArmyInfoListPB)});
}  // namespace

}  // namespace varo::ArmyCmd
