#pragma once
// A question with two buttons (confirm and cancel) under a message. The
// buttons, 200 by 70 with their titles fitted, stand 120 points either side
// of the content view's middle, at y = 60 in a "Medium" window and 15 in
// the others. Opened while a tutorial
// guide runs, it closes itself 0.5 s later without calling either callback.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/window/WindowButtons.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"

namespace varo {

class SimpleWindow : public WindowWithALabel, public WindowButtons {
public:
    static constexpr double kGuideLife = 0.5;
    static constexpr float kButtonOffset = WindowParts::kPairOffset;

    struct Param {
        std::optional<std::string> title;
        std::string content;
        std::optional<std::string> lBtnTitle;  // none: the text of "btn_title_sure"
        std::optional<std::string> rBtnTitle;  // none: the text of "btn_title_cancel"
        std::function<void()> lBtnCallback;
        std::function<void()> rBtnCallback;
        std::optional<std::string> wType;  // "Medium" when absent
        std::optional<plat::Color> titleColor;
        bool scrollType = false;
        bool isMovePosition = false;
    };

    static std::shared_ptr<SimpleWindow> create(Param param);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    SimpleWindow() = default;
    void init(Param param);

    plat::Subscription guideClose_;
};

}  // namespace varo
