// The campaign screens over the model fed the server's messages: the chapter
// list, the zones screen, the reward windows and the result panels, on the
// kit's manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/Mgr.h"
#include "app/campaign/CampaignFixture.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/campaign/BarrierController.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "app/views/campaign/PVEMainController.h"
#include "app/views/campaign/PVERewardViews.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace campaigntest {
namespace {

using namespace varo;
using plat::Record;
namespace gc = globalcmd;

// Chapter 310000 with the stars spread over its sixteen zones (3 per zone
// from the first), every reported zone won; the next zone open.
Record chapterWithStars(int64_t chapterID, int64_t stars, bool cross = false) {
    // Stars go out greedily from the first zone, so 32 stars make ten zones of 3, an eleventh of 2
    // and a twelfth open and unwon. With 0 stars the loop never runs and the first zone is the
    // open one.
    Record zones = Record::array();
    // Zone numbers run on from chapter to chapter in blocks of sixteen: 310000 starts at 300000
    // and 310001 at 300016.
    const int64_t first = 300000 + (chapterID - 310000) * 16;
    int64_t left = stars;
    int i = 0;
    for (; i < 16 && left > 0; ++i) {
        // The type is spelled out because 3 is an int and `left` an int64_t, which std::min would
        // not deduce by itself.
        const int64_t s = std::min<int64_t>(3, left);
        left -= s;
        zones.push_back(zone(first + i, true, true, s));
    }
    // The open zone needs a free place. 45 stars win fifteen zones and leave the sixteenth open,
    // while 46 to 48 stars fill all sixteen and no open zone is added.
    if (i < 16) zones.push_back(zone(first + i, true));
    // `cross` is passed through and not worked out from the stars, so a test that wants a
    // completed chapter must pass true along with 48.
    return chapter(chapterID, true, cross, zones);
}

// Helpers over the fed model and the manual clock. The ASSERT lines in `fillUntil` and `click`
// leave just the helper when they fail; the calling test goes on to its next line.
class CampaignScreens : public CampaignFixture {
protected:
    // Adds to the stock and does not set it: two calls with 1 leave two. The item is created on
    // the first call, so a test need not prepare it.
    void vitality(int64_t count) { mgr<ItemMgr>().AddItem({346, 0}, count, ItemMgr::IfMissing::Create); }
    // Steps the 0.03 s fill timer until `done` holds.
    template <class F>
    void fillUntil(F done) {
        // `done` is asked before each step, so a list that is already full moves no time. The
        // limit of 100 steps, 3 s on the clock, turns a fill that never ends into a failure and
        // not a hang.
        for (int i = 0; i < 100 && !done(); ++i) kit.advance(0.03);
        ASSERT_TRUE(done());
    }
    void click(UIPushButton* button) {
        ASSERT_NE(button, nullptr);
        // The tap goes through the screen at the button's centre, not straight to its callback, so
        // the button has to be on the stage and able to take touches.
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*button)));
        // Gives what the tap started on the clock time to run before the caller looks at the
        // result.
        kit.advance(0.3);
    }
    std::vector<std::string> pushes() {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. Other kinds of step are left out and the order is kept.
        for (const auto& s : navigator().steps())
            if (s.rfind("push ", 0) == 0) out.push_back(s);
        return out;
    }
};

// ---- the shared rules ----

TEST(CampaignRules, StarsLitByThirdsOfTheTotal) {
    struct Case {
        int64_t stars, total;
        int lit;
    };
    // A third of 48 is 16, so the marks are 16, 32 and 48, and one star less than a mark stays at
    // the lower count: 31 lights one. The last case has a total of 0, which must give no stars and
    // not a division by zero.
    for (const Case& c : {Case{32, 48, 2}, Case{31, 48, 1}, Case{48, 48, 3}, Case{16, 48, 1}, Case{15, 48, 0},
                          Case{0, 48, 0}, Case{0, 0, 0}})
        EXPECT_EQ(pve::litStars(c.stars, c.total), c.lit) << c.stars << " of " << c.total;
}

