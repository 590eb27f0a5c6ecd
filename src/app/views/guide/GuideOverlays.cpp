/*
 * Builds the layers that lead a player through a guide: a shade with a hole over the target, a
 * dialogue, an unforced pointer, a plain blocking layer and a marker attached to a widget. The
 * shade and the pointer measure the target with guideTargetRect and darken the rest through
 * guideHoleOver. Taps come back through GuideMgr, where doNextStep advances the guide and
 * ExitGuide ends it. Either call may take down the very layer that made it, so the tap handlers
 * set done_ and hold a shared pointer to themselves first. Targets are held weakly and locked
 * again at each use.
 */
#include "app/views/guide/GuideOverlays.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

namespace varo {

namespace {

constexpr const char* kGuideHand = "UI_hand.png";
// The hand's size is given here rather than taken from the picture, because the shade computes the
// hand's place from it.
const plat::Size kGuideHandSize{60, 80};
constexpr const char* kGuideCharacter = "yingdao";
constexpr float kGuideCharacterScale = 0.8f;
const plat::Size kGuidePanelSize{420, 220};
// The ends of the search in guideDialogueFontSize: it starts at the larger size and never goes
// below the smaller.
constexpr float kGuideMinFont = 10;
constexpr float kGuideMaxFont = 24;

plat::Size guideWinSize() { return plat::Director::shared().getWinSize(); }

// A dark layer over the whole screen with a hole of the rectangle's size at
// its centre.
std::shared_ptr<plat::ClippingNode> guideHoleOver(plat::Vec2 centre, plat::Size hole, uint8_t opacity) {
    const plat::Size win = guideWinSize();
    // The stencil's colour is never seen; only its area matters, as the shape that is cut out.
    auto stencil = plat::LayerColor::create({255, 255, 255, 255}, hole);
    stencil->setPosition(centre.x - hole.width / 2, centre.y - hole.height / 2);
    auto clip = plat::ClippingNode::create(stencil);
    // Inverted, so the dark layer is drawn everywhere but inside the stencil; without this only
    // the rectangle itself would be dark.
    clip->setInverted(true);
    clip->setContentSize(win);
    // Scaled about the hole, so that a pulse or a closing focus stays on it.
    clip->setAnchorPoint({centre.x / std::max(1.f, win.width), centre.y / std::max(1.f, win.height)});
    // The anchor must count here. With the anchor at centre / window size and the position at the
    // centre, the layer covers the window exactly at scale 1: a centre of (200, 300) in 800 x 600
    // gives the anchor (0.25, 0.5).
    clip->setIgnoreAnchorPointForPosition(false);
    clip->setPosition(centre);
    clip->addChild(plat::LayerColor::create({0, 0, 0, opacity}, win));
    return clip;
}

// The highlight frame, stretched to the rectangle.
std::shared_ptr<plat::Armature> guideHighlightOver(const std::string& name, plat::Size size) {
    auto frame = functionCommon::createArmature(name, "Animation1");
    const plat::Size own = frame->getContentSize();
    // An armature that reports no size keeps its own scale, since the stretch would divide by 0.
    if (own.width > 0 && own.height > 0) {
        frame->setScaleX(size.width / own.width);
        frame->setScaleY(size.height / own.height);
    }
    return frame;
}

}  // namespace

// The target's rectangle in world coordinates, or nothing for a target that is null or has no
// parent, because the position is converted through the parent.
std::optional<plat::Rect> guideTargetRect(const plat::Node* target) {
    if (!target || !target->getParent()) return std::nullopt;
    plat::Size size = target->getBoundingBox().size;
    // A button is measured by its button size, which replaces the bounding box.
    if (const auto* button = dynamic_cast<const UIButton*>(target)) size = button->getButtonSize();
    const plat::Vec2 at = target->getParent()->convertToWorldSpace(target->getPosition());
    // A node that ignores its anchor has its lower left corner at its position, so nothing is
    // taken off.
    if (target->isIgnoreAnchorPointForPosition()) return plat::Rect(at.x, at.y, size.width, size.height);
    const plat::Vec2 a = target->getAnchorPoint();
    // Steps back from the anchor to the lower left corner: a node at (300, 200) of 100 x 40 with a
    // centred anchor starts at (250, 180).
    return plat::Rect(at.x - a.x * size.width, at.y - a.y * size.height, size.width, size.height);
}

// Width wins over the asked name: above 320 the wide highlight is used whatever the step asks for.
std::string guideHighlightName(float width, const std::string& asked) {
    if (width > 320) return "DiKuai2";
    return asked.empty() ? "DiKuai" : asked;
}

// Tries 24, 23 and so on down to 10 and returns the first size at which the wrapped text fits the
// height. A text too tall even at 10 still gets 10 and runs over. The probe has a fixed width and
// free height, so its height tells how many lines the text takes.
float guideDialogueFontSize(const std::string& text) {
    auto probe = plat::Label::createWithSystemFont(text, "", kGuideMaxFont, {GuideDialogueLayer::kTextWidth, 0});
    for (float size = kGuideMaxFont; size >= kGuideMinFont; size -= 1) {
        probe->setSystemFontSize(size);
        if (probe->getContentSize().height <= GuideDialogueLayer::kTextHeight) return size;
    }
    return kGuideMinFont;
}

// ---- the shade ----

GuideShadeLayer::Ptr GuideShadeLayer::create(plat::Node& target, std::function<void(plat::Node&)> action,
                                             std::optional<double> delay) {
    return std::make_shared<GuideShadeLayer>(target, std::move(action), delay);
}

// Only stores the target and the action; the picture waits for onEnter. The target must already be
// owned by a shared pointer, or the weak reference stays empty.
GuideShadeLayer::GuideShadeLayer(plat::Node& target, std::function<void(plat::Node&)> action,
                                 std::optional<double> delay)
    : target_(target.weak_from_this()), action_(std::move(action)), delay_(delay) {
    setName("GuideShadeLayer");
    setContentSize(guideWinSize());
    setTouchEnabled(true);
    // Swallowing starts with the layer, not with the picture, so the screen below is already
    // blocked during the delay.
    setSwallowTouches(true);
    setTouchHandler([this](const plat::Touch& t, plat::TouchPhase phase) {
        // Counts move events, not distance: up to four between press and release still make a tap.
        if (phase == plat::TouchPhase::Began) moves_ = 0;
        if (phase == plat::TouchPhase::Moved) ++moves_;
        // The toolkit's tap rule: a touch that moved more is no tap.
        if (phase == plat::TouchPhase::Ended && moves_ <= 4) tapAt(t.location);
        return true;
    });
}

void GuideShadeLayer::onEnter() {
    // A layer that enters the scene again keeps the picture it has or the delay already running,
    // and builds nothing twice.
    if (hole_ || delayTimer_.active()) return;
    // The timer belongs to the layer: a shade removed before its delay has
    // run out never builds its picture.
    if (delay_ && *delay_ > 0)
        delayTimer_ = scheduleOnce([this] { buildPicture(); }, *delay_);
    else
        buildPicture();
}

// Measures the target now and not at creation, so a target that moved during the delay is still
// framed where it stands.
void GuideShadeLayer::buildPicture() {
    delayTimer_.cancel();
    auto target = target_.lock();
    // A target that left the screen in the meantime: measured as nothing, so
    // the whole screen stays dark and only its own tap area (none) is free.
    rect_ = guideTargetRect(target.get()).value_or(plat::Rect{});
    const plat::Size win = guideWinSize();
    const plat::Vec2 c{rect_.origin.x + rect_.size.width / 2, rect_.origin.y + rect_.size.height / 2};
    hole_ = guideHoleOver(c, rect_.size, kShadeOpacity);
    addChild(hole_, 0);
    highlight_ = guideHighlightName(rect_.size.width);
    auto frame = guideHighlightOver(highlight_, rect_.size);
    frame->setPosition(c);
    addChild(frame, 1);
    auto hand = plat::Sprite::create(kGuideHand, kGuideHandSize);
    hand->setName("guide_hand");
    // For a target in the upper half the hand goes below it, turned upside down; otherwise above.
    // With a window 640 high and a target 60 high, a centre at y 400 puts the hand at 400 - 30 -
    // 40 = 330, and a centre at 200 puts it at 270.
    handFlipped_ = c.y >= win.height / 2;
    const float hh = kGuideHandSize.height;
    if (handFlipped_) {
        hand->setScaleY(-1);
        hand->setPosition(c.x, c.y - rect_.size.height / 2 - hh / 2);
    } else {
        hand->setPosition(c.x, c.y + rect_.size.height / 2 + hh / 2);
    }
    // The three moves add up to zero, so the hand does not drift however long it repeats: up by
    // the bob, down by twice that, then back to the start in no time.
    hand->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::MoveBy::create(0.5, {0, kHandBob}), plat::MoveBy::create(0.5, {0, -2 * kHandBob}),
                                plat::MoveBy::create(0, {0, kHandBob})})));
    hand_ = hand;
    addChild(hand, 2);
}

