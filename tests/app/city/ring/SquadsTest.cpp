// The troop squads on the city square: placed and layered from their table,
// shown by the idle troop counts, working while a training queue of their
// type runs (also one already running when the city is built), hovering
// aircraft, a tap that opens the army overview once, and the listening that
// ends with destory or with the content node.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/city/ring/CityViewsFixture.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/views/city/squads/ArmyOrderManager.h"

namespace {

using varo::ArmyOrderManager;
using varo::CityArmyCell;
namespace QT = varo::WholeDefine::QueueType;
namespace TT = varo::WholeDefine::TroopType;

// The order fixes the digits of shown() and working(): three infantry squads, then cavalry, ranged
// and trap. "000101" so means that the cavalry and the trap squads are on. Adding or moving a key
// changes every expected string below.
const std::vector<std::string> kAllKeys{"2701", "2702", "2703", "2711", "2721", "2741"};

// Gives each test a city, a content node to build squads on, and helpers that feed the troop and
// queue models. The manager itself is made by each test, since what exists before its construction
// is part of what is tested.
class SquadsTest : public citywidgets::CityViewsTest {
protected:
    SquadsTest() {
        enterCity();
        content = plat::Node::create();
        content->setContentSize({2400, 1800});
        content->setPosition(-1000, 0);  // the square on screen
        kit.show(content);
        // A new navigator starts with an empty list of steps, which the tap test compares in full.
        // The destructor puts in another one so that no recorded step reaches the next test.
        varo::setNavigator(std::make_unique<varo::Navigator>());
    }
    ~SquadsTest() override { varo::setNavigator(std::make_unique<varo::Navigator>()); }

    varo::BarracksMgr& barracks() { return varo::mgr<varo::BarracksMgr>(); }
    // A troop kind of the type from the troop table.
    int64_t kindOf(int64_t troopType) {
        // Traps are kept in a category of their own; searching the army for them would find
        // nothing.
        const int64_t cate = troopType == TT::Trap ? varo::BarracksMgr::kTrapArmy : varo::BarracksMgr::kArmy;
        for (const auto& [id, item] : barracks().troopsOf(cate))
            if (varo::TroopLT::GetTroopCate(id) == troopType) return id;
        // Marks the test as failed but does not stop it, so a value still has to be returned.
        ADD_FAILURE() << "no troop kind of type " << troopType;
        return 0;
    }
    // The idle troops of each type given, the others none (as a troop push sets them).
    void idle(const std::vector<std::pair<int64_t, int64_t>>& byType) {
        varo::TroopStateGroup group;
        group.state = varo::StateDefine::TroopState::Troop_Idle;
        for (auto [type, count] : byType) group.troopData.push_back({kindOf(type), count});
        barracks().UpdateData({group});
    }
    // Puts an entry into the model without announcing it. A manager built afterwards has to find
    // it by itself, which is the case of a training that was running before the city came up.
    void training(int64_t timeID, int64_t queueType) {
        varo::QueueEntry e;
        e.timeInfo->timeID = timeID;
        e.timeInfo->queueCate = queueType;
        e.timeInfo->remaining = 600;
        e.cityID = 30001;
        (queueType == QT::TrapProQue ? barracks().trapQueues() : barracks().trainingQueues()).put(e);
    }
    // The reverse of training(): sends the event and leaves the queues untouched. The squads must
    // then act on the operation and the queue type that the event carries.
    static void announce(std::string_view op, int64_t queueType, int64_t timeID) {
        varo::TimeQueueMgr::announce(op, queueType, timeID);
    }
    // One digit for each key, 1 if the squad exists and is visible. A missing squad reads as 0, so
    // tests that need all of them check for null separately.
    std::string shown(const ArmyOrderManager& m) {
        std::string out;
        for (const auto& key : kAllKeys) out += m.squad(key) && m.squad(key)->isVisible() ? "1" : "0";
        return out;
    }
    std::string working(const ArmyOrderManager& m) {
        std::string out;
        for (const auto& key : kAllKeys) out += m.squad(key) && m.squad(key)->working() ? "1" : "0";
        return out;
    }