TEST(CampaignRules, SlotsZigZagUpThePath) {
    // The x values repeat every four slots (100, 320, 540, 320) and y grows by 115 a slot from
    // 200.
    const std::vector<plat::Vec2> first = {{100, 200}, {320, 315}, {540, 430}, {320, 545},
                                           {100, 660}, {320, 775}, {540, 890}, {320, 1005}};
    for (int i = 0; i < int(first.size()); ++i) {
        EXPECT_FLOAT_EQ(pve::slotCentre(i).x, first[size_t(i)].x) << i;
        EXPECT_FLOAT_EQ(pve::slotCentre(i).y, first[size_t(i)].y) << i;
    }
    // Slot 15 is the sixteenth and last zone: 15 leaves 3 when divided by 4, hence x 320, and 200
    // + 15 * 115 = 1925.
    EXPECT_FLOAT_EQ(pve::slotCentre(15).x, 320);
    EXPECT_FLOAT_EQ(pve::slotCentre(15).y, 1925);
    // Arrows: 40 less the step's direction.
    EXPECT_NEAR(pve::arrowRotation(1), 12.40, 0.01);
    // A step is 220 across and 115 up, about 27.60 degrees. To the right that gives 40 - 27.60 =
    // 12.40; to the left the direction is 152.40, and 40 - 152.40 = -112.40.
    EXPECT_NEAR(pve::arrowRotation(3), -112.40, 0.01);
    EXPECT_NEAR(pve::arrowRotation(5), 12.40, 0.01);
}

TEST(CampaignRules, ContainerCoversTheHighestOpenZone) {
    const plat::Size view{620, 859};
    struct Case {
        int64_t open;
        float width, height;
    };
    // The height is 115 per open zone plus 300, kept between the view's 859 and 2048: 5 zones need
    // 875, 3 would need 645 and get 859, 16 would need 2140 and get 2048. The width is 640 where
    // the last open zone sits in the outermost slot at x 540, as zones 3 and 7 do.
    for (const Case& c :
         {Case{0, 620, 859}, Case{5, 620, 875}, Case{3, 640, 859}, Case{16, 620, 2048}, Case{7, 640, 1105}}) {
        const plat::Size s = pve::containerSize(c.open, view);
        EXPECT_FLOAT_EQ(s.width, c.width) << c.open;
        EXPECT_FLOAT_EQ(s.height, c.height) << c.open;
    }
}

// ---- the chapter list ----

TEST_F(CampaignScreens, ChapterCellsLightStarsByThirds) {
    struct Case {
        int64_t stars;
        int lit;
        plat::Color value;
    };
    // 31 and 32 stand on the two sides of the second mark. The number is green while stars are
    // missing and turns white at the full 48.
    for (const Case& c :
         {Case{32, 2, pve::kGreen}, Case{31, 1, pve::kGreen}, Case{48, 3, plat::Color{255, 255, 255}}}) {
        // The completed flag is sent for 48 stars alone, and the mark checked below has to follow
        // it.
        zoneData({{"chapterList", {chapterWithStars(310000, c.stars, c.stars == 48)}}});
        auto cell = PVEChapterCell::create(310000);
        EXPECT_EQ(cell->litCount(), c.lit) << c.stars;
        auto& value = cell->widgets().require<plat::ui::Text>("lab_star_value");
        EXPECT_EQ(value.getString(), std::to_string(c.stars));
        EXPECT_EQ(value.getTextColor(), c.value) << c.stars;
        EXPECT_EQ(cell->widgets().require("panel_cross").isVisible(), c.stars == 48);
    }
}

TEST_F(CampaignScreens, AClosedChapterIsGreyWithItsCondition) {
    // The message holds the first chapter and nothing about 310001, which is enough for that one
    // to count as closed.
    zoneData({{"chapterList", {chapterWithStars(310000, 32)}}});
    auto cell = PVEChapterCell::create(310001);
    EXPECT_FALSE(cell->isTouchEnabled());
    EXPECT_FALSE(cell->widgets().require("img_chapter").isVisible());
    EXPECT_FALSE(cell->widgets().require("panel_star").isVisible());
    // The first chapter has no condition chapter.
    auto first = PVEChapterCell::create(310000);
    EXPECT_FALSE(first->widgets().require("panel_cond").isVisible());
}

