/*
 * Runs the talent bar from the main screen's button to the pop-up above the bar. The button puts
 * two full-screen covers and the bar on the main layer, holds them by weak pointers, and slides
 * the bar in or out according to switchOn_. The bar builds one button per talent and rebuilds them
 * all on HeroChanged, carrying the selection over. A talent's tap goes back to the bar, which
 * makes or re-targets its single pop-up and marks the tapped button; when the pop-up hides, a
 * callback clears the mark. The pop-up can also toggle the bar through a view event.
 */
#include "app/views/hero/HeroTalentExpand.h"

#include "app/Mgr.h"
#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/screen/ViewParts.h"
#include "app/launcher/Launcher.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/hero/TalentItem.h"
#include "app/util/I18n.h"
#include "app/views/hero/HeroTalentDetailView.h"
#include "app/views/hero/HeroTalentRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

constexpr float kTalentListWidth = 552, kTalentListHeight = 120;
constexpr double kEffectFrame = 0.125;

std::shared_ptr<plat::ui::ImageView> picture(const char* image, plat::Size size, bool scale9 = false) {
    factory::ImageParams p;
    p.image = image;
    p.scale9 = scale9;
    p.size = size;
    return factory::newImageView(p);
}

// A height of exactly 960 still counts as large; 959 is small.
bool smallScreen() { return Launcher::current().model == "ipad" || plat::Director::shared().getWinSize().height < 960; }

// Stops at the first talent whose effect runs; an empty list gives false, and so no glow.
bool anyEffectRuns() {
    for (const TalentItem* t : mgr<HeroMgr>().getAllTalent())
        if (herotalent::effectRuns(*t)) return true;
    return false;
}

// A node that takes every touch that begins on it and does nothing else.
void swallowTouches(plat::Node& node) {
    functionCommon::addWidgetTouchEventListener(
        &node, [](plat::Node&) {}, "ended", functionCommon::TapSound::none());
    node.setSwallowTouches(true);
}

}  // namespace

// ---- one talent ----

std::shared_ptr<HeroTalentButton> HeroTalentButton::create(const TalentItem& talent, HeroTalentExpandView& bar) {
    std::shared_ptr<HeroTalentButton> button(new HeroTalentButton());
    button->setName("HeroTalentButton");
    button->setTag(int(talent.talentID_));
    button->talentID_ = talent.talentID_;
    // The bar must already be owned by a shared_ptr, or shared_from_this fails. The button keeps a
    // weak pointer because the bar holds the buttons in its list, and a strong one back would make
    // an ownership cycle.
    button->bar_ = std::static_pointer_cast<HeroTalentExpandView>(bar.shared_from_this());
    if (auto loaded = factory::loadLayer(kLayout, &button->widgets_)) {
        const plat::Size size = loaded->root->getContentSize();
        // The extra width becomes the gap between neighbours, half on each side: a layout 100 wide
        // gives a button of 115 with the layout's centre at 57.5. The centred anchor also lets the
        // selected layout grow evenly around its middle.
        button->setContentSize({size.width + kExtraWidth, size.height});
        loaded->root->setAnchorPoint({0.5f, 0.5f});
        loaded->root->setPosition((size.width + kExtraWidth) / 2, size.height / 2);
        button->inner_ = loaded->root.get();
        functionCommon::registerWidgetTouchEventListener(
            loaded->root.get(),
            plat::weakly(button.get(), [](HeroTalentButton& self, plat::ui::Widget&) { self.tap(); }));
        button->addChild(loaded->root);
    }
    if (auto* icon = button->widgets_.get<plat::ui::ImageView>("img_icon")) {
        if (auto file = DescriptionLT::GetIcon(talent.talentID_)) icon->loadTexture(*file);
        if (auto* sprite = icon->imageSprite()) sprite->setGray(!talent.activation_);
    }
    button->widgets_.require("img_select").setVisible(false);
    return button;
}

// The locked pointer keeps the bar alive through both calls. The pop-up is shown or re-targeted
// first, then this button is marked and the others are unmarked.
void HeroTalentButton::tap() {
    auto bar = bar_.lock();
    if (!bar) return;
    bar->upTalentViewWindow(talentID());
    bar->updateTalentData(talentID());
}

