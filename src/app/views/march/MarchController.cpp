/*
 * Lets the player pick an idle commander and troops, then sends them off. buildList() shows hero
 * rows until a commander is chosen and troop rows afterwards; the counts land in
 * selectedTroopList_, from which population, load and the requests are worked out.
 * updatePopulation(), updateLoad() and updateTime() follow a change of choice, refresh the labels
 * and decide through setMarchEnabled() whether March can be tapped. chooseHero() has to come
 * before buildList() and these updates, as they read the commander and limit it sets.
 * btnMarchCallback() sends the march and takes the screen off the stack.
 */
#include "app/views/march/MarchController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/BattleLogic.h"
#include "app/logic/MarchRules.h"
#include "app/models/ErrHandle.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/march/MarchHeroListView.h"
#include "app/views/march/MarchTroopListView.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {

// Keeps entries and order, and gives them the pair form that ArmyMgr's requests and sorting are
// called with.
KeyValueList asPairs(const CityCmd::AmountList& list) {
    KeyValueList pairs;
    for (const auto& t : list) pairs.emplace_back(t.key, t.value);
    return pairs;
}

}  // namespace

// This and the next three functions just pass on to marchopener, so the record's format is defined
// there and not here.
MarchController::Param MarchController::fromRecord(const plat::Record& args) { return marchopener::paramOf(args); }

plat::Record MarchController::toRecord(const Param& param) { return marchopener::recordOf(param); }

void MarchController::March(const Param& param) { marchopener::march(param); }

void MarchController::callback() { marchopener::dropProtection(); }

std::shared_ptr<MarchController> MarchController::create(const Param& param) {
    return plat::makeNode<MarchController>(param);
}

void MarchController::translateWidget() { setTitle(i18nText("march")); }

UIPushButton* MarchController::marchButton() const { return widgets_.get<UIPushButton>("btn_march"); }
UIPushButton* MarchController::allQueueButton() const { return widgets_.get<UIPushButton>("btn_all_queue"); }

// The latest call wins, so a caller gives its own condition and the shared ones are added here.
// With a limit of 1000, a population of 1000 passes, while 1001 keeps the button off even for
// enabled = true.
void MarchController::setMarchEnabled(bool enabled) {
    // Never past the limit, whichever display spoke last.
    if (auto* b = marchButton()) b->setButtonEnabled(enabled && !sent_ && chosenPopulation() <= marchLimit());
}

// Weighs each count by the troop's population: 100 of a kind worth 1 and 50 of a kind worth 2 make
// 200.
double MarchController::chosenPopulation() const {
    double taken = 0;
    for (const auto& [id, count] : selectedTroopList_) taken += TroopLT::GetPopulation(id) * static_cast<double>(count);
    return taken;
}

// blockCate_ is settled before buildList(), which hands it to the troop rows, and layOut() comes
// before the labels and the list, which need its widgets and edges. The lone commander is tried
// last, because that takes a finished hero list.
void MarchController::init(const Param& param) {
    param_ = param;
    setName(kName);
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    // A category given by the caller wins. The map is asked only for a march outside the campaign
    // that has a point; if it has no block there, blockCate_ keeps its initial value.
    if (param_.blockCate)
        blockCate_ = *param_.blockCate;
    else if (param_.mType != bq::BattleQueue_PVE && param_.point)
        if (auto block = mgr<WorldMapMgr>().GetPointData(*param_.point)) blockCate_ = block->GetBlockCate();
    auto& armies = mgr<ArmyMgr>();
    armies.SaveIsFromSearch(param_.isFromSearch);
    if (param_.point) armies.SaveIsFromSearchPoint(*param_.point);
    layOut();
    resetLabels();
    buildList();
    heroes_events_ = mgr<HeroMgr>().addModuleEventListener<HeroMgr::HeroChanged>(
        plat::weakly(this, [](MarchController& s, const HeroMgr::HeroChanged&) { s.modelsChanged(); }));
    troops_events_ = mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(
        plat::weakly(this, [](MarchController& s, const BarracksMgr::TroopsChanged&) { s.modelsChanged(); }));
    chooseTheOnlyCommander();
}

