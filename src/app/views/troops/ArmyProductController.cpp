/*
 * Runs the training screen shared by three troop buildings and the wall; a Kind record holds what
 * differs between them. loadView builds the widgets, picks a first kind and shows a running batch.
 * Choosing a cell sets curTroopID_, from which cost, count, texts, stars and skills are filled.
 * The count goes through the slider: a move updates trainValue_ and the cost, a release decides
 * which buttons are enabled. Model events come back through updateTroopData, which refills the
 * view for the same kind, while queue events start or stop the countdown that turns the train
 * button into a speed-up button.
 */
#include "app/views/troops/ArmyProductController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/troops/CountSlider.h"
#include "app/views/troops/TroopInfoWin.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace QT = WholeDefine::QueueType;
namespace PM = WholeDefine::ProductionMode;

constexpr plat::Color kProductGrey{100, 100, 100};

template <size_t N>
std::vector<int64_t> listOf(const std::array<int64_t, N>& ids) {
    return {ids.begin(), ids.end()};
}

// Whole numbers are written without a point, others with up to 14 significant digits: 12.0 gives
// "12", 12.5 gives "12.5". The bound of 1e15 keeps the cast within int64_t; larger values and
// infinity take the second form.
std::string numberText(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    return fmt::format("{:.14g}", v);
}

// The kind's level, 1 without an item.
int64_t levelOf(int64_t troopID) { return mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1); }

}  // namespace

// ---- the four buildings ----

ArmyProductController::Kind ArmyProductController::barracksKind() {
    // The last two values are the research category that btnGotoUnlock opens and whether elite
    // kinds are sent to the roulette screen. The three troop buildings share 3 and true; the wall
    // has 1 and false.
    return {listOf(WholeDefine::mergeTroopListProduct::Barrack), Build_Cate::Build_Barrack, QT::ArmyProQue, 3, true};
}

ArmyProductController::Kind ArmorProductController::armouredKind() {
    return {listOf(WholeDefine::mergeTroopListProduct::Armor), Build_Cate::Build_ArmouredBase, QT::ArmoredProQue, 3,
            true};
}

ArmyProductController::Kind PlaneProductController::airportKind() {
    return {listOf(WholeDefine::mergeTroopListProduct::Plane), Build_Cate::Build_Airport, QT::AirharborProQue, 3, true};
}

ArmyProductController::Kind DefenceProductController::wallKind() {
    // Ordered once, when the screen is made: unlocked traps first.
    return {mgr<BarracksMgr>().sortTroopIdByUnlock(listOf(WholeDefine::amrsList::Defense)), Build_Cate::Build_Wall,
            QT::TrapProQue, 1, false};
}

std::shared_ptr<ArmyProductController> ArmyProductController::create(std::optional<int64_t> curTroopID) {
    return plat::makeNode<ArmyProductController>(plat::constructWith(barracksKind(), curTroopID));
}

std::shared_ptr<ArmorProductController> ArmorProductController::create(std::optional<int64_t> curTroopID) {
    auto screen = plat::makeNode<ArmorProductController>(plat::constructWith(armouredKind(), curTroopID));
    // init gives every variant the base screen's name, so the own name has to be set after
    // makeNode has returned.
    screen->setName("ArmorProductController");
    return screen;
}

std::shared_ptr<PlaneProductController> PlaneProductController::create(std::optional<int64_t> curTroopID) {
    auto screen = plat::makeNode<PlaneProductController>(plat::constructWith(airportKind(), curTroopID));
    screen->setName("PlaneProductController");
    return screen;
}

std::shared_ptr<DefenceProductController> DefenceProductController::create(std::optional<int64_t> curTroopID) {
    auto screen = plat::makeNode<DefenceProductController>(plat::constructWith(wallKind(), curTroopID));
    screen->setName("DefenceProductController");
    return screen;
}

ArmyProductController::ArmyProductController(Kind kind, std::optional<int64_t> curTroopID)
    : SimpleControllerBase("ArmyProductController"), kind_(std::move(kind)), firstTroopID_(curTroopID) {
    // The guide that trains troops here picks its kind.
    const int64_t guided = mgr<GuideMgr>().getCurGuideTroop().troopsID;
    // The guide's kind wins over the one the opener asked for, but only if this building trains
    // it. An id of 0 means no guided kind.
    if (guided && std::find(kind_.troopIDs.begin(), kind_.troopIDs.end(), guided) != kind_.troopIDs.end())
        firstTroopID_ = guided;
    if (firstTroopID_) curTroopID_ = *firstTroopID_;
}

