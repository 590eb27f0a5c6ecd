/*
 * Shows where one hero's army is and offers to jump to it or call it home. lookOf() turns the
 * march's category into a Look, and build(), updateBar(), goTo() and recall() take their choices
 * from it. init() loads the widgets, subscribes to the map and army data and calls build(); a data
 * event lands in refresh(), which replaces entry_ and rebuilds when the category or the troops
 * differ from what was last shown. Between events the bar's own timer drives updateBar(). bar_ is
 * a plain pointer into the list's rows, so clearing the rows and resetting it belong together.
 */
#include "app/views/march/HeroLocationWindow.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/bars/LoadingBarResCollect.h"
#include "app/kit/main/MapJumps.h"
#include "app/kit/tables/NewStyleTableWithHead.h"
#include "app/logic/MarchRules.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/march/ArmyListCell.h"
#include "app/views/march/DispatchLayer.h"
#include "app/views/march/MarchActions.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace herolocation {

namespace {
// Missing time info counts as no time left, so it is tested before it is read.
bool timed(const MarchEntry& e) { return e.timeInfo && e.timeInfo->remaining > 0; }
}  // namespace

// A key not listed here, including the 0 that lookOf() passes when the map has no block for the
// tile, gets 30100.png, the same picture as a stationed army.
std::string resourceIcon(int64_t key) {
    switch (key) {
        case objectCateID::SILVER:
            return "30300.png";
        case objectCateID::GOLD:
            return "30330.png";
        case objectCateID::FOOD:
            return "30306.png";
        case objectCateID::WOOD:
            return "30312.png";
        case objectCateID::STONE:
            return "30318.png";
        case objectCateID::ORE:
            return "30324.png";
        default:
            return "30100.png";
    }
}

// The values go in by position, in the order of Look's fields, so a field added in the middle of
// the struct has to be added at the same place in each return here. An unlisted category returns
// the defaults, with which goTo() and recall() do nothing.
Look lookOf(const MarchEntry& e) {
    const char* march = "march_goal";
    const char* stationed = "bestationed_place_str";
    const char* left = "loading_last_time";
    switch (e.cate) {
        case bq::BattleQueue_Battle:
            return {true, "icon_march.png", march, left, false, GoTo::March, Recall::WithItem};
        case bq::BattleQueue_Help:
        case bq::BattleQueue_AllianceHelp:
            return {true, "icon_march.png", march, "", false, GoTo::March, Recall::WithItem};
        case bq::BattleQueue_BackCity:
            return {true, "icon_back.png", march, left, false, GoTo::March, Recall::Disabled};
        case bq::BattleQueue_AllianceBattle:
            // The rally's place is the march's target, said as for a march.
            return {true,        "icon_alliance_help.png",
                    march,       e.beginBattle ? left : "loading_battle_last_time",
                    false,       GoTo::Tile,
                    Recall::None};
        case bq::BattleQueue_GatherResource: {
            int64_t key = 0;
            if (auto block = mgr<WorldMapMgr>().GetPointData(e.target)) key = block->GetLastResource().first;
            return {true, resourceIcon(key), stationed, "", true, GoTo::Tile, Recall::AtOnce};
        }
        case bq::BattleQueue_BeStationed:
            return {true, "30100.png", stationed, "", false, GoTo::Tile, Recall::AtOnce};
        case bq::BattleQueue_Business:
            return {true, "icon_march.png", march, left, false, GoTo::March, Recall::WithItem};
        case bq::BattleQueue_FortressStationed:
            // One category, two states: with 40 seconds left the army is shown as marching and the
            // jump follows the march; with 0 left it is stationed and the jump goes to the tile.
            if (timed(e)) return {true, "fortress.png", march, left, false, GoTo::March, Recall::AtOnce};
            return {true, "fortress.png", stationed, "", false, GoTo::Tile, Recall::AtOnce};
        default:
            return {};
    }
}

// The army list gives the army, then the map's list gives its entry. If the hero leads armies 3
// and 7, 7 is taken; when the map has no entry for 7 the result is empty, without falling back to
// 3. refresh() closes the window on an empty result.
std::optional<MarchEntry> currentEntry(int64_t heroObjectID) {
    std::optional<int64_t> army;
    for (const auto& [id, data] : mgr<ArmyMgr>().GetArmyList())
        if (data.GetHeroID().ObjectID == heroObjectID && (!army || id > *army)) army = id;
    if (!army) return std::nullopt;
    for (const MarchEntry& entry : mgr<WorldMapMgr>().GetArmyList())
        if (entry.armyInfo.armyID == *army) return entry;
    return std::nullopt;
}

}  // namespace herolocation

using herolocation::Look;

