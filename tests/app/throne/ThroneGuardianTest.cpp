// The guardian's pop-up over the demo account: its buttons by phase and by
// alliance, the phase's label, the progress bar, and its redraws on updates
// of its own guardian only.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/throne/GuardianViews.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::TempleNpcLayer;

class ThroneGuardianTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }
    std::shared_ptr<TempleNpcLayer> open(int64_t viewer, int64_t status, double progress = 0.456) {
        mgr<varo::AllianceBaseMgr>().SetAllianceID(viewer);
        TempleNpcLayer::Guardian g;
        g.point = {2, 175, 168};
        g.blockID = 30160;
        g.throneID = 30160;
        g.status = status;
        g.progress = progress;
        auto layer = TempleNpcLayer::create(g);
        kit.show(layer);
        return layer;
    }
    static bool enabled(const TempleNpcLayer& l, const char* name) {
        return l.widgets().get<varo::UIButton>(name)->isButtonEnabled();
    }
    void update(int64_t throneID, int64_t status) {
        varo::BlockRow row;
        row.cate = 110;
        row.blockID = throneID;
        row.point = {2, 175, 168};
        varo::ThroneInfo t;
        t.throneID = throneID;
        t.status = status;
        row.throneData = t;
        row.progress = 0.9;
        mgr<varo::WorldMapMgr>().dispatchEvent(
            varo::WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group_)});
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
    varo::CountdownGroup group_;
};

TEST_F(ThroneGuardianTest, TheRefreshPhaseClosesItsActionsUntilAnUpdateOfItsOwnGuardianOpensThem) {
    auto layer = open(71, TempleNpcLayer::kRefreshTime);
    for (const char* name : {"btn_invest", "btn_war", "btn_attack"}) EXPECT_FALSE(enabled(*layer, name));
    EXPECT_EQ(layer->widgets().get<plat::ui::Text>("lab_time")->getString(),
              varo::i18nText("str_NpcTime1", {{"time", std::string("00:00:00")}}));
    EXPECT_EQ(layer->percent(), 45);
    update(30915, TempleNpcLayer::kAttackTime);
    EXPECT_FALSE(enabled(*layer, "btn_attack"));
    update(30160, TempleNpcLayer::kAttackTime);
    for (const char* name : {"btn_invest", "btn_war", "btn_attack"}) EXPECT_TRUE(enabled(*layer, name));
    EXPECT_EQ(layer->widgets().get<plat::ui::Text>("lab_time")->getString(),
              varo::i18nText("str_NpcTime", {{"time", std::string("00:00:00")}}));
    EXPECT_EQ(layer->percent(), 90);
}

TEST_F(ThroneGuardianTest, WithoutAnAllianceTheGuardianIsScoutedButNotRalliedOrAttacked) {
    struct Case {
        const char* name;
        void (TempleNpcLayer::*tap)();
        const char* opens;
    };
    const Case cases[] = {
        {"scout", &TempleNpcLayer::btnInvest, "DetectCostWindow"},
        {"rally", &TempleNpcLayer::btnWar, "WindowWithALabel"},
        {"attack", &TempleNpcLayer::btnAttack, "WindowWithALabel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varo::ScreenRegistry::global().clearOpened();
        auto layer = open(0, TempleNpcLayer::kAttackTime);
        ((*layer).*c.tap)();
        ASSERT_EQ(opened(), std::vector<std::string>{c.opens});
        EXPECT_TRUE(layer->isClosed());
    }
    // The scouting names the guardian by its block.
    varo::ScreenRegistry::global().clearOpened();
    auto layer = open(71, TempleNpcLayer::kAttackTime);
    layer->btnInvest();
    EXPECT_EQ(varo::ScreenRegistry::global().opened().front().args.value("blockID", 0), 30160);
    // The information stays over the pop-up.
    layer = open(71, TempleNpcLayer::kAttackTime);
    layer->btnData();
    EXPECT_FALSE(layer->isClosed());
}

}  // namespace
