/*
 * Shows the wounded troops of one building and sends the request to heal them, with three Settings
 * giving the three screens their kinds, building and queue. rebuildRows turns the hospital's
 * counts into rows and picks (cureList_), refreshTreatView turns the picks into figures_, button
 * states and labels, and setCostColour reads figures_, so they run in that order. A tap goes
 * through send, which locks both pay buttons until answered runs, called by the server's answer or
 * by the timeout. Queue events drive startTimer and stopTimerUpdate; while queueInfo_ is set, the
 * heal button opens the speed-up items and the time label belongs to the countdown.
 */
#include "app/views/hospital/ArmyTreatController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/hospital/TreatCells.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr float kTopHeight = 105;  // the screen stack's title bar
constexpr plat::Color kTreatGrey{100, 100, 100, 255};
constexpr int kWorkZ = 5;

// The troop lists are arrays of differing length, hence of differing type; Settings holds them all
// as vectors.
template <size_t N>
std::vector<int64_t> listOf(const std::array<int64_t, N>& ids) {
    return {ids.begin(), ids.end()};
}

// The cost strip's order: stone, wood, ore, food, silver, then any other.
const std::vector<int64_t>& resourceOrder() {
    using namespace objectCateID;
    static const std::vector<int64_t> order{STONE, WOOD, ORE, FOOD, SILVER};
    return order;
}

// The position (from 1) of the kind in the display order; 0 when it is not
// listed, so such a kind comes first.
size_t sortPosition(int64_t troopID) {
    // With an order of {A, B, C}, B gives 2 and an unlisted D gives 0. Several unlisted kinds
    // share the 0, and the stable sort in rebuildRows keeps them in the order they came.
    const auto& order = TroopLT::GetArmsSortIdList();
    auto it = std::find(order.begin(), order.end(), troopID);
    return it == order.end() ? 0 : static_cast<size_t>(it - order.begin()) + 1;
}

// May be null: writeTitle checks it and shows a capacity of 0.
CityItem* currentCity() { return mgr<CityMgr>().GetCurrentCityItem(); }

}  // namespace

// ---- the three screens ----

ArmyTreatController::Settings ArmyTreatController::barrackSettings() {
    return {listOf(WholeDefine::mergeTroopList::Barrack), Build_Cate::Build_Barrack,
            WholeDefine::QueueType::ArmyCureProQue};
}
ArmyTreatController::Settings ArmyTreatController::armorSettings() {
    return {listOf(WholeDefine::mergeTroopList::Armor), Build_Cate::Build_ArmouredBase,
            WholeDefine::QueueType::ArmoredCureProQue};
}
ArmyTreatController::Settings ArmyTreatController::planeSettings() {
    return {listOf(WholeDefine::mergeTroopList::Plane), Build_Cate::Build_Airport,
            WholeDefine::QueueType::AirharborCureProQue};
}

ArmyTreatController::ArmyTreatController(Settings settings)
    : SimpleControllerBase("ArmyTreatController"), settings_(std::move(settings)) {}

std::shared_ptr<ArmyTreatController> ArmyTreatController::create() {
    return make<ArmyTreatController>(barrackSettings(), "ArmyTreatController");
}
std::shared_ptr<ArmorTreatController> ArmorTreatController::create() {
    return make<ArmorTreatController>(armorSettings(), "ArmorTreatController");
}
std::shared_ptr<PlaneTreatController> PlaneTreatController::create() {
    return make<PlaneTreatController>(planeSettings(), "PlaneTreatController");
}

// All three listeners exist before loadView has run, so what they call has to cope with missing
// widgets and an empty list_.
void ArmyTreatController::init() {
    // Any change of the troops rebuilds the whole screen, which also resets the counts the player
    // has picked.
    listeners_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        refresh();
        return true;
    });
    listeners_ += mgr<TimeQueueMgr>().addModuleEventListener([this](const TimeQueueMgr::QueueChanged& e) {
        // Before loading there is no display: loading looks for the queue.
        if (!list_ || e.queueType != settings_.cureQueue) return true;
        // ADD and CHANGE share startTimer because it can run repeatedly: it drops the old tick,
        // takes the record afresh and lets an existing bar follow it.
        const std::string& type = e.op;
        if (type == WholeDefine::OperateType::ADD || type == WholeDefine::OperateType::CHANGE)
            startTimer();
        else if (type == WholeDefine::OperateType::REMOVE)
            stopTimerUpdate();
        return true;
    });
    // The handler looks at nothing in the answer and only ends the wait. New wounded counts arrive
    // through the TroopsChanged listener above.
    listeners_ += mgr<BarracksMgr>().addEventListener<BarracksMgr::CureAnswered>([this] { answered(); });
}

