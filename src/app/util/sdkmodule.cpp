/*
 * Maps platform events onto the session: logout tears it down, leaving schedules the local
 * notifications, and returning removes them and checks the connection. gameStatus links them, as
 * the login status set by a logout keeps a later return from raising the clouds.
 */
#include "app/util/sdkmodule.h"

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/models/PlayerRecord.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/PushLogic.h"
#include "app/views/CloudLayer.h"
#include "platform/core/Log.h"

namespace varo::sdkmodule {

using Status = Global::gameStatusEnum;

void sdkLogoutCallBack() {
    plat::logInfo("sdkmodule: platform logout");
    GameTop& top = gametop();
    top.SetUserAccount("", "");
    global().gameStatus = Status::EnterLogin;
    top.ShutDown();
    gModuleMgr().RefreshAllMgr();
    gModuleMgr().sharedMgr<ServerMgr>("ServerMgr").doLoginOut_ = true;
    gModuleMgr().getObject<PlayerRecord>("playerRecord").clearPlayerTrace();
}

void initPushData() {
    if (mgr<PlayerMgr>().GetPlayerid() != PlayerMgr::kNoPlayer) QueueLogic::setPushData();
}

void enterForegroundCallBack() {
    // Comes before the early returns, so the notifications go even when the connection still
    // stands.
    QueueLogic::removePushData();
    const Status status = global().gameStatus;
    if (gametop().CheckLNState()) return;
    // EnterForeground here means an earlier return is already being handled, so the overlay is not
    // requested twice.
    if (status == Status::EnterLogin || status == Status::Disconnect || status == Status::EnterForeground) return;
    plat::logInfo("sdkmodule: back in the foreground without a connection");
    global().gameStatus = Status::EnterForeground;
    CloudLayer::show();
}

}  // namespace varo::sdkmodule
