// The form of each table: its row count, the designers' column names in
// their order (every row names every column; an absent cell is written as
// null, never left out, renamed or moved) and the uniqueness of its key.
#include "app/config/tables2/TableFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tables2 {
namespace {

// One expected table. The entries of kShapes fill these members by position, and table, key and
// level are all plain strings, so reordering the members would still compile while giving the
// tests the wrong names.
struct Shape {
    // Serves both as the name handed to tableFile and as the last part of the test's name, so it
    // must be unique in kShapes and hold just letters, digits and underscores.
    const char* table;
    // Exact count, not a minimum: a row added to or dropped from a table needs the same change
    // here.
    size_t rows;
    // Named on its own because the key need not come first: L_ThroneWarConfig is keyed by
    // WinnerTitle, its fourth column.
    const char* key;    // key column
    // Must never be null, since the key test reads its first character to learn whether a second
    // key part exists.
    const char* level;  // level column that completes the key, or ""
    // The full ordered list, with the key and level columns included at their own places; in
    // L_Troops, level comes 25th.
    std::vector<std::string> columns;
};

// googletest finds this operator through the namespace of Shape and uses it to print the parameter
// of a failing test. Without it the report would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Shape& s) { return out << s.table; }

// Adds nothing to the googletest base: a shape arrives through GetParam, and the tests share no
// state between shapes.
class TableShape : public ::testing::TestWithParam<Shape> {};

// Checks from the outside in: the file is an array, the count fits, each row is an object, and its
// columns match. A failed ASSERT ends the test for this table alone; the other tables still run as
// tests of their own.
TEST_P(TableShape, HasItsRowsInTheDesignersColumns) {
    const Shape& s = GetParam();
    const Json& rows = tableFile(s.table);
    ASSERT_TRUE(rows.is_array()) << s.table << " is not an array of rows";
    // A wrong count is recorded without stopping, so the columns of the rows that do exist are
    // still compared in the same run.
    EXPECT_EQ(rows.size(), s.rows) << s.table;
    // Runs to the actual size and not to s.rows, so a table that is too short is never indexed
    // past its end.
    for (size_t r = 0; r < rows.size(); ++r) {
        // Messages count rows from 1: index 0 is reported as row 1.
        ASSERT_TRUE(rows[r].is_object()) << s.table << " row " << r + 1;
        std::vector<std::string> columns;
        // Takes the names in the order in which Json iterates them, so the check needs a Json type
        // that keeps the order of the file. One that sorts its keys would put Cond before Index in
        // L_Object and fail. The cell is not looked at, which is why a null counts as present.
        for (const auto& [column, cell] : rows[r].items()) columns.push_back(column);
        // Comparing whole vectors catches a missing, extra, renamed or moved column in one step.
        // ASSERT stops at the first bad row; otherwise one renamed column in L_Object could be
        // reported 1078 times.
        ASSERT_EQ(columns, s.columns) << s.table << " row " << r + 1
                                      << ": every column in the designers' order, absent cells as null";
    }
}

// A key is whole when each of its parts is present as an integer, and unique when no two rows
// share the same pair of key and level. Column order plays no part here, since cells are looked up
// by name.
TEST_P(TableShape, KeyIsWholeAndUnique) {
    const Shape& s = GetParam();
    // Holds the (key, level) pairs met so far in this table. Pairs keep the parts apart, so (1,
    // 12) and (11, 2) can't be confused, as they could be if joined into one text.
    std::set<std::pair<int64_t, int64_t>> seen;
    for (const Json& row : tableFile(s.table)) {
        // contains must come first: row is const, so indexing it can't create a missing column and
        // needs one that exists. A null or a string fails the integer test, and ASSERT leaves
        // before the get calls below.
        ASSERT_TRUE(row.contains(s.key) && row[s.key].is_number_integer()) << s.table << ": " << row.dump();
        // Stays 0 on each row of a table without a level column, so there the key alone has to be
        // unique.
        int64_t level = 0;
        // An empty string starts with its terminator, which reads as false and skips the second
        // key part.
        if (*s.level) {
            ASSERT_TRUE(row.contains(s.level) && row[s.level].is_number_integer()) << s.table << ": " << row.dump();
            level = row[s.level].get<int64_t>();
        }
        // emplace reports false in second when the pair is already in the set. With a level
        // column, (7, 1) and (7, 2) both go in, while another (7, 1) fails. EXPECT lets the loop
        // go on and list each repeated row.
        EXPECT_TRUE(seen.emplace(row[s.key].get<int64_t>(), level).second)
            << s.table << ": key repeated in " << row.dump();
    }
}

// Ends a test's name with its table, as in Tables/TableShape.KeyIsWholeAndUnique/L_Object, so one
// table can be picked with a filter. By default googletest would number the shapes, and the
// numbers would shift with each entry inserted.
std::string shapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.table; }

