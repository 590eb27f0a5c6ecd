#include "app/unattended/UnattendedPlay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/ScreenName.h"
#include "app/command/CmdPB.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/core/FrameLoop.h"

namespace unattended {

void ErrorLines::write(plat::LogLevel level, std::string_view line) {
    if (level < plat::LogLevel::Error) return;
    std::lock_guard lock(mutex_);
    for (const auto& fragment : expected_)
        if (line.find(fragment) != std::string_view::npos) return;
    lines_.emplace_back(line);
}

void ErrorLines::expect(const std::string& fragment) {
    std::lock_guard lock(mutex_);
    expected_.push_back(fragment);
}

std::vector<std::string> ErrorLines::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

UnattendedPlay::UnattendedPlay() {
    // What a screen says of art the tree does not ship (stand-ins are
    // drawn) is no fault of play.
    for (const char* art : {"TextureCache: image ", "Sprite: sprite frame ", "SpriteFrameCache: sheet ",
                            "Armature: file ", "ParticleSystem: definition ", "BitmapFont: font file ",
                            "render: bitmap font ", "render: the page of bitmap font "})
        errors->expect(art);
    // A screen asked for that is not built yet (`client --list-screens
    // --missing` lists it) is its feature's to build, not a fault of play.
    for (const auto& ask : varo::screenask::declaredAsks())
        if (!varo::ScreenRegistry::global().find(ask.name))
            errors->expect("ScreenRegistry: no screen named \"" + std::string(ask.name) + "\"");
    plat::addLogSink(errors);
    varo::CmdPB::setSvrConn(&countingSink_);
    clockAtStart_ = kit.clock().now();
    // The log of a long run would be most of its time; its errors are kept.
    plat::setLogLevel(plat::LogLevel::Warn);
}

UnattendedPlay::~UnattendedPlay() {
    plat::setLogLevel(plat::LogLevel::Debug);
    plat::removeLogSink(errors);
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

void UnattendedPlay::playFromTheMainScene(int64_t language, plat::Record scenario, bool withTimers) {
    varo::functionCommon::setGameLanguage(static_cast<int>(language));
    varo::functionCommon::setMultiLanguagePostfix();
    if (!withTimers) scenario.erase("timers");
    enterMainScene(true, scenario);
}

void UnattendedPlay::logInToTheMainScene(int64_t language, plat::Record scenario, bool withTimers) {
    varo::functionCommon::setGameLanguage(static_cast<int>(language));
    varo::functionCommon::setMultiLanguagePostfix();
    if (!withTimers) scenario.erase("timers");
    server = std::make_unique<testserver::TestServer>(startofplay::withReplyMarker(scenario));
    const uint16_t port = server->start(0);
    // The objects a player's start has: the login's and the start of play's.
    auto& registry = varo::gModuleMgr();
    registry.provide<varo::GameTopViews>(&varo::screenLoginViews());
    for (const char* name : {"playerRecord", "gametop", "modulecontroller"})
        if (!registry.hasObject(name))
            registry.setObject(name, varo::ModuleCatalogue::global().coreObject(name)->make(registry));
    varo::mgr<varo::CityMgr>();
    varo::mgr<varo::TimeQueueMgr>();
    makeManagers();
    auto& top = varo::gametop();
    gameStartsHeard_ = top.addEventListener([this](const varo::GameTop::GameStart&) { ++gameStarts_; });
    // Kingdom 2 of the demo's server list, as the enter-game view picks it.
    top.SetServerPort("127.0.0.1", port, "127.0.0.1", 2);
    top.SetUserAccount("demo", "desktop-demo-proof");
    top.StartGame();
    // The game start asks for the store house and the city, and the six
    // first requests once they are in.
    ASSERT_TRUE(stepUntil([] { return varo::mgr<varo::DataLoadMgr>().isDataLoadReady(); }));
    varo::mgr<varo::PlayerMgr>().SetKingdom(2);
    enterOnceTheDataIsIn(true);
}

void UnattendedPlay::breathe(double seconds, double step) {
    const int frames = std::max(1, static_cast<int>(std::lround(step / plat::FrameLoop::shared().frameInterval())));
    for (double t = 0; t < seconds; t += step) {
        // Frame by frame: a reply to what a timer sent within the step is
        // handled at the same frame in every run.
        for (int i = 0; i < frames; ++i) {
            waitForTheNetwork();
            kit.stepFrames(1);
        }
        afterClockStep();
    }
}

void UnattendedPlay::waitForTheNetwork() {
    // Each returns at once when all is there; the bounds are for a loaded
    // machine, and for what a drop lost. A connection on its way is made,
    // or has failed, and the server has taken it in before the frame that
    // reads it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (center.getState() == plat::SOCKETCONNECTING && std::chrono::steady_clock::now() < until)
        center.waitForEvents(std::chrono::milliseconds(5));
    const int state = center.getState();
    if (state == plat::SOCKETCONNECTED && lastState_ != plat::SOCKETCONNECTED) {
        ++connections_;
        server->waitForAccepted(connections_, std::chrono::milliseconds(5000));
    }
    lastState_ = state;
    waitForTheServerToHearAll(std::chrono::milliseconds(5000));
    server->waitForAnswered(server->commandsSeen(), std::chrono::milliseconds(5000));
    arrivals.waitForAll(*server, std::chrono::milliseconds(5000));
}

::testing::AssertionResult UnattendedPlay::stepUntil(const std::function<bool()>& done,
                                                     std::chrono::milliseconds bound) {
    if (!server) return StartOfPlayFixture::stepUntil(done, bound);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "not there after 30 s; " << whatTheWaitFound();
        waitForTheNetwork();
        kit.stepFrames(1);
    }
    return ::testing::AssertionSuccess();
}

void UnattendedPlay::waitForTheServerToHearAll(std::chrono::milliseconds bound) {
    const uint64_t owed = sent_ - sendsLost_;
    if (server->waitForReceived(owed, bound)) return;
    const uint64_t seen = server->commandsSeen();
    if (seen < owed) sendsLost_ += owed - seen;
}

void UnattendedPlay::afterClockStep() {
    // The map's marches end on the game clock, not on how long the
    // machine took to get there.
    if (server) server->setWorldClock(static_cast<int64_t>(kit.clock().now() - clockAtStart_));
    const auto over = windows();
    if (!over.empty() && over.back() == "ToDoDialogueLayer") kit.backKey();
}

std::string UnattendedPlay::whereAmI() const {
    const auto on = screens();
    const auto over = windows();
    std::string out = on.empty() ? "the main scene" : on.back();
    if (!over.empty()) out += " under " + over.back();
    return out + " (" + std::to_string(on.size()) + " screens, " + std::to_string(over.size()) + " windows)";
}

std::string UnattendedPlay::goHome(int presses) {
    auto state = [&] { return std::tuple{front(), screens(), windows()}; };
    int unmoved = 0;
    for (int i = 0; i < presses; ++i) {
        if (screens().empty() && windows().empty()) return "";
        const auto before = state();
        kit.backKey();
        breathe(0.6);
        unmoved = state() == before ? unmoved + 1 : 0;
        if (unmoved >= 3) return "no back key leaves " + whereAmI();
    }
    if (screens().empty() && windows().empty()) return "";
    return "still at " + whereAmI() + " after " + std::to_string(presses) + " back keys";
}

}  // namespace unattended
