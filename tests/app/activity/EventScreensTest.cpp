// The event screens on the screen test kit against the demo account: the
// hub's rows by condition and its over rows, the banner, the set screen's
// order and its late row, the event screens' ranking requests and rank tab,
// the layers' fills, and the notice pop-up's pages, tags and start-up
// showing.
#include "app/activity/EventsFixture.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/tabs/TabBarBase.h"
#include "app/launcher/Launcher.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/activity/ActivityDisplay.h"
#include "app/views/activity/ActivityEventController.h"
#include "app/views/activity/ActivityLayers/ActivityPointLayer.h"
#include "app/views/activity/ActivityLayers/ActivityRankLayer.h"
#include "app/views/activity/ActivityLayers/ActivityRewardLayer.h"
#include "app/views/activity/ActivityRules.h"
#include "app/views/activity/ActivityScrollWindow.h"
#include "app/views/activity/ActivitySetView/ActivitySetController.h"
#include "app/views/activity/ActivityTypeCell.h"
#include "app/views/activity/ActivityViewController.h"
#include "app/views/activity/GameNoticePopView.h"
#include "app/views/activity/NoticeTargets.h"
#include "app/views/chat/MarqueeMiniView.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/RaterBridge.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/store/Settings.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"

namespace events {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace solo = WholeDefine::soloType;
namespace rl = WholeDefine::RankingListType;

// The kit sits in a base class of its own, named before EventsFixture. Bases are built in order
// and destroyed in reverse, so the kit is there before the fixture and outlives it.
struct WithScreens {
    plat::testkit::ScreenKit kit;
};

// Joins the screen kit with the connected demo account. Tests usually load the events, show one
// screen and step time with the kit, or step frames until the server's replies are in.
class EventScreensTest : public WithScreens, public EventsFixture {
protected:
    ActivityMgr& events() { return mgr<ActivityMgr>(); }
    // Asks for all the event data and waits for it, so that a screen shown afterwards is built
    // from full lists. It uses fatal assertions, which leave only this helper.
    void loadEvents() {
        play();
        events().RequestData(solo::Solo_Player);
        events().RequestData(solo::Solo_Alliance);
        events().RequestData(solo::Comment_Star);
        events().RequestGameNotice();
        ASSERT_TRUE(stepUntil([&] {
            // Three events are the demo's two personal contests and one alliance contest. The
            // star's state and the server clock come with other replies, so each is waited for on
            // its own.
            return events().getActivityList().size() == 3 && events().GetCommentStarStatus() &&
                   events().isServerTimeBack();
        }));
    }
    // Decodes the ranking requests the server has received, in their order, so that tests can
    // check both their number and their fields.
    std::vector<plat::Record> rankingRequests() const {
        return sentBodies(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST, "tutorial.RankingListPB");
    }
    // The registry of opened screens and the navigator's steps are shared by the whole program.
    // They are cleared here so that the next test does not count this one's.
    void TearDown() override {
        ScreenRegistry::global().clearOpened();
        navigator().clearSteps();
        EventsFixture::TearDown();
    }
};

// Checks which entries the hub lists for each set of conditions, without a screen or a connection.
TEST(ActivityRules, HubRowsByCondition) {
    activity::Conditions none;
    // Reduces the entries to their types, since order and kind are what is compared.
    auto kinds = [](const std::vector<activity::Entry>& list) {
        std::vector<int64_t> out;
        for (const auto& e : list) out.push_back(e.actType);
        return out;
    };
    struct Case {
        const char* what;
        // Conditions not named in a case keep their defaults, as in `none`. The last case fills
        // all eight by position: five features on, the rest off.
        activity::Conditions c;
        std::vector<int64_t> banner, rows;
    } cases[] = {
        {"nothing running: the notice and Facebook rows", none, {}, {solo::Game_Notice, solo::FackBook_Jump}},
        {"the comment star", {.commentStar = true}, {}, {solo::Comment_Star, solo::Game_Notice, solo::FackBook_Jump}},
        {"Russian", {.russian = true}, {}, {solo::Game_Notice, solo::VKontakte, solo::FackBook_Jump}},
        {"Korean", {.korean = true}, {}, {solo::Game_Notice, solo::CAFE, solo::FackBook_Jump}},
        {"every feature",
         {true, true, true, true, true, false, false, false},
         {solo::GrowPlan, solo::ZergInvade, solo::Mvip, solo::Intrusion},
         {solo::GrowPlan, solo::ZergInvade, solo::Mvip, solo::Intrusion, solo::LuckyLottery, solo::Game_Notice,
          solo::FackBook_Jump}},
    };
    for (const auto& c : cases) {
        // The banner's entries come first and the rows are made from them, so a feature on the
        // banner is also a row. The lottery and the fixed rows are added to the rows alone.
        const auto banner = activity::hubBannerEntries({}, c.c);
        EXPECT_EQ(kinds(banner), c.banner) << c.what;
        EXPECT_EQ(kinds(activity::hubRows(banner, c.c)), c.rows) << c.what;
    }
}

// Three pure tables of the events: the points bar's fill, the banner's picture and a notice tag's
// target.
TEST(ActivityRules, FillsPicturesAndTags) {
    // Each tier takes an equal part of the bar, whatever its points. With 100, 300, 600 and 200
    // points, one third is full and the way from 100 to 300 is half done: 33.33 + 16.67 = 50.
    struct Fill {
        std::vector<int64_t> tiers;
        int64_t points;
        double percent;
    } fills[] = {
        {{100, 300, 600}, 200, 50.0}, {{100, 300, 600}, 300, 66.67},
        {{100, 300, 600}, 0, 0},      {{100, 300, 600}, 600, 100},
        {{100, 300, 600}, 9000, 100}, {{600, 100, 300}, 200, 50.0},  // a source in its own order is sorted first
        {{500}, 250, 50.0},           {{}, 10, 0},
    };
    // The tolerance allows for 66.67 standing for two thirds. Points past the last tier stay at
    // 100, and an empty list of tiers gives 0 and no division.
    for (const auto& f : fills) EXPECT_NEAR(activity::progressPercent(f.tiers, f.points), f.percent, 0.01) << f.points;

    // Some titles have a picture of their own and others borrow one: 163 shows 158's. For 170 the
    // recharge flag chooses between two.
    struct Picture {
        int64_t title;
        bool recharge;
        const char* picture;
    } pictures[] = {{150, false, "icon_activity_display_150.png"}, {159, false, "icon_activity_display_159.png"},
                    {163, false, "icon_activity_display_158.png"}, {165, false, "icon_activity_display_157.png"},
                    {170, true, "icon_activity_display_157.png"},  {170, false, "icon_activity_display_153.png"}};
    for (const auto& p : pictures) EXPECT_EQ(activity::bannerPicture(p.title, p.recharge), p.picture) << p.title;

    // The targets follow no formula, so single tags are picked. 0, 24 and -3 lie outside the table
    // and give no target at all.
    struct Tag {
        int64_t tag;
        std::optional<int64_t> target;
    } tags[] = {{1, 20000}, {5, 20018}, {6, 20019}, {14, 21005}, {22, 20006}, {23, 100}, {0, {}}, {24, {}}, {-3, {}}};
    for (const auto& t : tags) EXPECT_EQ(notice::targetOfTag(t.tag), t.target) << t.tag;
}

// Shows the hub from the loaded lists and checks its rows, the banner's pages and what a tap on a
// row does.
TEST_F(EventScreensTest, TheHubListsTheDemoEventsAndItsBanner) {
    loadEvents();
    auto hub = kit.show(ActivityViewController::create());
    std::vector<std::pair<int64_t, int64_t>> rows;
    for (auto* row : hub->rows()) rows.emplace_back(row->entry().actType, row->entry().actID);
    // Personal events come first, then the alliance's, then the fixed rows, which have no event
    // and so carry the id 0.
    const std::vector<std::pair<int64_t, int64_t>> expected = {{solo::Solo_Player, 9001},   {solo::Solo_Player, 9002},
                                                               {solo::Solo_Alliance, 9101}, {solo::Comment_Star, 0},
                                                               {solo::Game_Notice, 0},      {solo::FackBook_Jump, 0}};
    EXPECT_EQ(rows, expected);
    ASSERT_NE(hub->banner(), nullptr);
    EXPECT_EQ(hub->banner()->titleLabel()->getString(), "Gathering Contest");
    // The first page is filled on opening and the others follow from a timer, so 0.25 s adds two:
    // at 0.1 and at 0.2.
    EXPECT_EQ(hub->banner()->filledPages(), 1u);
    kit.advance(0.25);
    EXPECT_EQ(hub->banner()->filledPages(), 3u) << "one page each 0.1 s";
    EXPECT_EQ(hub->banner()->markedPage(), 1);
    // One dot for each page: three events, so no fourth dot.
    EXPECT_NE(kit.find("img_dot_3"), nullptr);
    EXPECT_EQ(kit.find("img_dot_4"), nullptr);
    // Turning the page alone is not the player's swipe. The mark and the title are checked after
    // the end of the touch, which is called by hand.
    hub->banner()->pager()->gotoPage(2);
    hub->banner()->onPagerTouch(false);
    EXPECT_EQ(hub->banner()->markedPage(), 2);
    EXPECT_EQ(hub->banner()->titleLabel()->getString(), "Total Recharge");

    // The hub's opening asked for the lists, the notices and the clock.
    EXPECT_TRUE(stepUntil([&] {
        // Two of each: loadEvents asked once and the hub asked again.
        return receivedFor(gc::CMD_GAME_TASK, gc::CTS_TASK_GET_SOLO_LIST).size() == 2 &&
               receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_GMNOTICEDATA).size() == 2;
    }));

