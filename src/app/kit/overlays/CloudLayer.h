#pragma once
// The cloud transition: the clouds (the armature "Cloud_Guochang") close over
// the screen, pause at their covered moment (the animation's frame event 14)
// while the caller swaps what lies beneath (its callback), and open and
// remove themselves on hide() (frame 22, the end). One overlay at most, at
// z order 2048, swallowing every touch and the back key. A show while clouds
// are up runs its step once they cover the screen (closing them again if
// they were opening). A watchdog hands clouds still up 20 s after show() to
// the login controller as a lost connection; clouds that the hand-off does
// not take away with their scene open once it is done, so that touches are
// never swallowed for ever.
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/PopupPlacement.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Layout.h"

namespace plat {
class Armature;
}

namespace varo {

class CloudLayer : public plat::ui::Layout {
public:
    static constexpr int kZOrder = functionCommon::PopupZ::kCloud;
    static constexpr double kWatchdogSeconds = 20;
    static constexpr double kTickTolerance = 0.001;
    static constexpr int kCoveredFrame = 14;  // the clouds cover the screen
    static constexpr int kEndFrame = 22;
    static constexpr int kStuckRepeats = 5;  // more equal frame events in a row: stuck
    static constexpr const char* kArmature = "Cloud_Guochang";
    static constexpr const char* kMovement = "Animation1";
    static constexpr const char* kSheet = "Cloud_Guochang0.plist";
    static constexpr const char* kTexture = "Cloud_Guochang0.png";

    // Shows the overlay on the running scene, or hands the step to the one
    // that is up.
    static void show(std::function<void()> callback = {});
    // Cancels the watchdog and lets the clouds open; nothing without clouds.
    static void hide();
    // The clouds go at the next watchdog tick after the covered moment,
    // without opening; nothing without clouds.
    static void hideForce();
    // The overlay the module holds, or null.
    static CloudLayer* current();

    // A frame event of the cloud animation.
    void FrameEvent(int frame);
    bool isCovered() const { return isCallFun_ && !hiding_; }
    bool isOpening() const { return isCallFun_ && hiding_; }
    bool watchdogArmed() const { return watchdog_.active(); }
    plat::Armature* armature() const { return armature_; }

protected:
    void onCleanup() override;

private:
    CloudLayer();
    void start(std::function<void()> callback);
    void closeAgain(std::function<void()> callback);
    void runSteps();
    void removeCloudLayer();
    void startTimer();
    void timeCount();
    void stopTimer();
    void stop();
    void forget();

    std::vector<std::function<void()>> callbacks_;
    int curFrame_ = 0;
    int sameCount_ = 0;
    bool isCallFun_ = false;
    bool hiding_ = false;
    bool removeLab_ = false;
    double timeValue_ = 0;
    plat::Armature* armature_ = nullptr;
    plat::Subscription watchdog_;
    plat::Subscription later_;
};

}  // namespace varo
