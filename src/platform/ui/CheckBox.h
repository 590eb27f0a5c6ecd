/*
 * Keeps the selected flag apart from the pictures, so a box without either image still toggles and
 * reports.
 */
#pragma once
// A check box: a tap toggles it and reports the new state.
#include <functional>

#include "platform/engine/Sprite.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class CheckBox : public Widget {
public:
    using Ptr = std::shared_ptr<CheckBox>;
    // Names the state just entered, not the one left.
    enum class EventType { Selected, Unselected };
    using Listener = std::function<void(CheckBox&, EventType)>;
    static Ptr create(const std::string& background = {}, const std::string& cross = {});
    CheckBox();
    std::string typeName() const override { return "CheckBox"; }
    void loadTextures(const std::string& background, const std::string& cross);
    // Setting does not call the listener.
    void setSelected(bool on);
    bool isSelected() const { return selected_; }
    // Holds one listener: a new one replaces the last, and an empty one stops the reports.
    void addEventListener(Listener l) { listener_ = std::move(l); }
    // Null when no cross image is loaded.
    Sprite* crossSprite() const { return cross_.get(); }

protected:
    // The background alone decides the size; a box with only a cross has a natural size of zero.
    Size naturalSize() const override { return back_ ? back_->getNaturalSize() : Size{}; }
    void onSizeChanged() override;

private:
    Sprite::Ptr back_, cross_;
    bool selected_ = false;
    Listener listener_;
};

}  // namespace plat::ui
