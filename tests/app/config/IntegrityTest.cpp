// Authoring checks over every table shipped under res/config: these catch a
// slip in a designer's table (a repeated key, a shop row outside its block, a
// missing level) before a reader meets it at run time.
#include "app/config/TableLoader.h"

#include "platform/core/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace varo::config;
using plat::Record;

// These modules hold a record instead of a list of rows. rowModules leaves them out, and the shape
// test below demands an object from them, so a new table of that kind has to be entered here.
const std::set<std::string> kNonRowModules = {"itemID", "L_IllegalWords", "L_AllianceBase"};

// Tables whose key is completed by a column other than the one after it:
// the growth plan's stages, and the building level tables, whose placement
// class stands between the building and its level.
std::string levelColumnOverride(const std::string& module) {
    if (module == "L_CityGrowPlan") return "CityLv";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. It also fits L_BuildList, but the answer counts only for a table whose first column
    // repeats.
    if (module.rfind("buildingdata.L_Build", 0) == 0) return "Lv";
    // An empty name means no override, and the caller then falls back to the second column.
    return {};
}

std::vector<std::string> rowModules() {
    std::vector<std::string> out;
    for (const std::string& m : listTableModules()) {
        if (!kNonRowModules.count(m)) out.push_back(m);
    }
    return out;
}

// The columns of the first row as written in the file (the loaded record
// sorts its keys).
std::vector<std::string> columnOrder(const std::string& module) {
    std::vector<std::string> out;
    std::string bytes;
    // An unreadable file gives an empty order, as does one that is malformed or has no object as
    // its first row. Callers skip such a table.
    if (!plat::readFile(tableFile(module), bytes)) return out;
    // With exceptions turned off, malformed text yields a discarded value that is not an array, so
    // the next line catches it.
    auto ordered = nlohmann::ordered_json::parse(bytes, nullptr, false);
    if (!ordered.is_array() || ordered.empty() || !ordered[0].is_object()) return out;
    for (auto& [name, value] : ordered[0].items()) out.push_back(name);
    return out;
}

// Joins the cells of the given columns into one comparable text, so a row with 3 and 2 gives
// "3/2/". Cells are dumped as JSON, which keeps the number 5 apart from the text "5", and a
// missing column, written without quotes, apart from any string cell.
std::string keyText(const Record& row, const std::vector<std::string>& columns) {
    std::string out;
    for (const auto& c : columns) out += (row.contains(c) ? row.at(c).dump() : "absent") + "/";
    return out;
}

bool uniqueBy(const Table& t, const std::vector<std::string>& columns) {
    std::set<std::string> seen;
    for (const Record& row : t.data()) {
        // insert reports false in second when the key text is already there, so the first repeat
        // settles the answer.
        if (!seen.insert(keyText(row, columns)).second) return false;
    }
    return true;
}

// The tests below loop over this list and would pass without checking anything if it came back
// empty.
TEST(TableIntegrity, TablesAreFound) { EXPECT_GT(listTableModules().size(), 50u); }

// Uses EXPECT throughout, so one broken table does not hide the state of the others.
TEST(TableIntegrity, EveryFileParsesToRowsOrItsOwnShape) {
    for (const std::string& m : listTableModules()) {
        const Table& t = loadTable(m);
        EXPECT_TRUE(t.ok()) << t.error();
        if (kNonRowModules.count(m)) {
            EXPECT_TRUE(t.data().is_object()) << m << " keeps a record shape";
        } else {
            EXPECT_TRUE(t.isRows()) << m << " must be a list of rows";
        }
    }
}

// The key column is in every row, and no two column names of a table differ
// only in case (a "lv" row in an "Lv" table would be read as having no level).
TEST(TableIntegrity, ColumnNamesAreConsistentWithinATable) {
    for (const std::string& m : rowModules()) {
        const Table& t = loadTable(m);
        std::vector<std::string> order = columnOrder(m);
        // No column order means no key column to look for.
        if (order.empty()) continue;
        std::map<std::string, std::string> byFoldedName;
        for (const Row& r : t.rows()) {
            EXPECT_TRUE(r.record().contains(order[0]))
                << t.file() << " row " << r.index() + 1 << " lacks the key " << order[0];
            for (auto& [name, value] : r.record().items()) {
                std::string folded = name;
                std::transform(folded.begin(), folded.end(), folded.begin(), ::tolower);
                // emplace keeps the first spelling met in the table. If row 1 has "Lv", the entry
                // is lv -> Lv; a later "lv" folds to the same entry, and the stored "Lv" then
                // differs from the name at hand. The map lives for one table, so different tables
                // may spell a column differently.
                auto [it, fresh] = byFoldedName.emplace(folded, name);
                EXPECT_EQ(it->second, name)
                    << t.file() << " row " << r.index() + 1 << " names both " << it->second << " and " << name;
            }
        }
    }
}

