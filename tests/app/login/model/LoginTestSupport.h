#pragma once
// What the login tests share: fresh settings on disk, the managers that the
// login calls, and recording fakes of the screens (role window host,
// loading indicator, cloud overlay, tip windows).
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/models/TipWindow.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/LoginResultPorcess.h"
#include "app/models/general/LoginViews.h"
#include "app/models/general/SelectAccountWindow.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ShownToPlayer.h"
#include "platform/store/Settings.h"

namespace logintest {

// A settings file of its own for each test, removed afterwards.
class FreshSettings {
public:
    FreshSettings() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "varo-login-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        reload();
    }
    ~FreshSettings() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Reads the file again, as a new run of the program does.
    void reload() { plat::Settings::shared().load((dir_ / "settings.json").string()); }

private:
    std::filesystem::path dir_;
};

inline void registerLoginManagers() {
    varo::resetModuleMgrForTests();
    auto& m = varo::gModuleMgr();
    m.registerManager("PlayerMgr", [](const plat::Record& p) { return std::make_shared<varo::PlayerMgr>(p); });
    m.registerManager("DataAnalysisMgr",
                      [](const plat::Record& p) { return std::make_shared<varo::DataAnalysisMgr>(p); });
}

inline varo::PlayerMgr& playerMgr() { return varo::mgr<varo::PlayerMgr>(); }

// The screens of the game top and the login: records what they were asked;
// `onEnterScene`, when set, passes the scene changes on (the session tests
// hand them to the real scene switch).
class FakeLoginViews : public varo::GameTopViews {
public:
    void showRoleWindow(std::shared_ptr<varo::SelectAccountWindow> window, int zOrder) override {
        window->setRemover([this] { ++removed; });
        windows.push_back(std::move(window));
        zOrders.push_back(zOrder);
    }
    void stopLoadingIndicator() override { ++loadingStopped; }
    void hideCloud() override { ++cloudHidden; }
    void enterScene(const std::string& name) override {
        scenes.push_back(name);
        if (onEnterScene) onEnterScene(name);
    }
    void stopBottomPop() override { ++bottomPopStopped; }

    varo::SelectAccountWindow& lastWindow() { return *windows.back(); }

    std::vector<std::shared_ptr<varo::SelectAccountWindow>> windows;
    std::vector<int> zOrders;
    int removed = 0;
    int loadingStopped = 0;
    int cloudHidden = 0;
    std::vector<std::string> scenes;
    int bottomPopStopped = 0;
    std::function<void(const std::string&)> onEnterScene;
};

using RecordingTips = testutil::RecordingTips;

}  // namespace logintest
