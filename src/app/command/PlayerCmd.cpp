/*
 * Sends three player requests through CmdPB: one passes nullptr, the other two pass named fields
 * with a message type. None of the functions returns a result or reads a reply.
 */
#include "app/command/PlayerCmd.h"

#include <nlohmann/json.hpp>

#include "app/constant/globalcmd.h"
#include "app/models/general/CmdPB.h"

namespace varo::PlayerCmd {

void registerallpbfiles() { CmdPB::registerpbformodule("Player"); }

void sendPlayerProperty() { CmdPB::sendcmdcallback(globalcmd::CMD_GAME_INIT, globalcmd::CTS_PLAYER_PROPERTY, nullptr); }

void sendDeviceType(int64_t playerid, int64_t deviceType) {
    // The message is a plain pair: the player id travels as key, the device type as value.
    CmdPB::sendpbtable(globalcmd::CMD_GAME_INIT, globalcmd::CTS_SAVE_GAMETYPE,
                       {{"key", playerid}, {"value", deviceType}}, "tutorial.SingleDataPB");
}

void sendTokenStr(const std::string& token, int64_t cate, const std::string& language, int64_t channel) {
    CmdPB::sendpbtable(globalcmd::CMD_NOTITY_MODULE, globalcmd::CTS_SAVE_TOKEN,
                       {{"tokenStr", token}, {"cate", cate}, {"language", language}, {"Type", channel}},
                       "tutorial.TokenPB");
}

}  // namespace varo::PlayerCmd