void ArmyProductController::init() {
    setName("ArmyProductController");
    setContentSize(plat::Director::shared().getWinSize());
    // Both texture packs are released again in onCleanup; a pack added here needs its unload
    // there.
    mgr<ResLoadMgr>().loadUITexturePacker("taitantp");
    mgr<ResLoadMgr>().loadUITexturePacker("armytp");
    listening_ += mgr<BarracksMgr>().addModuleEventListener([this](const BarracksMgr::TroopsChanged& e) {
        onTroopEvent(e.troopID);
        return true;
    });
    // The gold button waits for the answer of a training.
    listening_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TrainingAnswered>([this] {
        // 0 is no kind's id, so onTroopEvent keeps the player's count and only judges the view and
        // its buttons anew.
        onTroopEvent(0);
        return true;
    });
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] {
        updatePieces();
        return true;
    });
    listening_ += mgr<TimeQueueMgr>().addModuleEventListener([this](const TimeQueueMgr::QueueChanged& e) {
        updateTimeQueue(e.op, e.queueType);
        return true;
    });
}

UIPushButton* ArmyProductController::button(const char* name) const { return widgets_.get<UIPushButton>(name); }

// ---- building the view ----

void ArmyProductController::loadView() {
    SimpleControllerBase::loadView();
    const plat::Size win = plat::Director::shared().getWinSize();
    const bool pad = win.height < 960;
    auto loaded = factory::loadLayer(pad ? kPadLayout : kLayout, &widgets_);
    // Without a layout nothing is built and viewBuilt_ stays false, so later troop events are
    // dropped in onTroopEvent.
    if (!loaded) return;
    auto root = loaded->root;
    // The layout hangs from the title bar and is centred across. With 1000 of content height and a
    // layout 900 high, it stands at y 100; with only 800 it stands at 0 and its top reaches past
    // the content height.
    const float contentHeight = win.height - kTitleBar;
    root->setPosition((win.width - root->getContentSize().width) / 2,
                      std::max(0.0f, contentHeight - root->getContentSize().height));
    (contentLayer() ? contentLayer() : static_cast<plat::Node*>(this))->addChild(root);
    if (win.height >= 960 && win.height < 1136) {
        // A taller phone: a smaller skill row, the pieces in front, and the
        // picture block scaled with the list right on top of it.
        if (auto* skill = widgets_.get("panel_skill")) {
            skill->setContentSize({220, 110});
            skill->setPosition(skill->getPositionX(), skill->getPositionY() + 90);
        }
        if (auto* pieces = widgets_.get("panel_pieces")) {
            pieces->setPosition(pieces->getPositionX(), pieces->getPositionY() + 100);
            pieces->setLocalZOrder(20);
        }
        if (auto* scale = widgets_.get("panel_scale")) {
            // The factor grows with the window: 0.75 at a height of 960, 1 at 1035. The list is
            // then placed on the scaled height, so the scale has to be set before the list's
            // position.
            scale->setScale((win.height - 735) / 300);
            if (auto* list = widgets_.get("armyListView"))
                list->setPosition(list->getPositionX(),
                                  scale->getPositionY() + scale->getContentSize().height * scale->getScaleY());
        }
    }
    if (functionCommon::isArabLanguageVersion()) mirrorValueLines();

    // Ties a button of the layout to a method. A name the layout lacks is skipped, and the weak
    // callback does nothing once the screen is gone.
    auto on = [this](const char* name, void (ArmyProductController::*action)()) {
        auto* b = widgets_.get<UIButton>(name);
        if (!b) return;
        functionCommon::registerButtonEvent(
            b, plat::weakly(this, [action](ArmyProductController& s, UIButton&) { (s.*action)(); }));
    };
    on("btn_reduce", &ArmyProductController::btnSliderDownCheck);
    on("btn_add", &ArmyProductController::btnSliderUpCheck);
    on("btn_product_army", &ArmyProductController::trainAction);
    on("btn_pro_instant", &ArmyProductController::instantAction);
    on("btn_army_info", &ArmyProductController::infoAction);
    on("btn_goto_unlock", &ArmyProductController::btnGotoUnlock);
    functionCommon::registerWidgetTouchEventListener(
        &widgets_.require("panel_pieces"),
        plat::weakly(this, [](ArmyProductController& s, plat::ui::Widget&) { s.piecesAction(); }));
    widgets_.require<plat::ui::Widget>("panel_pro").setTouchEnabled(true);
    setText(widgets_, "lab_pro_instant", i18nText("troop_btn_instant_train"));
    setText(widgets_, "lab_product", i18nText("troop_btn_train"));
    if (auto* cond = widgets_.get<plat::ui::Text>("label_cond")) {
        cond->setTextAreaSize({500, 0});
        cond->setTextHorizontalAlignment(plat::TextHAlignment::Center);
    }
    // The order matters: selectFirst taps a cell, which sets the slider's range and count, so
    // slider and list must exist by then. startTimer comes after them because it animates list
    // cells and has the last word on the train button's label and time.
    initSlider();
    initArmyList();
    selectFirst();
    startTimer();
    viewBuilt_ = true;
}

