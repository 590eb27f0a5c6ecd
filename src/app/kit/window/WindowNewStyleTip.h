#pragma once
// A new-style question window that can wait for a server reply and show its
// result. Type 1 (SHOW_TIP) has one OK button that closes it; type 2
// (SELECT_CHECK) an OK that calls back and stays, and a cancel; type 3
// (SHOW_SELECT_CHECK_WITH_ERROR) is type 2 that then shows the reply's
// result (the field `errStr` of the view events it follows; the number 0
// closes it) with only a close button. The body is a column 480 points
// wide, built from the bottom up, over a 552 x 529 background.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "platform/core/Event.h"

namespace plat {
class Label;
}

namespace varo {

class UIPushButton;

class WindowNewStyleTip : public WindowNewStyleBase {
public:
    enum WindowType { SHOW_TIP = 1, SELECT_CHECK = 2, SHOW_SELECT_CHECK_WITH_ERROR = 3 };
    static constexpr float LAYER_WIDTH = 480;
    static constexpr float TOP_LAYER_HEIGHT = 80;
    static constexpr float kBottomHeight = 110;
    static constexpr float kResultHeight = 66;
    static constexpr float kLeastMessageHeight = 130;

    struct Param {
        int WindowType = SHOW_TIP;
        std::string titleText;
        std::string textContent;
        std::function<void()> callback;
        // Followed by type 3 only.
        std::vector<std::string> eventBindList;
    };

    static std::shared_ptr<WindowNewStyleTip> create(Param param);

    void btnYesCheck();
    void btnCancelCheck() { closeWindow(); }
    // A reply of the followed request: its text, or the window closes when
    // the request succeeded.
    void refreshTip(const std::string& errStr, bool succeeded);

    int windowType() const { return type_; }
    plat::Node* column() const { return column_; }
    float centreHeight() const { return centreHeight_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init(Param param);
    WindowNewStyleTip() = default;
    void initView();
    float createBottomLayer(float y);
    float createTipLayer(float y);
    float createCenterLayer(float y);
    float createTopLayer(float y);
    void bindEvent();

    int type_ = SHOW_TIP;
    std::string title_, content_;
    std::function<void()> callback_;
    std::vector<std::string> events_;
    plat::Node* column_ = nullptr;
    UIPushButton* btn_ok_ = nullptr;
    UIPushButton* btn_cancel_ = nullptr;
    UIPushButton* btn_close_ = nullptr;
    plat::Label* lab_result_ = nullptr;
    float centreHeight_ = 0;
    plat::Subscriptions bound_;
};

}  // namespace varo
