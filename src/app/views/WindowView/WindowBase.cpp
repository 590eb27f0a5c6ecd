/*
 * Runs a pop-up window from layout to cleanup. build binds the widgets and connects the outside
 * tap, the close button and the back event, which by default all end in closeWindow. The closed_
 * flag lets closing and button callbacks take effect only while the window is open.
 */
#include "app/views/WindowView/WindowBase.h"

#include "app/util/gViewEvent.h"
#include "app/views/ViewLayout.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace varo {

WindowBase::WindowBase() {
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // Nothing beneath a window reacts to a touch.
    setTouchEnabled(true);
    setSwallowTouches(true);
}

void WindowBase::build(const std::string& layoutFile) {
    // The layout's widgets become the window's own, so that the outside-tap
    // area is the window's first child.
    adoptLayout(*this, layoutFile);
    // The lookups need the adopted layout. A missing widget gives null, which onClick and the
    // setters skip.
    outside_ = dynamic_cast<plat::ui::Widget*>(getChildByTag(kOutsideTapTag));
    close_ = plat::ui::find<plat::ui::Button>(*this, "btn_top_close");
    title_ = plat::ui::find<plat::ui::Text>(*this, "lab_title");
    view_ = plat::ui::find(*this, "view");

    onClick(outside_, &WindowBase::outsideTapped);
    onClick(close_, &WindowBase::closeWindow);
    bindBackKey();
}

void WindowBase::bindBackKey() {
    // Heard until the window's cleanup.
    own(gViewEvent().addBackEventView(this, [this](plat::Event&) { closeWindow(); }));
}

void WindowBase::HideCloseBtn() {
    if (close_) close_->setVisible(false);
}

void WindowBase::closeWindow() {
    if (closed_) return;
    closed_ = true;
    // Leaving the parent may drop the last owner, so this pointer keeps the window alive until the
    // method returns.
    auto keep = shared_from_this();
    if (getParent()) {
        removeFromParent(true);
    } else {
        // A window without a parent has nothing to be removed from, so its cleanup is run
        // directly.
        cleanupTree();
    }
}

void WindowBase::callThenClose(const std::function<void()>& callback) {
    if (closed_) return;
    // The callback may close the window itself; it then survives until here, and the closeWindow
    // below returns at once.
    auto keep = shared_from_this();
    if (callback) {
        auto call = callback;  // the callback may replace itself
        call();
    }
    closeWindow();
}

void WindowBase::setWindowTitle(const std::optional<std::string>& title) {
    if (title && title_) title_->setString(*title);
}

void WindowBase::onCleanup() {
    // A window cleaned up without closeWindow, for instance along with its scene, counts as closed
    // too.
    closed_ = true;
    stopAllActions();
}

void WindowWithALabel::buildWithLabel(const std::string& layoutFile, const std::optional<std::string>& title,
                                      const std::string& content) {
    // The label exists only after the layout is built, so the texts are set last.
    build(layoutFile);
    label_ = plat::ui::find<plat::ui::Text>(*this, "lab_tip");
    setWindowTitle(title);
    setLabelText(content);
}

void WindowWithALabel::setLabelText(const std::string& text) {
    if (label_) label_->setString(text);
}

std::string WindowWithALabel::labelText() const { return label_ ? label_->getString() : std::string(); }

}  // namespace varo
