// The garrison screen and the scouted army lists over the demo account
// with the player crowned (the throne area as its king holds it): the
// garrison's header for the throne and a barrack, its one scout button,
// its table that only its own block's answers fill, and the three list
// screens that show their own object's answer and leave another's alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/AvatarRules.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/throne/CrownedFixture.h"
#include "app/util/I18n.h"
#include "app/views/throne/ArmyInfoViews.h"
#include "app/views/throne/StarFieldArmyInfoController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::StarFieldArmyInfoController;
using varo::WorldMapMgr;
namespace occupy = varo::WholeDefine::throneOccupyState;

using thronetest::kAmberBarrack;
using thronetest::kFreeBarrack;
using thronetest::kThrone;

class ThroneArmiesTest : public thronetest::CrownedFixture {
protected:
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }

    std::shared_ptr<StarFieldArmyInfoController> open(int64_t viewer, const varo::MapPoint& point) {
        mgr<varo::AllianceBaseMgr>().SetAllianceID(viewer);
        return testutil::openAsTheStackDoes(kit, StarFieldArmyInfoController::create(point));
    }
    static std::string text(const StarFieldArmyInfoController& s, const char* name) {
        return s.widgets().get<plat::ui::Text>(name)->getString();
    }
    // The troop tables open on the scene.
    size_t forms() {
        size_t n = 0;
        kit.scene().enumerate([&](plat::Node& node) {
            n += node.getName() == "list_form";
            return true;
        });
        return n;
    }
    static WorldMapMgr::ThroneInvestSuccess answer(int64_t throneID, int64_t mType) {
        WorldMapMgr::ThroneInvestSuccess e;
        e.throneID = throneID;
        e.mType = mType;
        if (mType == occupy::NPC)
            e.npcTroops = {{80002, 1000}, {81002, 2000}, {82002, 500}};
        else
            e.armies = {{5004, 7, {}, {{80003, 900}}}, {5002, 8, {}, {{80003, 400}, {81003, 100}}}};
        return e;
    }
};

TEST_F(ThroneArmiesTest, TheHeaderNamesTheHolderItsHonourAndTheAwardOfItsKindOfBuilding) {
    ASSERT_TRUE(cached(5004));
    struct Case {
        const char* name;
        varo::MapPoint point;
        int64_t points;
        std::string alliance, honour;
    };
    const Case cases[] = {
        {"a barrack of Amber Crowns", kAmberBarrack, 3, "Amber Crowns", "45"},
        {"a free barrack", kFreeBarrack, 3, varo::i18nText("troop_lab_no_strongvs"), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(71, c.point);
        EXPECT_EQ(screen->honourPerAward(), c.points);
        EXPECT_EQ(text(*screen, "lab_name_value"), c.alliance);
        EXPECT_EQ(text(*screen, "lab_point_value"), c.honour);
        EXPECT_NE(screen->scoutButton(), nullptr);
        EXPECT_EQ(screen->source(), nullptr);
        screen->removeFromParent(true);
    }
    // The held barrack's honour runs with its war: both times count.
    auto screen = open(71, kAmberBarrack);
    EXPECT_EQ(text(*screen, "lab_info"),
              varo::i18nText("obtain_honor_five_minutes", {{"point", 3}, {"timeStr", std::string("00:04:00")}}));
    kit.advance(2);
    EXPECT_EQ(text(*screen, "lab_info"),
              varo::i18nText("obtain_honor_five_minutes", {{"point", 3}, {"timeStr", std::string("00:03:58")}}));
    screen->removeFromParent(true);
    // The throne: 5 a award; no honour timer runs, so both times show 0.
    screen = open(71, kThrone);
    EXPECT_EQ(screen->honourPerAward(), 5);
    EXPECT_EQ(text(*screen, "lab_info"),
              varo::i18nText("obtain_honor_five_minutes", {{"point", 5}, {"timeStr", std::string("00:00:00")}}));
    EXPECT_EQ(text(*screen, "lab_time"),
              varo::i18nText("starfiled_countdown_time", {{"timeStr", std::string("00:00:00")}}));
}

TEST_F(ThroneArmiesTest, AMemberOfTheHoldingAllianceGetsNoScoutButton) {
    ASSERT_TRUE(cached(5004));
    auto screen = open(72, kAmberBarrack);
    EXPECT_EQ(screen->scoutButton(), nullptr);
}

TEST_F(ThroneArmiesTest, TheTableFillsFromItsOwnBlocksAnswersOnlyAndTheScoutButtonGoesOnce) {
    auto screen = open(71, kAmberBarrack);
    ASSERT_NE(screen->scoutButton(), nullptr);
    auto& map = mgr<WorldMapMgr>();
    map.dispatchEvent(answer(30152, occupy::NPC));
    EXPECT_EQ(screen->source(), nullptr);
    EXPECT_NE(screen->scoutButton(), nullptr);
    map.dispatchEvent(answer(30151, occupy::NPC));
    ASSERT_NE(screen->source(), nullptr);
    EXPECT_EQ(screen->scoutButton(), nullptr);
    EXPECT_EQ(screen->source()->numberOfCellsInTableView(*screen->table()), 1u);
    // From guards to players: one row an army, of the player kind.
    map.dispatchEvent(answer(0, occupy::Player));
    EXPECT_EQ(screen->source()->numberOfCellsInTableView(*screen->table()), 2u);
    EXPECT_EQ(screen->source()->list().mType, occupy::Player);
    // An update of the block drawn for another alliance's king brings the button back, once.
    varo::CountdownGroup group;
    varo::BlockRow row = map.GetPointData(kAmberBarrack)->data();
    map.dispatchEvent(WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group)});
    map.dispatchEvent(WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group)});
    EXPECT_NE(screen->scoutButton(), nullptr);
    size_t buttons = 0;
    for (const auto& child : screen->getChildren()) buttons += child->getName() == "btn_scout";
    EXPECT_EQ(buttons, 1u);
    // An update that frees the block shows the defaults.
    row.throneData->occupant = 0;
    map.dispatchEvent(WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group)});
    EXPECT_EQ(text(*screen, "lab_name_value"), varo::i18nText("troop_lab_no_strongvs"));
    EXPECT_EQ(text(*screen, "lab_point_value"), "0");
}

