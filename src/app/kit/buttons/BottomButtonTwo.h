#pragma once
// The two-button bottom bar (the alliance help screen, the smithy's recipe
// screens): push buttons btn_left and btn_right with their own callbacks,
// images and enable switches.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

class BottomButtonTwo : public plat::Node {
public:
    static constexpr const char* kLayout = "two_button_bottom.json";
    using Callback = std::function<void()>;

    static std::shared_ptr<BottomButtonTwo> create();

    // An empty callback keeps the earlier one.
    void setBtnCallBack(Callback left, Callback right = {});
    void setBtnLabelString(const std::optional<std::string>& left, const std::optional<std::string>& right = {});
    // The left button when isLeft, else the right one: each missing image
    // takes the other's; nothing when both are missing.
    void setLeftBtnTexture(bool isLeft, const std::optional<std::string>& normal,
                           const std::optional<std::string>& pressed = std::nullopt);
    // Enables (true) or disables (false) the chosen button; it stays visible.
    void setBtnHide(bool isLeft, bool enabled);
    void leftBtnClick();
    void rightBtnClick();

    UIPushButton* leftButton() const { return widgets_.get<UIPushButton>("btn_left"); }
    UIPushButton* rightButton() const { return widgets_.get<UIPushButton>("btn_right"); }

private:
    friend plat::NodeMaker;
    BottomButtonTwo() = default;
    void init();
    WidgetStore widgets_{"BottomButtonTwo"};
    Callback leftCallBack_, rightCallBack_;
};

}  // namespace varo