// A key is unique alone, or together with the level column that follows it.
TEST(TableIntegrity, KeysAreUniqueAloneOrWithTheirLevel) {
    for (const std::string& m : rowModules()) {
        const Table& t = loadTable(m);
        std::vector<std::string> order = columnOrder(m);
        if (t.size() == 0 || order.empty()) continue;
        // The key starts as the first column alone and is widened by one column only if that
        // repeats. A table with unique ids is thus never judged by its second column.
        std::vector<std::string> columns = {order[0]};
        if (!uniqueBy(t, columns)) {
            if (std::string level = levelColumnOverride(m); !level.empty()) {
                columns.push_back(level);
            } else if (order.size() > 1) {
                columns.push_back(order[1]);
            }
        }
        // Maps each key to the first row that had it. A third row with the same key is therefore
        // also reported against the first one; both row numbers are printed counting from 1.
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < t.size(); ++i) {
            auto [it, fresh] = seen.emplace(keyText(t.data()[i], columns), i);
            EXPECT_TRUE(fresh) << t.file() << " row " << i + 1 << " repeats the key " << it->first << " of row "
                               << it->second + 1;
        }
    }
}

// ---- Shops --------------------------------------------------------------------

const Table& registry() { return loadTable("L_ShopManager"); }

std::vector<std::string> shopTables() {
    std::vector<std::string> out;
    // A registry row without a csvname still adds an empty entry, so the list stays as long as the
    // registry and the lookups in the tests fail on it.
    for (const Row& r : registry().rows()) out.push_back(r.text("csvname").value_or(""));
    return out;
}

// The first row of each shop's block of ids.
const std::map<std::string, int64_t> kFirstRows = {
    {"L_Shop", 120000},
    {"L_AllianceShop", 121000},
    {"L_BuffObjectShop", 122000},
    {"L_GetGoldShop", 123000},
    {"L_AllianceFundShop", 124000},
    {"L_CityLvShop", 125001},
    {"L_BuildPrisonShop", 126500},
    {"L_BuildBattleHallShop", 126600},
    {"L_BuildTampleShop", 126700},
    {"L_GemGetMoreShop", 126900},
    {"L_MaterialGetMoreShop", 127000},
    {"L_HeroGetExpShop", 127100},
    {"L_VipGetExpShop", 127200},
    {"L_VipActivityShop", 127250},
    {"L_BattleSlotShop", 127300},
    {"L_GoblinShop", 126000},
    {"L_PVPLostShop", 130000},
    {"L_HeroDeathShop", 131000},
    {"L_TroopDeathShop", 132000},
    {"L_LimitShop", 129000},
    {"L_MarchIconBuffShop", 136000},
    {"L_HeroExchangeShop", 134000},
    {"L_FortressShop", 137000},
    {"L_HeroPiecesShop", 137500},
    {"L_TitanGetExpShop", 137350},
};

// Adding or removing a shop means changing the registry, the count of 25 and kFirstRows together,
// since the sizes are compared with one another.
TEST(ShopIntegrity, RegistryNamesTwentyFiveShopsThatResolve) {
    ASSERT_TRUE(registry().ok()) << registry().error();
    EXPECT_EQ(registry().size(), 25u);
    std::set<int64_t> indexes;
    for (const Row& r : registry().rows()) {
        auto index = r.integer("index");
        // ASSERT leaves the test here, because the lines below dereference the optional.
        ASSERT_TRUE(index);
        EXPECT_TRUE(indexes.insert(*index).second) << "shop index " << *index << " twice";
        // Both limits are included: 2500 and 2570 pass, 2571 fails.
        EXPECT_TRUE(*index >= 2500 && *index <= 2570) << *index;
        std::string csv = r.text("csvname").value_or("");
        EXPECT_TRUE(plat::fileExists(tableFile(csv))) << "csvname " << csv << " names no table";
        EXPECT_TRUE(loadTable(csv).ok()) << loadTable(csv).error();
    }
    EXPECT_EQ(shopTables().size(), kFirstRows.size());
}

