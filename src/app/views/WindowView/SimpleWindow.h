#pragma once
// A question with two buttons (confirm and cancel).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/WindowView/WindowBase.h"

namespace varo {

class SimpleWindow : public WindowWithALabel {
public:
    static constexpr const char* kLayout = "SimpleWindow.json";

    struct Param {
        std::optional<std::string> title;
        std::string content;
        std::optional<std::string> lBtnTitle;  // none: the text of "btn_title_sure"
        std::optional<std::string> rBtnTitle;  // none: the text of "btn_title_cancel"
        std::function<void()> lBtnCallback;
        std::function<void()> rBtnCallback;
    };

    static std::shared_ptr<SimpleWindow> create(Param param);

    // A click on confirm or cancel: that button's callback, then closing.
    void leftBtnCallback();
    void rightBtnCallback();
    void addLeftButtonListener(std::function<void()> listener);
    void addRightButtonListener(std::function<void()> listener);

private:
    SimpleWindow() = default;
    void init(Param param);

    std::function<void()> lBtnCallback_;
    std::function<void()> rBtnCallback_;
};

}  // namespace varo
