#pragma once
// A message with one button (a tip, an error, a notice): `btn_sure` under
// the message at the middle of the content view, 65 up. It may add the lines
// of an alliance activity task (the points and the completions) or the price
// line of the alliance science donation cool-down.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/window/WindowWithALabel.h"

namespace varo {

class UIPushButton;

class SimpleTipWindow : public WindowWithALabel {
public:
    static constexpr float kButtonY = 65;

    struct Param {
        std::optional<std::string> title;
        std::string content;
        std::optional<std::string> btnTitle;  // none: the text of "btn_title_sure"
        std::function<void()> callback;       // run when the button is pressed, before the window closes
        std::optional<std::string> wType;     // "Medium" when absent
        // The lines of an alliance activity task.
        bool isAllianceActivityNeed = false;
        int64_t curCompleteCount = 0;
        int64_t taskID = 0;
        // The price line of the science donation cool-down.
        bool allianceActivity = false;
        std::optional<int64_t> techID;
    };

    static std::shared_ptr<SimpleTipWindow> create(Param param);

    // The button's effect: the callback, then closing.
    void btnSureCallback();
    // A listener that is not set is ignored.
    void addButtonSureEventListener(std::function<void()> listener);
    // A tap outside the body now acts as the button; the close button and
    // the back event still close without the callback.
    void setCloseWithOkCallBack();

    UIPushButton* sureButton() const { return btn_sure_; }
    std::optional<int64_t> techID() const { return techID_; }

private:
    friend plat::NodeMaker;
    SimpleTipWindow() = default;
    void init(Param param);
    void addAllianceActivityNeedLabel(int64_t taskID, int64_t completed);
    void AddAllianceScienceActivity();

    std::function<void()> callback_;
    UIPushButton* btn_sure_ = nullptr;
    std::optional<int64_t> techID_;
};

}  // namespace varo
