// testserver --port N --scenario FILE [--pbdir DIR] [--commands FILE]
// Serves the scenario on 127.0.0.1 until interrupted; prints the port.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <unistd.h>

#include "testserver/TestServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }

int usage() {
    std::fprintf(stderr, "usage: testserver --port N --scenario FILE [--pbdir DIR] [--commands FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long port = -1;
    std::string scenario;
    testserver::TestServerOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--port") {
            char* end = nullptr;
            port = std::strtol(argv[i + 1], &end, 10);
            if (!end || *end != '\0' || port < 0 || port > 65535) return usage();
        } else if (key == "--scenario") {
            scenario = argv[i + 1];
        } else if (key == "--pbdir") {
            options.pbDir = argv[i + 1];
        } else if (key == "--commands") {
            options.commandTable = argv[i + 1];
        } else {
            return usage();
        }
    }
    if (argc % 2 == 0 || port < 0 || scenario.empty()) return usage();
    try {
        auto server = testserver::TestServer::fromFile(scenario, options);
        const uint16_t bound = server->start(static_cast<uint16_t>(port));
        std::printf("%u\n", static_cast<unsigned>(bound));
        std::fflush(stdout);
        // A reader that stops reading our output must not end the server.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        while (!stopRequested) pause();
        server->stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "testserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