void ArmyProductController::mirrorValueLines() {
    // The lines start a margin inside the value panel's left edge; read from
    // the right they end the same margin inside its right edge, clear of the
    // troop's picture beside the panel.
    const auto* panel = widgets_.get("img_value_bg");
    // The panel's middle, whatever its anchor: at x 100 with anchor 0 and width 200 it is 100 +
    // 0.5 * 200 = 200. A line that started at 110 is then moved to 290, and its right anchor makes
    // the text run leftwards from there. Without the panel the lines keep their position and only
    // change anchor and alignment.
    const float middle =
        panel ? panel->getPositionX() + (0.5f - panel->getAnchorPoint().x) * panel->getContentSize().width : 0;
    for (const char* name : {"lab_sky", "lab_ground", "lab_life", "lab_range"})
        if (auto* t = widgets_.get<plat::ui::Text>(name)) {
            if (panel) t->setPosition(2 * middle - t->getPositionX(), t->getPositionY());
            t->setAnchorPoint({1, 0.5f});
            t->setTextHorizontalAlignment(plat::TextHAlignment::Right);
        }
}

void ArmyProductController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(i18nText("more_help_train"));
}

void ArmyProductController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    // The callback holds a bare this; the handle in delays_ is dropped in onCleanup, which keeps
    // it from firing on a screen that is gone.
    delays_ += scheduleOnce([this] { addGuide(); }, kDelay);
}

void ArmyProductController::initSlider() {
    auto* pro = widgets_.get("panel_pro");
    if (!pro) return;
    const plat::Size size = pro->getContentSize();
    // Centred and 200 narrower than the panel, the slider leaves 100 free at each end.
    auto slider = CountSlider::create({size.width - 200, 36});
    slider->setPosition(size.width / 2, size.height / 2);
    // The count grows from the right in Arabic, as the other sliders do: the
    // minus where it starts, the plus where it ends.
    look::fillInReadingDirection(*slider);
    functionCommon::setAraVersionbPosition(widgets_, {"btn_reduce", "btn_add"}, {});
    // The time and the gold over the two buttons read from their icons: at
    // their right in Arabic, across each button's middle.
    for (const char* name : {"img_time", "lab_time", "img_gold", "lab_dm_count"})
        if (auto* part = widgets_.get(name)) functionCommon::mirrorAcrossMiddleForArabic(*part);
    slider->onValueChanged(plat::weakly(this, &ArmyProductController::sliderMoved));
    slider->onReleased(plat::weakly(this, &ArmyProductController::sliderRelease));
    slider_ = slider.get();
    pro->addChild(slider);
}

void ArmyProductController::initArmyList() {
    auto* list = widgets_.get<plat::ui::ListView>("armyListView");
    if (!list) return;
    for (int64_t id : kind_.troopIDs) {
        auto cell = ArmyCellNew::create({id, plat::weakly(this, &ArmyProductController::armyCellClick)});
        cell->setName("army_cell_" + std::to_string(id));
        // Cells stand in the same order as kind_.troopIDs; selectFirst relies on this when it uses
        // a position in one as a position in the other. The pointers do not own the cells, the
        // list does.
        ArmyCellArray_.push_back(cell.get());
        list->pushBackCustomItem(cell);
    }
    list->doLayout();
}

void ArmyProductController::selectFirst() {
    // Counts from 1. It stays at the first cell when the wanted kind is not in the list or no
    // normal kind is unlocked.
    size_t index = 1;
    if (firstTroopID_) {
        for (size_t i = 0; i < kind_.troopIDs.size(); ++i)
            if (kind_.troopIDs[i] == *firstTroopID_) index = i + 1;
    } else {
        // The last unlocked normal kind of the list.
        for (size_t i = 0; i < kind_.troopIDs.size(); ++i) {
            const int64_t id = kind_.troopIDs[i];
            // CheckTroopLock is true for an unlocked kind. Elite ids start at kFirstEliteID and
            // are passed over; later matches overwrite earlier ones, so the last one wins.
            if (id < kFirstEliteID && mgr<BarracksMgr>().CheckTroopLock(id)) index = i + 1;
        }
    }
    // An empty list ends here with no cell selected.
    if (index > ArmyCellArray_.size()) return;
    // The model may not know the first kind yet: the tap always rebuilds.
    curTroopID_ = 0;
    ArmyCellArray_[index - 1]->cellClick();
    delays_ += scheduleOnce([this, index] { slideListTo(index); }, kDelay);
}

