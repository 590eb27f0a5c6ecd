// Over loopback with the demo account: a zone fought from the zones screen
// through the march screen, the replay of the result mail's record, the win
// panel and, once it is closed, the stars and the next zone on the zones
// screen; pictures of the campaign screens for the developer.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/logic/BattleLogic.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/views/campaign/BarrierController.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "app/views/campaign/PVEMainController.h"
#include "app/views/march/MarchController.h"
#include "app/views/march/MarchTroopListView.h"
#include "platform/ui/Text.h"

namespace campaigntest {
namespace {

using namespace varo;
namespace pos = WholeDefine::City_Position;

// Runs on the demo city with its campaign data loaded. The helpers put heroes and troops into a
// known state before a battle, and panel() tells when the replay has given way to a result.
class CampaignLoopback : public testutil::ScreenFixture {
protected:
    // The reply to the request arrives later, so the tests wait until chapter 310001 is open, the
    // one whose zones they fight. A timeout here is fatal and keeps the test body from running.
    void SetUp() override {
        loadDemoCity();
        mgr<PVEMgr>().ReqPVEData();
        ASSERT_TRUE(stepUntil([] {
            const ChapterItem* c = mgr<PVEMgr>().getChapterInfoByChapterID(310001);
            return c && c->open_;
        }));
    }
    // Whoever commands now steps down first, so the first hero ends as the one commander. That
    // hero is also set idle, which the idle hero list of the march test counts on.
    void oneCommander() {
        for (const auto& [id, hero] : mgr<HeroMgr>().getAllHeroDataList())
            if (hero->GetPosition() == pos::Commander) hero->SetPosition(pos::Civilian);
        auto& all = mgr<HeroMgr>().getAllHeroDataList();
        ASSERT_FALSE(all.empty());
        all.begin()->second->state_ = StateDefine::HeroState::Idle;
        all.begin()->second->SetPosition(pos::Commander);
    }
    // Pushed as a server message, so the troops take the same way into the model as in play. The
    // 40 of troop 80000 cover the 10 the march test sends.
    void idleTroops() {
        pushAndWait({{"cmd", "CMD_TROOP_MODULE"},
                     {"action", "STC_UPDATE_TROOP_CENTER"},
                     {"pbtype", "tutorial.CityDataPB"},
                     {"record",
                      {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                       {"troopData", {{{"state", 1}, {"troopData", {{{"troopID", 80000}, {"count", 40}}}}}}}}}});
    }
    // Looks at the scene's direct children alone and gives null while no result stands, so it can
    // serve as a loop condition.
    BattleResultBase* panel() const {
        for (const auto& child : kit.scene().getChildren())
            if (auto* p = dynamic_cast<BattleResultBase*>(child.get())) return p;
        return nullptr;
    }
};

// The zones screen stays open through the whole test: it holds the newly opened zone back while
// the battle plays and shows it after the result is closed.
TEST_F(CampaignLoopback, AZoneWonThroughTheMarchScreenOpensTheNextZone) {
    auto zones = testutil::openAsTheStackDoes(kit, BarrierController::create(310001), 0, 0);
    ASSERT_TRUE(stepUntil([&] { return zones->filled(); }));
    // Four zones passed and 300020 to play.
    EXPECT_EQ(zones->slots(), 5);
    ASSERT_NE(zones->pin(300020), nullptr);
    // Steps recorded while the screen opened are dropped, so the comparison below sees what the
    // tap pushed and nothing else.
    navigator().clearSteps();
    zones->onPinTap(300020);
    ASSERT_EQ(navigator().steps(), (std::vector<std::string>{"push MarchController"}));

    // Hero and troops must be in place before the march screen is created below, since its troop
    // rows are needed for the slider.
    oneCommander();
    idleTroops();
    ASSERT_EQ(BattleLogic::GetCurCityIdleHeroList().size(), 1u);
    // The test opens the march screen by hand with the chapter and zone of the tapped pin; the
    // step checked above carries only the screen's name.
    MarchController::Param p;
    p.mType = WholeDefine::BattleQueue_Cate::BattleQueue_PVE;
    p.isEnenmy = true;
    p.chapterID = 310001;
    p.zoneID = 300020;
    auto march = testutil::openAsTheStackDoes(kit, MarchController::create(p), 0, 0);
    ASSERT_NE(march->troopListView(), nullptr);
    // The rows come in over several steps; reading them before the filling ends could find none.
    ASSERT_TRUE(stepUntil([&] { return !march->troopListView()->filling(); }));
    ASSERT_FALSE(march->troopListView()->rows().empty());
    march->troopListView()->rows().begin()->second->setSliderCount(10);
    march->btnMarchCallback();

    // The result mail's record is replayed, then the win panel stands over it.
    ASSERT_TRUE(stepUntil([] { return mgr<FightMgr>().hasBattle(); }));
    // The battle data is optional, so its presence is asserted before the lines below dereference
    // it.
    ASSERT_TRUE(mgr<FightMgr>().pveData().has_value());
    EXPECT_TRUE(mgr<FightMgr>().pveData()->win);
    EXPECT_EQ(mgr<FightMgr>().pveData()->zoneID, 300020);
    // The campaign data with the next zone came before the replay's end.
    ASSERT_TRUE(stepUntil([&] { return !zones->pendingZones().empty(); }));
    EXPECT_EQ(zones->pendingZones(), (std::vector<int64_t>{300021}));
    // Steps at most 3600 frames and stops on the frame the panel appears. If it never does, the
    // cast below yields null and the assertion ends the test.
    for (int i = 0; i < 60 * 60 && !panel(); ++i) kit.stepFrames(1);
    auto* shown = dynamic_cast<BattleResultWin*>(panel());
    ASSERT_NE(shown, nullptr);
    // A reference of the test's own keeps the panel alive even if closing takes it out of the
    // scene.
    auto held = shown->shared_from_this();
    kit.advance(1.2);
    EXPECT_EQ(shown->landed(), 2);
    shown->close();
    EXPECT_FALSE(mgr<FightMgr>().hasBattle());
    // The stars pop in on the zone, then the next zone appears.
    kit.advance(0.5);
    kit.advance(1.1);
    ASSERT_NE(zones->pin(300021), nullptr);
    // Slots count from 0: 300016 to 300020 fill slots 0 to 4, so 300021 lands in slot 5.
    EXPECT_EQ(zones->pin(300021)->getPosition(), pve::slotCentre(5));
    EXPECT_FALSE(zones->closedItself());
}

// Zone 300019 is already won, and the server gives a win only to the zone still to play, so this
// fight is lost. It is sent from the model, without the march screen.
TEST_F(CampaignLoopback, ALostZoneShowsTheLosePanel) {
    oneCommander();
    const ChapterItem* chapter = mgr<PVEMgr>().getChapterInfoByChapterID(310001);
    ASSERT_NE(chapter, nullptr);
    const auto& heroes = mgr<HeroMgr>().getAllHeroDataList();
    ASSERT_FALSE(heroes.empty());
    chapter->zone(300019)->fight(false, heroes.begin()->second->id(), {{80000, 10}}, std::nullopt);
    ASSERT_TRUE(stepUntil([] { return mgr<FightMgr>().hasBattle(); }));
    EXPECT_FALSE(mgr<FightMgr>().pveData()->win);
    for (int i = 0; i < 60 * 60 && !panel(); ++i) kit.stepFrames(1);
    ASSERT_NE(dynamic_cast<BattleResultLose*>(panel()), nullptr);
    panel()->close();
    EXPECT_FALSE(mgr<FightMgr>().hasBattle());
}

// Follows chapter 319000 through three states: castle too low, castle at level 10, and no fights
// left.
TEST_F(CampaignLoopback, AnExploreChapterOpensWithItsBuildingAndCountsItsFights) {
    auto layer = kit.show(PVEExporeLayer::create(130));
    ASSERT_TRUE(stepUntil([&] { return layer->filled(); }));
    // The demo castle stands below level 10: the first explore chapter is grey.
    ASSERT_NE(layer->cellOf(319000), nullptr);
    EXPECT_FALSE(layer->cellOf(319000)->available());
    EXPECT_FALSE(layer->cellOf(319000)->isTouchEnabled());
    // This label shows the fights left, not stars: it reads 2 here and 0 once a message brings
    // remainNum 0.
    EXPECT_EQ(layer->cellOf(319000)->widgets().require<plat::ui::Text>("lab_star_value").getString(), "2");

    // With the castle at 10, a list made again offers it.
    pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                 {"action", "STC_UPDATE_BUILDING_DATA"},
                 {"pbtype", "tutorial.CityDataPB"},
                 {"record",
                  {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                   {"BuildingList",
                    {{{"buildingID", {{"ObjectID", 20000}, {"PrivateID", 1}}},
                      {"mapBlock", {{"lv", 10}, {"blockState", 0}, {"posInfo", {{"x", 1001}}}}},
                      {"operation", "CHANGE"}}}}}}});
    auto again = kit.show(PVEExporeLayer::create(130));
    ASSERT_TRUE(stepUntil([&] { return again->filled(); }));
    // The pointer is used again after the next pushed message, so the list has to update this cell
    // in place rather than make a new one.
    PVEChapterCell_explore* cell = again->cellOf(319000);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->available());
    // The next chapter needs level 15, so a castle at 10 leaves it closed.
    EXPECT_FALSE(again->cellOf(319001)->available());
    navigator().clearSteps();
    cell->onClick();
    EXPECT_EQ(navigator().steps(), (std::vector<std::string>{"push MarchController"}));

    // No fights left: the tip, even with vitality enough, and the count follows the message.
    pushAndWait({{"cmd", "CMD_GAME_ZONEBATTLE"},
                 {"action", "STC_REQUEST_ZONEDATA_BACK"},
                 {"pbtype", "tutorial.ChapterListPB"},
                 {"record",
                  {{"vitality", 30},
                   {"exploreList",
                    {{{"chapterID", 319000},
                      {"open", true},
                      {"zoneList", {{{"zoneID", 301000}, {"open", true}, {"remainNum", 0}}}}}}}}}});
    EXPECT_EQ(cell->widgets().require<plat::ui::Text>("lab_star_value").getString(), "0");
    navigator().clearSteps();
    // Earlier tips are dropped so that the single one counted below comes from this click.
    tips.tips.clear();
    cell->onClick();
    EXPECT_TRUE(navigator().steps().empty());
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].content, "No explorations left");
}

}  // namespace
}  // namespace campaigntest