void HeroTalentButton::setSelected(bool on) {
    widgets_.require("img_select").setVisible(on);
    // Scales the inner layout and not the button itself, so the size the list lays out stays the
    // same.
    if (inner_) inner_->setScale(on ? kSelectedScale : 1);
}

bool HeroTalentButton::selected() const {
    const plat::Node* select = widgets_.get("img_select");
    return select && select->isVisible();
}

// ---- the bar ----

std::shared_ptr<HeroTalentExpandView> HeroTalentExpandView::create() {
    return plat::makeNode<HeroTalentExpandView>(
        plat::beforeInit([&](HeroTalentExpandView& n) { n.setName("HeroTalentExpandView"); }));
}

void HeroTalentExpandView::init() {
    setContentSize({kWidth, kHeight});
    // The sheet of the running talents' frames; the effect shows without it.
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet, kSheetTexture);
    // The covers under the bar close it when tapped. Without this, a tap on an empty spot of the
    // bar could fall through to them.
    swallowTouches(*this);
    auto bg = picture("frame_pop.png", {kWidth, kHeight}, true);
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto title = factory::newLabel(i18nText("hero_talent_str"), 30, plat::colors::White);
    title->setName("lab_title");
    title->setPosition(kWidth / 2, kHeight - 24);
    addChild(title);
    auto split = picture("icon_hero_talent_split.png", {kWidth - 40, 4});
    split->setPosition(kWidth / 2, kHeight - 48);
    addChild(split);
    // Centres the arrows and the list in the space below the divider: (200 - 48) / 2 = 76. The
    // list then spans 16 to 136 in height and 24 to 576 across, which leaves a strip of 24 on each
    // side for an arrow.
    const float arrowsY = (kHeight - 48) / 2;
    // Both arrows use one picture; the left one is turned by 180 degrees.
    for (bool left : {true, false}) {
        auto arrow = picture("disclosure_indicator_1.png", {16, 28});
        arrow->setPosition(left ? 12.f : kWidth - 12, arrowsY);
        if (left) arrow->setRotation(180);
        addChild(arrow);
    }
    UIListView::Options options;
    options.viewRect = {(kWidth - kTalentListWidth) / 2, arrowsY - kTalentListHeight / 2, kTalentListWidth,
                        kTalentListHeight};
    options.direction = UIListView::DIRECTION_HORIZONTAL;
    auto list = UIListView::create(options);
    list->setName("talent_bar_list");
    list_ = list.get();
    addChild(list, 1);
    // Needs list_, so it runs after the list is made. The listener below calls it again with a raw
    // this, which is why onCleanup cancels the subscription.
    fill();
    heroEvents_ = mgr<HeroMgr>().addModuleEventListener<HeroMgr::HeroChanged>([this] { fill(); });
}

void HeroTalentExpandView::fill() {
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet, kSheetTexture);
    list_->removeAllItems();
    // These are raw pointers to the list's items, so they must be dropped together with the items.
    buttons_.clear();
    // New buttons start unselected, so the talent in a showing pop-up is remembered here and
    // marked again after the layout. If it is no longer listed, no button is marked.
    const int64_t shown = popUp_ && popUpShowing_ ? popUp_->talentID() : 0;
    for (const TalentItem* talent : mgr<HeroMgr>().getAllTalent()) {
        auto button = HeroTalentButton::create(*talent, *this);
        if (herotalent::effectRuns(*talent)) {
            auto effect = plat::Sprite::create();
            effect->setName("talent_effect");
            effect->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            // Eight frames at 0.125 each make a loop of one second.
            plat::Animation frames;
            frames.frames = plat::numberedFrames("daily_effect_%d.png", 1, 8);
            frames.delayPerUnit = kEffectFrame;
            effect->runAction(plat::RepeatForever::create(plat::Animate::create(frames)));
            button->addChild(effect, 5);
        }
        buttons_.push_back(button.get());
        list_->pushBackCustomItem(button);
    }
    list_->layout_();
    if (shown) updateTalentData(shown);
}

