/*
 * Runs the screen where a troop kind is intensified with cores, showing its level, progress and
 * six gains on buttons. A click on an army cell sets troopID_, from which slots_ is rebuilt; the
 * badges, the bubble, the detail table and the rising texts then read those slots. The actions
 * send requests to BarracksMgr and change no levels here: the new numbers arrive through the
 * listeners set in loadView, which read the models again. The widgets must be bound before a cell
 * is clicked, because the click refreshes them at once. onCleanup ends the listeners and the
 * pooled rising texts.
 */
#include "app/views/troops/intensify/TroopIntensiveController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/ErrHandle.h"
#include "app/models/TipWindow.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/troops/intensify/LabelPopView.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The four fixed slots; the skill's rate and value take 3 and 6.
constexpr int64_t kFixed[] = {3000, 3001, 3003, 3004};

// Tells the four shared properties from the kind's own one, which slotsFromList needs to find the
// entry for the sixth button.
bool isFixed(int64_t id) { return std::find(std::begin(kFixed), std::end(kFixed), id) != std::end(kFixed); }

// The wrap width is the bubble's width less a margin on both sides: 150 - 2 * 10 = 130. Change the
// three together, or the wrapped title runs past the background.
constexpr float kBubbleWidth = 150;
constexpr float kBubbleWrap = 130;
constexpr float kBubbleMargin = 10;
constexpr float kBubbleGap = 5;

}  // namespace

// Takes the integer entries of troopIDList and skips others. The single troopID counts only when
// that leaves the list empty, so a usable list wins over it. The first id becomes the current
// troop; with no id at all the current troop is 0 and a warning is logged.
TroopIntensiveController::TroopIntensiveController(const plat::Record& param)
    : SimpleControllerBase("TroopIntensiveController") {
    setName("TroopIntensiveController");
    if (param.contains("troopIDList") && param["troopIDList"].is_array())
        for (const auto& id : param["troopIDList"])
            if (id.is_number_integer()) troopIDList_.push_back(id.get<int64_t>());
    if (troopIDList_.empty() && param.contains("troopID"))
        troopIDList_.push_back(plat::field<int64_t>(param, "troopID", 0));
    if (troopIDList_.empty()) plat::logWarn("TroopIntensiveController: opened without a troop");
    troopID_ = troopIDList_.empty() ? 0 : troopIDList_.front();
}

std::shared_ptr<TroopIntensiveController> TroopIntensiveController::create(const plat::Record& param) {
    return std::make_shared<TroopIntensiveController>(param);
}

std::array<TroopIntensiveController::Slot, 6> TroopIntensiveController::slotsFor(int64_t troopID) {
    return slotsFromList(TroopLT::getIntensiveUpgradeAddResult(troopID));
}

// Puts a kind's gains in button order. The four fixed ids go to buttons 1, 2, 4 and 5, a rate
// entry (kind 1) to button 3 and a value entry outside the fixed ids to button 6. For example, the
// keys 3000, 3001, 3003, 3004, a rate key 7 and a value key 9 give 3000, 3001, 7, 3003, 3004, 9.
// The kind is tested first, so an entry of kind 1 goes to button 3 whatever its id.
std::array<TroopIntensiveController::Slot, 6> TroopIntensiveController::slotsFromList(
    const std::vector<GeneralLogic::KeyValueRate>& list) {
    // An entry without a value counts as kind 0, a plain value.
    auto kindOf = [](const GeneralLogic::KeyValueRate& e) { return int64_t(e.value.value_or(0)); };
    std::array<Slot, 6> slots{};
    slots[0] = {kFixed[0], 0};
    slots[1] = {kFixed[1], 0};
    slots[3] = {kFixed[2], 0};
    slots[4] = {kFixed[3], 0};
    bool rate = false, value = false;
    for (const auto& e : list) {
        if (kindOf(e) == 1) {
            slots[2] = {e.key, 1};
            rate = true;
        } else if (!isFixed(e.key)) {
            slots[5] = {e.key, 0};
            value = true;
        }
    }
    auto listed = [&](const Slot& s) {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.key == s.buffID; });
    };
    // The usual order holds only if both special slots were filled and the table lists each of the
    // six ids. Otherwise a button would show a fixed property that this kind does not gain.
    const bool fits = rate && value && std::all_of(slots.begin(), slots.end(), listed);
    if (fits) return slots;
    // A kind whose gains do not fit the usual six takes them in table order;
    // slots beyond its list stay empty (property 0).
    std::array<Slot, 6> fallback{};
    // A list of four fills buttons 1 to 4 and leaves 5 and 6 at property 0; entries after the
    // sixth are not shown.
    for (size_t n = 0; n < fallback.size() && n < list.size(); ++n)
        fallback[n] = {list[n].key, kindOf(list[n]) == 1 ? 1 : 0};
    return fallback;
}