void ArmyProductController::slideListTo(size_t index) {
    auto* list = widgets_.get<plat::ui::ListView>("armyListView");
    if (!list) return;
    // The chosen cell third from the left where the list allows it.
    const float lowest = list->getContentSize().width - list->getInnerContainerSize().width;
    // Cells 1 to 3 leave the list at its start; cell 5 moves it two cell steps to the left, though
    // never past the last cell. When all cells fit, lowest is positive: the inner min turns it
    // into 0, as std::clamp needs a lower bound that does not exceed the upper one.
    const float x = std::clamp((3.0f - static_cast<float>(index)) * kCellStep, std::min(lowest, 0.0f), 0.0f);
    list->moveContentTo({x, list->getInnerContainerPosition().y}, kSlideTime);
}

// ---- the chosen kind ----

void ArmyProductController::armyCellClick(ArmyCellNew& cell) {
    // A second tap on the chosen cell would otherwise reset the count the player has set.
    if (&cell == SelectedCell_) return;
    if (SelectedCell_) SelectedCell_->unselected();
    SelectedCell_ = &cell;
    curTroopID_ = cell.getTroopID();
    // The cost cells come before initArmyData, whose refreshRes writes the needed amounts into
    // them. curTroopID_ has to be set before either, since all the steps below read it.
    initResourceCells();
    initArmyData(true);
    setTitleAndIcon();
    setIdleCount();
    setStars();
    setValues();
    setSkills();
}

void ArmyProductController::initResourceCells() {
    // The array holds bare pointers to children of the panel, so cells and entries are dropped
    // together before new ones are made. A kind without a cost is left with no cells.
    for (auto& [id, cell] : ResourceCellArray_) cell->removeFromParent(true);
    ResourceCellArray_.clear();
    auto* panel = widgets_.get("panel_list_resource");
    if (!panel) panel = widgets_.get("panel_resource");
    if (!panel) return;
    const auto cost = TroopLT::GetRecruitCond(curTroopID_, levelOf(curTroopID_));
    if (!cost || cost->empty()) return;
    const plat::Size size = panel->getContentSize();
    // Each cost gets an equal column with its cell in the middle: three costs in a panel 600 wide
    // have columns of 200, and a cell 80 wide stands at x 60 in the first one, or at 460 where the
    // reading order puts it at the right.
    const float width = size.width / static_cast<float>(cost->size());
    size_t index = 0;
    for (const auto& [resource, amount] : *cost) {
        auto cell = ResourceCell::create(resource);
        cell->setName("resource_cell_" + std::to_string(resource));
        // The first cost where a line starts: at the right in Arabic.
        const float x = width * static_cast<float>(functionCommon::readingColumn(index++, cost->size()));
        cell->setPosition(x + (width - cell->getContentSize().width) / 2,
                          (size.height - cell->getContentSize().height) / 2);
        ResourceCellArray_.push_back({resource, cell.get()});
        panel->addChild(cell);
    }
}

