/*
 * Lets the player choose how many of a goal item to exchange for, by slider or by plus and minus
 * buttons. All of these move value_, a fractional position inside bounds_, and showCount derives
 * from it the whole count_ that is both shown and sent. A confirmed exchange sends one purchase
 * through ShopMgr and closes the window. When informationOnly holds, the controls are hidden and
 * only the item's description remains.
 */
#include "app/views/items/exchange/ExchangeDetailWindow.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/award/ObjectIconView.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kFrameInset = 5;
constexpr float kCostIconScale = 0.5f;
constexpr float kCostIconSide = 110;  // the object icon's frame
}  // namespace

ExchangeDetailWindow::Param ExchangeDetailWindow::paramOf(const plat::Record& args) {
    Param p;
    p.maxCount = plat::field<int64_t>(args, "maxCount", 0);
    p.exchageRate = plat::field<double>(args, "exchageRate", 0);
    // A missing or non-numeric shopID leaves the field unset, and exchange() then sends nothing.
    if (args.is_object() && args.contains("shopID") && args.at("shopID").is_number())
        p.shopID = plat::field<int64_t>(args, "shopID", 0);
    p.origialKey = plat::field<int64_t>(args, "origialKey", 0);
    p.goalKey = plat::field<int64_t>(args, "goalKey", 0);
    if (args.is_object() && args.contains("title") && args.at("title").is_string())
        p.title = args.at("title").get<std::string>();
    return p;
}

ExchangeDetailWindow::Bounds ExchangeDetailWindow::boundsOf(int64_t maxCount) {
    // The top stays a little above the bottom so that the slider can move.
    if (maxCount <= 0) return {0, 0.1, true};
    // The floor of any value from 1 to 1.1 is 1, so the slider moves while the count stays. In the
    // same way 0 to 0.1 always gives 0, with the button switched off.
    if (maxCount == 1) return {1, 1.1, false};
    return {1, static_cast<double>(maxCount), false};
}

std::shared_ptr<ExchangeDetailWindow> ExchangeDetailWindow::create(const Param& param) {
    return plat::makeNode<ExchangeDetailWindow>(param);
}

void ExchangeDetailWindow::init(const Param& param) {
    param_ = param;
    initWindow({param.title.value_or(i18nText("exchange")), std::string("Medium"), std::nullopt, false});
    setName("ExchangeDetailWindow");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        addToWindowCenter(loaded->root);
        const plat::Vec2 at = loaded->root->getPosition();
        loaded->root->setPosition(at.x, at.y + 5);  // raised a little
    }
    BagItemWindow::turnForReading(widgets_);
    showGoal();

    bounds_ = boundsOf(param.maxCount);
    // The low end matches the slider's 0 percent set below. Both bounds_ and value_ must be ready
    // before an input can arrive, since each handler reads them.
    value_ = bounds_.low;
    auto& slider = widgets_.require<plat::ui::Slider>("slider_value");
    slider.setPercent(0);
    slider.addEventListener(
        plat::weakly(this, [](ExchangeDetailWindow& self, plat::ui::Slider& s, plat::ui::Slider::EventType) {
            // With bounds 1 to 21, 50 percent gives 1 + 20 * 0.5 = 11.
            self.setValue(self.bounds_.low + (self.bounds_.high - self.bounds_.low) * s.getPercent() / 100.0);
        }));
    auto& button = widgets_.require<UIButton>("btn_use");
    button.setButtonLabelString(i18nText("exchange"));
    button.setButtonEnabled(!bounds_.exchangeOff);
    button.onButtonClicked(plat::weakly(this, [](ExchangeDetailWindow& self, ButtonEvent&) { self.exchange(); }));
    widgets_.require<UIButton>("btn_add").onButtonClicked(
        plat::weakly(this, [](ExchangeDetailWindow& self, ButtonEvent&) { self.plus(); }));
    widgets_.require<UIButton>("btn_desc")
        .onButtonClicked(plat::weakly(this, [](ExchangeDetailWindow& self, ButtonEvent&) { self.minus(); }));

    // The cost item's icon stands where the gold icon of the price stood.
    if (param.origialKey != 0) {
        auto& gold = widgets_.require("img_gold");
        auto cost = ObjectIconView::create({param.origialKey, std::nullopt, std::nullopt});
        cost->setScale(kCostIconScale);
        // Centred where the gold icon's centre stood.
        const plat::Vec2 at = gold.getPosition();
        // Half the scaled side: 110 * 0.5 / 2 = 27.5. With the anchor in the lower left corner,
        // moving back by this much on both axes puts the icon's centre on the point.
        const float half = kCostIconSide * kCostIconScale / 2;
        cost->setAnchorPoint({0, 0});
        cost->setPosition(at.x - half, at.y - half);
        // The same parent means the same coordinates, so the gold icon's position can be used as
        // it is.
        if (gold.getParent()) gold.getParent()->addChild(cost);
        // Made transparent, not removed, so the widget keeps its place in the layout.
        gold.setOpacity(0);
    }
    // The information use shows the object alone.
    const bool info = informationOnly();
    for (const char* name :
         {"btn_use", "slider_value", "img_slider_track", "btn_add", "btn_desc", "lab_num", "panel_total_price"})
        widgets_.require(name).setVisible(!info);
    // Comes last because it fills the labels from param_ and value_ and sets the slider ball.
    showCount();
}

