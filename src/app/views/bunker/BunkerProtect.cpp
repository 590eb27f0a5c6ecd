/*
 * Shows one of two panels, idle or protected, depending on whether the current city's bunker holds
 * troops. A single refresh does the work: it reads the city afresh, drops the list rows it added
 * before, builds new ones, and then sets the capacity text and the option buttons. City events
 * call that refresh, so the buttons themselves change nothing on screen; they open the order
 * screens or ask for a cancel. The widgets must be built before the first refresh, because it uses
 * the list without a null check.
 */
#include "app/views/bunker/BunkerProtect.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/BattleLogic.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/bunker/BunkerOrder.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr plat::Color kCapacityColour{170, 240, 255};
constexpr plat::Color kPriceColour{255, 220, 120};

// Mirrors a widget across the screen width and right-aligns it.
void mirror(plat::Node* node, bool alignRight) {
    if (!node) return;
    // On a screen 640 wide, a widget at x 100 moves to 540. With the anchor's x at 1 its right
    // edge sits there, so the text grows to the left.
    node->setPosition(plat::Director::shared().getWinSize().width - node->getPositionX(), node->getPositionY());
    if (alignRight) node->setAnchorPoint({1.0f, node->getAnchorPoint().y});
}

}  // namespace

// ---- one protected troop kind ----

std::shared_ptr<BunkerCell> BunkerCell::create(int64_t key, int64_t value) {
    return plat::makeNode<BunkerCell>(key, value);
}

void BunkerCell::init(int64_t key, int64_t value) {
    key_ = key;
    value_ = value;
    // If the layout fails to load, the cell still carries its key and count but shows nothing.
    if (!troopRow::loadRow(*this, "BunkerCell", kLayout, widgets_)) return;
    auto* icon = widgets_.get<plat::ui::ImageView>("img_troop");
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    auto* count = widgets_.get<plat::ui::Text>("lab_number");
    if (icon) icon->loadTexture(troopRow::iconOf(key));
    if (count) {
        count->setFontSize(kFontSize);
        count->setString(i18nText("roulette_count", {{"count", value}}));
    }
    // Without a name label there is nothing to attach the level to, and the mirroring is skipped
    // as well.
    if (!name) return;
    name->setFontSize(kFontSize);
    name->setString(DescriptionLT::GetName(key));
    if (functionCommon::isArabLanguageVersion()) {
        mirror(icon, false);
        mirror(name, true);
        mirror(count, true);
    }
    // Added after the mirroring, so the name it is attached to already has its final position and
    // anchor.
    troopRow::addLevelLabel(*name, key, kFontSize);
}

// ---- the screen ----

std::shared_ptr<BunkerProtect> BunkerProtect::create() { return plat::makeNode<BunkerProtect>(); }

void BunkerProtect::init() {
    setName("BunkerProtect");
    setContentSize(plat::Director::shared().getWinSize());
    setTitle(DescriptionLT::GetName(Build_Cate::Build_Bunker));
    buildView();
    // The handlers hold a plain pointer to this screen, which is why onCleanup clears the
    // subscriptions. The bunker event passes on its time ID; the building event below has none, so
    // its refresh runs with 0 and never counts as a cancel.
    listening_ +=
        mgr<CityMgr>().addEventListener([this](const CityMgr::BunkerStateRefresh& e) { refreshViewData(e.timeID); });
    listening_ += mgr<CityMgr>().addModuleEventListener<CityMgr::BuildingChanged>([this] { refreshViewData(); });
    refreshViewData();
}

