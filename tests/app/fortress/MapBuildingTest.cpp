// Building an alliance turret on the map over the demo account: the rows and
// buttons the screen draws from the alliance's fortresses, fund and turret
// list as the server reports them, a turret list that arrives while the
// screen stands, and a build by gold that the server takes: the request's
// body, the list that grows and the map's new turret block.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/MapBulidingListController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
using Screen = varo::MapBulidingListController;

constexpr int64_t kOwnTurretAlliance = 71;
const varo::MapPoint kTile{2, 141, 93};

Record turret(int64_t blockID, int64_t owner, int64_t x, int64_t y) {
    return {{"cate", 113},
            {"blockID", blockID},
            {"point", {{"kingdom", 2}, {"x", x}, {"y", y}}},
            {"turretData", {{"owner", owner}, {"lv", 2}, {"leftTime", 86400}}}};
}

class MapBuildingTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<varo::AllianceBaseMgr>().SetAllianceID(kOwnTurretAlliance);
        mgr<varo::WorldMapMgr>();
        mgr<varo::AllianceExtMgr>();
        // The demo's fortress list, asked for as the map manager is made,
        // is in; each case holds its own.
        ASSERT_TRUE(settleNetwork());
        mgr<varo::WorldMapMgr>().removeFortressList();
    }
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }

    // The alliance's strongest fortress at `lv`; 0 pushes nothing.
    void holdFortressAt(int64_t lv) {
        if (lv == 0) return;
        Record list = Record::array();
        list.push_back({{"fortressID", 1003},
                        {"occupant", kOwnTurretAlliance},
                        {"lv", lv},
                        {"point", {{"kingdom", 2}, {"x", 140}, {"y", 90}}}});
        pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                     {"action", "STC_ALLIANCE_REQUEST_FORTRESS_DATA_BACK"},
                     {"pbtype", "tutorial.FortressListDataPB"},
                     {"record", {{"fortressList", list}}}});
    }
    void listTurrets(size_t count) {
        Record list = Record::array();
        for (size_t i = 0; i < count; ++i)
            list.push_back(turret(30420 + int64_t(i), kOwnTurretAlliance, 115 + int64_t(i), 86));
        pushAndWait({{"cmd", "CMD_WORLD_MAP_MODULE"},
                     {"action", "STC_GET_ALL_TURRET_BACK"},
                     {"pbtype", "tutorial.TurretListPB"},
                     {"record", {{"err", 0}, {"turretList", list}}}});
    }
    // The alliance's own record (its fund) as the demo server answers it.
    void loadAllianceRecord() {
        auto& alliances = mgr<varo::AllianceBaseMgr>();
        alliances.GetAllianceInfo();
        ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(alliances.GetAllianceInfo()); }));
    }
    std::shared_ptr<Screen> open() {
        auto screen = Screen::create(kTile);
        kit.show(screen);
        return screen;
    }
    static bool enabled(varo::UIPushButton* b) { return b && b->isButtonEnabled(); }
    // An unmet row's text is the game's red outlined in black, which reads
    // on the rows' dark ground (the red alone glared on it); a met one plain
    // white.
    static void expectMarked(varo::MapBulidResLayer& row, bool met) {
        const auto* text = dynamic_cast<plat::ui::Text*>(row.findDescendantByName("lab_name"));
        ASSERT_NE(text, nullptr);
        const plat::Label& label = text->label();
        EXPECT_EQ(label.getTextColor(), met ? plat::colors::White : varo::macros::COLOR_RED) << row.text();
        EXPECT_EQ(label.hasOutline(), !met) << row.text();
        if (!met) {
            EXPECT_EQ(label.getOutlineColor(), plat::colors::Black) << row.text();
            EXPECT_GE(label.getOutlineSize(), 2) << row.text();
        }
    }
};

