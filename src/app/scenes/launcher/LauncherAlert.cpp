/*
 * Builds the launcher's alert from its layout and places it over a parent node. show removes an
 * alert already open there, found by name, before it adds the new one; init fills in the texts,
 * spreads the buttons and ties each used one to press. press takes the alert off its parent before
 * it calls the listener, so the listener can show another on the same parent.
 */
#include "app/scenes/launcher/LauncherAlert.h"

#include "app/kit/screen/ViewLayout.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr const char* kName = "LauncherAlert";
constexpr float kButtonGap = 260;
}  // namespace

std::shared_ptr<LauncherAlert> LauncherAlert::show(plat::Node& parent, const std::string& title,
                                                   const std::string& message, const std::vector<std::string>& buttons,
                                                   Listener listener) {
    if (auto* open = openOn(parent)) open->removeFromParent();
    auto alert = plat::makeNode<LauncherAlert>(title, message, buttons, std::move(listener));
    parent.addChild(alert, kZOrder);
    return alert;
}

LauncherAlert* LauncherAlert::openOn(plat::Node& parent) {
    return dynamic_cast<LauncherAlert*>(parent.getChildByName(kName));
}

void LauncherAlert::init(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                         Listener listener) {
    adoptLayout(*this, kLayout);
    setName(kName);
    // An empty list becomes one button without a caption, so the alert can still be closed with a
    // tap.
    labels_ = buttons.empty() ? std::vector<std::string>{""} : buttons;
    listener_ = std::move(listener);
    setTouchEnabled(true);
    setBackGroundColor({0, 0, 0}, 150);
    // The dimmed back covers the whole visible screen, the panel sits at its centre.
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    setContentSize(visible);
    plat::Node* panel = plat::ui::find(*this, "panel_alert");
    if (panel) panel->setPosition(visible.width / 2, visible.height / 2);
    title_ = plat::ui::find<plat::ui::Text>(*this, "lab_title");
    message_ = plat::ui::find<plat::ui::Text>(*this, "lab_message");
    if (title_) title_->setString(title);
    if (message_) message_->setString(message);

    const float centre = panel ? panel->getContentSize().width / 2 : 260;
    // Centres the row of buttons, counting at most two. With a centre of 260, one button stands at
    // 260, and two stand at 130 and 390.
    const float first = centre - kButtonGap * (static_cast<float>(std::min<size_t>(labels_.size(), 2)) - 1) / 2;
    for (int i = 1; i <= 2; ++i) {
        auto* button = plat::ui::find<plat::ui::Widget>(*this, "btn_" + std::to_string(i));
        if (!button) continue;
        const bool used = static_cast<size_t>(i) <= labels_.size();
        // A button the caller did not ask for is both hidden and closed to touches, then skipped.
        button->setVisible(used);
        button->setTouchEnabled(used);
        if (!used) continue;
        button->setPosition(first + kButtonGap * static_cast<float>(i - 1), button->getPositionY());
        if (auto* label = plat::ui::find<plat::ui::Text>(*button, button->getName() + "_title"))
            label->setString(labels_[static_cast<size_t>(i - 1)]);
        // The alert is held weakly, because it owns the button through the node tree; a strong
        // hold would make a ring that keeps both alive.
        button->addClickEventListener(
            plat::weakly(this, [i](LauncherAlert& self, plat::ui::Widget&) { self.press(i); }));
    }
    if (labels_.size() > 2) plat::logWarnf("LauncherAlert: only two of {} buttons fit", labels_.size());
}

// Reads back what the text node shows; a layout without that node gives an empty string.
std::string LauncherAlert::title() const { return title_ ? title_->getString() : std::string(); }
std::string LauncherAlert::message() const { return message_ ? message_->getString() : std::string(); }

void LauncherAlert::press(int buttonIndex) {
    // The parent may be the last owner, so without this hold removeFromParent could destroy the
    // alert while press is still running.
    auto keep = shared_from_this();  // the listener may open the next alert
    Listener listener = listener_;
    removeFromParent();
    if (listener) listener(buttonIndex);
}

}  // namespace varo