TEST(ShopIntegrity, EveryIndexIsUniqueAcrossShopsAndInsideItsBlock) {
    // Blocks ordered by their first row; a shop's rows run from its first row
    // up to (not into) the next block, in ascending table order.
    std::vector<std::pair<int64_t, std::string>> blocks;
    for (const std::string& shop : shopTables()) {
        auto it = kFirstRows.find(shop);
        ASSERT_NE(it, kFirstRows.end()) << shop;
        blocks.emplace_back(it->second, shop);
    }
    // Pairs sort by their first member, so the blocks end up in order of id whatever the order in
    // the registry. Each block's end can then be read from its neighbour: L_CityLvShop starts at
    // 125001 and must stay below 126000, where L_GoblinShop starts.
    std::sort(blocks.begin(), blocks.end());
    std::map<int64_t, std::string> owner;
    for (size_t b = 0; b < blocks.size(); ++b) {
        auto [first, shop] = blocks[b];
        // The block with the highest first row has no neighbour and is left open at the top.
        int64_t end = b + 1 < blocks.size() ? blocks[b + 1].first : INT64_MAX;
        const Table& t = loadTable(shop);
        ASSERT_GT(t.size(), 0u) << shop;
        // Compares an optional with a number, so a first row without an Index fails as well.
        EXPECT_EQ(t.row(0).integer("Index"), first) << shop << " starts its block";
        // One below the first id, so that the first row passes the strictly-greater check.
        int64_t previous = first - 1;
        for (const Row& r : t.rows()) {
            // A missing Index becomes -1, which fails both the order and the block check instead
            // of slipping through.
            int64_t index = r.integer("Index").value_or(-1);
            EXPECT_GT(index, previous) << t.file() << " row " << r.index() + 1 << " is out of order";
            EXPECT_TRUE(index >= first && index < end)
                << t.file() << " row " << r.index() + 1 << ": " << index << " lies outside its block";
            // The map spans all registered shops, so an id used by two of them is reported with
            // both names.
            auto [it, fresh] = owner.emplace(index, shop);
            EXPECT_TRUE(fresh) << "Index " << index << " is in " << it->second << " and " << shop;
            previous = index;
        }
    }
    // The Korean buff shop sells the standard rows under their own ids.
    for (const Row& r : loadTable("L_BuffObjectShopKR").rows()) {
        // Relies on owner being filled by the loop above. An id that no shop has gets an empty
        // name from operator[], which does not equal L_BuffObjectShop and so fails.
        EXPECT_EQ(owner[r.integer("Index").value_or(0)], "L_BuffObjectShop") << r.integer("Index").value_or(0);
    }
}

TEST(ShopIntegrity, ShopRowsHaveTheShopColumns) {
    const std::set<std::string> base = {"Index",   "Cond",  "Result",      "LimitCount", "ShopState",
                                        "oldCond", "first", "firstResult", "DetailTab"};
    std::vector<std::string> tables = shopTables();
    // This table is not among those kFirstRows lists, so it is added by hand to have its columns
    // checked too.
    tables.push_back("L_BuffObjectShopKR");
    for (const std::string& shop : tables) {
        std::set<std::string> expected = base;
        if (shop == "L_FortressShop" || shop == "L_LimitShop") expected.insert("color");
        const Table& t = loadTable(shop);
        for (const Row& r : t.rows()) {
            std::set<std::string> columns;
            for (auto& [k, v] : r.record().items()) columns.insert(k);
            // The sets must be equal, so a missing column fails and so does an extra one. A new
            // shop column has to be added to base, or to the condition above if only some shops
            // have it.
            EXPECT_EQ(columns, expected) << t.file() << " row " << r.index() + 1;
            EXPECT_EQ(r.integers("LimitCount").size(), 2u) << t.file() << " row " << r.index() + 1;
            // Cond must hold an even number of values, as a list of pairs does; a list without
            // values passes.
            EXPECT_EQ(r.numbers("Cond").size() % 2, 0u) << t.file() << " row " << r.index() + 1;
        }
    }
}

// The three quest tables share one index by id.
TEST(TaskIntegrity, QuestIdsNeverCollide) {
    std::map<int64_t, std::string> owner;
    for (const char* table : {"L_DailyQuest", "L_AllianceQuest", "L_OnlineQuest"}) {
        for (const Row& r : loadTable(table).rows()) {
            // Catches an id repeated inside one table as well as across two. Rows without an Index
            // share -1, so the second of them is reported as a collision.
            auto [it, fresh] = owner.emplace(r.integer("Index").value_or(-1), table);
            EXPECT_TRUE(fresh) << "quest " << it->first << " is in " << it->second << " and " << table;
        }
    }
    // Keeps the test from passing on empty tables, which would have no ids to collide.
    EXPECT_GT(owner.size(), 100u);
}

// ---- Buildings ------------------------------------------------------------------