void BunkerProtect::buildView() {
    const float height = getContentSize().height;
    float bottom = 0;
    // If the layout does not load, bottom stays 0 and the widget lookups find nothing, hence the
    // null checks around the buttons and labels.
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        bottom = loaded->root->getContentSize().height;
        addChild(loaded->root, 1);
    }
    for (size_t i = 0; i < options_.size(); ++i) {
        // The index is captured by value because each handler outlives the loop, and the weak
        // binding keeps a late tap from reaching a screen that is gone.
        if (auto* b = optionButton(i)) {
            b->setTitleFontSize(kFontSize);
            functionCommon::registerButtonEvent(
                b, plat::weakly(this, [i](BunkerProtect& s, UIButton&) { s.chooseOption(i); }));
        }
        if (auto* l = costLabel(i)) l->setFontSize(kFontSize);
    }
    if (auto* cancel = cancelButton()) {
        cancel->setButtonLabelString(i18nText("btn_title_cancel"));
        cancel->setTitleFontSize(kFontSize);
        functionCommon::bindButton(cancel, this, &BunkerProtect::cancelProtect);
    }
    // The capacity strip right under the title bar.
    auto strip = plat::ui::Layout::create();
    strip->setName("panel_capacity");
    strip->setContentSize({getContentSize().width, kHeaderHeight});
    strip->setPosition(0, height - kTitleBarHeight - kHeaderHeight);
    factory::ImageParams header;
    header.image = kHeaderImage;
    // Stretched across the screen: the strip's small picture scaled whole
    // drew its rim as broad bands.
    header.scale9 = true;
    header.size = plat::Size{getContentSize().width, kHeaderHeight};
    auto backdrop = factory::newImageView(header);
    backdrop->setName("img_capacity_bg");
    backdrop->setPosition(getContentSize().width / 2, kHeaderHeight / 2);
    strip->addChild(backdrop);
    auto capacity = factory::newLabel("", kCapacityFontSize, kCapacityColour);
    capacity->setName("lab_capacity");
    capacity->setPosition(getContentSize().width / 2, kHeaderHeight / 2);
    // A plain pointer is enough here: the label belongs to the strip, and the strip to this
    // screen.
    capacity_ = capacity.get();
    strip->addChild(capacity, 1);
    addChild(strip, 1);
    // The list between the strip and the bottom.
    auto list =
        plat::ui::ListView::create({kRowWidth, std::max(0.0f, height - kTitleBarHeight - kHeaderHeight - bottom)});
    // The list fills what the title bar, the strip and the loaded layout leave over. With a height
    // of 1136 and a layout 300 high that is 1136 - 101 - 70 - 300 = 665; on a screen too short for
    // them it is 0, not negative.
    list->setName("list_bunker");
    list->setPosition((getContentSize().width - kRowWidth) / 2, bottom);
    list_ = list.get();
    addChild(list, 1);
}

// Fills the state step by step and returns early with the rest at its defaults: no city gives
// level 0, and no bunker gives a null pointer and no troops. Non-empty troops therefore imply a
// bunker. The pointer is borrowed from the city, so callers read a new state each time and do not
// store it.
BunkerProtect::State BunkerProtect::readState() const {
    State state;
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) return state;
    const auto [level, id] = city->GetBuildingLevel(Build_Cate::Build_Bunker);
    state.level = level;
    if (level <= 0) return state;
    state.bunker = city->GetBuilding(id);
    if (state.bunker) state.troops = state.bunker->getBunkerTroopsData();
    return state;
}