plat::Node* GuideShadeLayer::hole() const { return hole_.get(); }

// How far the hole opens on a missed tap: the larger of the two distances to the farther edge,
// each divided by the target's size. In 960 x 640, a 100 x 50 target centred at (200, 500) gives
// 500 / 50 = 10 against 760 / 100 = 7.6, so 10. Sizes below 1 count as 1, which keeps an empty
// rectangle from dividing by 0.
float GuideShadeLayer::pulseScale() const {
    const plat::Size win = guideWinSize();
    const float w = std::max(1.f, rect_.size.width), h = std::max(1.f, rect_.size.height);
    const float cx = rect_.origin.x + rect_.size.width / 2, cy = rect_.origin.y + rect_.size.height / 2;
    return std::max(std::max(cy, win.height - cy) / h, std::max(cx, win.width - cx) / w);
}

void GuideShadeLayer::tapAt(plat::Vec2 point) {
    // Until the picture shows, taps do nothing.
    if (!hole_ || done_) return;
    // The width check shuts out the empty rectangle of a lost target, which must not take a tap at
    // the origin for a hit.
    if (rect_.size.width > 0 && rect_.containsPoint(point)) {
        holeTap();
        return;
    }
    const float s = pulseScale();
    // Stopped and set back to 1 first, so quick taps restart the pulse instead of running several
    // at once from a half-open hole.
    hole_->stopAllActions();
    hole_->setScale(1);
    hole_->runAction(plat::Sequence::create(
        {plat::EaseSineIn(plat::ScaleTo::create(0.5, s)), plat::EaseSineIn(plat::ScaleTo::create(0.5, 1))}));
}