void ArmyProductController::initArmyData(bool freshCount) {
    const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(curTroopID_);
    eliteArmy_ = curTroopID_ >= kFirstEliteID;
    // An elite kind takes the unlock branch even when its item is unlocked, so it is not trained
    // from here. A kind for which the model has no item counts as locked.
    const bool unlocked = item && item->isUnlocked() && !eliteArmy_;
    for (const char* name : {"panel_cond", "btn_goto_unlock"}) setShown(widgets_, name, !unlocked);
    for (const char* name : {"panel_resource", "btn_product_army", "btn_pro_instant"})
        setShown(widgets_, name, unlocked);
    if (unlocked) {
        // Kept at 0 or more, because it is the upper bound of the std::clamp below, whose lower
        // bound is 0.
        maxTrainValue_ = std::max<int64_t>(0, BarracksLogic::GetCanProductMaxSize(curTroopID_, kind_.buildingType));
        // A fresh count is half the maximum, rounded up; a kept one stays
        // within the new maximum.
        // and the guide that trains this kind asks for its own count.
        const GuideMgr::GuideTroop guided = mgr<GuideMgr>().getCurGuideTroop();
        // With a maximum of 25 a fresh count is 13, while a kept count of 30 falls to 25. A guide
        // that asks for 10 gets only 6 if the maximum is 6. The count is settled before the
        // slider's range changes, so a slider that calls back on the new range cannot alter it.
        int64_t count = freshCount ? (maxTrainValue_ + 1) / 2 : std::clamp<int64_t>(trainValue_, 0, maxTrainValue_);
        if (freshCount && guided.troopsID == curTroopID_) count = std::min(guided.count, maxTrainValue_);
        if (slider_) {
            slider_->setMaximumValue(static_cast<double>(maxTrainValue_));
            // A slider already at this count has no move to report, so count and cost are
            // refreshed directly. Otherwise setValue leads to sliderMoved, which does both.
            if (slider_->getValue() == static_cast<double>(count)) {
                trainValue_ = count;
                refreshRes();
            } else {
                slider_->setValue(static_cast<double>(count));
            }
        } else {
            trainValue_ = count;
            refreshRes();
        }
        // Ends the grey that refreshRes puts on the costs and judges both buttons for the new
        // count.
        sliderRelease();
        setShown(widgets_, "panel_pieces", true);
    } else {
        const auto unlock = TroopLT::isUnlockByTatter(curTroopID_, 1);
        lockKey_ = unlock.itemID;
        piecesUnlock_ = unlock.byPieces;
        auto* cond = widgets_.get<plat::ui::Text>("label_cond");
        auto* go = button("btn_goto_unlock");
        std::string title;
        // Pieces are tested first, so an elite kind that unlocks by pieces shows its pieces as
        // well. With 30 of 50 pieces owned the button offers to get more, with 50 it offers to
        // unlock. A normal kind without pieces is pointed to research.
        if (unlock.byPieces) {
            const double owned = mgr<BagMgr>().GetCountByOID(unlock.itemID);
            setShown(widgets_, "panel_pieces", true);
            if (cond) cond->setString(i18nText("collect_pieces_unlock"));
            isDesignPageEnough_ = owned >= unlock.count;
            title = i18nText(isDesignPageEnough_ ? "open_slot_btn_text" : "btn_title_getresource");
        } else if (eliteArmy_) {
            setShown(widgets_, "panel_pieces", false);
            if (cond) cond->setString(DescriptionLT::GetDes(curTroopID_).value_or(""));
            title = i18nText("btn_title_getresource");
        } else {
            setShown(widgets_, "panel_pieces", false);
            if (cond) cond->setString(i18nText("unlock_science"));
            title = i18nText("str_goToUnlock");
        }
        if (go) go->setButtonLabelString(title);
    }
    updatePieces();
}

void ArmyProductController::setTitleAndIcon() {
    setText(widgets_, "lab_title",
            i18nText("name_level",
                     {{"name", DescriptionLT::GetName(curTroopID_)}, {"level", std::to_string(levelOf(curTroopID_))}}));
    if (auto* img = widgets_.get<plat::ui::ImageView>("img_army"))
        if (auto icon = DescriptionLT::GetIcon(curTroopID_)) img->loadTexture("#" + *icon);
}

void ArmyProductController::setIdleCount() {
    setText(widgets_, "lab_own",
            i18nText("troop_lab_own", {{"value", std::to_string(mgr<BarracksMgr>().GetIdleTroopCount(curTroopID_))}}));
}

void ArmyProductController::setStars() {
    auto* panel = widgets_.get("panel_star");
    if (!panel) return;
    panel->removeAllChildren();
    addTroopStars(panel, TroopLT::GetLevel(curTroopID_));
}

void ArmyProductController::setValues() {
    TroopInfoWin::fillValueLines(widgets_, TroopLT::GetTroopInfo(curTroopID_, levelOf(curTroopID_)),
                                 {{"lab_sky", "str_sky_attack_format", "RangeAttack"},
                                  {"lab_ground", "str_ground_attack_format", "Attack"},
                                  {"lab_life", "str_life_format", "HP"},
                                  {"lab_range", "str_attack_length", "Range"}},
                                 numberText);
}

void ArmyProductController::setSkills() {
    auto* panel = widgets_.get("panel_skill");
    if (!panel) return;
    panel->removeAllChildren();
    float x = 0;
    int index = 0;
    for (const auto& entry : TroopLT::GetAllLevelExProperty(curTroopID_)) {
        auto cell = ArmySkillCell::create(entry.key, entry.level, curTroopID_);
        cell->setName("skill_cell_" + std::to_string(++index));
        cell->setPosition(x, (panel->getContentSize().height - cell->getContentSize().height) / 2);
        x += cell->getContentSize().width;
        panel->addChild(cell);
    }
}

