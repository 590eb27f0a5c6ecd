#pragma once
// The march skin command module: the player's skins and switching the one
// in use.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::MarchAppearanceCmd {

struct Icon {
    int64_t iconID = 0;
    int64_t status = 0;
    int64_t timeID = 0;
    std::optional<TimeInfo> timeInfo;  // while an activation runs
};

struct IconList {
    int64_t err = 0;
    std::vector<Icon> list;
};

// Registers the descriptor files of the key "Appearance".
void registerallpbfiles();

void sendReqAppearanceInfo();
void sendUseAppearance(int64_t iconID);

extern const CmdReply<IconList> ReqAppearanceInfoBack;
extern const CmdReply<IconList> UseAppearanceBack;

}  // namespace varo::MarchAppearanceCmd
