/*
 * Draws a background with a cross over it and toggles through a click listener that the
 * constructor adds to the box itself. A click updates selected_ and the cross before the outside
 * listener runs, so that listener already sees the new state.
 */
#include "platform/ui/CheckBox.h"

namespace plat::ui {

CheckBox::Ptr CheckBox::create(const std::string& background, const std::string& cross) {
    auto c = std::make_shared<CheckBox>();
    c->loadTextures(background, cross);
    return c;
}

CheckBox::CheckBox() {
    setTouchEnabled(true);
    addClickEventListener([](Widget& w) {
        auto& box = static_cast<CheckBox&>(w);
        box.setSelected(!box.selected_);
        if (box.listener_) box.listener_(box, box.selected_ ? EventType::Selected : EventType::Unselected);
    });
}

void CheckBox::loadTextures(const std::string& background, const std::string& cross) {
    removePart(back_);
    removePart(cross_);
    back_ = background.empty() ? nullptr : Sprite::create(background);
    cross_ = cross.empty() ? nullptr : Sprite::create(cross);
    addPart(back_, -1);
    addPart(cross_, 1);
    // A newly loaded cross must take over the current state, or it would show in a box that is not
    // selected.
    setSelected(selected_);
    adaptSize();
}

void CheckBox::setSelected(bool on) {
    selected_ = on;
    if (cross_) cross_->setVisible(on);
}

void CheckBox::onSizeChanged() {
    const Size s = getContentSize();
    if (back_) back_->setPosition(s.width / 2, s.height / 2);
    if (cross_) cross_->setPosition(s.width / 2, s.height / 2);
}

}  // namespace plat::ui