void ArmyProductController::updatePieces() {
    if (!curTroopID_) return;
    const int64_t level = levelOf(curTroopID_);
    const auto needed = TroopLT::GetUpgradePieces(curTroopID_, level);
    const auto piece = TroopLT::isUnlockByTatter(curTroopID_, 2);
    const double owned = piece.itemID ? mgr<BagMgr>().GetCountByOID(piece.itemID) : 0;
    // Reads "30/50", or "30/MAX" when the table gives no number of pieces for the next level.
    setText(widgets_, "lab_pieces_count", numberText(owned) + "/" + (needed ? numberText(*needed) : "MAX"));
    auto* panel = widgets_.get("panel_pieces");
    if (!panel || !piece.itemID) return;
    // The icon is made once, on the first kind that has pieces; later kinds only swap its picture
    // through the setter that came with it. The panel owns the layer and piecesIcon_ just points
    // to it.
    if (!piecesIcon_) {
        auto made = functionCommon::crateTroopPieces(piece.itemID, true, std::nullopt);
        if (!made.layer) return;
        made.layer->setName("troop_pieces_icon");
        made.layer->setScale(0.8f);
        if (auto* img = widgets_.get("img_pieces")) {
            // Centred where the layout's placeholder is: placed by its corner
            // it stood over the value panel.
            made.layer->setAnchorPoint(img->getAnchorPoint());
            made.layer->setPosition(img->getPosition());
            img->setVisible(false);
        }
        piecesIcon_ = made.layer.get();
        setPiecesImage_ = made.setTroopImgae;
        panel->addChild(made.layer);
    } else if (setPiecesImage_) {
        setPiecesImage_(piece.itemID);
    }
}

// ---- count and cost ----

void ArmyProductController::sliderMoved(double value) {
    // The slider reports a double; only whole troops count, so 7.9 trains 7.
    trainValue_ = static_cast<int64_t>(std::floor(value));
    refreshRes();
}

void ArmyProductController::refreshRes() {
    setText(widgets_, "lab_count", std::to_string(trainValue_));
    const auto check = BarracksLogic::IsCanProductTroop(curTroopID_, static_cast<double>(trainValue_), trainPercentage_,
                                                        troopPercentage_);
    // Without an answer the last cost, time and lack flag stay as they were.
    if (!check) return;
    // The bonuses of the first check serve as long as the screen lives.
    trainPercentage_ = check->speedBonus;
    troopPercentage_ = check->reduction;
    lackFlag_ = check->state == StateDefine::OperateState::ResourceLack;
    for (const auto& [resource, cell] : ResourceCellArray_) {
        auto line = check->ResourceCond.find(resource);
        if (line == check->ResourceCond.end()) continue;
        // Grey marks the costs as still moving; sliderRelease turns them white again, so a caller
        // outside a drag has to call it afterwards.
        cell->setValueColor(kProductGrey);
        cell->setNeed(line->second.needed);
    }
    // While a batch runs, the label belongs to its countdown. The time for the chosen count is
    // still stored below, so that stopTimerUpdate can show it when the batch ends.
    if (!timeInfo_) setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(check->RecruitTime));
    auto gold = check->InstantCraft.find(objectCateID::GOLD);
    setText(widgets_, "lab_dm_count", numberText(gold == check->InstantCraft.end() ? 0 : gold->second));
    recruitTime_ = check->RecruitTime;
}

void ArmyProductController::sliderRelease() {
    for (const auto& [resource, cell] : ResourceCellArray_) cell->setValueColor(plat::colors::White);
    // Instant training spends gold: one request at a time, until its answer.
    if (auto* b = button("btn_pro_instant"))
        b->setButtonEnabled(trainValue_ > 0 && mgr<BarracksMgr>().trainingsOut() == 0);
    // During a batch this is the speed-up button, which needs neither a count nor resources.
    // Otherwise it needs at least one troop and no lack of resources.
    if (auto* b = button("btn_product_army")) b->setButtonEnabled(timeInfo_ || (trainValue_ > 0 && !lackFlag_));
}

void ArmyProductController::btnSliderDownCheck() {
    // setValue updates trainValue_ through sliderMoved, so sliderRelease already judges the
    // lowered count. At 0 the slider stays where it is.
    if (trainValue_ > 0 && slider_) slider_->setValue(static_cast<double>(trainValue_ - 1));
    sliderRelease();
}

void ArmyProductController::btnSliderUpCheck() {
    if (trainValue_ < maxTrainValue_ && slider_) slider_->setValue(static_cast<double>(trainValue_ + 1));
    sliderRelease();
}

// ---- actions ----

