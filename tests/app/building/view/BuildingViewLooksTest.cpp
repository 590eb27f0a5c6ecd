// What a building view shows beside its state: the looks by type, the
// listeners and their end, the shared sheets, the bubbles and their taps,
// the factory's classes and the art every model needs.
#include <gtest/gtest.h>

#include <set>

#include "app/Mgr.h"
#include "app/building/view/BuildingViewFixture.h"
#include "app/config/TableLoader.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/screen/SharedSheets.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/views/city/anim/MainAnimations.h"
#include "app/views/city/building/BatteryTreatViewLayer.h"
#include "app/views/city/building/BuildSpeedShakeLayer.h"
#include "app/views/city/building/CityBuildsLayerFactory.h"
#include "app/views/city/building/HeroExpAltarBuildLayer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/LayoutReader.h"

namespace buildingview {
namespace {

namespace BS = varo::StateDefine::BlockState;
namespace BC = varo::Build_Cate;
using varo::BuildingsLayer;
using varo::BuildSpeedShakeLayer;

// A null node, or one that is no sprite, gives an empty name, so a missing bubble fails the
// comparison instead of crashing the test.
std::string imageOf(const plat::Node* node) {
    auto* sprite = dynamic_cast<const plat::Sprite*>(node);
    return sprite ? sprite->getImageName() : std::string();
}

// Null when the view has no speed layer or when that layer is of another class.
BuildSpeedShakeLayer* badgeOf(const BuildingsLayer& view) {
    return dynamic_cast<BuildSpeedShakeLayer*>(view.speedLayer());
}

// Sends the event alone and changes no building, so a test alters the item first and then chooses
// which building the event names.
void cityEvent(int64_t type, int64_t instance) {
    varo::mgr<varo::CityMgr>().dispatchModuleEvent(varo::CityMgr::BuildingChanged{"CHANGE", {type, instance}});
}

// ---- listeners ----

struct ListenerCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no spaces.
    const char* name;
    int64_t type;
    size_t queue, city, troops;  // listeners on each manager
};

class BuildingViewListeners : public BuildingViewFixture, public ::testing::WithParamInterface<ListenerCase> {};

// Takes one view through its life: shown, told twice to listen, told to stop, told to listen
// again, and taken off the scene. After each step the managers' counts must match, and at both
// ends the view's own count must be zero too.
TEST_P(BuildingViewListeners, EndWithRemoveEventAndWithTheView) {
    const ListenerCase& c = GetParam();
    auto& queues = varo::mgr<varo::TimeQueueMgr>().moduleEvents();
    auto& cityEvents = varo::mgr<varo::CityMgr>().moduleEvents();
    auto& troops = varo::mgr<varo::BarracksMgr>().moduleEvents();
    // The counts are taken before the view exists and subtracted later, so listeners that others
    // hold on these managers do not disturb the comparison.
    const size_t q0 = queues.moduleEventListenerCount(), c0 = cityEvents.moduleEventListenerCount(),
                 t0 = troops.moduleEventListenerCount();
    auto counts = [&] {
        return std::vector<size_t>{queues.moduleEventListenerCount() - q0, cityEvents.moduleEventListenerCount() - c0,
                                   troops.moduleEventListenerCount() - t0};
    };
    const std::vector<size_t> expected{c.queue, c.city, c.troops};
    const std::vector<size_t> none{0, 0, 0};

    stand(c.type, 1, 2);
    auto view = show(c.type, 1);
    EXPECT_EQ(counts(), expected);
    // A second addEvent registers nothing twice.
    view->addEvent();
    EXPECT_EQ(counts(), expected);
    view->removeEvent();
    EXPECT_EQ(counts(), none);
    EXPECT_EQ(view->listenerCount(), 0u);
    view->addEvent();
    EXPECT_EQ(counts(), expected);
    // Off the scene: its cleanup ends them, though the view object lives on.
    view->removeFromParent();
    EXPECT_EQ(counts(), none);
    EXPECT_EQ(view->listenerCount(), 0u);
}

// The numbers are listeners on the time queues, the city and the barracks, in that order. The
// titan's 1, 1, 0 means that it hears queues and city events but no troop events; the embassy
// hears none of the three.
INSTANTIATE_TEST_SUITE_P(Types, BuildingViewListeners,
                         ::testing::Values(ListenerCase{"Embassy", BC::Build_Embassy, 0, 0, 0},
                                           ListenerCase{"Barracks", BC::Build_Barrack, 1, 0, 1},
                                           ListenerCase{"Airport", BC::Build_Airport, 1, 0, 1},
                                           ListenerCase{"Smithy", BC::Build_Smithy, 1, 0, 0},
                                           ListenerCase{"Titan", BC::Build_Titan, 1, 1, 0},
                                           ListenerCase{"GoldMine", BC::Build_Gold, 0, 1, 0},
                                           ListenerCase{"Prison", BC::Build_Prison, 0, 1, 0},
                                           ListenerCase{"Turret", BC::Build_Battery_1, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingViewFixture, TheGoldMineAlertsAtTheThresholdAndAgainAfterAServerSwitch) {
    stand(BC::Build_Gold, 1, 2);
    // Set before the view is made, because the alert is expected at once, without an event. The
    // amount equals the threshold exactly, which must be enough.
    city().GetBuilding({BC::Build_Gold, 1})->SetResource({{342, BuildingsLayer::kGoldCollectThreshold}});
    auto view = show(BC::Build_Gold, 1);
    EXPECT_TRUE(view->hasGoldAlert());
    // Gold collected: the event that names the mine takes the alert away.
    city().GetBuilding({BC::Build_Gold, 1})->SetResource({{342, BuildingsLayer::kGoldCollectThreshold - 1}});
    // The first mine is already one below the threshold here, yet its alert stays: an event for
    // instance 2 must not make the view of instance 1 look again.
    cityEvent(BC::Build_Gold, 2);  // another mine
    EXPECT_TRUE(view->hasGoldAlert());
    cityEvent(BC::Build_Gold, 1);
    EXPECT_FALSE(view->hasGoldAlert());
    // Around a server switch the immediate check runs again.
    city().GetBuilding({BC::Build_Gold, 1})->SetResource({{342, BuildingsLayer::kGoldCollectThreshold + 5}});
    // No event is sent after this. addEvent() itself has to check the amount, now 5 above the
    // threshold, and bring the alert back.
    view->removeEvent();
    view->addEvent();
    EXPECT_TRUE(view->hasGoldAlert());
}

TEST_F(BuildingViewFixture, TheGreyLookGoesByTheBlockStateLastRead) {
    standTurret(BC::Build_Battery_1, 1, 1, 0);
    // standTurret() takes no block state, so the lock is written into the item before the view
    // first reads it.
    city().GetBuilding({BC::Build_Battery_1, 1})->mapBlock_.blockState = BS::BuildingLock;
    auto view = show(BC::Build_Battery_1, 1);
    EXPECT_TRUE(view->hasGreyCopy());
    city().GetBuilding({BC::Build_Battery_1, 1})->mapBlock_.blockState = BS::Normal_State;
    // The look goes by the block state last read: an event naming the castle
    // alone does not re-read it.
    cityEvent(BC::Build_Castle, 1);
    EXPECT_TRUE(view->hasGreyCopy());
    // changeState() is what reads the block state again, and with it the grey copy goes.
    view->changeState();
    EXPECT_FALSE(view->hasGreyCopy());
}

TEST_F(BuildingViewFixture, ProductionQueuesSwitchTheBarracksLook) {
    int attached = 0;
    // Counts the animations handed to the hook. The hook is set before the view is made, so that
    // the first looks go through it too.
    BuildingsLayer::setAnimationHook([&](int64_t, plat::Node&) {
        ++attached;
        return true;
    });
    stand(BC::Build_Barrack, 1, 5);
    auto view = show(BC::Build_Barrack, 1);
    EXPECT_EQ(imageOf(view->bubble()), "#icon_idle.png");
    ASSERT_FALSE(view->idlePlaceholders().empty());
    EXPECT_TRUE(view->idlePlaceholders().front()->isVisible());
    auto& queues = varo::mgr<varo::TimeQueueMgr>();
    using namespace varo::WholeDefine::QueueType;
    // Another building's queue type changes nothing.
    queues.dispatchQueueEvent("ADD", TechProQue, 7);
    EXPECT_NE(view->bubble(), nullptr);
    // The switch to work has two parts: the bubble and the idle look go at once, while the work
    // look waits as a pending start.
    queues.dispatchQueueEvent("ADD", ArmyProQue, 8);
    EXPECT_EQ(view->bubble(), nullptr);
    EXPECT_FALSE(view->idlePlaceholders().front()->isVisible());
    EXPECT_TRUE(view->workStartPending());
    // The start lies between 0.9 and 1.1 seconds after the queue was added, so the two checks
    // stand on either side of it.
    kit.advance(0.9);
    EXPECT_FALSE(view->workPlaceholders().front()->isVisible());
    kit.advance(0.2);
    EXPECT_FALSE(view->workStartPending());
    EXPECT_TRUE(view->workPlaceholders().front()->isVisible());
    // The way back has no delay: the idle look and its bubble are there right after the event.
    queues.dispatchQueueEvent("REMOVE", ArmyProQue, 8);
    EXPECT_FALSE(view->workPlaceholders().front()->isVisible());
    EXPECT_TRUE(view->idlePlaceholders().front()->isVisible());
    EXPECT_EQ(imageOf(view->bubble()), "#icon_idle.png");
    // A queue that ends before its work look started does not bring it back.
    queues.dispatchQueueEvent("ADD", ArmyProQue, 9);
    queues.dispatchQueueEvent("REMOVE", ArmyProQue, 9);
    // Long enough for the start of about a second to have come, had the removal not cancelled it.
    kit.advance(2);
    EXPECT_FALSE(view->workPlaceholders().front()->isVisible());
    // Cleaned up while a work start is pending: it never runs.
    queues.dispatchQueueEvent("ADD", ArmyProQue, 10);
    EXPECT_TRUE(view->workStartPending());
    // The test still holds the view, so its state can be asked after it has left the scene.
    view->removeFromParent();
    EXPECT_FALSE(view->workStartPending());
    kit.advance(2);
    EXPECT_FALSE(view->workPlaceholders().front()->isVisible());
    // The hook is shared by all views and refers to the local counter, so it must be gone before
    // the test returns.
    BuildingsLayer::setAnimationHook({});
    EXPECT_GT(attached, 0);
}

TEST_F(BuildingViewFixture, TheBubbleRisesAndFades) {
    stand(BC::Build_Institute, 1, 5);
    auto view = show(BC::Build_Institute, 1);
    plat::Node* bubble = view->bubble();
    ASSERT_NE(bubble, nullptr);
    // The bubble exists from the start but is invisible and has no size until its own delay has
    // passed.
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_EQ(bubble->getScale(), 0);
    // Whatever its own delay (at most 2 s), it has risen 1.5 s later and
    // faded 0.5 s after that.
    kit.advance(3.55);
    // With the longest delay the rise ends at 2 + 1.5 = 3.5 seconds and is checked at 3.55; the
    // fade ends at 4.0 and is checked at 4.05.
    EXPECT_EQ(bubble->getPosition(), plat::Vec2(50, 130));
    EXPECT_EQ(bubble->getScale(), 1);
    kit.advance(0.5);
    EXPECT_EQ(bubble->getOpacity(), 0);
    // Fading out does not remove the bubble: the view still holds the same node.
    EXPECT_EQ(view->bubble(), bubble);
}

TEST_F(BuildingViewFixture, TheTitanLocksBothImagesAndRisesOnlyWhenOpen) {
    stand(BC::Build_Titan, 1, 1, BS::BuildingLock);
    auto locked = show(BC::Build_Titan, 1);
    // One grey copy for each of the titan's two images. While it is locked the idle placeholders
    // show at once, as there is no rise to wait for.
    EXPECT_EQ(locked->greyCopyCount(), 2u);
    EXPECT_FALSE(locked->titanRising());
    EXPECT_EQ(locked->bubble(), nullptr);
    for (auto* p : locked->idlePlaceholders()) EXPECT_TRUE(p->isVisible());
    // Both views stand for type 20019, instance 1, so the first has to go for the path checked at
    // the end to mean the second.
    locked->removeFromParent();

    city().GetBuilding({BC::Build_Titan, 1})->mapBlock_.blockState = BS::Normal_State;
    auto open = show(BC::Build_Titan, 1);
    EXPECT_TRUE(open->titanRising());
    // The idle placeholders stay hidden while the titan rises; 2.9 seconds later the rise is over.
    for (auto* p : open->idlePlaceholders()) EXPECT_FALSE(p->isVisible());
    kit.advance(2.9);
    EXPECT_FALSE(open->titanRising());
    EXPECT_TRUE(kit.isShown("BuildingsLayer_20019_1/model/img_tiebi"));
}

TEST_F(BuildingViewFixture, ATurretsBubbleFollowsItsHitPointsWithoutARebuild) {
    standTurret(BC::Build_Battery_2, 1, 3, 1);
    auto view = show(BC::Build_Battery_2, 1);
    EXPECT_EQ(imageOf(view->bubble()), "#icon_treat.png");
    // Kept to compare the pointer later: the same model afterwards means that the view changed its
    // bubble without building anew.
    const plat::Node* model = view->model();
    // Throws away what was played while the view was being made, so the last check hears the
    // change alone.
    sounds();
    // The city hands out the base type, and the hit points are updated through the turret's own
    // class.
    auto* turret = dynamic_cast<varo::BuildingBatteryItem*>(city().GetBuilding({BC::Build_Battery_2, 1}));
    varo::CityCmd::BatteryData whole;
    whole.buildHp = 100000000;
    turret->updateCurrentHp(whole);
    view->changeState();
    EXPECT_EQ(imageOf(view->bubble()), "#icon_idle.png");
    EXPECT_EQ(view->model(), model);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(BuildingViewFixture, HighlightAndGlow) {
    stand(BC::Build_Embassy, 1, 3);
    auto view = show(BC::Build_Embassy, 1);
    plat::Node& image = kit.get("BuildingsLayer_20004_1/model/building");
    // Both looks are added as children of the building's image, so counting its children shows
    // whether one came, went or was added twice.
    const size_t before = image.getChildrenCount();
    view->buildingHighLight();
    EXPECT_EQ(image.getChildrenCount(), before + 1);
    kit.advance(0.45);
    EXPECT_EQ(image.getChildrenCount(), before);
    // Started twice on purpose: the count must grow by one and not by two. After stopFadeAction()
    // a new start must show the glow again.
    view->startFadeAction();
    view->startFadeAction();
    EXPECT_EQ(image.getChildrenCount(), before + 1);
    EXPECT_TRUE(kit.isShown("img_glow"));
    view->stopFadeAction();
    EXPECT_FALSE(kit.isShown("img_glow"));
    view->startFadeAction();
    EXPECT_TRUE(kit.isShown("img_glow"));
}

// ---- shared sheets ----

TEST_F(BuildingViewFixture, TheBuildingSheetStaysUntilItsLastViewGoes) {
    auto& frames = plat::SpriteFrameCache::shared();
    stand(BC::Build_Embassy, 1, 3);
    stand(BC::Build_Villa, 1, 3);
    auto first = show(BC::Build_Embassy, 1);
    auto second = show(BC::Build_Villa, 1);
    // The count is of users and not of loads: two views of different types share the one sheet.
    EXPECT_EQ(varo::sharedSheets::users("build.plist"), 2);
    // One picture stands in for the whole sheet here: it must be found as long as a view uses the
    // sheet and be gone once the last has left.
    EXPECT_NE(frames.getSpriteFrameByName("20006_4.png"), nullptr);
    first->removeFromParent();
    EXPECT_EQ(varo::sharedSheets::users("build.plist"), 1);
    // The view that stays keeps its pictures.
    EXPECT_NE(frames.getSpriteFrameByName("20006_4.png"), nullptr);
    // The remaining view builds a new look from the sheet's pictures after the other view has
    // gone.
    second->buildingHighLight();
    second->removeFromParent();
    EXPECT_EQ(varo::sharedSheets::users("build.plist"), 0);
    EXPECT_EQ(frames.getSpriteFrameByName("20006_4.png"), nullptr);
    // A rebuilt model holds the sheet once, not once per model.
    auto third = show(BC::Build_Villa, 1);
    // Two level changes, from 3 to 4 and from 4 to 5. If every model took the sheet for itself,
    // the count would not be 1 and the sheet would outlive the view.
    push(*third, 4, BS::Normal_State);
    push(*third, 5, BS::Normal_State);
    EXPECT_EQ(varo::sharedSheets::users("build.plist"), 1);
    third->removeFromParent();
    EXPECT_EQ(varo::sharedSheets::users("build.plist"), 0);
}

// A release too many is logged and the count stays at 0 instead of going below it, which would
// upset the next user's count.
TEST(SharedSheets, AReleaseWithoutAUserIsRefused) {
    plat::LogCapture log;
    varo::sharedSheets::release("nobody.plist");
    EXPECT_TRUE(log.contains("has no user"));
    EXPECT_EQ(varo::sharedSheets::users("nobody.plist"), 0);
}

// ---- the construction bubble ----

class ConstructionBubble : public BuildingViewFixture {
protected:
    // Puts recorders in place of the two queue requests, so a tap leaves a line in claims such as
    // "free 20004 1" (type and instance) or "help 501 1" (time id and category).
    ConstructionBubble() {
        freeFinish = varo::QueueRequests::setFreeFinish([this](int64_t type, int64_t instance) {
            claims.push_back("free " + std::to_string(type) + " " + std::to_string(instance));
        });
        help = varo::QueueRequests::setAllianceHelp([this](int64_t timeID, int64_t cate) {
            claims.push_back("help " + std::to_string(timeID) + " " + std::to_string(cate));
        });
    }
    // Gives the building's own record and not a copy, so a test sees the countdown in it. Embassy
    // 1 must already stand with a queue.
    varo::TimeInfo& record() { return *city().GetBuilding({BC::Build_Embassy, 1})->sharedTimeInfo(); }

    // Declared before the subscriptions, and so destroyed after them, because the handlers they
    // hold write into it.
    std::vector<std::string> claims;
    plat::Subscription freeFinish, help;
};

// Follows one building from 302 seconds down to nothing. The clock goes in single seconds around
// the free limit, because the order of the city's count and the bubble's own second decides when
// the icon changes.
TEST_F(ConstructionBubble, CountsDownTurnsFreeAndGoesWhenTheTimeIsUp) {
    // Two seconds above the free speed-up time (300 s without VIP).
    stand(BC::Build_Embassy, 1, 3, BS::UnderConstruction, 302);
    auto view = show(BC::Build_Embassy, 1);
    BuildSpeedShakeLayer* badge = badgeOf(*view);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), 100001);
    EXPECT_EQ(badge->getPosition(), plat::Vec2(0, 30));
    // 302 seconds are 5 minutes and 2 seconds. That is above the free limit of 300, hence the
    // speed-up icon.
    EXPECT_EQ(badge->timeText(), "00:05:02");
    EXPECT_EQ(badge->shownIcon(), BuildSpeedShakeLayer::kSpeedUpIcon);

    // The city's countdown rewrites the record; the bubble reads it each second.
    kit.advance(1.0);
    EXPECT_EQ(badge->shownIcon(), BuildSpeedShakeLayer::kSpeedUpIcon);
    // Within a second of the time left reaching the free time.
    kit.advance(1.0);
    ASSERT_EQ(record().remaining, 300);
    // The bubble's second comes after the city's count of the same second.
    kit.advance(1.0);
    // Three seconds have passed, so 299 are left: below the limit, and shown as 00:04:59.
    EXPECT_EQ(badge->shownIcon(), BuildSpeedShakeLayer::kFreeIcon);
    EXPECT_EQ(badge->timeText(), "00:04:59");

    badge->onTap();
    EXPECT_EQ(claims, std::vector<std::string>{"free 20004 1"});
    // More than the 299 seconds left, so the time has run out and both the view's pointer and the
    // node itself must be gone.
    kit.advance(301);
    EXPECT_EQ(view->speedLayer(), nullptr);
    EXPECT_EQ(view->findDescendantByName("HeadShakeLayer"), nullptr);
    // The building is still under construction until the server says so.
    EXPECT_EQ(view->viewState(), "isbuilding");
}

// 100 seconds are below the free limit, so a tap claims at once. Two taps through the screen and
// one direct call make one claim, which shows that the hold sits in onTap() and not in the button.
TEST_F(ConstructionBubble, ATapClaimsOnceASecond) {
    stand(BC::Build_Embassy, 1, 3, BS::UnderConstruction, 100);
    auto view = show(BC::Build_Embassy, 1);
    BuildSpeedShakeLayer* badge = badgeOf(*view);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(kit.tap("btn_bubble"));
    EXPECT_TRUE(kit.tap("btn_bubble"));
    badge->onTap();
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_TRUE(badge->claimPending());
    // Just past the hold, after which the next tap claims again.
    kit.advance(BuildSpeedShakeLayer::kClaimHoldSeconds + 0.01);
    EXPECT_FALSE(badge->claimPending());
    badge->onTap();
    EXPECT_EQ(claims.size(), 2u);
}

TEST_F(ConstructionBubble, InAnAllianceItAsksHelpOnceThenOffersTheItems) {
    // Set before the view is made, so the bubble offers help from its first look. With 5000
    // seconds left the free finish is out of reach.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(77);
    stand(BC::Build_Embassy, 1, 3, BS::UnderConstruction, 5000);
    auto view = show(BC::Build_Embassy, 1);
    BuildSpeedShakeLayer* badge = badgeOf(*view);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->shownIcon(), BuildSpeedShakeLayer::kHelpIcon);
    badge->onTap();
    // The time id is the 500 + 1 that stand() gave the queue, and the category is the 1 it set.
    EXPECT_EQ(claims, std::vector<std::string>{"help 501 1"});
    // The help request is in the alliance's list: speed-up from the next
    // refresh on.
    varo::mgr<varo::AllianceExtMgr>().SetRequestHelpList({501});
    kit.advance(1.0);
    EXPECT_EQ(badge->shownIcon(), BuildSpeedShakeLayer::kSpeedUpIcon);
    // Clears the screens opened so far, so the comparison sees this tap alone.
    varo::navigator().clearSteps();
    badge->onTap();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push UseItemsController"});
    // Opening the items is no claim, so the count stays at the one request for help.
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(ConstructionBubble, ASpeedUpTapOpensTheItemScreenForTheQueue) {
    stand(BC::Build_Embassy, 1, 3, BS::UnderConstruction, 5000);
    auto view = show(BC::Build_Embassy, 1);
    varo::navigator().clearSteps();
    badgeOf(*view)->onTap();
    badgeOf(*view)->onTap();  // no claim held: the screen comes on each tap
    EXPECT_EQ(varo::navigator().steps(),
              (std::vector<std::string>{"push UseItemsController", "push UseItemsController"}));
    EXPECT_TRUE(claims.empty());
}

// The building stands without a queue, and the push changes its block state alone. The view must
// take the construction state with its one effect, but with no time to count it must leave no
// bubble behind.
TEST_F(ConstructionBubble, WithoutTimeLeftNoBubbleStays) {
    stand(BC::Build_Embassy, 1, 3, BS::Normal_State);
    auto view = show(BC::Build_Embassy, 1);
    push(*view, 3, BS::UnderConstruction);
    EXPECT_EQ(view->viewState(), "isbuilding");
    EXPECT_EQ(view->speedLayer(), nullptr);
    EXPECT_EQ(view->findDescendantByName("HeadShakeLayer"), nullptr);
    EXPECT_EQ(view->effectCount(), 1u);
}

// The bubble is made here without a building view, from a record of its own, so the callback to
// the owner can be counted directly.
TEST_F(ConstructionBubble, AManualRemovalTellsTheOwnerOnce) {
    int released = 0;
    varo::HeadShakeRecord r;
    r.buildID = BC::Build_Embassy;
    r.privateId = 1;
    r.releaseIndexFun = [&] { ++released; };
    stand(BC::Build_Embassy, 1, 3, BS::UnderConstruction, 100);
    auto badge = kit.show(BuildSpeedShakeLayer::create(r));
    EXPECT_TRUE(badge->timerRunning());
    // The first call stops the timer, leaves the parent and tells the owner. The second must find
    // nothing left to do, or an owner would be told about a bubble it has already let go.
    badge->removeShakeLayer();
    badge->removeShakeLayer();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_FALSE(badge->timerRunning());
}

TEST(HeadShakeLayer, OneWobbleTakesThreeSecondsAndAHalfLessATenth) {
    EXPECT_DOUBLE_EQ(varo::HeadShakeLayer::createShakeAction()->getDuration(), 3.4);
}

// ---- the hero altar ----

TEST_F(BuildingViewFixture, TheAltarShowsTheHeroBubbleOnlyWhileIdle) {
    // The queue of 900 seconds is there although the altar is idle: the later push to construction
    // changes the block state alone, and without time left no speed bubble would appear.
    stand(BC::Build_HeroExpAltar, 1, 2, BS::Normal_State, 900);
    auto view = show(BC::Build_HeroExpAltar, 1);
    auto* altar = dynamic_cast<varo::HeroExpAltarBuildLayer*>(view.get());
    ASSERT_NE(altar, nullptr);
    ASSERT_NE(altar->heroBubble(), nullptr);
    EXPECT_EQ(altar->heroBubble()->getLocalZOrder(), 100001);
    // The two bubbles take turns: the speed bubble's arrival removes the hero bubble, both from
    // the altar's pointer and from the tree, and the return to normal swaps them back.
    push(*view, 2, BS::UnderConstruction);
    EXPECT_NE(view->speedLayer(), nullptr);
    EXPECT_EQ(altar->heroBubble(), nullptr);
    EXPECT_EQ(view->findDescendantByName("HeroBubble"), nullptr);
    push(*view, 3, BS::Normal_State);
    EXPECT_EQ(view->speedLayer(), nullptr);
    ASSERT_NE(altar->heroBubble(), nullptr);
    // A tap on it opens the hero screen.
    varo::navigator().clearSteps();
    EXPECT_TRUE(kit.tap("BuildingsLayer_20012_1/HeroBubble/btn_bubble"));
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push HeroController"});
    // Cleaned up while building: no hero bubble comes back.
    push(*view, 3, BS::UnderConstruction);
    // Removing the speed bubble is what brings the hero bubble back in normal play, so cleaning up
    // in this state must not be taken for the end of construction.
    view->removeFromParent();
    EXPECT_EQ(altar->heroBubble(), nullptr);
    EXPECT_EQ(view->findDescendantByName("HeroBubble"), nullptr);
}

// ---- the factory ----

TEST_F(BuildingViewFixture, TheFactoryPicksTheViewClassByType) {
    struct Case {
        int64_t type;
        const char* kind;
    };
    for (const Case& c : {Case{BC::Build_HeroExpAltar, "altar"}, Case{BC::Build_Battery_1, "turret"},
                          Case{BC::Build_Battery_2, "turret"}, Case{BC::Build_Castle, "plain"},
                          Case{BC::Build_Titan, "plain"}, Case{BC::Build_Bunker, "plain"}}) {
        if (c.type == BC::Build_Battery_1 || c.type == BC::Build_Battery_2)
            standTurret(c.type, 1, 1, 0);
        else
            stand(c.type, 1, 1);
        auto view = show(c.type, 1);
        // The class is told by casting, and "plain" is what remains when neither cast succeeds.
        std::string kind = "plain";
        if (dynamic_cast<varo::HeroExpAltarBuildLayer*>(view.get())) kind = "altar";
        if (dynamic_cast<varo::BatteryTreatViewLayer*>(view.get())) kind = "turret";
        EXPECT_EQ(kind, c.kind) << c.type;
        // Off the scene before the next type is shown, so the views do not pile up.
        view->removeFromParent();
    }
}

// ---- the art ----

TEST_F(BuildingViewFixture, EveryModelOfTheTablesHasItsLayoutAndItsOwnPicture) {
    // No view is shown in this test, so it takes the sheet itself and has to give it back at the
    // end.
    ASSERT_TRUE(varo::sharedSheets::acquire("build.plist"));
    // The castle's models are the world map's: its sheet, not the views'.
    ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile("citymap9.plist"));
    std::set<std::string> models;
    std::set<std::pair<const void*, std::vector<float>>> rects;
    for (const auto& row : varo::config::loadTable("buildingdata.L_BuildModel").rows()) {
        auto model = row.text("ModelID");
        ASSERT_TRUE(model);
        // A model may stand in several rows of the table; it is checked the first time and skipped
        // after that.
        if (!models.insert(*model).second) continue;
        auto layout = plat::ui::LayoutReader::shared().load(*model + ".json");
        EXPECT_TRUE(layout.ok) << *model;
        for (const char* node : {"building", "jianzao", "img_jianzao", "chijiu", "zhuangtai"})
            EXPECT_NE(layout.root->findDescendantByName(node), nullptr) << *model << " " << node;
        auto frame = plat::SpriteFrameCache::shared().getSpriteFrameByName(*model + ".png");
        ASSERT_NE(frame, nullptr) << *model;
        // A frame that is not null is not enough, since the cache can hand out a placeholder, so
        // that is ruled out as well.
        EXPECT_FALSE(frame->placeholder) << *model;
        // A picture is known by its texture and its corner. Two models drawn from the same place
        // would leave one entry here, and the sizes compared below would differ.
        rects.insert({frame->texture.get(), {frame->rect.origin.x, frame->rect.origin.y}});
    }
    // Keeps the test from passing on an empty or shortened table, where the loop would have little
    // to check.
    EXPECT_GE(models.size(), 28u);
    EXPECT_EQ(rects.size(), models.size());
    for (int i = 0; i < 8; ++i) {
        char name[32];
        // Five digits with leading zeros, so the loop asks for building_00000.png up to
        // building_00007.png.
        std::snprintf(name, sizeof name, "building_%05d.png", i);
        EXPECT_NE(plat::SpriteFrameCache::shared().getSpriteFrameByName(name), nullptr) << name;
    }
    // The sheets are shared beyond this test, so each goes back the way it came: the counted one
    // by release, the map's by removing its frames.
    varo::sharedSheets::release("build.plist");
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile("citymap9.plist");
}

TEST_F(BuildingViewFixture, EveryAnimationOfTheTableFindsItsFramesInTheSheetsItsViewHolds) {
    const varo::MainAnimations table;
    int rows = 0;
    for (int64_t type : {20000, 20001, 20002, 20004, 20005, 20009, 20010, 20012, 20014, 20015, 20017, 20018, 20019,
                         21000, 21001, 21002, 21003, 21004}) {
        stand(type, 1, 1);
        auto view = show(type, 1);
        // Collects the tags of the idle and work placeholders the view really made, to compare
        // them with the table's rows.
        std::set<int> tags;
        for (auto* p : view->idlePlaceholders()) tags.insert(p->getTag());
        for (auto* p : view->workPlaceholders()) tags.insert(p->getTag());
        for (int tag : varo::MainAnimations::kPlaceholderTags) {
            const auto* r = table.buildingRow(type, tag);
            // Checked both ways: a row without a placeholder in the view fails, and so does a
            // placeholder without a row.
            EXPECT_EQ(r != nullptr, tags.count(tag) == 1) << type << " " << tag;
            if (!r) continue;
            ++rows;
            // Looked up while the view is still on the scene, because its sheets may go with it.
            for (const auto& frame : varo::MainAnimations::passFrames(*r))
                EXPECT_NE(plat::SpriteFrameCache::shared().getSpriteFrameByName(frame), nullptr) << frame;
        }
        view->removeFromParent();
    }
    // Makes sure that the loops met enough rows; with none found, the frame check would never have
    // run.
    EXPECT_GT(rows, 20);
}

}  // namespace
}  // namespace buildingview