std::shared_ptr<HeroLocationWindow> HeroLocationWindow::create(const MarchEntry& armyData, ObjectIdPair heroID,
                                                               const std::string& heroName) {
    // initWindow() runs before init(), so the window is set up by the time init() adds the layout
    // to it.
    return plat::makeNode<HeroLocationWindow>(plat::beforeInit([](HeroLocationWindow& window) { window.initWindow(); }),
                                              armyData, heroID, heroName);
}

// The layout fills widgets_ first, since the button wiring and build() look their widgets up
// there. build() comes last, when entry_ and heroID_ are set and the buttons are wired.
void HeroLocationWindow::init(const MarchEntry& armyData, ObjectIdPair heroID, const std::string& heroName) {
    setName(kName);
    entry_ = armyData;
    heroID_ = heroID;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addToWindowCenter(loaded->root);
    // No right-to-left file ships: in Arabic the march's picture at the
    // right, its place and troops from it leftwards, right-aligned.
    functionCommon::setAraVersionbPosition(widgets_, {"img_icon"}, {"lab_position", "lab_soldier"});
    widgets_.require<plat::ui::Text>("lab_title").setString(heroName);
    // Wires one button. A name the layout lacks is skipped, and a null key leaves the label as it
    // is. The handler holds the window weakly, so a button inside the window does not keep its
    // owner alive.
    auto wire = [this](const char* name, const char* key, void (HeroLocationWindow::*action)()) {
        auto* b = widgets_.get<UIPushButton>(name);
        if (!b) return;
        if (key) b->setButtonLabelString(i18nText(key));
        functionCommon::registerButtonEvent(
            b, plat::weakly(this, [action](HeroLocationWindow& w, UIButton&) { (w.*action)(); }));
    };
    wire("btn_ahead", "btn_title_goto", &HeroLocationWindow::goTo);
    wire("btn_back", "str_sample_back", &HeroLocationWindow::recall);
    wire("btn_close", nullptr, &HeroLocationWindow::closeWindow);
    // The event's content is ignored because refresh() reads the managers anew; that lets one
    // handler serve both event types.
    auto again = [](HeroLocationWindow& w, const auto&) { w.refresh(); };
    mapData_ = mgr<WorldMapMgr>().addEventListener<WorldMapMgr::WorldmapData>(plat::weakly(this, again));
    armyData_ = mgr<ArmyMgr>().addEventListener<ArmyMgr::ArmyDataRefresh>(plat::weakly(this, again));
    // The recall button waits for the server's answer to a recall sent.
    recallAnswer_ = mgr<ArmyMgr>().addEventListener<ArmyMgr::RecallAnswered>(
        plat::weakly(this, [](HeroLocationWindow& w, const ArmyMgr::RecallAnswered&) { w.updateRecallButton(); }));
    build();
}

// Redoes what is shown from entry_, ending with the list: the time bar first, the troop table
// below it. Besides init() and refresh(), updateBar() calls it when the time info is gone. It also
// records cateShown_ and the troop copies that the next refresh() compares with.
void HeroLocationWindow::build() {
    ++builds_;
    const Look look = herolocation::lookOf(entry_);
    if (look.known) {
        widgets_.require<plat::ui::ImageView>("img_icon").loadTexture(look.icon);
        if (auto* pos = widgets_.get<plat::ui::Text>("lab_position")) {
            const std::string place =
                i18nText("lab_queue_battle_desc",
                         {{"k", entry_.target.kingdom}, {"x", entry_.target.x}, {"y", entry_.target.y}});
            pos->setString(i18nText(look.posKey) + "\n" + place);
        }
    }
    // Set here and never cleared by the window: once the army was shown heading home, the button
    // stays off through later builds.
    if (look.recall == herolocation::Recall::Disabled) recallDisabled_ = true;
    updateRecallButton();
    widgets_.require<plat::ui::Text>("lab_soldier").setString(i18nText("army_num", {{"num", entry_.peopleCount}}));
    cateShown_ = entry_.cate;

    auto* list = widgets_.get<plat::ui::ListView>("listview");
    if (!list) return;
    list->removeAllItems();
    // The old bar went with its row, so the pointer must not outlive it; updateBar() returns early
    // on null.
    bar_ = nullptr;
    if (entry_.timeInfo && entry_.timeInfo->remaining > 0) {
        auto row = plat::ui::Layout::create();
        row->setContentSize({kTableWidth, 60});
        std::shared_ptr<LoadingBarBase> bar;
        // updateBar() casts bar_ by this same flag, so the kind of bar made here has to match
        // look.gatherBar.
        if (look.gatherBar) {
            auto gather = LoadingBarResCollect::create();
            gather->setResImageVisible(false);
            bar = gather;
        } else {
            bar = LoadingBarBase::create(LoadingBarParam{std::string(), plat::Size{kBarWidth, 30}});
            // The march's time runs from the right in Arabic, as the gathering's.
            if (auto* fill = bar->progressbar()) look::fillInReadingDirection(*fill);
        }
        // For a bar 450 wide in the 500-wide row, x comes to 25; y = 15 leaves equal space above
        // and below a bar 30 high in the 60-high row.
        bar->setName("location_bar");
        // Centred in its row by its own width: the gathering bar keeps its
        // layout's.
        bar->setPosition((kTableWidth - bar->getContentSize().width) / 2, 15);
        bar->setLBPercent(100);
        // The row keeps the bar alive; bar_ just points at it.
        bar_ = bar.get();
        row->addChild(bar);
        list->pushBackCustomItem(row);
        bar->addLBUpdateEventListener(plat::weakly(this, [](HeroLocationWindow& w, double) { w.updateBar(); }));
        bar->setScheduleTime(1);
        bar->startTimer();
        // Sets the real percentage and text at once, instead of leaving the full bar until the
        // timer's first event.
        updateBar();
    }
    // Dropped before the lookup, so that an army missing from the list leaves empty copies and not
    // the troops of an earlier build.
    liveCopy_.reset();
    hurtCopy_.reset();
    const ArmyData* army = mgr<ArmyMgr>().GetArmyData(entry_.armyInfo.armyID);
    if (!army) return;
    auto [live, hurt] = army->GetTroopList();
    liveCopy_ = std::move(live);
    hurtCopy_ = std::move(hurt);
    auto table = NewStyleTableWithHead::create({kTableWidth, ArmyListCell::troopSections(*army)});
    table->setName("army_table");
    auto row = plat::ui::Layout::create();
    row->setContentSize(table->getContentSize());
    row->addChild(table);
    list->pushBackCustomItem(row);
}