    // The rows' taps: the total recharge by name, the comment star rates.
    hub->rows()[1]->onTap();
    // The count of rating requests is kept by the bridge outside this test, so it is set to zero
    // before the tap.
    plat::bridge::resetStoreRatingRequests();
    hub->rows()[3]->onTap();
    EXPECT_EQ(plat::bridge::storeRatingRequests(), 1);
    // The fifth row is the notices', and its tap opens the pop-up through the registry, which
    // keeps the name.
    hub->rows()[4]->onTap();
    ASSERT_FALSE(ScreenRegistry::global().opened().empty());
    EXPECT_EQ(ScreenRegistry::global().opened().back().name, "GameNoticePopView");
}

// Uses a personal event of 2 seconds and an alliance event of 500, so that one runs out while the
// other still takes taps.
TEST_F(EventScreensTest, AnOverRowIsInertAndAnAllianceRowOutsideAnAllianceLeavesTheHub) {
    // The lists the hub asks for stay unanswered: the test's own records stand.
    auto scenario = startofplay::withoutRules(startofplay::demoAccount(), "CMD_GAME_TASK", "CTS_TASK_GET_SOLO_LIST");
    connectTo(startofplay::withoutRules(scenario, "CMD_ALLIANCE_MODULE", "CTS_REQUEST_ALLIANCE_EVENT_LIST"));
    // One record is filled and sent twice with other values: id 7 to the personal list, id 8 to
    // the alliance's.
    ActivityCmd::EventRecord shortOne;
    shortOne.actID = 7;
    shortOne.titleID = 152;
    shortOne.remainingTime = 2;
    events().RequestSoloEventRsp({std::vector<ActivityCmd::EventRecord>{shortOne}});
    shortOne.actID = 8;
    shortOne.remainingTime = 500;
    events().RequestAllianceSoloEventRsp({std::vector<ActivityCmd::EventRecord>{shortOne}});
    auto hub = kit.show(ActivityViewController::create());
    auto* row = hub->rows()[0];
    EXPECT_FALSE(row->isOver());
    EXPECT_EQ(dynamic_cast<plat::Label*>(row->getChildByName("lab_state"))->getString(), "In Progress");
    // Three seconds pass the personal event's two. The row notices by its own countdown, without a
    // new reply.
    kit.advance(3);
    EXPECT_TRUE(row->isOver());
    EXPECT_FALSE(row->getChildByName("btn_to")->isVisible());
    // Opening the hub may have left steps behind. They are cleared so that an empty list speaks
    // for the tap alone.
    navigator().clearSteps();
    row->onTap();
    EXPECT_TRUE(navigator().steps().empty()) << "an over row takes no taps";
    // The two events, the notices and Facebook: the finished one is kept and only loses its
    // button.
    EXPECT_EQ(hub->rows().size(), 4u) << "it stays in the list";

    ASSERT_EQ(hub->rows()[1]->entry().actType, solo::Solo_Alliance);
    EXPECT_FALSE(hub->rows()[1]->isOver());
    hub->rows()[1]->onTap();  // the alliance event, no alliance
    // Without an alliance the tap goes to the alliance creation instead of the event, and the hint
    // about it is the last screen opened.
    EXPECT_EQ(navigator().steps(), (std::vector<std::string>{"push AllianceCreateController"}));
    EXPECT_EQ(ScreenRegistry::global().opened().back().name, "NotJoinAllianceView");
}