// A chapter cell reads from the right in Arabic: its name, its first star
// and its condition at the right, the completed mark at the left.
TEST_F(CampaignScreens, AChapterCellReadsFromTheRightInArabic) {
    zoneData({{"chapterList", {chapterWithStars(310000, 48, true)}}});
    // The lambda makes and shows a new cell on each call, so a cell laid out for one language is
    // not reused for another.
    testutil::expectTurnedOverInArabic([&] { return kit.show(PVEChapterCell::create(310000)); },
                                       {"lab_name", "img_star_1", "img_star_3", "panel_cross"});
    // This chapter is absent from the message and therefore closed. Its stars are hidden then, so
    // the condition is compared in their place.
    testutil::expectTurnedOverInArabic([&] { return kit.show(PVEChapterCell::create(310001)); },
                                       {"lab_name", "panel_cond"});
    // An explore cell's count stands at the far end the stars leave.
    const auto explore = mgr<PVEMgr>().getShowExploreList();
    // Stops the test here if the list is empty, since `front()` on an empty vector is undefined.
    ASSERT_FALSE(explore.empty());
    const int64_t id = explore.front()->chapterID_;
    testutil::expectTurnedOverInArabic([&] { return kit.show(PVEChapterCell_explore::create(id)); },
                                       {"lab_name", "panel_star_lab", "panel_cond"});
}

TEST_F(CampaignScreens, AnOpenChapterOpensItsZonesAClosedOneNothing) {
    zoneData({{"chapterList", {chapterWithStars(310000, 3)}}});
    // The registry is one global object, so screens noted earlier have to be dropped before the
    // opened ones are counted.
    ScreenRegistry::global().clearOpened();
    // Calling `onClick` directly passes over the cell's disabled touch, so this checks that the
    // handler itself refuses a closed chapter.
    PVEChapterCell::create(310001)->onClick();
    EXPECT_TRUE(ScreenRegistry::global().opened().empty());
    PVEChapterCell::create(310000)->onClick();
    ASSERT_EQ(ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(ScreenRegistry::global().opened()[0].name, "BarrierController");
    EXPECT_EQ(ScreenRegistry::global().opened()[0].args["chapterID"], 310000);
}

TEST_F(CampaignScreens, TheListFillsInDisplayOrderAndFlipsAnOpenedChapter) {
    // One star short of full and not completed, with the second chapter reported but closed: the
    // state just before the change made further down.
    zoneData({{"chapterList", {chapterWithStars(310000, 47), chapter(310001, false, false)}}});
    auto layer = kit.show(PVENormalLayer::create(130));
    fillUntil([&] { return layer->filled(); });
    EXPECT_EQ(layer->order(), (std::vector<int64_t>{310000, 310001}));
    // The strip and two chapters.
    EXPECT_EQ(layer->list()->getItems().size(), 3u);
    ASSERT_NE(layer->cellOf(310001), nullptr);
    EXPECT_FALSE(layer->cellOf(310001)->isTouchEnabled());

    // Away in the zones screen the first chapter is cleared and the second opens.
    layer->removeFromParent(false);
    // New data arrives while the layer is off the stage. The second chapter is now open with its
    // first zone, and the layer must not lose the change.
    zoneData({{"chapterList", {chapterWithStars(310000, 48, true), chapterWithStars(310001, 0)}}});
    // The layer keeps the newly opened chapter's number until it is shown again, then plays the
    // flip and goes back to 0.
    EXPECT_EQ(layer->remembered(), 310001);
    kit.show(layer);
    kit.advance(0.3);
    // At 0.3 s the cell's content is squashed flat, the middle of the flip. Touch is expected by
    // 0.9 s, when the open side is up.
    EXPECT_FLOAT_EQ(layer->cellOf(310001)->getChildren().front()->getScaleY(), 0);
    kit.advance(0.6);
    EXPECT_TRUE(layer->cellOf(310001)->isTouchEnabled());
    EXPECT_EQ(layer->remembered(), 0);
    // The chapter after it was added at the end.
    EXPECT_EQ(layer->order().back(), 310002);
    // The strip and three chapters now; the existing cells were kept and one was appended.
    EXPECT_EQ(layer->list()->getItems().size(), 4u);
    EXPECT_EQ(layer->cellOf(310000)->litCount(), 3);
}

TEST_F(CampaignScreens, TheEntrySwitchesTabsKeepingEachList) {
    zoneData({{"chapterList", {chapterWithStars(310000, 3)}}});
    auto entry = kit.show(PVEMainController::create());
    ASSERT_NE(entry->normalLayer(), nullptr);
    // The second tab's layer is not built until that tab is first selected.
    EXPECT_EQ(entry->exploreLayer(), nullptr);
    auto& des = entry->bottom()->widgets().require<plat::ui::Text>("lab_des");
    // The bar describes the open tab: a description, not the screen's or the
    // tab's title again ("Campaign" under "Campaign").
    const auto describes = [&](const char* key, const char* tab) {
        EXPECT_EQ(des.getString(), i18nText(key));
        for (const char* title : {"pve_title", tab}) EXPECT_NE(des.getString(), i18nText(title)) << title;
    };
    describes("pve_des", "title_pve_battle");
    entry->selectTab(2);
    ASSERT_NE(entry->exploreLayer(), nullptr);
    EXPECT_FALSE(entry->normalLayer()->isVisible());
    describes("pve_des_explore", "title_pve_explore");
    // Kept to compare after switching back: the same object must return, so a list that has been
    // filled is hidden and not built again.
    auto* normal = entry->normalLayer();
    entry->selectTab(1);
    EXPECT_EQ(entry->normalLayer(), normal);
    EXPECT_FALSE(entry->exploreLayer()->isVisible());
    describes("pve_des", "title_pve_battle");
}

TEST_F(CampaignScreens, ExploreChaptersListedByTheirBuildingLevel) {
    zoneData({{"chapterList", {chapterWithStars(310000, 3)}}});
    auto layer = kit.show(PVEExporeLayer::create(130));
    fillUntil([&] { return layer->filled(); });
    std::vector<int64_t> expected;
    // The expected order is read from the model, so the test holds whatever chapters the tables
    // list. It checks that the layer keeps that order, not the order itself.
    for (const ChapterItem* c : mgr<PVEMgr>().getShowExploreList()) expected.push_back(c->chapterID_);
    EXPECT_EQ(layer->order(), expected);
    // The demo-free city has no buildings: every explore chapter is short of its level.
    for (int64_t id : expected) {
        ASSERT_NE(layer->cellOf(id), nullptr);
        EXPECT_FALSE(layer->cellOf(id)->available());
    }
}

// ---- the zones screen ----

TEST_F(CampaignScreens, FiveOpenZonesMakeFivePinsFourArrowsAndThePointer) {
    zoneData({{"chapterList", {chapterWithStars(310000, 12)}}});  // four won, the fifth open
    auto screen = kit.show(BarrierController::create(310000));
    fillUntil([&] { return screen->filled(); });
    // Four won zones and the open one make five slots, and arrows join neighbours, so there is one
    // fewer of them.
    EXPECT_EQ(screen->slots(), 5);
    EXPECT_EQ(screen->arrows().size(), 4u);
    for (int i = 0; i < 5; ++i) {
        BarrierCell* pin = screen->pin(300000 + i);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->getPosition(), pve::slotCentre(i));
    }
    ASSERT_NE(screen->pointer(), nullptr);
    EXPECT_FLOAT_EQ(screen->pointer()->getPositionX(), 100);
    // The fifth pin is at (100, 660) and the pointer rests 120 above it. The tolerance accepts a
    // pointer up to 15 away from that height, so the check does not depend on the moment it is
    // read.
    EXPECT_NEAR(screen->pointer()->getPositionY(), 660 + 120, 15.01);
    EXPECT_FLOAT_EQ(screen->containerTarget().height,
                    std::max(5 * 115.f + 300, screen->scroll()->getContentSize().height));
    // The two grounds under the pins are stretched down the map.
    int grounds = 0;
    // The grounds are told from pins and arrows by their z order of -1, which puts them
    // underneath.
    for (const auto& child : screen->scroll()->getInnerContainer().getChildren())
        if (child->getLocalZOrder() == -1) {
            ++grounds;
            testutil::expectNineSlicedAt(*child, {1000, 1024});
        }
    EXPECT_EQ(grounds, 2);
}

