/*
 * Lets the player pick troops and at most one hero, and sends them as one march. March opens the
 * screen through the registry with a record that paramOf turns back into a Param for create;
 * loadView builds the widgets once and subscribes to hero and troop changes. From then on redraw
 * is the centre: it empties selection_, takes the limit for the hero, has fill choose an army and
 * rebuilds the rows. Slider reports and max presses then edit selection_, and updateInfo derives
 * every figure and the march button from it. BarracksMgr is given the limit and the filled counts
 * too, so onCleanup resets it.
 */
#include "app/views/fortress/FortressMarchController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/troops/MarchHeroCell.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/BattleLogic.h"
#include "app/logic/MarchRules.h"
#include "app/models/ErrHandle.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr float kCaptionGap = 8;

// The widget is used without a null check, so the name must be one the layout has; where a widget
// may be missing the code below uses get and tests the pointer.
void setText(const WidgetStore& w, const char* name, const std::string& s) {
    w.require<plat::ui::Text>(name).setString(s);
}
void setShown(const WidgetStore& w, const char* name, bool shown) { w.require(name).setVisible(shown); }
// No hero becomes an empty optional, so the battle rules are asked about a march without a hero
// and not about a hero with id 0.
BattleLogic::HeroID heroIDOf(const HeroItem* hero) { return hero ? BattleLogic::HeroID(hero->id()) : std::nullopt; }
}  // namespace

// The record built here is read back by paramOf, so a key renamed in one place must be renamed in
// the other. A missing point is left out instead of being written as zeros, and paramOf then
// leaves the optional empty.
void FortressMarchController::March(const Param& param) {
    if (!marchopener::mayMarchTo(param.point, param.mType)) return;
    plat::Record args = {{"mType", param.mType}};
    if (param.point) args["point"] = {{"kingdom", param.point->kingdom}, {"x", param.point->x}, {"y", param.point->y}};
    ScreenRegistry::global().open(std::string(kName), args);
}

// The constructor is private, so the object is made with a plain new and not with make_shared.
// param_ has to be set before loadView runs, which reads the target from it.
std::shared_ptr<FortressMarchController> FortressMarchController::create(const Param& param) {
    std::shared_ptr<FortressMarchController> screen(new FortressMarchController());
    screen->setName(kName);
    screen->param_ = param;
    return screen;
}

void FortressMarchController::translateWidget() { setTitle(i18nText("march")); }