// Builds the 17 column names of L_VIPData: Vip_cate, then Lv0 to Lv15 in ascending order, as the
// column test compares order too.
std::vector<std::string> vipDataColumns() {
    std::vector<std::string> columns{"Vip_cate"};
    // The upper bound is inclusive: 0 to 15 gives sixteen level columns, as many as the rows
    // expected of L_VIPLevel.
    for (int lv = 0; lv <= 15; ++lv) columns.push_back("Lv" + std::to_string(lv));
    return columns;
}

// Column names are compared letter for letter, so they keep the spelling of the data: FotressLv in
// L_FortressBaseConfig but FortressLv in L_FortressDonate, Unlockcond in L_Technology but
// UnlockCond in L_HeroSkill. Tidying a name here alone makes its table fail. A fourth value other
// than "" marks a table whose first key part may repeat, such as L_HeroSkill, where Index and Lv
// together identify a row.
const Shape kShapes[] = {
    // items
    {"L_Object", 1078, "Index", "", {"Index", "Cond", "Result", "SellResult", "Interval"}},
    {"L_BuffObject", 65, "ObjID", "", {"ObjID", "Cond", "NeedTime", "Result", "SellResult", "Type", "Ratio"}},
    {"L_StoreHouse", 11, "Index", "", {"Index", "ObjectCate", "ItemCount"}},
    {"L_ObjectGroupSet", 46, "Index", "", {"Index", "Count", "Unlimited"}},
    {"L_ReplaceCond", 20, "Index", "", {"Index", "Count", "Replace"}},
    {"L_Voucher", 4, "VoucherID", "", {"VoucherID", "Ratio"}},
    {"L_ObjectNotForSale", 24, "ObjID", "", {"ObjID"}},
    {"L_UnlockTechID", 23, "ObjID", "", {"ObjID"}},
    {"L_PrivateObject", 8, "Index", "", {"Index", "Result"}},
    // world map
    {"L_ResourceGather",
     32,
     "BlockID",
     "",
     {"BlockID", "Lv", "BaseGatherSpeed", "TotalResource", "Reward", "count", "lvRate"}},
    {"L_Monster",
     16,
     "BlockID",
     "",
     {"BlockID", "Lv", "Troop", "Reward", "count", "Time", "BeginTime", "EndTime", "RefreshTime", "EndRefreshTime",
      "ExpRatio", "lvRate"}},
    {"L_ProtectBlock", 120, "Index", "", {"Index", "Pos"}},
    {"L_MarchIcon", 11, "Index", "", {"Index", "id", "time", "liveTime", "Free", "Unlock", "buffList"}},
    // fortress and throne
    {"L_FortressBaseConfig",
     20,
     "FotressLv",
     "",
     {"FotressLv", "NeedExp", "MaxHelpCount", "FortressCountLimit", "BuyCountLimit", "BatteryCountLimit",
      "DailyWelfare", "UnitYield", "ProtectedTime", "NpcRecroveyPrectent", "ArmyCoinTime", "FortressCoinTime",
      "NPCRecroveryTime", "npcTroops", "SphereRange", "SuperResourceCountLimit", "TurretLvLimit",
      "SuperResourceLvLimit"}},
    {"L_FortressDonate",
     20,
     "FortressLv",
     "",
     {"FortressLv", "NormalCond", "NormalAddExp", "MiddleCond", "MiddleAddExp", "NormalReward", "MiddleReward"}},
    {"L_FortressInWorldMap", 23, "id", "", {"id", "initLv", "pointX", "pointY"}},
    {"L_TurretBaseConfig", 10, "turretLv", "", {"turretLv", "npcTroopList", "lifetime", "attackTime", "range", "cost"}},
    {"L_Throne", 1, "BlockID", "", {"BlockID", "Pos", "AddExploitInterval", "Exploit", "NPCTroop", "ExpRatio"}},
    {"L_Subcamp", 4, "BlockID", "", {"BlockID", "Pos", "AddExploitInterval", "Exploit", "NPCTroop", "ExpRatio"}},
    {"L_ThroneNpc",
     4,
     "ID",
     "",
     {"ID", "Position", "AtttackInterval", "RefreshInterval", "AtkTroops", "DefTroops", "ExpRatio"}},
    {"L_ThroneWarTitle", 17, "TitleID", "", {"TitleID", "BuffItemID", "Count", "Level"}},
    {"L_ThroneWarConfig",
     1,
     "WinnerTitle",
     "",
     {"BeginTime", "WarInterval", "ProtectionInterval", "WinnerTitle", "TaxRate", "DailyTaxCount",
      "InitResurrectionRate", "AddResurrectionRateInterval", "AddResurrectionRate", "MaxResurrectionRate",
      "HonorExchange", "KillExchange"}},
    {"L_ThroneWarHonor", 16, "HonorID", "", {"HonorID", "BuffItem", "Count"}},
    {"L_ThroneWarRanking", 10, "Ranking", "", {"Ranking", "Reward"}},
    // campaign
    {"L_ZoneChapter",
     207,
     "ZoneID",
     "",
     {"ZoneID", "ChapterID", "UnlockCond", "EnterCond", "SweepCond", "TroopList", "BaseReward", "Vitality", "Type",
      "exploreNum", "ExpRatio"}},
    {"L_CrossReward", 36, "ChapterID", "StarNum", {"ChapterID", "StarNum", "CrossReward"}},
    {"L_FullStarReward", 5, "Index", "", {"Index", "ChapterStar", "Reward"}},
    // troops
    {"L_Troops", 600, "TroopsID", "level", {"TroopsID",       "Cond",        "Cate",
                                            "RecruitCond",    "CureCond",    "RecruitTime",
                                            "AtkRank",        "DefRank",     "HPRank",
                                            "SpeedRank",      "Upkeep",      "Power",
                                            "Load",           "HP",          "Attack",
                                            "RangeAttack",    "SiegeAttack", "Defence",
                                            "AttackInterval", "Inhibit",     "InstantCraft",
                                            "Resistance",     "BattleSpeed", "Range",
                                            "level",          "ExProperty",  "PriorityTargetTroopTrpe",
                                            "PriorityTarget", "Popul"}},
    {"L_TroopIntensive",
     660,
     "TroopID",
     "Lv",
     {"TroopID", "Lv", "NeedExp", "AddResult", "MaxBuffMap", "Power", "ResetCond"}},
    {"L_BatteryProperty", 70, "BatteryID", "BatteryLv", {"BatteryID",   "BatteryLv", "BatteryType",    "AutoRepair",
                                                         "RepairCond",  "TimeVal",   "Power",          "Load",
                                                         "Hp",          "Attack",    "RangAttack",     "SiegeAttack",
                                                         "TitanAttack", "Defence",   "AttackInterval", "BattleSpeed",
                                                         "Range",       "Inhibit",   "Resistance",     "ExPropertyList",
                                                         "Popul"}},
    {"L_TroopProtectCost", 3, "Index", "", {"Index", "Time", "Cond", "Need"}},
    {"L_TroopType", 63, "ID", "", {"ID", "Type", "Race"}},
    {"L_SpeedUpBattleQueue", 2, "itemID", "", {"itemID", "SpeedUpRate"}},
    // heroes
    {"L_HeroExp", 69, "HeroLv", "", {"HeroLv", "Exp", "Reward"}},
    {"L_HeroProperty", 12, "Index", "", {"Index", "Post", "Cate"}},
    {"L_HeroSkill",
     240,
     "Index",
     "Lv",
     {"Index", "Lv", "UnlockCond", "ResearchCond", "ResearchTime", "Result", "InstantCraft", "Cate"}},
    {"L_HeroStarData", 65, "HeroID", "Star", {"HeroID", "Star", "SkillIDList", "UpCond"}},
    {"L_SkillData",
     65,
     "ID",
     "",
     {"ID", "Type", "TargetType", "CityPosition", "WhenTheTrigger", "Trigger", "Finish", "BuffList", "SkillType",
      "UseTime", "CDTime"}},
    {"L_Blackmail", 70, "HeroLv", "", {"HeroLv", "Money"}},
    {"L_BlackmailFee", 3, "Num", "", {"Num", "Fee"}},
    // research
    {"L_Technology",
     554,
     "Index",
     "Lv",
     {"Index", "Lv", "Unlockcond", "ResearchCond", "ResearchTime", "Result", "InstantCraft", "Cate"}},
    // titans, cards, cabinet
    {"L_Titan", 60, "TitanID", "Lv", {"TitanID",       "Lv",         "Exp",         "Reward",
                                      "Cate",          "CureCond",   "CureTime",    "GroundAtkRank",
                                      "SkyAtkRank",    "DefRank",    "HPRank",      "SpeedRank",
                                      "Upkeep",        "Power",      "Load",        "HP",
                                      "GroundAttack",  "SkyAttack",  "SiegeAttack", "GroundAttackBuff",
                                      "SkyAttackBuff", "HPBuff",     "Defence",     "AttackInterval",
                                      "Inhibit",       "Resistance", "BattleSpeed", "Range"}},
    {"L_TitanReform", 8, "TitanID", "Num", {"TitanID", "Num", "GroundAttackBuff", "SkyAttackBuff", "HPBuff", "Cond"}},
    {"L_TitanSkill",
     100,
     "Index",
     "Lv",
     {"Index", "Lv", "UnlockCond", "ResearchCond", "ResearchTime", "Result", "InstantCraft", "Cate", "TroopList"}},
    {"L_TitanTechCard_Property", 96, "CardID", "", {"CardID", "Cate"}},
    {"L_TitanTechCard_LevelProperty", 960, "CardID", "CardLv", {"CardID", "CardLv", "Benefits", "CrossBenefits"}},
    {"L_TitanTechCard_Exp", 44, "Color", "CardLv", {"Color", "CardLv", "Exp"}},
    {"L_TitanTechCard_DrawData", 4, "type", "times", {"type", "times", "cond", "check", "free"}},
    {"L_TitanTechCard_Config", 3, "ConfigID", "", {"ConfigID", "Data1", "Data2", "Data3"}},
    {"L_Cabinet", 12, "CabinetID", "", {"CabinetID", "UnlockCond", "Benefit", "Cate"}},
    {"L_Cabinet_TitanTechCardSlot", 12, "SlotID", "", {"SlotID", "Cate", "LimitedColor"}},
    // equipment and gems
    {"L_EquipSlot", 6, "Index", "", {"Index", "TypeList"}},
    {"L_EquipmentInfo", 864, "EquipmentID", "", {"EquipmentID", "Lv", "Limit", "Property", "HeroCate"}},
    {"L_EquipmentSuit", 108, "SuitID", "", {"SuitID", "Type", "EquipID", "Property", "Lv"}},
    {"L_GemInfo", 210, "GemID", "", {"GemID", "Lv", "Property", "Type"}},
    {"L_GemSlot", 3, "Index", "", {"Index", "TypeList"}},
    {"L_GemDownCate", 4, "cate", "", {"cate", "cond", "lv"}},
    {"L_MergeEquip", 216, "Index", "", {"Index", "Cond", "NeedTime", "Reward", "MergeResult", "InstantCraft"}},
    {"L_MergeGem", 273, "Index", "", {"Index", "Cond", "Rate"}},
    {"L_ReplaceMaterial", 28, "White", "", {"White", "Green", "Blue", "Purple", "Orange", "Red"}},
    {"L_BreakEquip", 4, "Color", "", {"Color", "BreakRate"}},
    // chests
    {"L_ChestInfo",
     40,
     "ID",
     "",
     {"ID", "gold", "RegularDrop", "HRandomTimes", "HeroRandom", "MRandomTimes", "MateriaRandom", "GRandomTimes",
      "GemRandom", "LvRange", "MLvRange", "UnlockTime"}},
    {"L_ChestAwardInfo", 25, "ID", "", {"ID", "AwardType", "Award"}},
    {"L_ChestDropout",
     10,
     "ID",
     "",
     {"ID", "BoxID", "PVPLv", "PVPLost", "PVELv", "PVELost", "HeroTowerLv", "Integral"}},
    {"L_ChestConfig", 11, "ID", "", {"ID", "Data1", "Data2", "Data3", "Data4", "Data5", "Data6", "Note"}},
    // VIP and daily login
    {"L_VIPLevel", 16, "Lv", "", {"Lv", "Exp", "Reward", "Benefits"}},
    {"L_VIPData", 5, "Vip_cate", "", vipDataColumns()},
    {"L_DailyLoginReward", 22, "ID", "Day", {"ID", "Day", "Reward"}},
    // avatars, filter words, roulette, recharge
    {"L_Avatar", 21, "Index", "", {"Index", "avararID", "enabled", "vip", "hero"}},
    {"L_LeachKeyWord", 89, "Index", "", {"Index", "Key"}},
    {"L_Roulette", 16, "ID", "Index", {"ID", "Index", "BaseReward", "ExReward", "Rate", "Rank"}},
    {"L_RechargeInfo",
     12,
     "Id",
     "",
     {"Id", "Rtype", "Scales", "ROriginalAmount", "RToAmount", "ROther", "FirstRate", "RechargeCount", "ExtraBonus",
      "ExtraDays", "Fixed", "BeginTime", "EndTime", "ActivityID", "productID", "LimitCount", "ScalesAmount",
      "ActivityFlag"}},
};
// Runs both tests above once for each entry of kShapes, so a new table needs just a new entry. The
// TEST_P bodies do not run without an instantiation.
INSTANTIATE_TEST_SUITE_P(Tables, TableShape, ::testing::ValuesIn(kShapes), shapeName);

}  // namespace
}  // namespace tables2
