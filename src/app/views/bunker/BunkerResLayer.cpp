/*
 * Lets the player pay a price out of five resource stocks and hands the resulting amounts on to
 * the troop choice. The screen builds a list with one cell, and that cell holds the payment state:
 * a slider event runs sliderMoved, which bounds the moved share by what the other amounts leave
 * open, and then showTotal, which sets full_ and the confirm button. Price and caps are read in
 * init before the sliders are wired, and the later arithmetic rests on them. confirm copies the
 * order, adds the amounts, pops the screen and opens the next step.
 */
#include "app/views/bunker/BunkerResLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/building/ResourceGetTab.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The price of a protection paid with resources at the current bunker's
// level; 0 without a bunker.
double bunkerPrice() {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // The level is the first part of what GetBuildingLevel returns. No current city, a level of 0
    // and a level without a cost in the table all come out as price 0, which showTotal treats as
    // not payable.
    const int64_t level = city ? city->GetBuildingLevel(Build_Cate::Build_Bunker).first : 0;
    return level > 0 ? BuildLT::GetBunkerProtectTroopCost(Build_Cate::Build_Bunker, level).value_or(0) : 0;
}

}  // namespace

// ---- the payment cell ----

std::shared_ptr<BunkerResCell> BunkerResCell::create(int64_t timeID, int64_t needTime, bool type) {
    return plat::makeNode<BunkerResCell>(timeID, needTime, type);
}

void BunkerResCell::init(int64_t timeID, int64_t needTime, bool type) {
    order_.timeID = timeID;
    order_.needTime = needTime;
    order_.type = type;
    setName("BunkerResCell");
    setTouchEnabled(false);
    setSwallowTouches(false);
    // The price must be known before the loop below, because a cap is the smaller of stock and
    // price. With a price of 10000, a stock of 25000 gives a cap of 10000 and a stock of 3000 a
    // cap of 3000, so a slider at 100 percent stands for at most the whole price.
    price_ = bunkerPrice();
    // The payment's fixed order.
    resources_ = {{{objectCateID::STONE, "slider_stone", "lab_stone_help"},
                   {objectCateID::WOOD, "slider_wood", "lab_wood_help"},
                   {objectCateID::ORE, "slider_ore", "lab_ore_help"},
                   {objectCateID::FOOD, "slider_food", "lab_food_help"},
                   {objectCateID::SILVER, "slider_silver", "lab_silver_help"}}};
    const auto& player = mgr<PlayerMgr>();
    for (auto& r : resources_) {
        // Read once: resources got later do not raise an open payment.
        r.stock = static_cast<double>(std::max<int64_t>(0, player.GetGoodsCount(r.id)));
        r.cap = std::min(r.stock, price_);
    }
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Without the layout the cell stays empty: no slider is wired and the removal event is not
    // listened for.
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    if (auto* desc = widgets_.get<plat::ui::Text>("lab_marker_message")) {
        desc->setTextAreaSize({kDescWidth, 0});
        const bool arabic = functionCommon::isArabLanguageVersion();
        desc->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
        desc->setString(i18nText("str_bunkerDesc"));
    }
    setText(widgets_, "lab_resNum", i18nText("text_moreinfo_bunker_protectcost"));
    setText(widgets_, "lab_help", i18nText("btn_title_sure"));
    // Each row reads from the right in Arabic, as every slider: the icon at
    // the right, its slider growing from it, the amount at the left.
    functionCommon::setAraVersionbPosition(
        widgets_,
        {"img_stone", "slider_stone", "lab_stone_help", "img_wood", "slider_wood", "lab_wood_help", "img_ore",
         "slider_ore", "lab_ore_help", "img_food", "slider_food", "lab_food_help", "img_silver", "slider_silver",
         "lab_silver_help", "lab_resNum", "lab_num"},
        {});
    // The index ties a slider to its entry in resources_. The percent is set to 0 before the
    // listener is added, so this reset does not run sliderMoved.
    for (size_t i = 0; i < resources_.size(); ++i) {
        setText(widgets_, resources_[i].label, functionCommon::convertNumberWithUnit(0));
        if (auto* slider = widgets_.get<plat::ui::Slider>(resources_[i].slider)) {
            troopRow::showSliderStandIns(*slider);
            look::fillInReadingDirection(*slider);
            slider->setPercent(0);
            slider->addEventListener(
                plat::weakly(this, [i](BunkerResCell& self, plat::ui::Slider& s, plat::ui::Slider::EventType) {
                    self.sliderMoved(i, s.getPercent());
                }));
        }
    }
    if (auto* button = confirmButton()) {
        button->setButtonEnabled(false);
        functionCommon::bindButton(button, this, &BunkerResCell::confirm);
    }
    // Computes full_ for the first time. With a price of 0 it is true from here on, and no slider
    // can be raised.
    showTotal();
    // The order went on: the payment is done with.
    removal_ = gViewEvent().addEventListener<ViewEvents::RemoveMinMapLayer>(
        plat::weakly(this, [](BunkerResCell& self) { self.removeFromParent(); }));
}

