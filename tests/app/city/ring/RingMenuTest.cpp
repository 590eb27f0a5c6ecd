// The ring menu over a tapped building: the fan's angles and radius by
// button count, the staggered grow-in, the one-second timer with and without
// countdowns, the upgrade button turned cancel while the building's own
// timer runs, the flip cycle of a flipping button, the spinner, the glow,
// and the tutorial's registrations and finish events.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/Mgr.h"
#include "app/city/ring/CityViewsFixture.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "platform/core/Assert.h"
#include "platform/engine/Label.h"

namespace {

using varo::SlideSplitButton;
namespace BOL = varo::BuildingOpenLogic;
namespace G = varo::WholeDefine::guideID;

// The id and the instance match the {20002, 1, 5} that some tests pass to enterCity, so
// GetBuilding(kBarracks) finds the building there. Tests that enter no city still pass it on as a
// mere option of the ring.
constexpr varo::ObjectIdPair kBarracks{20002, 1};

// Builds the smallest usable entry: an icon, an optional kind and, when a log is given, a callback
// that writes the icon's name to it. Without a log the callback stays empty, so such entries suit
// the tests that look but do not tap.
BOL::Entry plain(const std::string& icon, std::vector<std::string>* taps = nullptr,
                 std::optional<int64_t> kind = std::nullopt) {
    BOL::Entry e;
    e.iconName = icon;
    e.mType = kind;
    // The icon is captured by value because the parameter is a reference that ends with this call,
    // while the tap comes later. The log is captured as a pointer, so the vector must outlive the
    // ring.
    if (taps) e.callback = [taps, icon](const plat::Record&) { taps->push_back(icon); };
    return e;
}

// Opens rings on the kit's scene and counts what they report back. The counters belong to the
// fixture and the ring's callbacks capture it, which is why rings still standing have to go before
// the fixture's members do.
class RingMenuTest : public citywidgets::CityViewsTest {
protected:
    // The rings' cleanup reports to this fixture: it runs while the fixture stands.
    ~RingMenuTest() override { kit.scene().removeAllChildren(); }
    // Wires both option callbacks to the counters, then shows the ring. The name set here is the
    // first part of the tap paths such as "ring/slot2/moveLayer/btn" and of the lookups that check
    // whether the ring is still there, so a rename breaks both.
    std::shared_ptr<SlideSplitButton> open(BOL::FunctionList entries, varo::ObjectIdPair building = kBarracks) {
        SlideSplitButton::Options options;
        options.building = building;
        options.cleanHandle = [this] { ++released; };
        options.stopLightAction = [this] { ++lightsOff; };
        auto ring = SlideSplitButton::create(std::move(entries), std::move(options));
        ring->setName("ring");
        ring->setPosition(320, 480);
        return kit.show(ring);
    }
    // Makes n entries named icon1.png to icon<n>.png, without kind or action, for tests where just
    // the number of buttons matters.
    static BOL::FunctionList entries(size_t n) {
        BOL::FunctionList list;
        for (size_t i = 0; i < n; ++i) list.push_back(plain("icon" + std::to_string(i + 1) + ".png"));
        return list;
    }
    // Reads the image from the slot's icon node and not from the entry, so it sees a face that was
    // swapped after the entry was handed over.
    static std::string iconOf(const SlideSplitButton::Slot& s) { return s.icon->getImageName(); }