// The size of the number decides its form: below 1 it is a fraction and is shown as a percentage,
// from 1 up it is shown as it is. So 0.05 is written as 5 with a percent sign, 12 stays 12, and
// exactly 1 reads as a plain 1.
std::string TroopIntensiveController::gainText(double value) {
    if (value < 1) return functionCommon::plainNumberText(value * 100) + "%";
    return functionCommon::plainNumberText(value);
}

// ---- screen-stack hooks ----

void TroopIntensiveController::loadView() {
    SimpleControllerBase::loadView();
    // The listeners hold a bare this, so their subscriptions are gathered in listening_, which
    // onCleanup clears before the controller goes away.
    listening_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        refreshTroopData();
        return true;
    });
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] {
        refreshItemNum();
        return true;
    });
    // The event brings the gains of an intensifying, which rise as texts from the buttons of the
    // matching slots.
    listening_ += mgr<BarracksMgr>().addEventListener(
        [this](const BarracksMgr::TroopIntensivePopAddValue& e) { popIntensiveValue(e.popList); });
    // A reset answered either way: its button may be used again.
    listening_ += mgr<BarracksMgr>().addCateIDEventListener<BarracksMgr::ResetAnswered>(BarracksMgr::kArmy, [this] {
        refreshTroopData();
        return true;
    });
}