TEST_F(CampaignScreens, VitalityEqualToTheCostOpensTheMarchScreen) {
    zoneData({{"chapterList", {chapterWithStars(310000, 0)}}});
    auto screen = kit.show(BarrierController::create(310000));
    fillUntil([&] { return screen->filled(); });
    // Drops the steps left by showing the screen, so that `pushes` reports what the pin taps
    // cause.
    navigator().clearSteps();
    // One short of the cost of 2: the tap must give a tip and open nothing. The next unit makes
    // the stock equal to the cost, which has to be enough.
    vitality(1);
    screen->onPinTap(300000);
    EXPECT_TRUE(pushes().empty());
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().content, "Not enough stamina (2 needed)");
    vitality(1);  // two now, the zone's cost
    screen->onPinTap(300000);
    EXPECT_EQ(pushes(), (std::vector<std::string>{"push MarchController"}));
}

TEST_F(CampaignScreens, AFirstWinPopsItsStarsThenOpensTheNextZone) {
    zoneData({{"chapterList", {chapterWithStars(310000, 3)}}});  // 300000 won, 300001 open
    auto screen = kit.show(BarrierController::create(310000));
    fillUntil([&] { return screen->filled(); });
    ASSERT_EQ(screen->slots(), 2);
    // The win on 300001 with 2 stars, the next zone opened in the same message.
    Record zones = {zone(300000, true, true, 3), zone(300001, true, true, 2), zone(300002, true)};
    // The order matters: the zone data comes first and the end of the battle after it. In between,
    // the new zone waits in `pendingZones` and has no pin.
    zoneData({{"chapterList", {chapter(310000, true, false, zones)}}});
    EXPECT_EQ(screen->pendingZones(), (std::vector<int64_t>{300002}));
    // The event carries the win, its stars and the zone. It starts the show on that zone's pin,
    // and the pending zone is placed at the end of it.
    mgr<FightMgr>().dispatchEvent(FightMgr::ZoneBattleFinish{true, 2, 300001});
    auto stars = screen->pin(300001)->stars();
    // The first star shows at once and the second within 0.21 s. The third must still be hidden
    // after another 0.21 s, because the win had two.
    EXPECT_TRUE(stars[0]->isVisible());
    EXPECT_FALSE(stars[1]->isVisible());
    kit.advance(0.21);
    EXPECT_TRUE(stars[1]->isVisible());
    kit.advance(0.21);
    EXPECT_FALSE(stars[2]->isVisible());
    // The explosion for 1 s, then the pin in the next slot and the pointer on it.
    EXPECT_EQ(screen->pin(300002), nullptr);
    kit.advance(1.05);
    ASSERT_NE(screen->pin(300002), nullptr);
    EXPECT_EQ(screen->pin(300002)->getPosition(), pve::slotCentre(2));
    ASSERT_NE(screen->pointer(), nullptr);
    EXPECT_TRUE(screen->pointer()->isVisible());
    EXPECT_FALSE(screen->closedItself());
}

