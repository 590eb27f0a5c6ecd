/*
 * Shows a window for one march on its way, with its time left and buttons to recall it or speed it
 * up. The march comes in as a record, which refreshRecord replaces with the map cache's entry of
 * the same queue id if it finds one. After that mapChanged keeps armydata_ fresh, and tick turns
 * it into the time text once a second. The window closes when the time runs out, when a MarchStop
 * event names its march, or through its buttons. onCleanup ends the timer and both subscriptions.
 */
#include "app/views/march/DispatchLayer.h"

#include "app/Mgr.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/march/MarchActions.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {

// Returns a copy, so the result stays good after the list it came from is gone. Without a match
// the caller keeps the record it has.
std::optional<MarchEntry> sameMarch(const std::vector<MarchEntry>& list, int64_t queueID) {
    for (const auto& m : list)
        if (m.queueID == queueID) return m;
    return std::nullopt;
}

// A missing key or a value that is not an object gives a default point; a single missing
// coordinate becomes 0.
MapPoint pointOf(const plat::Record& args, const char* key) {
    auto it = args.find(key);
    if (it == args.end() || !it->is_object()) return {};
    return {plat::field<int64_t>(*it, "kingdom", 0), plat::field<int64_t>(*it, "x", 0),
            plat::field<int64_t>(*it, "y", 0)};
}

}  // namespace

// Builds a march from loose arguments, with 0 for each missing field. queueID, out and target
// matter most, as refreshRecord finds the cached march by them. With no remaining time given and
// no cached march found, the window closes at its first tick on the scene.
MarchEntry DispatchLayer::fromRecord(const plat::Record& args) {
    MarchEntry m;
    if (!args.is_object()) return m;
    m.queueID = plat::field<int64_t>(args, "queueID", 0);
    m.cate = plat::field<int64_t>(args, "cate", 0);
    m.armyInfo.armyID = plat::field<int64_t>(args, "armyID", 0);
    m.armyInfo.playerID = plat::field<int64_t>(args, "playerID", 0);
    m.out = pointOf(args, "out");
    m.target = pointOf(args, "target");
    m.timeInfo->remaining = plat::field<int64_t>(args, "remaining", 0);
    m.timeInfo->interval = plat::field<int64_t>(args, "interval", 0);
    return m;
}

std::shared_ptr<DispatchLayer> DispatchLayer::create(const MarchEntry& armydata) {
    // initWindow is passed as the step before init, because init already puts content into the
    // window and sets its title.
    return plat::makeNode<DispatchLayer>(plat::beforeInit([](DispatchLayer& window) { window.initWindow(); }),
                                         armydata);
}

void DispatchLayer::init(const MarchEntry& armydata) {
    setName(kName);
    // Must be stored before refreshRecord, which looks the march up by the points and queue id
    // held here.
    armydata_ = armydata;
    mapEvents_ = mgr<WorldMapMgr>().addModuleEventListener<WorldMapMgr::BlockChanged>(
        plat::weakly(this, [](DispatchLayer& w, const WorldMapMgr::BlockChanged& e) { w.mapChanged(e.point); }));
    // Runs before the labels and buttons are set up, so that they follow the cached kind and
    // target instead of the passed ones.
    refreshRecord();
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) {
        // Taps on the content do not close the window.
        loaded->root->setTouchEnabled(true);
        addToWindowCenter(loaded->root);
    }
    auto wire = [this](const char* name, void (DispatchLayer::*action)()) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIPushButton>(name),
            plat::weakly(this, [action](DispatchLayer& w, UIButton&) { (w.*action)(); }));
    };
    wire("btn_right", &DispatchLayer::speedUp);
    wire("btn_left", &DispatchLayer::recall);
    wire("btn_close", &DispatchLayer::closeWindow);
    auto* left = widgets_.get<UIPushButton>("btn_left");
    auto* right = widgets_.get<UIPushButton>("btn_right");
    if (left) left->setButtonLabelString(i18nText("btn_title_dispatch_callback"));
    if (right) right->setButtonLabelString(i18nText("btn_title_speedup"));
    // A march on its way home has nothing left to recall, so it loses the left button, as does an
    // alliance battle. It also gets the texts for the way back.
    const bool home = armydata_.cate == bq::BattleQueue_BackCity;
    if (left && (home || armydata_.cate == bq::BattleQueue_AllianceBattle)) left->setVisible(false);
    auto* dispatch = widgets_.get<plat::ui::Text>("lab_dispatch");
    auto* location = widgets_.get<plat::ui::Text>("lab_location");
    if (dispatch) dispatch->setString(i18nText(home ? "worldmap_back" : "worldmap_dispatching"));
    if (location)
        location->setString("K: " + std::to_string(armydata_.target.kingdom) +
                            " X: " + std::to_string(armydata_.target.x) + " Y: " + std::to_string(armydata_.target.y));
    if (dispatch && location)
        functionCommon::sortWidgetInRowByPanelWidth({dispatch, location},
                                                    widgets_.require("panel_content").getContentSize().width);
    // The owner's name once the cache has it.
    auto owner = mgr<OtherMgr>().GetPlayerData(armydata_.armyInfo.playerID);
    setTitle(owner ? owner->playerName : "");
    // Called once by hand so that the time shows at once and not only after the first second.
    tick();
    ticking_ = schedule(plat::weakly(this, [](DispatchLayer& w, double) { w.tick(); }), 1);
    marchStop_ = mgr<WorldMapMgr>().addEventListener<WorldMapMgr::MarchStop>(
        plat::weakly(this, [](DispatchLayer& w, const WorldMapMgr::MarchStop& e) {
            // The event reports any march that stops, so the queue id is compared with the record
            // held at that moment.
            if (e.queueID == w.armydata_.queueID) w.closeWindow();
        }));
    // Another player's march can only be watched. This comes after the test on the kind and only
    // ever hides, so it cannot bring back a button hidden above.
    if (armydata_.armyInfo.playerID != mgr<PlayerMgr>().GetPlayerid()) {
        if (left) left->setVisible(false);
        if (right) right->setVisible(false);
    }
}