// Loads the layout, fills widgets_ by name and adds the parts built in code: core icon, badges,
// title strip, bar and army list. The pointers kept in badges_, title_ and bar_ do not own their
// nodes; the parents do.
void TroopIntensiveController::bindWidget() {
    SimpleControllerBase::bindWidget();
    const plat::Size screen = getContentSize();
    // Heights below 960 take the pad layout. A height of exactly 960 takes the normal one, and
    // setAdaptPad then moves its parts.
    auto layout = factory::loadLayer(screen.height < 960 ? kPadLayout : kLayout);
    if (!layout) return;
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    root_ = layout->root.get();
    layout->root->setPosition(0, 0);
    if (plat::Node* content = contentLayer())
        content->addChild(layout->root);
    else
        addChild(layout->root);

    // Read from the right in Arabic: the property columns, the level row (the
    // current level at the right), the cost row and the buttons turn over.
    functionCommon::setAraVersionbPosition(
        widgets_,
        {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn_info", "lab_now_lv", "lab_next_lv", "panel_item",
         "btn_reset", "btn_intensive", "lab_intensive", "lab_num", "btn_one_intensive", "lab_auto"},
        {"lab_need_info", "lab_item_count"});
    setText(widgets_, "lab_need_info", i18nText("upgrade_need_intensize_core"));
    setText(widgets_, "lab_intensive", i18nText("strength_str"));
    setText(widgets_, "lab_auto", i18nText("one_strength_str"));
    setText(widgets_, "lab_num", std::to_string(STRENGTH_COST));
    widgets_.require<UIPushButton>("btn_reset").setButtonLabelString(i18nText("reset_intensive"));

    if (auto* panel = widgets_.get("panel_item")) {
        auto icon = itemicon::createItemLayer(WholeDefine::intensizeCore, 1, true, 0, kCoreShopItem);
        if (icon.layer) {
            icon.layer->setName("core_icon");
            icon.layer->setScale(0.5f);
            icon.layer->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
            panel->addChild(icon.layer);
        }
    }

    // Binds a tap by widget name. The controller is held weakly, so the button's handler does not
    // keep the screen alive.
    auto on = [this](const std::string& name, std::function<void(TroopIntensiveController&)> action) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIButton>(name),
            plat::weakly(this, [action](TroopIntensiveController& self, UIButton&) { action(self); }));
    };
    on("btn_intensive", [](TroopIntensiveController& s) { s.btnIntensive(); });
    on("btn_one_intensive", [](TroopIntensiveController& s) { s.btnOneIntensive(); });
    on("btn_info", [](TroopIntensiveController& s) { s.btnMoreInfo(); });
    on("btn_reset", [](TroopIntensiveController& s) { s.btnReset(); });
    if (auto* detail = widgets_.get<plat::ui::Widget>("panel_btn_detail")) {
        detail->setTouchEnabled(true);
        functionCommon::registerWidgetTouchEventListener(
            detail,
            plat::weakly(this, [](TroopIntensiveController& self, plat::ui::Widget&) { self.intensiveDetail(); }));
        setText(widgets_, "lab_detail", i18nText("effect_result"));
    }
    for (int n = 1; n <= 6; ++n) {
        auto* button = widgets_.get<UIButton>("btn" + std::to_string(n));
        if (!button) continue;
        // The number is captured by value because the handler runs long after the loop has moved
        // on. Buttons count from 1, while badges_ and slots_ count from 0.
        on("btn" + std::to_string(n), [n](TroopIntensiveController& s) { s.btnShowProperty(n); });
        auto badge = plat::ui::ImageView::create("#bulid_level_bk.png");
        badge->setScale9Enabled(true);
        badge->setContentSize({80, 26});
        badge->setName("badge_" + std::to_string(n));
        badge->setAnchorPoint({0.5f, 0.5f});
        // The centre of the badge lies on the button's bottom edge, so half of it hangs below. The
        // label inside stands at 40, 13, the middle of the 80 by 26 badge.
        badge->setPosition(button->getContentSize().width / 2, 0);
        auto label = plat::ui::Text::create("", "", 20);
        label->setName("lab_badge_" + std::to_string(n));
        label->setPosition(40, 13);
        badge->addChild(label);
        badges_[size_t(n - 1)] = label.get();
        button->addChild(badge, 1);
    }

    auto strip = titlestrips::newCreateTitle("", true);
    if (strip.strip) {
        strip.strip->setName("title_strip");
        strip.strip->setAnchorPoint({0.5f, 1});
        strip.strip->setPosition(screen.width / 2, screen.height - 90);
        (contentLayer() ? contentLayer() : this)->addChild(strip.strip, 2);
        title_ = strip.label;
    }

    if (auto* panel = widgets_.get("panel_bar")) {
        // The tree's bar, drawn at the pad's width.
        auto bar = LoadingBarBase::sized({kBarWidth, kBarHeight});
        bar->setName("bar_intensive");
        if (auto* fill = bar->progressbar()) look::fillInReadingDirection(*fill);
        bar->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        panel->addChild(bar);
        bar_ = bar.get();
    }
    // Comes after the badges, title and bar are made, since selecting the first cell refreshes
    // them. setAdaptPad follows because it shifts the positions that the layout gave.
    initArmyList();
    setAdaptPad();
}

void TroopIntensiveController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(i18nText("troop_intensive"));
}

void TroopIntensiveController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    refreshState();
}

// ---- the army list ----

void TroopIntensiveController::initArmyList() {
    auto* panel = widgets_.get("panel_list_army");
    if (!panel) return;
    auto list = plat::ui::ListView::create(panel->getContentSize());
    list->setName("army_list");
    list->setDirection(plat::ui::ScrollView::Direction::Horizontal);
    list->setSwallowTouches(true);
    panel->addChild(list);
    for (int64_t id : troopIDList_) {
        auto cell = ArmyCellNew::create({id, plat::weakly(this, &TroopIntensiveController::armyCellClick)});
        cell->setName("army_cell_" + std::to_string(id));
        cells_.push_back(cell.get());
        list->pushBackCustomItem(cell);
    }
    list->doLayout();
    if (!cells_.empty()) cells_.front()->cellClick();
}

