/*
 * Starts a scenario's game server and HTTP side and leads the client's login up to the start of
 * the game. The game server comes first, because its port is written into the HTTP routes. The
 * purchase server and upload store live in statics here, so they outlast the call and are replaced
 * at the next start.
 */
#include "app/support/DemoServers.h"

#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/core/Paths.h"
#include "platform/store/Settings.h"
#include "testserver/Scenario.h"

namespace testsupport {

namespace {
std::unique_ptr<testserver::PurchaseServer>& purchases() {
    static std::unique_ptr<testserver::PurchaseServer> p;
    return p;
}
std::unique_ptr<testserver::UploadStore>& uploads() {
    static std::unique_ptr<testserver::UploadStore> u;
    return u;
}
}  // namespace

testserver::PurchaseServer* purchaseServer() { return purchases().get(); }
testserver::UploadStore* uploadStore() { return uploads().get(); }

std::string demoStoreKey() {
    auto config = plat::bridge::readDesktopConfig(plat::resourceRoot() + "/platform/desktop.json");
    return config ? config->storeKey : std::string();
}

void startDemoServers(const plat::Record& scenario, std::unique_ptr<testserver::TestServer>& server,
                      std::unique_ptr<testserver::HttpTestServer>& http) {
    server = std::make_unique<testserver::TestServer>(scenario);
    const uint16_t port = server->start(0);
    // The port goes into a copy, as the caller's scenario is const and has to serve for further
    // starts.
    plat::Record routes = scenario;
    testserver::fillTcpPort(routes, port);
    http = std::make_unique<testserver::HttpTestServer>(routes);
    // Dropped even when the new scenario has no purchase server, so that purchaseServer() then
    // returns null and not the last start's.
    purchases().reset();
    if (scenario.contains("purchaseServer")) {
        purchases() = std::make_unique<testserver::PurchaseServer>(scenario["purchaseServer"], *server);
        purchases()->attach(*http);
    }
    uploads().reset();
    if (scenario.contains("uploadStore")) {
        uploads() = std::make_unique<testserver::UploadStore>(scenario["uploadStore"]);
        uploads()->attach(*http);
    }
    // Started only once both extra services are attached; the settings below need the address it
    // then has.
    http->start(0);
    plat::Settings::shared().setString("UserCenterIP", http->hostAndPort());
    plat::Settings::shared().setString(varo::PurchaseReceipts::kPayHostKey, http->hostAndPort());
}

void startOnDefaultServer(const std::function<bool(const std::function<bool()>&)>& stepUntil,
                          const std::string& account) {
    auto& servers = varo::mgr<varo::ServerMgr>();
    servers.ReqServerList("demo");
    // A failed assertion returns from this function only, so the caller runs on and has to check
    // for a fatal failure itself.
    ASSERT_TRUE(stepUntil([&] { return !servers.GetServerList().empty(); }));
    auto chosen = servers.GetDefaultServer();
    ASSERT_TRUE(chosen.has_value());
    servers.SetCurrentServerID(chosen->ID);
    auto& top = varo::gametop();
    top.SetServerPort(chosen->IP, static_cast<int>(chosen->Port), chosen->DN, chosen->ID);
    top.SetUserAccount(account, "desktop-demo-proof");
    // Comes last, after the server's address and the account have been set.
    top.StartGame();
}

}  // namespace testsupport