UIPushButton* ArmyTreatController::treatButton() const { return widgets_.get<UIPushButton>("btn_treat"); }
UIPushButton* ArmyTreatController::instantButton() const { return widgets_.get<UIPushButton>("btn_treat_instant"); }

// Healing rows share rows_ with the slider rows; the cast skips them, so a kind that is only being
// healed gives null.
ArmyTreatCell* ArmyTreatController::cellOf(int64_t troopID) const {
    for (auto* row : rows_)
        if (auto* cell = dynamic_cast<ArmyTreatCell*>(row); cell && cell->troopID() == troopID) return cell;
    return nullptr;
}

// Builds the display once. costStrip_ has to be set before rebuildRows, which fills it, and
// startTimer has to come after the button labels, since it replaces the heal label with the
// speed-up one.
void ArmyTreatController::loadView() {
    SimpleControllerBase::loadView();
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    const float height = win.height - kTopHeight;
    auto root = loaded->root;
    root->setContentSize({640, height});
    addChild(root);
    auto* top = widgets_.get("panel_top");
    auto* bottom = widgets_.get("panel_bottom");
    // The list fills what the two panels leave. With a usable height of 1000, a top panel 80 high
    // goes to y 920; a bottom panel at y 0 and 300 high then leaves a list at y 300, 620 high. A
    // missing panel counts as no height, and panels that overlap give a list of height 0 instead
    // of a negative one.
    if (top) top->setPosition(top->getPositionX(), height - top->getContentSize().height);
    const float bottomTop = bottom ? bottom->getPositionY() + bottom->getContentSize().height : 0;
    const float topBottom = top ? top->getPositionY() : height;
    factory::ListParams params;
    params.size = plat::Size{640, std::max(0.f, topBottom - bottomTop)};
    list_ = factory::newListView(params);
    list_->setName("list_treat");
    list_->setPosition(0, bottomTop);
    root->addChild(list_);
    costStrip_ = widgets_.get("panel_list_resource");
    rebuildRows();
    setText(widgets_, "lab_treat", "");
    if (auto* b = treatButton()) b->setButtonLabelString(i18nText("hospital_home_btn_heal"));
    if (auto* b = instantButton()) b->setButtonLabelString(i18nText("hospital_home_btn_instant_heal"));
    refreshTreatView();
    setCostColour(false);
    startTimer();
    writeTitle();
}

void ArmyTreatController::bindWidget() {
    SimpleControllerBase::bindWidget();
    functionCommon::bindButton(treatButton(), this, &ArmyTreatController::btnTreatCallback);
    functionCommon::bindButton(instantButton(), this, &ArmyTreatController::btnInstantCallback);
}

void ArmyTreatController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(i18nText("todo_hospital_title"));
}

// The wounded in the title include those already being healed: 120 waiting and 30 in healing read
// as 150 against the building's capacity.
void ArmyTreatController::writeTitle() {
    const HospitalLogic::HospitalInfo info = HospitalLogic::GetHospitalInfo(settings_.troopIDs);
    const CityItem* city = currentCity();
    const double capacity = city ? city->GetHealSize(settings_.buildingType) : 0;
    setText(widgets_, "lab_title",
            i18nText("wound_troop", {{"value", functionCommon::convertNumberWithUnit(
                                                   static_cast<double>(info.InjuredCount + info.CureCount))},
                                     {"total", functionCommon::convertNumberWithUnit(capacity)}}));
}