void FortressMarchController::loadView() {
    // list_ doubles as the mark that the view is built: a second call would add the layout again
    // and subscribe twice.
    if (list_) return;
    // A refused march does not ask the map again.
    auto& armies = mgr<ArmyMgr>();
    armies.SaveIsFromSearch(false);
    if (param_.point) armies.SaveIsFromSearchPoint(*param_.point);
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The list gets the space between listTop_ and listBottom_. Until the panels are found that is
    // everything under the title bar down to 0.
    listTop_ = win.height - kTitleBarHeight;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setContentSize(win);
        addChild(loaded->root, 1);
        if (auto* top = widgets_.get("panel_top")) {
            // The panel hangs directly under the title bar and its lower edge becomes the top of
            // the list. In a window 1136 high with a panel 200 high it sits at 1136 - 101 - 200 =
            // 835, and the list ends at 835.
            top->setPosition(top->getPositionX(), win.height - kTitleBarHeight - top->getContentSize().height);
            listTop_ = top->getPositionY();
        }
        if (auto* buttons = widgets_.get("panel_btn"))
            listBottom_ = buttons->getPositionY() + buttons->getContentSize().height;
    }
    troopRow::setUpChoiceButtons(widgets_, i18nText("march"));
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_march"), this, &FortressMarchController::btnMarch);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_all_queue"), this,
                               &FortressMarchController::btnAllQueue);
    troopRow::setUpEmptyTips(widgets_);
    setText(widgets_, "lab_pop", i18nText("str_march_pop"));
    // The population line reads from the right in the Arabic version.
    if (functionCommon::isArabLanguageVersion())
        for (const char* name : {"lab_pop", "img_population", "lab_troop_count", "lab_troop_limit_count"})
            if (auto* n = widgets_.get(name)) {
                // The place and the anchor are both turned over, so a text keeps its distance from
                // the edge: at x 30 with anchor 0 in a window 640 wide it moves to x 610 with
                // anchor 1, and so ends 30 from the right.
                n->setPosition(win.width - n->getPositionX(), n->getPositionY());
                n->setAnchorPoint({1.0f - n->getAnchorPoint().x, n->getAnchorPoint().y});
            }
    setShown(widgets_, "panel_support_tip", false);
    setShown(widgets_, "panel_food", false);
    // These are starting texts only; the redraw below replaces them with the figures of the first
    // army.
    setText(widgets_, "lab_max_resource", i18nText("troop_lab_load", {{"value", "0"}}));
    setText(widgets_, "lab_troop_count", "0");
    setText(widgets_, "lab_troop_limit_count", "/0");

    factory::ListParams p;
    // The list is 640 wide and centred. On a window so short that the panels overlap, say top 200
    // and bottom 250, the height becomes 0 instead of -50.
    p.viewRect = plat::Rect((win.width - 640) / 2, listBottom_, 640, std::max(0.0f, listTop_ - listBottom_));
    list_ = factory::newListView(p);
    list_->setName("list_march");
    addChild(list_, 2);

    // This must follow the creation of list_, because redraw returns at once without it.
    redraw(nullptr);
    // A change of heroes or of troops starts over with no hero and the largest army, so a chosen
    // hero and counts set by hand are dropped.
    events_ += mgr<HeroMgr>().addModuleEventListener<HeroMgr::HeroChanged>(
        plat::weakly(this, [](FortressMarchController& s, const HeroMgr::HeroChanged&) { s.redraw(nullptr); }));
    events_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(
        plat::weakly(this, [](FortressMarchController& s, const BarracksMgr::TroopsChanged&) { s.redraw(nullptr); }));
}

// Rebuilds the whole choice for one hero, or for none when the pointer is null. The order matters:
// the limit is set before fill, which cuts the army to it, and fill comes before the rows, which
// take their slider counts from selection_.
void FortressMarchController::redraw(const HeroItem* hero) {
    if (!list_) return;
    selection_.clear();
    // The limit depends on the hero, so it is asked for again at each redraw; a negative answer
    // counts as 0.
    limit_ = std::max(0.0, BattleLogic::GetCurCityBattlePeopleLimit(heroIDOf(hero)));
    mgr<BarracksMgr>().setMaxMarchPopNum(limit_);
    setText(widgets_, "lab_troop_count", "0");
    setText(widgets_, "lab_troop_limit_count", "/" + functionCommon::convertNumberWithUnitKeepTwo(limit_));
    troopRow::placeCounts(widgets_, kCaptionGap);
    // fill and updateInfo read the hero from this field, so it is set before either is called.
    hero_ = hero;
    fill();

    list_->removeAllItems();
    troopRows_.clear();
    heroRows_ = 0;
    CityCmd::AmountList troops = BattleLogic::GetCutCityIdleTroop();
    // The rows use the same order that fill gives its candidates.
    std::sort(troops.begin(), troops.end(), BattleLogic::SortUp);
    const bool withTroops = !troops.empty();
    setShown(widgets_, "lab_not_hero_tip", false);
    setShown(widgets_, "panel_not_troop_tip", !withTroops);
    setShown(widgets_, "panel_top", withTroops);
    // Without idle troops there is nothing to fill, whatever a former
    // redraw allowed.
    widgets_.require<UIPushButton>("btn_all_queue").setButtonEnabled(withTroops);
    // Hero rows are left out as well when no troops are idle: the list ends empty and heroRows_
    // stays 0.
    if (!withTroops) {
        list_->reload();
        updateInfo();
        return;
    }
    // The tap handler carries only the hero to redraw for; the redraw then replaces every row, so
    // no row has to be switched by itself.
    auto choose = [this](const HeroItem* next) {
        return plat::weakly(this, [next](FortressMarchController& s, MarchHeroCell&) { s.redraw(next); });
    };
    std::vector<const HeroItem*> heroes;
    if (hero_)
        heroes.push_back(hero_);
    else
        heroes = BattleLogic::GetCurCityIdleHeroList();
    for (const HeroItem* h : heroes) {
        // A tap on the chosen hero passes null and so releases it, while a tap on an idle hero
        // chooses that one. The last argument is true just for the row of the chosen hero.
        list_->insertCustomItem(MarchHeroCell::create(h, choose(hero_ ? nullptr : h), h == hero_));
        ++heroRows_;
    }
    for (const auto& troop : troops) {
        MarchTroopCell::Param p;
        p.troopID = troop.key;
        p.totalCount = troop.value;
        // The row reports its own troop id and its new count, and the screen keeps the sum over
        // the rows.
        p.callback = plat::weakly(
            this, [](FortressMarchController& s, int64_t id, int64_t count) { s.troopReported(id, count); });
        auto row = MarchTroopCell::create(std::move(p));
        if (auto* max = row->maxButton())
            functionCommon::registerButtonEvent(
                max, plat::weakly(row.get(), [this](MarchTroopCell& r, UIButton&) { maxPressed(r); }));
        troopRows_.push_back(row);
        list_->insertCustomItem(row);
        // The lookup uses find because operator[] would add an entry of 0, and selection_ is meant
        // to hold only troops that march.
        auto it = selection_.find(troop.key);
        row->setSliderCount(it == selection_.end() ? 0 : it->second);
    }
    list_->reload();
    updateInfo();
}

