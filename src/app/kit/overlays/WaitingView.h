#pragma once
// The waiting indicator: marks that a request to the game server is out. A
// tap handler starts it (with the tapped control, on which a spinner turns)
// before its request; the reply handler stops it, success or error alike.
// One overlay at most, on the running scene at z order 999; it blocks no
// taps. Starts are counted: the wait lasts until every start has been
// answered by a stop or has timed out (15 s unless the start says
// otherwise), so an early reply to one request does not hide the wait of
// another. It goes with its scene; the next call makes a new one with the
// shared defaults.
#include <optional>

#include "app/widgets/PopupPlacement.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace varo {

class WaitingView : public plat::Node {
public:
    static constexpr int kZOrder = functionCommon::PopupZ::kWaiting;
    static constexpr double _default_waiting_time = 15;
    static constexpr bool _is_auto_stop = true;
    static constexpr const char* kSpinner = "#indicator.png";
    static constexpr float kSpinnerScale = 0.5f;
    static constexpr float kSpinnerDegreesPerSecond = 300;

    struct Rect {
        std::optional<float> x, y, width, height;
    };

    // The spinner on the button (at its centre, as its child), or at the
    // screen centre without one.
    static void startWaiting(plat::Node* button = nullptr, std::optional<double> seconds = std::nullopt);
    // A start that shows nothing; a spinner already turning keeps turning.
    static void starWaitingNoIndicator(std::optional<double> seconds = std::nullopt);
    static void startWaitingFullWindow(std::optional<double> seconds = std::nullopt);
    // The area from the rectangle: a missing x or y is 0, a missing width or
    // height the screen's.
    static void startWaitingCustom(std::optional<double> seconds, const Rect& rect);
    // Answers one start; the last answer hides the wait.
    static void stopWaiting();
    static void setWaitingTime(std::optional<double> seconds);
    static void setAutoClose(bool on);
    static void Refresh() {}

    // The overlay on the scene, or null.
    static WaitingView* current();
    static bool isWaiting();
    // Starts not yet answered.
    static size_t pendingStarts();
    // The spinner shown, or null.
    static plat::Node* spinner();

protected:
    void onCleanup() override;

private:
    WaitingView();
    static WaitingView& ensure();
    void begin(std::optional<double> seconds);
    void armTimeout(uint64_t start);
    void finish(uint64_t start);
    void hideWait();
    void showSpinnerOn(plat::Node* button);
    void removeSpinner();

    struct Start {
        uint64_t id = 0;
        plat::Subscription timeout;
    };
    std::vector<Start> starts_;
    uint64_t nextStart_ = 0;
    double timeout_ = _default_waiting_time;
    bool autoStop_ = _is_auto_stop;
    std::weak_ptr<plat::Node> spinner_;
};

}  // namespace varo
