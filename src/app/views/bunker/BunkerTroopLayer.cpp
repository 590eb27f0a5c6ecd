/*
 * Lets the player choose how many of each idle troop kind to protect and sends the request. picks_
 * holds the choice by troop id; a row's callback, the fill button and a change in the troop model
 * each rewrite it and end in initView, which derives the population, the warning look and the
 * confirm button from it. The population limit must be set in BarracksMgr before rows are created
 * or filled, so init runs initView(true) ahead of initItem. sent_ is set once at the confirm and
 * blocks a second request.
 */
#include "app/views/bunker/BunkerTroopLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/logic/BattleLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The largest troop population one protection takes at the current
// bunker's level; 0 without a bunker.
double bunkerCapacity() {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // No current city, a level of 0 and a level the table lacks all give a capacity of 0. No
    // choice fits then, so the confirm button stays off.
    const int64_t level = city ? city->GetBuildingLevel(Build_Cate::Build_Bunker).first : 0;
    return level > 0 ? BuildLT::GetBunkerProtectTroopPopCount(Build_Cate::Build_Bunker, level).value_or(0) : 0;
}

}  // namespace

void BunkerTroopLayer::Show(const bunkerorder::OrderValues& order, bool popToRoot) {
    bunkerorder::showTroopChoice(order, popToRoot);
}

std::shared_ptr<BunkerTroopLayer> BunkerTroopLayer::create(const bunkerorder::OrderValues& order) {
    return plat::makeNode<BunkerTroopLayer>(order);
}

void BunkerTroopLayer::translateWidget() { setTitle(i18nText("str_bunkertroop")); }

void BunkerTroopLayer::init(const bunkerorder::OrderValues& order) {
    order_ = order;
    setName("BunkerTroopLayer");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const float height = getContentSize().height;
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // The list fills the space between the two panels, or everything under the title bar without
    // the layout. With a height of 1136 and a top panel 150 high, the panel moves to 1136 - 101 -
    // 150 = 885, which becomes listTop; buttons that end at 120 then leave a list 765 high.
    float listBottom = 0, listTop = height - kTitleBarHeight;
    if (loaded) {
        loaded->root->setContentSize(getContentSize());
        addChild(loaded->root, kLayoutZ);
        if (auto* top = widgets_.get("panel_top")) {
            top->setPosition(top->getPositionX(), height - kTitleBarHeight - top->getContentSize().height);
            listTop = top->getPositionY();
        }
        if (auto* buttons = widgets_.get("panel_btn"))
            listBottom = buttons->getPositionY() + buttons->getContentSize().height;
        if (auto* tip = widgets_.get("panel_not_troop_tip"))
            tip->setPosition(tip->getPositionX(), (listBottom + listTop - tip->getContentSize().height) / 2);
    }
    auto list = plat::ui::ListView::create({kListWidth, std::max(0.0f, listTop - listBottom)});
    list->setName("list_troops");
    list->setPosition((getContentSize().width - kListWidth) / 2, listBottom);
    list_ = list.get();
    addChild(list, kLayoutZ + 1);

    troopRow::setUpChoiceButtons(widgets_, i18nText("str_bunkerNeedProtect"));
    functionCommon::bindButton(confirmButton(), this, &BunkerTroopLayer::btnMarchCallback);
    functionCommon::bindButton(fillButton(), this, &BunkerTroopLayer::btnAllQueueCallback);
    troopRow::setUpEmptyTips(widgets_);
    for (const char* name : {"lab_not_hero_tip", "lab_not_troop_tip"})
        widgets_.require<plat::ui::Text>(name).setTextColor(macros::COLOR_GREEN);
    setText(widgets_, "lab_pop", i18nText("str_bunkerPeople"));
    // A protection takes no hero.
    setShown(widgets_, "lab_not_hero_tip", false);
    setShown(widgets_, "panel_support_tip", true);
    setShown(widgets_, "panel_food", false);
    // The idle troops must be read before initView and initItem, which both work from idle_.
    readIdleTroops();
    if (functionCommon::isArabLanguageVersion())
        for (const char* name : {"lab_pop", "img_population", "lab_troop_count", "lab_troop_limit_count"})
            if (auto* n = widgets_.get(name)) {
                // Mirrors position and anchor together: in a width of 640, a widget at x 30 with
                // anchor 0 goes to x 610 with anchor 1. This belongs in init and not in initView,
                // which runs on every pick and would flip the widgets back each second time.
                n->setPosition(getContentSize().width - n->getPositionX(), n->getPositionY());
                n->setAnchorPoint({1.0f - n->getAnchorPoint().x, n->getAnchorPoint().y});
            }
    initView(true);
    initItem();
    // The callback holds a plain this, so troops_ has to be cancelled in onCleanup. It is added
    // last, once the list and the first rows exist.
    troops_ = mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] { troopsChanged(); });
}

