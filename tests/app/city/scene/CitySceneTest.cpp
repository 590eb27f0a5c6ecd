// The own city scene: the ground's slots, the building views in step with
// the city's pushes, taps and the ring, the empty-slot search, the fire and
// the listeners' end.
#include <algorithm>
#include <functional>
#include <set>

#include "app/city/scene/CitySceneFixture.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/views/city/CityRing.h"
#include "app/views/city/squads/ArmyOrderManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollNode.h"

namespace cityscene {
namespace {

using namespace varo::Build_Cate;
using varo::MainCityLayer;
namespace Block = varo::StateDefine::BlockState;

// Compares whole lines, so "20002 1: made" is not found in "20002 1: made by push". Views made
// with the scene and views made by a push can be told apart this way.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives an empty string when the slot's node is no Button, so a comparison with a picture name
// fails instead of crashing.
std::string groundOf(varo::CitySlot& slot) {
    auto* button = dynamic_cast<plat::ui::Button*>(slot.button);
    return button ? button->imageFor(plat::ui::VisualState::Normal) : std::string();
}

TEST_F(CitySceneTest, TheGroundHasFortySevenSlotsOnTheServersTags) {
    auto& slots = city().slots();
    ASSERT_EQ(slots.size(), 47u);
    std::set<int64_t> tags;
    // Indexes start at 1. The tags go into a set, so two slots sharing a tag would leave fewer
    // than the 25 inner and 22 outer tags expected below, which together make 47.
    for (int index = 1; index <= 47; ++index) {
        auto* s = slots.byIndex(index);
        ASSERT_NE(s, nullptr) << index;
        EXPECT_EQ(s->btnK, index);
        tags.insert(s->tag);
    }
    std::set<int64_t> expected;
    for (int64_t t = 1001; t <= 1025; ++t) expected.insert(t);
    for (int64_t t = 2001; t <= 2022; ++t) expected.insert(t);
    EXPECT_EQ(tags, expected);
    // The outer area that opens with the castle, and the wall's slot that no
    // search offers.
    for (int index = 42; index <= 46; ++index) EXPECT_FALSE(varo::isInnerSlotTag(slots.byIndex(index)->tag)) << index;
    EXPECT_EQ(slots.byIndex(47)->tag, 1002);
    for (const char* name : {"panel_lock", "panel_unlock", "panel_ship_1", "panel_ship_2", "img_map_1"})
        EXPECT_NE(city().widget(name), nullptr) << name;
}

TEST_F(CitySceneTest, EachBuildingStandsOnItsSlotStackedByIndex) {
    stand(Build_Castle, 1, 6, 1001);
    stand(Build_Barrack, 1, 4, 1003);
    stand(Build_Farm, 1, 5, 2001);
    stand(Build_Titan, 1, 1, 1012);
    // The record is valid but no slot carries tag 4444. The scene has to come up without a view
    // for it, which the last check of this test reads from the log.
    stand(Build_Market, 1, 2, 4444);  // a slot the ground lacks
    auto& c = city();
    for (int64_t tag : {1001, 1003, 2001, 1012}) {
        RecordingView* view = viewOn(tag);
        ASSERT_NE(view, nullptr) << tag;
        EXPECT_EQ(view->node()->getPosition(), slot(tag).button->getPosition()) << tag;
        EXPECT_EQ(view->node()->getLocalZOrder(), slot(tag).btnK) << tag;
        EXPECT_EQ(view->node()->getParent(), &c.content()) << tag;
        EXPECT_FALSE(view->record.bEffect);
        EXPECT_FLOAT_EQ(view->record.maxScale, 1.3f);
        EXPECT_FLOAT_EQ(view->record.minScale, 0.6f);
    }
    // A building's slot hides its own ground picture, the titan's slot shows a picture of its own,
    // and an empty inner slot keeps the plain block.
    EXPECT_EQ(groundOf(slot(1001)), "building_block_tranparent.png");
    EXPECT_EQ(groundOf(slot(1012)), "20019_ani_2_00.png");
    EXPECT_EQ(groundOf(slot(1004)), "inner_building_block.png");
    EXPECT_FALSE(contains(viewLog, "20015 1: made"));
}

TEST_F(CitySceneTest, PushesAddChangeAndRemoveViews) {
    stand(Build_Barrack, 1, 4, 1003);
    stand(Build_Farm, 1, 5, 2001);
    city();
    // Drops the lines written while the scene was made, so the first case cannot pass on an old
    // one.
    viewLog.clear();
    struct Case {
        const char* what;
        std::vector<CitySceneTest::Entry> push;
        int64_t tag;
        bool viewAfter;
        const char* ground;
        const char* heard;
    };
    // The cases build on each other: the barrack changed first is removed second, and the titan
    // then takes its slot and keeps it to the end. Reordering them or taking one out changes what
    // the later ones start from. Where a push should reach no view, heard repeats the line of the
    // case before.
    const Case cases[] = {
        {"change",
         {{"CHANGE", Build_Barrack, 1, 5, 1003}},
         1003,
         true,
         "building_block_tranparent.png",
         "20002 1: changeState"},
        {"inner removed",
         {{"REMOVE", Build_Barrack, 1, 0, 1003}},
         1003,
         false,
         "inner_building_block.png",
         "20002 1: eventDestroy"},
        {"outer removed",
         {{"REMOVE", Build_Farm, 1, 0, 2001}},
         2001,
         false,
         "outer_builiding_block.png",
         "21000 1: eventDestroy"},
        {"added again",
         {{"ADD", Build_Farm, 2, 1, 2001}},
         2001,
         true,
         "building_block_tranparent.png",
         "21000 2: made by push"},
        {"titan", {{"ADD", Build_Titan, 1, 1, 1003}}, 1003, true, "20019_ani_2_00.png", "20019 1: made by push"},
        {"on a taken slot",
         {{"ADD", Build_Ore, 1, 1, 1003}},
         1003,
         true,
         "20019_ani_2_00.png",
         "20019 1: made by push"},
        {"change of a building without a view",
         {{"CHANGE", Build_Ore, 1, 2, 1003}},
         1003,
         true,
         "20019_ani_2_00.png",
         "20019 1: made by push"},
    };
    for (const Case& c : cases) {
        push(c.push);
        EXPECT_EQ(slot(c.tag).layer != nullptr, c.viewAfter) << c.what;
        EXPECT_EQ(slot(c.tag).building.has_value(), c.viewAfter) << c.what;
        EXPECT_EQ(groundOf(slot(c.tag)), c.ground) << c.what;
        ASSERT_FALSE(viewLog.empty()) << c.what;
        // Only the newest line is compared. For the ore pushed onto the titan's slot it is still
        // the titan's own line, which shows that nothing was logged for the ore.
        EXPECT_EQ(viewLog.back(), c.heard) << c.what;
    }
    EXPECT_FALSE(contains(viewLog, "21003 1: made by push"));
}

// The entering frame makes the views in sight; the others come a few a
// frame, one in sight before the rest, and a call that needs one makes it
// at once. Each hears the city's state as the views made at once did.
TEST_F(CitySceneTest, ViewsOutOfSightComeOnLaterFramesOrWhenFirstNeeded) {
    stand(Build_Castle, 1, 6, 1001);
    std::vector<std::pair<int64_t, std::string>> farms;  // slot tag, log name
    for (int64_t tag = 2001; tag <= 2020; ++tag) {
        // Each farm's instance number equals its slot tag, so one number serves later both to find
        // the slot and to name the building.
        stand(Build_Farm, tag, 1, tag);
        farms.push_back({tag, std::to_string(Build_Farm) + " " + std::to_string(tag)});
    }
    auto times = [&](const std::string& line) { return std::count(viewLog.begin(), viewLog.end(), line); };
    // Made directly and not through city, which would advance a whole second and let the waiting
    // views be made before they could be counted. The fixture's city_ stays empty, so this test
    // must neither call its helpers nor leave the layer on the scene.
    auto layer = MainCityLayer::create(nullptr);
    bool allMade = false;
    layer->whenViewsMade([&] { allMade = true; });
    EXPECT_EQ(times(std::to_string(Build_Castle) + " 1: made"), 1);
    const size_t waiting = layer->viewsWaiting();
    ASSERT_GT(waiting, 8u) << "the outer area lies out of sight";
    // Farms are listed in tag order, so this gives the one with the highest tag that has no view
    // yet. With none left it gives tag 0 and an empty name.
    auto lastWaiting = [&] {
        std::pair<int64_t, std::string> last;
        for (const auto& farm : farms)
            if (times(farm.second + ": made") == 0) last = farm;
        return last;
    };
    // Every waiting view is a farm's: the farms without a "made" line add up to the whole count,
    // so the castle is not among them.
    EXPECT_EQ(size_t(std::count_if(farms.begin(), farms.end(),
                                   [&](const auto& f) { return times(f.second + ": made") == 0; })),
              waiting);

    kit.show(layer);
    kit.stepFrames(1);
    // Showing the layer makes no views by itself; the one frame makes four. With 20 waiting, 16
    // would be left.
    EXPECT_EQ(layer->viewsWaiting(), waiting - 4);
    // Brought into sight, the last in order comes before those ahead of it.
    const auto [sightTag, sightName] = lastWaiting();
    // Does by hand what lookAt does, because lookAt would make a second city. The slot is found
    // through its button, whose node tag is the slot tag.
    for (int index = 1; index <= 47; ++index)
        if (plat::Node* button = layer->widget("btn_ground_" + std::to_string(index));
            button && button->getTag() == sightTag) {
            auto& scroll = layer->scrollView();
            scroll.setZoomScale(1);
            const plat::Size view = scroll.getViewSize();
            scroll.setContentOffset(
                {view.width / 2 - button->getPosition().x, view.height / 2 - button->getPosition().y});
        }
    kit.stepFrames(1);
    EXPECT_EQ(times(sightName + ": made"), 1);
    EXPECT_GT(layer->viewsWaiting(), 0u);
    // A focus on a waiting one makes it at once, and it hears the state.
    const auto [focusTag, focusName] = lastWaiting();
    // The second argument is the building's instance, not a slot tag; the two are the same number
    // for these farms.
    layer->moveToUpgradePos(Build_Farm, focusTag);
    EXPECT_EQ(times(focusName + ": made"), 1);
    // The state call has to be the last line as soon as the focus returns, with no frame in
    // between. A view made at once but told its state on a later frame would fail here.
    EXPECT_EQ(viewLog.back(), focusName + ": eventReset");

    // The limit of ten frames makes a queue that never empties fail the test instead of hanging
    // it.
    for (int frame = 0; frame < 10 && layer->viewsWaiting() > 0; ++frame) kit.stepFrames(1);
    EXPECT_TRUE(allMade);
    for (const auto& [tag, name] : farms) {
        // Exactly one of each: a view made early, by sight or by the focus, must leave the queue,
        // or it would be made and told the state a second time.
        EXPECT_EQ(times(name + ": made"), 1) << name;
        EXPECT_EQ(times(name + ": eventReset"), 1) << name;
        auto* view = layer->slots().byTag(tag)->layer.get();
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->node()->getParent(), &layer->content()) << name;
    }
    // The fixture's destructor only drops city_, so this layer has to be taken off the scene here.
    layer->removeFromParent();
}

// A push that replaces the building of a slot may list the new building
// before the old one's removal: the new one gets the slot either way.
TEST_F(CitySceneTest, ABuildingReplacedOnItsSlotGetsItsViewInEitherOrder) {
    for (bool addFirst : {true, false}) {
        SCOPED_TRACE(addFirst ? "ADD first" : "REMOVE first");
        // The scene goes first, so that the records are changed with no city listening. Removing
        // both buildings clears the ore left by the first round, and each round then starts with
        // only the quarry on slot 2005.
        dropCity();
        cityItem().RemoveBuilding({Build_Ore, 1});
        cityItem().RemoveBuilding({Build_Quarry, 1});
        stand(Build_Quarry, 1, 3, 2005);
        city();
        const Entry add{"ADD", Build_Ore, 1, 1, 2005};
        const Entry remove{"REMOVE", Build_Quarry, 1, 0, 2005};
        // With the ADD first, the ore is announced while the quarry's view still holds the slot,
        // and the quarry's REMOVE follows. Unlike the ore on the titan's slot in the push test,
        // this one must end up with a view.
        push(addFirst ? std::vector<Entry>{add, remove} : std::vector<Entry>{remove, add});
        ASSERT_NE(viewOn(2005), nullptr);
        EXPECT_EQ(viewOn(2005)->id, (varo::ObjectIdPair{Build_Ore, 1}));
        EXPECT_EQ(groundOf(slot(2005)), "building_block_tranparent.png");
        // Looks among the ground's children as well as at the slot, since an old view could have
        // left the slot and still be drawn.
        EXPECT_EQ(city().content().getChildByName("view_21002_1"), nullptr);
        EXPECT_NE(city().content().getChildByName("view_21003_1"), nullptr);
    }
}

TEST_F(CitySceneTest, TheOuterAreaOpensWithTheCastleAtLevelThirtyThree) {
    stand(Build_Castle, 1, 32, 1001);
    stand(Build_Barrack, 1, 32, 1003);
    auto& c = city();
    EXPECT_TRUE(kit.isShown("panel_lock"));
    EXPECT_FALSE(kit.isShown("panel_unlock"));
    EXPECT_NE(c.widget("panel_lock")->getChildByName("lock_glow"), nullptr);
    // A barrack reaching 33 must not open the area. Only the castle's own change from 32 to 33
    // swaps the two panels.
    push({{"CHANGE", Build_Barrack, 1, 33, 1003}});
    EXPECT_TRUE(kit.isShown("panel_lock"));
    push({{"CHANGE", Build_Castle, 1, 33, 1001}});
    EXPECT_FALSE(kit.isShown("panel_lock"));
    EXPECT_TRUE(kit.isShown("panel_unlock"));
}

TEST_F(CitySceneTest, ATapOnTheLockTellsTheCastleLevelNeeded) {
    stand(Build_Castle, 1, 20, 1001);
    city().blockLockClick();
    ASSERT_EQ(tipContents().size(), 1u);
    EXPECT_EQ(tipContents()[0], "build_unlock_by_level");
}

TEST_F(CitySceneTest, ATapOnAnEmptySlotFocusesItAndOpensThePicker) {
    city();
    tapSlot(1004);
    ASSERT_EQ(screensOpened(), std::vector<std::string>{"BuildingListController"});
    EXPECT_EQ(varo::ScreenRegistry::global().opened()[0].args.value("buildTag", 0), 1004);
    // The picker is already open one frame after the tap, while the zoom to 1.3 still needs time.
    // The touch catcher stays off for as long as the focus lasts and comes back with moveBack.
    kit.advance(2);
    EXPECT_FLOAT_EQ(city().getZoomScale(), 1.3f);
    EXPECT_FALSE(city().touchCatcher().isTouchEnabled());
    // The picker's way back runs its follow-up once the camera is back.
    bool back = false;
    varo::cityCamera().moveBack([&] { back = true; });
    EXPECT_FALSE(back);
    kit.advance(2);
    EXPECT_TRUE(back);
    EXPECT_FLOAT_EQ(city().getZoomScale(), 1.0f);
    EXPECT_TRUE(city().touchCatcher().isTouchEnabled());
}

TEST_F(CitySceneTest, ATapOnABuildingGlidesOntoItAndOpensItsRing) {
    stand(Build_Barrack, 1, 4, 1003);
    stand(Build_Castle, 1, 6, 1001);
    city();
    tapSlot(1003);
    // The highlight answers the tap itself, but the ring has to wait until the camera has arrived.
    EXPECT_TRUE(contains(viewLog, "20002 1: highlight"));
    EXPECT_FALSE(city().ringOpen());
    kit.advance(0.2);
    // The zoom jumps at once, then the camera glides under the shield.
    EXPECT_FLOAT_EQ(city().getZoomScale(), 1.2f);
    EXPECT_TRUE(city().isMoving());
    EXPECT_NE(city().shield(), nullptr);
    kit.advance(2);
    EXPECT_FALSE(city().isMoving());
    EXPECT_EQ(city().shield(), nullptr);
    ASSERT_TRUE(city().ringOpen());
    EXPECT_TRUE(viewOn(1003)->glowing);
    EXPECT_NE(city().content().getChildByName("city_ring_holder"), nullptr);

    // A tap on a second building closes the first ring at the end of the
    // tap and opens the second one's after its glide.
    tapSlot(1001);
    kit.stepFrames(1);
    EXPECT_FALSE(city().ringOpen());
    EXPECT_FALSE(viewOn(1003)->glowing);
    kit.advance(3);
    ASSERT_TRUE(city().ringOpen());
    EXPECT_TRUE(viewOn(1001)->glowing);
}

TEST_F(CitySceneTest, TapsThatOpenNoRing) {
    stand(Build_Castle, 1, 20, 1001);
    stand(Build_Gold, 1, 2, 2006);
    stand(Build_Gold, 2, 2, 2007);
    stand(Build_GoblinShop, 1, 1, 2008);
    // Level 0 is what marks a building still in its first construction.
    stand(Build_Farm, 1, 0, 2009);
    // Only the first mine gets something to collect. The second is left as it stands, so the same
    // kind of building gives both outcomes: collecting without a ring, and a ring.
    cityItem().GetBuilding({Build_Gold, 1})->SetResource({{342, 5}});
    city();
    struct Case {
        const char* what;
        int64_t tag;
        bool ring;
        std::vector<std::string> screens;
        size_t tips;
    };
    const Case cases[] = {
        {"a full gold mine is collected", 2006, false, {}, 0},
        {"an empty gold mine opens its ring", 2007, true, {}, 0},
        {"the goblin shop opens its screen", 2008, false, {"GoblinShopController"}, 0},
        {"a building under its first construction", 2009, false, {}, 0},
    };
    for (const Case& c : cases) {
        // Opened screens and tips pile up over the whole test, so both lists are emptied before
        // each case for its counts to stand alone.
        varo::ScreenRegistry::global().clearOpened();
        shown.tips.tips.clear();
        tapSlot(c.tag);
        kit.advance(3);
        EXPECT_EQ(city().ringOpen(), c.ring) << c.what;
        EXPECT_EQ(screensOpened(), c.screens) << c.what;
        EXPECT_EQ(shown.tips.tips.size(), c.tips) << c.what;
        // End the ring with a gesture.
        kit.tapAt({5, 5});
        kit.stepFrames(2);
    }
}

TEST_F(CitySceneTest, AJumpWithTroopsLightsTheOpenButton) {
    stand(Build_Castle, 1, 20, 1001);
    stand(Build_Barrack, 1, 4, 1003);
    city();
    std::string lit;
    // Puts a plain ring in place of the real one, which only notes the button it was told to
    // light. The subscription is local, so this maker is bound for this test alone.
    plat::Subscription ring = varo::bindCityRingMaker([&](varo::CityRingRequest request) {
        struct Ring : varo::CityRing {
            std::string& lit;
            plat::Node::Ptr n = plat::Node::create();
            explicit Ring(std::string& l) : lit(l) {}
            plat::Node::Ptr node() override { return n; }
            void setUpgradeBtnLight() override { lit = "upgrade"; }
            void setOpenBtnLight() override { lit = "open"; }
        };
        (void)request;
        return std::make_shared<Ring>(lit);
    });
    // The middle field is optional, and the test of a city that is gone leaves it empty. Given
    // here, it makes the city light the open button once the ring is up; the three seconds cover
    // the glide before that.
    viewEvent(varo::ViewEvents::CityOpenBuilding{{Build_Barrack, 1}, {{1, 0}}, false});
    kit.advance(3);
    EXPECT_EQ(lit, "open");
}

TEST_F(CitySceneTest, APinchSpringsBackIntoTheRestingZoom) {
    city();
    struct Case {
        float released;
        int fingers;
        float settled;
    };
    // Zoom rests between 0.6 and 1.3. Two fingers let go at 0.52 settle at 0.6 and at 1.45 settle
    // at 1.3, while 1.0 is inside the range and stays. One finger is no pinch, so 0.52 is left
    // alone.
    const Case cases[] = {{0.52f, 2, 0.6f}, {1.45f, 2, 1.3f}, {0.52f, 1, 0.52f}, {1.0f, 2, 1.0f}};
    for (const Case& c : cases) {
        city().scrollView().setZoomScale(c.released);
        const plat::Vec2 centre{320, 400};
        // The fingers go down in rising order and come up in falling order, so finger 0 is the
        // last to lift.
        for (int f = 0; f < c.fingers; ++f) kit.press("city_touch_catcher", f);
        for (int f = c.fingers - 1; f >= 0; --f) kit.release(centre, f);
        kit.advance(0.3);
        // The return is animated: after 0.3 s it must not have arrived, and after 0.7 s in all it
        // must have. Cases that do not move skip the first check, as they are at their goal from
        // the start.
        if (c.released != c.settled) {
            EXPECT_NE(city().getZoomScale(), c.settled) << c.released << " still on its way";
        }
        kit.advance(0.4);
        EXPECT_NEAR(city().getZoomScale(), c.settled, 1e-4) << c.released << " with " << c.fingers;
    }
}

TEST_F(CitySceneTest, TheSunRaysTurnWithTheFingerWithinTheirRange) {
    city();
    EXPECT_FLOAT_EQ(city().sunAngle(), 135);
    // Far larger turns than the range of 27 degrees, so each one runs into a limit: 150 upwards,
    // 123 downwards.
    city().SunLineRotationBy(4000);
    EXPECT_FLOAT_EQ(city().sunAngle(), 150);
    city().SunLineRotationBy(-8000);
    EXPECT_FLOAT_EQ(city().sunAngle(), 123);
    city().removeSunEffect();
    // The rays return after about ten seconds: absent at 9.5 s and present at 10.5 s. They start
    // again at 135 and do not keep the 123 they had when removed.
    city().delayAddSunLine();
    kit.advance(9.5);
    EXPECT_EQ(kit.find("sun_line_1"), nullptr);
    kit.advance(1);
    EXPECT_NE(kit.find("sun_line_1"), nullptr);
    EXPECT_FLOAT_EQ(city().sunAngle(), 135);
}

TEST_F(CitySceneTest, TheEmptySlotSearch) {
    struct Case {
        const char* what;
        int64_t castle;
        std::optional<bool> inside;
        int64_t tag;  // the slot the camera goes to
    };
    // The search takes the free slot with the highest index it may offer. A castle at 32 holds it
    // to index 41, which gives tag 2017, and one level more lets it reach index 46 and tag 2022.
    // With no side asked for, the outer slot wins over the inner 1025 because its index is higher.
    const Case cases[] = {
        {"outer, castle 32: index 41 at most", 32, false, 2017},
        {"outer, castle 33: up to index 46", 33, false, 2022},
        {"inner", 32, true, 1025},
        {"either: the highest index", 32, std::nullopt, 2017},
    };
    for (const Case& c : cases) {
        // Each case needs a scene made with its own castle level, so the old scene goes before the
        // record is replaced.
        dropCity();
        cityItem().RemoveBuilding({Build_Castle, 1});
        stand(Build_Castle, 1, c.castle, 1001);
        city();
        varo::ScreenRegistry::global().clearOpened();
        viewEvent(varo::ViewEvents::CityMoveToEmptyBlock{c.inside, Build_Farm});
        // The camera starts gliding within the event call, and the picker opens only after it
        // arrives. The type sent with the event reaches the picker as defaultID.
        EXPECT_TRUE(city().isMoving()) << c.what;
        kit.advance(4);
        ASSERT_EQ(screensOpened(), std::vector<std::string>{"BuildingListController"}) << c.what;
        const auto& args = varo::ScreenRegistry::global().opened()[0].args;
        EXPECT_EQ(args.value("buildTag", 0), c.tag) << c.what;
        EXPECT_EQ(args.value("defaultID", 0), Build_Farm) << c.what;
        city().moveBack();
        kit.advance(1);
    }
}

TEST_F(CitySceneTest, NoEmptySlotTellsSoAndReleasesTheWaitingGuides) {
    stand(Build_Castle, 1, 10, 1001);
    // The castle stands on 1001 and the villas fill 1003 to 1025. Slot 1002 is still empty, but
    // the search never offers it, so the inner area counts as full.
    for (int64_t tag = 1003; tag <= 1025; ++tag) stand(Build_Villa, tag, 1, tag);
    city();
    std::vector<int64_t> finished;
    plat::Subscription guides = varo::mgr<varo::GuideMgr>().addModuleEventListener(
        [&](const varo::GuideMgr::GuideFinished& e) { finished.push_back(e.guideID); });
    viewEvent(varo::ViewEvents::CityMoveToEmptyBlock{true, 0});
    EXPECT_FALSE(city().isMoving());
    EXPECT_EQ(tipContents(), std::vector<std::string>{"tip_no_empty_block"});
    namespace G = varo::WholeDefine::guideID;
    // Compared as a list, so the four guides must finish in this order and once each. None of them
    // needs a camera move first.
    EXPECT_EQ(finished,
              (std::vector<int64_t>{G::op_Loggingfield, G::op_BuildBarrack, G::op_BuildAirfield, G::op_MoreBuild}));
}

TEST_F(CitySceneTest, TheFireOverlayAndFiveAlarms) {
    stand(Build_Castle, 1, 6, 1001);
    city();
    viewLog.clear();
    setCityState(Block::Fired);
    ASSERT_NE(city().fireOverlay(), nullptr);
    EXPECT_EQ(city().fireOverlay()->getOpacity(), 0);
    EXPECT_TRUE(contains(viewLog, "20000 1: eventFire"));
    // No alarm at 1.9 s and one at 3.1 s, so the first sounds in between. The fired push that
    // follows comes while the city is already burning and must not restart the count, which ends
    // at five.
    kit.advance(1.9);
    EXPECT_EQ(city().alarmsPlayed(), 0);
    kit.advance(1.2);  // 3.1 s: a second fired push does not start again
    EXPECT_EQ(city().alarmsPlayed(), 1);
    setCityState(Block::Fired);
    kit.advance(20);
    EXPECT_EQ(city().alarmsPlayed(), 5);
    // Calm: the overlay goes; a later fire plays five more.
    setCityState(Block::Normal_State);
    EXPECT_EQ(city().fireOverlay(), nullptr);
    EXPECT_TRUE(contains(viewLog, "20000 1: eventReset"));
    // alarmsPlayed is a running total that calm does not reset, so five more alarms bring it to
    // ten.
    setCityState(Block::Fired);
    kit.advance(11);
    EXPECT_EQ(city().alarmsPlayed(), 10);
}

TEST_F(CitySceneTest, TheOverlayPulsesAfterItsFirstClearSpell) {
    // A city burning when the scene is made shows it from the start.
    cityItem().mapBlock_.blockState = Block::Fired;
    city();
    ASSERT_NE(city().fireOverlay(), nullptr);
    // city has already let a second pass since the fire began. Going calm and burning again starts
    // the overlay afresh, so the times below count from zero.
    setCityState(Block::Normal_State);
    setCityState(Block::Fired);
    kit.advance(1.5);
    EXPECT_EQ(city().fireOverlay()->getOpacity(), 0);
    kit.advance(1.5);
    EXPECT_GT(city().fireOverlay()->getOpacity(), 100);
}

// Whatever cancels a glide before it arrives lets go of the shield and of
// the moving flag, and the cancelled glide's follow-up never runs.
TEST_F(CitySceneTest, EveryCancelledGlideLetsGoOfTheShield) {
    stand(Build_Barrack, 1, 4, 1003);
    city();
    struct Case {
        const char* what;
        std::function<void(MainCityLayer&)> cancel;
        bool movingAfter;  // a new glide moves on its own
    };
    // Each entry interrupts a running glide in its own way. Only the new glide has a shield and a
    // moving flag of its own afterwards; the focuses and the restore move the camera without them.
    const Case cases[] = {
        {"a new glide", [](MainCityLayer& c) { c.moveToPos(2000, 1200); }, true},
        {"a build focus", [](MainCityLayer& c) { c.moveToBuildPos(1004, 0); }, false},
        {"a restore", [](MainCityLayer& c) { c.moveBack(); }, false},
        {"an upgrade focus", [](MainCityLayer& c) { c.moveToUpgradePos(Build_Barrack, 1); }, false},
    };
    for (const Case& c : cases) {
        // Undoes the focus a former case may have left, then puts the ground at a fixed offset, so
        // that every glide starts from the same place.
        city().moveBack();
        kit.advance(1);
        city().scrollView().setContentOffset({0, 0});
        bool arrived = false;
        city().moveToPos(2800, 2000, 2.0, [&] { arrived = true; });
        kit.advance(0.5);
        ASSERT_TRUE(city().isMoving()) << c.what;
        ASSERT_NE(city().shield(), nullptr) << c.what;
        c.cancel(city());
        // Checked before any frame runs: the cancelling call itself must release the shield and
        // the flag, not a later update.
        EXPECT_EQ(city().isMoving(), c.movingAfter) << c.what;
        EXPECT_EQ(city().shield() != nullptr, c.movingAfter) << c.what;
        // Long enough for the cancelled glide to have arrived had it still been running, so its
        // follow-up would show in arrived.
        kit.advance(4);
        EXPECT_FALSE(arrived) << c.what;
        EXPECT_FALSE(city().isMoving()) << c.what;
        EXPECT_EQ(city().shield(), nullptr) << c.what;
    }
}

TEST_F(CitySceneTest, FocusesAndTheirRestoreTakeTheirTimes) {
    stand(Build_Barrack, 1, 4, 1003);
    city();
    lookAt(1003);
    // Taken after lookAt, so the remembered place is slot 1003 centred at zoom 1, and the restore
    // has to bring back exactly that.
    const plat::Vec2 before = city().scrollView().getContentOffset();
    city().moveToUpgradePos(Build_Barrack, 1);
    // The focus takes between 0.3 and 0.45 s, and so does the way back further down. Changing the
    // duration on either side breaks one check of the pair.
    kit.advance(0.3);
    EXPECT_LT(city().getZoomScale(), 1.3f);
    kit.advance(0.15);
    EXPECT_FLOAT_EQ(city().getZoomScale(), 1.3f);
    const plat::Vec2 at = slot(1003).button->getPosition();
    const plat::Size view = city().scrollView().getViewSize();
    // The slot ends centred across and 270 below the top. For a button at (800, 600) in a 640 by
    // 759 view, zoom 1.3 gives an offset of (320 - 1040, 759 - 270 - 780), which is (-720, -291).
    EXPECT_NEAR(city().scrollView().getContentOffset().x, view.width / 2 - at.x * 1.3f, 0.01);
    EXPECT_NEAR(city().scrollView().getContentOffset().y, view.height - 270 - at.y * 1.3f, 0.01);
    bool back = false;
    city().moveBack([&] { back = true; });
    kit.advance(0.3);
    EXPECT_FALSE(back);
    kit.advance(0.15);
    EXPECT_TRUE(back);
    EXPECT_FLOAT_EQ(city().getZoomScale(), 1.0f);
    EXPECT_NEAR(city().scrollView().getContentOffset().x, before.x, 0.01);
    EXPECT_NEAR(city().scrollView().getContentOffset().y, before.y, 0.01);
}

TEST_F(CitySceneTest, ThePreviewStandsOnTheSlotUntilTheRestore) {
    city();
    struct Case {
        int64_t tag;
        int64_t type;
        float raise;
    };
    // The height above the slot depends on the type: 90, 70 or 50. Slot 1004 comes twice in a row,
    // so the second preview has to take the place of the first, and the child found by name must
    // be the current one.
    for (const Case& c : {Case{1004, Build_Airport, 90}, Case{1004, Build_Market, 70}, Case{2003, Build_Farm, 50}}) {
        city().addBuildingLayer(int(c.tag), int(c.type));
        ASSERT_NE(city().preview(), nullptr);
        EXPECT_EQ(city().content().getChildByName("city_building_preview"), city().preview());
        EXPECT_EQ(city().preview()->getPosition().y, slot(c.tag).button->getPosition().y + c.raise) << c.type;
    }
    // The preview goes with the call itself; no time passes before the checks.
    city().moveBack();
    EXPECT_EQ(city().preview(), nullptr);
    EXPECT_EQ(city().content().getChildByName("city_building_preview"), nullptr);
}

TEST_F(CitySceneTest, ARestoreWithNothingRememberedGoesOnAtOnce) {
    bool done = false;
    city().moveBack([&] { done = true; });
    // No frame is stepped here: with nothing to return to, the follow-up runs inside moveBack. A
    // caller that waits for it is never left hanging.
    EXPECT_TRUE(done);
    EXPECT_TRUE(city().scrollView().isTouchEnabled());
}

TEST_F(CitySceneTest, ACityGoneHearsNothingAndTheCameraStandsIn) {
    stand(Build_Barrack, 1, 4, 1003);
    city();
    // While the scene is up, cityCamera is the scene itself. After the drop another camera
    // answers, and it still runs the follow-up, as the end of this test shows.
    EXPECT_EQ(&varo::cityCamera(), static_cast<varo::CityCamera*>(city_.get()));
    dropCity();
    // Cleared after the drop, so lines the views wrote on their way out do not count. From here on
    // the test must not use viewOn, slot or city, since each would make a new scene that listens
    // again.
    viewLog.clear();
    push({{"ADD", Build_Farm, 1, 1, 2001}});
    setCityState(Block::Fired);
    viewEvent(varo::ViewEvents::CityOpenBuilding{{Build_Barrack, 1}, std::nullopt, false});
    kit.advance(3);
    EXPECT_TRUE(viewLog.empty());
    bool done = false;
    varo::cityCamera().moveBack([&] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(CitySceneTest, TheTutorialFindsBuildingsAndSlots) {
    stand(Build_Castle, 1, 20, 1001);
    stand(Build_Farm, 1, 2, 2001);
    stand(Build_Farm, 2, 7, 2002);
    city();
    // The flag chooses between several buildings of one type: true gives the farm at level 2,
    // false the one at level 7. A type the city lacks gives -1.
    EXPECT_EQ(city().getTagByBuildCate(Build_Farm, true), 2001);
    EXPECT_EQ(city().getTagByBuildCate(Build_Farm, false), 2002);
    EXPECT_EQ(city().getTagByBuildCate(Build_Ore, false), -1);
    // A type the city lacks: the search for an outer slot.
    city().moveToBuildingByBuildCate(Build_Ore, false);
    kit.advance(4);
    ASSERT_EQ(screensOpened(), std::vector<std::string>{"BuildingListController"});
    // The castle is at 20, below 33, so the outer search ends at tag 2017 as in the empty-slot
    // test.
    EXPECT_EQ(varo::ScreenRegistry::global().opened()[0].args.value("buildTag", 0), 2017);
    city().moveBack();
    kit.advance(1);

    // On arrival the tutorial learns the slots of its steps; the barracks'
    // step only while that guide runs.
    namespace G = varo::WholeDefine::guideID;
    auto& guides = varo::mgr<varo::GuideMgr>();
    city().moveToPos(1500, 1000);
    kit.advance(3);
    ASSERT_NE(guides.guideWidget(G::op_BuildFarm, 3), nullptr);
    // The guide manager holds the widget weakly, so it has to be locked before the comparison with
    // the slot's button.
    EXPECT_EQ(guides.guideWidget(G::op_BuildFarm, 3)->widget.lock().get(), city().slots().byIndex(32)->button);
    EXPECT_EQ(guides.guideWidget(G::op_BuildBarrack, 3), nullptr);
    guides.setCurGuideID(G::op_BuildBarrack);
    // The slots are handed over on arrival only. Setting the guide changes nothing by itself, so a
    // second glide is needed before the barracks' step is known.
    city().moveToPos(1600, 1000);
    kit.advance(3);
    ASSERT_NE(guides.guideWidget(G::op_BuildBarrack, 3), nullptr);
    EXPECT_EQ(guides.guideWidget(G::op_BuildBarrack, 3)->widget.lock().get(), city().slots().byIndex(14)->button);
    // The manager is shared and not owned by the fixture, so the running guide is put back to none
    // for whatever uses it next.
    guides.setCurGuideID(0);
}

TEST_F(CitySceneTest, TheSquadsStandOnTheGroundAndStopListeningWithTheCity) {
    auto* squads = city().squads();
    ASSERT_NE(squads, nullptr);
    EXPECT_TRUE(squads->listening());
    // Not dropCity, because that would also release the layer, and squads points into it. Taking
    // it off the scene must be enough to stop the listening, while city_ keeps the object alive
    // for the check.
    city_->removeFromParent();
    EXPECT_FALSE(squads->listening());
    city_.reset();
}

TEST_F(CitySceneTest, AServerSwitchStopsAndRestartsTheListening) {
    stand(Build_Barrack, 1, 4, 1003);
    auto& c = city();
    c.removeCityEvent();
    c.removeBuildEvent();
    // The record is added, but the scene is not listening and makes no view. The later push uses
    // another farm on another slot, so the view found there can only come from the listening that
    // was restarted.
    push({{"ADD", Build_Farm, 1, 1, 2001}});
    EXPECT_EQ(viewOn(2001), nullptr);
    c.addCityEvent();
    c.addBuildEvent();
    push({{"ADD", Build_Farm, 2, 1, 2002}});
    EXPECT_NE(viewOn(2002), nullptr);
    // The views already standing are told as well: the barrack hears removeEvent when the
    // listening stops and addEvent when it starts again.
    EXPECT_TRUE(contains(viewLog, "20002 1: removeEvent"));
    EXPECT_TRUE(contains(viewLog, "20002 1: addEvent"));
}

}  // namespace
}  // namespace cityscene
