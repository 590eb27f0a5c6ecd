#pragma once
// The countdown bar with speed-up and cancel buttons: a cancel tap hands
// the button and the record to the owner's listener, or, without one, asks
// the player to confirm and then cancels the queue.
#include <functional>
#include <memory>
#include <string>

#include "app/kit/bars/TimeLoadingBarWithSpeed.h"

namespace varo {

class TimeLBSpeedUpAndCancelView : public TimeLoadingBarWithSpeed {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_speedup_cancel.json";
    static constexpr const char* kDefaultCancelTip = "tip_cancle_content";
    using CancelListener = SpeedUpListener;

    static std::shared_ptr<TimeLBSpeedUpAndCancelView> create(const TimeBarParam& param = {});

    void addCancelEventListener(CancelListener listener) { cancelListener_ = std::move(listener); }
    // The text key of the confirmation; the default one when none is given.
    void setCancelTip(std::string key = kDefaultCancelTip) { cancelTip_ = std::move(key); }
    plat::ui::Button* cancelButton() const;

protected:
    TimeLBSpeedUpAndCancelView() = default;
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    void btnCancelCallback(plat::ui::Button& button);

    CancelListener cancelListener_;
    std::string cancelTip_ = kDefaultCancelTip;
};

}  // namespace varo