void BunkerTroopLayer::readIdleTroops() {
    idle_ = BattleLogic::GetCutCityIdleTroop(true);
    const auto& order = TroopLT::GetArmsSortIdList();
    // A kind the sort list lacks stands first.
    auto position = [&order](int64_t id) {
        // Positions count from 1, which leaves 0 for kinds missing from the list. With a sort list
        // of 30, 10, 20 the idle kinds 10, 20 and 99 get 2, 3 and 0 and come out as 99, 10, 20.
        // The stable sort keeps several missing kinds in the order they were delivered.
        auto it = std::find(order.begin(), order.end(), id);
        return it == order.end() ? 0 : static_cast<int64_t>(it - order.begin()) + 1;
    };
    std::stable_sort(idle_.begin(), idle_.end(),
                     [&](const auto& a, const auto& b) { return position(a.key) < position(b.key); });
}

double BunkerTroopLayer::chosenPopulation() const {
    double total = 0;
    // Counts are weighted by the population of the kind: 100 troops of population 1 and 50 of
    // population 2 make 200.
    for (const auto& [id, count] : picks_) total += TroopLT::GetPopulation(id) * static_cast<double>(count);
    return total;
}

void BunkerTroopLayer::initView(bool newLedger) {
    const bool none = idle_.empty();
    setShown(widgets_, "panel_not_troop_tip", none);
    setShown(widgets_, "panel_top", !none);
    if (!none)
        if (auto* b = fillButton()) b->setButtonEnabled(true);
    cap_ = bunkerCapacity();
    setText(widgets_, "lab_troop_limit_count", "/" + functionCommon::convertNumberWithUnitKeepTwo(cap_));
    if (newLedger) mgr<BarracksMgr>().setMaxMarchPopNum(cap_);
    const double chosen = chosenPopulation();
    // An empty choice does not fit either, so a count of 0 gets the shortfall look as well as a
    // count above the capacity.
    const bool fits = chosen > 0 && chosen <= cap_;
    if (auto* count = widgets_.get<plat::ui::Text>("lab_troop_count")) {
        count->setString(functionCommon::convertkDecimalStyle(chosen));
        look::showShortfall(*count, !fits);
    }
    // One tap sends one protection.
    if (auto* b = confirmButton()) b->setButtonEnabled(fits && !sent_);
    setText(widgets_, "lab_max_resource", i18nText("troop_lab_load", {{"value", 0}}));
    setText(widgets_, "lab_march_time", functionCommon::getTimeStringBySeconds(static_cast<double>(order_.needTime)));
    placeCounts();
}

void BunkerTroopLayer::placeCounts() { troopRow::placeCounts(widgets_, kCaptionGap); }

void BunkerTroopLayer::initItem() {
    // rows_ holds plain pointers to rows the list keeps, so both are emptied together; a leftover
    // entry would point to a removed row.
    list_->removeAllItems();
    rows_.clear();
    for (const auto& entry : idle_) {
        auto row = MarchTroopCell::create(
            {entry.key, entry.value, plat::weakly(this, [](BunkerTroopLayer& self, int64_t troopID, int64_t count) {
                 self.pick(troopID, count);
             })});
        rows_[entry.key] = row.get();
        list_->pushBackCustomItem(row);
    }
    auto blank = plat::ui::Layout::create();
    blank->setContentSize({kListWidth, kBlankRowHeight});
    list_->pushBackCustomItem(blank);
}

void BunkerTroopLayer::pick(int64_t troopID, int64_t count) {
    picks_[troopID] = count;
    initView(false);
}

