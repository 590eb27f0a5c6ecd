#pragma once
// The base of the UI widgets: touch handling with swallowing, an enabled and
// a bright switch, a highlighted state while a finger is down on it, and
// touch and click callbacks. The visual state is one small enum.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace plat {
class Sprite;
}

namespace plat::ui {

// Centres an image in a box of size s; a nine-slice image, and a missing
// image of unknown size, also take the size.
void fitImageToBox(Sprite& image, Size s);

enum class TouchEventType { Began, Moved, Ended, Canceled };
enum class VisualState { Normal, Pressed, Disabled };

class Widget : public Node {
public:
    using Ptr = std::shared_ptr<Widget>;
    using TouchCallback = std::function<void(Widget&, TouchEventType)>;
    using ClickCallback = std::function<void(Widget&)>;

    static Ptr create() { return std::make_shared<Widget>(); }
    Widget();
    // The layout type name ("Widget", "Button", ...).
    virtual std::string typeName() const { return "Widget"; }

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setBright(bool on);
    bool isBright() const { return bright_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    VisualState visualState() const;

    void addTouchEventListener(TouchCallback cb) { touchCallback_ = std::move(cb); }
    void addClickEventListener(ClickCallback cb) { clickCallback_ = std::move(cb); }

    Vec2 getTouchBeganPosition() const { return began_; }
    Vec2 getTouchMovePosition() const { return moved_; }
    Vec2 getTouchEndPosition() const { return ended_; }

    // With false the widget keeps the size it is given instead of its image's.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return adaptToContent_; }
    void setContentSize(Size s) override;

    bool onTouch(const Touch& t, TouchPhase phase) override;

    // A widget's parts (its image, its label) take its opacity and tint as
    // their own, so that fading the widget, or every node of a tree one by
    // one, fades them once. Other children keep their own (nothing cascades
    // unless a node asks for it).
    void setOpacity(uint8_t o) override;
    void setColor(Color c) override;

    // Where a layout file puts the widget's children; containers whose
    // content scrolls put them into their content.
    virtual void addLayoutChild(const Node::Ptr& child, int localZOrder) { addChild(child, localZOrder); }

protected:
    void addPart(const Node::Ptr& part, int localZOrder);
    void removePart(const Node::Ptr& part);
    // Called whenever the visual state may have changed.
    virtual void onVisualStateChanged() {}
    // The size a widget that adapts to its content takes (empty: none).
    virtual Size naturalSize() const { return {}; }
    // True while the widget shows a stand-in for a missing picture.
    virtual bool showsMissingPicture() const { return false; }
    void adaptSize();
    // Places the widget's own image in its box (fitImageToBox). While the
    // widget keeps a size it was given, a plain image is scaled to that size
    // too, so that a picture drawn larger or smaller than the slot neither
    // runs past the widget nor leaves it part empty; else it shows at its
    // own size.
    void placeOwnImage(Sprite& image) const;
    // Called after every size change made through adaptSize.
    virtual void onSizeChanged() {}
    void fire(TouchEventType type);

private:
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool adaptToContent_ = true;
    bool hasCustomSize_ = false;
    Size customSize_;
    Vec2 began_, moved_, ended_;
    std::vector<Node*> parts_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace plat::ui
