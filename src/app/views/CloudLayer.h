#pragma once
// The cloud transition: clouds close over the screen, pause while the caller
// swaps what lies beneath (its callback), and open and remove themselves on
// hide(). One overlay at most, at z-order 2048, swallowing every touch. A
// watchdog hands clouds still up 20 s after show() to the login controller
// as a lost connection, and then lets them open.
#include <functional>
#include <memory>

#include "app/util/PopupPlacement.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Layout.h"

namespace varo {

class CloudLayer : public plat::ui::Layout {
public:
    static constexpr int kZOrder = functionCommon::PopupZ::kCloud;
    static constexpr double kWatchdogSeconds = 20;
    static constexpr int kCoveredFrame = 14;  // the clouds cover the screen
    static constexpr int kEndFrame = 22;
    static constexpr int kStuckRepeats = 5;  // more equal frame events in a row: stuck
    static constexpr double kFrameSeconds = 1.0 / 24.0;

    // Shows the overlay on the running scene unless one is up; a second
    // show's callback is dropped.
    static void show(std::function<void()> callback = {});
    // Cancels the watchdog and lets the clouds open; nothing without clouds.
    static void hide();
    // The overlay the module holds, or null.
    static CloudLayer* current();

    // A frame event of the cloud animation.
    void FrameEvent(int frame);
    bool isCovered() const { return isCallFun_; }
    bool isAnimating() const { return animation_.active(); }
    bool watchdogArmed() const { return watchdog_.active(); }

protected:
    void onCleanup() override;

private:
    CloudLayer();
    void start(std::function<void()> callback);
    void removeCloudLayer();
    void startTimer();
    void timeCount();
    void stopTimer();
    void stop();
    void playAnimation();
    void pauseAnimation();
    void nextFrame();
    void forget();

    std::function<void()> callback_;
    int curFrame_ = 0;
    int sameCount_ = 0;
    bool isCallFun_ = false;
    bool hiding_ = false;
    double timeValue_ = 0;
    int animationFrame_ = 0;
    plat::Subscription watchdog_;
    plat::Subscription animation_;
};

}  // namespace varo
