// Given values of the shipped tables, one family after another, chosen where
// a slip is likely: rounded costs, first and last levels, the odd row out,
// prices that differ between two copies of a table.
#include "app/config/SpotCheck.h"
#include "app/config/TableLoader.h"

#include <gtest/gtest.h>

namespace {

using namespace varo::config;
using plat::Record;

using spotcheck::Spot;

// Compares single cells of the shipped tables with figures written out by hand. Each entry of
// kSpots becomes a test of its own through INSTANTIATE_TEST_SUITE_P, and MatchTheDesignersFigures
// loads the table, finds the row by its one or two keys and compares the cell with the expected
// JSON. Plain tests at the end cover what a spot cannot express: a column that is absent
// altogether, the number of rows, and a table read by text keys. A deliberate change to a table
// therefore has to be made here as well when it touches a listed cell or a listed size.
const Spot kSpots[] = {
    // Building level tables.
    {"buildingdata.L_Build20000", "BuildID", 20000, "Lv", 1, "UpgradeReward", "[10000, 1, 10004, 1, 10003, 1]"},
    {"buildingdata.L_Build20000", "BuildID", 20000, "Lv", 3, "UpgradeReward", "[350, 10000, 24000, 1]"},
    {"buildingdata.L_Build20000", "BuildID", 20000, "Lv", 7, "MarchSize", "300000"},
    {"buildingdata.L_Build20000", "BuildID", 20000, "Lv", 2, "BuildCond",
     "[357, 3938, 358, 6300, 359, 6300, 360, 2363]"},
    {"buildingdata.L_Build20000", "BuildID", 20000, "Lv", 5, "DeconstructTime", "0"},
    {"buildingdata.L_Build20001", "BuildID", 20001, "Lv", 1, "NeedTime", "0"},
    {"buildingdata.L_Build20001", "BuildID", 20001, "Lv", 1, "UpgradeReward", "[350, 0]"},
    {"buildingdata.L_Build20002", "BuildID", 20002, "Lv", 1, "BuildCond", "[357, 125, 358, 200, 359, 100, 360, 150]"},
    {"buildingdata.L_Build20002", "BuildID", 20002, "Lv", 6, "HealSize", "3000"},
    {"buildingdata.L_Build20002", "BuildID", 20002, "Lv", 4, "Benefits", "null"},
    {"buildingdata.L_Build20003", "BuildID", 20003, "Lv", 21, "Power", "53940"},
    {"buildingdata.L_Build20003", "BuildID", 20003, "Lv", 21, "Benefits", "[410, 0.05]"},
    {"buildingdata.L_Build20003", "BuildID", 20003, "Lv", 21, "MarchSize", "40000"},
    {"buildingdata.L_Build20003", "BuildID", 20003, "Lv", 1, "BuildCond",
     "[20002, 1, 357, 250, 358, 200, 359, 100, 360, 75]"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 1, "BuildCond",
     "[102018, 1, 20000, 10, 357, 375, 358, 600, 359, 600, 360, 225]"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 5, "CapturedCount", "2"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 4, "CapturedCount", "1"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 2, "ExecuteBuff", "[432, 0.01, 411, 0.01, 421, 0.02]"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 5, "ExecutedReduction", "72000"},
    {"buildingdata.L_Build20006", "BuildID", 20006, "Lv", 7, "ProductReward", "[341, 1540]"},
    {"buildingdata.L_Build20007", "BuildID", 20007, "Lv", 1, "DeconstructTime", "6"},
    {"buildingdata.L_Build20007", "BuildID", 20007, "Lv", 3, "Benefits", "[462, 0.05]"},
    {"buildingdata.L_Build20008", "BuildID", 20008, "Lv", 7, "ResourceAmount",
     "[357, 206000, 358, 206000, 359, 206000, 360, 206000]"},
    {"buildingdata.L_Build20012", "BuildID", 20012, "Lv", 6, "InheritExp", "[0.62]"},
    {"buildingdata.L_Build20012", "BuildID", 20012, "Lv", 6, "ProductReward", "[350, 1620]"},
    {"buildingdata.L_Build20013", "BuildID", 20013, "Lv", 21, "ExecuteBuff",
     "[432, 0.38, 411, 0.38, 410, 0.38, 421, 0.21]"},
    {"buildingdata.L_Build20014", "BuildID", 20014, "Lv", 1, "BuildCond",
     "[102019, 1, 20000, 1, 357, 313, 358, 500, 359, 500, 360, 188]"},
    {"buildingdata.L_Build20015", "BuildID", 20015, "Lv", 7, "Tax", "[0.24]"},
    {"buildingdata.L_Build20017", "BuildID", 20017, "Lv", 3, "MarchSize", "133"},
    {"buildingdata.L_Build20018", "BuildID", 20018, "Lv", 6, "Benefits", "[403, 0.01]"},
    {"buildingdata.L_Build20017", "BuildID", 20017, "Lv", 5, "Benefits", "[404, 0.01]"},
    {"buildingdata.L_Build20019", "BuildID", 20019, "Lv", 1, "BuildCond", "[20000, 3]"},
    {"buildingdata.L_Build20020", "BuildID", 20020, "Lv", 1, "BuildCond", "[342, 1000]"},
    {"buildingdata.L_Build20021", "BuildID", 20021, "Lv", 2, "BuildCond",
     "[20000, 2, 357, 563, 358, 900, 359, 450, 360, 675]"},
    {"buildingdata.L_Build20021", "BuildID", 20021, "Lv", 3, "Power", "10000"},
    {"buildingdata.L_Build21004", "BuildID", 21004, "Lv", 5, "NeedTime", "604800"},
    {"buildingdata.L_Build21004", "BuildID", 21004, "Lv", 3, "BuildCond", "[102016, 20]"},
    {"buildingdata.L_Build21005", "BuildID", 21005, "Lv", 1, "UpgradeReward", "[0, 0]"},
    {"buildingdata.L_Build21007", "BuildID", 21007, "Lv", 2, "BuildCond",
     "[20000, 2, 357, 980, 358, 980, 359, 980, 360, 368]"},
    {"buildingdata.L_Build21007", "BuildID", 21007, "Lv", 7, "ProtectCost", "51662"},
    {"buildingdata.L_BuildModel", "BuildID", 20000, "Lv", 35, "ModelID", R"("20000_4")"},
    // Authored building levels: the bunker's costs go on at 0.7 times the
    // common factor of the level below, the prison stops at 21 with the
    // altar's execution bonus, the armoured base trains a third of the barracks.
    {"buildingdata.L_Build21007", "BuildID", 21007, "Lv", 8, "BuildCond",
     "[20000, 8, 357, 85750, 358, 137200, 359, 137200, 360, 51450]"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 21, "ExecuteBuff",
     "[432, 0.38, 411, 0.38, 410, 0.38, 421, 0.21]"},
    {"buildingdata.L_Build20005", "BuildID", 20005, "Lv", 21, "ExecutedReduction", "14400"},
    {"buildingdata.L_Build20017", "BuildID", 20017, "Lv", 30, "MarchSize", "3600"},
    {"buildingdata.L_Build20000", "BuildID", 20000, "Lv", 35, "MarchSize", "1700000"},
    {"buildingdata.L_Build20015", "BuildID", 20015, "Lv", 30, "Tax", "[0.01]"},
    {"buildingdata.L_BuildModel", "BuildID", 30000, "Lv", 35, "ModelID", R"("30000_7")"},
    {"L_LockTag", "Index", 1, nullptr, 0, "tagList", "[2015, 2016, 2017, 2018, 2019]"},
    {"L_CityPositionCount", "Position", 0, nullptr, 0, "MaxCount", "99999"},
    // Shops.
    {"L_ShopManager", "index", 2570, nullptr, 0, "csvname", R"("L_TitanGetExpShop")"},
    {"L_ShopManager", "index", 2550, nullptr, 0, "buffID", "18"},
    {"L_Shop", "Index", 120010, nullptr, 0, "Result", "[44000, 1, 1]"},
    // The general-shop rows that the program names by Index.
    {"L_Shop", "Index", 120011, nullptr, 0, "Result", "[102000, 1, 1]"},
    {"L_Shop", "Index", 120012, nullptr, 0, "Result", "[102001, 1, 1]"},
    {"L_Shop", "Index", 120013, nullptr, 0, "Result", "[102002, 1, 1]"},
    {"L_Shop", "Index", 120015, nullptr, 0, "Result", "[102004, 1, 1]"},
    {"L_Shop", "Index", 120016, nullptr, 0, "Result", "[102005, 1, 1]"},
    {"L_Shop", "Index", 120024, nullptr, 0, "Result", "[102011, 1, 1]"},
    {"L_Shop", "Index", 120026, nullptr, 0, "Result", "[102013, 1, 1]"},
    {"L_Shop", "Index", 120033, nullptr, 0, "Result", "[102021, 1, 1]"},
    {"L_Shop", "Index", 120034, nullptr, 0, "Result", "[90000, 1, 1]"},
    {"L_Shop", "Index", 120043, nullptr, 0, "Result", "[91201, 1, 1]"},
    {"L_Shop", "Index", 120058, nullptr, 0, "Result", "[94201, 1, 1]"},
    {"L_Shop", "Index", 120058, nullptr, 0, "DetailTab", "7"},
    {"L_Shop", "Index", 120110, nullptr, 0, "Result", "[104100, 1, 1]"},
    {"L_Shop", "Index", 120111, nullptr, 0, "Result", "[100010, 1, 1]"},
    {"L_BuffObjectShop", "Index", 122023, nullptr, 0, "Cond", "[342, 800]"},
    {"L_BuffObjectShop", "Index", 122025, nullptr, 0, "DetailTab", "480"},
    {"L_BuffObjectShopKR", "Index", 122021, nullptr, 0, "oldCond", "[342, 2000]"},
    {"L_BuildTampleShop", "Index", 126705, nullptr, 0, "Result", "[102017, 1000, 1]"},
    {"L_BattleSlotShop", "Index", 127306, nullptr, 0, "Cond", "[342, 50000]"},
    {"L_MarchIconBuffShop", "Index", 136005, nullptr, 0, "Cond", "[342, 4000]"},
    {"L_AllianceShop", "Index", 121009, nullptr, 0, "Result", "[102025, 1, 1]"},
    {"L_AllianceFundShop", "Index", 124011, nullptr, 0, "Cond", "[364, 37500]"},
    {"L_AllianceFundShop", "Index", 124030, nullptr, 0, "Result", "[121035, 1, 1]"},
    {"L_FortressShop", "Index", 137014, nullptr, 0, "Cond", "[362, 35000, 375, 9000]"},
    {"L_FortressShop", "Index", 137021, nullptr, 0, "LimitCount", "[5, 5]"},
    {"L_FortressShopLimit", "ShopID", 137024, nullptr, 0, "FortressLvLimit", "9"},
    {"L_GoblinShop", "Index", 126010, nullptr, 0, "Result", "[342, 10, 1]"},
    {"L_GoblinShop", "Index", 126011, nullptr, 0, "LimitCount", "[1, 5]"},
    {"L_LimitShop", "Index", 129003, nullptr, 0, "Result", "[342, 100]"},
    {"L_PVPLostShop", "Index", 130004, nullptr, 0, "oldCond", "[342, 1200]"},
    {"L_TroopDeathShop", "Index", 132005, nullptr, 0, "Cond", "[342, 2400]"},
    {"L_GetGoldShop", "Index", 123006, nullptr, 0, "ShopState", "106"},
    {"L_HeroExchangeShop", "Index", 134007, nullptr, 0, "Cond", "[58007, 150, 10007, 0]"},
    {"L_HeroPiecesShop", "Index", 137502, nullptr, 0, "Cond", "[342, 23250]"},
    {"L_HeroPiecesShop", "Index", 137526, nullptr, 0, "Cond", "[342, 20925]"},
    {"L_HeroPiecesShop", "Index", 137527, nullptr, 0, "oldCond", "[342, 45000]"},
    {"L_HeroPiecesShop", "Index", 137500, nullptr, 0, "DetailTab", "null"},
    {"L_CityLvShop", "Index", 125001, nullptr, 0, "Cond", "[20000, 2]"},
    {"L_CityLvShop", "Index", 125034, nullptr, 0, "oldCond", "[342, 45]"},
    {"L_CityLvShop", "Index", 125029, nullptr, 0, "Result",
     "[75519, 1, 1, 42002, 1, 1, 45001, 2, 1, 42004, 2, 1, 43001, 2, 1]"},
    {"L_CityGrowPlan", "ID", 133004, "CityLv", 19, "Reward", "[342, 6000]"},
    {"L_GetGoldReward", "lv", 10, nullptr, 0, "exp", "10378"},
    {"L_GetGoldReward", "lv", 5, nullptr, 0, "reward",
     "[102003, 1, 1, 46200, 1, 1, 46002, 2, 1, 47400, 1, 1, 93002, 1, 1, 92002, 1, 1, 91002, 1, 1]"},
    // Tasks.
    {"L_Task", "TaskID", 60015, nullptr, 0, "Target", R"("3=0=20000=17")"},
    {"L_TaskIndex", "Index", 12, nullptr, 0, "techType", "3"},
    {"L_TaskIndex", "Index", 12, nullptr, 0, "BuildID", "20009"},
    {"L_TaskIndex", "Index", 5, nullptr, 0, "TaskID", "61013"},
    {"L_Task", "TaskID", 60033, nullptr, 0, "Target", R"("3=0=20000=35")"},
    {"L_Task", "TaskID", 60000, nullptr, 0, "PTID", "0"},
    {"L_DailyQuest", "Index", 65016, nullptr, 0, "Result", "[350, 1200, 341, 1500, 46002, 1]"},
    {"L_QuestRefresh", "Index", 1, nullptr, 0, "Cond", "[102002, 1]"},
    {"L_DailyQuest", "Index", 65010, nullptr, 0, "Result",
     "[350, 900, 341, 750, 357, 750, 358, 750, 359, 750, 360, 750]"},
    {"L_OnlineQuest", "Index", 69075, nullptr, 0, "NeedTime", "2550"},
    {"L_AllianceQuest", "Index", 68516, nullptr, 0, "Result", "[350, 5000, 362, 25000, 364, 25000, 56005, 1]"},
    {"L_Achievement", "AchievementID", 66102, nullptr, 0, "UnlockMedal", "[950, 1]"},
    {"L_Achievement", "AchievementID", 66104, nullptr, 0, "ReachedCond", R"("11=20006=16=3")"},
    {"L_Achievement", "AchievementID", 66110, nullptr, 0, "ReachedCond", R"("5=0=0=300000")"},
    {"L_AchievementMedal", "AchievementMedalID", 952, "Lv", 7, "AddProperty", "[412, 0.09]"},
    {"L_AchievementMedal", "AchievementMedalID", 950, "Lv", 10, "AddProperty", "[417, 0.15]"},
    {"L_AchievementMedal", "AchievementMedalID", 952, "Lv", 10, "AddProperty", "[412, 0.15]"},
    {"L_Achievement", "AchievementID", 66112, nullptr, 0, "UnlockMedal", "[951, 1]"},
    {"L_ChallengeTask", "TaskID", 4541, nullptr, 0, "Target", R"("4=2=50010=1")"},
    {"L_ChallengeTask", "TaskID", 4550, nullptr, 0, "Target", R"("30=0=300047=1")"},
    // A castle goal: kind 3 would open a research page.
    {"L_ChallengeTask", "TaskID", 4547, nullptr, 0, "Target", R"("11=20000=3=1")"},
    {"L_SoloEvent", "TaskID", 4016, nullptr, 0, "Target", R"("6=360=0=1000")"},
    {"L_SoloEvent", "TaskID", 4003, nullptr, 0, "Prize", R"("500=0=300")"},
    {"L_AllianceActivenessTask", "TaskID", 64013, nullptr, 0, "Reward", R"("372=0=20")"},
    {"L_AllianceActivenessTask", "TaskID", 64018, nullptr, 0, "MaxCount", "20"},
    {"L_NewEvent", "ID", 6014, nullptr, 0, "Stage", "[15, 15]"},
    // Alliance.
    {"L_CreateAllianceCond", "CityLv", 4, nullptr, 0, "CanCreate", "0"},
    {"L_CreateAllianceCond", "CityLv", 5, nullptr, 0, "CanCreate", "1"},
    {"L_AllianceGiftData", "lv", 9, nullptr, 0, "giftCount", "10"},
    {"L_AllianceActivenessReward", "Point", 160, nullptr, 0, "Reward", "[362, 10000, 364, 10000]"},
    {"L_AllianceLoyalReward", "Point", 50000, nullptr, 0, "Reward",
     "[97520, 3, 46005, 5, 90000, 5, 92000, 5, 91000, 5]"},
    {"L_AllianceTechnology", "Index", 59001, "Lv", 8, "UpgradeCond", "370000"},
    {"L_AllianceTechnology", "Index", 59002, "Lv", 3, "Unlockcond", "[59002, 2]"},
    {"L_AllianceTechnologyAddBuff", "TechnologyID", 59006, nullptr, 0, "NormalBuffCond", "[357, 80000, 362, 5000]"},
    {"L_AllianceTechnologyAddBuff", "TechnologyID", 59010, nullptr, 0, "SuperBuffCond", "null"},
    {"L_AllianceTechnologyDonate", "Index", 59010, nullptr, 0, "MiddleDonateConsume",
     "[341, 10000, 0.5, 342, 50, 0.5]"},
    {"L_RedPackData", "Limit", 10000, nullptr, 0, "MaxCount", "50"},
    // Event tables.
    {"L_Solo_Activity", "activityID", 16, nullptr, 0, "EventList", "4003"},
    {"L_AllianceActivity", "activityID", 27, nullptr, 0, "EventList",
     "[4030, 4031, 4032, 4033, 4034, 4035, 4036, 4037, 4038, 4039]"},
    {"L_AllianceActivationReward", "ActivityID", 27, "Activation", 100000, "Prize",
     "[90001, 5, 92000, 5, 91000, 5, 93000, 5, 94002, 5, 46003, 5]"},
    {"L_LimitChallenge", "ID", 6011, nullptr, 0, "Reward", "[345, 2000, 46005, 8, 46003, 8, 46002, 8]"},
    {"L_LimitChallenge", "ID", 6006, nullptr, 0, "Trigger", "[2, 6010, 0]"},
    {"L_LimitChallenge", "ID", 6000, nullptr, 0, "ListID", "4500"},
    {"L_LimitDrop", "SourceID", 300031, nullptr, 0, "LimitObject", "[55001, 5]"},
    {"L_OperateEvent", "EventID", 103, nullptr, 0, "TriggerCond", "[23, 0, 3, 3]"},
    {"L_TimeSlice", "SliceID", 18, nullptr, 0, "EndTime", R"("2015-02-25 23:59:59")"},
    {"L_OrderLevel", "Index", 4, nullptr, 0, "MaxLv", "99"},
    {"L_RedPackPrize", "lv", 27, nullptr, 0, "money", "1800"},
};

// Has no members of its own; deriving from TestWithParam<Spot> is what makes GetParam return a
// Spot. The parameterised cases run under the suite name "Tables/GivenValues", while the plain
// tests further down run under "GivenValues", so a filter for one name alone does not select both.
class GivenValues : public ::testing::TestWithParam<Spot> {};

// Runs once per entry of kSpots. A failed ASSERT ends only the case of that entry, so one missing
// row does not hide wrong values in other spots.
TEST_P(GivenValues, MatchTheDesignersFigures) {
    // The reference points at the parameter that the test framework holds for this case. The
    // strings inside a Spot are bare pointers, which works because the entries are built from
    // literals that last for the whole run; a pointer into a temporary string would dangle by now.
    const Spot& s = GetParam();
    const Table& t = loadTable(s.table);
    // Checked ahead of the look-up so that a table that did not load reports its own error, not a
    // row that seems to be missing.
    ASSERT_TRUE(t.ok()) << t.error();
    // Two keys are needed where the first one repeats. Science 59001 has a row for each level, so
    // its spot adds Lv 8, while shop row 120010 is named by Index alone and its level of 0 is
    // ignored. The second key need not be a level: L_AllianceActivationReward uses Activation
    // 100000. In L_GetGoldReward the column lv is itself the only key.
    auto row = spotcheck::hasLevel(s) ? t.find(s.keyColumn, s.key, s.levelColumn, s.level) : t.find(s.keyColumn, s.key);
    // Must hold before the next line reads through the result. The message gives the first key
    // only; the level, if there is one, shows in the name of the test and in its printed
    // parameter.
    ASSERT_TRUE(row) << s.table << " has no row " << s.keyColumn << " " << s.key;
    const Record* cell = row->cell(s.column);
    // A row without the column yields a null pointer, and a default Record is JSON null. Absent
    // cells thus compare equal to the expected text "null", as for Benefits of building 20002 at
    // level 4. A cell that is present and holds null passes in the same way.
    Record got = cell ? *cell : Record();
    // The expected text is JSON, so a string value needs quotes of its own inside the raw literal:
    // R"("20000_4")" is a string, while the bare characters 20000_4 would not parse. Lists must
    // agree in length, order and each element. A single number is not a list of one: EventList is
    // 4003 for activity 16 but a list of ten ids for activity 27.
    EXPECT_EQ(got, Record::parse(s.value)) << t.file() << " row " << row->index() + 1 << " column " << s.column;
    // Whole numbers stay whole numbers.
    Record expected = Record::parse(s.value);
    // JSON equality compares numbers by value, so 3000.0 would pass the check above against 3000.
    // This branch asks for the stored type as well, which matters to code that reads the cell as
    // an integer. It applies where the whole cell is one whole number; for a list such as [410,
    // 0.05] the expected value is an array and the branch is skipped.
    if (expected.is_number_integer()) {
        EXPECT_TRUE(got.is_number_integer()) << s.table << " " << s.column;
    }
}

// spotName turns the first entry into buildingdata_L_Build20000_20000_1_UpgradeReward_0. Test
// names must be unique and free of dots, hence the replaced characters and the position at the
// end. That position shifts for all later entries when one is inserted above them, so a saved
// filter should not depend on it.
INSTANTIATE_TEST_SUITE_P(Tables, GivenValues, ::testing::ValuesIn(kSpots), spotcheck::spotName);

// Asks the record itself whether the key exists. A spot that expects "null" could not tell a
// missing column from one that is there with a null value, and here the difference is the point.
TEST(GivenValues, TitanRowHasNoBenefitsColumnAtAll) {
    const Table& t = loadTable("buildingdata.L_Build20019");
    // The count must be right before row 0 is read, and it also fixes this building at a single
    // level, since topLevel in ReferenceIntegrityTest.cpp takes the row count for the highest
    // level.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FALSE(t.row(0).record().contains("Benefits"));
    // The counterpart that gives the check above its meaning: it shows that the same column name
    // does occur in another building's table. With a misspelt name the first check would pass
    // whatever the table held, and this one would fail.
    EXPECT_TRUE(loadTable("buildingdata.L_Build20011").row(0).record().contains("Benefits"));
}

// Sizes are exact, so adding or dropping a row in a listed table fails until the number here is
// changed too. This catches rows lost or doubled in places where no spot looks.
TEST(GivenValues, TableSizesOfCompleteTables) {
    // Some sizes tie in with other tests and have to move together with them. L_BattleTaskIndex is
    // also held to 67 in ReferenceIntegrityTest.cpp, and the 110 rows of L_AllianceTechnology
    // equal ten levels for each of the 11 rows of L_AllianceTechnologyDonate. For a building table
    // the size is its top level: 21 for building 20003, 35 for building 20000. The two buff shops
    // are listed apart because their sizes differ, 23 and 21.
    const std::pair<const char*, size_t> sizes[] = {
        {"L_BuffObjectShop", 23},
        {"L_BuffObjectShopKR", 21},
        {"L_AllianceFundShop", 31},
        {"L_FortressShop", 34},
        {"L_FortressShopLimit", 34},
        {"L_LimitShop", 4},
        {"L_GetGoldShop", 8},
        {"L_HeroExchangeShop", 8},
        {"L_HeroPiecesShop", 32},
        {"L_CityLvShop", 34},
        {"L_CityGrowPlan", 5},
        {"L_GetGoldReward", 10},
        {"L_AllianceQuest", 62},
        {"L_OnlineQuest", 76},
        {"L_QuestRefresh", 2},
        {"L_ChallengeTask", 51},
        {"L_SoloEvent", 28},
        {"L_AllianceActivenessTask", 20},
        {"L_CreateAllianceCond", 35},
        {"L_AllianceGiftData", 9},
        {"L_AllianceTechnologyAddBuff", 11},
        {"L_AllianceTechnologyDonate", 11},
        {"L_Solo_Activity", 16},
        {"L_AllianceActivity", 16},
        {"L_ActivationReward", 21},
        {"L_AllianceActivationReward", 21},
        {"L_LimitChallenge", 12},
        {"L_LimitDrop", 2},
        {"L_TimeSlice", 5},
        {"L_OrderLevel", 4},
        {"L_RedPackPrize", 8},
        {"buildingdata.L_Build20003", 21},
        {"buildingdata.L_Build20013", 21},
        {"buildingdata.L_BuildList", 26},
        {"L_ShopManager", 25},
        {"L_BattleTaskIndex", 67},
        {"L_AllianceTechnology", 110},
        {"buildingdata.L_Build20000", 35},
    };
    // EXPECT keeps the loop going, so one run reports each size that is off. The table name is
    // added to the message because the failing expression reads the same for each entry.
    for (auto [table, size] : sizes) EXPECT_EQ(loadTable(table).size(), size) << table;
}

// Reads the table through data() and text keys, not through rows and find, because what is checked
// is how the entries are keyed and that their numbers remain text.
TEST(GivenValues, AllianceBaseKeepsTextNumbersByPosition) {
    const Table& t = loadTable("L_AllianceBase");
    // Stops here with the loader's error if the table did not load, since the lines below reach
    // straight into its data.
    ASSERT_TRUE(t.ok()) << t.error();
    EXPECT_EQ(t.data().size(), 10u);
    // The key is the text "3", not the position 3 of an array. The value is text as well: JSON
    // "86" is not equal to the number 86, so a loader that turned such cells into numbers would
    // fail here.
    EXPECT_EQ(t.data().at("3").at("HeadCount"), "86");
    // The last of the ten entries, with a key of two digits. As text "10" sorts ahead of "3", so
    // an entry has to be fetched by its key and not by counting through the data in key order.
    EXPECT_EQ(t.data().at("10").at("EliteCount"), "99");
}

}  // namespace
