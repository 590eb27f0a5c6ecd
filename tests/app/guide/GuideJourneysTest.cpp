// The newcomer's tutorial over loopback: the account with no guide finished
// enters the main scene and taps where the tutorial points, as a new player
// does; the server hears the finish messages in order and nothing stays up
// that swallows the player's taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/campaign/CampaignRoads.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/views/alliance/AllianceWelfareScreens.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/guide/GuideOverlays.h"
#include "app/views/todo/SecretaryButton.h"
#include "app/views/todo/SecretaryController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"

namespace {

using varo::GuideMgr;
using varo::mgr;
namespace G = varo::WholeDefine::guideID;
namespace gc = varo::globalcmd;

constexpr int64_t kNewcomerRole = 5030;

class NewcomerJourney : public testutil::MainSceneJourney {
protected:
    // As the login's role choice does for the newcomer: every command
    // carries its role, so the server answers the newcomer's city and list.
    void enterAsNewcomer(const plat::Record& scenario = startofplay::demoAccount()) {
        varo::CmdPB::setTargetID(kNewcomerRole);
        enterMainScene(true, scenario);
    }
    ~NewcomerJourney() override { varo::CmdPB::setTargetID(0); }

    plat::Scene* scene() const { return plat::Director::shared().getRunningScene(); }
    template <class T>
    T* shownOverlay() const {
        return testutil::firstOf<T>(scene());
    }
    // Anything of the tutorial that takes every touch.
    bool swallowing() const {
        return shownOverlay<varo::GuideShadeLayer>() || shownOverlay<varo::GuideDialogueLayer>() ||
               shownOverlay<varo::GuideBlockLayer>();
    }
    // The guides the server heard finished, in order.
    std::vector<int64_t> finishesHeard() const {
        std::vector<int64_t> ids;
        for (const auto& b : sentBodies(gc::CMD_GAME_GUILD, gc::CTS_GUILD_FINISH_STEP, "tutorial.StepStatePB"))
            for (const auto& e : b["stepstate"]) ids.push_back(e.value("step", int64_t(0)));
        return ids;
    }
    // One tap where the tutorial points: the dialogue anywhere, the shade's
    // hole, the unforced pointer's target. False when nothing points.
    bool tapWhereItPoints() {
        if (shownOverlay<varo::GuideDialogueLayer>()) {
            kit.tapAt({320, 480});
            return true;
        }
        if (auto* shade = shownOverlay<varo::GuideShadeLayer>(); shade && shade->shown()) {
            const plat::Rect& r = shade->targetRect();
            kit.tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
            return true;
        }
        if (auto* pointer = shownOverlay<varo::GuideUnforced>()) {
            const plat::Rect& r = pointer->targetRect();
            kit.tapAt({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
            return true;
        }
        return false;
    }
    // The demo player, every guide finished, asks the secretary the
    // question of the topic: its guide starts and the panel closes.
    void askTheSecretary(int topic, int question) {
        enterMainScene();
        settle(1);
        ASSERT_FALSE(mgr<GuideMgr>().InGuide()) << "the demo player has finished the tutorial";
        auto* button = testutil::firstOf<varo::SecretaryButton>(scene());
        ASSERT_NE(button, nullptr);
        tapNode(button);
        auto* secretary = shownOverlay<varo::SecretaryController>();
        ASSERT_NE(secretary, nullptr);
        tapNode(secretary->buttons()[size_t(topic - 1)]);
        ASSERT_EQ(secretary->shownTopic(), topic);
        tapNode(secretary->buttons()[size_t(question - 1)]);
        EXPECT_EQ(shownOverlay<varo::SecretaryController>(), nullptr);
    }
    // The tap where the guide's last step points: nothing of the tutorial
    // is left.
    void lastTapEndsTheGuide() {
        ASSERT_TRUE(tapWhereItPoints());
        settle(0.5);
        EXPECT_FALSE(mgr<GuideMgr>().InGuide());
        EXPECT_FALSE(swallowing());
    }
    // Follows the tutorial until `done` or it stops pointing for a while.
    void follow(const std::function<bool()>& done, double seconds = 60) {
        for (double t = 0; t < seconds && !done(); t += 0.25) {
            tapWhereItPoints();
            settle(0.25);
        }
    }
};

TEST_F(NewcomerJourney, TheFirstGuidesRunThroughTheirTargetsAndTheServerHearsTheirFinishesInOrder) {
    enterAsNewcomer();
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_TRUE(guides.listReceived());
    // The small city: a castle and a farm.
    ASSERT_NE(mgr<varo::CityMgr>().GetCurrentCityItem(), nullptr);
    ASSERT_TRUE(settleUntil([&] { return guides.InGuide(); }, 2));
    EXPECT_EQ(guides.getCurGuideID(), G::op_Welcome);

    follow([&] { return guides.getCurGuideID() == G::op_PveOne && guides.getCurStep() >= 3; });
    EXPECT_EQ(guides.getCurGuideID(), G::op_PveOne);
    const std::vector<int64_t> heard = finishesHeard();
    EXPECT_EQ(heard, (std::vector<int64_t>{G::op_Welcome, G::op_BuildBarrack}));
    // The farm and the barracks were built where the tutorial pointed,
    // each the building its guide builds.
    std::vector<int64_t> built;
    for (const auto& b : sentBodies(gc::CMD_CITY_MODULE, gc::CTS_CREATE_BUILDING, "tutorial.BuildingDataPB"))
        built.push_back(b["buildingID"].value("ObjectID", int64_t(0)));
    EXPECT_EQ(built, (std::vector<int64_t>{21000, 20002}));
    // The campaign is next: its shade points at the bottom bar's button.
    EXPECT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideShadeLayer>() != nullptr; }, 2));
}