// Safe to call repeatedly, because it rebuilds the rows from nothing. The order matters: old rows
// go first, the more-info row is added after the troop block, and the options are configured after
// the idle branch has set their buttons.
void BunkerProtect::refreshViewData(int64_t cancelledTimeID) {
    const State state = readState();
    plat::Node* idle = widgets_.get("panel_idle");
    plat::Node* exist = widgets_.get("panel_exist");
    double population = 0;
    // The troops decide, not the timer: a bar that has run out does not switch the panels while
    // the city still lists troops inside.
    protecting_ = !state.troops.empty();
    removeRows();
    if (protecting_) {
        if (idle) idle->setVisible(false);
        if (exist) exist->setVisible(true);
        auto block = factory::newLayer();
        block->setName("troop_block");
        // Cells are stacked upwards from 0. Two cells 80 high sit at 0 and 80 and make the block
        // 160 high, which is why its size is set only after the loop.
        float y = 0;
        for (const auto& entry : state.troops) {
            auto cell = BunkerCell::create(entry.key, entry.value);
            cell->setPosition(0, y);
            y += cell->getContentSize().height;
            block->addChild(cell);
            // Capacity is counted in population, not in heads: 100 troops of population 2 take
            // 200.
            population += TroopLT::GetPopulation(entry.key) * static_cast<double>(entry.value);
        }
        block->setContentSize({kRowWidth, y});
        troopBlock_ = block;
        list_->pushBackCustomItem(block);
        if (state.bunker) showTimeBar(state.bunker->sharedBunkerTimerInfo());
    } else {
        // With no idle troops there is nobody to protect, so all the options are turned off. This
        // is also the only place that turns them on again; configureOptions only ever disables, so
        // it has to run after this.
        const bool anyIdle = !BattleLogic::GetCutCityIdleTroop(true).empty();
        for (size_t i = 0; i < options_.size(); ++i)
            if (auto* b = optionButton(i)) b->setButtonEnabled(anyIdle);
        if (idle) idle->setVisible(true);
        if (exist) exist->setVisible(false);
        // A refresh that names no cancelled protection leaves the bar alone, and the bar's own
        // finish listener takes it out of the panel. After a cancel its countdown would otherwise
        // go on running.
        if (cancelledTimeID != 0 && timeBar_) removeTimeBar();
    }
    appendMoreInfo();
    // Without a bunker, or without a configured value for its level, the capacity shows as 0.
    const double marchSize =
        state.level > 0 ? BuildLT::GetBunkerProtectTroopPopCount(Build_Cate::Build_Bunker, state.level).value_or(0) : 0;
    if (capacity_) capacity_->setString(i18nText("embassy_capacity", {{"count", population}, {"maxCount", marchSize}}));
    configureOptions();
}

// Matches the configured rows to the buttons by position. If there are fewer rows than buttons,
// the remaining options keep their previous values; extra rows are ignored.
void BunkerProtect::configureOptions() {
    const auto& rows = BuildLT::GetBunkerProtectTimeCofig();
    const int64_t gold = mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD);
    // A gold protection on its way pays once: the gold options wait for
    // its answer.
    const bool requestOut = mgr<CityMgr>().protectRequestOut();
    for (size_t i = 0; i < options_.size() && i < rows.size(); ++i) {
        const config::Row& row = rows[i];
        Option& option = options_[i];
        // A row without an index falls back to its position counted from 1, so the first button
        // gets 1.
        option.protectID = row.integer("Index").value_or(static_cast<int64_t>(i) + 1);
        option.proectSeconds = row.integer("Time").value_or(0);
        const plat::Record* cond = row.cell("Cond");
        // A condition that is present and not null marks a gold option; without one the option is
        // paid with resources.
        option.isCostGold = cond && !cond->is_null();
        UIPushButton* button = optionButton(i);
        plat::ui::Text* label = costLabel(i);
        // Divided as a floating-point number so that part hours survive: 28800 seconds give 8 and
        // 5400 give 1.5.
        if (button)
            button->setButtonLabelString(
                i18nText("bunker_hour_protect", {{"hour", static_cast<double>(option.proectSeconds) / 3600.0}}));
        // Resource options stop here, so neither the gold balance nor a request under way disables
        // them. Their price is reset in case an earlier refresh had set one.
        if (!option.isCostGold) {
            option.price = 0;
            if (label) {
                label->setString(i18nText("bunker_cost_res_protect"));
                label->setTextColor(kPriceColour);
            }
            continue;
        }
        const std::vector<int64_t> pair = row.integers("Cond");
        // The price is the second number of the condition. With fewer than two numbers it becomes
        // 0, which any balance of 0 or more can afford.
        option.price = pair.size() >= 2 ? pair[1] : 0;
        const bool affordable = gold >= option.price;
        if (label) {
            label->setString(std::to_string(option.price));
            label->setTextColor(affordable ? kPriceColour : macros::COLOR_RED);
        }
        // The red price speaks only of missing gold; a button held back by a request under way
        // keeps the normal colour. Nothing is enabled here, as that would undo the idle-troop
        // check.
        if (button && (!affordable || requestOut)) button->setButtonEnabled(false);
    }
}

