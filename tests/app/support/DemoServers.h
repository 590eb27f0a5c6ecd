#pragma once
// The local game server of a scenario and its HTTP side, started together.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Record.h"
#include "testserver/PurchaseServer.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"
#include "testserver/http/UploadStore.h"

namespace testsupport {

// Starts the game server on `scenario` and its HTTP side (the scenario's
// routes, whose "$tcpPort" names the game server) on free loopback ports,
// and points the user centre setting at the HTTP side. A scenario with a
// purchase server serves it there too (purchaseServer(), until the next
// start), and the purchase server's host setting names the HTTP side; so
// does one with an upload store.
void startDemoServers(const plat::Record& scenario, std::unique_ptr<testserver::TestServer>& server,
                      std::unique_ptr<testserver::HttpTestServer>& http);
testserver::PurchaseServer* purchaseServer();
// The scenario's upload store (voice files, avatars), until the next start.
testserver::UploadStore* uploadStore();
// The test key the demo's desktop store signs its receipts with
// (res/platform/desktop.json), which the demo's purchase server checks.
std::string demoStoreKey();

// Asks the user centre for the list of "demo", picks its default server
// and starts the game there as the demo account with its proof; the frames
// go by through `stepUntil`.
void startOnDefaultServer(const std::function<bool(const std::function<bool()>&)>& stepUntil,
                          const std::string& account = "demo");

}  // namespace testsupport