TEST_F(CampaignScreens, OnlyTheLastZoneClosesTheScreen) {
    // A first pass whose opened zone came in an earlier message: the screen stays.
    Record zones = {zone(300000, true, false, 0), zone(300001, true)};
    zoneData({{"chapterList", {chapter(310000, true, false, zones)}}});
    auto screen = kit.show(BarrierController::create(310000));
    fillUntil([&] { return screen->filled(); });
    // The second zone was already open when the screen was made, so this message brings a pass and
    // no new zone. An empty pending list alone must therefore not close the screen.
    zoneData({{"chapterList", {chapter(310000, true, false, {zone(300000, true, true, 3), zone(300001, true)})}}});
    EXPECT_TRUE(screen->pendingZones().empty());
    mgr<FightMgr>().dispatchEvent(FightMgr::ZoneBattleFinish{true, 3, 300000});
    kit.advance(1.0);
    EXPECT_FALSE(screen->closedItself());

    // The chapter's last zone passed for the first time closes it.
    Record all = Record::array();
    // Fifteen zones won and the sixteenth open, so the next win leaves the chapter with nothing to
    // open.
    for (int i = 0; i < 15; ++i) all.push_back(zone(300000 + i, true, true, 3));
    all.push_back(zone(300015, true));
    zoneData({{"chapterList", {chapter(310000, true, false, all)}}});
    auto last = kit.show(BarrierController::create(310000));
    fillUntil([&] { return last->filled(); });
    // The same array is changed in place and sent again, now with the last zone won and the
    // chapter completed.
    all[15] = zone(300015, true, true, 3);
    zoneData({{"chapterList", {chapter(310000, true, true, all)}}});
    mgr<FightMgr>().dispatchEvent(FightMgr::ZoneBattleFinish{true, 3, 300015});
    kit.advance(1.0);
    EXPECT_TRUE(last->closedItself());
}

TEST_F(CampaignScreens, NoOpenZoneNoPinNoPointer) {
    // No chapter data is fed at all. The fill must still finish, or `fillUntil` would run out of
    // steps.
    auto screen = kit.show(BarrierController::create(310000));
    fillUntil([&] { return screen->filled(); });
    EXPECT_EQ(screen->slots(), 0);
    EXPECT_EQ(screen->pointer(), nullptr);
}