// Makes rows, picks and cost strip from the hospital's current counts. The raw pointers in rows_
// point to cells the list holds, so both are emptied together. The figures are not computed here;
// callers follow up with refreshTreatView.
void ArmyTreatController::rebuildRows() {
    if (list_) list_->removeAllItems();
    rows_.clear();
    // The picks start again at the new affordable maxima: a count chosen
    // under the old wounded counts is not carried over.
    cureList_.clear();
    HospitalLogic::HospitalInfo info = HospitalLogic::GetHospitalInfo(settings_.troopIDs);
    // The sort has to stay ahead of the loop below, since the row order also decides which kind
    // gets the stock first.
    std::stable_sort(info.entries.begin(), info.entries.end(),
                     [](const auto& a, const auto& b) { return sortPosition(a.ObjectID) < sortPosition(b.ObjectID); });
    // One map is handed to every GetCanCureMaxSize call of the loop, so that each kind's maximum
    // takes account of what the rows above it have claimed.
    HospitalLogic::AmountMap reserved;
    std::vector<int64_t> costed;
    for (const auto& entry : info.entries) {
        const int64_t most = HospitalLogic::GetCanCureMaxSize(reserved, entry.ObjectID);
        // Every kind gets an entry, even one with only a healing row. The pick starts at the
        // affordable maximum, while the slider below reaches up to all the wounded, so the player
        // can go beyond what the stock pays for.
        cureList_.push_back({entry.ObjectID, most, most});
        // A kind can give two rows: with 40 wounded and 10 in healing, a slider row for the 40
        // comes first and a healing row for the 10 right after it.
        if (entry.injured > 0) {
            ArmyTreatCell::Param param;
            param.troopID = entry.ObjectID;
            param.maxCount = entry.injured;
            param.cureNum = most;
            // The row holds the screen weakly, so a cell does not keep the controller alive.
            param.callback = plat::weakly(
                this, [](ArmyTreatController& s, int64_t troopID, int64_t count) { s.selectFun(troopID, count); });
            param.releaseCallback = plat::weakly(this, &ArmyTreatController::sliderRelease);
            auto cell = ArmyTreatCell::create(std::move(param));
            rows_.push_back(cell.get());
            if (list_) list_->pushBackCustomItem(cell);
        }
        if (entry.curing > 0) {
            auto cell = ArmyTreatCell_ing::create(entry.ObjectID, entry.curing);
            rows_.push_back(cell.get());
            if (list_) list_->pushBackCustomItem(cell);
        }
        // Collects the resources with a cost above 0 for healing one troop, each resource once
        // however many kinds need it.
        if (const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(entry.ObjectID))
            for (const auto& [res, amount] : item->GetTroopCond(1).cure)
                if (amount > 0 && std::find(costed.begin(), costed.end(), res) == costed.end()) costed.push_back(res);
    }
    if (list_) list_->reload();
    // The strip follows the rows: every resource some listed kind costs.
    rebuildCostStrip(costed);
}

// Puts the known resources first in their fixed order and the rest behind them by ascending id. If
// the rows cost FOOD, 77, STONE and 12 (the numbers standing for ids outside the fixed order), the
// strip reads STONE, FOOD, 12, 77.
void ArmyTreatController::rebuildCostStrip(const std::vector<int64_t>& resources) {
    if (!costStrip_) return;
    std::vector<int64_t> ordered;
    for (int64_t res : resourceOrder())
        if (std::find(resources.begin(), resources.end(), res) != resources.end()) ordered.push_back(res);
    std::vector<int64_t> others;
    for (int64_t res : resources)
        if (std::find(ordered.begin(), ordered.end(), res) == ordered.end()) others.push_back(res);
    std::sort(others.begin(), others.end());
    ordered.insert(ordered.end(), others.begin(), others.end());
    std::vector<int64_t> shown;
    // The map yields its keys in ascending order, so the wanted ids are sorted before the
    // comparison. The same set keeps its cells, and refreshTreatView merely writes new values into
    // them.
    for (const auto& [res, cell] : costCells_) shown.push_back(res);
    std::vector<int64_t> wanted = ordered;
    std::sort(wanted.begin(), wanted.end());
    if (wanted == shown) return;
    // The children and the raw pointers to them go together; a pointer left in costCells_ would be
    // used by the next refresh.
    costStrip_->removeAllChildren();
    costCells_.clear();
    // Leaves an emptied strip when nothing is costed, and keeps the division below away from zero.
    if (ordered.empty()) return;
    const plat::Size size = costStrip_->getContentSize();
    // Each cell is centred in an equal share of the width. With a strip 600 wide and four
    // resources a share is 150, so a cell 100 wide in column 2 stands at x 300 + 25 = 325.
    const float share = size.width / static_cast<float>(ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i) {
        auto cell = ResourceCell::create(ordered[i]);
        cell->setName("resource_cell_" + std::to_string(ordered[i]));
        const plat::Size cellSize = cell->getContentSize();
        // The first resource where the reader starts: at the right in Arabic.
        const size_t column = functionCommon::readingColumn(i, ordered.size());
        cell->setPosition(share * static_cast<float>(column) + (share - cellSize.width) / 2,
                          (size.height - cellSize.height) / 2);
        costCells_[ordered[i]] = cell.get();
        costStrip_->addChild(cell);
    }
}

