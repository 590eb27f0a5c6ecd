#include "client/ClientApp.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "app/controllers/AppScenes.h"
#include "app/launcher/Launcher.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/StartUpTimes.h"
#include "app/scenes/VaroApp.h"
#include "app/scenes/launcher/GameMain.h"
#include "app/scenes/launcher/ScreenOnDemand.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/LoginLayer.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/VoiceBridge.h"
#include "platform/core/Allocator.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Director.h"
#include "platform/engine/FreeTypeMeasurer.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/render/RenderLoop.h"
#include "platform/render/Window.h"
#include "platform/store/Settings.h"

namespace varo::client {
namespace {

struct Options {
    double seconds = 0;  // 0: until the main scene (headless) or the window closes
    std::string logFile;
    std::string serverList;      // http://host:port of the user centre
    std::string updateServer;    // http://host:port of the update server (default: the user centre's)
    std::string account;         // replaces the configured platform account
    std::string platformConfig;  // the desktop platform's configuration file
    bool world = false;          // --world: on to the world map once the main scene runs
    plat::render::RunOptions render;
    launcher::ScreenOnDemand screens;
};

constexpr double kReadyTimeoutSeconds = 60;
// A frame's share of the server's replies: the rest wait for the next frames,
// so a batch (the start of play sends dozens) costs no frame more than this
// and the drawing that follows it.
constexpr double kReplyBudgetSeconds = 0.005;

const char* kUsage =
    "usage: client [--server-list URL] [--account NAME] [--platform FILE] [--seconds N] [--log FILE]\n"
    "              [display options]\n"
    "  --server-list URL  the user centre's address (default: the channel setting)\n"
    "  --update-server URL  the update server's address (default: the --server-list host)\n"
    "  --platform FILE    the desktop platform's configuration: the platform account, push\n"
    "                     token, store and analytics (default: platform/desktop.json in the\n"
    "                     resources)\n"
    "  --account NAME     log in to the platform as NAME (default: the configured account)\n"
    "  --seconds N        run N seconds, then exit (default: headless, until the main scene\n"
    "                     is reached; in a window, until it is closed)\n"
    "  --log FILE         also write the log to FILE\n"
    "  --list-screens     print every registered scene, screen, window and overlay, then exit\n"
    "  --missing          with --list-screens: print instead the names the code asks for that\n"
    "                     nothing registers, each with the places that ask\n"
    "  --open NAME        open it once the main scene runs (--args JSON: its arguments, default\n"
    "                     its sample); with --screenshot F --at S the picture is taken S\n"
    "                     seconds after it is shown, on the system clock\n"
    "  --drawn            draw every frame on SDL's offscreen driver (with --seconds N) and log\n"
    "                     what drawing cost: frames, first drawn frames, peak memory, pixels\n"
    "  --world            once the main scene runs, go on to the world map as the bottom bar's\n"
    "                     button does\n"
    "display options: ";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string error;
        if (plat::render::parseRunOption(argc, argv, i, o.render, error) ||
            o.screens.parseOption(argc, argv, i, error)) {
            if (!error.empty()) {
                std::cerr << "client: " << error << "\n";
                return false;
            }
            continue;
        }
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--seconds" && value(v)) {
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            if (!end || *end || o.seconds < 0) return false;
        } else if (a == "--log" && value(v)) {
            o.logFile = v;
        } else if (a == "--server-list" && value(v)) {
            o.serverList = v;
        } else if (a == "--update-server" && value(v)) {
            o.updateServer = v;
        } else if (a == "--account" && value(v)) {
            o.account = v;
        } else if (a == "--platform" && value(v)) {
            o.platformConfig = v;
        } else if (a == "--world") {
            o.world = true;
        } else {
            return false;
        }
    }
    std::string error = plat::render::validateRunOptions(o.render);
    if (error.empty()) error = o.screens.validate();
    if (!error.empty()) {
        std::cerr << "client: " << error << "\n";
        return false;
    }
    return true;
}

// "http://127.0.0.1:8088/" -> "127.0.0.1:8088": the user centre's host.
std::string hostOf(std::string url) {
    if (auto p = url.find("://"); p != std::string::npos) url = url.substr(p + 3);
    if (auto p = url.find('/'); p != std::string::npos) url = url.substr(0, p);
    return url;
}

void setUpTexts() {
    localize::registerStringTables();
    functionCommon::setGameLanguage();
    functionCommon::setMultiLanguagePostfix();
    plat::setTextMeasurer(std::make_shared<plat::FreeTypeTextMeasurer>());
}

// The voice stand-in plays through the mixer; a file it cannot decode
// plays nothing (a log line says so).
void installDesktopVoice(bool microphone) {
    auto handle = std::make_shared<plat::audio::EffectHandle>(0);
    plat::bridge::VoicePlayer player;
    player.play = [handle](const std::string& path) {
        *handle = plat::audio::audioEngine().playEffect(path);
        return *handle != 0;
    };
    player.stop = [handle] {
        if (*handle != 0) plat::audio::audioEngine().stopEffect(*handle);
        *handle = 0;
    };
    player.playing = [handle] { return *handle != 0; };
    plat::bridge::setAudioController(std::make_shared<plat::bridge::DesktopVoice>(microphone, std::move(player)));
}

}  // namespace

