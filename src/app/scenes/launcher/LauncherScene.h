#pragma once
// The update scene: what the player sees from the start of the app until the
// login: a background, a status line, a loading tip that changes every five
// seconds, a turning gear with the download's percentage, and the downloaded
// size. It starts the platform's set-up, then the updater, and shows the
// launcher's two alerts: the error alert ("Try again", "Feedback") and the
// forced update that sends the player to the store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/launcher/Updatemgr.h"
#include "platform/engine/Director.h"

namespace plat {
class Label;
class Node;
}  // namespace plat

namespace varo {

class LauncherScene : public plat::Scene, public UpdaterView {
public:
    static constexpr const char* kName = "LauncherScene";
    static constexpr const char* kSpriteSheet = "NewAnimation0.plist";
    static constexpr const char* kBackground = "#beijing.png";
    static constexpr const char* kFont = "黑体";
    static constexpr double kTipSeconds = 5;
    // A platform set-up that gives no answer in this time counts as failed.
    static constexpr double kPlatformTimeoutSeconds = 30;

    // `enterGame` runs when the updater hands over to the game.
    static std::shared_ptr<LauncherScene> create(std::function<void()> enterGame);
    static std::shared_ptr<LauncherScene> create(std::function<void()> enterGame, Updatemgr::Options options);
    LauncherScene();
    ~LauncherScene() override;

    // --- UpdaterView ---
    void updateTipLabel(const std::string& text) override;
    void onResProgress(uint64_t done, uint64_t total) override;
    void stopUpdateTips() override;
    void alertUpdateErrView() override;
    void alertForceUpdateTip() override;

    void checkUpdate();
    void startUpdateTips();
    void refreshTips();

    // "3MB", "1.5MB": megabytes cut (not rounded) to two decimals.
    static std::string convertToPackageSize(uint64_t bytes);

    Updatemgr& updater() const { return *updatemgr_; }
    const std::string& statusText() const;
    const std::string& tipText() const;
    const std::string& sizeText() const;
    const std::string& percentText() const;
    bool tipsRunning() const { return tipTimer_.active(); }

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init(std::function<void()> enterGame, Updatemgr::Options options);
    void build();
    void buildGear(float cx, float cy);
    void initPlatform();
    void _initPlatformResult(const std::string& message);
    void alert_callback(int buttonIndex);
    void goToDownload();

    std::shared_ptr<Updatemgr> updatemgr_;
    std::shared_ptr<plat::Label> status_, tip_, size_, percent_;
    plat::Subscription tipTimer_;
    plat::Subscription platformTimeout_;
    uint64_t _hasDownloadSize = 0;
    uint64_t _needDownloadSize = 0;
    bool started_ = false;
    bool platformReady_ = false;
    int platformAttempt_ = 0;
};

}  // namespace varo
