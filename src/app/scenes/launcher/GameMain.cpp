/*
 * Runs the launcher phase and ends it. runGameMain resets the error report, stores the game's
 * entry, loads the launcher core and puts up a launcher scene with handOver as its way out. Both
 * work on one static State, whose launcherPhase flag tells the foreground listener whether a
 * return from the background starts the launcher over.
 */
#include "app/scenes/launcher/GameMain.h"

#include <optional>

#include "app/controllers/AppScenes.h"
#include "app/launcher/ErrorReport.h"
#include "app/launcher/LauncherCore.h"
#include "app/launcher/ScreenScaling.h"
#include "app/logic/TableChecks.h"
#include "app/scenes/launcher/LauncherScene.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo::launcher {

namespace {
struct State {
    std::function<void()> enterGame;
    plat::Subscription foreground;
    // Held weakly, so this state does not keep a replaced scene alive; shutDownLauncher locks it
    // first.
    std::weak_ptr<LauncherScene> scene;
    bool launcherPhase = false;
};

State& state() {
    static State s;
    return s;
}

void handOver() {
    stopLauncherHooks();
    state().launcherPhase = false;
    applyGameScaling();
    ErrorReport::setGameLoaded(true);
    if (state().enterGame) state().enterGame();
}
}  // namespace

void runGameMain(std::function<void()> enterGame) {
    ErrorReport::install();
    ErrorReport::beginRun();
    ErrorReport::setGameLoaded(false);
    state().enterGame = std::move(enterGame);
    state().launcherPhase = true;
    loadLauncherCore();
    // The launcher's frames wait on the version check; the game's first
    // frames then find the tables read.
    TableChecks::startReadingAtLaunch();

    auto& director = plat::Director::shared();
    // A restart runs inside this very listener, so the active subscription is kept: it is neither
    // replaced during its own call nor added twice.
    if (!state().foreground.active()) {
        state().foreground = director.events().addEventListener<plat::AppEnterForeground>([] {
            if (!state().launcherPhase) return;
            plat::logInfo("launcher: back from the background; starting over");
            // The parameter is taken by value, so the stored function is copied before it is moved
            // back into the state.
            runGameMain(state().enterGame);
        });
    }
    auto scene = LauncherScene::create(handOver);
    state().scene = scene;
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
}

std::function<void()> enterGameHandler() { return handOver; }

bool inLauncherPhase() { return state().launcherPhase; }

void shutDownLauncher() {
    stopLauncherHooks();
    state().launcherPhase = false;
    if (auto scene = state().scene.lock()) scene->updater().detach();
}

void stopLauncherHooks() { state().foreground.cancel(); }

}  // namespace varo::launcher
