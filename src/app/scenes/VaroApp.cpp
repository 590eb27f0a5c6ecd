#include "app/scenes/VaroApp.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/logic/TableChecks.h"
#include "app/models/gViewEvent.h"
#include "app/scenes/GameTopScenes.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/ScreenLoginViews.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"

namespace varo {
namespace {
// Updates may replace any of these; fonts only ship with the app.
constexpr const char* kUpdatable[] = {
    "ui/",    "uitp/",     "pb/",  "buildings/", "bmhjson/",       "uijson/",  "animations/",   "avatars/",
    "sound/", "particle/", "map/", "citys/",     "battle_effect/", "arbjson/", "gifexpression/"};
constexpr const char* kPackagedOnly = "font";
}  // namespace

VaroApp& VaroApp::shared() {
    static VaroApp app;
    return app;
}

std::vector<std::string> VaroApp::searchFolders() {
    std::vector<std::string> folders;
    const std::string upd = plat::FileUtils::updateFolder();
    folders.push_back(upd);
    for (const char* sub : kUpdatable) folders.push_back(upd + sub);
    folders.push_back(plat::writablePath() + "/voice/");
    const std::string res = plat::resourceRoot() + "/";
    folders.push_back(res);
    for (const char* sub : kUpdatable) {
        folders.push_back(res + sub);
        // The packaged fonts sit between the cities and the battle effects.
        if (std::string_view(sub) == "citys/") folders.push_back(res + kPackagedOnly);
    }
    return folders;
}

void VaroApp::appendSearchPath() {
    auto& files = plat::FileUtils::shared();
    for (const auto& folder : searchFolders()) files.addSearchPath(folder);
}

void VaroApp::run() {
    if (ran_) {
        plat::logWarn("VaroApp:run called again; the game runs already");
        return;
    }
    ran_ = true;
    functionCommon::setGameLanguage();
    functionCommon::setMultiLanguagePostfix();
    appendSearchPath();
    auto& registry = gModuleMgr();
    registry.provide<GameTopViews>(&screenLoginViews());
    Feedback::setHost(&screenFeedbackHost());
    registry.init();
    // A broken data table is reported once and switches its feature off; the
    // check runs over the first frames.
    TableChecks::startAtStartUp();
    installSceneBuilders();
    functionCommon::setRandomSeed();
    sdkmodule::install();
    listenToTheHost();
    plat::logInfo("VaroApp: running");
    enterScene("LoginScene");
}

void VaroApp::enterScene(const std::string& name, const std::string&, double) { app::enterScene(name); }

void VaroApp::listenToTheHost() {
    auto& events = plat::Director::shared().events();
    hooks_ += events.addEventListener<plat::AppEnterBackground>([] { enterBackgroundHook(); });
    hooks_ += events.addEventListener<plat::AppEnterForeground>([] { enterForegroundHook(); });
    // The desktop platform's own call before the game leaves the front: the
    // local notifications of the timed queues are scheduled.
    hooks_ += events.addEventListener<plat::AppEnterBackground>([] { sdkmodule::initPushData(); });
}

void VaroApp::resetForTests() {
    hooks_.clear();
    if (Feedback::host() == &screenFeedbackHost()) Feedback::setHost(nullptr);
    ran_ = false;
}

void enterBackgroundHook() { gViewEvent().dispatchEvent(ViewEvents::EnterBackground{}); }

void enterForegroundHook() { sdkmodule::enterForegroundCallBack(); }

}  // namespace varo
