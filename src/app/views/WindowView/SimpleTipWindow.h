#pragma once
// A message with one button (a tip, an error, a notice).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/WindowView/WindowBase.h"

namespace varo {

class SimpleTipWindow : public WindowWithALabel {
public:
    static constexpr const char* kLayout = "SimpleTipWindow.json";

    struct Param {
        std::optional<std::string> title;
        std::string content;
        std::optional<std::string> btnTitle;  // none: the text of "btn_title_sure"
        std::function<void()> callback;       // run when the button is pressed, before the window closes
    };

    static std::shared_ptr<SimpleTipWindow> create(Param param);

    // The button's effect: the callback, then closing.
    void btnSureCallback();
    void addButtonSureEventListener(std::function<void()> listener);
    // A tap outside the body now acts as the button; the close button and
    // the back event still close without the callback.
    void setCloseWithOkCallBack();

    plat::ui::Button* sureButton() const { return sure_; }

protected:
    void outsideTapped() override;

private:
    SimpleTipWindow() = default;
    void init(Param param);

    std::function<void()> callback_;
    plat::ui::Button* sure_ = nullptr;
    bool closeWithOk_ = false;
};

}  // namespace varo