    // The fixture holds its own reference beside the scene's. The content node therefore goes away
    // just when both are given up, as the last test does.
    plat::Node::Ptr content;
};

TEST_F(SquadsTest, SquadsStandAtTheirPlacesLowerOnesInFront) {
    ArmyOrderManager squads(*content);
    for (const auto& key : kAllKeys) ASSERT_NE(squads.squad(key), nullptr) << key;
    const CityArmyCell& air = *squads.squad("2721");
    EXPECT_EQ(air.getPosition(), (plat::Vec2{1390, 495}));
    // The layer is 10000 minus the height, here 9505. A squad with a smaller y gets a larger value
    // and covers those further up.
    EXPECT_EQ(air.getLocalZOrder(), 10000 - 495);
    EXPECT_EQ(air.getAnchorPoint(), (plat::Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(air.picture()->isFlippedX());
    EXPECT_FLOAT_EQ(air.picture()->getScale(), 0.5f);
    const plat::Size natural = air.picture()->getContentSize();
    // The cell takes the scaled size of its picture, so the area that can be tapped fits what is
    // drawn and not the full-size image.
    EXPECT_FLOAT_EQ(air.getContentSize().width, natural.width * 0.5f);
    ASSERT_NE(air.shadow(), nullptr);
    EXPECT_FLOAT_EQ(air.shadow()->getScale(), 4);
    EXPECT_EQ(air.shadow()->getContentSize(), (plat::Size{12, 6})) << "the battle sheet's frame, not a stand-in";
    EXPECT_EQ(air.shadow()->getPosition(), (plat::Vec2{air.getContentSize().width / 2, 45}));
    EXPECT_EQ(squads.squad("2711")->shadow(), nullptr);
    EXPECT_GT(squads.squad("2701")->getLocalZOrder(), squads.squad("2703")->getLocalZOrder())
        << "the squad lower on the square is drawn in front";
    EXPECT_FALSE(air.isSwallowTouches()) << "the city beneath gets the touch too";
}

// Idle counts arrive through troop updates after the manager is built. Each call gives the whole
// picture anew, so the strings also show that squads vanish when their type is no longer named.
TEST_F(SquadsTest, VisibilityFollowsTheIdleTroopsOfEachType) {
    ArmyOrderManager squads(*content);
    EXPECT_EQ(shown(squads), "000000");
    idle({{TT::Infantry, 1}});
    EXPECT_EQ(shown(squads), "111000") << "one idle infantry troop shows all three infantry squads";
    idle({{TT::Cavalry, 4}, {TT::Trap, 2}});
    EXPECT_EQ(shown(squads), "000101");
    idle({{TT::Ranged, 1}, {TT::Infantry, 3}});
    EXPECT_EQ(shown(squads), "111010");
}

TEST_F(SquadsTest, TrainingQueuesOfTheirTypeMakeTheSquadsWork) {
    idle({{TT::Cavalry, 1}, {TT::Ranged, 1}, {TT::Trap, 1}});
    // An armoured training already runs when the city is built.
    training(9001, QT::ArmoredProQue);
    // Built after the armoured queue was filled, so the first working state comes from reading the
    // queues and not from an event.
    ArmyOrderManager squads(*content);
    EXPECT_EQ(working(squads), "000100");
    EXPECT_EQ(squads.squad("2711")->picture()->getOpacity(), 0) << "only the work animation shows";
    const CityArmyCell& tank = *squads.squad("2711");
    EXPECT_EQ(tank.workSprite()->getTag(), CityArmyCell::kAnimationTag);
    EXPECT_FLOAT_EQ(tank.workSprite()->getScale(), 3);

    // One event and the state of all squads after it. The steps build on each other, so their
    // order must be kept.
    struct Step {
        const char* op;
        int64_t queueType;
        const char* working;
    };
    // Starting from "000100", the airharbor adds the ranged squad and the traps add the last one;
    // each removal then clears its own digit. A change leaves a working squad at work, and the
    // building and cure queues touch none.
    for (const Step& s : {Step{"ADD", QT::ArmyProQue, "000100"},  // infantry training: no squad works
                          Step{"ADD", QT::AirharborProQue, "000110"}, Step{"CHANGE", QT::AirharborProQue, "000110"},
                          Step{"ADD", QT::TrapProQue, "000111"}, Step{"ADD", QT::BuildingProQue, "000111"},
                          Step{"REMOVE", QT::ArmoredProQue, "000011"}, Step{"REMOVE", QT::AirharborProQue, "000001"},
                          Step{"REMOVE", QT::CureProQue, "000001"}}) {
        // The same id goes with every event, though the armoured training was entered as 9001. Its
        // removal under 9100 still stops the cavalry squad: the queue type decides, not the id.
        announce(s.op, s.queueType, 9100);
        EXPECT_EQ(working(squads), s.working) << s.op << " " << s.queueType;
    }
}

TEST_F(SquadsTest, TheAircraftHoverAndGetTheirLookBackAfterWork) {
    idle({{TT::Ranged, 1}});
    ArmyOrderManager squads(*content);
    // Asks for the picture anew on each use, because a pointer kept from before the work might not
    // be the picture shown after it.
    auto picture = [&] { return squads.squad("2721")->picture(); };
    const float y0 = picture()->getPositionY();
    kit.advance(0.5);
    // The hover rises 5 in half a second and is back after a full one.
    EXPECT_NEAR(picture()->getPositionY(), y0 + 5, 0.2);
    kit.advance(0.5);
    EXPECT_NEAR(picture()->getPositionY(), y0, 0.2);
    EXPECT_EQ(squads.squad("2711")->picture()->getNumberOfRunningActions(), 0u) << "the others stand still";

    announce("ADD", QT::AirharborProQue, 9200);
    kit.advance(0.25);
    announce("REMOVE", QT::AirharborProQue, 9200);
    const CityArmyCell& air = *squads.squad("2721");
    EXPECT_FALSE(air.working());
    EXPECT_EQ(picture()->getOpacity(), 255);
    // Work starts and ends in between, so a picture or shadow left over from the change would
    // raise this count.
    EXPECT_EQ(air.getChildrenCount(), 2u) << "one picture and one shadow";
    // The height is measured again as the new starting point; the hover begins afresh after the
    // work and need not be in step with the first one.
    const float y1 = picture()->getPositionY();
    kit.advance(0.5);
    EXPECT_NEAR(picture()->getPositionY(), y1 + 5, 0.2) << "hovering again";
}

// Working and visible are separate states. The queue event sets the first while the squad is
// hidden, and the later troop update sets the second without disturbing the work.
TEST_F(SquadsTest, AWorkingSquadWithoutIdleTroopsStaysHiddenUntilTroopsAreIdle) {
    ArmyOrderManager squads(*content);
    announce("ADD", QT::TrapProQue, 9300);
    EXPECT_TRUE(squads.squad("2741")->working());
    EXPECT_FALSE(squads.squad("2741")->isVisible());
    idle({{TT::Trap, 5}});
    EXPECT_TRUE(squads.squad("2741")->isVisible());
    EXPECT_TRUE(squads.squad("2741")->working());
}

TEST_F(SquadsTest, VisibilityFollowsTheIdleCountsThroughTheQueueEvents) {
    // A training of traps while none is idle: the squad works hidden, and
    // the end of the training gives it its look back without showing it.
    idle({{TT::Infantry, 2}});
    ArmyOrderManager squads(*content);
    announce("ADD", QT::TrapProQue, 9401);
    EXPECT_EQ(shown(squads), "111000");
    announce("REMOVE", QT::TrapProQue, 9401);
    EXPECT_FALSE(squads.squad("2741")->working());
    EXPECT_EQ(shown(squads), "111000") << "a squad without idle troops stays hidden after its work";
    // Counts that change without a troop event (a new game start empties
    // the troop model silently) are followed at the next queue event.
    barracks().Refresh();
    // The event belongs to the cavalry squad, yet the infantry squads must vanish with it: a queue
    // event makes the manager look at the idle counts of all squads again.
    announce("ADD", QT::ArmoredProQue, 9402);
    EXPECT_EQ(shown(squads), "000000") << "the squads of troops that are gone must not stay on the square";
    EXPECT_TRUE(squads.squad("2711")->working());
}

TEST_F(SquadsTest, ATapOpensTheArmyOverviewUnlessItIsOnTopAlready) {
    idle({{TT::Cavalry, 1}});
    ArmyOrderManager squads(*content);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*squads.squad("2711")));
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push ArmyDetailsControll"});

    // The overview on top of the screen stack: no second one.
    auto stack = varo::UINavigationController::create();
    varo::setGNavigationController(stack);
    auto overview = std::make_shared<varo::UIViewController>();
    // The name equals the screen that the tap would push, and the check for a second overview goes
    // by what is on top of the stack.
    overview->setScreenName("ArmyDetailsControll");
    stack->pushViewController(overview);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*squads.squad("2711")));
    // The count is still the one from the first tap, so the second tap pushed nothing.
    EXPECT_EQ(varo::navigator().steps().size(), 1u);
    // The navigation controller is global; it is cleared so that the stack with the overview does
    // not carry over into other tests.
    varo::setGNavigationController(nullptr);
}