TEST_F(NewcomerJourney, ARefusedConstructionEndsItsWaitAfterFifteenSecondsAndTheNextLoginRunsItAgain) {
    // The server refuses every construction.
    const plat::Record refusal = {{"cmd", "CMD_CITY_MODULE"},
                                  {"action", "CTS_CREATE_BUILDING"},
                                  {"request", {{"pbtype", "tutorial.BuildingDataPB"}}},
                                  {"send",
                                   {{{"cmd", "CMD_CITY_MODULE"},
                                     {"action", "STC_CREATE_BUILDING_BACK"},
                                     {"pbtype", "tutorial.BuildingDataPB"},
                                     {"record", {{"err", 1}}}}}}};
    enterAsNewcomer(startofplay::withFirstRule(startofplay::demoAccount(), refusal));
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_TRUE(settleUntil([&] { return guides.InGuide(); }, 2));
    // Up to the farm's last wait: the construction's answer, which is a
    // refusal.
    follow([&] { return guides.getCurGuideID() == G::op_BuildFarm && guides.getCurStep() == 6; });
    ASSERT_EQ(guides.getCurGuideID(), G::op_BuildFarm);
    ASSERT_EQ(guides.getCurStep(), 6);
    ASSERT_TRUE(guides.waiting());
    // The exact 15 s are the engine test's; here the network's frames run
    // the clock too.
    settle(4);
    EXPECT_TRUE(guides.InGuide()) << "the wait is still up";
    EXPECT_EQ(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_CREATE_BUILDING).size(), 1u);
    settle(12);
    EXPECT_FALSE(guides.InGuide());
    EXPECT_FALSE(swallowing());
    EXPECT_FALSE(guides.GuideIsFinish(G::op_BuildFarm));
    // The next login runs it again, from its first step: the server kept
    // the welcome finished.
    guides.clearData();
    guides.RequestGuideData();
    ASSERT_TRUE(settleUntil([&] { return guides.listReceived(); }, 2));
    EXPECT_TRUE(guides.GuideIsFinish(G::op_Welcome));
    guides.StartGuide();
    EXPECT_EQ(guides.getCurGuideID(), G::op_BuildFarm);
    EXPECT_EQ(guides.getCurStep(), 1);
}

using DemoPlayerJourney = NewcomerJourney;