void ArmyProductController::trainAction() {
    // The same button serves two purposes: with a batch running it opens the item screen to speed
    // that batch up, and no new training starts.
    if (timeInfo_) {
        navigator().pushViewController(
            VARO_SCREEN("UseItemsController"),
            QueueLogic::speedUpArgs(kind_.QueueType, timeInfo_->timeID, QueueLogic::speedTitle(kind_.QueueType),
                                    objectCateID::SEEP_UP_ITEM),
            false);
        return;
    }
    if (trainValue_ <= 0 || lackFlag_) return;
    mgr<BarracksMgr>().ProductTroop(curTroopID_, trainValue_, PM::PM_Resources);
}

void ArmyProductController::instantAction() {
    if (trainValue_ <= 0 || mgr<BarracksMgr>().trainingsOut() > 0) return;
    // A lack of resources does not stop instant training; it only changes the mode sent. The
    // button is judged again right after the request, and once more when TrainingAnswered arrives.
    mgr<BarracksMgr>().ProductTroop(curTroopID_, trainValue_, lackFlag_ ? PM::PM_Replace : PM::PM_Instant);
    sliderRelease();
}

void ArmyProductController::infoAction() {
    ScreenRegistry::global().open(VARO_SCREEN("TroopInfoWin"), {{"troopID", curTroopID_}});
}

void ArmyProductController::piecesAction() {
    auto* panel = widgets_.get("panel_pieces");
    if (!panel || !panel->isVisible()) return;
    ScreenRegistry::global().open(VARO_SCREEN("TroopUpgradeWin"), {{"troopID", curTroopID_}});
}

void ArmyProductController::btnGotoUnlock() {
    // For the troop buildings an elite kind goes to the roulette screen before pieces are looked
    // at. The wall has no such branch and goes on to the tests below.
    if (eliteArmy_ && kind_.eliteBranch) {
        navigator().pushViewController(VARO_SCREEN("RouletteController"), plat::Record::object(), false);
        return;
    }
    auto* pieces = widgets_.get("panel_pieces");
    // While the unlock button shows, initArmyData keeps the pieces panel visible just for a kind
    // that unlocks by pieces, so its visibility stands for that case. isDesignPageEnough_ and
    // lockKey_ were then set for the same kind.
    if (pieces && pieces->isVisible()) {
        if (isDesignPageEnough_)
            mgr<BarracksMgr>().ReqUnlockTroop(curTroopID_);
        else
            functionCommon::getItemsByItemID(lockKey_);
        return;
    }
    ResearchInstitute::goToUnlockResearch(kind_.researchCategory);
}

// ---- the queue ----

void ArmyProductController::startTimer() {
    // Clears the previous batch first, so repeated events never leave two timers or stale cell
    // animations. It also gives the idle look that remains when the queue turns out to be empty.
    stopTimerUpdate();
    auto queues = QueueLogic::GetTimeQueue(kind_.QueueType);
    if (!queues || queues->empty() || !queues->front().timeInfo) return;
    // Only the first batch of the queue is shown and counted down.
    const QueueRecord& batch = queues->front();
    timeInfo_ = batch.timeInfo;
    setText(widgets_, "lab_product", i18nText("speed_up"));
    auto* train = button("btn_product_army");
    if (train) train->setButtonEnabled(true);
    showRemaining();
    timerKey_ = schedule([this](double) { showRemaining(); }, 1.0);
    if (train) {
        // The animation is made for the first batch and afterwards only hidden and shown again. It
        // is stretched to the button's size, and an animation without a size keeps its scale,
        // which avoids a division by zero.
        if (!busyArmature_) {
            busyArmature_ = functionCommon::createArmature("DiKuai", "Animation1");
            busyArmature_->setName("armature_busy");
            train->addChild(busyArmature_, 10);
        }
        const plat::Size size = train->getContentSize();
        const plat::Size own = busyArmature_->getContentSize();
        if (own.width > 0 && own.height > 0) {
            busyArmature_->setScaleX(size.width / own.width);
            busyArmature_->setScaleY(size.height / own.height);
        }
        busyArmature_->setPosition(size.width / 2, size.height / 2);
        busyArmature_->setVisible(true);
    }
    // A batch the model does not list still counts down, but no cell is animated.
    auto producing = mgr<BarracksMgr>().producingTroop().find(timeInfo_->timeID);
    if (producing == mgr<BarracksMgr>().producingTroop().end()) return;
    for (ArmyCellNew* cell : ArmyCellArray_)
        for (const auto& [troopID, count] : producing->second)
            if (troopID == cell->getTroopID()) cell->startProductAnimation();
}

void ArmyProductController::stopTimerUpdate() {
    setText(widgets_, "lab_product", i18nText("troop_btn_train"));
    if (busyArmature_) busyArmature_->setVisible(false);
    // Cleared before anything judges the buttons again: while it is set, the train button counts
    // as speed-up and refreshRes leaves the time label alone.
    timeInfo_.reset();
    setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(recruitTime_));
    timerKey_.cancel();
    for (ArmyCellNew* cell : ArmyCellArray_) cell->stopProductAnimation();
}

