/*
 * Enters the account's default server with no login screen involved. start() requests the server
 * list and checks on scheduler updates until one has been fetched; enterDefaultServer() then
 * records the choice, hands address and account to the game and starts it. Both callbacks capture
 * this, so the object must stay in place while either subscription is live.
 */
#include "client/HeadlessLogin.h"

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::client {

HeadlessLogin::HeadlessLogin(std::string account, std::function<void()> onReady)
    : account_(std::move(account)), onReady_(std::move(onReady)) {}

HeadlessLogin::~HeadlessLogin() = default;

void HeadlessLogin::start() {
    plat::logInfof("client: platform account {}", account_);
    global().openid = account_;
    auto& servers = gModuleMgr().sharedMgr<ServerMgr>("ServerMgr");
    servers.ReqServerList(account_);
    // A cached list may name addresses of an earlier run: enter only once
    // the user centre's own answer is in.
    waitForList_ = plat::sharedScheduler().scheduleUpdate([this, &servers](double) {
        if (servers.fetchedLists() == 0) return;
        // Cancelled before entering, so the choice is made once per start(), even when the list
        // turns out to hold no server.
        waitForList_.cancel();
        enterDefaultServer();
    });
}

void HeadlessLogin::enterDefaultServer() {
    if (entered_) return;
    auto& servers = gModuleMgr().sharedMgr<ServerMgr>("ServerMgr");
    auto chosen = servers.GetDefaultServer();
    if (!chosen) {
        plat::logError("client: the server list has no server to enter");
        return;
    }
    // Set only after a server is found: a failed attempt leaves a later start() free to try again.
    entered_ = true;
    plat::logInfof("client: entering server {} \"{}\" at {}:{}", chosen->ID, chosen->Name, chosen->IP, chosen->Port);
    servers.SetCurrentServerID(chosen->ID);
    global().selectServerID = chosen->ID;
    auto& loader = gModuleMgr().sharedMgr<DataLoadMgr>("DataLoadMgr");
    // Subscribed before StartGame() below, so data that arrives quickly cannot be announced before
    // anyone listens.
    readyHandle_ = loader.addEventListener(DataLoadMgr::GAMEDATAREADY, [this](plat::Event&) {
        plat::logInfo("client: game data ready");
        if (onReady_) onReady_();
    });
    GameTop& top = gametop();
    top.SetServerPort(chosen->IP, static_cast<int>(chosen->Port), chosen->DN, chosen->ID);
    top.SetUserAccount(account_, "");
    top.StartGame();
}

}  // namespace varo::client