// The demo player, every guide of the tutorial finished, asks the secretary
// how to get officers: the guide points at the campaign button, the
// campaign opens, and back is the main scene.
TEST_F(DemoPlayerJourney, TheSecretarysQuestionRunsItsGuideAndBackIsTheMainScene) {
    askTheSecretary(3, 1);
    if (HasFatalFailure()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    EXPECT_EQ(guides.getCurGuideID(), G::op_secretary_3_1);
    // The dialogue, then the pointer at the campaign button, which the tap
    // also reaches.
    ASSERT_TRUE(tapWhereItPoints());
    settle(0.5);
    ASSERT_NE(shownOverlay<varo::GuideUnforced>(), nullptr);
    ASSERT_TRUE(tapWhereItPoints());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "PVEMainController"; }, 5)) << topScreen();
    ASSERT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideDialogueLayer>() != nullptr; }, 2));
    ASSERT_NO_FATAL_FAILURE(lastTapEndsTheGuide());
    back();
    EXPECT_EQ(topScreen(), "");
}

// The demo player taps "go" on an alliance activeness task; the guide leads
// where the task is done.
class AllianceTaskGuideJourney : public NewcomerJourney {
protected:
    // The side column's activity button, the task's cell and its tip's go
    // button: the guide starts.
    void goOnTask(int64_t taskID) {
        enterMainScene();
        settle(1);
        ASSERT_FALSE(mgr<GuideMgr>().InGuide());
        // The hub asks for the alliance's tasks; the activity screen lists
        // them.
        plat::Node* hub = widgetIn("btn_panel_3", "btn_bg")();
        ASSERT_NE(hub, nullptr);
        tapNode(hub);
        ASSERT_TRUE(settleUntil([] { return !varo::mgr<varo::TaskMgr>().getAllianceTaskList().empty(); }));
        back();
        plat::Node* activity = widget("ActivityBtn")();
        ASSERT_NE(activity, nullptr);
        tapNode(activity);
        varo::AllianceActivityCell* cell = nullptr;
        ASSERT_TRUE(settleUntil([&] {
            if (auto* layer = testutil::firstOf<varo::AllianceActivityLayer>(scene()))
                for (auto* c : layer->cells())
                    if (c->taskID() == taskID) cell = c;
            return cell != nullptr;
        })) << "the task's cell";
        tapNode(cell->button());
        plat::Node* go = seen("btn_sure");
        ASSERT_NE(go, nullptr) << "the task's tip";
        tapNode(go);
        ASSERT_TRUE(mgr<GuideMgr>().InGuide());
    }
    varo::MainCityLayer* city() const { return mainLayer().layerMainCity(); }
};

TEST_F(AllianceTaskGuideJourney, TheBarracksTaskMovesTheCityToTheBarracksWhoseRingTheTapOpens) {
    goOnTask(64010);
    if (HasFatalFailure()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    EXPECT_EQ(guides.getCurGuideID(), G::op_alliancePay_64010);
    // The city glides to the barracks and announces it: the pointer stands
    // over the barracks' slot.
    ASSERT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideUnforced>() != nullptr; }, 5));
    EXPECT_EQ(guides.getCurStep(), 5);
    ASSERT_NE(city(), nullptr);
    ASSERT_NO_FATAL_FAILURE(lastTapEndsTheGuide());
    EXPECT_TRUE(city()->ringOpen()) << "the tap reached the barracks";
}

TEST_F(AllianceTaskGuideJourney, TheHelpTaskScrollsTheAllianceScreenAndPointsAtItsHelpRow) {
    goOnTask(64018);
    if (HasFatalFailure()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    EXPECT_EQ(guides.getCurGuideID(), G::op_alliancePay_64018);
    ASSERT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideUnforced>() != nullptr; }, 5)) << topScreen();
    EXPECT_EQ(topScreen(), "AllianceViewController");
    EXPECT_EQ(guides.getCurStep(), 6);
    // The menu is still scrolling to the entry: the player taps the row
    // where it comes to rest.
    settle(2.5);
    const GuideMgr::GuideWidget* row = guides.guideWidget(G::op_alliancePay_64018, 6);
    ASSERT_NE(row, nullptr);
    auto rowNode = row->widget.lock();
    ASSERT_NE(rowNode, nullptr);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*rowNode));
    settle(0.5);
    EXPECT_FALSE(guides.InGuide());
    EXPECT_FALSE(swallowing());
    EXPECT_EQ(topScreen(), "AllianceHelpController") << "the tap opened the row's screen";
    back();
    back();
    EXPECT_EQ(topScreen(), "");
}

