#include "client/ClientApp.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/ModuleMgr.h"
#include "app/util/gViewEvent.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::client {
namespace {

struct Options {
    double seconds = 0;
    std::string logFile;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--seconds" && value(v)) {
            o.seconds = std::atof(v.c_str());
        } else if (a == "--log" && value(v)) {
            o.logFile = v;
        } else if (a == "--help") {
            return false;
        } else {
            std::cerr << "client: unknown option " << a << "\n";
            return false;
        }
    }
    return true;
}

void registerManagers(ModuleMgr& m) {
    m.registerManager("gViewEvent", [](const plat::Record& p) { return std::make_shared<ViewEventBus>(p); });
}

}  // namespace

int runClient(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: client [--seconds N] [--log FILE]\n";
        return 2;
    }
    if (!o.logFile.empty() && !plat::logToFile(o.logFile)) {
        std::cerr << "client: cannot open log file " << o.logFile << "\n";
        return 2;
    }
    auto& registry = gModuleMgr();
    registerManagers(registry);
    registry.init();
    plat::logInfo("client: registry initialised");
    plat::FrameLoop::shared().runRealTime(o.seconds);
    plat::logInfo("client: exit");
    return 0;
}

}  // namespace varo::client