TEST_F(SquadsTest, ListeningEndsAtDestoryAndWithTheContentNode) {
    auto& queues = varo::mgr<varo::TimeQueueMgr>();
    // Other parts may listen as well, so the counts are taken before the manager exists and later
    // compared with these and not with zero.
    const size_t queueListeners = queues.moduleEvents().moduleEventListenerCount();
    const size_t troopListeners = barracks().moduleEvents().moduleEventListenerCount();
    {
        ArmyOrderManager squads(*content);
        EXPECT_EQ(queues.moduleEvents().moduleEventListenerCount(), queueListeners + 1);
        // After this call the squads are still there and can be asked, but the idle update that
        // follows no longer shows them. Both listener counts must be back where they began while
        // the manager itself still lives.
        squads.destory();
        EXPECT_FALSE(squads.listening());
        EXPECT_EQ(queues.moduleEvents().moduleEventListenerCount(), queueListeners);
        EXPECT_EQ(barracks().moduleEvents().moduleEventListenerCount(), troopListeners);
        idle({{TT::Infantry, 1}});
        EXPECT_FALSE(squads.squad("2701")->isVisible()) << "no longer listening";
    }
    // A scene that goes without destory: the content node's cleanup ends the
    // listening, and later events reach no squad that is gone.
    ArmyOrderManager squads(*content);
    EXPECT_TRUE(squads.listening());
    content->removeFromParent();
    // Drops the last reference after the scene has let go of the node. The manager outlives it and
    // must then answer null for its squads, not a pointer into the destroyed tree.
    content.reset();
    EXPECT_FALSE(squads.listening());
    EXPECT_EQ(squads.squad("2701"), nullptr);
    // Both kinds of event are sent once more with the manager alive and the squads gone. A
    // listener left behind would reach freed nodes here.
    idle({{TT::Infantry, 3}});
    announce("ADD", QT::ArmoredProQue, 9500);
    EXPECT_EQ(queues.moduleEvents().moduleEventListenerCount(), queueListeners);
}

}  // namespace