void GuideShadeLayer::holeTap() {
    // Set before the guide is told, so a tap that comes in during the step change cannot advance
    // it twice.
    done_ = true;
    delayTimer_.cancel();
    auto self = shared_from_this();
    // The guide moves on first, so the next step is in place when the
    // target's action runs.
    mgr<GuideMgr>().doNextStep();
    // Locked only now, because the step change may have removed the target; its action is then
    // skipped.
    if (auto target = target_.lock(); target && action_) action_(*target);
    removeFromParent();
}

// ---- the dialogue ----

GuideDialogueLayer::Ptr GuideDialogueLayer::create(Params params) {
    return plat::makeNode<GuideDialogueLayer>(plat::constructWith(std::move(params)));
}

GuideDialogueLayer::GuideDialogueLayer(Params params) : params_(std::move(params)) {
    setName("GuideDialogueLayer");
    setContentSize(guideWinSize());
    setTouchEnabled(true);
    setSwallowTouches(true);
    setTouchHandler([this](const plat::Touch&, plat::TouchPhase phase) {
        // The release of any touch counts, wherever it lies and however far it moved; a cancelled
        // touch does not.
        if (phase == plat::TouchPhase::Ended) tap();
        return true;
    });
}

void GuideDialogueLayer::init() {
    const plat::Size win = guideWinSize();
    addChild(plat::LayerColor::create({0, 0, 0, params_.opacity}, win), 0);
    auto panel = plat::Node::create();
    panel->setName("panel_bg");
    panel->setContentSize(kGuidePanelSize);
    // Centred and then shifted 90 to the right, towards the side away from the portrait: 360 in a
    // window 960 wide.
    panel->setPosition((win.width - kGuidePanelSize.width) / 2 + 90, 120);
    auto bg = plat::Scale9Sprite::create("guide_dialogue_bg.png", {}, kGuidePanelSize);
    bg->setName("img_bg");
    bg->setAnchorPoint({0, 0});
    panel->addChild(bg, 0);
    const bool arab = functionCommon::isArabLanguageVersion();
    // Uses the same wrap width as the size search, or the size found would not hold for this
    // label.
    text_ = plat::Label::createWithSystemFont(params_.str, "", guideDialogueFontSize(params_.str), {kTextWidth, 0},
                                              arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    text_->setName("lab_dialogue");
    // Anchored at the top left, so longer texts grow downwards from a fixed first line.
    text_->setAnchorPoint({0, 1});
    text_->setPosition(40, kGuidePanelSize.height - 16);
    panel->addChild(text_, 1);
    auto more = plat::Label::createWithSystemFont(i18nText("guide_skips"), "", 18);
    more->setName("lab_continue");
    more->setAnchorPoint({1, 0});
    more->setPosition(kGuidePanelSize.width - 40, 12);
    more->setTextColor({255, 230, 150, 255});
    panel->addChild(more, 1);
    auto arrow = plat::Sprite::create("#disclosure_indicator.png", {24, 24});
    arrow->setScale(0.5f);
    arrow->setAnchorPoint({0, 0});
    arrow->setPosition(kGuidePanelSize.width - 36, 14);
    arrow->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::MoveBy::create(0.5, {10, 0}), plat::MoveBy::create(0.5, {-10, 0})})));
    panel->addChild(arrow, 1);
    addChild(panel, 100);
    // Slides in after the character.
    panel->setPosition(panel->getPosition().x + win.width, panel->getPosition().y);
    // The panel was put one window width to the right, and the move back is exactly that far. The
    // 0.3 wait is as long as the portrait's or the character's own move.
    panel->runAction(
        plat::Sequence::create({plat::DelayTime::create(0.3), plat::MoveBy::create(0.3, {-win.width, 0})}));

    // Created even without a hero, then hidden below, so portrait_ is set in either case and the
    // animated character takes its place on screen.
    auto portrait = plat::Sprite::create(
        params_.heroid ? "player_avatar_" + std::to_string(params_.heroid) + ".png" : std::string{}, {160, 160});
    portrait->setName("img_people");
    portrait->setPosition(110, 220);
    portrait_ = portrait;
    addChild(portrait, 101);
    if (params_.heroid) {
        portrait->setPosition(0, 220);
        portrait->runAction(plat::MoveTo::create(0.3, {110, 220}));
    } else {
        portrait->setVisible(false);
        auto character = functionCommon::createArmature(kGuideCharacter, "Animation1");
        character->setScale(kGuideCharacterScale);
        character->setPosition(-300, 200);
        character->runAction(plat::MoveTo::create(0.3, {110, 200}));
        character_ = character;
        addChild(character, 101);
    }
}