// Works from the values stored by the last refresh, so the order matches what the button shows.
// The enabled check also covers calls that do not come from a tap. A gold order skips the payment
// screen and goes straight to the troop choice.
void BunkerProtect::chooseOption(size_t index) {
    if (index >= options_.size()) return;
    UIPushButton* button = optionButton(index);
    if (!button || !button->isButtonEnabled()) return;
    const Option& option = options_[index];
    bunkerorder::OrderValues order;
    order.timeID = option.protectID;
    order.needTime = option.proectSeconds;
    order.type = option.isCostGold;
    if (option.isCostGold)
        bunkerorder::showTroopChoice(order);
    else
        bunkerorder::showPayment(order);
}

void BunkerProtect::cancelProtect() {
    // Read anew, since the protection may have ended since the last refresh; in that case there is
    // nothing to cancel and no question is asked.
    const State state = readState();
    if (!state.bunker || state.troops.empty()) return;
    // Copied out now because the answer comes later, when the bunker pointer may no longer be
    // valid. The callback captures only this number, so it does not need the screen to be still
    // open.
    const int64_t timeID = state.bunker->bunkerTimeID();
    // The time left is lost: the player confirms first.
    ErrHandle::SureParam p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText("bunker_cancel_protect_sure");
    p.textKey = "bunker_cancel_protect_sure";
    p.lBtnCallback = [timeID] { mgr<TimeQueueMgr>().CancelTimeQueue(timeID); };
    ErrHandle::SureTip(p);
}

// Uses the type this screen was opened for, or the bunker's own type when none was set.
void BunkerProtect::openMoreInfo() {
    // The level table of the kind alone: no level is marked.
    const int64_t type = oid() != 0 ? oid() : Build_Cate::Build_Bunker;
    NewStyleFormParam param;
    param.title = DescriptionLT::GetName(type);
    param.info = BuildingMoreInfo::sectionsOf(MoreInfoLogic::GetMoreInfo(type));
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(param)), functionCommon::PopupZ::kWindow);
}

void BunkerProtect::showTimeBar(const std::shared_ptr<TimeInfo>& record) {
    // A bar that ran out took itself away: a new protection gets a new one.
    if (timeBar_ && !timeBar_->getParent()) timeBar_.reset();
    // A bar still in the panel is handed the new timer and keeps its place, so repeated refreshes
    // do not stack up bars.
    if (timeBar_) {
        timeBar_->refreshView(record);
        return;
    }
    plat::Node* panel = widgets_.get("panel_time_bar");
    if (!panel) return;
    TimeBarParam param;
    param.timeInfo = record;
    param.size = plat::Size{kTimeBarWidth, kTimeBarHeight};
    timeBar_ = TimeLoadingBarBase::create(param);
    timeBar_->setName("bunker_time_bar");
    timeBar_->setTextColor(macros::COLOR_WHITE);
    const plat::Size size = timeBar_->getContentSize();
    // Centred by its lower left corner: a bar 390 wide in a panel 450 wide starts at x 30.
    timeBar_->setPosition((panel->getContentSize().width - size.width) / 2,
                          (panel->getContentSize().height - size.height) / 2);
    // At 0 the bar goes; the troop rows wait for the server's state.
    timeBar_->addLBFinishEventListener([](TimeLoadingBarBase& bar) { bar.removeFromParent(); });
    panel->addChild(timeBar_);
}