// Reads figures_, so it has to follow the refreshTreatView call that updates them. Grey reaches
// only resources the current choice really costs; those at 0 stay white.
void ArmyTreatController::setCostColour(bool grey) {
    for (auto& [res, cell] : costCells_) {
        const bool costed = figures_.ResourceCond.count(res) && figures_.ResourceCond.at(res) > 0;
        cell->setValueColor(grey && costed ? kTreatGrey : plat::colors::White);
    }
}

// Includes the kinds with a count of 0, so a non-empty result does not mean that something is
// chosen; send tests for that itself.
TroopAmounts ArmyTreatController::amounts() const {
    TroopAmounts out;
    for (const auto& e : cureList_) out.emplace_back(e.ObjectID, e.chosen);
    return out;
}

void ArmyTreatController::refreshTreatView(bool fromRow) {
    // The first call passes an empty percentage_ and no troop additions. Later calls hand back the
    // bonuses that the previous result carried.
    figures_ = HospitalLogic::GetTroopCureInfo(amounts(), percentage_, troopAdditions_);
    percentage_ = figures_.speedBonus;
    troopAdditions_ = figures_.troopAdditions;
    const bool choice = std::any_of(cureList_.begin(), cureList_.end(), [](const auto& e) { return e.chosen > 0; });
    // Asks the queue model directly, besides queueShown, because a healing can already be in the
    // model before the display has picked it up.
    const bool healing = !QueueLogic::GetCureTroopTimeQueue(settings_.cureQueue).empty();
    // Three steps decide the buttons. With 10 troops chosen, nothing in healing and no request
    // pending, both are on; if the stock falls short so that ReplaceGold is 30, only the instant
    // heal stays on. While a queue is shown the heal button is on regardless, as it then means
    // speed-up.
    bool treat = !healing && choice && !awaitingAnswer_;
    const bool instant = treat;
    if (figures_.ReplaceGold > 0) treat = false;
    if (queueShown()) treat = true;
    if (auto* b = treatButton()) b->setButtonEnabled(treat);
    if (auto* b = instantButton()) b->setButtonEnabled(instant);
    // The strip may hold resources that the current choice does not use, for instance when a
    // slider stands at 0; those show a need of 0.
    for (auto& [res, cell] : costCells_) {
        auto need = figures_.ResourceCond.find(res);
        cell->setNeed(need == figures_.ResourceCond.end() ? 0 : need->second);
    }
    if (fromRow) setCostColour(true);
    // While a healing is shown the countdown owns this label, and writing the planned time here
    // would make it jump.
    if (!queueShown()) setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(figures_.RecruitTime));
    // The price adds both parts: gold for the missing resources and gold for skipping the time.
    // With 30 and 12 the label shows 42.
    double gold = figures_.ReplaceGold;
    if (auto it = figures_.InstantCraft.find(objectCateID::GOLD); it != figures_.InstantCraft.end()) gold += it->second;
    setText(widgets_, "lab_dm_count", functionCommon::convertNumberWithUnit(gold));
}

// The row's callback. It stores the new count, then recomputes with the grey colouring, which
// lasts until sliderRelease.
void ArmyTreatController::selectFun(int64_t troopID, int64_t count) {
    auto entry = std::find_if(cureList_.begin(), cureList_.end(), [&](const auto& e) { return e.ObjectID == troopID; });
    if (entry == cureList_.end()) {
        // A row of an earlier build: its kind is no longer listed.
        plat::logWarnf("ArmyTreatController: troop {} is not on the healing list", troopID);
        return;
    }
    // The limit is the row's wounded count, not the affordable maximum, because the instant heal
    // can pay for the shortage. A kind without a slider row is held at 0.
    ArmyTreatCell* cell = cellOf(troopID);
    entry->chosen = std::clamp<int64_t>(count, 0, cell ? cell->maxCount() : 0);
    refreshTreatView(true);
}

void ArmyTreatController::sliderRelease() { setCostColour(false); }