TEST_F(MapBuildingTest, RowsAndButtonsFollowTheFortressTheFundAndTheCount) {
    loadAllianceRecord();
    const double fund = double(mgr<varo::AllianceBaseMgr>().GetAllianceInfo().value->row.allianceFund);
    struct Case {
        const char* name;
        int64_t fortressLv;
        size_t turrets;
        std::string levelText;
        bool levelMet, countMet, fundButton, goldButton;
    };
    const Case cases[] = {
        // First: an empty fortress list leaves the last one standing.
        {"no fortress", 0, 0, varo::i18nText("fortress_level_turret", {{"level", 3}}), false, true, false, false},
        {"level 2: the level row names 3", 2, 0, varo::i18nText("fortress_level_turret", {{"level", 3}}), false, true,
         false, false},
        {"level 4, none built", 4, 0, varo::i18nText("fortress_level_turret_1", {{"level", 4}}), true, true, false,
         true},
        {"level 4 at its limit of 1", 4, 1, varo::i18nText("fortress_level_turret_1", {{"level", 4}}), true, false,
         false, false},
        // Above the limit the row says so; the gold button stays for the server to answer.
        {"level 6 above a limit of 2", 6, 3, varo::i18nText("fortress_level_turret_1", {{"level", 6}}), true, false,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdFortressAt(c.fortressLv);
        listTurrets(c.turrets);
        auto screen = open();
        ASSERT_EQ(screen->kind(), varo::turretbuild::kTurretID);
        ASSERT_EQ(screen->rows().size(), 3u);
        const auto& fundRow = *screen->rows()[0];
        // The demo alliance's fund is below the price of every level.
        EXPECT_EQ(fundRow.text(), "100000/" + varo::functionCommon::plainNumberText(fund));
        EXPECT_EQ(fundRow.markImage(), "no.png");
        expectMarked(*screen->rows()[0], false);
        EXPECT_EQ(screen->rows()[1]->text(), c.levelText);
        EXPECT_EQ(screen->rows()[1]->markImage(), c.levelMet ? "yes.png" : "no.png");
        expectMarked(*screen->rows()[1], c.levelMet);
        const int64_t limit = c.fortressLv >= 6 ? 2 : 1;
        EXPECT_EQ(screen->rows()[2]->text(),
                  varo::i18nText("mapBulid_count_limit", {{"count1", int64_t(c.turrets)}, {"count2", limit}}));
        EXPECT_EQ(screen->rows()[2]->markImage(), c.countMet ? "yes.png" : "no.png");
        expectMarked(*screen->rows()[2], c.countMet);
        EXPECT_EQ(enabled(screen->fundButton()), c.fundButton);
        EXPECT_EQ(enabled(screen->goldButton()), c.goldButton);
        auto* cost = screen->widgets().get<plat::ui::Text>("lab_gold_cost");
        ASSERT_NE(cost, nullptr);
        EXPECT_EQ(cost->getString(), "10000");
        screen->removeFromParent();
    }
}

// The fund button's caption stands clear of the fund's icon and inside the
// button in every language ("Построить сразу" ran under the icon).
TEST_F(MapBuildingTest, TheFundCaptionKeepsClearOfItsIconInsideItsButton) {
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = open();
        const auto* button = screen->fundButton();
        const auto* icon = screen->widgets().get("img_fund");
        const auto* caption = screen->widgets().get("lab_fund");
        ASSERT_TRUE(button && icon && caption);
        const plat::Rect text = testutil::drawnBox(*caption);
        EXPECT_TRUE(testutil::within(testutil::drawnPicture(*button), text));
        EXPECT_TRUE(testutil::apart(testutil::drawnBox(*icon), text));
        screen->removeFromParent();
    });
}

TEST_F(MapBuildingTest, ATurretListArrivingWhileOpenRedrawsTheCountAndTheButtons) {
    holdFortressAt(4);
    listTurrets(1);
    auto screen = open();
    EXPECT_FALSE(enabled(screen->goldButton()));
    listTurrets(0);
    EXPECT_EQ(screen->values().built, 0);
    EXPECT_EQ(screen->rows()[2]->markImage(), "yes.png");
    EXPECT_TRUE(enabled(screen->goldButton()));
}

