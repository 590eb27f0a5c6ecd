// The campaign as a player plays it, over loopback to the demo account (its
// second chapter with a zone to play): the bottom bar's campaign button, the
// chapter list, the chapter's zones, the march screen, the clouds, the
// battle's replay and its result, and back on the zones; a battle the server
// refuses; a chapter's last zone, which ends on the chapter list with the
// achievement the battle finished.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/campaign/CampaignRoads.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/battle/FightMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "platform/core/Scheduler.h"
#include "platform/engine/Director.h"

namespace {

class CampaignJourneys : public testutil::CampaignRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    static varo::BattleResultBase* resultPanel() {
        return testutil::firstOf<varo::BattleResultBase>(plat::Director::shared().getRunningScene());
    }
    static plat::Node* resultClose() { return resultPanel() ? testutil::namedIn(resultPanel(), "btn_close") : nullptr; }
    // The result panel has popped in: a player taps it once it stands still.
    static bool resultShown() {
        auto* result = resultPanel();
        plat::Node* panel = result ? result->panel() : nullptr;
        return panel && panel->getNumberOfRunningActions() == 0 && panel->getScale() > 0;
    }
    static bool cloudsUp() { return varo::CloudLayer::current() != nullptr; }
    static bool battleShown() { return varo::mgr<varo::FightMgr>().isFightViewRunning(); }
};

TEST_F(CampaignJourneys, AZoneFromTheChapterListToItsResultAndBackOnTheZones) {
    auto resultGone = [] { return resultPanel() == nullptr; };
    // What the player sees on the way in: the clouds close over the march
    // screen, which goes behind them; the replay then opens and they part.
    bool cloudsSeen = false, marchGoneBehindClouds = false, cloudsGoneForReplay = false;
    std::vector<std::string> stacks;
    auto watch = plat::sharedScheduler().scheduleUpdate([&](double) {
        if (cloudsUp()) {
            cloudsSeen = true;
            const auto shown = screens();
            if (!shown.empty() && shown.back() == "BarrierController") marchGoneBehindClouds = true;
        }
        if (battleShown() && !cloudsUp()) cloudsGoneForReplay = true;
        if (battleShown() || resultPanel()) {
            std::string line;
            for (const auto& name : screens()) line += name + " ";
            if (stacks.empty() || stacks.back() != line) stacks.push_back(line);
        }
    });
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the bottom bar's campaign button",
         widgetIn("btn_panel_1", "btn_bg"),
         "PVEMainController",
         {"Campaign", "Stamina", "Chapter 2"},
         "",
         {},
         ""},
        {"chapter 2", widgetShowing("PVEChapterCell", "Chapter 2"), "BarrierController", {}, "", {}, ""},
        {"the zone to play, 2-5", zonePin("Campaign 2-5"), "MarchController", {}, "", {}, ""},
        {"march: the clouds close", widget("btn_march"), "BarrierController", {}, "", cloudsUp, ""},
        {"the replay plays over the zones", nullptr, "BarrierController", {}, "", battleShown, ""},
        {"its result",
         nullptr,
         "BarrierController",
         {"Loot", "Close", "Battle Report"},
         "BattleResultWin",
         resultShown,
         ""},
        {"close the result", resultClose, "BarrierController", {"Campaign 2-5"}, "", resultGone, ""},
    });
    EXPECT_TRUE(cloudsSeen);
    EXPECT_TRUE(marchGoneBehindClouds) << "the march screen goes once the clouds cover it";
    EXPECT_TRUE(cloudsGoneForReplay) << "the clouds part once the replay is up";
    // The march screen went once: the zones screen stayed, under the battle
    // and its result all along.
    EXPECT_EQ(stacks, std::vector<std::string>{"PVEMainController BarrierController "});
}

TEST_F(CampaignJourneys, ARefusedBattleLeavesThePlayerOnTheZonesWithTheReason) {
    walk(toTheChapter("Chapter 1"));
    if (HasFatalFailure()) return;
    walk({
        {"its last zone again, 1-16", zonePin("Campaign 1-16"), "MarchController", {}, "", {}, ""},
        {"march: refused, the clouds part",
         widget("btn_march"),
         "BarrierController",
         {"No attempts left"},
         "",
         [] { return !cloudsUp(); },
         ""},
    });
    EXPECT_FALSE(battleShown());
    auto& fight = varo::mgr<varo::FightMgr>();
    ASSERT_TRUE(settleUntil([&] { return !fight.hasBattle() && !fight.loadFinish(); }));
    EXPECT_TRUE(fight.isFailed());
    EXPECT_EQ(screens(), (std::vector<std::string>{"PVEMainController", "BarrierController"}));
}

TEST_F(CampaignJourneys, AChaptersLastZoneEndsOnTheChapterListWithTheAchievementOfTheBattle) {
    // A later day: the server reports chapter 2 passed up to its last zone.
    plat::Record zones = plat::Record::array();
    for (int64_t z = 300016; z <= 300031; ++z)
        zones.push_back({{"zoneID", z}, {"open", true}, {"cross", z != 300031}, {"starNum", z != 300031 ? 3 : 0}});
    pushAndWait(
        {{"cmd", "CMD_GAME_ZONEBATTLE"},
         {"action", "STC_REQUEST_ZONEDATA_BACK"},
         {"pbtype", "tutorial.ChapterListPB"},
         {"record",
          {{"vitality", 30},
           {"money", 50},
           {"timeInfo", {{"remaining", 300}, {"interval", 360}}},
           {"chapterList", {{{"chapterID", 310001}, {"open", true}, {"cross", false}, {"zoneList", zones}}}}}}});
    bool achievementDuringTheBattle = false;
    auto watch = plat::sharedScheduler().scheduleUpdate([&](double) {
        if (battleShown() || resultPanel()) {
            const auto shown = windows();
            achievementDuringTheBattle |=
                std::find(shown.begin(), shown.end(), "AchievementInfoController") != shown.end();
        }
    });
    walk(toTheChapter("Chapter 2"));
    if (HasFatalFailure()) return;
    walk({
        {"its last zone, 2-16", zonePin("Campaign 2-16"), "MarchController", {}, "", {}, ""},
        {"march", widget("btn_march"), "BarrierController", {"Loot"}, "BattleResultWin", resultShown, ""},
        // The achievement finished during the battle waited; the chapter's
        // end shows it over the chapter list.
        {"close the result: the chapter ends",
         resultClose,
         "PVEMainController",
         {"Collect 1600 Gold"},
         "AchievementInfoController",
         {},
         ""},
    });
    EXPECT_FALSE(achievementDuringTheBattle) << "it waits for the battle's end";
}
}  // namespace
