// Over loopback with the demo account: an expedition to the demo monster and
// an attack on a city bring the pushed battle record, which plays to its end
// over the running scene; the scene is as it was afterwards.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/battle/BattleFixture.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/gViewEvent.h"
#include "app/views/battle/BattleLayer.h"

namespace battletest {
namespace {

using namespace varo;

class LoopbackTest : public BattleFixture {};

TEST_F(LoopbackTest, APushedRecordPlaysToItsEndAndTheSceneReturns) {
    loadDemoCity();
    struct Case {
        const char* what;
        int64_t x, y;
        int64_t winner;
    } cases[] = {
        {"the monster", 102, 103, 0},
        {"the city of 5004: troops, titan and defences", 108, 104, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t children = kit.scene().getChildren().size();
        std::vector<int64_t> emptied;
        plat::Subscriptions heard;
        heard += gViewEvent().addEventListener([&](const ViewEvents::BattleUpdateHpAtk& e) {
            if (e.bloodNum == -1) emptied.push_back(0);
        });
        heard += gViewEvent().addEventListener([&](const ViewEvents::BattleUpdateHpDef& e) {
            if (e.bloodNum == -1) emptied.push_back(1);
        });
        ArmyCmd::March march;
        march.troop = {{83000, 3000}};
        march.targetPos = MapPoint{2, c.x, c.y};
        march.cate = WholeDefine::BattleQueue_Cate::BattleQueue_Battle;
        mgr<ArmyMgr>().ReqToBattle(march);
        ASSERT_TRUE(stepUntil([&] { return mgr<FightMgr>().hasBattle(); }));
        waitForView();
        auto* layer = dynamic_cast<BattleLayer*>(mgr<FightMgr>().getBattleLayer());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), &kit.scene());
        EXPECT_EQ(layer->getLocalZOrder(), 1024);
        kit.advance(1);
        EXPECT_GT(layer->willReleaseTpResource().size(), 0u) << "the models told their sheets";
        for (int i = 0; i < 60 * 40 && mgr<FightMgr>().isFightViewRunning(); ++i) kit.stepFrames(1);
        EXPECT_FALSE(mgr<FightMgr>().isFightViewRunning());
        EXPECT_EQ(kit.scene().getChildren().size(), children);
        // The loser's panel is emptied at the end: the defender's when the attacker won.
        EXPECT_EQ(emptied, std::vector<int64_t>{c.winner == 0 ? int64_t(1) : int64_t(0)});
    }
}

}  // namespace
}  // namespace battletest
