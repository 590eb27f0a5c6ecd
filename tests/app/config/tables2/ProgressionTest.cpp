// The levels of a thing cost and give more the higher they go, and no cost
// is zero or negative where a level has to be paid for.
#include "app/config/tables2/TableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tables2 {
namespace {

// One figure of a row, or nothing where the row does not count (the locked
// level 0 of a research, the top fortress level).
using Figure = std::function<std::optional<double>(const Json& row)>;

// One checked figure: the table to read, the columns that group and order its rows, and the
// function that takes the number out of a row. An empty key puts all rows into a single series; it
// must be "" and not null, because the test looks at its first character.
struct Progression {
    const char* name;
    const char* table;
    const char* key;    // the thing
    const char* level;  // its level column
    Figure figure;
    bool strict;  // strictly rising, or never falling
};

// gtest finds this operator through the parameter's namespace and prints the name in failure
// output; without it a parameter would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Progression& p) { return out << p.name; }

// Gives nothing when the column is missing, null, not a list or too short, so such a row is left
// out and does not fail. The presence check must come first, since operator[] on a const row may
// not be used with a missing key. A list [341, 500] gives 500 at index 1 and nothing at index 2.
std::optional<double> amountAt(const Json& row, const char* column, size_t index) {
    if (!row.contains(column) || !row[column].is_array() || row[column].size() <= index) return std::nullopt;
    return row[column][index].get<double>();
}

// The lambda keeps the pointer, not a copy of the text, so the column name must outlive the
// figure; the string literals used below do. A cell of another kind than a number makes get throw,
// which fails the test.
Figure cell(const char* column) {
    return [column](const Json& row) -> std::optional<double> {
        if (!row.contains(column) || row[column].is_null()) return std::nullopt;
        return row[column].get<double>();
    };
}

// The index counts single elements of the flat list, not pairs: index 9 of ResearchCond is its
// tenth element.
Figure listAmount(const char* column, size_t index) {
    return [column, index](const Json& row) { return amountAt(row, column, index); };
}

// A figure counted only from a level up: level 0 is a locked entry, and the
// first troop level costs no pieces.
Figure fromLevel(const char* levelColumn, int64_t first, Figure f) {
    // The level is tested before f runs, so f never reads a row below the first counted level.
    // With first = 2 the level 1 row yields nothing and the series starts at level 2. The level
    // column must be present in the row.
    return [levelColumn, first, f](const Json& row) -> std::optional<double> {
        if (row[levelColumn].get<int64_t>() < first) return std::nullopt;
        return f(row);
    };
}

// The first string of each entry becomes part of a gtest test name, so it must be unique and made
// of letters and digits.
const Progression kProgressions[] = {
    {"TroopPower", "L_Troops", "TroopsID", "level", cell("Power"), false},
    {"TroopHealth", "L_Troops", "TroopsID", "level", cell("HP"), false},
    {"TroopTrainingCost", "L_Troops", "TroopsID", "level", listAmount("RecruitCond", 1), false},
    {"TroopPiecesPerLevel", "L_Troops", "TroopsID", "level", fromLevel("level", 2, listAmount("Cond", 1)), false},
    {"IntensifyResetPrice", "L_TroopIntensive", "TroopID", "Lv", listAmount("ResetCond", 1), false},
    {"IntensifyPower", "L_TroopIntensive", "TroopID", "Lv", fromLevel("Lv", 1, cell("Power")), true},
    {"TurretHealth", "L_BatteryProperty", "BatteryID", "BatteryLv", cell("Hp"), true},
    {"TurretPower", "L_BatteryProperty", "BatteryID", "BatteryLv", cell("Power"), true},
    {"ResearchFood", "L_Technology", "Index", "Lv", fromLevel("Lv", 1, listAmount("ResearchCond", 1)), true},
    {"ResearchSilver", "L_Technology", "Index", "Lv", fromLevel("Lv", 1, listAmount("ResearchCond", 9)), true},
    {"ResearchTime", "L_Technology", "Index", "Lv", fromLevel("Lv", 1, cell("ResearchTime")), true},
    {"ResearchBonus", "L_Technology", "Index", "Lv", listAmount("Result", 1), true},
    {"HeroSkillBonus", "L_HeroSkill", "Index", "Lv", fromLevel("Lv", 1, listAmount("Result", 1)), true},
    {"TitanExperience", "L_Titan", "TitanID", "Lv", cell("Exp"), true},
    {"TitanHealth", "L_Titan", "TitanID", "Lv", cell("HP"), true},
    {"TitanSkillSilver", "L_TitanSkill", "Index", "Lv", listAmount("ResearchCond", 3), true},
    {"TitanSkillBonus", "L_TitanSkill", "Index", "Lv", listAmount("Result", 1), true},
    {"CardBonus", "L_TitanTechCard_LevelProperty", "CardID", "CardLv", listAmount("Benefits", 1), true},
    {"FortressExperience", "L_FortressBaseConfig", "", "FotressLv",
     [](const Json& row) -> std::optional<double> {
         // A zero passed on as a figure would fail both the above-zero check and the strict rise,
         // so that row is dropped from the series.
         double need = row["NeedExp"].get<double>();
         if (need == 0) return std::nullopt;  // the top level needs none
         return need;
     },
     true},
    {"FortressHelpers", "L_FortressBaseConfig", "", "FotressLv", cell("MaxHelpCount"), true},
    {"ChestUnlockByQuality", "L_ChestInfo", "", "ID", cell("UnlockTime"), false},
};

class LevelProgression : public ::testing::TestWithParam<Progression> {};

// Works in two passes: it first sorts the figures of the table into one series per thing, then
// walks each series and compares neighbours. Because the maps do the sorting, the order of rows in
// the table does not matter here.
TEST_P(LevelProgression, RisesWithTheLevel) {
    const Progression& p = GetParam();
    // per thing: level -> figure, in level order
    std::map<int64_t, std::map<int64_t, double>> series;
    for (const Json& row : tableFile(p.table)) {
        auto value = p.figure(row);
        // A skipped row leaves a gap, and the next counted level is compared with the last one
        // that had a figure: with level 2 skipped, level 3 is held against level 1.
        if (!value) continue;
        int64_t key = *p.key ? row[p.key].get<int64_t>() : 0;
        int64_t level = row[p.level].get<int64_t>();
        if (std::string(p.table) == "L_ChestInfo") {  // quality within each grade
            // The chest id carries both parts: 138011 gives key 13801 and level 1, 138104 gives
            // key 13810 and level 4. Qualities are thus compared only between chests that share
            // all digits but the last.
            key = level / 10;
            level %= 10;
        }
        // A second row for the same thing and level replaces the first.
        series[key][level] = *value;
    }
    // Without this a table that yields no figures would pass, since the loops below would have
    // nothing to compare.
    ASSERT_FALSE(series.empty()) << p.name;
    for (const auto& [key, levels] : series) {
        // Points at the previous value inside the map, which is not changed during the walk; null
        // marks the first level, which has nothing to be compared with.
        const double* before = nullptr;
        int64_t beforeLevel = 0;
        for (const auto& [level, value] : levels) {
            EXPECT_GT(value, 0) << p.name << " of " << key << " at level " << level;
            if (before) {
                if (p.strict)
                    EXPECT_GT(value, *before)
                        << p.name << " of " << key << ": level " << level << " against " << beforeLevel;
                else
                    EXPECT_GE(value, *before)
                        << p.name << " of " << key << ": level " << level << " against " << beforeLevel;
            }
            // Moves on even after a failed comparison, so a single dip is reported once: 10, 5, 7
            // fails at 5 and not again at 7.
            before = &value;
            beforeLevel = level;
        }
    }
}

// The generator names each case after its entry, as in
// Tables/LevelProgression.RisesWithTheLevel/TroopPower, so one figure can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Tables, LevelProgression, ::testing::ValuesIn(kProgressions),
                         [](const auto& info) { return std::string(info.param.name); });