// Order matters here: troopID_ first, then the slots made from it, then the refresh that reads
// both. Refreshing before the slots are rebuilt would put the old troop's properties on the new
// troop's badges.
void TroopIntensiveController::armyCellClick(ArmyCellNew& cell) {
    troopID_ = cell.getTroopID();
    refreshTroopId();
    refreshState();
    // A second click on the selected cell must not unselect it, hence the comparison.
    if (selectedCell_ && selectedCell_ != &cell) selectedCell_->unselected();
    selectedCell_ = &cell;
}

void TroopIntensiveController::refreshTroopId() {
    slots_ = slotsFor(troopID_);
    // The picture name is built from the id: troop 80000 loads bing80000.png.
    widgets_.require<plat::ui::ImageView>("img_troop").loadTexture("bing" + std::to_string(troopID_) + ".png");
    // An open bubble describes a property of the troop shown before.
    if (propertyView_) propertyView_->setVisible(false);
}

// ---- refresh ----

const TroopItem* TroopIntensiveController::troopItem() const { return mgr<BarracksMgr>().GetTroopItem(troopID_); }

double TroopIntensiveController::coreCount() const { return mgr<BagMgr>().GetCountByOID(WholeDefine::intensizeCore); }

void TroopIntensiveController::refreshState() {
    refreshTroopData();
    refreshItemNum();
}

void TroopIntensiveController::refreshItemNum() {
    setText(widgets_, "lab_item_count", functionCommon::plainNumberText(coreCount()));
}

// The steps reached in a slot's property, shown on the badges and in the detail table. gainOf
// below gives the bonus that goes with them. Both need the type as well as the id to name a
// property.
double TroopIntensiveController::stepOf(const Slot& slot) const {
    const TroopItem* item = troopItem();
    return item ? item->getTroopIntensiveBuffLevel(slot.buffID, slot.type) : 0;
}

double TroopIntensiveController::gainOf(const Slot& slot) const {
    const TroopItem* item = troopItem();
    return item ? item->getIntensiveBuffValueByID(slot.buffID, slot.type) : 0;
}

// Takes the button number, 1 to 6; a number outside that range, or a badge that was not made,
// gives an empty string.
std::string TroopIntensiveController::badgeText(int slot) const {
    auto* label = slot >= 1 && slot <= 6 ? badges_[size_t(slot - 1)] : nullptr;
    return label ? label->getString() : std::string();
}

std::string TroopIntensiveController::titleStripText() const { return title_ ? title_->getString() : std::string(); }

float TroopIntensiveController::barPercent() const { return bar_ ? float(bar_->percent()) : 0; }