// Drives one row through announced, running and over with hand-made replies, and checks its
// caption, badge, time and taps at each state.
TEST_F(EventScreensTest, TheInvasionRowFollowsTheInvasionsStateAndItsOwnCountdown) {
    play();
    namespace zs = WholeDefine::ZergInvadeState;
    auto& zerg = mgr<ZergInvadeMgr>();
    auto task = [](int64_t status, int64_t remaining) {
        ZergInvadeCmd::ZergTask t;
        t.status = status;
        t.remainingTime = remaining;
        return t;
    };
    // The state is set before the row is created, so that the row starts from an announced
    // invasion and not from none.
    zerg.ZergDataRsp(task(zs::Will, 600));
    auto row = ActivityTypeCell::create({solo::ZergInvade, 158});
    kit.show(row);
    // Looks the label up anew at each call, so it gives the text of that moment.
    auto text = [&](const char* name) { return dynamic_cast<plat::Label*>(row->getChildByName(name))->getString(); };
    auto shown = [&](const char* name) { return row->getChildByName(name)->isVisible(); };
    struct Case {
        const char* what;
        int64_t status, remaining;
        const char* caption;
        bool badge;
        const char* time;
    };
    // The same row is used for both cases, so the second also proves that a row already shown
    // changes over: the badge appears and the caption turns from start to end.
    const Case cases[] = {
        {"announced", zs::Will, 600, "zerg_invade_start_time", false, "00:10:00"},
        {"taking part", zs::TakePart, 5, "zerg_invade_end_time", true, "00:00:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zerg.ZergDataRsp(task(c.status, c.remaining));  // sends event_zerg_invade_refresh
        EXPECT_EQ(text("lab_time_title"), i18nText(c.caption));
        EXPECT_EQ(shown("lab_state"), c.badge);
        EXPECT_EQ(shown("Image_1"), c.badge);
        EXPECT_EQ(text("lab_time"), c.time);
        EXPECT_FALSE(row->isOver());
        EXPECT_EQ(text("lab_state"), i18nText("activity_state_active"));
    }
    kit.advance(2);
    // The invasion's own seconds, read each second (the row may read them
    // just before the invasion's own tick of that second).
    const std::string counted = text("lab_time");
    EXPECT_TRUE(counted == "00:00:03" || counted == "00:00:04") << counted;
    navigator().clearSteps();
    // Tapped while time is left, the row still opens the invasion's screen. This is the
    // counterpart to the dead tap further down.
    row->onTap();
    EXPECT_EQ(navigator().steps(), (std::vector<std::string>{"push ZergInvadeViewController"}));
    // Two and four seconds have now passed, more than the five the invasion had, so the row is
    // over.
    kit.advance(4);
    EXPECT_TRUE(row->isOver());
    EXPECT_EQ(text("lab_state"), i18nText("activity_state_soon"));
    EXPECT_FALSE(shown("btn_to"));
    navigator().clearSteps();
    row->onTap();
    EXPECT_TRUE(navigator().steps().empty()) << "an over invasion row takes no taps";
}

// A title the tables do not know must cost only its own row, not the rest of the hub.
TEST_F(EventScreensTest, AnEventWithAnUnknownTitleGetsNoRow) {
    play();
    ActivityCmd::EventRecord unknown;
    unknown.actID = 5;
    unknown.titleID = 999999;
    unknown.remainingTime = 100;
    // A copy that differs in id and title alone, so the title is the only reason for the two being
    // treated differently.
    ActivityCmd::EventRecord known = unknown;
    known.actID = 6;
    known.titleID = 151;
    events().RequestSoloEventRsp({std::vector<ActivityCmd::EventRecord>{unknown, known}});
    auto hub = kit.show(ActivityViewController::create());
    // The known event, the notices and Facebook. The unknown one leaves a log line instead of a
    // row.
    ASSERT_EQ(hub->rows().size(), 3u);
    EXPECT_EQ(hub->rows()[0]->entry().actID, 6);
    EXPECT_TRUE(log.contains("unknown title 999999"));
}

// Follows the personal event from the hub's row to its rank tab, which can be built only once the
// ranking's reply is in.
TEST_F(EventScreensTest, ThePersonalScreenAsksItsRankingAndFillsTheRankTab) {
    loadEvents();
    auto hub = kit.show(ActivityViewController::create());
    navigator().clearSteps();
    hub->rows()[0]->onTap();
    ASSERT_EQ(navigator().steps(), (std::vector<std::string>{"push ActivityPersonalController"}));
    // Makes the screen by its registered name with the arguments of an entry, so the passing of
    // arguments is tested as well as the screen.
    auto screen = kit.show(std::dynamic_pointer_cast<ActivityPersonalController>(
        ScreenRegistry::global().make(VARO_SCREEN("ActivityPersonalController"),
                                      activity::argsOf(activity::Entry{solo::Solo_Player, 150, 9001, false}))));
    ASSERT_NE(screen, nullptr);
    // The first tab is built on opening and the others wait until they are selected.
    EXPECT_TRUE(screen->tabBuilt(0));
    EXPECT_FALSE(screen->tabBuilt(1));
    screen->selectTab(2);
    EXPECT_FALSE(screen->tabBuilt(2)) << "empty until the reply";
    ASSERT_TRUE(stepUntil([&] { return screen->tabBuilt(2); }));
    const auto asked = rankingRequests();
    // One request, for event 9001 and places 0 to 10. It was sent without waiting for a second
    // selection of the tab.
    ASSERT_EQ(asked.size(), 1u);
    for (const auto& a : asked) {
        EXPECT_EQ(a["rankingType"], rl::RL_SOLO_EVENT);
        EXPECT_EQ(a["extraID"], 9001);
        EXPECT_EQ(a["start"], 0);
        EXPECT_EQ(a["stop"], 10);
    }
    ASSERT_TRUE(screen->ranking().has_value());
    EXPECT_EQ(screen->ranking()->rankingList.size(), 5u);
    auto* layer = dynamic_cast<ActivityRankLayer*>(screen->list(2)->getItem(0));
    ASSERT_NE(layer, nullptr);
    // The reward rows are named after their place. The third place still has a medal, while the
    // tenth shows its number in a label instead.
    EXPECT_EQ(layer->rewardRows(), 4u);
    EXPECT_NE(findIn(kit.find("rank_reward_3"), "img_medal"), nullptr);
    EXPECT_NE(findIn(kit.find("rank_reward_10"), "lab_rank"), nullptr);
    EXPECT_EQ(findIn(kit.find("rank_reward_10"), "img_medal"), nullptr);
    EXPECT_EQ(findIn(kit.find("rank_reward_1"), "item_icon_4"), nullptr) << "three rewards at most";
    // Selecting a built tab again builds and asks nothing.
    screen->selectTab(1);
    // The tab is left and chosen again. The replies are then handled before counting, so a second
    // request would have been seen.
    screen->selectTab(2);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(rankingRequests().size(), 1u);

    // The full ranking: a header row, then rows with strips on the even ones.
    layer->openRanking();
    // Found by name in the whole scene, since the window is opened by the layer and not handed
    // back to the test.
    auto* list = kit.find("ActivityScrollWindow");
    ASSERT_NE(list, nullptr);
}

// Checks the bar, its markers, the tiers' rows and the countdown for the contest with 200 points.
TEST_F(EventScreensTest, ThePointLayerFillsItsBarFromTheSortedTiers) {
    loadEvents();
    auto layer = kit.show(ActivityPointLayer::create({solo::Solo_Player, 150, 9001, false}));
    ASSERT_NE(layer->mainBar(), nullptr);
    // Tiers 100, 300, 500 at 200 points: half the second third.
    EXPECT_NEAR(layer->mainBar()->percent(), 50.0, 0.01);
    testutil::expectBarDrawnAt(*layer->mainBar(), 520, 50);
    // The last tier ends the bar and has its amount in this label, so only the two tiers before it
    // have markers.
    EXPECT_EQ(kit.text("lab_max_point"), "500");
    EXPECT_NE(kit.find("img_marker_2"), nullptr);
    EXPECT_EQ(kit.find("img_marker_3"), nullptr);
    // At 200 points the first tier, 100, is reached and the second, 300, is not: the second row is
    // grey and the first is not.
    EXPECT_NE(findIn(kit.find("task_row_2"), "img_gray"), nullptr);
    EXPECT_EQ(findIn(kit.find("task_row_1"), "img_gray"), nullptr);
    const std::string before = layer->timeValue()->getString();
    kit.advance(1);
    // Only a change is asked for, as the exact seconds depend on how long the loading took.
    EXPECT_NE(layer->timeValue()->getString(), before);
}

// The points bar reads as its screen does: the fill's start and the
// lowest tier at the right in Arabic, the highest tier at the left.
TEST_F(EventScreensTest, ThePointBarReadsFromTheRightInArabic) {
    loadEvents();
    testutil::expectTurnedOverInArabic(
        [&] {
            return kit.show(ActivityPointLayer::create({solo::Solo_Player, 150, 9001, false}));
        },
        {"img_marker_1", "img_marker_2", "lab_max_point", "loadingbar_point"}, "activity_progress_rate");
}

// The events screens' tab bars hang below the title bar, their lists below
// the bars: the bars' art is taller than the room they were given.
TEST_F(EventScreensTest, TheEventScreensTabBarsStandBelowTheTitleBar) {
    loadEvents();
    // The lowest line of the title bar in design units, measured from the bottom of the screen.
    // The bars' top edge must meet it.
    const float titleBottom = plat::Director::shared().getWinSize().height - look::kTitleBarHeight;
    const auto expectBelowTheTitle = [&](const char* name, const std::shared_ptr<plat::Node>& screen) {
        SCOPED_TRACE(name);
        ASSERT_NE(screen, nullptr);
        kit.show(screen);
        plat::Node* bar = nullptr;
        // The tab bar is found by its type among the direct children, as the three screens need
        // not name it alike.
        for (const auto& child : screen->getChildren())
            if (dynamic_cast<TabBarBase*>(child.get())) bar = child.get();
        ASSERT_NE(bar, nullptr);
        const plat::Rect barBox = testutil::drawnBox(*bar);
        EXPECT_NEAR(barBox.maxY(), titleBottom, 0.5f);
        for (const auto& child : screen->getChildren()) {
            if (auto* list = dynamic_cast<plat::ui::ListView*>(child.get())) {
                // Each list's top may reach the bar's lower edge but not pass it. Half a unit is
                // allowed for rounding.
                EXPECT_LE(testutil::drawnBox(*list).maxY(), barBox.minY() + 0.5f) << list->getName();
            }
        }
        // Taken out so that the next screen is measured alone.
        screen->removeFromParent();
    };
    // Each registered screen brings arguments to show it with. An unregistered name gives an empty
    // record, and the null check in the lambda then reports the screen.
    const auto demo = [](const char* name) {
        const ScreenEntry* entry = ScreenRegistry::global().find(name);
        return entry ? entry->demoArgs() : plat::Record{};
    };
    // The three screens go through the same checks, each under its own trace name.
    expectBelowTheTitle("personal", ScreenRegistry::global().make(VARO_SCREEN("ActivityPersonalController"),
                                                                  demo("ActivityPersonalController")));
    expectBelowTheTitle("alliance", ScreenRegistry::global().make(VARO_SCREEN("ActivityAllianceController"),
                                                                  demo("ActivityAllianceController")));
    expectBelowTheTitle(
        "recharge", ScreenRegistry::global().make(VARO_SCREEN("RechargeActController"), demo("RechargeActController")));
}

// The ranking window's columns read from the right in Arabic: the rank at
// the right, the points at the left.
TEST_F(EventScreensTest, TheRankingWindowsColumnsReadFromTheRightInArabic) {
    // A single row made by hand is enough for this, so no events are loaded. The true asks for the
    // strip behind it.
    testutil::expectTurnedOverInArabic(
        [&] {
            return kit.show(ActivitySingleCell::create({"1", "Brannoc", "4000"}, true));
        },
        {"lab_rank", "lab_name", "lab_point"});
}

// The bar over the tiers reads as the tier rows do: "$0" and the fill's
// start at the right in Arabic, the tiers' amounts leftwards from it.
TEST_F(EventScreensTest, TheTotalRechargeBarReadsFromTheRightInArabic) {
    loadEvents();
    const ScreenEntry* entry = ScreenRegistry::global().find("RechargeActController");
    ASSERT_NE(entry, nullptr);
    testutil::expectTurnedOverInArabic(
        [&] {
            // The screen is made anew inside the lambda, because its places are laid out for the
            // language in force when it is built.
            auto screen = ScreenRegistry::global().make(VARO_SCREEN("RechargeActController"), entry->demoArgs());
            kit.show(screen);
            // The tiers come with a reply, so the screen is handed over only once the first tier's
            // panel is there to be measured.
            stepUntil([&] { return screen->findDescendantByName("panel_tier_1") != nullptr; });
            return screen;
        },
        {"lab_tier_0", "lab_tier_1", "lab_tier_2", "img_gift_1", "img_bar_fill"}, "panel_bar");
}

// Checks that stretched parts keep their rims, by comparing each one's slices with its own size.
TEST_F(EventScreensTest, TheTotalRechargeStretchesItsBarAndTierRows) {
    loadEvents();
    const ScreenEntry* entry = ScreenRegistry::global().find("RechargeActController");
    ASSERT_NE(entry, nullptr);
    auto screen = ScreenRegistry::global().make(VARO_SCREEN("RechargeActController"), entry->demoArgs());
    ASSERT_NE(screen, nullptr);
    kit.show(screen);
    // Bar and rows are built from the reply, so they are looked for only after the first tier has
    // appeared.
    ASSERT_TRUE(stepUntil([&] { return screen->findDescendantByName("panel_tier_1") != nullptr; }));
    // The bar's back and fill and each tier's row, stretched: their small
    // pictures scaled whole smeared their rims across the screen.
    for (const char* name : {"img_bar_bg", "img_bar_fill"}) {
        auto* part = screen->findDescendantByName(name);
        ASSERT_NE(part, nullptr) << name;
        testutil::expectNineSlicedAt(*part, part->getContentSize());
    }
    auto* row = screen->findDescendantByName("panel_tier_1")->getChildByName("img_tier_bg");
    ASSERT_NE(row, nullptr);
    // The slices are compared with the row's own size, which would also hold for a row left small.
    // This line makes sure that it was stretched.
    EXPECT_GT(row->getContentSize().width, 500) << "the row's width";
    testutil::expectNineSlicedAt(*row, row->getContentSize());
}

// The rank tab needs two replies, the alliances' ranking and the members', and must not be built
// twice.
TEST_F(EventScreensTest, TheAllianceScreenAsksTwoRankingsAndBuildsItsRankTabOnce) {
    loadEvents();
    auto screen = kit.show(ActivityAllianceController::create({solo::Solo_Alliance, 156, 9101, false}));
    screen->selectTab(2);
    // Built only after both have come in, which the count of two replies below confirms.
    ASSERT_TRUE(stepUntil([&] { return screen->tabBuilt(2); }));
    const auto asked = rankingRequests();
    ASSERT_EQ(asked.size(), 2u);
    // The order is fixed: alliances for the places 0 to 9 first, then the members up to 100.
    EXPECT_EQ(asked[0]["rankingType"], rl::RL_ALLIANCE_EVENT);
    EXPECT_EQ(asked[0]["stop"], 9);
    EXPECT_EQ(asked[1]["rankingType"], rl::RL_AllianceMemberEvent);
    EXPECT_EQ(asked[1]["stop"], 100);
    EXPECT_EQ(screen->replies(), 2);
    EXPECT_NE(kit.find("alliance_rank_tab"), nullptr);
    // A third counted reply, of a request of another screen, rebuilds nothing.
    auto* before = screen->list(2)->getItem(0);
    mgr<RankingMgr>().ReqActivityRankingList(rl::RL_ALLIANCE_EVENT, {0, 9}, 9101);
    ASSERT_TRUE(stepUntil([&] { return screen->replies() == 3; }));
    EXPECT_EQ(screen->list(2)->getItem(0), before);
    EXPECT_EQ(screen->list(2)->getItems().size(), 1u);
}

// A row's go button lies on the row's background at its reading end, drawn
// with its picture, clear of the countdown.
void expectGoInsideItsRow(const plat::Node& row, bool arabic) {
    // Names the row in each failure, since this runs over many rows and languages.
    SCOPED_TRACE(row.getName());
    const auto* back = row.getChildByName("img_bk");
    const auto* go = dynamic_cast<const UIPushButton*>(row.getChildByName("btn_to"));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(go, nullptr);
    // The button is measured by its drawn picture, not by its node, as the two sizes can differ.
    const plat::Rect box = testutil::drawnBox(*back), button = testutil::drawnPicture(*go);
    // An empty picture would lie inside any row, so the width is checked before the place.
    EXPECT_GT(button.size.width, 40) << "drawn with its picture";
    EXPECT_TRUE(testutil::within(box, button)) << "the go button runs past its row: " << button.minX() << ".."
                                               << button.maxX() << " on " << box.minX() << ".." << box.maxX();
    // In Arabic the button's right edge must lie left of the row's middle, and in other languages
    // it must not.
    EXPECT_EQ(arabic, button.maxX() < box.minX() + box.size.width / 2) << "at the end a line reads to";
    // The countdown beside it stays clear of it.
    const auto* time = row.getChildByName("lab_time");
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(testutil::apart(button, testutil::drawnBox(*time)));
}

// Runs the same check over the hub and the set screen in each played language, as texts and sides
// change with it.
TEST_F(EventScreensTest, TheRowsGoButtonsLieInsideTheirRowsInEachLanguage) {
    loadEvents();
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        const bool arabic = code == "ar";
        // Built inside the loop, so that the rows take their texts and their layout from the
        // language just set.
        auto hub = kit.show(ActivityViewController::create());
        ASSERT_FALSE(hub->rows().empty());
        for (const auto* row : hub->rows()) expectGoInsideItsRow(*row, arabic);
        auto set = kit.show(ActivitySetController::create());
        // The set screen fills its rows 0.1 s after it is shown, so without this step there would
        // be nothing to measure.
        kit.advance(0.15);
        ASSERT_TRUE(set->built());
        ASSERT_FALSE(set->rows().empty());
        for (const auto* row : set->rows()) expectGoInsideItsRow(*row, arabic);
        // Both are removed before the language changes, so none of them stays on the scene for the
        // next round.
        set->removeFromParent();
        hub->removeFromParent();
    });
}