// Forging costs, times and the wear level grow together.
TEST(Progression, ForgingCostsGrowWithTheWearLevel) {
    // Only the maximum of each wear level is compared with the next level, so a cheap recipe at a
    // high level is allowed as long as the dearest one rises.
    std::map<int64_t, std::pair<double, double>> dearest;  // wear level -> most silver, longest time
    for (const Json& recipe : tableFile("L_MergeEquip")) {
        // A recipe's Index is the id of the equipment it makes; the wear level stands in that
        // equipment's row, not in the recipe.
        const Json* piece = findRow(tableFile("L_EquipmentInfo"), "EquipmentID", recipe["Index"].get<int64_t>());
        ASSERT_NE(piece, nullptr) << recipe.dump();
        // The first recipe of a wear level creates the entry with both values at 0, which any
        // positive cost or time then replaces.
        auto& [silver, seconds] = dearest[(*piece)["Lv"].get<int64_t>()];
        // The amount in Cond[1] may be compared as silver only while the good named first is 341.
        ASSERT_EQ(recipe["Cond"][0], 341) << recipe.dump();
        EXPECT_GT(recipe["Cond"][1].get<double>(), 0) << recipe.dump();
        silver = std::max(silver, recipe["Cond"][1].get<double>());
        seconds = std::max(seconds, recipe["NeedTime"].get<double>());
    }
    std::pair<double, double> before{0, 0};
    for (const auto& [level, most] : dearest) {
        EXPECT_GT(most.first, before.first) << "silver at wear level " << level;
        EXPECT_GT(most.second, before.second) << "time at wear level " << level;
        before = most;
    }
}