// Reads entry_ afresh on each run, so times brought in by refresh() show at the next timer event
// even when nothing was rebuilt.
void HeroLocationWindow::updateBar() {
    if (!bar_) return;
    // build() makes a new bar only if remaining is above 0; otherwise the bar's row is simply gone
    // afterwards.
    if (!entry_.timeInfo || entry_.timeInfo->empty()) {
        build();
        return;
    }
    const TimeInfo& info = *entry_.timeInfo;
    const double remaining = static_cast<double>(info.remaining);
    const Look look = herolocation::lookOf(entry_);
    if (look.gatherBar) {
        // Gathering progress is an amount, not time: 250.7 out of 1000 gives a value of 250 and 25
        // percent. Without the block both figures are 0, and the test on total avoids dividing by
        // zero.
        auto block = mgr<WorldMapMgr>().GetPointData(entry_.target);
        const double value = block ? std::floor(block->gatheredResource()) : 0;
        const int64_t total = block && block->data().gatherData ? block->data().gatherData->maxGather : 0;
        const double percent = total > 0 ? value / static_cast<double>(total) * 100 : 0;
        bar_->setLBPercent(std::min(std::abs(percent), 100.0));
        bar_->setLBText(i18nText("resource_carry_value", {{"value", static_cast<int64_t>(value)}, {"total", total}}));
        // The cast holds because gatherBar depends on the category alone, and refresh() rebuilds
        // the bar when the category changes.
        static_cast<LoadingBarResCollect*>(bar_)->setRemainTime(remaining);
        return;
    }
    const double interval = static_cast<double>(info.interval);
    // The share of time passed, rounded down: an interval of 900 with 300 remaining gives 66. An
    // interval of 0 counts as complete. abs() and min() then keep the bar's figure within 0 to 100
    // even if remaining exceeds the interval.
    const double percent = interval > 0 ? std::floor((interval - remaining) / interval * 100) : 100;
    bar_->setLBPercent(std::min(std::abs(percent), 100.0));
    bar_->setLBText(*look.barKey ? i18nText(look.barKey, {{"time", functionCommon::getTimeStringBySeconds(remaining)}})
                                 : std::string());
}

// Two separate reasons turn the button off: an army already heading home, which lasts, and a
// recall still out, which ends once recallOut() no longer reports it.
void HeroLocationWindow::updateRecallButton() {
    auto* b = widgets_.get<UIPushButton>("btn_back");
    if (!b) return;
    const bool waiting = mgr<ArmyMgr>().recallOut(entry_.armyInfo.armyID);
    b->setButtonEnabled(!recallDisabled_ && !waiting);
}