// Takes the largest army for the hero and the target and cuts it to limit_. It adds to selection_
// without emptying it, so redraw must have cleared it and set limit_ and hero_ first. When no army
// is offered the selection stays empty and only the figures are drawn.
void FortressMarchController::fill() {
    auto& barracks = mgr<BarracksMgr>();
    auto candidates = BattleLogic::GetMaxArmyList(heroIDOf(hero_), param_.point, std::nullopt, true);
    if (!candidates) {
        updateInfo();
        return;
    }
    CityCmd::AmountList army = candidates->army;
    std::sort(army.begin(), army.end(), BattleLogic::SortUp);
    const auto taken =
        marchrules::fillByPopulation(army, limit_, [](int64_t id) { return TroopLT::GetPopulation(id); });
    for (const auto& entry : taken) {
        // A negative count is taken as 0, and a count of 0 is erased instead of stored.
        // BarracksMgr is told in both cases, also of the zeros.
        const int64_t take = std::max<int64_t>(0, entry.value);
        if (take > 0)
            selection_[entry.key] = take;
        else
            selection_.erase(entry.key);
        barracks.addTroopToMarch(entry.key, take);
    }
    updateInfo();
}

// Sums the population of one unit times its count: 100 units of population 2 and 50 of population
// 3 make 350. An empty selection gives 0.
double FortressMarchController::population() const {
    double sum = 0;
    for (const auto& [id, count] : selection_) sum += TroopLT::GetPopulation(id) * static_cast<double>(count);
    return sum;
}

// Nothing here is remembered between calls, so it has to run after each change to selection_,
// hero_ or limit_.
void FortressMarchController::updateInfo() {
    const double pop = population();
    if (auto* count = widgets_.get<plat::ui::Text>("lab_troop_count")) {
        count->setString(functionCommon::convertkDecimalStyle(pop));
        // Exactly the limit is still allowed: 5000 of 5000 shows no shortfall, 5001 does.
        look::showShortfall(*count, pop > limit_);
    }
    CityCmd::AmountList chosen;
    for (const auto& [id, count] : selection_) chosen.push_back({id, count});
    // The load is kept from falling below 0 and is rounded down for the text, so 1234.9 counts as
    // 1234.
    const double load = std::max(0.0, BattleLogic::GetArmyLoadLimit(heroIDOf(hero_), chosen, param_.point));
    setText(widgets_, "lab_max_resource",
            i18nText("troop_lab_load", {{"value", functionCommon::convertkDecimalStyle(std::floor(load))}}));
    // The time depends on the hero, the target and the kind of march, not on the troops chosen;
    // without a target it shows as 0.
    const double time = param_.point ? BattleLogic::GetMoveTime(heroIDOf(hero_), *param_.point, param_.mType) : 0;
    setText(widgets_, "lab_march_time", functionCommon::getTimeStringBySeconds(time));
    troopRow::placeCounts(widgets_, kCaptionGap);
    // sent_ keeps the button off once the march is out, even if a late event redraws the screen
    // before it has closed.
    widgets_.require<UIPushButton>("btn_march").setButtonEnabled(!sent_ && pop <= limit_ && load > 0);
}

