// testserver --port N --scenario FILE [--http-port N] [--pbdir DIR] [--commands FILE]
//            [--large-map-bodies N]
// Serves the scenario on 127.0.0.1 until interrupted; prints the port. With
// --http-port it also serves the scenario's "http" routes and prints
// "http <port>" on a second line; the text "$tcpPort" in those routes
// becomes the game port, so a server list can point at this server. A
// scenario with an "update" record also serves the update side there.
// Ciphered web commands are read under the key the client reads: the
// setting "RC4EncryptKey", else the desktop configuration's
// (platform/desktop.json in the resources).
// --large-map-bodies pushes N map updates of 1 MB each after a connection's
// first map request (the client measured holding large bodies).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <pthread.h>
#include <unistd.h>

#include "platform/core/Record.h"

#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/Allocator.h"
#include "platform/core/Paths.h"
#include "testserver/PurchaseServer.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"
#include "testserver/http/UpdateServer.h"
#include "testserver/http/UploadStore.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: testserver --port N --scenario FILE [--http-port N] [--pbdir DIR] [--commands FILE] "
                 "[--large-map-bodies N]\n");
    return 2;
}

bool parsePort(const char* text, long& port) {
    char* end = nullptr;
    port = std::strtol(text, &end, 10);
    return end && *end == '\0' && port >= 0 && port <= 65535;
}

bool parseCount(const char* text, long& count) {
    char* end = nullptr;
    count = std::strtol(text, &end, 10);
    return end && *end == '\0' && count >= 0 && count <= 100;
}

}  // namespace

int main(int argc, char** argv) {
    // The stop signals are blocked in every thread (threads inherit the
    // mask) and taken by sigwait below: one that comes before the wait, even
    // before the port is printed, ends the server there, where a handler's
    // flag checked before pause() could miss it and leave the server running.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    plat::tuneAllocator();
    long port = -1;
    long httpPort = -1;
    std::string scenario;
    testserver::TestServerOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--port") {
            if (!parsePort(argv[i + 1], port)) return usage();
        } else if (key == "--http-port") {
            if (!parsePort(argv[i + 1], httpPort)) return usage();
        } else if (key == "--scenario") {
            scenario = argv[i + 1];
        } else if (key == "--pbdir") {
            options.pbDir = argv[i + 1];
        } else if (key == "--commands") {
            options.commandTable = argv[i + 1];
        } else if (key == "--large-map-bodies") {
            long count = -1;
            if (!parseCount(argv[i + 1], count)) return usage();
            options.largeMapBodies = size_t(count);
        } else {
            return usage();
        }
    }
    if (argc % 2 == 0 || port < 0 || scenario.empty()) return usage();
    try {
        auto server = testserver::TestServer::fromFile(scenario, options);
        const uint16_t bound = server->start(static_cast<uint16_t>(port));
        std::printf("%u\n", static_cast<unsigned>(bound));
        std::unique_ptr<testserver::HttpTestServer> http;
        std::unique_ptr<testserver::UpdateServer> update;
        std::unique_ptr<testserver::PurchaseServer> purchases;
        std::unique_ptr<testserver::UploadStore> uploads;
        if (httpPort >= 0) {
            if (auto desktop = plat::bridge::readDesktopConfig(plat::resourceRoot() + "/platform/desktop.json"))
                plat::RC4Encrypt::setPlatformKey(desktop->webCipherKey);
            plat::Record routes = testserver::readScenario(scenario);
            testserver::fillTcpPort(routes, bound);
            http = std::make_unique<testserver::HttpTestServer>(routes);
            if (routes.contains("update")) {
                const auto slash = scenario.rfind('/');
                update = std::make_unique<testserver::UpdateServer>(
                    routes["update"], slash == std::string::npos ? "." : scenario.substr(0, slash));
                update->attach(*http);
            }
            if (routes.contains("purchaseServer")) {
                purchases = std::make_unique<testserver::PurchaseServer>(routes["purchaseServer"], *server);
                purchases->attach(*http);
            }
            if (routes.contains("uploadStore")) {
                uploads = std::make_unique<testserver::UploadStore>(routes["uploadStore"]);
                uploads->attach(*http);
            }
            std::printf("http %u\n", static_cast<unsigned>(http->start(static_cast<uint16_t>(httpPort))));
        }
        std::fflush(stdout);
        // A reader that stops reading our output must not end the server.
        std::signal(SIGPIPE, SIG_IGN);
        int signal = 0;
        while (sigwait(&stopSignals, &signal) != 0) {}
        if (http) http->stop();
        server->stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "testserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