void MarchController::chooseTheOnlyCommander() {
    // Once a screen: a player who went back to the list keeps it.
    if (onlyCommanderTried_ || selectedHero_ || !heroList_) return;
    // Marked only once a hero list is up, so a screen opened without idle heroes or troops keeps
    // its one try for modelsChanged().
    onlyCommanderTried_ = true;
    // With two or more idle heroes the choice is the player's, unless a guide is running; then the
    // first row is taken.
    if (heroes_.size() == 1 || mgr<GuideMgr>().InGuide()) heroList_->setFirstHeroSelected();
}

void MarchController::layOut() {
    const float height = getContentSize().height;
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Set before the load is checked, so buildList() has a top edge even without the layout.
    listTop_ = height - kTitleBarHeight;
    if (!loaded) return;
    loaded->root->setContentSize(getContentSize());
    addChild(loaded->root, kLayoutZ);
    if (auto* top = widgets_.get("panel_top")) {
        // Puts the top panel right under the title bar: a height of 1000, a title bar of 100 and a
        // panel 80 high give y = 820, which then becomes the list's top edge.
        top->setPosition(top->getPositionX(), height - kTitleBarHeight - top->getContentSize().height);
        listTop_ = top->getPositionY();
    }
    if (auto* buttons = widgets_.get("panel_btn"))
        // The totals row stands in the top of the bottom panel here, so the
        // list stops above it rather than reaching into it.
        listBottom_ = buttons->getPositionY() + buttons->getContentSize().height;
    troopRow::setUpChoiceButtons(widgets_, i18nText("march"));
    functionCommon::bindButton(marchButton(), this, &MarchController::btnMarchCallback);
    functionCommon::bindButton(allQueueButton(), this, &MarchController::btnAllQueueCallback);
    addGuide();
    troopRow::setUpEmptyTips(widgets_);
    setText(widgets_, "lab_pop", i18nText("str_march_pop"));
    setShown(widgets_, "panel_support_tip", false);
    setShown(widgets_, "panel_food", false);
    // Mirrors the row for Arabic: at a width of 640, a label at x = 100 with anchor 0 moves to x =
    // 540 with anchor 1, so it keeps its margin and grows leftwards.
    if (functionCommon::isArabLanguageVersion())
        for (const char* name : {"lab_pop", "img_population", "lab_troop_count", "lab_troop_limit_count"})
            if (auto* n = widgets_.get(name)) {
                n->setPosition(getContentSize().width - n->getPositionX(), n->getPositionY());
                n->setAnchorPoint({1.0f - n->getAnchorPoint().x, n->getAnchorPoint().y});
            }
}