void ExchangeDetailWindow::showGoal() {
    const int64_t goal = param_.goalKey;
    widgets_.require<plat::ui::Text>("lab_desc").setString(DescriptionLT::GetName(goal));
    widgets_.require<plat::ui::Text>("lab_detail").setString(DescriptionLT::GetDes(goal).value_or(""));
    auto& own = widgets_.require<plat::ui::Text>("lab_own");
    own.setString(i18nText("items_lab_own", {{"num", mgr<BagMgr>().GetCountByOID(goal)}}));
    // Gold and chip coins show no owned count.
    own.setVisible(goal != objectCateID::GOLD && goal != objectCateID::CHIP_COIN);
    auto& frame = widgets_.require<plat::ui::ImageView>("img_bg");
    frame.loadTexture(functionCommon::getEquipCellBg1(goal));
    auto& icon = widgets_.require<plat::ui::ImageView>("img_icon");
    DescriptionLT::IconParams big;
    big.isBig = goal == objectCateID::CHIP_COIN;
    icon.loadTexture(DescriptionLT::GetIcon(goal, big).value_or(""));
    // Measured after loadTexture, as the width depends on the picture just loaded. With a frame
    // 110 wide and an icon 210 wide the scale is 105 / 210 = 0.5.
    const float side = icon.getContentSize().width;
    const float room = frame.getContentSize().width - kFrameInset;
    // A zero width, as when no picture was found, would divide by zero; the scale is then left
    // alone.
    if (side > 0 && room > 0) icon.setScale(room / side);
}

// The reverse of the slider handler's sum, rounded to a whole percent: with bounds 1 to 4, value 2
// gives 33. An empty span answers 0 instead of dividing by zero.
int ExchangeDetailWindow::percentOf(double value) const {
    const double span = bounds_.high - bounds_.low;
    return span <= 0 ? 0 : static_cast<int>(std::lround(100.0 * (value - bounds_.low) / span));
}

void ExchangeDetailWindow::setValue(double value) {
    value_ = std::clamp(value, bounds_.low, bounds_.high);
    showCount();
}

void ExchangeDetailWindow::showCount() {
    // Floating-point sums can land a hair below a whole number; the tiny addition keeps
    // 10.9999999999 from being counted as 10.
    count_ = static_cast<int64_t>(std::floor(value_ + 1e-9));
    widgets_.require<plat::ui::Text>("lab_num").setString(std::to_string(count_));
    const double total = param_.exchageRate * static_cast<double>(count_);
    // Rounded to the nearest whole, halves upward for positive totals: rate 2.5 times count 3 is
    // 7.5 and shows 8.
    widgets_.require<plat::ui::Text>("lab_total_price").setString(std::to_string(std::llround(total)));
    if (auto* ball = widgets_.optional("img_slider_ball", "only where the layout draws its own ball")) {
        auto& slider = widgets_.require<plat::ui::Slider>("slider_value");
        // The ball takes its x from the slider's percent, so plus and minus must call setPercent
        // before showCount.
        ball->setPosition(slider.xAt(static_cast<float>(slider.getPercent())), ball->getPosition().y);
    }
}

void ExchangeDetailWindow::plus() {
    // Steps from the shown count, not from the fraction: 3.7 shows 3 and becomes 4. With a maximum
    // of 1 the result is capped at 1.1, which still counts as 1.
    value_ = std::min(std::floor(value_ + 1e-9) + 1, bounds_.high);
    // value_ keeps the exact count, as the percent is too coarse for it: with bounds 1 to 1001,
    // going from 1 to 2 still rounds to 0 percent.
    widgets_.require<plat::ui::Slider>("slider_value").setPercent(percentOf(value_));
    showCount();
}

void ExchangeDetailWindow::minus() {
    // Here 3.7 becomes 2, one below the 3 on display, and never less than the lower bound.
    value_ = std::max(std::floor(value_ + 1e-9) - 1, bounds_.low);
    widgets_.require<plat::ui::Slider>("slider_value").setPercent(percentOf(value_));
    showCount();
}

void ExchangeDetailWindow::exchange() {
    // One request per window: the window closes with it.
    if (exchanged_ || !param_.shopID || bounds_.exchangeOff || isClosed()) return;
    // Set before the request goes out, so a second click or a call made from within BuyInShop is
    // turned away by the test above.
    exchanged_ = true;
    mgr<ShopMgr>().BuyInShop(kExchangeShop, *param_.shopID, count_);
    closeWindow();
}

namespace {
// args: the record of ExchangeDetailWindow::paramOf; the demo shows a food
// pack's information.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ExchangeDetailWindow", ScreenKind::Window,
    [](const plat::Record& args) { return ExchangeDetailWindow::create(ExchangeDetailWindow::paramOf(args)); },
    ScreenOptions().demo(R"({"goalKey": 90000})").z(99)};
}  // namespace

}  // namespace varo