void HeroTalentExpandView::upTalentViewWindow(int64_t talentID) {
    const TalentItem* talent = mgr<HeroMgr>().getTalentItemByID(talentID);
    // An unknown id leaves the pop-up as it was, whether hidden or showing another talent.
    if (!talent) {
        plat::logErrorf("HeroTalentExpandView: no talent {}", talentID);
        return;
    }
    if (!popUp_) {
        popUp_ = HeroTalentDetailView::create(*talent);
        // The pop-up's bottom centre sits on the middle of the bar's top edge, at (300, 200).
        popUp_->setAnchorPoint({0.5f, 0});
        popUp_->setPosition(kWidth / 2, kHeight);
        // The pop-up can hide itself, by its close button, a tap on it or its action button. This
        // callback keeps the flag and the marks in step whichever way it goes.
        popUp_->setOnHidden(plat::weakly(this, [](HeroTalentExpandView& self) {
            self.popUpShowing_ = false;
            self.updateTalentData(0);
        }));
        addChild(popUp_, kPopUpZ);
    } else {
        popUp_->upTalentDate(*talent);
    }
    popUpShowing_ = true;
}

void HeroTalentExpandView::updateTalentData(int64_t talentID) {
    // The test for 0 makes it unmark every button, whatever ids they carry.
    for (HeroTalentButton* b : buttons_) b->setSelected(talentID != 0 && b->talentID() == talentID);
}

void HeroTalentExpandView::VisibleView() {
    if (!popUpShowing_ || !popUp_) return;
    // Hiding runs the callback set in upTalentViewWindow, which clears the flag and the marks; the
    // line after it merely repeats the flag.
    popUp_->VisibleViewWindow();
    popUpShowing_ = false;
}

void HeroTalentExpandView::onCleanup() {
    heroEvents_.cancel();
    buttons_.clear();
    // The pop-up's own onCleanup calls its hidden callback. Taking it away first keeps that call
    // from reaching back into a bar that is being torn down.
    if (popUp_) popUp_->setOnHidden(nullptr);
    // A new bar makes a new pop-up.
    popUp_.reset();
    plat::Node::onCleanup();
}

// ---- the button ----

std::shared_ptr<HeroTalentExpandButton> HeroTalentExpandButton::create(plat::Node* mainLayer) {
    return plat::makeNode<HeroTalentExpandButton>(
        plat::beforeInit([](HeroTalentExpandButton& button) { button.setName("HeroTalentExpandButton"); }), mainLayer);
}

void HeroTalentExpandButton::init(plat::Node* mainLayer) {
    // Held weakly, since the main layer isn't the button's to keep alive. With a null layer the
    // button still shows, but toggle has nowhere to put the bar and just logs.
    if (mainLayer) mainLayer_ = mainLayer->shared_from_this();
    setContentSize({kSize, kSize});
    auto background = plat::Sprite::create("bg_btn_hero_talent.png", {kSize, kSize});
    background->setName("bg_btn_hero_talent");
    background->setPosition(kSize / 2, kSize / 2);
    if (smallScreen()) background->setScale(kSmallBackground);
    background_ = background.get();
    addChild(background, 0);
    auto button = UIPushButton::create("btn_hero_talent.png");
    button->setName("btn_hero_talent");
    button->setPosition(kSize / 2, kSize / 2);
    functionCommon::bindButton(button.get(), this, &HeroTalentExpandButton::toggle);
    addChild(button, 1);
    toggleEvents_ = gViewEvent().addEventListener<ViewEvents::HeroTalentExpandToggle>(
        plat::weakly(this, [](HeroTalentExpandButton& self) { self.toggle(); }));
}

// Makes a cover that reaches past the window by 20 at each side and 40 at top and bottom: a 640 by
// 960 window gets 680 by 1040 at (-20, -40). A tap on it closes the bar. The dark variant adds a
// shade of about 70 percent opacity (179 of 255).
plat::Node::Ptr HeroTalentExpandButton::coverLayer(const char* name, bool dark) {
    const plat::Size win = plat::Director::shared().getWinSize();
    auto layer = factory::newLayer();
    layer->setName(name);
    layer->setContentSize({win.width + 40, win.height + 80});
    layer->setPosition(-20, -40);
    if (dark) {
        auto shade = picture("icon_div_1.png", {win.width + 40, win.height + 80}, true);
        shade->setPosition((win.width + 40) / 2, (win.height + 80) / 2);
        shade->setOpacity(kDimOpacity);
        layer->addChild(shade);
    }
    functionCommon::addWidgetTouchEventListener(
        layer.get(), plat::weakly(this, [](HeroTalentExpandButton& self, plat::Node&) { self.tapOnDimming(); }),
        "ended", functionCommon::TapSound::none());
    layer->setSwallowTouches(true);
    return layer;
}