TEST_F(ThroneArmiesTest, TheScoutButtonScoutsThisBlockAndComesBackHere) {
    auto screen = open(71, kAmberBarrack);
    screen->btnScout();
    const auto& opened = varo::ScreenRegistry::global().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "DetectCostWindow");
    EXPECT_EQ(opened[0].args.value("throneID", 0), 30151);
    EXPECT_TRUE(opened[0].args.value("isReturn", false));
}

TEST_F(ThroneArmiesTest, AListScreenShowsItsOwnObjectsAnswerAndLeavesAnothersAlone) {
    using Screen = varo::ScoutedArmyListScreen;
    auto& map = mgr<WorldMapMgr>();
    auto throne = testutil::openAsTheStackDoes(kit, Screen::create(Screen::Kind::Throne, 30151));
    EXPECT_TRUE(throne->cells().empty());
    map.dispatchEvent(answer(30151, occupy::NPC));
    ASSERT_EQ(throne->cells().size(), 1u);
    EXPECT_EQ(throne->cells()[0]->total(), 3500);
    EXPECT_FALSE(throne->cells()[0]->widgets().get("lab_alliance")->isVisible());
    map.dispatchEvent(answer(30152, occupy::Player));
    EXPECT_EQ(throne->cells().size(), 1u);
    map.dispatchEvent(answer(30151, occupy::Player));
    ASSERT_EQ(throne->cells().size(), 2u);
    EXPECT_EQ(throne->cells()[0]->playerID(), 5004);
    EXPECT_EQ(throne->cells()[1]->playerID(), 5002);
    // An empty answer of players empties it.
    WorldMapMgr::ThroneInvestSuccess none;
    none.throneID = 30151;
    none.mType = occupy::Player;
    map.dispatchEvent(none);
    EXPECT_TRUE(throne->cells().empty());

    // The fortress of Amber Crowns scouted over the demo: two armies; another fortress's answer is not this list's.
    auto fortress = testutil::openAsTheStackDoes(kit, Screen::create(Screen::Kind::Fortress, 1002));
    map.ReqInvestigateFortressArmyInfo(1002);
    ASSERT_TRUE(stepUntil([&] { return fortress->cells().size() == 2; }));
    WorldMapMgr::InvestigateFortressArmyInfo other;
    other.fortressID = 1003;
    other.mType = occupy::NPC;
    other.npcTroops = {{80002, 10}};
    map.dispatchEvent(other);
    EXPECT_EQ(fortress->cells().size(), 2u);

    // No turret scouted yet: an empty list.
    auto turret = testutil::openAsTheStackDoes(kit, Screen::create(Screen::Kind::Turret, std::nullopt));
    EXPECT_TRUE(turret->cells().empty());
}

