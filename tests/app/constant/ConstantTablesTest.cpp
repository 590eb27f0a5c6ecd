// Spot checks of the id tables: names and values copied by hand, so a slip in
// the tables (or in their name tables) shows up here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/constant/Build_Cate.h"
#include "app/constant/NamedItems.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/WholeDefineNameTables.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"

namespace varo {
namespace {

// These check the constants themselves while compiling, so a changed value stops the build. The
// tests further down work at run time and check the tables that tie name strings to values.
static_assert(objectCateID::GOLD == 342);
static_assert(Build_Cate::Build_Castle == 20000);
static_assert(SpecialItem::LegionHorn == 100010);
static_assert(PropertyAdditionID::MarchSpeed == 421);
static_assert(WholeDefine::QueueType::TechProQue == 3);
static_assert(StateDefine::TroopState::Troop_Idle == 1);
// 24 hours of 3600 seconds: 24 * 3600 = 86400.
static_assert(macros::ONE_DAY_SEC == 86400);

// Turns the table text of a Row into a table. Plain names are looked up in a fixed map; names with
// a WholeDefine or StateDefine prefix go to the lookup function of that family. The result may be
// null, so callers must check it before use.
const NameTable* tableNamed(const std::string& table) {
    // Built on the first call and kept for the later ones. It holds addresses and no copies, so
    // the tables must outlive it.
    static const std::map<std::string, const NameTable*> tables{
        {"objectCateID", &objectCateTable()},
        {"Build_Cate", &buildCateTable()},
        {"SpecialItem", &specialItemTable()},
        {"PropertyAdditionID", &propertyAdditionTable()},
        {"macros", &macrosTable()},
        {"InputMode", &inputModeTable()},
        {"LanguageType", &languageTypeTable()},
    };
    if (auto it = tables.find(table); it != tables.end()) return it->second;
    // Both prefixes are 12 characters long with their dot, so substr(12) leaves the bare member
    // name: "WholeDefine.Colors" becomes "Colors". A prefix of another length would need its own
    // offset.
    if (table.starts_with("WholeDefine.")) return wholeDefineTable(table.substr(12));
    if (table.starts_with("StateDefine.")) return stateDefineTable(table.substr(12));
    // Reached by a name that matches neither the map nor a prefix, such as a mistyped one in the
    // rows below; the caller's ASSERT_NE reports it.
    return nullptr;
}

// One expected entry: table in the form tableNamed accepts, name exactly as the table spells it,
// and the value written as a number. Using the constant instead would let a changed value pass
// unnoticed.
struct Row {
    const char* table;
    const char* name;
    int64_t value;
};

TEST(ConstantTables, NamesAndValuesAsDefined) {
    // A sample and not the full content; TableSizes covers entries added or lost elsewhere. Names
    // are matched as strings, so spellings such as TAITAN or Block_Ldle have to stay as the tables
    // have them.
    const Row rows[] = {
        {"objectCateID", "SILVER", 341},
        {"objectCateID", "RED_PACK_COUPON", 376},
        {"objectCateID", "SPEED_UP_TIME", 459},
        {"objectCateID", "RangeShield", 460},
        {"objectCateID", "ISFIRST", 505},
        {"objectCateID", "RIGHT_DAILY_TASK", 100},
        {"objectCateID", "RIGHT_CONSTRUCT_SPEED_UP", 104},
        {"objectCateID", "HERO", 1000},
        {"objectCateID", "TAITAN", 1006},
        {"objectCateID", "AURA", 2001},
        {"objectCateID", "SHOP_ITEM", 2500},
        {"objectCateID", "BUILD_PRISON_SHOP_ITEM", 2515},
        {"objectCateID", "TAITAN_EXP_SHOP_ITEM", 2570},
        {"objectCateID", "EVENT_TASK_ITME", 2620},
        {"objectCateID", "MANAGER_TECH", 2625},
        {"objectCateID", "SCIENCE_CARD", 2710},
        {"objectCateID", "TIME_BUILD", 2800},
        {"objectCateID", "TIME_BUFF", 2817},
        {"objectCateID", "AIR_SHIELD", 3026},
        {"objectCateID", "HURT_REBOUND_DES", 59803},
        {"objectCateID", "MOBILIZ_WHOLE_ARMY", 59807},
        {"objectCateID", "PAGE_JUMP", 5000},
        {"objectCateID", "MONTH_CARD", 377779},
        {"objectCateID", "IFTAR_GIFT", 377780},
        {"Build_Cate", "Build_Err", 0},
        {"Build_Cate", "Build_Battery_2", 20021},
        {"Build_Cate", "Build_Farm", 21000},
        {"Build_Cate", "Build_GoblinShop", 21005},
        {"Build_Cate", "Build_Bunker", 21007},
        {"SpecialItem", "SHOP_SENIOR_PORTIAL", 120015},
        {"SpecialItem", "TIME_SENIOR_PORTIAL", 102042},
        {"SpecialItem", "TOWN_PORTIAL", 102025},
        {"SpecialItem", "PLAYER_CHANGE_NAME_SHOP_ID", 120016},
        {"SpecialItem", "extraBuildQueue", 42013},
        {"SpecialItem", "RechargeVoucher_1", 100006},
        {"SpecialItem", "RechargeVoucher_4", 100009},
        {"PropertyAdditionID", "TrainSpeed", 401},
        {"PropertyAdditionID", "TroopAndTrapHealth", 410},
        {"PropertyAdditionID", "ReduceTitanCure", 446},
        {"PropertyAdditionID", "InvestigateFree", 448},
        {"PropertyAdditionID", "SpeedUpTime", 459},
        {"PropertyAdditionID", "CityEfffect", 471},
        {"PropertyAdditionID", "releaseProtect", 480},
        {"WholeDefine.QueueType", "NoDefineQue", 0},
        {"WholeDefine.QueueType", "BatteryCureQue", 22},
        {"WholeDefine.Colors", "WHITE", 210},
        {"WholeDefine.Colors", "RED", 215},
        {"WholeDefine.DetailTabs", "Special_S", 6},
        {"WholeDefine.EquipCate", "Accessory", 10015},
        {"WholeDefine.TroopType", "Trap", 274},
        {"WholeDefine.TroopType", "TaiTan", 276},
        {"WholeDefine.MapBlockCate", "SuburbsBlock", 2},
        {"WholeDefine.MapBlockCate", "Block_Ldle", 100},
        {"WholeDefine.MapBlockCate", "block_turret", 113},
        {"WholeDefine.BattleQueue_Cate", "BattleQueue_FortressStationed", 11},
        {"WholeDefine.TaskClass", "BUILDING_COUNT", 11},
        {"WholeDefine.Vip_cate", "BuildingSpeedUp", 104},
        {"WholeDefine.MessageType", "NOT_MESSAGE", 0},
        {"WholeDefine.MessageType", "MAIL_HERORASOM", 35},
        {"WholeDefine.MessageType", "MAIL_TURRET_WILL_REMOVE", 48},
        {"WholeDefine.DailyLoginCate", "DailyLogin_Bonus", 101},
        {"WholeDefine.DailyLoginCate", "DailyLogin_VIP", 100},
        {"StateDefine.OperateState", "ResourceLack", 3},
        {"StateDefine.BlockState", "BuildingLock", 7},
        {"StateDefine.TechnologyState", "Researching", 2},
        {"StateDefine.TroopState", "Troop_Bunker", 5},
        {"StateDefine.HeroState", "Dead", 3},
        {"StateDefine.ProtectState", "NewProtect", 470},
        {"macros", "upgrade_remove_build_layer_height", 226},
        {"macros", "offset", 40},
        {"macros", "ONE_HOUR_SEC", 3600},
        {"macros", "kCCHTTPRequestMethodPOST", 1},
        {"InputMode", "SINGLE_LINE", 6},
        {"LanguageType", "RUSSIAN", 7},
        {"LanguageType", "ARABIC", 12},
        {"LanguageType", "PERSIAN", 18},
    };
    for (const Row& row : rows) {
        // Adds text such as objectCateID.SILVER to a failure in this pass of the loop. The
        // assertions themselves would show just the expressions, which are the same for each row.
        SCOPED_TRACE(std::string(row.table) + "." + row.name);
        const NameTable* table = tableNamed(row.table);
        // Has to be an ASSERT because the next line dereferences the pointer. It ends the whole
        // test, so the rows after an unknown table name are not checked in that run.
        ASSERT_NE(table, nullptr);
        // A wrong value is recorded and the loop goes on, so one run shows all the values that
        // differ.
        EXPECT_EQ(table->valueOf(row.name), row.value);
    }
}

// Pins the number of entries, which catches one added or dropped outside the sampled rows. A
// deliberate change to a table has to change its count here as well.
TEST(ConstantTables, TableSizes) {
    EXPECT_EQ(objectCateTable().size(), 134u);
    EXPECT_EQ(buildCateTable().size(), 30u);
    EXPECT_EQ(specialItemTable().size(), 22u);
    EXPECT_EQ(propertyAdditionTable().size(), 51u);
    EXPECT_EQ(languageTypeTable().size(), 19u);
    // Called directly and not through tableNamed, so the member name goes in without the
    // WholeDefine prefix.
    EXPECT_EQ(wholeDefineTable("MessageType")->size(), 49u);
    EXPECT_EQ(wholeDefineTable("guideID")->size(), 102u);
}

// Within one table every value names one thing, except the one pair that
// shares 2619.
TEST(ConstantTables, ValuesDistinctWithinEachTable) {
    // Collects the names whose value was already taken by an earlier entry. The first holder of a
    // value is not listed, so for entries a=1, b=2, c=1 the result is just c.
    auto duplicates = [](const NameTable& table) {
        std::set<int64_t> seen;
        std::vector<std::string_view> repeated;
        // insert reports false in second when the value is already in the set.
        for (const auto& [name, value] : table.entries())
            if (!seen.insert(value).second) repeated.push_back(name);
        return repeated;
    };
    // The result names the later entry of the pair, so this also depends on EXPEDITION_ITEM coming
    // first in entries(). Swapping the two fails the test, and so does a further clash, which
    // would lengthen the list.
    EXPECT_EQ(duplicates(objectCateTable()), std::vector<std::string_view>{"MARCH_SPEED_UP_ITME"});
    EXPECT_TRUE(duplicates(buildCateTable()).empty());
    EXPECT_TRUE(duplicates(specialItemTable()).empty());
    EXPECT_TRUE(duplicates(propertyAdditionTable()).empty());
    for (std::string_view member : wholeDefineTableNames()) {
        SCOPED_TRACE(std::string(member));
        // A listed member for which the lookup gives null is passed over and does not count as a
        // failure.
        if (const NameTable* table = wholeDefineTable(member)) {
            EXPECT_TRUE(duplicates(*table).empty());
        }
    }
}

// Looking up by name is exact for both names, but looking up by value can return just one of them.
// The test accepts either, so callers should not rely on which name comes back for 2619.
TEST(ConstantTables, TwoNamesShare2619) {
    const NameTable& table = objectCateTable();
    EXPECT_EQ(table.valueOf("EXPEDITION_ITEM"), 2619);
    EXPECT_EQ(table.valueOf("MARCH_SPEED_UP_ITME"), 2619);
    auto name = table.nameOf(2619);
    // Guards the dereferences of the optional on the next line.
    ASSERT_TRUE(name.has_value());
    EXPECT_TRUE(*name == "EXPEDITION_ITEM" || *name == "MARCH_SPEED_UP_ITME");
    EXPECT_EQ(table.nameOf(362), "LOYAL_POINT");
    // 343 comes right after GOLD at 342 but belongs to no name, so the lookup gives an empty
    // optional and not a neighbouring name.
    EXPECT_FALSE(table.nameOf(343).has_value());
}

// Checks one type on each side of the border: Build_Battery_2 is 20021 and still inside,
// Build_Farm is 21000 and already outside.
TEST(ConstantTables, InnerCityEndsBeforeFarm) {
    EXPECT_TRUE(Build_Cate::isInnerCityType(Build_Cate::Build_Battery_2));
    EXPECT_FALSE(Build_Cate::isInnerCityType(Build_Cate::Build_Farm));
}

// Position matters in these lists, so the test pins lengths together with chosen places.
// CommanderAdditionID shows why: with 32 entries, the third being 434 and the last 448, it can't
// be a run of distinct ascending ids, and sorting it would change the order.
TEST(PropertyLists, OrderedListsKeepTheirOrderAndLength) {
    EXPECT_EQ(CommanderAdditionID.size(), 32u);
    EXPECT_EQ(CommanderAdditionID.front(), 402);
    EXPECT_EQ(CommanderAdditionID[2], 434);
    EXPECT_EQ(CommanderAdditionID.back(), 448);
    EXPECT_EQ(ArmyAdditionID.size(), 22u);
    EXPECT_EQ(ArmyAdditionID.back(), 445);
    EXPECT_EQ(EconomyAdditionID.size(), 15u);
    EXPECT_EQ(VindicatorAdditionID.size(), 33u);
    EXPECT_EQ(VindicatorAdditionID.back(), 446);
    EXPECT_EQ(AedilesAdditionID.size(), 21u);
    EXPECT_EQ(AedilesAdditionID[1], 416);
    EXPECT_EQ(InfantryAdditionID.size(), 16u);
    EXPECT_EQ(CavalryAdditionID.front(), 404);
    EXPECT_EQ(RangedAdditionID.front(), 403);
    EXPECT_EQ(TrapAdditionID.size(), 6u);
    EXPECT_EQ(TrapAdditionID.back(), 412);
}

// These lists are read by name and not by position, so names and values are checked and order is
// left open. InvestigateFree has the same 448 here as in PropertyAdditionID.
TEST(PropertyLists, KeyedLists) {
    EXPECT_EQ(CivilianAdditionID().size(), 1u);
    EXPECT_EQ(CivilianAdditionID().valueOf("InvestigateFree"), 448);
    EXPECT_EQ(SiegeAdditionID().size(), 13u);
    EXPECT_EQ(SiegeAdditionID().valueOf("SiegeAttack"), 405);
    EXPECT_EQ(SiegeAdditionID().valueOf("SiegeDefense"), 409);
    EXPECT_EQ(SiegeAdditionID().valueOf("ReduceUpKeep"), 431);
}

// The first count is of entries, the second of distinct texts. Both being 193 means that no two
// events share a text; a copied text would leave the size alone but shrink the set.
TEST(ViewEvents, Has193DistinctNames) {
    const TextTable& table = viewEventTable();
    EXPECT_EQ(table.size(), 193u);
    std::set<std::string_view> values;
    for (const auto& entry : table.entries()) values.insert(entry.second);
    EXPECT_EQ(values.size(), 193u);
    EXPECT_EQ(table.valueOf("event_initnotice"), std::string_view(ViewEventEnum::event_initnotice));
    // Name and text share the spelling evetn, so a change to either one alone breaks this lookup
    // or its result.
    EXPECT_EQ(table.valueOf("evetn_troop_level_up"), std::string_view("evetn_troop_level_up"));
}

TEST(ViewEvents, EnterBackgroundMatchesTheHookLiteralIgnoringCase) {
    std::string upper = ViewEventEnum::event_enter_background;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(upper, "EVENT_ENTER_BACKGROUND");
}

// Checks colours both as constants and through the table by name. COLOR_YELLOW4 spells out a
// fourth channel of 255 beside the same three values as COLOR_YELLOW.
TEST(Macros, Colours) {
    EXPECT_EQ(macros::COLOR_YELLOW, (plat::Color{255, 205, 2}));
    EXPECT_EQ(macros::COLOR_YELLOW4, (plat::Color{255, 205, 2, 255}));
    EXPECT_EQ(macros::COLOR_RED, (plat::Color{255, 0, 0}));
    EXPECT_EQ(macros::COLOR_WHITE, (plat::Color{255, 255, 255}));
    EXPECT_EQ(macrosColorTable().valueOf("COLOR_INTNESIVE_PROPERTY"), (plat::Color{255, 237, 161}));
    EXPECT_EQ(macrosColorTable().valueOf("COLOR_GOLD_PURPLE_suit"), (plat::Color{171, 60, 235}));
    EXPECT_EQ(macrosColorTable().size(), 41u);  // every colour but the four-channel yellow
}

// The layout is shared state that takes the first loaded screen and keeps it until it is reset.
// The test therefore resets before reading the starting sizes and again at the end, so its screen
// doesn't reach later tests.
TEST(Macros, ScreenSizesComputedOnceFromTheScreen) {
    macros::resetScreenLayout();
    const auto design = macros::screenLayout();
    EXPECT_DOUBLE_EQ(design.scrollView_height, 486);
    EXPECT_DOUBLE_EQ(design.scrollView_y, 170);
    EXPECT_DOUBLE_EQ(design.window_offset_y, 0);

    // Height and y both grow by 176, from 486 to 662 and from 170 to 346. That is the screen
    // height of 1136 less 960.
    EXPECT_TRUE(macros::loadScreenLayout(1080, 1136));
    EXPECT_DOUBLE_EQ(macros::screenLayout().scrollView_height, 662);
    EXPECT_DOUBLE_EQ(macros::screenLayout().scrollView_y, 346);
    EXPECT_DOUBLE_EQ(macros::screenLayout().window_offset_y, -660);

    // A second load is refused with false although the screen differs, and the height stays at
    // 662.
    EXPECT_FALSE(macros::loadScreenLayout(640, 960));
    EXPECT_DOUBLE_EQ(macros::screenLayout().scrollView_height, 662);
    macros::resetScreenLayout();
}

}  // namespace
}  // namespace varo