// The order matters: rebuildRows sets the picks and cost cells that refreshTreatView reads, and
// the colouring needs the new figures and cells.
void ArmyTreatController::refresh() {
    writeTitle();
    rebuildRows();
    refreshTreatView();
    setCostColour(false);
}

// ---- requests ----

void ArmyTreatController::send(int64_t proMode, UIPushButton* button) {
    if (awaitingAnswer_) return;
    // The picks are copied before anything else happens, so the request carries what stood on the
    // screen at the tap. With all counts at 0 nothing is sent and nothing is locked.
    const TroopAmounts list = amounts();
    if (std::none_of(list.begin(), list.end(), [](const auto& e) { return e.second > 0; })) return;
    // Both pay buttons stay off until the server answers: a second tap
    // would pay a second time.
    awaitingAnswer_ = true;
    WaitingView::startWaiting(button);
    answerTimeout_ = scheduleOnce(
        [this] {
            plat::logWarn("ArmyTreatController: no answer to the heal request");
            answered();
        },
        kAnswerTimeout);
    // Runs after awaitingAnswer_ is set, which is what makes this refresh switch the buttons off
    // before the request goes out.
    refreshTreatView();
    mgr<BarracksMgr>().CureTroop(list, proMode);
}

// Reached from the server's answer and from the timeout. Whichever comes first cancels the timer
// and frees the buttons; a further call finds nothing awaited and returns.
void ArmyTreatController::answered() {
    if (!awaitingAnswer_) return;
    awaitingAnswer_ = false;
    answerTimeout_.cancel();
    refreshTreatView();
}

// One button with two roles, told apart by queueShown at the time of the tap and not by its label.
void ArmyTreatController::btnTreatCallback() {
    if (queueShown()) {
        openSpeedUp();
        return;
    }
    send(WholeDefine::ProductionMode::PM_Resources, treatButton());
}

void ArmyTreatController::btnInstantCallback() { send(WholeDefine::ProductionMode::PM_Replace, instantButton()); }

// Shared by the heal button and the countdown bar. The record's category and id tell the item
// screen which queue to shorten.
void ArmyTreatController::openSpeedUp() {
    if (!queueInfo_) return;
    navigator().pushViewController(
        VARO_SCREEN("UseItemsController"),
        QueueLogic::speedUpArgs(queueInfo_->queueCate, queueInfo_->timeID,
                                QueueLogic::speedTitle(queueInfo_->queueCate), objectCateID::SEEP_UP_ITEM),
        false);
}

// ---- the running healing ----

void ArmyTreatController::startTimer() {
    tick_.cancel();
    const auto queues = QueueLogic::GetTimeQueue(settings_.cureQueue);
    if (!queues || queues->empty() || !queues->front().timeInfo) return;
    queueInfo_ = queues->front().timeInfo;
    queueTimeID_ = queueInfo_->timeID;
    if (auto* b = treatButton()) {
        b->setButtonLabelString(i18nText("speed_up"));
        b->setButtonEnabled(true);
    }
    if (auto* b = instantButton()) b->setButtonEnabled(false);
    setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(static_cast<double>(queueInfo_->remaining)));
    // The tick does not count down by itself: once a second it rewrites the label from the
    // remaining time in the shared record.
    tick_ = schedule(
        [this](double) {
            if (queueInfo_)
                setText(widgets_, "lab_time",
                        functionCommon::getTimeStringBySeconds(static_cast<double>(queueInfo_->remaining)));
        },
        1.0);
    showWorking(true);
    addBar();
}

// Undoes startTimer. queueInfo_ has to be cleared before the closing refresh, since queueShown
// would otherwise keep the heal button on and the planned time off the label.
void ArmyTreatController::stopTimerUpdate() {
    showWorking(false);
    if (auto* b = treatButton()) b->setButtonLabelString(i18nText("hospital_home_btn_heal"));
    setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(figures_.RecruitTime));
    tick_.cancel();
    queueInfo_.reset();
    queueTimeID_ = 0;
    removeBar();
    refresh();
}