void MarchController::addGuide() {
    auto* march = marchButton();
    if (!march) return;
    auto& guide = mgr<GuideMgr>();
    // A step taken through the guide runs the same handler as the button, so both send the march
    // in the same way.
    auto action = plat::weakly(this, [](MarchController& s, plat::Node&) { s.btnMarchCallback(); });
    guide.SetGuideWidget(WholeDefine::guideID::op_PveOne, 10, march, action);
    guide.SetGuideWidget(WholeDefine::guideID::op_PveTwo, 8, march, action);
    // The longer second campaign guide marches twice.
    if (!guide.getPVETwoFlag()) guide.SetGuideWidget(WholeDefine::guideID::op_PveTwo, 13, march, action);
    // A guide layer waiting for this screen moves on one step.
    for (int64_t id : {WholeDefine::guideID::op_PveOne, WholeDefine::guideID::op_PveTwo})
        guide.dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

// Shows an empty choice. The colour is reset along with the text, because updatePopulation() may
// have marked the count as over the limit.
void MarchController::resetLabels() {
    setText(widgets_, "lab_max_resource", i18nText("troop_lab_load", {{"value", "0"}}));
    if (auto* count = widgets_.get<plat::ui::Text>("lab_troop_count")) {
        count->setString("0");
        count->setTextColor(macros::COLOR_WHITE);
    }
    setText(widgets_, "lab_troop_limit_count", "/0");
    troopRow::placeCounts(widgets_, kCaptionGap);
}

// The screen's children own the views and these members are bare pointers, so each is cleared
// together with its view. The troop list's time handle is stopped before the view goes.
void MarchController::removeList() {
    if (troopList_) {
        troopList_->stopTimeHandle();
        troopList_->removeFromParent();
        troopList_ = nullptr;
    }
    if (heroList_) {
        heroList_->removeFromParent();
        heroList_ = nullptr;
    }
}

// Reads idle heroes and troops anew and shows one of four states: no-hero tip, no-troop tip, hero
// rows or troop rows. With neither heroes nor troops only the hero tip appears. In both tip states
// heroList_ and troopList_ are left null, which is why callers test them before use.
void MarchController::buildList() {
    heroes_ = BattleLogic::GetCurCityIdleHeroList();
    troops_ = BattleLogic::GetCutCityIdleTroop(true);
    const bool withHeroes = !heroes_.empty();
    const bool withTroops = !troops_.empty();
    setShown(widgets_, "lab_not_hero_tip", !withHeroes);
    setShown(widgets_, "panel_not_troop_tip", withHeroes && !withTroops);
    setShown(widgets_, "panel_top", withHeroes && withTroops);
    if (auto* b = allQueueButton()) b->setButtonEnabled(withHeroes && withTroops);
    removeList();
    if (!withHeroes || !withTroops) return;
    // The list fills the space between the panels: a top of 820 and a bottom of 200 give a height
    // of 620. max() stops it from going negative on a very low screen.
    const plat::Size size{kListWidth, std::max(0.0f, listTop_ - listBottom_)};
    const float x = (getContentSize().width - kListWidth) / 2;
    if (selectedHero_) {
        MarchTroopListView::Param p;
        p.hero = selectedHero_;
        p.troopList = troops_;
        p.callback = plat::weakly(this, [](MarchController& s, MarchHeroCell& row) { s.unSelectCallback(row); });
        p.sliderCallback = plat::weakly(
            this, [](MarchController& s, int64_t troopID, int64_t count) { s.sliderCallback(troopID, count); });
        p.viewSize = size;
        p.isEnenmy = param_.isEnenmy;
        p.blockCate = blockCate_;
        auto view = MarchTroopListView::create(std::move(p));
        view->setPosition(x, listBottom_);
        troopList_ = view.get();
        // One step below the layout, so that the layout's panels are drawn over the list.
        addChild(view, kLayoutZ - 1);
    } else {
        auto view = MarchHeroListView::create(
            {heroes_, plat::weakly(this, [](MarchController& s, MarchHeroCell& row) { s.selectCallback(row); }), size});
        view->setPosition(x, listBottom_);
        heroList_ = view.get();
        addChild(view, kLayoutZ - 1);
    }
}

// The one place that sets the commander, the id and the limit, so the three agree. Null gives an
// empty id and a limit of 0, which a positive population exceeds, so March stays off.
void MarchController::chooseHero(const HeroItem* hero) {
    selectedHero_ = hero;
    selectHeroID_ = hero ? std::optional<ObjectIdPair>(hero->id()) : std::nullopt;
    LimitCount_ = hero ? BattleLogic::GetCurCityBattlePeopleLimit(selectHeroID_) : 0;
}

// The hero is read first, since btnAllQueueCallback() can rebuild the list and remove this row.
// That last call also fills in a suggested army and swaps hero rows for troop rows; nothing else
// here runs buildList().
void MarchController::selectCallback(MarchHeroCell& row) {
    chooseHero(row.hero());
    selectedTroopList_.clear();
    updatePopulation(true);
    updateTime();
    updateLoad();
    btnAllQueueCallback();
}

// The commander is cleared before buildList(), which picks hero or troop rows by it. The row
// passed in is left unused; it belongs to the troop list that buildList() removes.
void MarchController::unSelectCallback(MarchHeroCell&) {
    chooseHero(nullptr);
    selectedTroopList_.clear();
    buildList();
    updatePopulation(true);
    updateTime();
    updateLoad();
}

// Fills in a suggested army for the chosen commander or, with none chosen, for the idle one of the
// highest level; levels 12, 30 and 30 give the first of the two 30s. `hero` stays local until an
// army is found, so without one the current choice is left as it was.
void MarchController::btnAllQueueCallback() {
    // Read now, because buildList() below replaces the troop list that knows the chosen titan.
    taitanID_ = troopList_ ? troopList_->getTaiTanID() : std::nullopt;
    troops_ = BattleLogic::GetCutCityIdleTroop(true);
    const HeroItem* hero = selectedHero_;
    if (!hero) {
        // The idle commander of the highest level.
        for (const HeroItem* h : BattleLogic::GetCurCityIdleHeroList())
            if (!hero || h->lv_ > hero->lv_) hero = h;
    }
    if (!hero) return;
    auto army = BattleLogic::GetMaxArmyList(hero->id(), param_.point, param_.maxCount, true);
    if (!army) return;
    chooseHero(hero);
    // Hands the new commander's limit to BarracksMgr before the troop rows are made.
    updatePopulation(true);
    selectedTroopList_.clear();
    buildList();
    if (!troopList_) return;
    CityCmd::AmountList sorted;
    for (const auto& [key, value] : mgr<ArmyMgr>().SortArmyTrooplist(asPairs(army->army)))
        sorted.push_back({key, value});
    // Fits the sorted army into the commander's limit by population; the opener's maxCount was
    // already given to GetMaxArmyList() above.
    const auto taken =
        marchrules::fillByPopulation(sorted, LimitCount_, [](int64_t id) { return TroopLT::GetPopulation(id); });
    for (const auto& t : taken) {
        // store() sets a count and does not add to it, so a slider reporting the same value back
        // would change nothing.
        store(t.key, t.value);
        troopList_->setTroopSlider(t.key, t.value);
    }
    // The rows are new, so the titan remembered at the start has to be put back, provided there is
    // a row for it.
    if (taitanID_ && troopList_->hasTitanRow()) troopList_->setTaitanCellTaitanID(*taitanID_);
    updatePopulation(false);
    updateLoad();
    updateTime();
}

// The count is stored first, because the three updates work from selectedTroopList_.
void MarchController::sliderCallback(int64_t troopID, int64_t count) {
    store(troopID, count);
    updateLoad();
    updatePopulation(false);
    updateTime();
}

// A count of 0 or less removes the kind, so the map holds positive counts only and an empty map
// means nothing is chosen. btnMarchCallback() relies on that when it tests for an empty list.
void MarchController::store(int64_t troopID, int64_t count) {
    if (count <= 0)
        selectedTroopList_.erase(troopID);
    else
        selectedTroopList_[troopID] = count;
    setMarchEnabled(!selectedTroopList_.empty());
}

// The smaller of the commander's limit and the opener's maxCount: 5000 and 3000 give 3000. Without
// maxCount the commander's limit stands alone.
double MarchController::marchLimit() const {
    double limit = LimitCount_;
    if (param_.maxCount && static_cast<double>(*param_.maxCount) < limit) limit = static_cast<double>(*param_.maxCount);
    return limit;
}

// newTally goes with a changed commander, whose limit BarracksMgr has to learn; a slider move
// leaves the limit as it is and passes false.
void MarchController::updatePopulation(bool newTally) {
    const double taken = chosenPopulation();
    const double limit = marchLimit();
    if (newTally) mgr<BarracksMgr>().setMaxMarchPopNum(limit);
    if (auto* count = widgets_.get<plat::ui::Text>("lab_troop_count")) {
        count->setString(functionCommon::convertkDecimalStyle(taken));
        look::showShortfall(*count, taken > limit);
    }
    // This can turn the button off but never on, so a refusal by another update is not undone
    // here.
    if (taken > limit) setMarchEnabled(false);
    setText(widgets_, "lab_troop_limit_count", "/" + functionCommon::convertNumberWithUnitKeepTwo(limit));
    troopRow::placeCounts(widgets_, kCaptionGap);
}

CityCmd::AmountList MarchController::chosenTroops() const {
    CityCmd::AmountList list;
    for (const auto& [id, count] : selectedTroopList_) list.push_back({id, count});
    return list;
}

// An army with no load cannot be sent, so this settles the button anew on each run. The label's
// figure is rounded down: 1234.9 is shown as 1234.
void MarchController::updateLoad() {
    const double load = BattleLogic::GetArmyLoadLimit(selectHeroID_, chosenTroops(), param_.point);
    setMarchEnabled(load > 0);
    setText(widgets_, "lab_max_resource",
            i18nText("troop_lab_load", {{"value", functionCommon::convertkDecimalStyle(std::floor(load))}}));
}

// The slider, the fill-up and modelsChanged() run this last, so that the missing commander's
// refusal stands over what updateLoad() decided.
void MarchController::updateTime() {
    auto* label = widgets_.get<plat::ui::Text>("lab_march_time");
    if (!selectedHero_) {
        if (label) label->setString("00:00:00");
        setMarchEnabled(false);
        return;
    }
    // The campaign shows no march time: the label is emptied, its picture hidden, and the button
    // left as the other updates set it.
    if (param_.mType == bq::BattleQueue_PVE) {
        if (label) label->setString("");
        setShown(widgets_, "img_time", false);
        return;
    }
    const double seconds = BattleLogic::GetMoveTime(selectHeroID_, param_.point.value_or(MapPoint{}), param_.mType);
    if (label) label->setString(functionCommon::getTimeStringBySeconds(seconds));
}

void MarchController::modelsChanged() {
    // The chosen commander may have left; the kept choice goes through a new
    // tally, so March sends only what the new rows settle on.
    if (selectedHero_) {
        // A commander no longer among the idle ones is dropped before buildList(), which then goes
        // back to the hero rows.
        const auto idle = BattleLogic::GetCurCityIdleHeroList();
        if (std::find(idle.begin(), idle.end(), selectedHero_) == idle.end()) chooseHero(nullptr);
    }
    const auto kept = selectedTroopList_;
    selectedTroopList_.clear();
    // Comes after the commander check, as losing the commander makes the limit 0, and before the
    // new rows are built.
    mgr<BarracksMgr>().setMaxMarchPopNum(marchLimit());
    buildList();
    resetLabels();
    if (troopList_)
        for (const auto& [id, count] : kept) {
            // A kept count is cut to what is still idle: 500 chosen with 300 left becomes 300, and
            // a kind that is gone is skipped. The counts go to the sliders, not straight into
            // selectedTroopList_.
            auto idle = std::find_if(troops_.begin(), troops_.end(), [id = id](const auto& t) { return t.key == id; });
            if (idle != troops_.end()) troopList_->setTroopSlider(id, std::min(count, idle->value));
        }
    updatePopulation(false);
    updateLoad();
    updateTime();
    // Heroes and troops that arrive after the screen opened get the choice
    // the screen makes when they are there at once.
    chooseTheOnlyCommander();
}

// The troops and the titan are read at the top, before the commander is cleared and the screen
// with its rows is popped.
void MarchController::btnMarchCallback() {
    // Stops a second request when the button is tapped again before the screen is gone.
    if (sent_) return;
    const auto troops = chosenTroops();
    const std::optional<ObjectIdPair> titan = troopList_ ? troopList_->getTaiTanID() : std::nullopt;
    bool foughtZone = false;
    const MapPoint point = param_.point.value_or(MapPoint{});
    if (!troops.empty()) {
        functionCommon::playSoundDeffect(WholeDefine::Sound::EXPEDITION);
        auto& armies = mgr<ArmyMgr>();
        const KeyValueList list = asPairs(troops);
        switch (param_.mType) {
            case bq::BattleQueue_Battle:
                armies.ReqToBattle({selectHeroID_, list, point, bq::BattleQueue_Battle, {}, {}, {}, {}, titan});
                break;
            case bq::BattleQueue_AllianceBattle:
                armies.ReqAllianceDecBattle(selectHeroID_, list, point, param_.time, titan);
                break;
            case bq::BattleQueue_AllianceHelp:
                armies.ReqToBattle(
                    {selectHeroID_, list, point, bq::BattleQueue_AllianceHelp, {}, {}, {}, param_.declareID, titan});
                break;
            case bq::BattleQueue_PVE:
                // The campaign's zones send their own battle; the clouds
                // close over this screen, which goes behind them.
                foughtZone = fightZone(list, titan);
                setShown(widgets_, "btn_march", false);
                // With the events cancelled, modelsChanged() no longer rebuilds rows or picks a
                // commander while the screen waits behind the battle.
                heroes_events_.cancel();
                troops_events_.cancel();
                break;
            default:
                plat::logf(plat::LogLevel::Warn, "MarchController: march kind {} sends nothing", param_.mType);
                break;
        }
    }
    // The campaign does not set this flag; its button was hidden in the switch instead.
    sent_ = param_.mType != bq::BattleQueue_PVE;
    // Cleared only now, because the requests and fightZone() above take selectHeroID_.
    chooseHero(nullptr);
    setMarchEnabled(false);
    gViewEvent().dispatchEvent(ViewEvents::RemoveMinMapLayer{});
    // A campaign battle plays over the zones and ends there: a march screen
    // left under it would greet the player without its button. It goes once
    // the clouds cover it, once only, and only from the top of the stack.
    auto popThis = plat::weakly(this, [](MarchController& self) {
        auto* stack = self.navigationController();
        if (stack && stack->topViewController() == &self) stack->popViewControllerAnimated(true);
    });
    // A fought zone leaves the moment of the pop to beforeFight(); in the other cases there is no
    // battle to wait for.
    if (foughtZone)
        mgr<FightMgr>().beforeFight(std::move(popThis));
    else
        popThis();
}

// Looks for the chapter among the regular ones first and the explore ones second, then for the
// zone in it. Without a zone or a commander it logs and returns false, and no battle starts.
bool MarchController::fightZone(const KeyValueList& troops, const std::optional<ObjectIdPair>& titan) {
    auto& pve = mgr<PVEMgr>();
    const ChapterItem* chapter = pve.getChapterInfoByChapterID(param_.chapterID);
    if (!chapter) chapter = pve.getExploreInfoByChapterID(param_.chapterID);
    const BarrierItem* zone = chapter ? chapter->zone(param_.zoneID) : nullptr;
    if (!zone || !selectHeroID_) {
        plat::logf(plat::LogLevel::Warn, "MarchController: no campaign zone {} of chapter {} to fight", param_.zoneID,
                   param_.chapterID);
        return false;
    }
    zone->fight(false, *selectHeroID_, troops, titan);
    return true;
}

// The events end first, so that no modelsChanged() builds new rows during the teardown; the time
// handle is stopped while the troop list is still there.
void MarchController::onCleanup() {
    heroes_events_.cancel();
    troops_events_.cancel();
    if (troopList_) troopList_->stopTimeHandle();
    mgr<BarracksMgr>().setMarchDataNil();
    SimpleControllerBase::onCleanup();
}

namespace {
// A screen opened by record goes through fromRecord() and so ends in the same create() as one
// opened with a Param.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MarchController::kName, ScreenKind::Screen,
    [](const plat::Record& args) { return MarchController::create(MarchController::fromRecord(args)); },
    ScreenOptions().demo(R"({"mType": 1, "point": {"kingdom": 2, "x": 102, "y": 103}, "isEnenmy": true})")};
}  // namespace

}  // namespace varo
