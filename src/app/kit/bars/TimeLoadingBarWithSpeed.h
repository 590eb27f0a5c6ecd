#pragma once
// The countdown bar with a speed-up button: a tap hands the button and the
// record to the owner's listener, or, without one, opens the use-items
// screen of the record's queue.
#include <functional>
#include <memory>

#include "app/ScreenName.h"
#include "app/kit/bars/TimeLoadingBarBase.h"

namespace plat::ui {
class Button;
}

namespace varo {

class TimeLoadingBarWithSpeed : public TimeLoadingBarBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_speed_green.json";
    // The screen the button opens without a listener.
    static constexpr DeclaredScreen kUseItemsScreen = VARO_SCREEN("UseItemsController");
    using SpeedUpListener = std::function<void(plat::ui::Button& button, const std::shared_ptr<TimeInfo>& record)>;

    static std::shared_ptr<TimeLoadingBarWithSpeed> create(const TimeBarParam& param = {});

    void addSpeedUpEventListener(SpeedUpListener listener) { speedUpListener_ = std::move(listener); }
    // Hides the light sprite and stretches the light effect to 1.4 times its
    // height.
    void HideImageLight();
    plat::ui::Button* speedUpButton() const;

protected:
    TimeLoadingBarWithSpeed() = default;
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    void btnSpeedUpCallback(plat::ui::Button& button);

    SpeedUpListener speedUpListener_;
};

}  // namespace varo