TEST_F(ThroneArmiesTest, DetailsOpenOnlyOnceTheOwnersRecordIsCached) {
    auto cell = varo::StarFieldTempleArmyInfoCell::create({{80003, 900}}, occupy::Player, 5003);
    kit.show(cell);
    ASSERT_EQ(mgr<varo::OtherMgr>().GetPlayerDataNotRequest(5003), nullptr);
    // Until the record comes the commander shows the portrait avatars show
    // before their own, not the layout's "?".
    const auto* head = cell->widgets().get<plat::ui::ImageView>("img_head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getImage(), varo::avatar::kPlaceholder);
    cell->btnDetails();
    EXPECT_EQ(forms(), 0u);
    ASSERT_TRUE(stepUntil([] { return mgr<varo::OtherMgr>().GetPlayerDataNotRequest(5003) != nullptr; }));
    cell->btnDetails();
    EXPECT_EQ(forms(), 1u);
}

// Scouted troops keep their levels from the server's answer to the troop
// table: a barrack's guards (level 5) and the king's army on the throne
// (level 3) scouted over the demo; a guard list without troops is still one
// army's cell.
TEST_F(ThroneArmiesTest, ScoutedTroopsShowTheirLevelsAndAGuardListIsAlwaysOneCell) {
    using Screen = varo::ScoutedArmyListScreen;
    using varo::TroopEntry;
    auto& map = mgr<WorldMapMgr>();
    // The texts of the newest troop table's list.
    const auto formTexts = [&] {
        plat::Node* newest = nullptr;
        kit.scene().enumerate([&](plat::Node& node) {
            if (node.getName() == "list_form") newest = &node;
            return true;
        });
        std::vector<std::string> texts;
        if (!newest) return texts;
        newest->enumerate([&](plat::Node& inner) {
            if (auto* t = dynamic_cast<plat::ui::Text*>(&inner)) texts.push_back(t->getString());
            if (auto* l = dynamic_cast<plat::Label*>(&inner)) texts.push_back(l->getString());
            return true;
        });
        return texts;
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    struct Case {
        const char* what;
        int64_t throneID;
        varo::TroopList troops;
        const char* level;
    } cases[] = {
        {"the barrack's guards", 30152, {{80002, 5000, 5}, {81002, 3000, 5}}, "5"},
        {"the king's army on the throne", 30150, {{80003, 4000, 3}}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before =
            receivedFor(varo::globalcmd::CMD_WORLD_MAP_MODULE, varo::globalcmd::CTS_INVESTIGATE_THRONE_ARMY_INFO)
                .size();
        map.ReqGetInvestigateThroneArmyInfo(c.throneID);
        ASSERT_TRUE(waitForRequests(varo::globalcmd::CMD_WORLD_MAP_MODULE,
                                    varo::globalcmd::CTS_INVESTIGATE_THRONE_ARMY_INFO, before + 1));
        ASSERT_TRUE(map.scoutedThrone());
        const auto& scouted = *map.scoutedThrone();
        EXPECT_EQ(scouted.mType == occupy::NPC ? scouted.npcTroops : scouted.armies.at(0).troopDataList, c.troops);
        auto list = testutil::openAsTheStackDoes(kit, Screen::create(Screen::Kind::Throne, std::nullopt));
        ASSERT_EQ(list->cells().size(), 1u);
        auto& cell = *list->cells()[0];
        const size_t open = forms();
        ASSERT_TRUE(stepUntil([&] {
            if (forms() == open) cell.btnDetails();
            return forms() > open;
        }));
        kit.advance(0.5);  // the table fills once the window shows
        const auto texts = formTexts();
        EXPECT_TRUE(has(texts, c.level));
        EXPECT_FALSE(has(texts, "1"));
    }
    // An answer of guards with none listed.
    auto list = testutil::openAsTheStackDoes(kit, Screen::create(Screen::Kind::Throne, std::nullopt));
    WorldMapMgr::ThroneInvestSuccess none;
    none.mType = occupy::NPC;
    map.dispatchEvent(none);
    ASSERT_EQ(list->cells().size(), 1u);
    EXPECT_EQ(list->cells()[0]->total(), 0);
}

}  // namespace
