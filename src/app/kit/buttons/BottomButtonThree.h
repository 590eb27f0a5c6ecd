#pragma once
// The three-button bottom bar (the tech-card main screen). The bar takes and
// swallows every touch on it, so a tap between its buttons reaches nothing
// beneath.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace varo {

class BottomButtonThree : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "three_bottom_btn.csb";
    using Callback = std::function<void()>;

    static std::shared_ptr<BottomButtonThree> create();

    // Each empty callback keeps the earlier one.
    void setBtnCallBack(Callback first, Callback second = {}, Callback third = {});
    // Each absent text keeps its title.
    void setBtnLabelString(const std::optional<std::string>& first,
                           const std::optional<std::string>& second = std::nullopt,
                           const std::optional<std::string>& third = std::nullopt);
    void btnOneClick() { call(0); }
    void btnTwoClick() { call(1); }
    void btnThreeClick() { call(2); }

    // 0 .. 2: btn_one, btn_two, btn_three.
    plat::ui::Button* button(int index) const;

private:
    friend plat::NodeMaker;
    BottomButtonThree() = default;
    void init();
    void call(size_t index);
    WidgetStore widgets_{"BottomButtonThree"};
    std::array<Callback, 3> callBacks_;
};

}  // namespace varo