// ---- reward windows ----

TEST_F(CampaignScreens, StarBoxesFollowTheChapterStars) {
    zoneData({{"chapterList", {chapterWithStars(310000, 16)}}});
    auto screen = kit.show(BarrierController::create(310000));
    auto boxes = screen->bottom()->boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->state(), RewardCell::State::Claimable);
    EXPECT_EQ(boxes[1]->state(), RewardCell::State::Short);
    EXPECT_EQ(boxes[2]->state(), RewardCell::State::Short);
    // A short box's window opens with a dimmed button.
    GetRewardWin::Param p;
    // `starCount` is what the box asks for and `totalCount` what the player has, so 32 against 16
    // is short.
    p.starCount = 32;
    p.totalCount = 16;
    auto win = GetRewardWin::create(p);
    EXPECT_FALSE(win->button()->isButtonEnabled());
}

// A chapter reward's count stands inside its frame's lower right corner, on
// the picture as its badge: the layout's place put it on the frame's edge.
TEST_F(CampaignScreens, AChapterRewardsCountStandsInsideItsFrame) {
    auto reward = kit.show(SingleReward::create(102000, 5));
    const plat::Rect frame = testutil::drawnBox(*reward->findDescendantByName("img_bg"));
    const plat::Rect count = testutil::drawnBox(*reward->findDescendantByName("lab_count"));
    // Four one-sided checks together say that the count's drawn box lies wholly within the
    // frame's, touching edges allowed.
    EXPECT_GE(count.minY(), frame.minY());
    EXPECT_LE(count.maxX(), frame.maxX());
    EXPECT_GE(count.minX(), frame.minX());
    EXPECT_LE(count.maxY(), frame.maxY());
}

TEST_F(CampaignScreens, AClaimHoldsItsButtonUntilTheAnswer) {
    zoneData({{"chapterList", {chapterWithStars(310000, 16)}}});
    // Empties the record of sent messages, so that the size of 1 below counts the claim alone.
    sent.clear();
    GetRewardWin::Param p;
    p.starCount = 16;
    p.totalCount = 16;
    // The window knows nothing of the chapter; the request is the caller's, made through this
    // callback when the button is tapped.
    p.callback = [] { mgr<PVEMgr>().ReqReward(310000, 16); };
    auto win = kit.show(GetRewardWin::create(p));
    ASSERT_TRUE(win->button()->isButtonEnabled());
    click(win->button());
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(win->button()->isButtonEnabled());
    EXPECT_TRUE(win->claimOut());
    // Refused: the tip, and the button works again.
    reply(gc::STC_CLAIM_CHAPTER_REWARD_NEW_BACK, "tutorial.CrossReward",
          {{"err", 1}, {"chapterID", 310000}, {"starNum", 16}});
    // After a refusal the window has to stay open and usable, which the second tap below relies
    // on.
    EXPECT_TRUE(win->button()->isButtonEnabled());
    EXPECT_FALSE(win->claimOut());
    EXPECT_NE(win->getParent(), nullptr);
    // Taken: the window closes.
    click(win->button());
    reply(gc::STC_CLAIM_CHAPTER_REWARD_NEW_BACK, "tutorial.CrossReward",
          {{"err", 0}, {"chapterID", 310000}, {"starNum", 16}});
    // Lets the closing run out on the clock. `win` still holds the window, so its missing parent
    // can be read afterwards.
    kit.advance(1);
    EXPECT_EQ(win->getParent(), nullptr);
}

TEST_F(CampaignScreens, AClaimedTierIsDimmedAndSaysSo) {
    GetChapterRewardTabWin::TabParam p;
    p.rewards = {{203, 100}};
    // The claimed state comes in with the parameters, and both the dimmed button and its caption
    // have to follow from it without any server message.
    p.isClaim = true;
    p.totalCount = true;
    p.chapterSize = 2;
    auto win = GetChapterRewardTabWin::create(p);
    EXPECT_FALSE(win->button()->isButtonEnabled());
    EXPECT_EQ(win->button()->getButtonLabel()->getString(), "Already claimed");
    ASSERT_NE(win->allStarLabel(), nullptr);
    EXPECT_EQ(dynamic_cast<plat::Label*>(win->allStarLabel())->getString(), "Stars in this chapter: 2");
}

