/*
 * Handles the command-line request to list the registered screens or to open one of them.
 * parseOption gathers the options one at a time, validate then checks how they combine, and poll
 * waits frame by frame for the data, the main scene and the screen's own delay before opening it.
 * The outcome is kept, so later polls repeat it without opening anything again.
 */
#include "app/scenes/launcher/ScreenOnDemand.h"

#include <ostream>

#include "app/controllers/ScreenRegistry.h"
#include "app/scenes/MainScene.h"
#include "app/views/main/startup/StartupChain.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo::launcher {

bool ScreenOnDemand::parseOption(int argc, char** argv, int& i, std::string& error) {
    const std::string a = argv[i];
    // Takes the following argument and moves i onto it. At the end of argv it sets error and gives
    // null, and the option's field keeps its old value. parseOption still returns true then, so
    // the caller has to look at error as well.
    auto value = [&](const char* what) -> const char* {
        if (i + 1 >= argc) {
            error = a + " needs " + what;
            return nullptr;
        }
        return argv[++i];
    };
    if (a == "--list-screens") {
        list_ = true;
    } else if (a == "--missing") {
        missing_ = true;
    } else if (a == "--open") {
        if (const char* v = value("a screen name")) name_ = v;
    } else if (a == "--args") {
        if (const char* v = value("a JSON object")) {
            plat::Record args = plat::Record::parse(v, nullptr, false);
            if (!args.is_object())
                error = std::string("--args needs a JSON object, not \"") + v + "\"";
            else
                args_ = std::move(args);
        }
    } else {
        return false;
    }
    return true;
}

std::string ScreenOnDemand::validate() const {
    if (args_ && name_.empty()) return "--args needs --open";
    if (missing_ && !list_) return "--missing needs --list-screens";
    if (!name_.empty() && !ScreenRegistry::global().find(name_))
        return "no screen named \"" + name_ + "\" (--list-screens lists them)";
    return {};
}

void ScreenOnDemand::listScreens(std::ostream& out) {
    const auto& registry = ScreenRegistry::global();
    for (const auto& name : registry.names()) out << name << " " << screenKindName(registry.find(name)->kind) << "\n";
}

void ScreenOnDemand::listMissing(std::ostream& out) {
    for (const MissingScreen& m : ScreenRegistry::global().missing()) {
        out << m.name << " asked by ";
        for (size_t i = 0; i < m.askers.size(); ++i) out << (i ? ", " : "") << m.askers[i];
        out << "\n";
    }
}

bool ScreenOnDemand::poll(bool dataReady, double now) {
    // With no screen asked for, or with the screen already shown, the answer stays true; after a
    // failure it stays false.
    if (name_.empty() || shownAt_ || failed_) return !failed_;
    // The screen asked for is seen alone: the main layer's start-up
    // pop-ups (the game notice, the bonus, ...) would come over it.
    StartupChain::holdPopUps(true);
    if (!dataReady) return true;
    auto& registry = ScreenRegistry::global();
    const ScreenEntry* entry = registry.find(name_);
    if (!entry) {
        failed_ = true;
        return false;
    }
    // Screens, windows and overlays go over the main scene; the director
    // swaps a new scene in on its next frame.
    if (entry->kind != ScreenKind::Scene) {
        plat::Scene* running = plat::Director::shared().getRunningScene();
        // True here means "not failed yet", so the caller simply polls again on a later frame.
        if (!running || running->getName() != MainScene::kName) return true;
    }
    // A screen of data that the main scene's first requests bring waits
    // for them.
    const plat::Record args = args_ ? *args_ : entry->demoArgs();
    // The clock starts at the first poll that gets this far, and beforeOpen runs in that poll
    // alone. With an openDelay of 2 and a first poll at 10, the polls before 12 return early and
    // the one at 12 opens the screen. A delay of 0 opens it in the same poll.
    if (!mainSceneAt_) {
        mainSceneAt_ = now;
        if (entry->options.beforeOpen) entry->options.beforeOpen(args);
    }
    if (now - *mainSceneAt_ < entry->options.openDelay) return true;
    plat::logInfof("client: opening {} \"{}\"", screenKindName(entry->kind), name_);
    if (!registry.open(name_, args)) {
        plat::logErrorf("client: \"{}\" could not be opened", name_);
        failed_ = true;
        return false;
    }
    shownAt_ = now;
    return true;
}

}  // namespace varo::launcher
