#pragma once
// The new-style pop-up window: only the full-screen frame, tap-to-close (a
// tap anywhere on it, unless the subclass's body takes it), the back key and
// the pop-in (to 1.1 and back). The subclass builds its whole body, makes the
// body's background take touches, adds its own close button where it wants
// one, and provides the label `lab_title` that setTitle sets.
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class WidgetStore;

class WindowNewStyleBase : public plat::ui::Layout {
public:
    static constexpr float kPopInScale = 1.1f;
    static constexpr double kPopInStep = 0.1;

    // The effect of a tap and of the back key.
    virtual void touchCloseWindow() { closeWindow(); }
    // Removes the window from its scene with cleanup.
    virtual void closeWindow();
    bool isClosed() const { return closed_; }
    // The subclass's `lab_title`.
    void setTitle(const std::string& title);
    // Anchored at its centre, at the window's centre.
    void addToWindowCenter(const std::shared_ptr<plat::Node>& obj);
    // The layout as the body, at the window's centre: its root lets touches
    // through but its "img_bg" takes them, so only a tap outside the body
    // closes. Null (nothing added) when the layout does not load.
    plat::Node* addCentredLayout(const char* layout, WidgetStore& widgets);

protected:
    WindowNewStyleBase();
    // A body of that size that takes its own taps: the common stretched
    // background, the gold title "lab_title" and the close button
    // "btn_close" at its top right (both put in `store` when given). The
    // caller adds its children and then the body (addToWindowCenter).
    std::shared_ptr<plat::ui::Layout> titledBody(const char* name, plat::Size size, const std::string& title,
                                                 WidgetStore* store = nullptr);
    // The frame's taps and the back key; the subclass's create() calls it
    // first, once the window is held by a shared pointer.
    void initWindow();
    void onEnter() override;
    void onCleanup() override;

private:
    bool closed_ = false;
    plat::Subscription handle_back_;
};

}  // namespace varo
