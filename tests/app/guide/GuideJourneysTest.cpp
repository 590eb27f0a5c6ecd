// The newcomer's tutorial over loopback: the account with no guide finished
// enters the main scene and taps where the tutorial points, as a new player
// does; the server hears the finish messages in order and nothing stays up
// that swallows the player's taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/globalcmd.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/views/guide/GuideOverlays.h"
#include "app/views/main/side/SideButtons.h"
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
    enterMainScene();
    GuideMgr& guides = mgr<GuideMgr>();
    settle(1);
    ASSERT_FALSE(guides.InGuide()) << "the demo player has finished the tutorial";
    auto* button = testutil::firstOf<varo::SecretaryButton>(scene());
    ASSERT_NE(button, nullptr);
    tapNode(button);
    auto* secretary = shownOverlay<varo::SecretaryController>();
    ASSERT_NE(secretary, nullptr);
    tapNode(secretary->buttons()[2]);
    ASSERT_EQ(secretary->shownTopic(), 3);
    tapNode(secretary->buttons()[0]);
    EXPECT_EQ(shownOverlay<varo::SecretaryController>(), nullptr);
    EXPECT_EQ(guides.getCurGuideID(), G::op_secretary_3_1);
    // The dialogue, then the pointer at the campaign button, which the tap
    // also reaches.
    ASSERT_TRUE(tapWhereItPoints());
    settle(0.5);
    ASSERT_NE(shownOverlay<varo::GuideUnforced>(), nullptr);
    ASSERT_TRUE(tapWhereItPoints());
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "PVEMainController"; }, 5)) << topScreen();
    ASSERT_TRUE(settleUntil([&] { return shownOverlay<varo::GuideDialogueLayer>() != nullptr; }, 2));
    ASSERT_TRUE(tapWhereItPoints());
    settle(0.5);
    EXPECT_FALSE(guides.InGuide());
    EXPECT_FALSE(swallowing());
    back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
