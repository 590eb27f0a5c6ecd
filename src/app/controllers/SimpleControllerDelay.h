#pragma once
// A screen that builds its heavier part one second after it opened: the
// derived screen redefines delayLoadResView (calling this one).
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class SimpleControllerDelay : public SimpleControllerBase {
public:
    static constexpr double kDelay = 1;

    // Restarts the repeating one-second timer.
    void startDelayLoadResTimer();
    void stopDelayLoadResTimer();
    // Stops the timer; the derived screen builds its content here.
    virtual void delayLoadResView();
    void viewDidLoad() override;

protected:
    void onCleanup() override;

private:
    plat::Subscription delayLoadResTimer_;
};

}  // namespace varo