// Redraws what depends on the troop's level and experience. It runs on a cell click, on a change
// of the troops, after a reset is sent and when its answer comes, so it must set both the enabled
// and the disabled state of the buttons, not just one of them.
void TroopIntensiveController::refreshTroopData() {
    const TroopItem* item = troopItem();
    const int64_t level = item ? item->intensiveLv() : 0;
    const int64_t exp = item ? item->intensiveExp() : 0;
    const bool unlocked = mgr<BarracksMgr>().CheckTroopLock(troopID_);
    if (title_) title_->setString(i18nText("cur_strength_lv_str", {{"lv", std::to_string(level)}}));
    setText(widgets_, "lab_now_lv", "Lv." + std::to_string(level));
    auto* reset = widgets_.get<UIPushButton>("btn_reset");
    auto* strengthen = widgets_.get<UIPushButton>("btn_intensive");
    auto* toNext = widgets_.get<UIPushButton>("btn_one_intensive");
    auto* percentBg = widgets_.get("img_percent_bg");
    auto* percent = widgets_.get<plat::ui::Text>("lab_percent");
    // A reset costs gold: its button waits for the answer to the last one.
    const bool resetFree = !mgr<BarracksMgr>().intensiveResetPending();
    // The branch for the highest level may have widened this background for a former troop, so it
    // goes back to its own size first.
    if (percentBg) percentBg->setScale(1);
    // No value here means that there is no further level. With one, 30 experience out of 120 fills
    // the bar to 25 percent; a need of 0 shows an empty bar instead of dividing by zero.
    if (const auto need = TroopLT::getIntensiveUpgradeExp(troopID_, level)) {
        if (bar_) bar_->setLBPercent(*need > 0 ? double(exp) / *need * 100 : 0);
        if (percent) percent->setString(std::to_string(exp) + "/" + functionCommon::plainNumberText(*need));
        setText(widgets_, "lab_next_lv", "Lv." + std::to_string(level + 1));
        // Below the highest level a reset needs something to undo: some experience or at least one
        // level.
        if (reset) reset->setButtonEnabled(resetFree && (exp > 0 || level > 0));
        if (strengthen) strengthen->setButtonEnabled(unlocked);
        if (toNext) toNext->setButtonEnabled(unlocked);
    } else {
        if (bar_) bar_->setLBPercent(100);
        if (percent) percent->setString(i18nText("tech_max_level"));
        setText(widgets_, "lab_next_lv", "");
        if (reset) reset->setButtonEnabled(resetFree && unlocked);
        if (strengthen) strengthen->setButtonEnabled(false);
        if (toNext) toNext->setButtonEnabled(false);
        // The background counts as 100 wide, and longer text stretches it with 10 to spare: text
        // 130 wide gives a scale of 1.4.
        if (percent && percentBg && percent->getContentSize().width > 100)
            percentBg->setScaleX((percent->getContentSize().width + 10) / 100);
    }
    for (int n = 1; n <= 6; ++n) {
        plat::ui::Text* badge = badges_[size_t(n - 1)];
        if (!badge) continue;
        const Slot& slot = slots_[size_t(n - 1)];
        // The top is looked up by id and type, like the reached step, so both halves of the badge
        // speak of the same property. Three steps out of ten read as 3/10.
        const double top = TroopLT::getIntensiveMaxLevelByBuffID(troopID_, slot.buffID, slot.type);
        // A level is whole: a bonus between two steps has reached the lower
        // one (the nudge keeps 0.3 / 0.1 from showing as 2).
        const auto whole = [](double level) { return functionCommon::plainNumberText(std::floor(level + 1e-9)); };
        badge->setString(whole(stepOf(slot)) + "/" + whole(top));
    }
}

// ---- actions ----

void TroopIntensiveController::openCoreObtain() {
    functionCommon::popItemDetailWiondwWithObtainButton({{"itemID", WholeDefine::intensizeCore}});
}

// Spends a fixed number of cores in one go. With too few, the window for obtaining cores opens and
// no request is sent. The highest level is not checked here; refreshTroopData disables the button
// for it.
void TroopIntensiveController::btnIntensive() {
    if (coreCount() >= double(STRENGTH_COST))
        mgr<BarracksMgr>().IntensiveTroop(troopID_, false, STRENGTH_COST);
    else
        openCoreObtain();
}

// Spends as many cores as the current level still lacks, or as many as the player owns if that is
// less, taking one core as one point of experience. With 100 needed and 30 gained, 70 are missing:
// 80 cores send 70, while 50 cores send 50 and the level is not reached.
void TroopIntensiveController::btnOneIntensive() {
    const TroopItem* item = troopItem();
    const int64_t level = item ? item->intensiveLv() : 0;
    const auto need = TroopLT::getIntensiveUpgradeExp(troopID_, level);
    if (!need) return;
    const double missing = *need - double(item ? item->intensiveExp() : 0);
    const double cores = coreCount();
    // An empty stock is taken as 1 so that the count does not drop to 0 and return silently. The
    // check below then finds 0 cores against a count of 1 and opens the window for obtaining them.
    const double owned = cores > 0 ? cores : 1;
    const auto count = int64_t(std::min(missing, owned));
    // Nothing is sent when no experience is missing. The conversion cuts fractions off, so less
    // than one whole point also ends here.
    if (count <= 0) return;
    if (cores >= double(count))
        mgr<BarracksMgr>().IntensiveTroop(troopID_, false, count);
    else
        openCoreObtain();
}