// Answers one tap only. Both branches advance the guide and run the callback, and differ in the
// order alone; the callback may be empty.
void GuideDialogueLayer::tap() {
    if (done_) return;
    done_ = true;
    auto self = shared_from_this();
    GuideMgr& guides = mgr<GuideMgr>();
    // The alliance guide's action rebuilds its later steps, which the
    // advance must see.
    if (guides.getCurGuideID() == WholeDefine::guideID::op_Alliance) {
        if (params_.callback) params_.callback();
        guides.doNextStep();
    } else {
        guides.doNextStep();
        if (params_.callback) params_.callback();
    }
    // A fully opaque dialogue stays up after its tap, with done_ keeping it from answering again;
    // any other opacity removes the layer.
    if (params_.opacity != 255) removeFromParent();
}

// ---- the unforced pointer ----

GuideUnforced::Ptr GuideUnforced::create(plat::Node& target, const GuideStep& step, float zoom) {
    return std::make_shared<GuideUnforced>(target, step, zoom);
}

GuideUnforced::GuideUnforced(plat::Node& target, const GuideStep& step, float zoom) : target_(target.weak_from_this()) {
    setName("GuideUnforced");
    const plat::Size win = guideWinSize();
    setContentSize(win);
    setTouchEnabled(true);
    // Touches pass through to what lies below, so a tap on the target also reaches the target
    // itself; this layer only watches how the touch ends.
    setSwallowTouches(false);
    setTouchHandler([this](const plat::Touch& t, plat::TouchPhase phase) {
        if (phase == plat::TouchPhase::Began) moved_ = false;
        // Stricter than the shade: a single move event already makes the touch a drag.
        if (phase == plat::TouchPhase::Moved) moved_ = true;
        if (phase == plat::TouchPhase::Ended || phase == plat::TouchPhase::Cancelled) touchEnded(t.location, moved_);
        return true;
    });
    rect_ = guideTargetRect(&target).value_or(plat::Rect{});
    const float w = rect_.size.width, h = rect_.size.height;
    highlight_ = guideHighlightName(w, step.animate);
    auto frame = guideHighlightOver(highlight_, rect_.size);
    // A scale given by the step replaces the stretch to the target's size on both axes.
    if (step.scale) frame->setScale(*step.scale);
    // Beside the target the frame copies its anchor and position, both in the parent's
    // coordinates. As a child of the target it is centred in the target's own coordinates and
    // moves along with it.
    if (step.addToParent && target.getParent()) {
        frame->setAnchorPoint(target.getAnchorPoint());
        frame->setPosition(target.getPosition());
        target.getParent()->addChild(frame, kHighlightZ);
    } else {
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition(target.getContentSize().width / 2, target.getContentSize().height / 2);
        target.addChild(frame, kHighlightZ);
    }
    highlightNode_ = frame;
    // The zoom enlarges the hole only for steps that ask for it, and it applies to the padding as
    // well.
    const float z = step.mapScale ? zoom : 1;
    focusSize_ = {(w + kFocusPad) * z, (h + kFocusPad) * z};
    const plat::Vec2 c{rect_.origin.x + w / 2, rect_.origin.y + h / 2};
    auto focus = guideHoleOver(c, focusSize_, kFocusOpacity);
    // The darkness closes in on the target from the whole screen.
    focus->setScale(std::max(c.y, win.height - c.y) / std::max(1.f, h / 2));
    // The start scale is the distance to the farther horizontal edge over half the target's
    // height: in a window 640 high, a target 80 high centred at y 200 starts at 440 / 40 = 11 and
    // shrinks to 1 in half a second.
    focus->runAction(plat::EaseSineIn(plat::ScaleTo::create(0.5, 1)));
    addChild(focus);
}

