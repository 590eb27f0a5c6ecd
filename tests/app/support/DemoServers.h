#pragma once
// The local game server of a scenario and its HTTP side, started together.
#include <functional>
#include <memory>

#include "platform/core/Record.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace testsupport {

// Starts the game server on `scenario` and its HTTP side (the scenario's
// routes, whose "$tcpPort" names the game server) on free loopback ports,
// and points the user centre setting at the HTTP side.
void startDemoServers(const plat::Record& scenario, std::unique_ptr<testserver::TestServer>& server,
                      std::unique_ptr<testserver::HttpTestServer>& http);

// Asks the user centre for the list of "demo", picks its default server
// and starts the game there as the demo account with its proof; the frames
// go by through `stepUntil`.
void startOnDefaultServer(const std::function<bool(const std::function<bool()>&)>& stepUntil);

}  // namespace testsupport