void TroopIntensiveController::sendReset() { mgr<BarracksMgr>().ResetIntensiveTroop(troopID_); }

// Resets at once when the table's cost for this level is 0, and otherwise asks first, naming the
// price. While an earlier reset is unanswered a tap does nothing.
void TroopIntensiveController::btnReset() {
    if (mgr<BarracksMgr>().intensiveResetPending()) return;
    const TroopItem* item = troopItem();
    const int64_t level = item ? item->intensiveLv() : 0;
    const double cost = TroopLT::getResetIntensiveCost(troopID_, level);
    const auto diamonds = double(mgr<PlayerMgr>().GetGoodsCount(kDiamond));
    const std::string money = functionCommon::plainNumberText(cost);
    if (cost == 0) {
        sendReset();
        // The refresh directly after the request lets the reset button show the pending state. The
        // listener for ResetAnswered refreshes again and frees it.
        refreshTroopData();
        return;
    }
    if (diamonds > cost) {
        ErrHandle::SureParam p;
        p.title = i18nText("tip_default_title");
        p.content = i18nText("reset_intensive_this_cost", {{"money", money}});
        p.textKey = "reset_intensive_this_cost";
        // The answer may come after this screen has closed, so the callback holds the controller
        // weakly.
        p.lBtnCallback = plat::weakly(this, [](TroopIntensiveController& self) {
            self.sendReset();
            self.refreshTroopData();
        });
        ErrHandle::SureTip(p);
        return;
    }
    SimpleTipParam tip;
    tip.title = i18nText("tip_default_title");
    tip.content = i18nText("reset_intensive_this_cost_not_enough", {{"money", money}});
    tip.textKey = "reset_intensive_this_cost_not_enough";
    tip.btnTitle = i18nText("tip_error_recharge_title");
    tip.callback = [] { ErrHandle::rechargeCallBack(); };
    functionCommon::popTipWindow(tip);
}

std::string TroopIntensiveController::propertyName(const Slot& slot) const {
    return DescriptionLT::GetName(slot.buffID);
}