// The first touch to end settles the pointer whichever way it goes: a still tap on the target
// advances the guide, while a drag, a tap elsewhere or a target no longer on screen ends it.
void GuideUnforced::touchEnded(plat::Vec2 point, bool moved) {
    if (done_) return;
    done_ = true;
    auto self = shared_from_this();
    GuideMgr& guides = mgr<GuideMgr>();
    auto target = target_.lock();
    if (!target || !target->isRunning()) {
        guides.ExitGuide();
    } else {
        // Tested in the target's own space at the moment of release, so a target that has moved or
        // been scaled since the pointer was made is still hit correctly.
        const plat::Vec2 local = target->convertToNodeSpace(point);
        const plat::Size s = target->getContentSize();
        const bool inside = local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
        if (inside && !moved)
            guides.doNextStep();
        else
            guides.ExitGuide();
    }
    removeFromParent();
}

void GuideUnforced::onCleanup() {
    // The frame hangs on the target or its parent, not on this layer, so it would stay behind if
    // it were not removed here. If it has already gone with its holder, the lock finds nothing.
    if (auto frame = highlightNode_.lock()) frame->removeFromParent();
}

// ---- the pause and wait layer ----

std::shared_ptr<GuideBlockLayer> GuideBlockLayer::create() { return std::make_shared<GuideBlockLayer>(); }