TEST_F(AllianceTaskGuideJourney, TheCastleTaskOpensTheCastleAndPointsAtItsThirdTab) {
    goOnTask(64013);
    if (HasFatalFailure()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideUnforced>() != nullptr; }, 5)) << topScreen();
    EXPECT_EQ(guides.getCurStep(), 6);
    EXPECT_EQ(topScreen(), "MainBuildViewController");
    ASSERT_NO_FATAL_FAILURE(lastTapEndsTheGuide());
    back();
    EXPECT_EQ(topScreen(), "");
}

// The secretary asked about the castle: the city goes to the castle, the
// pointer at its slot, then at its ring's upgrade button, and a last line.
TEST_F(DemoPlayerJourney, TheSecretarysCastleQuestionLeadsToTheCastlesRingAndBack) {
    askTheSecretary(1, 1);
    if (HasFatalFailure()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    EXPECT_EQ(guides.getCurGuideID(), G::op_secretary_1_1);
    std::vector<int64_t> pointedAt;
    follow(
        [&] {
            if (shownOverlay<varo::GuideUnforced>() && (pointedAt.empty() || pointedAt.back() != guides.getCurStep()))
                pointedAt.push_back(guides.getCurStep());
            return !guides.InGuide();
        },
        20);
    EXPECT_EQ(pointedAt, (std::vector<int64_t>{4, 6})) << "the castle's slot, then its ring's button";
    EXPECT_FALSE(guides.InGuide());
    EXPECT_FALSE(swallowing());
    for (int i = 0; i < 3 && !topScreen().empty(); ++i) back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace

namespace {

// The alliance's guide, asked again of the demo player, a member of Iron
// Wolves led by another player: its first line learns the alliance and adds
// the line that leads to the president, then the guide finishes.
TEST_F(DemoPlayerJourney, TheAlliancesGuideForAMemberAddsTheWayToThePresidentAndFinishes) {
    enterMainScene();
    GuideMgr& guides = mgr<GuideMgr>();
    settle(1);
    guides.ResetData(G::op_Alliance, false);
    plat::Node* hub = widgetIn("btn_panel_3", "btn_bg")();
    ASSERT_NE(hub, nullptr);
    tapNode(hub);
    ASSERT_EQ(guides.getCurGuideID(), G::op_Alliance);
    ASSERT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideDialogueLayer>() != nullptr; }, 2));
    // The alliance and its members are in before the player reads the line.
    settle(2);
    ASSERT_TRUE(tapWhereItPoints());
    settle(0.5);
    const varo::GuideScript* script = guides.script(G::op_Alliance);
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->steps.size(), 3u) << "a line, the way to the president, the finish";
    EXPECT_EQ(guides.getCurStep(), 2);
    ASSERT_NO_FATAL_FAILURE(lastTapEndsTheGuide());
    EXPECT_EQ(finishesHeard(), (std::vector<int64_t>{G::op_Alliance}));
    for (int i = 0; i < 3 && !topScreen().empty(); ++i) back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace

namespace {

using StartUpCameraJourney = NewcomerJourney;

// An online reward ready to collect: the start-up camera glides to the
// battleship that holds it and ends zoomed in on it; a reward still
// counting down leaves the camera zooming out over the city.
TEST_F(StartUpCameraJourney, TheCameraVisitsTheBattleshipOfAReadyOnlineReward) {
    const plat::Record ready = {
        {"cmd", "CMD_QUEST_MODULE"},
        {"action", "CTS_GET_QUESTLIST"},
        {"request", {{"pbtype", "tutorial.QuestCatePB"}}},
        {"when", {{"record.cate", 2613}}},
        {"send",
         {{{"cmd", "CMD_QUEST_MODULE"},
           {"action", "STC_GET_QUESTLIST_BACK"},
           {"pbtype", "tutorial.QuestCatePB"},
           {"record",
            {{"err", 0},
             {"cate", 2613},
             {"questList", {{{"questID", {{"ObjectID", 69001}, {"PrivateID", 1}}}, {"state", 3}}}},
             {"timeInfo", {{"interval", 0}}}}}}}}};
    enterMainScene(true, startofplay::withFirstRule(startofplay::demoAccount(), ready));
    varo::MainCityLayer* city = mainLayer().layerMainCity();
    ASSERT_NE(city, nullptr);
    settle(4);
    EXPECT_NEAR(city->getZoomScale(), 1.1f, 0.01f);
    plat::Node* ship = city->widget("panel_ship_1");
    ASSERT_NE(ship, nullptr);
    const plat::Vec2 at = plat::testkit::ScreenKit::centreOf(*ship);
    const plat::Size win = plat::Director::shared().getWinSize();
    EXPECT_NEAR(at.x, win.width / 2, win.width / 4) << "the ship stands in the middle of the view";
    EXPECT_FALSE(city->isMoving());
}

TEST_F(StartUpCameraJourney, ARewardStillCountingDownLeavesTheCameraZoomingOut) {
    enterMainScene();
    varo::MainCityLayer* city = mainLayer().layerMainCity();
    ASSERT_NE(city, nullptr);
    settle(4);
    EXPECT_NEAR(city->getZoomScale(), varo::MainCityLayer::scaleMin, 0.01f);
}

// The newcomer in the campaign: the tutorial's battles are won, a later
// loss leads to the mail guide.
class NewcomerCampaignJourney : public NewcomerJourney {
protected:
    static varo::BattleResultBase* campaignResult() {
        return testutil::firstOf<varo::BattleResultBase>(plat::Director::shared().getRunningScene());
    }
    // The result panel has popped in and stands still.
    static bool campaignResultShown() {
        auto* result = campaignResult();
        plat::Node* panel = result ? result->panel() : nullptr;
        return panel && panel->getNumberOfRunningActions() == 0 && panel->getScale() > 0;
    }
    // The zones the newcomer fought, in order.
    std::vector<int64_t> zonesFought() const {
        std::vector<int64_t> zones;
        for (const auto& b : sentBodies(gc::CMD_GAME_ZONEBATTLE, gc::CTS_REQUEST_ZONE_BATTLE, "tutorial.ArmyPB"))
            zones.push_back(b.value("zoneID", int64_t(0)));
        return zones;
    }
    // As `follow`, and a won battle's result closed as a player closes it:
    // nothing of the tutorial points at it.
    void followThroughBattles(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += 0.25) {
            if (!tapWhereItPoints() && campaignResultShown())
                if (plat::Node* close = testutil::namedIn(campaignResult(), "btn_close")) tapNode(close);
            settle(0.25);
        }
    }
    // A later day: the main chain done, the zones before `zone` (from 1)
    // passed; the newcomer enters with no guide running.
    void enterOnALaterDay(int zonesPassed) {
        plat::Record scenario = startofplay::demoAccount();
        for (int64_t id : {102, 28, 27, 63, 65, 33, 26, 55, 64, 38})
            scenario["state"]["newcomerGuide" + std::to_string(id)] = true;
        scenario["state"]["newcomerZones"] = zonesPassed;
        enterAsNewcomer(scenario);
        settle(1);
        ASSERT_FALSE(mgr<GuideMgr>().InGuide()) << mgr<GuideMgr>().getCurGuideID();
        closeTips();
    }
    // The campaign button, chapter 1, the zone's pin and march: the
    // battle's result shows.
    void fightZone(const std::string& zoneName) {
        walk({
            {"the bottom bar's campaign button",
             widgetIn("btn_panel_1", "btn_bg"),
             "PVEMainController",
             {},
             "",
             {},
             ""},
            {"chapter 1", widgetShowing("PVEChapterCell", "Chapter 1"), "BarrierController", {}, "", {}, ""},
            {"the zone",
             [this, zoneName] { return testutil::zonePinIn(front(), zoneName); },
             "MarchController",
             {},
             "",
             {},
             ""},
            {"march: the result",
             widget("btn_march"),
             "BarrierController",
             {},
             "",
             [] { return campaignResultShown(); },
             ""},
        });
    }
};

