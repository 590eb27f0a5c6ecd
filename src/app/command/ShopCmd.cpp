/*
 * Registers the shop descriptor keys and, in a developer build, sends a list of goods to add as
 * key-value entries.
 */
#include "app/command/ShopCmd.h"

#include <nlohmann/json.hpp>

#include "app/constant/globalcmd.h"
#include "app/models/general/CmdPB.h"

namespace varo::ShopCmd {

void registerallpbfiles() {
    CmdPB::registerpbformodule("Shop");
    CmdPB::registerpbformodule("GrowPlan");
}

#ifdef VARO_DEVELOPER_BUILD
void sendReqAddItem(const std::vector<std::pair<int64_t, int64_t>>& goods) {
    // Starting from an array makes empty goods go out as an empty list rather than null.
    plat::Record reward = plat::Record::array();
    for (const auto& [objectId, count] : goods) reward.push_back({{"key", objectId}, {"value", count}});
    CmdPB::sendpbtable(globalcmd::CMD_SHOP_MODULE, globalcmd::CTS_REQUEST_ADD_ITEM, {{"reward", reward}},
                       "tutorial.RewardListPB");
}
#endif

}  // namespace varo::ShopCmd