void BunkerResCell::sliderMoved(size_t r, double v) {
    if (r >= resources_.size()) return;
    Resource& res = resources_[r];
    auto* slider = widgets_.get<plat::ui::Slider>(res.slider);
    v = std::clamp(v, 0.0, 100.0);
    // At the price nothing may go up.
    if (full_ && v > res.percent) {
        // The slider takes whole percents while res.percent may be a fraction, so the knob goes
        // back to the whole part. The added 1e-9 lets a share stored a hair below 50 still show as
        // 50.
        if (slider) slider->setPercent(static_cast<int>(std::floor(res.percent + 1e-9)));
        return;
    }
    // A downward move gets here even at the full price and frees room for the other sliders. With
    // a price of 1000 and 800 in the others the room is 200; at a cap of 400 the largest share is
    // 50, so a move to 80 ends at 50 percent and an amount of 200.
    int64_t others = 0;
    for (size_t i = 0; i < resources_.size(); ++i)
        if (i != r) others += resources_[i].amount;
    const double room = std::max(0.0, price_ - static_cast<double>(others));
    // Without stock the share gives nothing, so it needs no bound.
    const double largest = res.cap > 0 ? room / res.cap * 100.0 : std::numeric_limits<double>::infinity();
    res.percent = std::min(v, largest);
    // The knob is corrected only when the bound cut the move. With a room of 100 and a cap of 300
    // the share is 33.33 and the knob shows 33, yet the amount is 100, because it comes from the
    // unrounded share. This lets a payment meet the price exactly.
    if (res.percent < v && slider) slider->setPercent(static_cast<int>(std::floor(res.percent + 1e-9)));
    // Rounded up, never past the room: the largest share gives the room.
    const double amount = std::ceil(res.percent / 100.0 * res.cap - 1e-9);
    // Rounding up makes 1 percent of a cap of 5 one unit instead of none. The 1e-9 taken off first
    // keeps 7 percent of 100, which floating point holds slightly above 7, from turning into 8.
    res.amount = static_cast<int64_t>(std::min(std::max(amount, 0.0), room));
    setText(widgets_, res.label, functionCommon::convertNumberWithUnit(static_cast<double>(res.amount)));
    showTotal();
}

int64_t BunkerResCell::total() const {
    int64_t sum = 0;
    for (const auto& r : resources_) sum += r.amount;
    return sum;
}

void BunkerResCell::showTotal() {
    const double sum = static_cast<double>(total());
    setText(widgets_, "lab_num",
            functionCommon::convertNumberWithUnit(sum) + "/" + functionCommon::convertNumberWithUnit(price_));
    // Recomputed after each change, so lowering one amount opens the other sliders again. The
    // button also asks for a price above 0, since a sum of 0 would equal a price of 0.
    full_ = sum >= price_;
    if (auto* button = confirmButton()) button->setButtonEnabled(price_ > 0 && sum == price_);
}

UIPushButton* BunkerResCell::confirmButton() const { return widgets_.get<UIPushButton>("btn_help"); }

void BunkerResCell::confirm() {
    // Only a payment of exactly the price goes on.
    if (total() <= 0 || static_cast<double>(total()) != price_) return;
    bunkerorder::OrderValues order = order_;
    order.resList.clear();
    // An entry is sent for each resource in the order of resources_, also where the amount is 0.
    for (const auto& r : resources_) order.resList.push_back({r.id, r.amount});
    // The pop comes first, so the troop choice does not open on top of the payment. What follows
    // uses the local order and reads nothing from this cell.
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
    bunkerorder::showTroopChoice(order);
}

void BunkerResCell::onCleanup() {
    removal_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- the payment screen ----

std::shared_ptr<BunkerResLayer> BunkerResLayer::create(const bunkerorder::OrderValues& order) {
    return plat::makeNode<BunkerResLayer>(order);
}

void BunkerResLayer::translateWidget() { setTitle(i18nText("str_bunkerResTitle")); }

void BunkerResLayer::init(const bunkerorder::OrderValues& order) {
    order_ = order;
    setName("BunkerResLayer");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    // A window lower than the two fixed strips gives a height of 0 instead of a negative one. A
    // height of 1136 leaves 1136 - 101 - 131 = 904.
    const float listHeight = std::max(0.0f, getContentSize().height - kTitleBarHeight - kListGap);
    auto list = plat::ui::ListView::create({kListWidth, listHeight});
    list->setName("list_payment");
    list->setPosition((getContentSize().width - kListWidth) / 2, 0);
    addChild(list, 1);
    // The stock of the five resources on the list's top edge; a tap leads to
    // where more of one is got.
    auto tabs = ResourceGetTab::create(0);
    tabs->setLabText([](UIPushButton& tab) {
        // The tag of the tapped tab travels as the resource argument and so decides which resource
        // the opened screen shows.
        navigator().pushViewController(VARO_SCREEN("ResourceGetController"), {{"resource", tab.getTag()}}, false);
    });
    tabs->setButtonEnabled();
    tabs->setPosition(0, listHeight);
    tabBar_ = tabs.get();
    addChild(tabs, 1);
    auto cell = BunkerResCell::create(order.timeID, order.needTime, order.type);
    cell_ = cell.get();
    list->pushBackCustomItem(cell);
}

namespace {
// args: the order values {timeID, needTime, type} of a resource option.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BunkerResLayer", ScreenKind::Screen,
    [](const plat::Record& args) { return BunkerResLayer::create(bunkerorder::fromRecord(args)); },
    ScreenOptions().demo(R"({"timeID": 1, "needTime": 14400, "type": false})")};
}  // namespace

}  // namespace varo