// Along the story the enemy's power grows zone by zone.
TEST(Progression, StoryEnemiesGrowZoneByZone) {
    // Zones are compared in the order of the file, with no sorting by id, so moving rows of
    // L_ZoneChapter can change the outcome.
    const Json& troops = tableFile("L_Troops");
    double before = 0;
    for (const Json& zone : tableFile("L_ZoneChapter")) {
        if (zone["ChapterID"].get<int64_t>() >= 319000) continue;  // explore chapters stand apart
        double power = 0;
        const Json& army = zone["TroopList"];
        // The list is flat triplets of troop id, level and count. The bound k + 2 keeps all three
        // reads inside it; an incomplete triplet at the end is not read.
        for (size_t k = 0; k + 2 < army.size(); k += 3) {
            const Json* troop =
                findRow(troops, "TroopsID", army[k].get<int64_t>(), "level", army[k + 1].get<int64_t>());
            ASSERT_NE(troop, nullptr) << zone["ZoneID"] << " names " << army[k] << " at level " << army[k + 1];
            // Power counts per soldier: 100 troops of power 2 and 10 of power 5 add up to 250.
            power += (*troop)["Power"].get<double>() * army[k + 2].get<double>();
        }
        // Equal power in neighbouring zones passes; only a drop fails.
        EXPECT_GE(power, before) << zone["ZoneID"];
        before = power;
    }
}

// A bigger purchase gives more gold, and a first purchase twice the gold.
TEST(Progression, PackagesGiveMoreGoldForMoreMoney) {
    // Keyed by price, so the second loop runs from the cheapest tier up whatever the row order. Of
    // several rows with one price the last counts.
    std::map<int64_t, int64_t> goldByTier;
    for (const Json& p : tableFile("L_RechargeInfo")) {
        const int64_t gold = p["RToAmount"][1].get<int64_t>();
        const int64_t tier = p["ROriginalAmount"].get<int64_t>();
        // Rows with count 0 are held to the doubling rule, where a ScalesAmount of 100 needs 200
        // gold, and are then kept out of the tiers, where their doubled gold would distort the
        // comparison between prices.
        if (p["RechargeCount"] == 0) {
            EXPECT_EQ(p["ScalesAmount"].get<int64_t>() * 2, gold) << p.dump();
            continue;
        }
        goldByTier[tier] = gold;
    }
    int64_t before = 0;
    for (const auto& [tier, gold] : goldByTier) {
        EXPECT_GT(gold, before) << tier;
        before = gold;
    }
}

}  // namespace
}  // namespace tables2