// Shows a bubble beside a button with the total gain of its property and the gain per level. One
// bubble node serves all six buttons: it is made at the first tap as a child of the button's
// parent, then emptied and filled again each time.
void TroopIntensiveController::btnShowProperty(int slot) {
    if (slot < 1 || slot > 6) return;
    auto* button = widgets_.get("btn" + std::to_string(slot));
    if (!button || !button->getParent()) return;
    const Slot& s = slots_[size_t(slot - 1)];
    if (!propertyView_) {
        auto bubble = plat::ui::Layout::create();
        bubble->setName("property_view");
        button->getParent()->addChild(bubble, 100);
        propertyView_ = bubble.get();
    }
    plat::Node& bubble = *propertyView_;
    bubble.removeAllChildren();
    // A wrap of 0 leaves the text on one line; a positive one limits its width and lets the height
    // grow. The anchor at the lower left fits the stacking from the bottom up below.
    auto addLabel = [&](const std::string& text, float size, const char* name, float wrap) {
        auto label = plat::ui::Text::create(text, "", size);
        label->setName(name);
        if (wrap > 0) label->setTextAreaSize({wrap, 0});
        label->setAnchorPoint({0, 0});
        return label;
    };
    const double perLevel = TroopLT::getIntensiveBuffAddValueByBuffID(troopID_, s.buffID, s.type);
    auto total = addLabel("+" + gainText(gainOf(s)), 16, "lab_total_value", 0);
    auto totalTitle = addLabel(i18nText("total_count_value"), 20, "lab_total_title", 0);
    auto perValue = addLabel("+" + gainText(perLevel), 16, "lab_level_value", 0);
    auto perTitle = addLabel(
        i18nText(s.type == 1 ? "add_value_per_level_rate" : "add_value_per_level_value", {{"name", propertyName(s)}}),
        20, "lab_level_title", kBubbleWrap);
    // The labels are stacked upwards from the lower margin, so the total's value ends up lowest
    // and the per-level title highest. Four labels 20 high bring y to 10 + 4 * 25 = 110; taking
    // off the last gap and adding the upper margin gives a height of 115.
    float y = kBubbleMargin;
    auto bg = plat::ui::ImageView::create("#icon_property_bg.png");
    bg->setScale9Enabled(true);
    bg->setName("img_property_bg");
    bg->setAnchorPoint({0, 0});
    // Added before the labels, so that it is drawn behind them. Its size is set later, once the
    // height is known.
    bubble.addChild(bg);
    for (auto* label : {total.get(), totalTitle.get(), perValue.get(), perTitle.get()}) {
        label->setPosition(kBubbleMargin, y);
        y += label->getContentSize().height + kBubbleGap;
    }
    for (auto& label : {total, totalTitle, perValue, perTitle}) bubble.addChild(label);
    const float height = y - kBubbleGap + kBubbleMargin;
    bubble.setContentSize({kBubbleWidth, height});
    bg->setContentSize({kBubbleWidth, height});
    // Left column opens to the right, right column to the left (the columns
    // change sides in Arabic); the top row sits lower, the bottom row higher,
    // so the bubble stays on screen.
    const bool left = button->getPositionX() < button->getParent()->getContentSize().width / 2;
    // Buttons 1 to 3 and 4 to 6 are two columns of three, so button 5 gives (5 - 1) % 3 = 1, the
    // middle row, which needs no shift.
    const int row = (slot - 1) % 3;
    const float dy = row == 0 ? -70.0f : row == 1 ? 0.0f : 70.0f;
    // The anchor is on the side facing the button, so the bubble grows away from it, 80 points
    // from the button's centre line.
    bubble.setAnchorPoint({left ? 0.0f : 1.0f, 0.5f});
    bubble.setPosition(button->getPositionX() + (left ? 80.0f : -80.0f), button->getPositionY() + dy);
    auto tail = plat::Sprite::create("#icon_property_tail.png", {14, 20});
    tail->setName("img_property_tail");
    tail->setFlippedX(!left);
    tail->setFlippedY(row == 2);
    // The tail is 14 wide, so its centre stands 7 points outside the bubble's edge on the button's
    // side.
    tail->setPosition(left ? -7.0f : kBubbleWidth + 7, height / 2);
    bubble.addChild(tail);
    bubble.setVisible(true);
    bubbleSlot_ = slot;
    // The handle is kept so that onCleanup can cancel a hide that is still waiting.
    bubbleHide_ = propertyView_->scheduleOnce([view = propertyView_] { view->setVisible(false); }, kBubbleSeconds);
}

// Opens a form with two tables: the level with its power, then a row for each of the six slots
// with its steps and gain. A level without a power in the table shows 0. Steps and gains come from
// stepOf and gainOf, as on the badges and in the bubble, though the steps are not rounded down
// here.
void TroopIntensiveController::intensiveDetail() {
    const TroopItem* item = troopItem();
    const int64_t level = item ? item->intensiveLv() : 0;
    NewStyleFormParam param;
    param.title = DescriptionLT::GetName(troopID_);
    InfoSection head;
    head.tbHead = {InfoCell::ofText(i18nText("intensive_lv_str")), InfoCell::ofText(i18nText("intensive_lv_power"))};
    head.tbData.push_back(
        {TableCell("Lv." + std::to_string(level)),
         TableCell(functionCommon::plainNumberText(TroopLT::getIntensiveTroopPower(troopID_, level).value_or(0)))});
    InfoSection props;
    props.tbHead = {InfoCell::ofText(i18nText("btn_title_property")), InfoCell::ofText(i18nText("level")),
                    InfoCell::ofText(i18nText("effect_result"))};
    for (const Slot& s : slots_) {
        // A rate takes its name from the skill text, whose level part is left blank because the
        // level has a column of its own.
        const std::string name =
            s.type == 1 ? i18nText("skill_happen_rate", {{"name", propertyName(s)}, {"lv", ""}}) : propertyName(s);
        props.tbData.push_back(
            {TableCell(name), TableCell(i18nText("recharge_lv", {{"lv", functionCommon::plainNumberText(stepOf(s))}})),
             TableCell("+" + gainText(gainOf(s)))});
    }
    param.info = {head, props};
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(param)), functionCommon::PopupZ::kWindow);
}

