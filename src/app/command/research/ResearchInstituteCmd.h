#pragma once
// The research command module (the module "TechnologyCmd"): the research of
// a technology's next level, its finish push, and the donation to an
// alliance technology.
#include <cstdint>
#include <optional>

#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::ResearchInstituteCmd {

struct ResearchReply {
    ObjectIdPair technologyID;
    int64_t err = 0;
};
struct DonateReply {
    int64_t err = 0;
};

// Registers the descriptor files of the key "ResearchInstitute".
void registerallpbfiles();

// `researchWay`: the production mode (resources, instant, replacing gold).
void sendResearchTechnology(int64_t oid, int64_t pid, int64_t researchWay);
// `btnResType`: the way of the chosen tier (0 or 1), passed on unchanged.
void sendAllianceDonate(int64_t techID, int64_t lv, int64_t donateType, int64_t btnResType);

std::optional<ResearchReply> readResearchTechnology(plat::CommandMessage& message);
std::optional<ResearchReply> readResearchTechnologyFinish(plat::CommandMessage& message);
std::optional<DonateReply> readAllianceDonate(plat::CommandMessage& message);

extern const CmdReply<ResearchReply> ResearchTechnologyBack;
extern const CmdReply<ResearchReply> ResearchTechnologyFinish;  // a push
extern const CmdReply<DonateReply> AllianceDonateBack;

}  // namespace varo::ResearchInstituteCmd
