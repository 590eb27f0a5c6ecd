/*
 * Sends the ransom demand and turns the server's answer into a typed reply, both encoded as one
 * protobuf type. The reply constant ties the command pair to its read function, which runs on the
 * game thread or, for large blocks, ahead on the network thread.
 */
#include "app/command/HeroCmd.h"

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::HeroCmd {

namespace {

// Part of the read-ahead tag too: reader and registration must pass the same name, or a reply read
// ahead is not found.
constexpr const char* kBlackMailPB = "tutorial.BlackailHeroPB";

BlackMailReply replyOf(const plat::Record& body) {
    return {plat::field<int64_t>(body, "index", 0), objectIdField(recordField(body, "cityID")),
            plat::field<int64_t>(body, "err", 0)};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Hero"); }

void sendBlackMailHero(ObjectIdPair cityID, int64_t index) {
    CmdPB::sendpbtable(globalcmd::CMD_HERO_MODULE, globalcmd::CTS_BLACKMAIL_HERO,
                       {{"index", index}, {"cityID", {{"ObjectID", cityID.ObjectID}, {"PrivateID", cityID.PrivateID}}}},
                       kBlackMailPB);
}

std::optional<BlackMailReply> readBlackMailHero(plat::CommandMessage& message) {
    return CmdPB::readbody(kBlackMailPB, message, replyOf);
}

namespace gc = globalcmd;
// Constant-initialised, so its read pointer is set before any load-time initialiser copies it.
constinit const CmdReply<BlackMailReply> BlackMailHeroBack{gc::CMD_HERO_MODULE, gc::STC_BLACKMAIL_HERO_BACK,
                                                           readBlackMailHero};

namespace {
const ModuleRegistration registration{"app.command.HeroCmd"};
}  // namespace

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(BlackMailHeroBack, kBlackMailPB)});
}  // namespace

}  // namespace varo::HeroCmd
