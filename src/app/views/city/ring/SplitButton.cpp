/*
 * Builds a small fan of buttons on a layer that covers the visible screen. The create call passes
 * its parameters to init, which fixes the centre, puts a box there and starts one cell per button
 * at the middle of that box; actions then fade the cells in and move them apart. A tap on a cell,
 * a touch beside the cells and the back key all end in close, which takes the layer out of its
 * parent once. A screen registration at the end builds the same fan from plain arguments, with
 * buttons that log their number.
 */
#include "app/views/city/ring/SplitButton.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"

namespace varo {

SplitButton::Ptr SplitButton::create(Param param) { return plat::makeNode<SplitButton>(std::move(param)); }

// The middle of the box in its own coordinates is {50, 50}, turned into a world position. Before
// init has made the box the answer is a zero vector.
plat::Vec2 SplitButton::boxCentre() const {
    return box_ ? box_->convertToWorldSpace({kBox / 2, kBox / 2}) : plat::Vec2{};
}

void SplitButton::close() {
    // One gesture can report several moves and then an end, and a button's action may close the
    // fan itself, so later calls must do nothing.
    if (closed_) return;
    closed_ = true;
    removeFromParent();
}

void SplitButton::init(Param param) {
    // The table of moves below has three entries and is read by button index, so a longer list is
    // cut to its first three buttons.
    if (param.btnConfig.size() > 3) {
        plat::logWarnf("SplitButton: {} buttons asked; the fan holds 3", param.btnConfig.size());
        param.btnConfig.resize(3);
    }
    const plat::Size screen = plat::Director::shared().getVisibleSize();
    setContentSize(screen);
    setName("SplitButton");
    // The layer takes every touch: one that begins beside the buttons closes
    // the fan at its first move or at its end.
    setTouchEnabled(true);
    setSwallowTouches(true);
    addTouchEventListener(plat::weakly(this, [](SplitButton& self, plat::ui::Widget&, plat::ui::TouchEventType type) {
        if (type == plat::ui::TouchEventType::Moved || type == plat::ui::TouchEventType::Ended) self.close();
    }));
    // Held for the call: closing removes the fan.
    own(gViewEvent().addBackEventView(this, plat::weakly(this, &SplitButton::close)));

    // The fan opens 15 above the touch point.
    plat::Vec2 centre{param.pos.x, param.pos.y + kLift};
    const size_t n = param.btnConfig.size();
    // With two or more buttons the right one ends 100 from the centre and its bar reaches at most
    // 97 further, 197 in all, so 210 keeps it on the screen. On a screen 640 wide a touch at x 600
    // moves the centre to 430. A single button does not slide and stays at the touch point.
    if (n > 1 && param.pos.x + kEdge > screen.width) centre.x = screen.width - kEdge;
    auto box = plat::Node::create();
    box->setContentSize({kBox, kBox});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(centre);
    box->setName("box");
    addChild(box, 100);
    box_ = box.get();

    // Indexed like the buttons: the first goes left, the second right, the third up. The first two
    // therefore end 200 apart.
    const plat::Vec2 moves[] = {{-kSpread, 0}, {kSpread, 0}, {0, kSpread}};
    for (size_t i = 0; i < n; ++i) {
        const Button& b = param.btnConfig[i];
        auto cell = plat::ui::Layout::create();
        cell->setContentSize({kCell, kCell});
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(kBox / 2, kBox / 2);
        cell->setName("btn" + std::to_string(i + 1));
        // The fade runs on the cell, so its opacity has to be passed on to the picture, bar and
        // title inside it.
        cell->setCascadeOpacityEnabled(true);
        auto image = plat::Sprite::create(b.btnImg, {kCell, kCell});
        const float w = image->getContentSize().width;
        // Scaled by width alone, so the proportions stay: a picture 80 wide is drawn at 1.5. The
        // check avoids dividing by a zero width.
        if (w > 0) image->setScale(kCell / w);
        image->setAnchorPoint({0.5f, 0.5f});
        image->setPosition(kCell / 2, kCell / 2);
        cell->addChild(image, 0);
        auto label = plat::Label::createWithSystemFont(b.btnStr, "", 22);
        label->setName("label");
        label->setTextColor(plat::Color{255, 255, 255});
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(kCell / 2, kBarY);
        // A long title ("Ежедневный бонус") widens its bar up to the gap
        // between two buttons' centres, and past that is drawn smaller.
        const float barWidth =
            std::clamp(label->getContentSize().width + 2 * kBarMargin, kCell, 2 * kSpread - kBarMargin);
        // A title 150 wide gets a bar of 162 and keeps its size. One 250 wide gets the upper
        // limit, 194, and has to fit into 182; two such bars side by side still leave a gap of 6.
        shrinkToWidth(*label, barWidth - 2 * kBarMargin);
        auto bar = functionCommon::createScale9Image(kBar, barWidth, kBarHeight, {3, 3, 4, 4});
        bar->setName("bar");
        bar->setAnchorPoint({0.5f, 0.5f});
        bar->setPosition(kCell / 2, kBarY);
        cell->addChild(bar, 1);
        cell->addChild(label, 2);
        // Copied into the tap handler, because the parameters that hold the button are gone once
        // init returns.
        auto action = b.callBack;
        functionCommon::registerWidgetTouchEventListener(
            cell.get(), [action, close = plat::weakly(this, &SplitButton::close)](plat::ui::Widget&) {
                // The action runs while the fan still stands, and the fan closes afterwards. A
                // button without an action just closes it.
                if (action) action();
                close();
            });
        cell->setSwallowTouches(true);
        cell->setOpacity(0);
        // A single button fades in where it stands within 0.2 seconds. Several fade in on top of
        // each other for 0.1 seconds and then slide out for 0.3.
        if (n == 1)
            cell->runAction(plat::FadeIn::create(kFadeOne));
        else
            cell->runAction(
                plat::Sequence::create({plat::FadeIn::create(kFade), plat::MoveBy::create(kSlide, moves[i])}));
        box->addChild(cell);
    }
}

}  // namespace varo

namespace varo {

namespace {
// The fan on its own: args {x, y, buttons} (1 to 3 labelled buttons that
// log their choice).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SplitButton", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        SplitButton::Param param;
        param.pos = {plat::field<float>(args, "x", 420), plat::field<float>(args, "y", 480)};
        // Kept from 1 to 3, so that the titles are never read past their end: 0 gives one button,
        // 7 gives three.
        const int64_t count = std::clamp<int64_t>(plat::field<int64_t>(args, "buttons", 2), 1, 3);
        // Titled as the welfare ship's fan titles its buttons.
        constexpr const char* kTitles[] = {"month_card_button_str", "daily_welfare_button_str", "btn_title_info"};
        for (int64_t i = 1; i <= count; ++i)
            param.btnConfig.push_back({"icon_split_choice_" + std::to_string(i) + ".png", i18nText(kTitles[i - 1]),
                                       [i] { plat::logInfof("SplitButton: choice {} picked", i); }});
        return SplitButton::create(std::move(param));
    },
    ScreenOptions().demo(R"({"x": 600, "y": 480, "buttons": 2})")};
}  // namespace

}  // namespace varo