// The animation is created at the first need and afterwards only shown or hidden, so later
// healings reuse the same node on the button.
void ArmyTreatController::showWorking(bool on) {
    auto* button = treatButton();
    if (!on) {
        if (working_) working_->setVisible(false);
        return;
    }
    if (working_) {
        working_->setVisible(true);
        return;
    }
    if (!button) return;
    auto& data = plat::ArmatureDataManager::shared();
    const std::string file = std::string(kWorkAnimation) + ".json";
    data.addArmatureFileInfo(file);
    working_ = plat::Armature::create(kWorkAnimation);
    // The file's data is registered just for the creation and released at once, also when no
    // armature came of it.
    data.removeArmatureFileInfo(file);
    if (!working_) return;
    working_->setName("ani_working");
    working_->getAnimation().play("Animation1");
    const plat::Size size = button->getContentSize();
    const plat::Size own = working_->getContentSize();
    // Stretches the animation over the button, each axis on its own: for a button of 200 by 80 and
    // an animation of 100 by 100 the scales are 2 and 0.8. An animation without a size keeps its
    // scale, which avoids a division by zero.
    if (own.width > 0 && own.height > 0) {
        working_->setScaleX(size.width / own.width);
        working_->setScaleY(size.height / own.height);
    }
    working_->setPosition(size.width / 2, size.height / 2);
    button->addChild(working_, kWorkZ);
}

// Puts the bar directly above the bottom panel, in the space where the list began. A bar already
// there is only given the new record, so the list is not shortened twice.
void ArmyTreatController::addBar() {
    if (!queueInfo_) return;
    if (bar_) {
        // A speed-up replaces the record: the bar follows the new one.
        bar_->refreshView(queueInfo_);
        return;
    }
    TimeBarParam param;
    param.timeInfo = queueInfo_;
    bar_ = TimeLBSpeedUpAndCancelView::create(param);
    bar_->setName("bar_treat");
    bar_->setCancelTip("hospital_cancel_heal_tip");
    bar_->addSpeedUpEventListener(plat::weakly(
        this, [](ArmyTreatController& s, plat::ui::Button&, const std::shared_ptr<TimeInfo>&) { s.openSpeedUp(); }));
    auto* bottom = widgets_.get("panel_bottom");
    const float top = bottom ? bottom->getPositionY() + bottom->getContentSize().height : 0;
    const plat::Size barSize = bar_->getContentSize();
    bar_->setPosition((640 - barSize.width) / 2, top);
    if (list_) {
        // The list gives the bar its height.
        const plat::Rect view = list_->getViewRect();
        list_->setViewRect(plat::Rect(0, 0, view.size.width, std::max(0.f, view.size.height - barSize.height)));
        list_->setPosition(list_->getPositionX(), top + barSize.height);
        list_->reload();
    }
    if (auto* parent = bottom ? bottom->getParent() : nullptr) parent->addChild(bar_);
}

// Measures the bar before letting go of it, because the list gets back exactly that height.
// Without a bar it does nothing, so the list cannot grow by mistake.
void ArmyTreatController::removeBar() {
    if (!bar_) return;
    const plat::Size barSize = bar_->getContentSize();
    if (list_) {
        const plat::Rect view = list_->getViewRect();
        list_->setViewRect(plat::Rect(0, 0, view.size.width, view.size.height + barSize.height));
        list_->setPosition(list_->getPositionX(), list_->getPositionY() - barSize.height);
        list_->reload();
    }
    bar_->removeFromParent(true);
    bar_.reset();
}

// Drops listeners and timers, whose lambdas capture the bare controller pointer and must not run
// once the screen is gone.
void ArmyTreatController::onCleanup() {
    SimpleControllerBase::onCleanup();
    listeners_.clear();
    tick_.cancel();
    answerTimeout_.cancel();
}

namespace {
// The opening record is ignored by all three entries; what a screen heals comes from the Settings
// its create function passes.
const ScreenRegistration VARO_UNIQUE_NAME(army){"ArmyTreatController", ScreenKind::Screen,
                                                [](const plat::Record&) { return ArmyTreatController::create(); },
                                                ScreenOptions().demo(R"({"type": 20002})").fills("list_treat")};
const ScreenRegistration VARO_UNIQUE_NAME(armor){"ArmorTreatController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return ArmorTreatController::create(); },
                                                 ScreenOptions().demo(R"({"type": 20017})")};
const ScreenRegistration VARO_UNIQUE_NAME(plane){"PlaneTreatController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return PlaneTreatController::create(); },
                                                 ScreenOptions().demo(R"({"type": 20018})")};
}  // namespace

}  // namespace varo
