#pragma once
// The tutorial command module: the request for the step states and its
// reply.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/cmdbase.h"
#include "platform/core/Record.h"

namespace varo::GuideCmd {

struct StepState {
    int64_t step = 0;    // the guide id
    bool state = false;  // finished
};

struct GuideList {
    std::vector<StepState> stepstate;
};

// Registers the descriptor files of the key "Guide".
void registerallpbfiles();

void sendRequestGuideList();
// The tutorial's finish messages: the guides finished (each with state
// false, as the server reads them) and the change of hero.
void sendFinishStep(const std::vector<int64_t>& steps);
void sendFinishGhangeHero();
// The finish body of those guides.
plat::Record finishStepBody(const std::vector<int64_t>& steps);
std::optional<GuideList> readRequestGuideList(plat::CommandMessage& message);

extern const CmdReply<GuideList> RequestGuideListBack;

}  // namespace varo::GuideCmd
