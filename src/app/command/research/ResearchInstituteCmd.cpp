/*
 * Sends the research and alliance donation requests and maps their replies to small structs that
 * carry an error code and, for research, the technology's id pair. Requests are built as records
 * and encoded by CmdPB under a message name; the readers pass the same name to CmdPB::readbody
 * with a mapping function. The CmdReply constants bind each reader to its action number.
 */
#include "app/command/research/ResearchInstituteCmd.h"

#include "platform/core/Record.h"

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::ResearchInstituteCmd {

namespace {

constexpr const char* kTechnologyPB = "tutorial.TechnologyPB";
constexpr const char* kAllianceTechnologyPB = "tutorial.AllianceTechnologyPB";
namespace gc = globalcmd;

// Shared by the research reply and the finish push, which use the same message. A missing err
// reads as 0.
ResearchReply researchOf(const plat::Record& r) {
    return {objectIdField(recordField(r, "technologyID")), plat::field<int64_t>(r, "err", 0)};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("ResearchInstitute"); }

void sendResearchTechnology(int64_t oid, int64_t pid, int64_t researchWay) {
    CmdPB::sendpbtable(gc::CMD_TECHNOLOGY, gc::CTS_RESEARCH_TECHNOLOGY,
                       {{"technologyID", {{"ObjectID", oid}, {"PrivateID", pid}}}, {"researchWay", researchWay}},
                       kTechnologyPB);
}

// Here technologyID is a plain number, not the ObjectID and PrivateID pair that research sends.
// The last argument travels as researchWay, the same key that research uses for its production
// mode.
void sendAllianceDonate(int64_t techID, int64_t lv, int64_t donateType, int64_t btnResType) {
    CmdPB::sendpbtable(
        gc::CMD_TECHNOLOGY, gc::CTS_REQUEST_ALLIANCE_DONATE,
        {{"technologyID", techID}, {"lv", lv}, {"curDonateType", donateType}, {"researchWay", btnResType}},
        kAllianceTechnologyPB);
}

std::optional<ResearchReply> readResearchTechnology(plat::CommandMessage& m) {
    return CmdPB::readbody(kTechnologyPB, m, researchOf);
}
std::optional<ResearchReply> readResearchTechnologyFinish(plat::CommandMessage& m) {
    return CmdPB::readbody(kTechnologyPB, m, researchOf);
}
// The unary plus turns the captureless lambda into an ordinary function pointer, the same kind of
// argument as researchOf above.
std::optional<DonateReply> readAllianceDonate(plat::CommandMessage& m) {
    return CmdPB::readbody(
        kAllianceTechnologyPB, m,
        +[](const plat::Record& r) { return DonateReply{plat::field<int64_t>(r, "err", 0)}; });
}

constinit const CmdReply<ResearchReply> ResearchTechnologyBack{gc::CMD_TECHNOLOGY, gc::STC_RESEARCH_TECHNOLOGY_BACK,
                                                               readResearchTechnology};
constinit const CmdReply<ResearchReply> ResearchTechnologyFinish{gc::CMD_TECHNOLOGY, gc::STC_TECHNOLOGY_RESEARCH_FINISH,
                                                                 readResearchTechnologyFinish};
constinit const CmdReply<DonateReply> AllianceDonateBack{gc::CMD_TECHNOLOGY, gc::STC_REQUEST_ALLIANCE_DONATE_BACK,
                                                         readAllianceDonate};

namespace {
// The registered name differs from this namespace, so a search for ResearchInstituteCmd does not
// lead to this string.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.TechnologyCmd"};
}  // namespace

}  // namespace varo::ResearchInstituteCmd