TEST_F(NewcomerCampaignJourney, TheTutorialsBattlesAreWonAndTheRenameFollowsOnceTheLastBattleCloses) {
    enterAsNewcomer();
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_TRUE(settleUntil([&] { return guides.InGuide(); }, 2));
    followThroughBattles([&] { return guides.getCurGuideID() == G::op_ChangeName; }, 240);
    ASSERT_EQ(guides.getCurGuideID(), G::op_ChangeName)
        << "at " << guides.getCurGuideID() << " step " << guides.getCurStep() << " over " << topScreen();
    // The march screen had the newcomer's commander, so each zone the hand
    // pointed at was fought: the first, then the second and third, which the
    // longer variant of the second campaign guide leads to.
    EXPECT_EQ(zonesFought(), (std::vector<int64_t>{300000, 300001, 300002}));
    EXPECT_EQ(finishesHeard(), (std::vector<int64_t>{G::op_Welcome, G::op_BuildBarrack, G::op_PveOne, G::op_PveTwo}));
    EXPECT_TRUE(guides.GuideIsFinish(G::op_PveTwo));
    EXPECT_EQ(campaignResult(), nullptr);
    EXPECT_FALSE(mgr<varo::FightMgr>().isFightViewRunning());
    // The last wait's action closed the campaign: the rename's line shows
    // over the main scene.
    EXPECT_EQ(topScreen(), "");
    EXPECT_NE(shownOverlay<varo::GuideDialogueLayer>(), nullptr);
}

TEST_F(NewcomerCampaignJourney, ALostBattleLeadsThroughTheMailGuideToTheCollectAndBack) {
    enterOnALaterDay(5);
    if (HasFatalFailure()) return;
    fightZone("Campaign 1-6");
    if (HasFatalFailure() || IsSkipped()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_NE(testutil::firstOf<varo::BattleResultLose>(scene()), nullptr);
    // The mail guide starts over the result, though its battle view is up.
    ASSERT_TRUE(settleUntil([&] { return guides.getCurGuideID() == G::op_GetMailReward; }, 2));
    follow([&] { return !guides.InGuide(); }, 20);
    EXPECT_FALSE(guides.InGuide());
    EXPECT_FALSE(swallowing());
    EXPECT_EQ(topScreen(), "MailController");
    EXPECT_EQ(receivedFor(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GETITEM_ALL_MAIL).size(), 1u) << "the collect went out";
    EXPECT_EQ(finishesHeard(), (std::vector<int64_t>{G::op_GetMailReward}));
    EXPECT_TRUE(guides.GuideIsFinish(G::op_GetMailReward));
    // Back: the zones, then the main scene.
    back();
    EXPECT_EQ(topScreen(), "BarrierController");
    for (int i = 0; i < 3 && !topScreen().empty(); ++i) back();
    EXPECT_EQ(topScreen(), "");
}

TEST_F(NewcomerCampaignJourney, AWinOnTheFifthZoneStartsTheSkillGuideOnceItsResultCloses) {
    enterOnALaterDay(4);
    if (HasFatalFailure()) return;
    fightZone("Campaign 1-5");
    if (HasFatalFailure() || IsSkipped()) return;
    GuideMgr& guides = mgr<GuideMgr>();
    ASSERT_EQ(testutil::firstOf<varo::BattleResultLose>(scene()), nullptr) << "won";
    EXPECT_FALSE(guides.InGuide()) << "nothing starts over the battle";
    tapNode(testutil::namedIn(campaignResult(), "btn_close"));
    ASSERT_TRUE(settleUntil([&] { return guides.getCurGuideID() == G::op_AddSkill; }, 5));
    follow([&] { return !guides.InGuide(); }, 30);
    EXPECT_FALSE(guides.InGuide()) << "at step " << guides.getCurStep() << " over " << topScreen();
    EXPECT_FALSE(swallowing());
    // The skill was studied where the hand pointed; a city without a quarry
    // then has the quarry's guide follow.
    EXPECT_EQ(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_UPGRADE_SKILL).size(), 1u);
    EXPECT_EQ(finishesHeard(), (std::vector<int64_t>{G::op_AddSkill, G::op_BuildStone}));
    for (int i = 0; i < 4 && !topScreen().empty(); ++i) back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