void DispatchLayer::refreshRecord() {
    auto& map = mgr<WorldMapMgr>();
    std::optional<MarchEntry> fresh;
    // The starting block is asked first, among its outgoing marches. The target's arriving marches
    // are asked only when the cache has no starting block. With no match the passed record stays.
    if (auto out = map.GetPointData(armydata_.out))
        fresh = sameMarch(out->GetOutArmyList(), armydata_.queueID);
    else if (auto target = map.GetPointData(armydata_.target))
        fresh = sameMarch(target->GetArriveArmyList(), armydata_.queueID);
    if (fresh) armydata_ = *fresh;
}

void DispatchLayer::mapChanged(const MapPoint& point) {
    auto block = mgr<WorldMapMgr>().GetPointData(point);
    if (!block) return;
    // Only the two ends of the march matter, and each has its own list. For a march from 100, 100
    // to 102, 103, a change at 102, 103 in the same kingdom looks among the arriving marches; a
    // change at any other point leaves the record alone.
    auto same = [&point](const MapPoint& p) { return p.kingdom == point.kingdom && p.x == point.x && p.y == point.y; };
    std::optional<MarchEntry> fresh;
    if (same(armydata_.out))
        fresh = sameMarch(block->GetOutArmyList(), armydata_.queueID);
    else if (same(armydata_.target))
        fresh = sameMarch(block->GetArriveArmyList(), armydata_.queueID);
    // The labels and buttons from init are not touched; the next tick reads the new time and kind.
    if (fresh) armydata_ = *fresh;
}

void DispatchLayer::tick() {
    // The timer runs until onCleanup, so a tick can still come after the window has closed.
    if (isClosed()) return;
    // A march without time info counts as having no time left, which leads to closing.
    const int64_t remaining = armydata_.timeInfo ? armydata_.timeInfo->remaining : 0;
    if (remaining <= 0) {
        // Not yet on the scene (a march already home when it is opened), a
        // close would leave a closed window to be shown that nothing takes
        // away: the next tick closes it there.
        if (getParent()) closeWindow();
        return;
    }
    const bool home = armydata_.cate == bq::BattleQueue_BackCity;
    widgets_.require<plat::ui::Text>("lab_time")
        .setString(i18nText(home ? "last_time_back" : "last_time_go",
                            {{"value", functionCommon::getTimeStringBySeconds(static_cast<double>(remaining))}}));
}

void DispatchLayer::recall() {
    // The window closes only once the recall calls back, and stays open until then. The weak
    // callback covers a window that has gone in the meantime.
    marchactions::recall(armydata_, plat::weakly(this, [](DispatchLayer& w) { w.closeWindow(); }));
}

void DispatchLayer::speedUp() {
    // Unlike the recall, this waits for no answer: the window closes right after the call.
    marchactions::speedUp(armydata_, true);
    closeWindow();
}

void DispatchLayer::onCleanup() {
    // All three are started in init, so they are ended here, before the base class does its own
    // cleanup.
    ticking_.cancel();
    mapEvents_.cancel();
    marchStop_.cancel();
    WindowNewStyleBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    // The sample arguments use the same keys that fromRecord reads, so a renamed key must change
    // in both places.
    DispatchLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        // The map names the march by its record; a march the cache holds is
        // read from there.
        return DispatchLayer::create(DispatchLayer::fromRecord(args));
    },
    ScreenOptions().delay(3).demo(
        R"({"queueID": 1, "cate": 1, "armyID": 3, "playerID": 5001, "out": {"kingdom": 2, "x": 100, "y": 100},
            "target": {"kingdom": 2, "x": 102, "y": 103}, "remaining": 900, "interval": 900})")};
}  // namespace

}  // namespace varo