    // Counts the calls of cleanHandle. Tests compare it with exactly 1 after a tap, so a second
    // release would fail them as well as a lacking one.
    int released = 0;
    int lightsOff = 0;
};

// Checks the fan twice for one to five buttons: the angles as numbers, then the places on screen
// that the node tree makes of them. Row n - 1 of the table belongs to n buttons. Neighbours stand
// 30 degrees apart for two and three buttons and 25 for four and five, so four buttons begin at
// 1.5 * 25 = 37.5.
TEST_F(RingMenuTest, ButtonsFanOutOnACircleBelowThePivotFromLeftToRight) {
    const std::vector<std::vector<float>> expected{
        {0}, {15, -15}, {30, 0, -30}, {37.5f, 12.5f, -12.5f, -37.5f}, {50, 25, 0, -25, -50}};
    for (size_t n = 1; n <= 5; ++n) {
        SCOPED_TRACE("buttons: " + std::to_string(n));
        EXPECT_EQ(SlideSplitButton::angles(n), expected[n - 1]);
        auto ring = open(entries(n));
        // The pivot lies at half the ring's width and at height 275 in its own coordinates. It is
        // converted to world space because the button centres below are taken there too, past all
        // the nested rotations.
        const plat::Vec2 pivot = ring->convertToWorldSpace({ring->getContentSize().width / 2, 275});
        // Starts far left of any screen position so that the first button passes the left-to-right
        // comparison.
        float lastX = -1e9f;
        for (size_t i = 0; i < n; ++i) {
            const auto& slot = ring->buttons()[i];
            EXPECT_FLOAT_EQ(slot.node->getRotation(), expected[n - 1][i]);
            EXPECT_FLOAT_EQ(slot.moveLayer->getRotation(), -expected[n - 1][i]) << "the icon stays upright";
            const plat::Size s = slot.moveLayer->getContentSize();
            // The centre goes through the rotations of both the slot node and the move layer. A
            // positive angle swings a hanging button to the left, so with 30 degrees the centre
            // lies half a radius left of the pivot.
            const plat::Vec2 centre = slot.moveLayer->convertToWorldSpace({s.width / 2, s.height / 2});
            const float dx = centre.x - pivot.x, dy = centre.y - pivot.y;
            EXPECT_NEAR(std::hypot(dx, dy), SlideSplitButton::radius(), 0.01);
            EXPECT_LT(dy, 0) << "every button hangs below the pivot";
            EXPECT_GT(centre.x, lastX) << "the first entry is the leftmost";
            lastX = centre.x;
            // Integer division gives the middle index of an odd count: 5 / 2 is 2, the entry whose
            // angle is 0. Even counts have no such button.
            if (n % 2 == 1 && i == n / 2) {
                EXPECT_NEAR(dx, 0, 0.01) << "the middle button hangs straight below";
            }
        }
        // Each round removes its ring, so the next round does not put a second node named "ring"
        // beside it.
        ring->removeFromParent();
    }
}

// The times are the moments at which each button reaches full size. The first is 0.075 s for every
// count in the table; the step after it is 0.125 s for two and three buttons, 0.09375 s for four
// and 0.075 s for five, so the last button is done by 0.375 s at the latest.
TEST_F(RingMenuTest, ButtonsGrowInOneAfterAnother) {
    const std::vector<std::vector<double>> expected{{0.075},
                                                    {0.075, 0.2},
                                                    {0.075, 0.2, 0.325},
                                                    {0.075, 0.16875, 0.2625, 0.35625},
                                                    {0.075, 0.15, 0.225, 0.3, 0.375}};
    for (size_t n = 1; n <= 5; ++n) {
        const auto times = SlideSplitButton::growTimes(n);
        // A hard assertion, since the loop below indexes the result up to n and a shorter list
        // would be read past its end.
        ASSERT_EQ(times.size(), n);
        for (size_t i = 0; i < n; ++i) EXPECT_NEAR(times[i], expected[n - 1][i], 1e-9) << n << " " << i;
    }
    auto ring = open(entries(4));
    // Read before any time has passed: the buttons are created at the start scale and do not jump
    // to it with the first frame.
    EXPECT_FLOAT_EQ(ring->buttons()[0].btn->getScale(), SlideSplitButton::kGrowFrom);
    // At 0.1 s the first of four buttons is past its 0.075 s while the others still grow towards
    // 0.16875, 0.2625 and 0.35625 s. As they start together and take longer one after another, a
    // later button is smaller at the same moment.
    kit.advance(0.1);
    for (const auto& slot : ring->buttons()) EXPECT_TRUE(slot.btn->isVisible()) << "all start together";
    EXPECT_FLOAT_EQ(ring->buttons()[0].btn->getScale(), 1);
    EXPECT_LT(ring->buttons()[1].btn->getScale(), 1);
    EXPECT_LT(ring->buttons()[3].btn->getScale(), ring->buttons()[2].btn->getScale());
    // Brings the clock to 0.4 s, past the last button's 0.35625 s.
    kit.advance(0.3);
    for (const auto& slot : ring->buttons()) EXPECT_FLOAT_EQ(slot.btn->getScale(), 1);
}

// The second of two buttons is tapped so that the param and the callback must come from the right
// entry. The order checked is action first, then release, then the ring's removal.
TEST_F(RingMenuTest, ATapRunsTheActionWithItsParamThenReleasesAndRemovesTheRing) {
    std::vector<std::string> taps;
    BOL::FunctionList list{plain("a.png", &taps), plain("b.png", &taps)};
    plat::Record heard;
    list[1].param = plat::Record{{"tag", 2}};
    // Replaces the logging callback that plain() set. It runs inside the tap, where the release
    // counter must still read 0; after the tap the same counter reads 1.
    list[1].callback = [&](const plat::Record& p) {
        heard = p;
        EXPECT_EQ(released, 0) << "the action runs before the release callback";
    };
    auto ring = open(std::move(list));
    kit.advance(0.3);
    // Slot names count from 1, so slot2 is buttons()[1]. The 0.3 s before it exceed the 0.2 s in
    // which the second of two buttons grows.
    ASSERT_TRUE(kit.tap("ring/slot2/moveLayer/btn"));
    EXPECT_EQ(plat::field<int64_t>(heard, "tag", 0), 2);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(lightsOff, 1) << "the cleanup switches the building highlights off";
    EXPECT_EQ(kit.find("ring"), nullptr);
    EXPECT_TRUE(kit.audio().effectFiles().empty()) << "the ring's buttons play no click";
}

// The ring's node covers more area than its buttons. A touch between them must be left untaken,
// and it must not count as a choice that closes the ring.
TEST_F(RingMenuTest, TheFrameBesideTheButtonsTakesNoTouch) {
    auto ring = open(entries(3));
    kit.advance(0.5);
    // The ring's upper corner: inside its frame, far from every button.
    EXPECT_FALSE(kit.tapAt(ring->convertToWorldSpace({10, 290})));
    EXPECT_EQ(released, 0);
    EXPECT_NE(kit.find("ring"), nullptr);
}

// The timer runs from the opening even when no entry has a countdown; the need for it is judged at
// the first tick. The 1.05 s pass that tick at one second with a small margin.
TEST_F(RingMenuTest, WithoutCountdownsTheTimerStopsAtItsFirstTick) {
    auto ring = open(entries(2));
    EXPECT_TRUE(ring->ticking());
    kit.advance(1.05);
    EXPECT_FALSE(ring->ticking());
}

TEST_F(RingMenuTest, ACountdownIsRefreshedEverySecondOnItsButton) {
    int refreshes = 0;
    BOL::FunctionList list = entries(3);
    // Each call makes a fresh layer, and its refresh counts into the test. The ring finds out
    // through this function whether the entry has a countdown at all.
    list[0].trainProgress = [&]() -> std::optional<BOL::Countdown> {
        BOL::Countdown c;
        c.layer = plat::Node::create();
        c.refresh = [&] { ++refreshes; };
        return c;
    };
    // An empty optional means that nothing is running. The button then gets no refresh flag,
    // unlike the first one, though both entries have the function set.
    list[1].trainProgress = []() -> std::optional<BOL::Countdown> { return std::nullopt; };  // idle queue
    auto ring = open(std::move(list));
    EXPECT_TRUE(ring->buttons()[0].refreshFlag);
    EXPECT_NE(ring->buttons()[0].btn->getChildByName("countdown"), nullptr);
    EXPECT_FALSE(ring->buttons()[1].refreshFlag);
    // The ticks fall at 1, 2 and 3 seconds, which makes three refreshes. A refresh at the opening
    // would make it four, so the exact count also shows that there is none.
    kit.advance(3.05);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(ring->ticking());
}

TEST_F(RingMenuTest, ACountdownLabelHidesAtZero) {
    // The ring keeps the countdown of the table's trainProgress: the label of
    // a running training counts down and goes at its end.
    enterCity({{20002, 1, 5}});
    varo::QueueEntry training;
    // The id is the key under which the entry is looked up again further down, so both places must
    // use the same number.
    training.timeInfo->timeID = 7001;
    training.timeInfo->queueCate = varo::WholeDefine::QueueType::ArmyProQue;
    training.timeInfo->remaining = 2;
    training.timeInfo->interval = 10;
    training.cityID = 30001;
    varo::mgr<varo::BarracksMgr>().trainingQueues().put(training);
    // Takes the entries from the production table and not from plain(), so the countdown under
    // test is the one that reads the training queue just filled. The queue is filled first because
    // the ring asks for the countdown when it opens.
    auto list = BOL::getBuildingOpenParam(20002);
    ASSERT_TRUE(list);
    auto ring = open(std::move(*list));
    size_t withCountdown = 0;
    for (const auto& s : ring->buttons())
        if (s.refreshFlag) withCountdown++;
    // With exactly one flagged button the search below cannot pick the wrong countdown.
    ASSERT_EQ(withCountdown, 1u);
    auto* layer = [&]() -> plat::Node* {
        for (const auto& s : ring->buttons())
            if (s.refreshFlag) return s.btn->getChildByName("countdown");
        return nullptr;
    }();
    ASSERT_NE(layer, nullptr);
    // Looks at the layer's direct children and not at the layer itself, so the test passes
    // whichever of them carries the label, as long as all of them are hidden at the end.
    auto anyShown = [&] {
        for (const auto& child : layer->getChildren())
            if (child->isVisible()) return true;
        return false;
    };
    kit.advance(1.05);
    EXPECT_TRUE(anyShown());
    // Zero is written straight into the queue's entry, and the label must take it up at the next
    // tick. The result so depends on the value read at that tick and not on how far the clock has
    // run the timer down.
    varo::mgr<varo::BarracksMgr>().trainingQueues().find(7001)->timeInfo->remaining = 0;
    kit.advance(1.0);
    EXPECT_FALSE(anyShown()) << "hidden at zero";
}

// One row of the cancel test. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores. The last field matters just for rows with a running
// timer, because the test returns before reading it in the idle row.
struct CancelCase {
    const char* name;
    bool timerRuns;
    int64_t blockState;
    bool confirmationAsked;
};

class CancelButton : public RingMenuTest, public ::testing::WithParamInterface<CancelCase> {};

// Runs one tap on the upgrade button through three outcomes: the entry's own action when no timer
// runs, a confirmation window while the barracks is under construction, and an immediate cancel
// during a demolition.
TEST_P(CancelButton, TheUpgradeButtonCancelsTheBuildingsOwnTimer) {
    const CancelCase& c = GetParam();
    enterCity({{20002, 1, 5}});
    auto& city = varo::mgr<varo::CityMgr>();
    // The state is set before the ring opens and together with the timer, since the two decide
    // different things: the timer turns the button into a cancel, the block state decides whether
    // a confirmation comes first.
    city.GetCurrentCityItem()->GetBuilding(kBarracks)->mapBlock_.blockState = c.blockState;
    if (c.timerRuns) {
        varo::QueueEntry e;
        e.timeInfo->timeID = 8101;
        e.timeInfo->queueCate = varo::WholeDefine::QueueType::BuildingProQue;
        e.timeInfo->remaining = 300;
        // Ties the timer to this building. The ring is opened for the same pair, and this match is
        // what makes the timer the building's own.
        e.object = kBarracks;
        e.cityID = 30001;
        city.buildingQueues().put(e);
    }
    std::vector<std::string> taps;
    // The details entry comes first to give the upgrade entry a neighbour of another kind. The
    // tests below address the upgrade button as buttons()[1] and as slot2.
    BOL::FunctionList list{plain("icon_pop_click_detail.png", &taps, BOL::details),
                           plain("icon_pop_click_upgrade.png", &taps, BOL::upgradeBuilding)};
    auto ring = open(std::move(list));
    EXPECT_EQ(iconOf(ring->buttons()[1]), c.timerRuns ? "icon_pop_cancel.png" : "icon_pop_click_upgrade.png");
    kit.advance(0.3);
    ASSERT_TRUE(kit.tap("ring/slot2/moveLayer/btn"));
    EXPECT_EQ(released, 1);
    const auto cancel = static_cast<uint32_t>(varo::globalcmd::CTS_TIME_CANCEL);
    if (!c.timerRuns) {
        EXPECT_EQ(taps, std::vector<std::string>{"icon_pop_click_upgrade.png"}) << "the scene's upgrade action";
        EXPECT_TRUE(sent.empty());
        return;
    }
    EXPECT_TRUE(taps.empty()) << "the cancel replaces the scene's upgrade action";
    if (!c.confirmationAsked) {
        EXPECT_TRUE(tips.sure.empty());
        EXPECT_EQ(sentActions(), std::vector<uint32_t>{cancel});
        return;
    }
    // A hard assertion, because the lines after it index the first window.
    ASSERT_EQ(tips.sure.size(), 1u);
    EXPECT_EQ(tips.zOrders[0], 99);
    EXPECT_EQ(tips.sure[0].title, "Cancel");
    EXPECT_EQ(tips.sure[0].content, "Cancel this building?");
    EXPECT_TRUE(sent.empty()) << "nothing goes out before the player confirms";
    // The other button's callback may be empty, which also means that nothing is sent, so it is
    // called just when set. The confirm callback further down is called without a check since the
    // cancel depends on it.
    if (tips.sure[0].rBtnCallback) tips.sure[0].rBtnCallback();
    EXPECT_TRUE(sent.empty()) << "the other button only closes the window";
    tips.sure[0].lBtnCallback();
    EXPECT_EQ(sentActions(), std::vector<uint32_t>{cancel});
}

INSTANTIATE_TEST_SUITE_P(
    States, CancelButton,
    ::testing::Values(CancelCase{"idle", false, varo::StateDefine::BlockState::Normal_State, false},
                      CancelCase{"upgrading", true, varo::StateDefine::BlockState::UnderConstruction, true},
                      CancelCase{"demolishing", true, varo::StateDefine::BlockState::Demolishing, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingMenuTest, AFlippingButtonShowsItsAlternateFaceWhileTheWorkRuns) {
    bool working = true;
    std::vector<std::string> taps;
    BOL::FunctionList list{plain("forge.png", &taps)};
    list[0].flip = true;
    list[0].flipImage = "speedup.png";
    // The function reads the local flag by reference, so setting the flag to false later ends the
    // work without touching the ring.
    list[0].checkWorkingFun = [&] { return working; };
    list[0].callback1 = [&](const plat::Record&) { taps.push_back("speed up"); };
    // The countdown has a layer and nothing else; its remaining members are empty. The entry
    // thereby counts as one with work in progress, without any label to refresh.
    list[0].trainProgress = []() -> std::optional<BOL::Countdown> {
        return BOL::Countdown{plat::Node::create(), {}, {}};
    };
    auto ring = open(std::move(list));
    const auto& slot = ring->buttons()[0];
    // (time, icon, alternate tap mode): a turn of 0.5 s each way, holds of 5 s.
    struct Point {
        double at;
        const char* icon;
        bool alternate;
    };
    double now = 0;
    // The points hold absolute times while the kit advances by differences, so from 1.9 to 2.6 it
    // moves 0.7 s. The points must therefore come in rising order. The icon and the tap mode are
    // checked together because they have to change as a pair.
    auto check = [&](const Point& p) {
        kit.advance(p.at - now);
        now = p.at;
        EXPECT_EQ(iconOf(slot), p.icon) << "at " << p.at;
        EXPECT_EQ(slot.isButtonFlip, p.alternate) << "at " << p.at;
    };
    for (const Point& p :
         {Point{1.9, "forge.png", false}, Point{2.6, "speedup.png", true}, Point{7.9, "speedup.png", true},
          Point{8.6, "forge.png", false}, Point{14.6, "speedup.png", true}})
        check(p);
    // The work ends during the hold: the normal face from the hold's end on,
    // and no further turn after the cycle.
    working = false;
    // The work is already over when these points begin, yet the alternate face stays at 19.9 s,
    // since the flag is consulted at the end of the hold. The points at 27 and 40 s lie more than
    // one hold apart and would catch a cycle that went on.
    for (const Point& p : {Point{19.9, "speedup.png", true}, Point{20.05, "forge.png", false},
                           Point{27, "forge.png", false}, Point{40, "forge.png", false}})
        check(p);
    EXPECT_FALSE(slot.flipping);
    kit.advance(1);
    // With the normal face back, the tap must run the normal action and leave "speed up" out of
    // the log.
    ASSERT_TRUE(kit.tap("ring/slot1/moveLayer/btn"));
    EXPECT_EQ(taps, std::vector<std::string>{"forge.png"});
}

// The counterpart of the tap at the end of the flip test: at 3 s the alternate face is up, as the
// points at 2.6 and 7.9 s there show, so callback1 runs in place of callback. The release follows
// just as for a normal tap.
TEST_F(RingMenuTest, ATapOnTheAlternateFaceRunsTheAlternateAction) {
    std::vector<std::string> taps;
    BOL::FunctionList list{plain("forge.png", &taps)};
    list[0].flip = true;
    list[0].flipImage = "speedup.png";
    list[0].checkWorkingFun = [] { return true; };
    list[0].callback1 = [&](const plat::Record&) { taps.push_back("speed up"); };
    list[0].trainProgress = []() -> std::optional<BOL::Countdown> {
        return BOL::Countdown{plat::Node::create(), {}, {}};
    };
    open(std::move(list));
    kit.advance(3);
    ASSERT_TRUE(kit.tap("ring/slot1/moveLayer/btn"));
    EXPECT_EQ(taps, std::vector<std::string>{"speed up"});
    EXPECT_EQ(released, 1);
}

TEST_F(RingMenuTest, CardButtonsSpinUntilTheCardDataIsInAndStillClose) {
    std::vector<std::string> taps;
    BOL::FunctionList list{plain("cards.png", &taps, BOL::cardList), plain("other.png", &taps)};
    auto ring = open(std::move(list));
    auto* spinner = ring->buttons()[0].btn->getChildByName("spinner");
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(ring->buttons()[1].btn->getChildByName("spinner"), nullptr);
    kit.advance(0.5);
    // Half a second gives 150 degrees, a rate of 300 degrees a second. The tolerance of 2 degrees
    // leaves room for the steps in which the kit advances the clock.
    EXPECT_NEAR(spinner->getRotation(), 150, 2);
    // The spinner is still on the button here. It must neither swallow the touch nor hold back the
    // action and the release.
    ASSERT_TRUE(kit.tap("ring/slot1/moveLayer/btn"));
    EXPECT_EQ(taps, std::vector<std::string>{"cards.png"});
    EXPECT_EQ(released, 1);
}

// One entry of each kind, so that lighting the wrong button shows. The upgrade button is asked for
// first, and the open button at the end.
TEST_F(RingMenuTest, TheGlowLightsTheButtonsOfTheAskedKind) {
    BOL::FunctionList list{plain("d.png", nullptr, BOL::details), plain("u.png", nullptr, BOL::upgradeBuilding),
                           plain("o.png", nullptr, BOL::openBuilding)};
    auto ring = open(std::move(list));
    ring->setUpgradeBtnLight();
    kit.advance(0.02);
    EXPECT_EQ(ring->buttons()[0].btn->getChildByName("halo"), nullptr);
    auto* halo = ring->buttons()[1].btn->getChildByName("halo");
    ASSERT_NE(halo, nullptr);
    EXPECT_LT(halo->getLocalZOrder(), ring->buttons()[1].icon->getLocalZOrder()) << "between background and icon";
    EXPECT_NE(ring->buttons()[1].btn->getChildByName("glow"), nullptr);
    // Together with the 0.02 s above this makes half a second: the halo has faded to about 100,
    // and half a second later it is back at 255. One pulse so lasts a second.
    kit.advance(0.48);
    EXPECT_NEAR(halo->getOpacity(), 100, 3);
    kit.advance(0.5);
    EXPECT_NEAR(halo->getOpacity(), 255, 3);
    ring->setOpenBtnLight();
    EXPECT_NE(ring->buttons()[2].btn->getChildByName("halo"), nullptr);
}

TEST_F(RingMenuTest, TheTutorialLearnsTheButtonsAndHearsEveryGuideFinish) {
    auto& guide = varo::mgr<varo::GuideMgr>();
    // A multiset keeps repeated ids, which lets the test count how often each guide was finished.
    // A plain set would hide both missing and surplus events.
    std::multiset<int64_t> finished;
    auto sub =
        guide.addModuleEventListener([&](const varo::GuideMgr::GuideFinished& e) { finished.insert(e.guideID); });
    std::vector<std::string> taps;
    auto ring = open({plain("a.png", &taps), plain("b.png", &taps), plain("c.png", &taps)});
    // The last of three buttons is grown at 0.325 s, so by 0.4 s all three have reported.
    kit.advance(0.4);
    const std::vector<int64_t> all{
        G::op_ProductTank,   G::op_Institute_Finish, G::op_CityWall,      G::op_Smithy_Finish, G::op_secretary_1_1,
        G::op_secretary_1_2, G::op_secretary_1_3,    G::op_secretary_1_4, G::op_secretary_2_1, G::op_secretary_2_2,
        G::op_secretary_2_3, G::op_secretary_2_4,    G::op_secretary_2_5, G::op_HeroExpAltar,  G::op_Taitan};
    for (int64_t id : all) EXPECT_EQ(finished.count(id), 3u) << "one finish per grown button, guide " << id;
    // Fifteen guides times three buttons. The total also rules out finishes for ids that are not
    // in the list.
    EXPECT_EQ(finished.size(), 45u);
    // Gives null both when nothing is registered for the step and when the registered widget is
    // gone. The raw pointer stays valid for the comparison because the ring still holds the node.
    auto widgetOf = [&](int64_t id, int64_t step) -> plat::Node* {
        const auto* w = guide.guideWidget(id, step);
        return w ? w->widget.lock().get() : nullptr;
    };
    EXPECT_EQ(widgetOf(G::op_CityWall, 7), ring->buttons()[2].moveLayer);
    EXPECT_EQ(widgetOf(G::op_Taitan, 6), ring->buttons()[1].moveLayer);
    EXPECT_EQ(widgetOf(G::op_secretary_2_2, 6), nullptr) << "no fourth button";
    const auto* tank = guide.guideWidget(G::op_ProductTank, 5);
    ASSERT_TRUE(tank && tank->action);
    // Calls the registered action directly, without a touch, and expects the full result of a tap:
    // the entry's callback, one release and the ring's removal.
    tank->action(*ring->buttons()[2].moveLayer);
    EXPECT_EQ(taps, std::vector<std::string>{"c.png"});
    EXPECT_EQ(released, 1);
    EXPECT_EQ(kit.find("ring"), nullptr);
}

}  // namespace