// Both steps are needed: the panel holds the bar as a child and this screen holds a reference, and
// clearing only the reference would leave it on display.
void BunkerProtect::removeTimeBar() {
    if (timeBar_) timeBar_->removeFromParent();
    timeBar_.reset();
}

void BunkerProtect::removeRows() {
    for (plat::Node::Ptr* row : {&troopBlock_, &moreInfoRow_}) {
        if (!*row) continue;
        // The index is looked up for each row in turn because the first removal shifts the second:
        // with both present, the more-info row moves from 1 to 0. The range check covers a row
        // that is no longer in the list, and on the first refresh both pointers are empty, so
        // nothing happens.
        const size_t index = list_->getIndex(row->get());
        if (index < list_->getItems().size()) list_->removeItem(index);
        row->reset();
    }
}

// Builds a new row on each refresh, so removeRows must have run before it or the list would gain a
// second one.
void BunkerProtect::appendMoreInfo() {
    factory::ButtonParams params;
    params.normal = params.pressed = params.disabled = kMoreInfoImage;
    params.text = i18nText("btn_title_moreinfo");
    params.fontSize = kFontSize;
    auto button = factory::newButton(params);
    button->setName("btn_moreinfo");
    button->setButtonSize(240, 68);
    const plat::Size size = button->getButtonSize();
    auto row = plat::ui::Layout::create();
    row->setName("row_moreinfo");
    // The margin is split above and below the button: a height of 68 plus 16 gives a row of 84
    // with the button centred at 42.
    row->setContentSize({kRowWidth, size.height + kMoreInfoMargin});
    button->setPosition(kRowWidth / 2, (size.height + kMoreInfoMargin) / 2);
    functionCommon::bindButton(button.get(), this, &BunkerProtect::openMoreInfo);
    row->addChild(button);
    // Kept so that the next removeRows can find this row again.
    moreInfoRow_ = row;
    list_->pushBackCustomItem(row);
}

UIPushButton* BunkerProtect::optionButton(size_t index) const {
    // Null for an index past the last option, so callers have to check the result.
    return index < options_.size() ? widgets_.get<UIPushButton>(options_[index].button) : nullptr;
}

UIPushButton* BunkerProtect::cancelButton() const { return widgets_.get<UIPushButton>("btn_cancel_protect"); }

plat::ui::Text* BunkerProtect::costLabel(size_t index) const {
    return index < options_.size() ? widgets_.get<plat::ui::Text>(options_[index].costLabel) : nullptr;
}

TimeLoadingBarBase* BunkerProtect::timeBar() const {
    // A bar that ran out has left its panel but is still referenced until the next showTimeBar or
    // removeTimeBar, so the parent tells whether it is on display.
    return timeBar_ && timeBar_->getParent() ? timeBar_.get() : nullptr;
}

std::string BunkerProtect::capacityText() const { return capacity_ ? capacity_->getString() : std::string(); }

// Empty while no protection is shown. The pointers belong to the troop block and are good only
// until the next refresh replaces it.
std::vector<BunkerCell*> BunkerProtect::troopCells() const {
    std::vector<BunkerCell*> cells;
    if (!troopBlock_) return cells;
    for (const auto& child : troopBlock_->getChildren())
        if (auto* cell = dynamic_cast<BunkerCell*>(child.get())) cells.push_back(cell);
    return cells;
}

void BunkerProtect::onCleanup() {
    // Cleared before the base class cleans up, so that no city event can start a refresh on a
    // screen being taken apart.
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// Opened by the city for the bunker (its object id and instance).
const ScreenRegistration VARO_UNIQUE_NAME(registration){"BunkerProtect", ScreenKind::Screen,
                                                        [](const plat::Record&) { return BunkerProtect::create(); },
                                                        ScreenOptions().demo(R"({"ObjectID": 21007, "PrivateID": 1})")};
}  // namespace

}  // namespace varo