void BunkerTroopLayer::btnAllQueueCallback() {
    // The limit is set again before any row is filled, so the fill does not start from what
    // earlier picks had used up.
    mgr<BarracksMgr>().setMaxMarchPopNum(cap_);
    readIdleTroops();
    double running = 0;
    picks_.clear();
    for (const auto& entry : idle_) {
        const double p = TroopLT::GetPopulation(entry.key);
        const int64_t n = entry.value;
        // Takes the whole kind unless it would reach the capacity. With a capacity of 1000, 700
        // troops of population 2 would need 1400, so floor(1000 / 2) = 500 are taken. The 1e-9
        // keeps a quotient stored just under a whole number from losing one troop. A kind with
        // population 0 skips the division and goes in whole.
        int64_t take = n;
        if (p > 0 && running + p * static_cast<double>(n) >= cap_)
            take = std::clamp<int64_t>(static_cast<int64_t>(std::floor((cap_ - running) / p + 1e-9)), 0, n);
        auto row = rows_.find(entry.key);
        // The idle troops were read anew but the rows were not rebuilt, so a kind may have no row.
        // It is skipped before running grows and uses up no capacity.
        if (row == rows_.end()) continue;
        row->second->setSliderCount(take);
        // The count is read back from the row, so the population and the pick follow what the row
        // really shows. The loop goes on after a kind was cut, since a smaller kind may still fit:
        // with 2 left, population 3 gives 0 and population 1 gives 2.
        take = row->second->count();
        running += p * static_cast<double>(take);
        picks_[entry.key] = take;
    }
    initView(false);
}

void BunkerTroopLayer::btnMarchCallback() {
    const double chosen = chosenPopulation();
    // Checks the same conditions as the button state, so a call that arrives another way cannot
    // send twice or send too much.
    if (sent_ || chosen <= 0 || chosen > cap_) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::EXPEDITION);
    CityCmd::AmountList troops;
    // picks_ keeps entries of 0 for sliders moved back and for kinds the fill had no room for;
    // they stay out of the request.
    for (const auto& [id, count] : picks_)
        if (count > 0) troops.push_back({id, count});
    // Set before the request goes out: if the troop model changes in answer, initView runs again
    // and must not switch the button back on.
    sent_ = true;
    if (auto* b = confirmButton()) b->setButtonEnabled(false);
    auto& cities = mgr<CityMgr>();
    // A false type is the option paid with resources: its amounts go along, and the event makes an
    // open payment cell remove itself. The other option sends no amounts.
    if (!order_.type) {
        cities.RequestProtectTroop(order_.timeID, troops, order_.resList);
        gViewEvent().dispatchEvent(ViewEvents::RemoveMinMapLayer{});
    } else {
        cities.RequestProtectTroop(order_.timeID, troops);
    }
    if (auto* stack = navigationController()) stack->popViewControllerAnimated(true);
}

void BunkerTroopLayer::troopsChanged() {
    readIdleTroops();
    // The limit comes before the new rows, and the rows before the carried picks, because setting
    // a count needs both.
    mgr<BarracksMgr>().setMaxMarchPopNum(cap_);
    initItem();
    // The picks go on within the new counts, in the rows' order.
    std::map<int64_t, int64_t> kept;
    for (const auto& entry : idle_) {
        auto pick = picks_.find(entry.key);
        // Walking idle_ drops kinds that are gone, and entries of 0 are not carried over. A pick
        // of 300 in a kind that now has 200 becomes 200, or less if the row settles on less.
        if (pick == picks_.end() || pick->second <= 0) continue;
        MarchTroopCell* row = rows_[entry.key];
        row->setSliderCount(std::min(pick->second, entry.value));
        if (row->count() > 0) kept[entry.key] = row->count();
    }
    // The new map is built aside because the loop still looks up the old picks.
    picks_ = std::move(kept);
    initView(false);
}

UIPushButton* BunkerTroopLayer::confirmButton() const { return widgets_.get<UIPushButton>("btn_march"); }
UIPushButton* BunkerTroopLayer::fillButton() const { return widgets_.get<UIPushButton>("btn_all_queue"); }

void BunkerTroopLayer::onCleanup() {
    // Cancelled before the march data is reset, so that reset cannot bring troopsChanged back to a
    // screen that is closing.
    troops_.cancel();
    mgr<BarracksMgr>().setMarchDataNil();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: the order values {timeID, needTime, type, resList}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BunkerTroopLayer", ScreenKind::Screen,
    [](const plat::Record& args) { return BunkerTroopLayer::create(bunkerorder::fromRecord(args)); },
    ScreenOptions().demo(R"({"timeID": 2, "needTime": 43200, "type": true})")};
}  // namespace

}  // namespace varo