// A row's state stands inside its plate's rounded ends in each language,
// measured as drawn ("In Progress" ran onto the plate's rim).
TEST_F(EventScreensTest, ARowsStateKeepsInsideItsPlateInEachLanguage) {
    // Held for the whole test, so that the labels are measured with the fonts they are drawn with.
    testutil::DrawnFonts fonts;
    loadEvents();
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto set = kit.show(ActivitySetController::create());
        kit.advance(0.15);
        ASSERT_TRUE(set->built());
        size_t plates = 0;
        for (const auto* row : set->rows()) {
            const auto* plate = row->getChildByName("Image_1");
            const auto* state = row->getChildByName("lab_state");
            // Some rows have no plate or hide it while their event is not running. They have no
            // text to measure.
            if (!plate || !state || !plate->isVisible() || !state->isVisible()) continue;
            ++plates;
            const plat::Rect box = testutil::drawnBox(*plate), text = testutil::drawnBox(*state);
            // Eight units on each side are kept free for the plate's rounded ends.
            EXPECT_GE(text.minX(), box.minX() + 8) << code << " " << row->getName();
            EXPECT_LE(text.maxX(), box.maxX() - 8) << code << " " << row->getName();
        }
        // Guards the loop itself: if each row were skipped, the checks above would pass without
        // having looked at anything.
        EXPECT_GT(plates, 0u) << code;
        set->removeFromParent();
    });
}