TEST(BuildingIntegrity, EveryListedBuildingHasLevelsOneToNWithoutGaps) {
    const Table& list = loadTable("buildingdata.L_BuildList");
    ASSERT_EQ(list.size(), 26u);
    std::set<std::string> tables;
    for (const std::string& m : listTableModules()) {
        // The list and model tables share the prefix of the level tables but have no number after
        // it. They must stay out of the set, because std::stoll below throws on a name that does
        // not go on with digits.
        if (m.rfind("buildingdata.L_Build", 0) == 0 && m != "buildingdata.L_BuildList" &&
            m != "buildingdata.L_BuildModel") {
            tables.insert(m);
        }
    }
    for (const Row& r : list.rows()) {
        // Goes from the list to the tables only. A level table that the list does not name is no
        // failure here, but its rows are still checked below.
        EXPECT_TRUE(tables.count("buildingdata.L_Build" + std::to_string(r.integer("BuildID").value_or(0))))
            << "L_BuildList row " << r.index() + 1 << " names a building without a level table";
    }
    for (const std::string& m : tables) {
        const Table& t = loadTable(m);
        // The building id is the rest of the module name, so buildingdata.L_Build12 gives 12, and
        // each row of that table must carry it as BuildID.
        int64_t id = std::stoll(m.substr(std::string("buildingdata.L_Build").size()));
        ASSERT_GT(t.size(), 0u) << m;
        for (const Row& r : t.rows()) {
            // Row indexes count from 0, so the first row must be level 1. Levels 1, 2, 4 fail at
            // the third row, which has to be 3; a repeated or misplaced level fails the same way.
            EXPECT_EQ(r.integer("Lv"), static_cast<int64_t>(r.index() + 1)) << t.file() << " row " << r.index() + 1;
            EXPECT_EQ(r.integer("BuildID"), id) << t.file() << " row " << r.index() + 1;
            // OnlyOne belongs to the building, not to the level, so all rows must agree with the
            // first.
            EXPECT_EQ(r.integer("OnlyOne"), t.row(0).integer("OnlyOne")) << t.file() << " row " << r.index() + 1;
        }
    }
}

// ---- Tables of the world map and the items ------------------------------------------

TEST(ItemIdIntegrity, RangesDoNotOverlap) {
    if (!plat::fileExists(tableFile("itemID"))) GTEST_SKIP() << "itemID is not shipped yet";
    const Table& t = loadTable("itemID");
    ASSERT_TRUE(t.ok()) << t.error();
    struct Range {
        int64_t begin, end;
        std::string name;
    };
    std::vector<Range> ranges;
    for (auto& [name, list] : t.data().items()) {
        ASSERT_TRUE(list.is_array()) << name;
        for (const Record& r : list) {
            ASSERT_TRUE(r.contains("BEGINID") && r.contains("ENDID")) << name << ": " << r.dump();
            // Ranges of all names go into one list, since an overlap between two names counts as
            // much as one inside a name.
            ranges.push_back({r.at("BEGINID").get<int64_t>(), r.at("ENDID").get<int64_t>(), name});
            EXPECT_LE(ranges.back().begin, ranges.back().end) << name << ": " << r.dump();
        }
    }
    // Once sorted by begin, comparing neighbours is enough: if each range starts after the one
    // before it has ended, no two can overlap. This needs begin <= end, which is checked above.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    for (size_t i = 1; i < ranges.size(); ++i) {
        // Both ends belong to a range, so 1-10 followed by 10-20 overlaps, while 11-20 passes.
        EXPECT_GT(ranges[i].begin, ranges[i - 1].end)
            << ranges[i - 1].name << " " << ranges[i - 1].begin << "-" << ranges[i - 1].end << " overlaps "
            << ranges[i].name << " " << ranges[i].begin << "-" << ranges[i].end;
    }
}

TEST(WorldMapIntegrity, ProtectBlockIsTheSquareAroundTheThrone) {
    if (!plat::fileExists(tableFile("L_ProtectBlock"))) GTEST_SKIP() << "L_ProtectBlock is not shipped yet";
    const Table& t = loadTable("L_ProtectBlock");
    ASSERT_TRUE(t.ok()) << t.error();
    std::vector<std::pair<int64_t, int64_t>> expected;
    for (int64_t x = 170; x <= 180; ++x) {
        for (int64_t y = 170; y <= 180; ++y) {
            // Leaves out the centre, 175,175, so the 11 by 11 square gives 120 positions.
            if (x != 175 || y != 175) expected.emplace_back(x, y);
        }
    }
    std::vector<std::pair<int64_t, int64_t>> got;
    for (const Row& r : t.rows()) {
        std::vector<int64_t> pos = r.integers("Pos");
        // Has to come before pos[0] and pos[1] are read.
        ASSERT_EQ(pos.size(), 2u) << t.file() << " row " << r.index() + 1;
        got.emplace_back(pos[0], pos[1]);
    }
    // Vectors compare in order, so the rows must also run as the loops above do, y within x:
    // 170,170, then 170,171, and so on.
    EXPECT_EQ(got, expected);
}

}  // namespace
