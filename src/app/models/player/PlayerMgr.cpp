#include "app/models/player/PlayerMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/command/PlayerCmd.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/util/functionCommon/Language.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"

namespace varo {

PlayerMgr::PlayerMgr(const plat::Record& properties)
    : Item(properties),
      playerid_(plat::field<int64_t>(properties, "playerid", kNoPlayer)),
      kingdom_(plat::field<int64_t>(properties, "kingdom", 0)) {
    PlayerCmd::registerallpbfiles();
}

void PlayerMgr::SetKingdom(int64_t zone) {
    if (kingdom_ != 0) return;
    kingdom_ = zone;
    oldkingdom_ = zone;
    plat::logInfof("PlayerMgr:SetKingdom kingdom={}", zone);
}

void PlayerMgr::LoginGatewayCheckFinish(bool passed) { isLoginGateway = passed; }

namespace {
// The desktop client: device type 0 (not Android, not iOS), and the push
// category of Android and desktop.
constexpr int64_t kDeviceType = 0;
constexpr int64_t kPushCate = 1;
}  // namespace

void PlayerMgr::SetPayerid(int64_t pid) {
    playerid_ = pid;
    global().playerid = pid;
    sendDeviceType();
}

void PlayerMgr::sendDeviceType() { PlayerCmd::sendDeviceType(playerid_, kDeviceType); }

void PlayerMgr::PlayerProperty() { PlayerCmd::sendPlayerProperty(); }

void PlayerMgr::SetToken() {
    const auto& info = functionCommon::platformInfo();
    PlayerCmd::sendTokenStr(plat::bridge::pushToken(), kPushCate,
                            std::to_string(info.deviceLanguage ? info.deviceLanguage() : 0),
                            Launcher::fromSettings().CHID);
}

void PlayerMgr::Refresh() {
    kingdom_ = 0;
    isLoginGateway = false;
    goods_.clear();
}

namespace {
const ManagerRegistration<PlayerMgr> registration{"PlayerMgr"};
}  // namespace

}  // namespace varo