// Lists the set screen's rows once all replies are in, then moves rows in and out and follows
// their places. The indices below depend on the order of these steps.
TEST_F(EventScreensTest, TheSetScreensOrderAndItsLateRow) {
    loadEvents();
    // The demo's turntable runs a day.
    mgr<TurnTableMgr>().ReqTurntableList();
    // The wheel's row is made only while time is left, so its reply has to be in before the screen
    // is opened.
    ASSERT_TRUE(stepUntil([&] { return mgr<TurnTableMgr>().getTableRemainTime() > 0; }));
    // The announced alliance invasion is in before the screen, so that its
    // row does not hang on which reply comes first.
    mgr<ZergInvadeMgr>().RequestZergInvadeData();
    ASSERT_TRUE(
        stepUntil([&] { return mgr<ZergInvadeMgr>().getActivityStatus() != WholeDefine::ZergInvadeState::None; }));
    // So is the cross-server invasion's list.
    mgr<CountryIntrusionMgr>().RequestServiceListEvent();
    ASSERT_TRUE(stepUntil([&] { return mgr<CountryIntrusionMgr>().getRemainingTemp() > 0; }));
    auto set = kit.show(ActivitySetController::create());
    EXPECT_TRUE(set->rows().empty()) << "rows come 0.1 s after the view";
    kit.advance(0.15);
    ASSERT_TRUE(set->built());
    auto names = [&] {
        std::vector<std::string> out;
        for (auto* row : set->rows()) out.push_back(row->getName());
        return out;
    };
    // Eleven rows, and several share a class name. Those are told apart by their index alone.
    const std::vector<std::string> expected = {
        "GrowUpPlanSetCell",     "ActivitySetCell",       "ActivitySetCell",     "ActivityNormalSetCell",
        "ActivityNormalSetCell", "ActivityNormalSetCell", "LuckyLotterySetCell", "CountryIntrusionSetCell",
        "ZergInvadeSetCell",     "ActivitySetCell",       "FaceBookSetCell"};
    EXPECT_EQ(names(), expected);
    // The grow-plan row is the secretary guide's target.
    const auto* target = mgr<GuideMgr>().guideWidget(WholeDefine::guideID::op_secretary_2_6, 4);
    ASSERT_NE(target, nullptr);
    // The guide holds a weak reference, so it is locked to compare it with the row itself.
    EXPECT_EQ(target->widget.lock().get(), set->rows()[0]);
    // A late row of a listed class adds nothing; one of a class gone is
    // inserted at its place.
    gViewEvent().dispatchEvent(ViewEvents::ActivitySetItemRefresh{"GrowUpPlanSetCell", 4});
    EXPECT_EQ(set->rows().size(), 11u);
    // The row leaves the first place and comes back at index 4. Rows from index 5 on therefore
    // stay where they were, so the intrusion's row is still found at 7.
    set->removeItem(*set->rows()[0]);
    gViewEvent().dispatchEvent(ViewEvents::ActivitySetItemRefresh{"GrowUpPlanSetCell", 4});
    ASSERT_EQ(set->rows().size(), 11u);
    EXPECT_EQ(set->rows()[4]->getName(), "GrowUpPlanSetCell");
    gViewEvent().dispatchEvent(ViewEvents::ActivitySetItemRefresh{"GrowUpPlanSetCell", 4});
    EXPECT_EQ(set->rows().size(), 11u);
    // The invasion's list reply brings its row back at the fifth place, once.
    auto* intrusionRow = set->rows()[7];
    ASSERT_EQ(intrusionRow->getName(), "CountryIntrusionSetCell");
    set->removeItem(*intrusionRow);
    using CountryIntrusionCmd::Entry;
    // The same reply twice: the first brings the row back, and the second finds it listed and adds
    // nothing.
    mgr<CountryIntrusionMgr>().CrossServiceListRsp({Entry{3, false, 600}, std::nullopt});
    mgr<CountryIntrusionMgr>().CrossServiceListRsp({Entry{3, false, 600}, std::nullopt});
    ASSERT_EQ(set->rows().size(), 11u);
    // The intrusion's row now stands at index 4 and moves the grow plan's to 5 and the last
    // contest's to 6.
    EXPECT_EQ(set->rows()[4]->getName(), "CountryIntrusionSetCell");
    gViewEvent().dispatchEvent(ViewEvents::ActivitySetItemRefresh{"NoSuchCell", 40});
    // An unknown class is logged and skipped, and the place 40, far past the end, is never used.
    EXPECT_EQ(set->rows().size(), 11u);
    EXPECT_TRUE(log.contains("no set row of the class \"NoSuchCell\""));

    // A row whose event left the manager's lists removes itself on a tap.
    events().RequestSoloEventRsp({std::vector<ActivityCmd::EventRecord>{}});
    // Shows that the remaining contests' rows are still there after the personal list was emptied:
    // an emptied list removes no row by itself.
    auto* row = set->rows()[2];
    ASSERT_EQ(row->getName(), "ActivityNormalSetCell");
    events().RequestAllianceSoloEventRsp({std::vector<ActivityCmd::EventRecord>{}});
    set->rows()[6]->btnToCheck();  // the Legion contest is gone too
    // Only the tapped row has gone. The other contests' events are missing too, but their rows
    // stay until they are tapped.
    EXPECT_EQ(set->rows().size(), 10u);
}

