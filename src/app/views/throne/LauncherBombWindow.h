#pragma once
// The king's bomb: what it does, the cool-down after a launch, and for the
// king, once the weapon is ready, the tile to aim at with its go-to and
// launch buttons. The coordinates are checked before anything is sent; the
// world map manager handles the answer (a refusal shows its tip).
//
// args: {kingdom, x, y} of the throne-war block the window opened from.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/MapPoint.h"
#include "app/command/TimeInfo.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}
namespace plat::ui {
class EditBox;
}

namespace varo {

class TimeLoadingBarBase;

class LauncherBombWindow : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "LauncherBombWindow";
    static constexpr const char* kLayout = "bomb_window.json";
    static constexpr int kZOrder = 100;

    static std::shared_ptr<LauncherBombWindow> create(const MapPoint& point);

    bool canLaunch() const { return canLaunch_; }
    const std::string& message() const;
    plat::ui::EditBox* inputX() const { return x_; }
    plat::ui::EditBox* inputY() const { return y_; }
    TimeLoadingBarBase* bar() const { return bar_.get(); }
    const WidgetStore& widgets() const { return widgets_; }

    void btnGoto();
    void btnLauncher();

private:
    LauncherBombWindow() = default;
    void init(const MapPoint& point);
    void loadView();
    void take(bool launchFlag, const std::shared_ptr<TimeInfo>& bomb);
    void applyState(bool canLaunch);
    // Both coordinates, x first; the first fault shown in the message line.
    std::optional<MapPoint> checked();
    bool checkOne(const plat::ui::EditBox& box, int64_t& value);
    void onCoolDownOver();
    void onCleanup() override;

    WidgetStore widgets_{kName};
    MapPoint point_;
    bool launchFlag_ = false;
    bool canLaunch_ = false;
    plat::ui::EditBox* x_ = nullptr;
    plat::ui::EditBox* y_ = nullptr;
    std::shared_ptr<plat::Label> message_;
    std::shared_ptr<TimeLoadingBarBase> bar_;
    plat::Subscriptions events_;
};

}  // namespace varo