void HeroTalentExpandButton::toggle() {
    auto main = mainLayer_.lock();
    if (!main) {
        plat::logWarn("HeroTalentExpandButton: no main layer to show the talent bar on");
        return;
    }
    // The weak pointers tell whether each layer still exists, so a missing one is made anew and a
    // living one is reused.
    if (!dim_.lock()) {
        auto dim = coverLayer("talent_dim", true);
        dim_ = dim;
        main->addChild(dim, kDimZ);
    }
    if (!catcher_.lock()) {
        auto catcher = coverLayer("talent_touch", false);
        catcher_ = catcher;
        main->addChild(catcher, kDimZ);
    }
    auto bar = bar_.lock();
    if (!bar) {
        bar = HeroTalentExpandView::create();
        const plat::Size win = plat::Director::shared().getWinSize();
        // A new bar waits just beyond the right edge, at x = 670 for a window 640 wide, and y =
        // 50, a quarter of its height.
        bar->setPosition(win.width + kOutside, bar->getContentSize().height / 4);
        bar_ = bar;
        main->addChild(bar, kBarZ);
        // The flag may still say open from a bar that has since been destroyed. Without the reset
        // this tap would slide the new bar out instead of in.
        switchOn_ = false;
    }
    if (switchOn_)
        slideOut();
    else
        slideIn();
    switchOn_ = !switchOn_;
    addAnimation();
}

void HeroTalentExpandButton::slideIn() {
    auto bar = bar_.lock();
    if (!bar) return;
    // Ends a slide still under way, so that two moves don't pull the bar in different directions
    // after quick taps.
    bar->stopAllActions();
    bar->runAction(plat::MoveTo::create(kSlideTime, {kOpenX, bar->getPositionY()}));
}

// The covers go at once, so the main screen takes touches again while the bar still moves. The bar
// isn't removed but parked outside the window, ready for the next slideIn, and its pop-up is
// hidden with it.
void HeroTalentExpandButton::slideOut() {
    if (auto dim = dim_.lock()) dim->removeFromParent();
    if (auto catcher = catcher_.lock()) catcher->removeFromParent();
    dim_.reset();
    catcher_.reset();
    auto bar = bar_.lock();
    if (!bar) return;
    bar->stopAllActions();
    const float outside = plat::Director::shared().getWinSize().width + kOutside;
    bar->runAction(plat::MoveTo::create(kSlideTime, {outside, bar->getPositionY()}));
    bar->VisibleView();
}

// A tap on a cover means close, so it goes straight to slideOut and skips toggle's making of
// layers. The flag has to flip here too, or the next press of the button would slide out a bar
// that is already outside.
void HeroTalentExpandButton::tapOnDimming() {
    slideOut();
    switchOn_ = !switchOn_;
    addAnimation();
}

void HeroTalentExpandButton::addAnimation() {
    // The old glow is removed before the check, so repeated calls don't stack glows and one whose
    // effect has ended disappears.
    if (auto old = glow_.lock()) old->removeFromParent();
    glow_.reset();
    if (!anyEffectRuns()) return;
    auto glow = functionCommon::createArmature("Jineng_BUTTON", "Animation1");
    glow->setName("Jineng_BUTTON");
    glow->setScale(kGlowScale);
    glow->setPosition(kSize / 2, kSize / 2);
    glow_ = glow;
    // Over the well and under the button: its picture is the well's, which
    // laid over the button hid its star.
    addChild(glow, 0);
}

// Cancels the toggle listener, so a later view event no longer reaches this button.
void HeroTalentExpandButton::onCleanup() {
    toggleEvents_.cancel();
    plat::Node::onCleanup();
}

namespace {
// The main screen's side column holds the talent bar's button, glowing
// while a talent's effect runs.
const PartRegistration VARO_UNIQUE_NAME(part){"HeroTalentExpandButton", [](const PartArgs& args) {
                                                  auto button = HeroTalentExpandButton::create(args.host);
                                                  // Called once here so that an effect already running
                                                  // glows from the start, without waiting for the
                                                  // first toggle.
                                                  button->addAnimation();
                                                  return button;
                                              }};
}  // namespace

}  // namespace varo