// Both lists have a row for the wheel, made by different classes, and both must lead to the same
// screen.
TEST_F(EventScreensTest, TheTurntableRowsAreListedWhileItHasTimeAndOpenTheTurntable) {
    loadEvents();
    // The reply is handed over directly, with three seconds left, so the rows do not depend on the
    // demo server's wheel.
    mgr<TurnTableMgr>().takeReply(TurnTableMgr::Answer::Data, {{"err", 0}, {"remainingTime", 3}});
    auto hub = kit.show(ActivityViewController::create());
    // The hub's row is found by its type, and stays null if the hub made none.
    ActivityTypeCell* hubRow = nullptr;
    for (auto* row : hub->rows())
        if (row->entry().actType == solo::LuckyLottery) hubRow = row;
    ASSERT_NE(hubRow, nullptr);
    auto set = kit.show(ActivitySetController::create());
    kit.advance(0.15);
    // Searches again at each call, so it does not hold on to a row that the screen may have
    // removed.
    auto setRow = [&]() -> ActivitySetCell* {
        for (auto* row : set->rows())
            if (row->getName() == "LuckyLotterySetCell") return row;
        return nullptr;
    };
    ASSERT_NE(setRow(), nullptr);
    EXPECT_EQ(dynamic_cast<plat::Label*>(setRow()->getChildByName("lab_title"))->getString(), "Lucky Wheel");
    navigator().clearSteps();
    setRow()->btnToCheck();
    hubRow->onTap();
    // One push from each row. The steps were cleared before the first tap, so nothing else is
    // counted.
    EXPECT_EQ(navigator().steps(), (std::vector<std::string>{"push ActivityCircelRouletteController",
                                                             "push ActivityCircelRouletteController"}));
}