GuideBlockLayer::GuideBlockLayer() {
    setName("GuideBlockLayer");
    setContentSize(guideWinSize());
    addChild(plat::LayerColor::create({0, 0, 0, kOpacity}, guideWinSize()));
    setTouchEnabled(true);
    setSwallowTouches(true);
    // Takes every touch and does nothing with it; the layer has no tap that would close it.
    setTouchHandler([](const plat::Touch&, plat::TouchPhase) { return true; });
}

// ---- the pointer marker ----

GuideMarker::GuideMarker(int64_t guideID) : guideID_(guideID) {
    setName("GuideMarker");
    // put finds an existing marker by this tag.
    setTag(kTag);
    auto armature = functionCommon::createArmature(kArmature, "Animation1");
    addChild(armature);
}

// Keeps one marker to a holder. A second call only changes whether it shows: the guide id and the
// place of the first call stay. Returns null when the marker should go beside a widget that has no
// parent.
GuideMarker* GuideMarker::put(plat::Node& widget, int64_t guideID, bool needHide, bool addToParent, bool flag) {
    plat::Node* holder = addToParent ? widget.getParent() : &widget;
    if (!holder) return nullptr;
    GuideMarker* marker = dynamic_cast<GuideMarker*>(holder->getChildByTag(kTag));
    if (marker) {
        marker->setVisible(!needHide);
        return marker;
    }
    auto made = std::make_shared<GuideMarker>(guideID);
    if (addToParent) {
        made->setPosition(widget.getPosition());
        made->setScaleX(widget.getScaleX());
        made->setScaleY(widget.getScaleY());
    } else {
        const auto* button = dynamic_cast<const UIButton*>(&widget);
        const plat::Size size = button ? button->getButtonSize() : widget.getContentSize();
        // With flag the widget's anchor is taken off the centre: for 100 x 40 at scale 1 the
        // marker goes to (50, 20) without it, and to (0, 0) with it and a centred anchor.
        const plat::Vec2 anchor = flag ? widget.getAnchorPoint() : plat::Vec2{0, 0};
        made->setAnchorPoint({0.5f, 0.5f});
        made->setPosition(size.width * (0.5f - anchor.x) * widget.getScaleX(),
                          size.height * (0.5f - anchor.y) * widget.getScaleY());
    }
    made->setVisible(!needHide);
    holder->addChild(made, kZOrder);
    // The holder owns the marker from here on; the bare pointer lasts only as long as the marker
    // stays attached.
    return made.get();
}

void GuideMarker::onEnter() {
    plat::Node::onEnter();
    GuideMgr& guides = mgr<GuideMgr>();
    // Cancelled when the marker leaves the scene.
    listening_ = guides.addModuleEventListener([this](const GuideMgr::GuideFinished& e) {
        // Its own guide finished: the marker goes and must not touch its visibility afterwards.
        // Any other guide's end may have opened or closed this one, so the visibility is asked for
        // again and replaces what put had set.
        if (e.guideID == guideID_) {
            removeFromParent();
            return;
        }
        setVisible(mgr<GuideMgr>().CanStartGuide(guideID_));
    });
}

void GuideMarker::onExit() {
    // Dropped before the base class exits, so no event reaches a marker outside the scene;
    // entering again subscribes anew.
    listening_.cancel();
    plat::Node::onExit();
}

}  // namespace varo
