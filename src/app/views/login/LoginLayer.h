#pragma once
// The one layer of the login scene, the first screen after the update: the
// login animation and music, the logo, the version and the legal notice.
// It asks the platform to log the player in, asks for the server list once
// the account is known, shows the enter-game view when both are in, and
// enters the main scene once the started server's data and the main
// textures are both in.
#include <memory>

#include "app/kit/screen/MainSceneGate.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class EnterGameView;

class LoginLayer : public plat::Node {
public:
    static constexpr const char* kLayout = "deng_ru_jie_mian.json";
    static constexpr const char* kArmatureFile = "login_animation.json";
    static constexpr const char* kArmature = "login_animation";
    static constexpr double kLoginDelay = 0.1;
    static constexpr double kDotInterval = 0.5;
    static constexpr float kLogoRise = 500;
    static constexpr float kPanelShift = 510;
    // After a login that ended without play, an unattended client waits
    // this long before its next start by itself, twice as long after each
    // further one, at most kRetryMaxDelay (seconds).
    static constexpr double kRetryFirstDelay = 15;
    static constexpr double kRetryMaxDelay = 60;

    // The login progress; emptied each time one of its conditions is met.
    struct Progress {
        bool loginUserCenter = false;
        bool requestServer = false;
        bool termsProtocolAccept = false;
        bool loadMainSceneTexture = false;
        bool mainSceneInitData = false;
    };

    static std::shared_ptr<LoginLayer> create();

    const Progress& progress() const { return progress_; }
    EnterGameView* enterGameView() const { return enterGame_.get(); }
    // The request-server-list band, while it is shown.
    plat::Node* band() const { return band_.get(); }

    // "V(" + the version code in exactly seven places + ")" + the package version.
    static std::string versionText(const std::string& versionCode, const std::string& packageVersion);

    // Nobody taps in an unattended run (the headless main job): after a
    // login that ended without play the start by itself comes back after a
    // wait (retryDelay) instead of waiting for a tap.
    static void setUnattended(bool unattended);
    static bool unattended();
    // The wait before the start after `failedRuns` logins in a row ended
    // without play (from 1): 15, 30, 60, 60 ... s.
    static double retryDelay(int failedRuns);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    LoginLayer();
    void init();
    void placeLabels();
    void showBand();
    void startAccountLogin();
    void check();
    void showEnterGameView();
    // Starts the chosen server by itself (a guest), unless a login has just
    // ended without play.
    void startByItself();
    void slideIn();
    void enterMainScene();

    Progress progress_;
    MainSceneGate gate_;
    std::shared_ptr<EnterGameView> enterGame_;
    plat::Node::Ptr band_;
    plat::Subscription autoStart_;
    bool slidIn_ = false;
};

}  // namespace varo
