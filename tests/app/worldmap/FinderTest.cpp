// The finder over pushed search answers: rows a tick apart, nearest first;
// the cool-down as bare seconds holding the find button; a second opening
// within it asks nothing; gold tiles under food; rows of tiles an own march
// heads for lose their attack.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/worldmap/finder/CreepsFindCell.h"
#include "app/views/worldmap/finder/CreepsFindLayer.h"
#include "app/views/worldmap/finder/FinderRules.h"
#include "app/widgets/UIButton.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/ui/Text.h"

namespace maptest {
namespace {

using plat::Record;
using varo::CreepsFindLayer;
using varo::mgr;
namespace fr = varo::finder;
namespace mc = varo::MapBlockCate;
namespace gc = varo::globalcmd;

TEST(FinderRules, AGoldTileIsListedUnderFoodAndUnknownBlocksUnderNothing) {
    EXPECT_EQ(fr::kindTab(357), 0u);
    EXPECT_EQ(fr::kindTab(342), 0u) << "gold goes with food";
    EXPECT_EQ(fr::kindTab(341), 4u);
    EXPECT_EQ(fr::kindTab(999), std::nullopt);
    varo::BlockRow unknown;
    unknown.blockID = 1;
    const auto kinds = fr::splitByKind({unknown});
    for (const auto& k : kinds) EXPECT_TRUE(k.empty());
}

class FinderTest : public MapViewFixture {
protected:
    FinderTest() { connect(); }
    void pushFound(const char* action, std::vector<Record> blocks) {
        pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                     {"action", action},
                     {"pbtype", "tutorial.MapDataPB"},
                     {"record", {{"blockData", Record(blocks)}}}},
                    [&] { return !heard.empty() && heard.back() == "event_find_monster_refresh"; });
    }
    std::shared_ptr<CreepsFindLayer> openTab(bool first) {
        return kit.show(CreepsFindLayer::create(fr::kMonsterType, first, {640, 700}));
    }
};

TEST_F(FinderTest, FoundMonstersFillOneRowATickTheCoolDownHoldsTheButtonAndOwnMarchesDisableAttacks) {
    auto tab = openTab(true);
    std::vector<Record> found;
    for (int i = 0; i < 5; ++i) found.push_back(block(mc::Block_Monster, 104 + i * 3, 100, {{"blockID", 30500}}));
    pushFound("STC_REQUEST_NEARBY_MONSTER_BACK", found);
    ASSERT_EQ(mgr<varo::WorldMapMgr>().getMonsterList().size(), 5u);
    EXPECT_TRUE(tab->filling());
    EXPECT_LT(tab->rows().size(), 5u) << "rows come one a tick, not all at once";
    kit.advance(0.3);
    ASSERT_EQ(tab->rows().size(), 5u);
    EXPECT_FALSE(tab->filling());
    // Nearest first.
    EXPECT_EQ(tab->rows()[0]->entry().point.x, 104);
    EXPECT_EQ(tab->rows()[4]->entry().point.x, 116);
    // The table's name carries the monster's level ("Rebels Lv.1"): the
    // row does not add it again.
    const std::string name = varo::DescriptionLT::GetName(30500);
    ASSERT_NE(name.find(std::to_string(varo::WorldMapLT::GetMLV(30500).value_or(1))), std::string::npos);
    EXPECT_EQ(tab->rows()[0]->widgets().get<plat::ui::Text>("lab_name")->getString(), name);

    tab->displayStep();
    const int64_t left = mgr<varo::WorldMapMgr>().getMonsterRefreshTime();
    ASSERT_GT(left, 0);
    auto* time = tab->widgets().get<plat::ui::Text>("lab_time");
    EXPECT_EQ(time->getString(), std::to_string(left)) << "bare seconds";
    EXPECT_TRUE(time->isVisible());
    EXPECT_FALSE(tab->widgets().get<varo::UIButton>("btn_find")->isButtonEnabled());

    // A second opening within the cool-down shows the found rows and asks nothing.
    const size_t asked = receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_NEARBY_MONSTER).size();
    auto again = openTab(true);
    kit.advance(0.3);
    EXPECT_EQ(again->rows().size(), 5u);
    EXPECT_EQ(receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_NEARBY_MONSTER).size(), asked);

    // An own march to the second tile: its attack goes at the next refresh.
    pushBlocks({block(
        mc::Block_City, 100, 100,
        {{"playerID", kPlayer},
         {"battleList",
          {march(7, 70, kPlayer, 1, 7001, 300, {{"target", {{"kingdom", kKingdom}, {"x", 107}, {"y", 100}}}})}}})});
    kit.advance(0.1);
    EXPECT_TRUE(again->rows()[0]->attackEnabled());
    EXPECT_FALSE(again->rows()[1]->attackEnabled());
}

// A found monster's row reads from the right in Arabic: the picture at the
// right, the name, time and description from it leftwards, the attack
// button at the left, the drops from the panel's right, first drop first.
TEST_F(FinderTest, AFoundMonstersRowReadsFromTheRightInArabic) {
    varo::BlockRow row;
    row.blockID = 30500;
    row.point = {kKingdom, 104, 100};
    ASSERT_GE(varo::WorldMapLT::GetRewardData(30500).value_or(std::vector<varo::GeneralLogic::KeyNumRate>{}).size(),
              2u);
    testutil::expectTurnedOverInArabic([&] { return kit.show(varo::CreepsFindCell::create(row, fr::kMonsterType)); },
                                       {"img_icon", "lab_name", "lab_time", "lab_desc", "btn_attack", "panel_drop"});
    for (const bool arabic : {false, true}) {
        varo::functionCommon::setGameLanguage(arabic ? varo::LanguageType::ARABIC : varo::LanguageType::ENGLISH);
        varo::functionCommon::setMultiLanguagePostfix();
        auto cell = kit.show(varo::CreepsFindCell::create(row, fr::kMonsterType));
        const auto& drops = cell->widgets().require("panel_drop").getChildren();
        ASSERT_GE(drops.size(), 2u);
        EXPECT_EQ(arabic, drops[0]->getPositionX() > drops[1]->getPositionX()) << "the first drop at the start";
        cell->removeFromParent();
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

}  // namespace
}  // namespace maptest