void ArmyProductController::showRemaining() {
    // Nothing here counts down; each tick just reads the remaining time again.
    if (timeInfo_) setText(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(timeInfo_->remaining));
}

void ArmyProductController::updateTimeQueue(const std::string& type, int64_t queueType) {
    if (queueType != kind_.QueueType) return;
    // ADD and REMOVE change the timer first and then refill the view, because refreshRes and
    // sliderRelease look at timeInfo_. Both start from a fresh count. CHANGE, such as a shortened
    // time, only restarts the countdown and keeps the player's count.
    if (type == "ADD") {
        startTimer();
        updateTroopData(true);
    } else if (type == "REMOVE") {
        stopTimerUpdate();
        updateTroopData(true);
    } else if (type == "CHANGE") {
        startTimer();
    }
}

// ---- the model ----

void ArmyProductController::onTroopEvent(int64_t about) {
    // The subscriptions are made in init, before the widgets exist. An event that comes in between
    // can be dropped, since loadView fills the view from the model itself.
    if (!viewBuilt_) return;
    // An event about the chosen kind (its unlock, its level) starts from a
    // fresh count; any other keeps what the player chose.
    updateTroopData(about == curTroopID_);
}

void ArmyProductController::updateTroopData(bool freshCount) {
    // With no kind chosen there is nothing to refill.
    if (!curTroopID_) return;
    refreshRes();
    setValues();
    initArmyData(freshCount);
    sliderRelease();
    setIdleCount();
    setTitleAndIcon();
    setSkills();
}

// ---- the tutorial ----

void ArmyProductController::addGuide() {
    GuideMgr& guide = mgr<GuideMgr>();
    namespace G = WholeDefine::guideID;
    guide.SetGuideWidget(G::op_ProductTank, 7, widgets_.get("btn_pro_instant"),
                         plat::weakly(this, [](ArmyProductController& s, plat::Node&) { s.instantAction(); }));
    guide.SetGuideWidget(G::op_soldierLevelUp, 5, widgets_.get("panel_pieces"));
    // The wall's step points at the button that is shown for the chosen kind: train when it is
    // unlocked, unlock when it is not. This is why addGuide has to run after the first kind is
    // chosen.
    const char* wallStep = mgr<BarracksMgr>().CheckTroopLock(curTroopID_) ? "btn_product_army" : "btn_goto_unlock";
    guide.SetGuideWidget(G::op_CityWall, 10, widgets_.get(wallStep));
    for (int64_t id : {G::op_ProductTank, G::op_CityWall}) guide.dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

void ArmyProductController::onCleanup() {
    mgr<ResLoadMgr>().unloadUITexturePacker("taitantp");
    mgr<ResLoadMgr>().unloadUITexturePacker("armytp");
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile("ArmyProductTP.plist");
    // These listeners and the timer hold a bare this, so they end here, before the base cleans up.
    listening_.clear();
    timerKey_.cancel();
    delays_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {

std::optional<int64_t> firstOf(const plat::Record& args) {
    // A missing or non-numeric id gives none, and selectFirst then makes its own choice, unless a
    // guide names a kind.
    if (!args.is_object() || !args.contains("curTroopID") || !args["curTroopID"].is_number()) return std::nullopt;
    return args["curTroopID"].get<int64_t>();
}

// args: {curTroopID}: the kind chosen first; {ObjectID, PrivateID}: the building.
const ScreenRegistration VARO_UNIQUE_NAME(barracksScreen){
    "ArmyProductController", ScreenKind::Screen,
    [](const plat::Record& args) { return ArmyProductController::create(firstOf(args)); },
    ScreenOptions().demo(R"({"ObjectID": 20002, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(armouredScreen){
    "ArmorProductController", ScreenKind::Screen,
    [](const plat::Record& args) { return ArmorProductController::create(firstOf(args)); },
    ScreenOptions().demo(R"({"ObjectID": 20017, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(airportScreen){
    "PlaneProductController", ScreenKind::Screen,
    [](const plat::Record& args) { return PlaneProductController::create(firstOf(args)); },
    ScreenOptions().demo(R"({"ObjectID": 20018, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(wallScreen){
    "DefenceProductController", ScreenKind::Screen,
    [](const plat::Record& args) { return DefenceProductController::create(firstOf(args)); },
    ScreenOptions().demo(R"({"ObjectID": 20001, "PrivateID": 1})")};

}  // namespace

}  // namespace varo