TEST_F(CampaignScreens, ATierGlowsWhenItsChaptersHaveEveryStar) {
    // 47 stars in the second chapter leave the tier one star short, so one full chapter of the two
    // is not enough for the glow.
    zoneData({{"chapterList", {chapterWithStars(310000, 48, true), chapterWithStars(310001, 47)}},
              {"fullStarRewardList", {{{"zoneID", 1}, {"isClaim", false}}, {{"zoneID", 2}, {"isClaim", false}}}}});
    auto strip = FullStarRewardTabView::create();
    EXPECT_FALSE(strip->glows(1));
    zoneData({{"chapterList", {chapterWithStars(310000, 48, true), chapterWithStars(310001, 48, true)}},
              {"fullStarRewardList", {{{"zoneID", 1}, {"isClaim", false}}, {{"zoneID", 2}, {"isClaim", false}}}}});
    // The strip was made before this data came, so the glow must be worked out from the model as
    // it stands now.
    EXPECT_TRUE(strip->glows(1));
}

TEST_F(CampaignScreens, AnUnclaimedTierStandsHighlightedAndAClaimedOnePlainAlsoAfterATap) {
    zoneData({{"chapterList", {chapterWithStars(310000, 48, true), chapterWithStars(310001, 48, true)}},
              {"fullStarRewardList", {{{"zoneID", 1}, {"isClaim", true}}, {{"zoneID", 2}, {"isClaim", false}}}}});
    auto strip = FullStarRewardTabView::create();
    ASSERT_NE(strip->tierButton(1), nullptr);
    ASSERT_NE(strip->tierButton(2), nullptr);
    EXPECT_FALSE(strip->tierButton(1)->isHighlighted()) << "claimed";
    EXPECT_TRUE(strip->tierButton(2)->isHighlighted()) << "not claimed yet";
    strip->tierButton(2)->setHighlighted(false);  // as a tap's release leaves it
    strip->onTier(2);
    // A tap's release clears the highlight, so `onTier` has to set it again from the claimed
    // state.
    EXPECT_TRUE(strip->tierButton(2)->isHighlighted());
    // The tier list is sent without chapters here; the strip already made must take up the new
    // claim by itself.
    zoneData({{"fullStarRewardList", {{{"zoneID", 1}, {"isClaim", true}}, {{"zoneID", 2}, {"isClaim", true}}}}});
    EXPECT_FALSE(strip->tierButton(2)->isHighlighted()) << "claimed since";
}

// Both bottom bars show the vitality and follow it while on the stage; off
// the stage they stop listening, and show the count again when back.
TEST_F(CampaignScreens, TheBottomBarsFollowTheVitalityWhileShown) {
    struct Case {
        const char* label;
        std::function<plat::Node::Ptr()> make;
        std::function<const WidgetStore&(plat::Node&)> store;
    };
    // The lambdas name their return type because without it they would return a copy of the store,
    // and the reference handed on would dangle. Each cast fits the bar made in the same row.
    const Case cases[] = {
        {"lab_vitality", [] { return plat::Node::Ptr(ChapterBottom::create()); },
         [](plat::Node& n) -> const WidgetStore& { return static_cast<ChapterBottom&>(n).widgets(); }},
        {"lab_vitality_value", [] { return plat::Node::Ptr(PVEBottomLayer::create(310000)); },
         [](plat::Node& n) -> const WidgetStore& { return static_cast<PVEBottomLayer&>(n).widgets(); }},
    };
    // A change of the stock, told as the model tells it.
    auto more = [this](int64_t n) {
        // The stock changes first and the event follows, so a bar that reads the stock on the
        // event finds the new count.
        vitality(n);
        mgr<PlayerMgr>().dispatchIDEvent({objectCateID::VITALITY, 0});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read anew for each case, because the stock carries over: the first bar's run leaves it 5
        // higher for the second.
        const int64_t start = mgr<PlayerMgr>().GetGoodsCount(objectCateID::VITALITY);
        auto bar = kit.show(c.make());
        auto& label = c.store(*bar).require<plat::ui::Text>(c.label);
        EXPECT_EQ(label.getString(), std::to_string(start));
        more(2);
        EXPECT_EQ(label.getString(), std::to_string(start + 2));
        // Taken off without cleanup and still held by `bar`, so the same node can go back on the
        // stage below.
        bar->removeFromParent(false);
        more(3);
        EXPECT_EQ(label.getString(), std::to_string(start + 2));
        kit.show(bar);
        // 2 and 3 were added in all. The 3 came while the bar was away and no event is repeated,
        // so the bar must read the stock on its return.
        EXPECT_EQ(label.getString(), std::to_string(start + 5));
        bar->removeFromParent();
    }
}

