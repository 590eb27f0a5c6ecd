#pragma once
// The tutorial's overlays: the guide character's dialogue, the shade with a
// hole over the widget the player must tap, the unforced pointer that lets
// every touch through, and the dark layer of a pause or a wait. Each moves
// the guide on (doNextStep) or leaves it (ExitGuide), then removes itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace plat {
class ClippingNode;
class Label;
class Sprite;
class Armature;
}  // namespace plat

namespace varo {

struct GuideStep;

// The target's rectangle in screen coordinates, from its parent's space;
// none when the target has left the screen (no parent) or is gone.
std::optional<plat::Rect> guideTargetRect(const plat::Node* target);
// "DiKuai2" for a target wider than 320, else the given name ("DiKuai" when
// empty).
std::string guideHighlightName(float width, const std::string& asked = {});
// The largest size from 24 down to 10 at which the text, 340 wide, is at
// most 175 high; 10 when none fits.
float guideDialogueFontSize(const std::string& text);

class GuideShadeLayer : public plat::Node {
public:
    using Ptr = std::shared_ptr<GuideShadeLayer>;
    static constexpr int kZOrder = 253;
    static constexpr uint8_t kShadeOpacity = 100;
    static constexpr float kHandBob = 10;
    static Ptr create(plat::Node& target, std::function<void(plat::Node&)> action, std::optional<double> delay);

    // Shown once the picture is built (after the delay).
    bool shown() const { return hole_ != nullptr; }
    const plat::Rect& targetRect() const { return rect_; }
    plat::Node* hand() const { return hand_.get(); }
    bool handFlipped() const { return handFlipped_; }
    const std::string& highlight() const { return highlight_; }
    plat::Node* hole() const;
    // The scale an outside tap pulses the hole to.
    float pulseScale() const;
    // A tap at a screen point, as the touch handler takes it.
    void tapAt(plat::Vec2 point);

    GuideShadeLayer(plat::Node& target, std::function<void(plat::Node&)> action, std::optional<double> delay);

protected:
    void onEnter() override;

private:
    void buildPicture();
    void holeTap();

    std::weak_ptr<plat::Node> target_;
    std::function<void(plat::Node&)> action_;
    std::optional<double> delay_;
    plat::Subscription delayTimer_;
    plat::Rect rect_;
    std::shared_ptr<plat::ClippingNode> hole_;
    std::shared_ptr<plat::Node> hand_;
    bool handFlipped_ = false;
    std::string highlight_;
    int moves_ = 0;
    bool done_ = false;
};

class GuideDialogueLayer : public plat::Node {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<GuideDialogueLayer>;
    static constexpr int kZOrder = 2048;
    static constexpr uint8_t kDefaultOpacity = 100;
    static constexpr float kTextWidth = 340;
    static constexpr float kTextHeight = 175;
    struct Params {
        std::string str;
        int64_t heroid = 0;
        std::function<void()> callback;
        uint8_t opacity = kDefaultOpacity;
    };
    static Ptr create(Params params);

    plat::Label* text() const { return text_.get(); }
    plat::Node* character() const { return character_.get(); }
    plat::Node* portrait() const { return portrait_.get(); }
    // A tap anywhere, as the touch handler takes it.
    void tap();

    explicit GuideDialogueLayer(Params params);

private:
    void init();

    Params params_;
    std::shared_ptr<plat::Label> text_;
    std::shared_ptr<plat::Node> character_;
    std::shared_ptr<plat::Node> portrait_;
    bool done_ = false;
};

class GuideUnforced : public plat::Node {
public:
    using Ptr = std::shared_ptr<GuideUnforced>;
    static constexpr int kZOrder = 4096;
    static constexpr uint8_t kFocusOpacity = 150;
    static constexpr float kFocusPad = 20;
    static constexpr int kHighlightZ = 1024;
    // zoom: the city's zoom for a step with mapScale, else 1.
    static Ptr create(plat::Node& target, const GuideStep& step, float zoom);

    const plat::Rect& targetRect() const { return rect_; }
    plat::Size focusSize() const { return focusSize_; }
    const std::string& highlight() const { return highlight_; }
    plat::Node* highlightNode() const { return highlightNode_.lock().get(); }
    // The end of a touch at a screen point; moved: any move event came.
    void touchEnded(plat::Vec2 point, bool moved);

    GuideUnforced(plat::Node& target, const GuideStep& step, float zoom);

protected:
    void onCleanup() override;

private:
    std::weak_ptr<plat::Node> target_;
    plat::Rect rect_;
    plat::Size focusSize_;
    std::string highlight_;
    std::weak_ptr<plat::Node> highlightNode_;
    bool moved_ = false;
    bool done_ = false;
};

// The dark layer of a delay or a wait step: it takes every touch.
class GuideBlockLayer : public plat::Node {
public:
    static constexpr uint8_t kOpacity = 100;
    static std::shared_ptr<GuideBlockLayer> create();
    GuideBlockLayer();
};

// The pointer marker on a widget of a guide the player has not finished:
// shown while the guides before it in its order are finished, gone once
// its own guide is.
class GuideMarker : public plat::Node {
public:
    static constexpr int kTag = 73;
    static constexpr int kZOrder = 353;
    static constexpr const char* kArmature = "miaozhun";
    // The marker of the widget (a new one, or the one it has, shown again);
    // null when it goes into a parent the widget lacks.
    static GuideMarker* put(plat::Node& widget, int64_t guideID, bool needHide, bool addToParent, bool flag);

    explicit GuideMarker(int64_t guideID);

protected:
    void onEnter() override;
    void onExit() override;

private:
    int64_t guideID_;
    plat::Subscription listening_;
};

}  // namespace varo
