#pragma once
// The classic pop-up window. A full-screen node anchored at its centre that
// takes every touch; its first child is the outside-tap area (tag 11),
// which closes the window. The base builds the body in code: a background of
// one of a few fixed sizes (by the window type), a close button, the title
// and the content view that subclasses fill with the addToWindow family.
// The close button, a tap outside the body and the back key close it; it
// pops in (to 1.02 and back) when it enters the scene.
//
// A feature makes a window and adds it with functionCommon::
// addWidgetToCurWindow at a z order of PopupZ (99 for ordinary windows).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/engine/Color.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class ScrollView;
}  // namespace plat::ui

namespace varo {

class UIPushButton;
class WindowTitleWidget;

class WindowBase : public plat::ui::Layout {
public:
    static constexpr int kOutsideTapTag = 11;
    static constexpr float kPopInScale = 1.02f;
    static constexpr double kPopInStep = 0.1;
    static constexpr const char* kCloseImage = "#btn_gold_close1.png";

    struct Param {
        std::optional<std::string> title;
        // "Full", "Large", "Medium" (also absent and unknown), "Small",
        // "MostSmall" or "Brown".
        std::optional<std::string> wType;
        std::optional<plat::Color> titleColor;  // the standard yellow when absent
        bool noInnerBg = false;                 // kept; the base draws nothing else for it
    };
    // The places of the parts for a window type, in points from the
    // background's lower-left corner.
    struct Geometry {
        std::string background;
        plat::Size backgroundSize;
        plat::Vec2 closeButton;
        plat::Vec2 titleCentre;
        plat::Vec2 viewOrigin;
        plat::Size viewSize;
        bool worldBox = false;  // "Brown": inside the world-map box frame
    };
    struct ViewSize {
        float width = 0, height = 0, cx = 0, cy = 0;
    };

    static Geometry geometryOf(const std::optional<std::string>& wType);

    // Copies the four fields.
    void configure(const Param& param);
    const Param& param() const { return param_; }

    // --- placing content in the content view ---
    void addToWindow(const std::shared_ptr<plat::Node>& obj, int order = 0, std::optional<int> tag = std::nullopt);
    // Centred, the node taken as anchored at its lower-left corner.
    void addToWindowCenter(const std::shared_ptr<plat::Node>& obj, int order = 0,
                           std::optional<int> tag = std::nullopt);
    // Centred across, its top at the view's top.
    void addToWindowTop(const std::shared_ptr<plat::Node>& obj, int order = 0, std::optional<int> tag = std::nullopt);
    // Centred across, at y = 20.
    void addToWindowBottom(const std::shared_ptr<plat::Node>& obj, int order = 0,
                           std::optional<int> tag = std::nullopt);
    // On the background itself, centred across by its view's width, at y = 70.
    void addScrollViewToWindow(const std::shared_ptr<plat::ui::ScrollView>& scrollView);
    void setViewSize(std::optional<float> width, std::optional<float> height);
    ViewSize getViewSize() const { return viewSize_; }

    // Move the body; a missing value changes nothing.
    void setWindowPos(std::optional<float> x, std::optional<float> y);
    void setWindowPosX(std::optional<float> x) { setWindowPos(x, std::nullopt); }
    void setWindowPosY(std::optional<float> y) { setWindowPos(std::nullopt, y); }

    // An absent title changes nothing; a window without a title node gets
    // one; otherwise only the text changes (colour and size are not applied).
    void setWindowTitle(const std::optional<std::string>& title, std::optional<plat::Color> color = std::nullopt,
                        std::optional<float> size = std::nullopt);
    // The outside tap and the back key still close.
    void HideCloseBtn();
    // Removes the window from its scene with cleanup.
    virtual void closeWindow();
    bool isClosed() const { return closed_; }
    // A button's effect: its callback, when there is one, then closing.
    void callThenClose(const std::function<void()>& callback);

    // A subclass's listener of `event_login_account_success`; the cleanup
    // removes it.
    void setBindAccountListener(plat::Subscription handle) { handle_bind_account_ = std::move(handle); }

    plat::Node* outsideTapArea() const { return outside_; }
    plat::Node* panelWindow() const { return panel_window_; }
    plat::ui::ImageView* windowBackground() const { return window_bk_; }
    UIPushButton* closeButton() const { return btn_top_close_; }
    WindowTitleWidget* titleView() const { return title_view_; }
    plat::Node* contentView() const { return view_; }
    const Geometry& geometry() const { return geometry_; }

protected:
    WindowBase();
    // Builds the body; the subclass's create() calls it first, once the
    // window is held by a shared pointer.
    void initWindow(const Param& param);
    void onEnter() override;
    void onCleanup() override;

    // The outside-tap area runs this from now on, in place of closing.
    void setOutsideTap(std::function<void()> action);

private:
    Param param_;
    Geometry geometry_;
    ViewSize viewSize_;
    plat::Node* outside_ = nullptr;
    plat::Node* panel_window_ = nullptr;
    plat::ui::ImageView* window_bk_ = nullptr;
    UIPushButton* btn_top_close_ = nullptr;
    WindowTitleWidget* title_view_ = nullptr;
    plat::Node* view_ = nullptr;
    bool closed_ = false;
    plat::Subscription handle_back_;
    plat::Subscription handle_bind_account_;
};

}  // namespace varo