int runClient(int argc, char** argv) {
    plat::tuneAllocator();
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << kUsage << plat::render::runOptionsUsage() << "\n";
        return 2;
    }
    if (o.screens.listRequested()) {
        if (o.screens.missingRequested())
            launcher::ScreenOnDemand::listMissing(std::cout);
        else
            launcher::ScreenOnDemand::listScreens(std::cout);
        return 0;
    }
    if (!o.logFile.empty() && !plat::logToFile(o.logFile)) {
        std::cerr << "client: cannot open log file " << o.logFile << "\n";
        return 2;
    }
    if (!o.serverList.empty()) plat::Settings::shared().setString(Launcher::kUserCenterIPKey, hostOf(o.serverList));
    if (o.updateServer.empty()) o.updateServer = o.serverList;
    if (!o.updateServer.empty())
        plat::Settings::shared().setString(Launcher::kDefaultDomainKey, hostOf(o.updateServer));

    plat::logInfo("client: resources in " + plat::resourceRoot());
    setUpTexts();
    // Made before the director, so that it outlives the scenes at exit.
    auto& registry = gModuleMgr();
    bool ready = false;
    bool entered = false;
    plat::Subscription readyHandle;
    // A drawn run draws every frame on the offscreen driver, with no display.
    const bool headless = o.render.headless || (!o.render.drawn && !plat::render::displayAvailable());
    // A picture is taken on the system clock: the server's replies arrive
    // meanwhile. S counts from the moment the opened screen is shown, else
    // from the start.
    const bool shot = !o.render.screenshot.empty();
    if (shot) o.render.screenshotOnSystemClock = true;
    const bool opening = o.screens.openRequested();
    // Headless without a time or a screenshot: the main job ends in the main
    // scene (or gives up after a minute); with --open, a second after the
    // screen is shown.
    const bool untilReady = o.seconds <= 0 && !shot && headless;

    if (o.platformConfig.empty()) o.platformConfig = plat::resourceRoot() + "/platform/desktop.json";
    auto platform = plat::bridge::installDesktopPlatform(o.platformConfig);
    installDesktopVoice(platform->config().voiceMicrophone);
    auto account = platform->config().account;
    bool guest = platform->config().guest;
    if (!o.account.empty()) account.openid = o.account;
    // Nobody taps start in the main job: the account plays as a guest, whom
    // the login screen starts by itself.
    // After a login that ended without play it starts again by itself, after
    // a wait that grows run by run.
    const bool unattended = untilReady || (headless && (shot || opening)) || o.render.drawn;
    if (unattended) guest = true;
    LoginLayer::setUnattended(unattended);
    platform->setAccount(account, guest);
    plat::logInfof("client: platform account {}", account.openid.empty() ? "(none)" : account.openid);

    // The update scene runs first; it hands over to the game when the
    // client's files are current.
    launcher::runGameMain([&] {
        entered = true;
        VaroApp::shared().run();
        registry.getObject<Svrconn>("svrconn").setReplyBudget(kReplyBudgetSeconds);
        readyHandle = registry.mgr<DataLoadMgr>().addEventListener<DataLoadMgr::GameDataReady>([&] {
            plat::logInfo("client: game data ready");
            ready = true;
        });
    });

    const double start = plat::FrameLoop::shared().wallTime();
    auto waitOver = [&](double now) {
        if (!opening) return now - start >= o.render.at;
        const auto shown = o.screens.shownAt();
        return shown && now - *shown >= (shot ? o.render.at : 1.0);
    };
    o.render.seconds = o.seconds > 0 ? o.seconds : (untilReady || shot ? kReadyTimeoutSeconds + o.render.at : 0);
    // The main job ends in the main scene, which the login screen enters once
    // the data and the main textures are in.
    bool home = false;
    int framesHome = 0;
    bool toWorld = o.world;
    if (untilReady || shot || opening || o.world)
        o.render.keepGoing = [&] {
            if (ready && !home && app::runningSceneName() == "MainScene") {
                home = true;
                plat::logInfo("client: main scene reached");
            }
            if (home && toWorld && gMainLayer() && gMainLayer()->layerBottom()) {
                toWorld = false;
                plat::logInfo("client: on to the world map");
                gMainLayer()->layerBottom()->btnHomeCallback();
            }
            const double now = plat::FrameLoop::shared().wallTime();
            if (!o.screens.poll(ready, now)) return false;  // the open failed
            if (shot || (opening && untilReady)) return !waitOver(now);
            // The main job ends after the frame that shows the main scene.
            return !untilReady || !home || framesHome++ == 0;
        };
    // A drawn run's stretches: up to the main scene, the main scene, the world map.
    o.render.stretch = [] {
        MainLayer* main = app::runningSceneName() == "MainScene" ? gMainLayer() : nullptr;
        if (!main) return std::string("start-up");
        return std::string(main->layerBottom() && main->layerBottom()->isWorldView() ? "world map" : "main scene");
    };
    startUpTimes::watch([] { return app::runningSceneName() == "MainScene"; });
    int status = plat::render::runRenderLoop(o.render);
    startUpTimes::endSession();
    if (opening && !o.screens.shownAt()) {
        plat::logErrorf("client: \"{}\" was not shown", o.screens.name());
        status = 1;
    }
    launcher::shutDownLauncher();
    readyHandle.cancel();
    if (entered) gametop().ShutDown();
    // The scene's views let go of the shared caches while those still stand.
    plat::Director::shared().endScene();
    if (untilReady && !opening && !home) {
        plat::logError("client: the main scene was not reached in time");
        status = 1;
    }
    plat::logInfo("client: exit");
    return status;
}

}  // namespace varo::client