// The count is the row's new total and not a difference. A count of 0 removes the entry, which
// lets btnMarch tell an empty march by an empty map.
void FortressMarchController::troopReported(int64_t troopID, int64_t count) {
    if (count > 0)
        selection_[troopID] = count;
    else
        selection_.erase(troopID);
    updateInfo();
}

// Raises one row as far as the march has room. The room left already excludes what this row holds,
// so the held count is added back before the idle total caps it. With room 100, 3 per unit and 10
// held, floor(100 / 3) + 10 gives 43; a row with 40 idle units stops at 40. A population of 0 or
// less is turned away before it is divided by.
void FortressMarchController::maxPressed(MarchTroopCell& row) {
    auto& barracks = mgr<BarracksMgr>();
    const double per = TroopLT::GetPopulation(row.troopID());
    const double room = barracks.getMarchReaminPopulationNum();
    // A room of exactly one unit still takes that unit.
    if (per <= 0 || per > room) return;
    const int64_t held = barracks.getMarchTroopNumByTroopID(row.troopID());
    const int64_t n = std::min(row.totalCount(), static_cast<int64_t>(std::floor(room / per)) + held);
    row.setSliderCount(n);
    // The count is read back from the row, so selection_ gets what the slider took and not what
    // was asked of it.
    troopReported(row.troopID(), row.count());
}

// The chosen hero is kept, while counts set by hand give way to the filled army.
void FortressMarchController::btnAllQueue() { redraw(hero_); }

// Sends the march and closes without waiting for an answer. An empty selection returns before the
// sound and before sent_ is set, so the player can still choose troops and press again.
void FortressMarchController::btnMarch() {
    if (sent_) return;
    KeyValueList troops;
    for (const auto& [id, count] : selection_) troops.emplace_back(id, count);
    if (troops.empty()) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::EXPEDITION);
    ArmyCmd::March march;
    march.heroID = heroIDOf(hero_);
    march.troop = troops;
    march.targetPos = param_.point;
    march.cate = param_.mType;
    march.cityID = mgr<CityMgr>().GetCurrentCityID();
    mgr<ArmyMgr>().ReqToBattle(march);
    // From here a second tap during the closing animation does nothing. The hero's id is already
    // in the request, so the pointer can be dropped.
    sent_ = true;
    hero_ = nullptr;
    if (auto* stack = navigationController()) stack->popViewControllerAnimated(true);
    gViewEvent().dispatchEvent(ViewEvents::RemoveMinMapLayer{});
}

// The subscriptions go first, so that no event redraws a screen being taken down. The march data
// in BarracksMgr outlives the screen and is reset here, so the next march does not start from
// these counts.
void FortressMarchController::onCleanup() {
    events_.clear();
    troopRows_.clear();
    mgr<BarracksMgr>().setMarchDataNil();
    SimpleControllerBase::onCleanup();
}

namespace {
// A missing kind means stationing in a fortress. The point is filled only from an object, and a
// member it lacks becomes 0; anything else leaves the target empty.
FortressMarchController::Param paramOf(const plat::Record& args) {
    FortressMarchController::Param p;
    p.mType = plat::field<int64_t>(args, "mType", FortressMarchController::kStationed);
    if (args.is_object() && args.contains("point") && args["point"].is_object()) {
        const auto& pt = args["point"];
        p.point = MapPoint{plat::field<int64_t>(pt, "kingdom", 0), plat::field<int64_t>(pt, "x", 0),
                           plat::field<int64_t>(pt, "y", 0)};
    }
    return p;
}
// args: {point {kingdom, x, y}, mType}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    FortressMarchController::kName, ScreenKind::Screen,
    [](const plat::Record& args) { return FortressMarchController::create(paramOf(args)); },
    ScreenOptions().demo(R"({"point": {"kingdom": 2, "x": 120, "y": 130}, "mType": 11})")};
}  // namespace

}  // namespace varo