TEST_F(CampaignScreens, AVitalityPurchaseHoldsItsButtonUntilTheAnswer) {
    auto bar = kit.show(ChapterBottom::create());
    auto& add = bar->widgets().require<UIPushButton>("btn_add");
    click(&add);
    SimpleWindow* window = nullptr;
    // The confirmation window is not handed out by the bar, so it is looked for among the scene's
    // children; if several match, the last one is taken.
    for (const auto& child : kit.scene().getChildren())
        if (auto* w = dynamic_cast<SimpleWindow*>(child.get())) window = w;
    ASSERT_NE(window, nullptr);
    sent.clear();
    window->leftBtnCallback();
    ASSERT_NE(sentBody(""), nullptr);
    EXPECT_FALSE(add.isButtonEnabled());
    EXPECT_TRUE(bar->purchase().waiting());
    // Refused: the tip, and the button takes taps again.
    reply(gc::STC_BUY_VITALITY_BACK, "tutorial.SingleDataPB", {{"value", 1}});
    // This answer carries its refusal as a nonzero `value`, where the reward claims use `err`.
    // Either way the wait must end, or the button would stay dead.
    EXPECT_TRUE(add.isButtonEnabled());
    EXPECT_FALSE(bar->purchase().waiting());
}

// ---- result panels ----

TEST_F(CampaignScreens, TwoStarsLandAtTheirTimes) {
    CampaignResult r;
    r.win = true;
    r.starNum = 2;
    int ended = 0;
    auto panel = kit.show(BattleResultWin::create([&] { ++ended; }, r), 1024);
    // The checks close in on each landing from both sides: none at 0.64 s and one at 0.66 s, still
    // one at 0.89 s and two at 0.91 s.
    kit.advance(0.64);
    EXPECT_EQ(panel->landed(), 0);
    kit.advance(0.02);
    EXPECT_EQ(panel->landed(), 1);
    kit.advance(0.23);
    EXPECT_EQ(panel->landed(), 1);
    kit.advance(0.02);
    EXPECT_EQ(panel->landed(), 2);
    kit.advance(1);
    EXPECT_EQ(panel->landed(), 2);
    EXPECT_FALSE(panel->stars()[2]->isVisible());
    // Closing twice must run the end callback once, so that the battle is not ended a second time.
    panel->close();
    panel->close();
    EXPECT_EQ(ended, 1);
}

TEST_F(CampaignScreens, AWinReportedWithNoStarsShowsThree) {
    CampaignResult r;
    r.win = true;
    r.starNum = 0;
    auto panel = kit.show(BattleResultWin::create({}, r), 1024);
    EXPECT_EQ(panel->shownStars(), 3);
    // Longer than three landings need: at about 0.65 s and then 0.25 s apart, the third comes near
    // 1.15 s.
    kit.advance(2);
    EXPECT_EQ(panel->landed(), 3);
}

TEST_F(CampaignScreens, ALossShowsTheMailRowUntilItsGuideIsDone) {
    auto before = BattleResultLose::create({}, {});
    EXPECT_EQ(before->rowCount(), 4u);
    // Marks the guide as done. The row count is then read from a panel made afterwards, which has
    // one row fewer.
    mgr<GuideMgr>().ResetData(WholeDefine::guideID::op_GetMailReward, true);
    auto after = BattleResultLose::create({}, {});
    EXPECT_EQ(after->rowCount(), 3u);
}

TEST_F(CampaignScreens, TheReportButtonOpensTheReportAndEndsTheBattle) {
    int ended = 0;
    ScreenRegistry::global().clearOpened();
    auto panel = kit.show(BattleResultLose::create([&] { ++ended; }, {}), 1024);
    auto* title = panel->findDescendantByName("img_result_title");
    ASSERT_NE(title, nullptr);
    testutil::expectNineSlicedAt(*title, title->getContentSize());
    // One call has three effects, checked below: the end callback runs once, the report screen is
    // opened and the panel leaves the stage.
    panel->openReport();
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(ScreenRegistry::global().opened().empty());
    EXPECT_EQ(ScreenRegistry::global().opened().back().name, "MailBattleResultController");
    EXPECT_EQ(panel->getParent(), nullptr);
}

}  // namespace
}  // namespace campaigntest