void TroopIntensiveController::btnMoreInfo() {
    WindowWithALabel::LabelParam param;
    param.title = i18nText("tip_default_title");
    param.content = i18nText("intensive_introduce");
    param.wType = "Medium";
    param.scrollType = true;
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(param), functionCommon::PopupZ::kWindow);
}

// Lets each gain rise from the button whose slot has the same id and type; one without such a slot
// for the troop now shown is passed over. Several gains can rise at once, each in its own view.
void TroopIntensiveController::popIntensiveValue(const std::vector<IntensifyEntry>& popList) {
    for (const IntensifyEntry& entry : popList) {
        const auto key = entry.buffID;
        const auto type = entry.type;
        const double value = entry.value;
        for (int n = 1; n <= 6; ++n) {
            const Slot& s = slots_[size_t(n - 1)];
            if (s.buffID != key || s.type != type) continue;
            auto* button = widgets_.get("btn" + std::to_string(n));
            if (!button) continue;
            LabelPopView::Param param;
            param.text = i18nText(type == 1 ? "pop_add_value_level_rate" : "pop_add_value_level_value",
                                  {{"name", propertyName(s)}, {"value", gainText(value)}});
            param.obj = button;
            param.notAutoRemove = true;
            // Takes a view whose rise has ended before making a new one. Three gains at once
            // create three views, and a later batch of three uses them again if they have
            // finished, so the list grows no longer than the most views needed at one time.
            auto freeView = std::find_if(labelPopViewList_.begin(), labelPopViewList_.end(),
                                         [](const auto& v) { return v->isLayerFree(); });
            if (freeView != labelPopViewList_.end())
                (*freeView)->refreshView(param);
            else
                labelPopViewList_.push_back(LabelPopView::create(param));
        }
    }
}

// ---- layout ----

void TroopIntensiveController::setAdaptPad() {
    const float height = getContentSize().height;
    auto move = [this](const char* name, float dy) {
        if (auto* n = widgets_.get(name)) n->setPosition(n->getPositionX(), n->getPositionY() + dy);
    };
    auto* picture = widgets_.get("img_troop");
    if (height > 856 && height < 1130) {
        // At a height of 960 this gives 1136 - 960 - 60 = 116: the centre panel goes down by 116,
        // the detail panel by 61, and the reset button goes up by 116. At 1024 it gives 52,
        // without the special shifts for 960.
        const float d = 1136 - height - 60;
        const bool exact = height == 960;
        if (picture && exact) picture->setScale(0.8f);
        move("panel_center", -d);
        move("panel_btn_detail", -(exact ? d - 55 : d));
        move("btn_reset", d);
        move("btn_info", -70);
        move("img_troop_bottom", exact ? d - 50 : d);
        if (exact) move("img_troop", 55);
        for (const char* name : {"btn2", "btn5"}) move(name, exact ? 35 : 20);
        for (const char* name : {"btn3", "btn6"}) move(name, exact ? 70 : 40);
    }
    if (!picture) return;
    // Read after the possible change to 0.8, so the pulse keeps that size: it swells from 0.8 to
    // 0.84 and back, two seconds each way, without end.
    const float scale = picture->getScaleX();
    picture->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::ScaleTo::create(2, scale * 1.05f), plat::ScaleTo::create(2, scale)})));
}

// The listeners go before the pooled views, so that no event can fill the list again while it is
// being emptied. A view still rising is stopped and taken off its button, and then the list gives
// up its references.
void TroopIntensiveController::onCleanup() {
    bubbleHide_.cancel();
    listening_.clear();
    for (auto& view : labelPopViewList_) {
        view->stopAllActions();
        if (view->getParent()) view->removeFromParent(true);
    }
    labelPopViewList_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// Opened from a barracks' ring menu with its troop list, or from the
// training screen with the troop shown there.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TroopIntensiveController", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> { return TroopIntensiveController::create(args); },
    ScreenOptions().demo(R"({"troopIDList": [80000, 80001, 80002, 80003]})")};
}  // namespace

}  // namespace varo
