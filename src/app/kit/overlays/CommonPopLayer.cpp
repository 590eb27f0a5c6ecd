/*
 * Assembles a one-button dialogue on a full-window layer. init() builds it once: it sets up taps,
 * fills the loaded widgets from param_, then moves each part off to a side and lets an action
 * bring it back. Both ways out, the button's and the plain tap's, end in close(), which copes with
 * a pop-up that is already off the scene. The registration at the end opens the same pop-up from a
 * record, without a callback.
 */
#include "app/kit/overlays/CommonPopLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<CommonPopLayer> CommonPopLayer::create(Param param) {
    return plat::makeNode<CommonPopLayer>(std::move(param));
}

void CommonPopLayer::init(Param param) {
    param_ = std::move(param);
    setName("CommonPopLayer");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](CommonPopLayer& pop, plat::ui::Widget&) { pop.touchCallback(); }));
    setSwallowTouches(true);

    // Nothing behind the pop-up takes a tap.
    auto shield = factory::newLayer();
    shield->setContentSize(win);
    shield->setTouchEnabled(true);
    shield->setSwallowTouches(true);
    addChild(shield);

    // Without the layout init() ends here: the layer exists with its shield, but guide_ and
    // portrait_ stay null.
    auto layout = factory::loadLayer(kLayout);
    if (!layout) return;
    plat::Node& panel = *layout->root;
    panel.setAnchorPoint({0.5f, 0.5f});
    panel.setPosition(win.width / 2, win.height / 2);
    addChild(layout->root, 100);
    // Collected before the guide and portrait join the panel, so widgets() does not hold those
    // two; guide() and portrait() give them.
    functionCommon::getAllChildFromWidget(&panel, widgets_);

    if (auto* text = widgets_.get<plat::ui::Text>("lab_dialogue")) {
        text->setString(param_.contentStr);
        if (functionCommon::isArabLanguageVersion()) text->setTextHorizontalAlignment(plat::TextHAlignment::Right);
    }
    if (auto* button = widgets_.get<UIButton>("btn_goto")) {
        // A missing btnStr blanks the label rather than keeping the layout's own.
        button->setButtonLabelString(param_.btnStr.value_or(""));
        functionCommon::bindButton(button, this, &CommonPopLayer::todoCallback);
    }

    // The end point is wherever the node stands at the call, so a node must be placed first. The
    // guide, placed at (-60, 20), jumps to (-300, 20) and travels 240 points back in 0.3 s.
    auto slide = [](plat::Node& node, plat::Vec2 from, double wait) {
        const plat::Vec2 to = node.getPosition();
        node.setPosition(from);
        std::vector<plat::FinitePtr> steps;
        if (wait > 0) steps.push_back(plat::DelayTime::create(wait));
        steps.push_back(plat::MoveTo::create(kSlide, to));
        node.runAction(plat::Sequence::create(std::move(steps)));
    };

    auto guide = functionCommon::createArmature(kGuide, "Animation1");
    guide->setName(kGuide);
    guide->setScale(kGuideScale);
    guide->setAnchorPoint({0, 0});
    guide->setPosition(-60, 20);
    panel.addChild(guide, 4);
    guide_ = guide.get();
    // With a hero the guide is still built but hidden and left in place, so guide() is non-null
    // either way, while portrait() is null without a hero.
    if (param_.heroID) {
        guide->setVisible(false);
        auto portrait = plat::Sprite::create("#player_avatar_" + std::to_string(*param_.heroID) + ".png");
        portrait->setName("img_portrait");
        portrait->setScale(kPortraitScale);
        // Anchored at its right edge, the portrait starts wholly left of the panel's origin at x 0
        // and stops with that edge at 270.
        portrait->setAnchorPoint({1, 0.5f});
        portrait->setPosition(270, 203);
        panel.addChild(portrait, 4);
        portrait_ = portrait.get();
        slide(*portrait, {0, portrait->getPositionY()}, 0);
    } else {
        slide(*guide, {-300, guide->getPositionY()}, 0);
    }
    // The speech parts start one window width to the right and wait 0.3 s, so they set off as the
    // character arrives and rest at 0.6 s. A name the layout lacks is skipped.
    for (const char* name : {"panel_bg", "img_bg"})
        if (plat::Node* part = widgets_.get(name))
            slide(*part, {part->getPositionX() + win.width, part->getPositionY()}, kSlide);
}

// The callback may itself remove the pop-up; keep holds the object until close() has run, and
// close() then finds no parent and does nothing.
void CommonPopLayer::todoCallback() {
    auto keep = shared_from_this();
    if (param_.callback) param_.callback();
    close();
}

void CommonPopLayer::touchCallback() { close(); }

void CommonPopLayer::close() {
    auto keep = shared_from_this();
    if (getParent()) removeFromParent(true);
}

// Each side falls back by itself: a record with only f_width 500 gives 500 x 600.
std::shared_ptr<CustomForm> CustomForm::create(const plat::Record& params) {
    std::shared_ptr<CustomForm> form(new CustomForm());
    form->setName("CustomForm");
    if (params.is_object())
        form->setContentSize(
            {plat::field<float>(params, "f_width", kWidth), plat::field<float>(params, "f_height", kHeight)});
    return form;
}

namespace {
// args: {contentStr, btnStr, heroID}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "CommonPopLayer", ScreenKind::Window,
    [](const plat::Record& args) {
        // Only a whole number counts as a hero; a heroID given as text leaves this empty and the
        // guide appears.
        std::optional<int64_t> hero;
        if (args.is_object() && args.contains("heroID") && args.at("heroID").is_number_integer())
            hero = args.at("heroID").get<int64_t>();
        return CommonPopLayer::create(
            {screenArg(args, "contentStr").value_or(""), screenArg(args, "btnStr"), hero, {}});
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"contentStr", i18nText("guide_dialogue_step_27_1")},
                            {"btnStr", i18nText("btn_title_goto")}};
    })};
}  // namespace

}  // namespace varo