// Goes through three pop-ups: the demo's notices, two notices without a button, and none at all.
TEST_F(EventScreensTest, TheNoticePopUpPagesItsTagsAndItsClock) {
    loadEvents();
    auto pop = kit.show(GameNoticePopView::create(), 99);
    EXPECT_EQ(pop->filledPages(), 1u);
    kit.advance(0.25);
    // The pages are filled like the banner's, one after another, while the mark stays on the
    // first.
    EXPECT_EQ(pop->filledPages(), 3u);
    EXPECT_EQ(pop->markedPage(), 1);
    EXPECT_NE(findIn(kit.find("page_1"), "btn_title_goto"), nullptr);  // tag 5
    EXPECT_NE(findIn(kit.find("page_2"), "btn_title_goto"), nullptr);  // tag 23
    EXPECT_NE(findIn(kit.find("page_3"), "btn_title_goto"), nullptr);  // tag 6: closes only
    EXPECT_EQ(dynamic_cast<plat::Label*>(findIn(kit.find("page_1"), "lab_notice_title"))->getString(), "Airport week");
    kit.advance(1);
    EXPECT_EQ(pop->clockLabel()->getString(), events().getServerTimeStr());
    // The clock's text begins with the year, so its first three digits show that the server's time
    // is there and not a zero time.
    EXPECT_EQ(pop->clockLabel()->getString().substr(0, 3), "202");
    pop->pages()->gotoPage(2);
    pop->pages()->gotoPage(3);
    navigator().clearSteps();
    // Tag 23 stands for the target 100, which leads back to the root and on to the world map. The
    // pop-up takes itself out on the way.
    pop->goTo(23);
    EXPECT_EQ(navigator().steps(), (std::vector<std::string>{"popToRoot", "worldMap"}));
    EXPECT_EQ(pop->getParent(), nullptr) << "closed";

    // A tag outside the table: a log line and no button.
    events().RequestGameNoticeRsp({0, {{0, "Odd", "A notice", 99, 0}, {0, "Plain", "Status 1", 5, 1}}});
    auto odd = kit.show(GameNoticePopView::create(), 99);
    kit.advance(0.2);
    // Neither page has a button. Tag 99 is not in the table, and tag 5 is, but that notice has the
    // status 1.
    EXPECT_EQ(findIn(odd.get(), "btn_title_goto"), nullptr);
    EXPECT_TRUE(log.contains("notice tag 99 is not in the target table"));

    events().RequestGameNoticeRsp({0, {}});
    auto empty = kit.show(GameNoticePopView::create(), 99);
    EXPECT_EQ(empty->filledPages(), 0u);
    // Without notices there is no page to mark, so the mark is 0, below the first page's 1.
    EXPECT_EQ(empty->markedPage(), 0);
}

// The banners' and the notices' page dots follow the pages, which run left
// to right in Arabic too: the first at the left, the red dot on the shown
// page's, in every language.
TEST_F(EventScreensTest, ThePageDotsRunAsThePagesInArabicToo) {
    // The opposite of the bars' tests: these places must stay the same in Arabic, because the
    // pages themselves are not turned over.
    loadEvents();
    testutil::expectKeptInArabic([&] { return kit.show(ActivityViewController::create()); },
                                 {"img_dot_1", "img_dot_3", "img_dot_red"}, "ActivityDisplay");
    testutil::expectKeptInArabic([&] { return kit.show(GameNoticePopView::create(), 99); },
                                 {"img_dot_1", "img_dot_3", "img_dot_red"}, "panel_dot");
}

// Tries three screen heights, as the strip hangs from the top while the panel is centred, so the
// gap between them changes with the height.
TEST_F(EventScreensTest, TheMarqueeRunsClearOfTheNoticePopUpsTitle) {
    loadEvents();
    auto& director = plat::Director::shared();
    // The director is shared by all tests, so both sizes are kept here to be set again at the end.
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    // A bounding box is given in the parent's coordinates. The parent's transform brings boxes
    // from different branches onto one scale.
    auto worldBox = [](plat::Node& n) { return n.getParent()->nodeToWorldTransform().applyToRect(n.getBoundingBox()); };
    // The strip stands 210 below the top over every screen; the pop-up's
    // panel is centred where that leaves its title free.
    for (const float height : {960.f, 854.f, 1136.f}) {
        SCOPED_TRACE(height);
        // The frame and the design size are set alike, so the layout is tested at its own scale
        // for each height.
        director.setFrameSize({640, height});
        director.setDesignResolutionSize(640, height, director.getResolutionPolicy());
        auto pop = kit.show(GameNoticePopView::create(), 99);
        auto strip = kit.show(MarqueeMiniView::create("The throne war begins in 01:00:00", 1), 99);
        const plat::Rect marquee = worldBox(*strip);
        // The strip's middle is checked first. If it moved, the comparisons below would no longer
        // speak about the place it takes in play.
        EXPECT_FLOAT_EQ((marquee.minY() + marquee.maxY()) / 2, height - 210);
        const plat::Rect title = worldBox(*pop->getChildByName("game_notice_layer")->getChildByName("lab_title"));
        EXPECT_LT(title.maxY(), marquee.minY()) << "the title stands under the strip";
        const plat::Rect panel = worldBox(*pop->getChildByName("game_notice_layer"));
        EXPECT_LE(panel.maxY(), marquee.minY()) << "and so does the panel's top edge";
        EXPECT_GE(panel.minY(), 0) << "the panel stays on the screen";
        EXPECT_NEAR((panel.minX() + panel.maxX()) / 2, 320, 0.01) << "centred across";
        // Empties the scene, so that the next height starts with a pop-up and a strip laid out for
        // it.
        kit.scene().removeAllChildren();
    }
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

// Checks that new notices ask for the pop-up and that the same notices, received again, do not.
TEST_F(EventScreensTest, TheStartOfPlayShowsTheNoticePopUpOnceThroughTheStartUpChain) {
    loadEvents();
    ASSERT_TRUE(events().isNeedPopNotice());
    auto chain = StartupChain::standard();
    // run() gives back the name of what it showed, which the registry's last opened screen
    // confirms.
    EXPECT_EQ(chain.run(), "GameNoticePopView");
    ASSERT_FALSE(ScreenRegistry::global().opened().empty());
    EXPECT_EQ(ScreenRegistry::global().opened().back().name, "GameNoticePopView");
    // Showing the pop-up leaves the notices' titles in the settings, each with a colon before it.
    EXPECT_EQ(plat::Settings::shared().getString(ActivityMgr::kNoticeKey), ":Airport week:New year on the world map");
    // The same notices again do not ask for it.
    events().RequestGameNotice();
    ASSERT_TRUE(stepUntil([&] {
        // Loading asked once, so two of each means that the second round has reached the server.
        return receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_GMNOTICEDATA).size() == 2 &&
               receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_SERVICETIME).size() == 2;
    }));
    // The requests' arrival is not yet their answer. The replies are handled here, so that the
    // next line judges the state after them.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_FALSE(events().isNeedPopNotice());
    // The chain may show something else on the second run, so only the notices' name is ruled out.
    EXPECT_NE(chain.run(), "GameNoticePopView");
}

}  // namespace
}  // namespace events