void HeroLocationWindow::refresh() {
    if (isClosed()) return;
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(heroID_);
    if (!hero || hero->state_ != StateDefine::HeroState::InMarch) {
        closeWindow();
        return;
    }
    auto fresh = herolocation::currentEntry(heroID_.ObjectID);
    if (!fresh) {
        closeWindow();
        return;
    }
    // Replaced even when nothing is rebuilt, because updateBar(), goTo() and recall() work from
    // it.
    entry_ = *fresh;
    bool same = cateShown_ && *cateShown_ == entry_.cate;
    // Without army data the troops are not compared and the category alone decides.
    if (const ArmyData* army = mgr<ArmyMgr>().GetArmyData(entry_.armyInfo.armyID)) {
        const auto [live, hurt] = army->GetTroopList();
        // An id the copy lacks counts as 0 before, so 0 now is no change and 20 now is one. The
        // same goes for a copy that was never made.
        auto matches = [](const std::map<int64_t, int64_t>& now,
                          const std::optional<std::map<int64_t, int64_t>>& copy) {
            for (const auto& [id, n] : now) {
                int64_t before = 0;
                if (copy)
                    if (auto it = copy->find(id); it != copy->end()) before = it->second;
                if (n != before) return false;
            }
            return true;
        };
        same = same && matches(live, liveCopy_) && matches(hurt, hurtCopy_);
    }
    // Leaving an unchanged army alone keeps its rows and running bar in place however often events
    // arrive.
    if (!same) build();
}

void HeroLocationWindow::goTo() {
    const Look look = herolocation::lookOf(entry_);
    auto* nav = gNavigationController().get();
    if (look.goTo == herolocation::GoTo::March) {
        // The hook may run after closeWindow(), so it captures the queue id by value and not the
        // window, and looks the navigation controller up again when it runs. It answers false for
        // other marches.
        const int64_t queueID = entry_.queueID;
        // The map shows the march once it draws it.
        setGotoArmyHook([queueID](int64_t id) {
            if (id != queueID) return false;
            if (auto* n = gNavigationController().get()) n->gotoArmyPos(id);
            return true;
        });
        // The stack goes back to its root before isWorldViewType() is asked. If that is the world
        // map, the view can go to the march now; otherwise the map is opened without a point and
        // the hook does the rest.
        if (nav) {
            nav->popToRootViewControllerAnimated(false);
            if (nav->isWorldViewType())
                nav->gotoArmyPos(queueID);
            else
                nav->gotoWorldMapPos(std::nullopt);
        }
        closeWindow();
    } else if (look.goTo == herolocation::GoTo::Tile) {
        if (nav) nav->gotoWorldMapPos(entry_.target);
        closeWindow();
    }
}

void HeroLocationWindow::recall() {
    const Look look = herolocation::lookOf(entry_);
    // None and Disabled end here. The other two take the same path, since marchactions::recall()
    // settles by its own rule whether the portal is needed.
    if (look.recall != herolocation::Recall::WithItem && look.recall != herolocation::Recall::AtOnce) return;
    if (mgr<ArmyMgr>().recallOut(entry_.armyInfo.armyID)) return;
    // The callback runs once the request went out, which can be much later if an item window comes
    // first; the weak hold covers a window closed by then.
    marchactions::recall(entry_, plat::weakly(this, [](HeroLocationWindow& w) { w.updateRecallButton(); }));
}

// The subscriptions end before the base cleans up, so no event calls refresh() on a window being
// taken down.
void HeroLocationWindow::onCleanup() {
    mapData_.cancel();
    armyData_.cancel();
    recallAnswer_.cancel();
    WindowNewStyleBase::onCleanup();
}

namespace {
// Opens the window from a plain record; ids missing from it are read as 0.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    HeroLocationWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        const plat::Record id = plat::field<plat::Record>(args, "heroID", plat::Record::object());
        const ObjectIdPair hero{plat::field<int64_t>(id, "ObjectID", 0), plat::field<int64_t>(id, "PrivateID", 0)};
        const int64_t armyID = plat::field<int64_t>(args, "armyID", 0);
        // The map's entry of the army; a record standing in for it otherwise.
        MarchEntry entry = DispatchLayer::fromRecord(args);
        // Counted as the map counts its entries, from the army list.
        entry.peopleCount = mgr<ArmyMgr>().GetArmyTroopCount(armyID);
        // The map's entry replaces the whole record, people count included, and the first match
        // ends the search.
        for (const MarchEntry& e : mgr<WorldMapMgr>().GetArmyList())
            if (e.armyInfo.armyID == armyID) {
                entry = e;
                break;
            }
        std::string name = plat::field<std::string>(args, "heroName", "");
        // A caller may leave the name out; the hero manager's name is used then, or an empty title
        // if it has none.
        if (name.empty()) name = mgr<HeroMgr>().GetHeroName(hero).value_or("");
        return HeroLocationWindow::create(entry, hero, name);
    },
    ScreenOptions().delay(3).demo(
        R"({"armyID": 3, "queueID": 1, "cate": 1, "heroID": {"ObjectID": 10003, "PrivateID": 1},
            "target": {"kingdom": 2, "x": 102, "y": 103}, "remaining": 900, "interval": 900})")};
}  // namespace

}  // namespace varo
