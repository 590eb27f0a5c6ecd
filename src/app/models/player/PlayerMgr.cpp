#include "app/models/player/PlayerMgr.h"

#include "platform/core/Log.h"

namespace varo {

PlayerMgr::PlayerMgr(const plat::Record& properties)
    : Item(properties),
      playerid_(plat::field<int64_t>(properties, "playerid", kNoPlayer)),
      kingdom_(plat::field<int64_t>(properties, "kingdom", 0)) {}

void PlayerMgr::SetKingdom(int64_t zone) {
    if (kingdom_ != 0) return;
    kingdom_ = zone;
    oldkingdom_ = zone;
    plat::logInfof("PlayerMgr:SetKingdom kingdom={}", zone);
}

void PlayerMgr::LoginGatewayCheckFinish(bool passed) { isLoginGateway = passed; }

void PlayerMgr::Refresh() {
    kingdom_ = 0;
    isLoginGateway = false;
}

}  // namespace varo