namespace events {
namespace {

// Changes the shared page's address and taps the Facebook row for each, then looks at what was
// opened and what was logged.
TEST_F(EventScreensTest, PageAddressesOpenOnlyWhenWebAndLogTheirHostAlone) {
    play();
    std::vector<std::string> opened;
    // Replaces the real opening of a page by a list, so nothing leaves the test.
    plat::bridge::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The launcher's record is shared by the whole program. This copy is the base for each case
    // and is set again at the end.
    const Launcher saved = Launcher::current();
    auto hub = kit.show(ActivityViewController::create());
    auto* facebook = hub->rows().back();
    // The row is taken as the last one, so its type is confirmed before it is tapped.
    ASSERT_EQ(facebook->entry().actType, solo::FackBook_Jump);
    // The scheme decides, in capitals or not. An address with another scheme, without a host or
    // with no text at all is not opened.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://www.facebook.com/varo?access_token=SECRET123", true},
        {"HTTP://fb.example/page", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Launcher record = saved;
        // Only the address differs from the saved record, and it is set after the hub was built,
        // so the row must read it at the tap.
        record.fbshareUrl = c.url;
        Launcher::setCurrent(record);
        opened.clear();
        facebook->onTap();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    EXPECT_TRUE(log.contains("opening an address on www.facebook.com"));
    // The log names the host alone. What follows it, such as the token in the first address, must
    // not be written there.
    EXPECT_FALSE(log.contains("SECRET123"));
    EXPECT_TRUE(log.contains("is not an http(s) address; not opened"));
    // Each tap asked for the page reward.
    ASSERT_TRUE(
        stepUntil([&] { return receivedFor(gc::CMD_EVENT_MODULE, gc::CTS_REQUEST_FACEBOOK_SKIP_REWARD).size() == 6; }));
    // The opener holds a reference to the local list above, so it is taken away before that list
    // is destroyed.
    Launcher::setCurrent(saved);
    plat::bridge::setUrlOpener({});
}

}  // namespace
}  // namespace events

namespace events {
namespace {

// Covers the reward list of a contest, the headings of its tiers, and the strips of the ranking
// window.
TEST_F(EventScreensTest, TheRewardLayerShowsEveryRewardAndTheRankingWindowStripsEvenRows) {
    loadEvents();
    // Tier 500 of the contest holds four rewards: all four show.
    auto rewards = kit.show(ActivityRewardLayer::create({solo::Solo_Player, 150, 9001, false}));
    size_t headings = 0, rows = 0;
    // The lambda calls itself to go down through all children, so it needs a std::function with a
    // name and cannot be `auto`.
    std::function<void(plat::Node*)> count = [&](plat::Node* n) {
        for (const auto& c : n->getChildren()) {
            if (c->getName() == "ActivityRewardCell") ++headings;
            if (c->getName() == "ActivityRewardCellCell") ++rows;
            count(c.get());
        }
    };
    count(rewards.get());
    // Three tiers give three headings. Their rewards are one, two and four, so there are seven
    // rows and none is cut off.
    EXPECT_EQ(headings, 3u);
    EXPECT_EQ(rows, 1u + 2u + 4u);
    rewards->removeFromParent();

    struct Heading {
        ActivityRewardCell::Param param;
        std::vector<std::string> lines;
    } cases[] = {
        {{1, solo::Solo_Player, false, 100, 0}, {"lab_need_1"}},
        {{2, solo::Solo_Alliance, false, 1000, 0}, {"lab_need_1"}},
        {{3, solo::Solo_Alliance, true, 100, 900}, {"lab_need_1", "lab_need_2"}},
    };
    for (const auto& c : cases) {
        auto cell = ActivityRewardCell::create(c.param);
        // 50 units and 56 more for each line: one requirement makes 106, two make 162. Only the
        // third case, with its flag set and a second number of 900, has two lines.
        EXPECT_EQ(cell->getContentSize().height, 50 + 56 * float(c.lines.size())) << c.param.rewardIndex;
        for (const auto& l : c.lines) EXPECT_NE(cell->getChildByName(l), nullptr) << l;
    }

    // Five entries: six rows, strips on the header and entries 2 and 4.
    auto win = ActivityScrollWindow::create("Ranking");
    // The rows are empty but for their places, as the strips depend on position and not on
    // content.
    std::vector<RankCmd::Row> five(5);
    for (size_t i = 0; i < five.size(); ++i) five[i].ranking = int64_t(i + 1);
    win->setContent(five);
    const auto& items = win->list()->getItems();
    // The header takes index 0, so an entry's index equals its place and the strips fall on 0, 2
    // and 4.
    ASSERT_EQ(items.size(), 6u);
    const bool strips[] = {true, false, true, false, true, false};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(dynamic_cast<ActivitySingleCell*>(items[i].get())->backgroundShown(), strips[i]) << i;
    // New content replaces the old rows instead of adding to them, so an empty list leaves the
    // header.
    win->setContent({});
    EXPECT_EQ(win->list()->getItems().size(), 1u) << "the header alone";
}

}  // namespace
}  // namespace events