TEST_F(MapBuildingTest, TheAllianceRecordArrivingAfterOpeningBringsTheFund) {
    holdFortressAt(4);
    auto screen = open();
    EXPECT_EQ(screen->values().fund, 0);
    auto& alliances = mgr<varo::AllianceBaseMgr>();
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(alliances.GetAllianceInfo()); }));
    const double fund = double(alliances.GetAllianceInfo().value->row.allianceFund);
    ASSERT_GT(fund, 0);
    EXPECT_EQ(screen->values().fund, fund);
    EXPECT_EQ(screen->rows()[0]->text(), "100000/" + varo::functionCommon::plainNumberText(fund));
}

TEST_F(MapBuildingTest, ABuildByGoldSendsOnceAndTheListGrowsWithTheNewTurret) {
    holdFortressAt(6);
    auto& map = mgr<varo::WorldMapMgr>();
    map.ReqTurretList();
    ASSERT_TRUE(stepUntil([&] { return map.getAllTurretList().size() == 1; }));
    auto screen = open();
    ASSERT_TRUE(enabled(screen->goldButton()));
    tapButton(screen->goldButton());
    EXPECT_TRUE(screen->sent());
    EXPECT_FALSE(enabled(screen->goldButton()));
    ASSERT_TRUE(stepUntil([&] { return map.getAllTurretList().size() == 2; }));
    const auto bodies = sentBodies(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_TURRET, "tutorial.TurretDataPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(plat::field<int64_t>(bodies[0], "owner", 0), kOwnTurretAlliance);
    EXPECT_EQ(plat::field<int64_t>(bodies[0], "costType", 0), varo::WholeDefine::turretCreateType::gold);
    ASSERT_TRUE(bodies[0].contains("point"));
    EXPECT_EQ(plat::field<int64_t>(bodies[0]["point"], "x", 0), kTile.x);
    EXPECT_EQ(plat::field<int64_t>(bodies[0]["point"], "y", 0), kTile.y);
    const auto& added = map.getAllTurretList().back();
    EXPECT_EQ(added.point.x, kTile.x);
    EXPECT_EQ(added.point.y, kTile.y);
    // The map's update brings the new turret's block to the tile.
    ASSERT_TRUE(stepUntil([&] {
        auto block = map.GetPointData(kTile);
        return block && block->GetBlockCate() == 113;
    }));
    // The screen still standing hears the grown list; the spent buttons stay off.
    EXPECT_EQ(screen->values().built, 2);
    EXPECT_FALSE(enabled(screen->goldButton()));
    screen->btnGold();
    screen->btnFund();
    EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_TURRET).size(), 1u);
}

TEST_F(MapBuildingTest, ABuildPopsTheScreenAtOnceWithoutWaitingForTheReply) {
    holdFortressAt(4);
    listTurrets(0);
    auto stack = varo::UINavigationController::create();
    kit.show(stack);
    auto below = std::make_shared<varo::SimpleControllerBase>();
    stack->pushViewController(below);
    auto screen = Screen::create(kTile);
    stack->pushViewController(screen);
    ASSERT_TRUE(enabled(screen->fundButton()) || enabled(screen->goldButton()));
    screen->btnGold();
    kit.advance(1);
    EXPECT_EQ(stack->topViewController(), below.get());
    EXPECT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_TURRET, 1));
}

TEST_F(MapBuildingTest, ASecondBuildIsRefusedByTheServerAsItsErrorsTip) {
    holdFortressAt(11);  // a limit of 3: the screen lets both builds go
    listTurrets(0);
    for (size_t build = 1; build <= 2; ++build) {
        auto screen = open();
        ASSERT_TRUE(enabled(screen->fundButton()) || enabled(screen->goldButton()));
        screen->btnGold();
        ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_TURRET, build));
        screen->removeFromParent();
    }
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tips.tips.back().textKey, varo::ErrDefine::textKey(203));
}

TEST_F(MapBuildingTest, TheInformationIconOpensTheTurretInformationOnLevelOne) {
    holdFortressAt(4);
    auto screen = open();
    screen->btnInfo();
    const auto& opened = varo::ScreenRegistry::global().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "TurretDeteilWindow");
    EXPECT_EQ(plat::field<int64_t>(opened[0].args, "lv", 0), 1);
}

}  // namespace
