// Checks across tables: an id that one table names must exist where it is
// defined (a building level, a task, a medal level, an alliance-shop row),
// and the authored rows must keep the shape of the designers' progressions
// (costs and times that grow, levels without gaps, slots that fit the city).
#include "app/config/TableLoader.h"

#include "platform/core/Paths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using namespace varo::config;
using plat::Record;

// Follows ids from one shipped table to the rows that define them, so a dangling id or a broken
// progression fails a test here. Tables are read through loadTable, and topLevel is the common
// yardstick: a building level counts as reachable when it does not exceed the row count of that
// building's level table. Goals kept as text go through splitGoal, and empireGoals gathers them by
// task id for the task tests. The tests keep no state between them and can run in any order.
// EXPECT lets a loop go on to the next row, while ASSERT stands where a later line would index or
// dereference what was just checked.
std::vector<int64_t> splitGoal(const std::string& text) {
    std::vector<int64_t> out;
    std::stringstream in(text);
    // "3=0=20000=17" becomes {3, 0, 20000, 17}. Empty text yields no piece and so an empty vector,
    // which is why callers check the size before they index. A piece that does not start with a
    // number makes std::stoll throw, and the running test fails.
    std::string piece;
    while (std::getline(in, piece, '=')) out.push_back(std::stoll(piece));
    return out;
}

// ---- Buildings ----------------------------------------------------------------

std::vector<int64_t> listedAndShippedBuildings() {
    std::vector<int64_t> out;
    for (const std::string& m : listTableModules()) {
        const std::string prefix = "buildingdata.L_Build";
        // rfind with position 0 is a starts-with test. The list and model tables share the prefix
        // but end in a word, so std::stoll would throw on "List" or "Model" if they were let
        // through; "buildingdata.L_Build20003" leaves "20003" and gives 20003.
        if (m.rfind(prefix, 0) == 0 && m != "buildingdata.L_BuildList" && m != "buildingdata.L_BuildModel") {
            out.push_back(std::stoll(m.substr(prefix.size())));
        }
    }
    return out;
}

// Builds the module name from the id and does not check that the table exists. Callers take ids
// from listedAndShippedBuildings or ask topLevel first.
const Table& levelTable(int64_t building) { return loadTable("buildingdata.L_Build" + std::to_string(building)); }

// The highest level of a building type, 0 when it has no table.
int64_t topLevel(int64_t building) {
    // The file is looked for before the table is loaded, so an id without a table gives 0. Any
    // demand for level 1 or more then fails its comparison with topLevel, and no caller needs a
    // separate test for unknown buildings.
    if (!plat::fileExists(tableFile("buildingdata.L_Build" + std::to_string(building)))) return 0;
    // The row count stands for the highest level, which holds as long as a level table has one row
    // per level, counted from 1 without gaps. A table of 35 rows gives 35.
    return static_cast<int64_t>(levelTable(building).size());
}

// Both ends are included. Condition lists mix building ids with resources such as 357 and objects
// such as 102018, and this range picks out the pairs whose second number is a level. The city id
// 30000 of the model table lies outside it.
bool isBuilding(int64_t id) { return id >= 20000 && id <= 21999; }

TEST(BuildingReferences, TopLevelsFollowTheCastle) {
    // A lower bound, so the castle table may grow without a change here; the loop below then
    // allows the other buildings to grow with it.
    EXPECT_GE(topLevel(20000), 35);
    for (int64_t building : listedAndShippedBuildings()) {
        EXPECT_LE(topLevel(building), topLevel(20000)) << building << " rises above the castle";
    }
    // The locked area and the achievements ask for these levels.
    const Table& lock = loadTable("L_LockTag");
    for (const Row& r : lock.rows()) {
        std::vector<int64_t> cond = r.integers("UnlockCond");
        // Conditions are a flat list of id and amount in turn, hence the step of two. Writing i +
        // 1 < size() keeps both halves of a pair in range and also copes with an empty list, where
        // size() - 1 would wrap round to a huge unsigned number.
        for (size_t i = 0; i + 1 < cond.size(); i += 2) {
            if (isBuilding(cond[i])) {
                EXPECT_LE(cond[i + 1], topLevel(cond[i])) << "L_LockTag row " << r.index() + 1;
            }
        }
    }
}

// Every prerequisite names a building type with a level table that reaches
// the level asked, and no cost is zero or negative.
TEST(BuildingReferences, PrerequisitesNameReachableLevelsAndCostsArePositive) {
    for (int64_t building : listedAndShippedBuildings()) {
        const Table& t = levelTable(building);
        for (const Row& r : t.rows()) {
            // For building 20003 at level 1 the list starts 20002, 1, 357, 250: building 20002
            // must stand at level 1, and 250 of resource 357 are paid. The amount must be positive
            // for both sorts of pair, but only the building pair is held against a level table.
            std::vector<int64_t> cond = r.integers("BuildCond");
            if (building == 21005) continue;  // the goblin shop's single row holds 0, 0
            for (size_t i = 0; i + 1 < cond.size(); i += 2) {
                EXPECT_GT(cond[i + 1], 0) << t.file() << " row " << r.index() + 1 << " id " << cond[i];
                if (isBuilding(cond[i])) {
                    // topLevel gives 0 for a building without a table, so this also catches a
                    // prerequisite that names a building type nobody defined.
                    EXPECT_LE(cond[i + 1], topLevel(cond[i]))
                        << t.file() << " row " << r.index() + 1 << " needs " << cond[i] << " at a level it lacks";
                }
            }
        }
    }
}

// From level 2 on (the turrets and the bunker have odd first rows) each
// resource cost, the time and the power never fall from one level to the
// next.
TEST(BuildingReferences, CostsTimesAndPowerGrowWithTheLevel) {
    for (int64_t building : listedAndShippedBuildings()) {
        const Table& t = levelTable(building);
        // i counts rows from 0, so the first pair compared is level 2 (row 1) with level 3 (row
        // 2). A table of one or two rows has nothing to compare and passes.
        for (size_t i = 2; i < t.size(); ++i) {
            Row lower = t.row(i - 1), upper = t.row(i);
            std::vector<int64_t> a = lower.integers("BuildCond"), b = upper.integers("BuildCond");
            std::map<int64_t, int64_t> before;
            // The lower level's amounts are keyed by id because the two lists need not line up: a
            // level may carry extra pairs, such as an object or a building, ahead of its
            // resources. Comparing by position could set a resource against a building level.
            for (size_t k = 0; k + 1 < a.size(); k += 2) before[a[k]] = a[k + 1];
            for (size_t k = 0; k + 1 < b.size(); k += 2) {
                // Ids 357 to 360 are the resource costs compared here; building levels and object
                // counts are left out. The count() test keeps a resource that the lower level does
                // not ask for from being compared with a made-up 0.
                if (b[k] >= 357 && b[k] <= 360 && before.count(b[k])) {
                    EXPECT_GE(b[k + 1], before[b[k]]) << t.file() << " level " << i + 1 << " resource " << b[k];
                }
            }
            // A missing cell reads as 0, so a time that disappears at a higher level counts as a
            // fall and fails. Equal values pass, since the rule is "never falls" rather than
            // "always rises".
            EXPECT_GE(upper.integer("NeedTime").value_or(0), lower.integer("NeedTime").value_or(0))
                << t.file() << " level " << i + 1;
            EXPECT_GE(upper.integer("Power").value_or(0), lower.integer("Power").value_or(0))
                << t.file() << " level " << i + 1;
        }
    }
}

// Checks both directions: first that each level has a model row, then that no model row describes
// a level its building lacks. A level added to a building table therefore needs its model row in
// the same change.
TEST(BuildingReferences, EveryLevelOfEveryBuildingAndCityHasAModel) {
    const Table& models = loadTable("buildingdata.L_BuildModel");
    for (int64_t building : listedAndShippedBuildings()) {
        for (int64_t lv = 1; lv <= topLevel(building); ++lv) {
            EXPECT_TRUE(models.find("BuildID", building, "Lv", lv)) << "no model for " << building << " level " << lv;
        }
    }
    // The city as a whole is modelled under id 30000, which is no building type. Its levels are
    // those of the castle, so the castle's top level sets how many rows it needs.
    for (int64_t lv = 1; lv <= topLevel(20000); ++lv) {
        EXPECT_TRUE(models.find("BuildID", 30000, "Lv", lv)) << "no city model for castle level " << lv;
    }
    for (const Row& r : models.rows()) {
        int64_t building = r.integer("BuildID").value_or(0);
        // Skipped because the city id lies outside the building types: measured by topLevel like a
        // building, its rows would have no level table to answer to.
        if (building == 30000) continue;
        EXPECT_LE(r.integer("Lv").value_or(0), topLevel(building)) << "model row " << r.index() + 1;
    }
}

// The canned city must be a city the real one could be: known buildings at
// levels they have, one building per slot, inner types inside and outer types
// outside, none on a locked slot, each single-instance type once.
TEST(BuildingReferences, CannedCityFitsTheSlotsAndTheLevelTables) {
    const Table& canned = loadTable("L_CitySimulations");
    // The union of the slots of all locked areas. The area with Index 1, for example, contributes
    // 2015 to 2019, and no canned building may stand on any of them.
    std::set<int64_t> lockedTags;
    for (const Row& r : loadTable("L_LockTag").rows()) {
        for (int64_t tag : r.integers("tagList")) lockedTags.insert(tag);
    }
    // insert().second is false when the value was already there, so each set turns a repeat into a
    // failure. tags holds the slots taken, instances the PrivateID of each building, and singles
    // only those types that may stand once.
    std::set<int64_t> tags, instances, singles;
    for (const Row& r : canned.rows()) {
        const Record& rec = r.record();
        int64_t building = rec.at("buildingID").at("ObjectID").get<int64_t>();
        int64_t lv = rec.at("mapBlock").at("lv").get<int64_t>();
        int64_t tag = rec.at("mapBlock").at("posInfo").at("x").get<int64_t>();
        // ASSERT rather than EXPECT, because the rows below read row 0 of this building's level
        // table, which must exist and hold a row by then.
        ASSERT_GT(topLevel(building), 0) << "canned row " << r.index() + 1 << " names " << building;
        EXPECT_TRUE(lv >= 1 && lv <= topLevel(building)) << "canned row " << r.index() + 1;
        EXPECT_TRUE(tags.insert(tag).second) << "slot " << tag << " twice";
        EXPECT_TRUE(instances.insert(rec.at("buildingID").at("PrivateID").get<int64_t>()).second)
            << "canned row " << r.index() + 1;
        EXPECT_FALSE(lockedTags.count(tag)) << "slot " << tag << " is locked";
        // The designers' hero cemetery stands locked (block state 7) on an
        // outer slot; standing buildings keep to their side of the wall.
        int64_t onlyOne = levelTable(building).row(0).integer("OnlyOne").value_or(-1);
        if (rec.at("mapBlock").at("blockState") == 0) {
            // Comparing the two conditions for equality checks both directions at once. Slot 2003
            // needs a type with OnlyOne of 2 or more, and a type with OnlyOne 2 needs a slot from
            // 2000 up.
            EXPECT_EQ(tag >= 2000, onlyOne >= 2) << building << " on slot " << tag;
        }
        if (onlyOne == 0 || onlyOne == 2) {
            EXPECT_TRUE(singles.insert(building).second) << building << " twice";
        }
        EXPECT_NE(building, 20020) << "a canned turret needs a turret record";
        EXPECT_NE(building, 20021) << "a canned turret needs a turret record";
        EXPECT_EQ(rec.at("timeInfo").at("remaining"), 0);
    }
}

// ---- Shops ------------------------------------------------------------------

TEST(ShopReferences, CatalogueStocksAllianceShopRowsOfItsOwnSection) {
    const Table& shop = loadTable("L_AllianceShop");
    for (const Row& r : loadTable("L_AllianceFundShop").rows()) {
        std::vector<int64_t> result = r.integers("Result");
        // One triple exactly; its first number is the Index of a row in L_AllianceShop. Catalogue
        // row 124030 holds 121035, 1, 1 and so must find shop row 121035.
        ASSERT_EQ(result.size(), 3u);
        auto stocked = shop.find("Index", result[0]);
        // Stops the test when nothing is found, since the next line reads through the result.
        ASSERT_TRUE(stocked) << "catalogue row " << r.integer("Index").value_or(0) << " stocks nothing";
        EXPECT_EQ(stocked->integer("DetailTab"), r.integer("DetailTab")) << result[0];
    }
    for (const Row& r : shop.rows()) {
        int64_t tab = r.integer("DetailTab").value_or(-1);
        EXPECT_TRUE(tab == 0 || (tab >= 1 && tab <= 4) || tab == 11) << "alliance shop row " << r.index() + 1;
        // Cond holds what is paid and how much, so element 1 is the price. at() throws on a
        // shorter list, which fails the test instead of reading past the end.
        EXPECT_GT(r.integers("Cond").at(1), 0);
    }
    EXPECT_TRUE(shop.find("Index", 121035));
}

// The look-up by object takes the first one-triple row; each object is sold
// by one row only so the price it finds is the one meant.
TEST(ShopReferences, GeneralShopSellsEachObjectOnceAtAPositivePrice) {
    // Maps the object sold to the Index of the first row that sells it.
    std::map<int64_t, int64_t> seller;
    for (const Row& r : loadTable("L_Shop").rows()) {
        std::vector<int64_t> result = r.integers("Result");
        ASSERT_EQ(result.size(), 3u) << "L_Shop row " << r.index() + 1;
        int64_t index = r.integer("Index").value_or(0);
        // emplace leaves an existing entry alone, so on a repeat the iterator still points at the
        // first seller and the message can name both rows.
        auto [it, fresh] = seller.emplace(result[0], index);
        EXPECT_TRUE(fresh) << result[0] << " sold by " << it->second << " and " << index;
        EXPECT_GT(r.integers("Cond").at(1), 0) << index;
        int64_t tab = r.integer("DetailTab").value_or(0);
        EXPECT_TRUE(tab >= 6 && tab <= 10) << index;
    }
}

// ---- Tasks ------------------------------------------------------------------

std::map<int64_t, std::vector<int64_t>> empireGoals() {
    std::map<int64_t, std::vector<int64_t>> out;
    for (const Row& r : loadTable("L_Task").rows()) {
        // A row without a Target is kept with an empty goal, so its id still counts as defined
        // when other tables refer to it. Tests that read the fields must check for four of them
        // first.
        out[r.integer("TaskID").value_or(0)] = splitGoal(r.text("Target").value_or(""));
    }
    return out;
}

TEST(TaskReferences, EmpireTasksChainAndAimAtReachableGoals) {
    auto goals = empireGoals();
    for (const Row& r : loadTable("L_Task").rows()) {
        int64_t id = r.integer("TaskID").value_or(0);
        EXPECT_TRUE(id >= 60000 && id <= 63999) << id;
        int64_t before = r.integer("PTID").value_or(-1);
        // PTID names the task that comes before, and 0 starts a chain. Requiring a smaller id
        // rules out loops: each step back lowers the id, so a chain must end at a 0. A missing
        // cell becomes -1 and fails.
        EXPECT_TRUE(before == 0 || (goals.count(before) && before < id)) << id << " follows " << before;
        const std::vector<int64_t>& goal = goals[id];
        ASSERT_EQ(goal.size(), 4u) << id;
        EXPECT_GT(goal[3], 0) << id;
        // In a goal that starts 3, 0 the third field is a building and the fourth its level.
        // "3=0=20000=17" therefore needs a castle table of at least 17 rows.
        if (goal[0] == 3 && goal[1] == 0) {
            EXPECT_LE(goal[3], topLevel(goal[2])) << id;
        }
        int64_t type = r.integer("Type").value_or(-1);
        EXPECT_TRUE(type >= 0 && type <= 3) << id;
        std::stringstream prize(r.text("Prize").value_or(""));
        std::string entry;
        // A prize is a comma-separated list whose entries have three fields joined by "=", as in
        // "500=0=300". The middle field must be 0 and the last, the amount, positive. A task
        // without a prize skips the loop.
        while (std::getline(prize, entry, ',')) {
            std::vector<int64_t> fields = splitGoal(entry);
            ASSERT_EQ(fields.size(), 3u) << id << ": " << entry;
            EXPECT_EQ(fields[1], 0) << id;
            EXPECT_GT(fields[2], 0) << id;
        }
    }
}

TEST(TaskReferences, IndexRowsNameTasksAndEveryTrainingTaskHasOne) {
    auto goals = empireGoals();
    const Table& index = loadTable("L_TaskIndex");
    std::set<int64_t> indexed;
    for (const Row& r : index.rows()) {
        // index() counts from 0 and the Index column from 1, so the third row must carry 3. A gap,
        // a repeat or a row moved out of place breaks this.
        EXPECT_EQ(r.integer("Index"), static_cast<int64_t>(r.index() + 1)) << "L_TaskIndex is dense from 1";
        int64_t task = r.integer("TaskID").value_or(0);
        EXPECT_TRUE(goals.count(task)) << "L_TaskIndex row " << r.index() + 1 << " names " << task;
        indexed.insert(task);
        int64_t building = r.integer("BuildID").value_or(-1);
        // 0 stands for a row that names no building. A missing cell becomes -1, which is neither 0
        // nor a building with a table.
        EXPECT_TRUE(building == 0 || topLevel(building) > 0) << "L_TaskIndex row " << r.index() + 1;
        // The column is optional here: a row without it is accepted, and a value that is present
        // must be 1, 2 or 3. GoalsNameDefinedSciencesTroopsAndZones is stricter for tasks that aim
        // at a science.
        if (auto screen = r.integer("techType")) {
            EXPECT_TRUE(*screen >= 1 && *screen <= 3);
        }
    }
    for (auto& [task, goal] : goals) {
        // Goals of kind 8 are the ones that must have an index row. The size is tested first
        // because this test does not assert it beforehand.
        if (goal.size() == 4 && goal[0] == 8) {
            EXPECT_TRUE(indexed.count(task)) << task << " has no jump";
        }
    }
    const Table& battle = loadTable("L_BattleTaskIndex");
    EXPECT_EQ(battle.size(), 67u);
    // Counts rows per task instead of rejecting repeats, since a task may have several rows in
    // this table. The two checks after the loop rely on that; an id never seen reads as 0 there
    // and fails.
    std::map<int64_t, int> seen;
    for (const Row& r : battle.rows()) {
        int64_t task = r.integer("TaskID").value_or(0);
        EXPECT_TRUE(goals.count(task) && task >= 60476 && task <= 60753) << task;
        EXPECT_EQ(r.text("BuildID"), "icon_attack");
        EXPECT_EQ(r.integer("Lv"), 21);
        ++seen[task];
    }
    EXPECT_GT(seen[60507], 1);
    EXPECT_GT(seen[60512], 1);
}

TEST(TaskReferences, AchievementLevelsAreConsecutiveAndUnlockExistingMedals) {
    const Table& medals = loadTable("L_AchievementMedal");
    // Remembers the last row read for each type. Rows of one type must come in rising order of
    // level, while rows of different types may be mixed.
    std::map<int64_t, std::pair<int64_t, int64_t>> last;  // type -> (id, level)
    for (const Row& r : loadTable("L_Achievement").rows()) {
        int64_t id = r.integer("AchievementID").value_or(0);
        int64_t type = r.integer("AchievementType").value_or(0);
        int64_t lv = r.integer("Lv").value_or(0);
        if (lv == 1) {
            EXPECT_FALSE(last.count(type)) << "achievement " << type << " starts twice";
            // The first level holds 1 in UnlockCond; from level 2 on the cell holds the id of the
            // level below, which is always one less than the row's own.
            EXPECT_EQ(r.integer("UnlockCond"), 1) << id;
        } else {
            // Must come before last[type] is read, because operator[] would add an empty pair for
            // an unknown type.
            ASSERT_TRUE(last.count(type)) << id;
            EXPECT_EQ(last[type], std::make_pair(id - 1, lv - 1)) << id << " does not follow its lower level";
            EXPECT_EQ(r.integer("UnlockCond"), id - 1) << id;
        }
        last[type] = {id, lv};
        std::vector<int64_t> medal = r.integers("UnlockMedal");
        if (!medal.empty()) {
            ASSERT_EQ(medal.size(), 2u) << id;
            // The pair is a medal and its level: 950, 1 must find the row of L_AchievementMedal
            // with that id and Lv 1. An empty list is allowed, as not each achievement level has
            // to unlock a medal.
            EXPECT_TRUE(medals.find("AchievementMedalID", medal[0], "Lv", medal[1])) << id << " unlocks no medal";
        }
        std::vector<int64_t> goal = splitGoal(r.text("ReachedCond").value_or(""));
        ASSERT_EQ(goal.size(), 4u) << id;
        // The place of the level depends on the kind. In "11=20006=16=3" the building is the
        // second field and the level 16 the third, whereas a goal that starts 3, 0 has the
        // building third and the level fourth.
        if (goal[0] == 11) {
            EXPECT_LE(goal[2], topLevel(goal[1])) << id;
        }
        if (goal[0] == 3 && goal[1] == 0) {
            EXPECT_LE(goal[3], topLevel(goal[2])) << id;
        }
    }
    std::map<int64_t, int64_t> medalLevels;
    for (const Row& r : medals.rows()) {
        int64_t medal = r.integer("AchievementMedalID").value_or(0);
        // A new medal starts from 0 and is raised before the comparison, so its first row must be
        // level 1, the next level 2 and so on, in the order of the table.
        EXPECT_EQ(r.integer("Lv"), ++medalLevels[medal]) << "medal " << medal << " skips a level";
    }
}

// Goals name what the defining tables hold: a science at a level it has,
// a troop or trap type, a campaign zone; a research jump opens the screen
// of the science's own category.
TEST(TaskReferences, GoalsNameDefinedSciencesTroopsAndZones) {
    for (const char* table : {"L_Technology", "L_Troops", "L_ZoneChapter"}) {
        // All three files are looked for before any is loaded. GTEST_SKIP returns from the test,
        // so one absent table leaves the whole check undone and reported as skipped.
        if (!plat::fileExists(tableFile(table))) GTEST_SKIP() << table << " is not shipped yet";
    }
    const Table& tech = loadTable("L_Technology");
    const Table& troops = loadTable("L_Troops");
    const Table& zones = loadTable("L_ZoneChapter");
    // Turns the category of a science into the screen number that L_TaskIndex keeps in techType.
    const std::map<int64_t, int64_t> screenOfCategory = {{2606, 1}, {2607, 2}, {2608, 3}};
    std::map<int64_t, int64_t> screenOfTask;
    for (auto& [task, goal] : empireGoals()) {
        ASSERT_EQ(goal.size(), 4u) << task;
        if (goal[0] == 3 && goal[1] == 2) {
            auto row = tech.find("Index", goal[2], "Lv", goal[3]);
            ASSERT_TRUE(row) << task << " asks for science " << goal[2] << " level " << goal[3];
            auto screen = screenOfCategory.find(row->integer("Cate").value_or(0));
            ASSERT_NE(screen, screenOfCategory.end()) << task << ": no research screen shows " << goal[2];
            // Kept for the pass over L_TaskIndex below, which needs the screen of each task but
            // does not see its goal.
            screenOfTask[task] = screen->second;
        }
        // With 1 in the second field, the third field of kinds 8 and 9 is an id from L_Troops.
        // Other values there are not looked up.
        if ((goal[0] == 8 || goal[0] == 9) && goal[1] == 1) {
            EXPECT_TRUE(troops.find("TroopsID", goal[2])) << task << " trains " << goal[2];
        }
        if (goal[0] == 30) {
            EXPECT_TRUE(zones.find("ZoneID", goal[2])) << task << " names zone " << goal[2];
        }
    }
    for (const Row& r : loadTable("L_TaskIndex").rows()) {
        auto screen = screenOfTask.find(r.integer("TaskID").value_or(0));
        if (screen != screenOfTask.end()) {
            // Comparing with a plain number makes a missing techType fail too: a task that aims at
            // a science has to say which screen to open.
            EXPECT_EQ(r.integer("techType"), screen->second) << "L_TaskIndex row " << r.index() + 1;
        }
    }
    for (const Row& r : loadTable("L_NewEvent").rows()) {
        // For events of type 5 the Value column holds a zone id; for the other types it is not
        // looked up.
        if (r.integer("Type") == 5) {
            EXPECT_TRUE(zones.find("ZoneID", r.integer("Value").value_or(0))) << r.integer("ID").value_or(0);
        }
    }
}

// Daily quest ids lie in the colour bands of their task category.
TEST(TaskReferences, DailyQuestsLieInTheDailyTaskRanges) {
    if (!plat::fileExists(tableFile("itemID"))) GTEST_SKIP() << "itemID is not shipped yet";
    const Record& ranges = loadTable("itemID").data();
    if (!ranges.contains("DAILY_TASK")) GTEST_SKIP() << "itemID has no daily task ranges yet";
    for (const Row& r : loadTable("L_DailyQuest").rows()) {
        int64_t id = r.integer("Index").value_or(0);
        bool inside = false;
        for (const Record& band : ranges.at("DAILY_TASK")) {
            // Both ends of a band belong to it, and |= lets one matching band suffice, whichever
            // position it has in the list.
            inside |= id >= band.at("BEGINID").get<int64_t>() && id <= band.at("ENDID").get<int64_t>();
        }
        EXPECT_TRUE(inside) << "daily quest " << id;
        EXPECT_GT(r.integer("NeedTime").value_or(0), 0) << id;
    }
}

TEST(TaskReferences, NewcomerStagesRiseWithinEachKind) {
    std::map<int64_t, int64_t> lastValue;
    for (const Row& r : loadTable("L_NewEvent").rows()) {
        int64_t kind = r.integer("Type").value_or(0);
        int64_t value = r.integer("Value").value_or(0);
        EXPECT_TRUE(kind >= 1 && kind <= 5) << r.integer("ID").value_or(0);
        // lastValue starts at 0 for a new kind, so the first value must be positive and each later
        // one strictly larger: 5, 10, 15 passes, 5, 5 fails. Rows of different kinds may be mixed,
        // but within a kind their order counts.
        EXPECT_GT(value, lastValue[kind]) << "stage " << r.integer("ID").value_or(0);
        lastValue[kind] = value;
        int64_t quality = r.integer("quality").value_or(0);
        EXPECT_TRUE(quality >= 1 && quality <= 3);
        EXPECT_FALSE(r.integers("Reward").empty());
    }
    // Each kind met leaves one entry, and kinds outside 1 to 5 have failed above, so five entries
    // mean that none of the five is absent.
    EXPECT_EQ(lastValue.size(), 5u) << "every newcomer event kind has stages";
}

// ---- Alliance -----------------------------------------------------------------

TEST(AllianceReferences, EverySciencesTakingDonationsHasTenLevels) {
    const Table& tech = loadTable("L_AllianceTechnology");
    for (const Row& d : loadTable("L_AllianceTechnologyDonate").rows()) {
        int64_t science = d.integer("Index").value_or(0);
        // Ten levels are asked for each science that takes donations. The size test in
        // SpotCheckTest.cpp fits this: 11 donation rows and 110 technology rows.
        for (int64_t lv = 1; lv <= 10; ++lv) {
            auto row = tech.find("Index", science, "Lv", lv);
            ASSERT_TRUE(row) << science << " level " << lv;
            std::vector<int64_t> unlock = row->integers("Unlockcond");
            // Level 1 depends on 1000 at level 1, and each later level on the same science one
            // level lower: science 59002 at level 3 holds 59002, 2. The outer parentheses are
            // needed, because the preprocessor would otherwise split the macro's arguments at the
            // commas inside the braces.
            EXPECT_EQ(unlock, (lv == 1 ? std::vector<int64_t>{1000, 1} : std::vector<int64_t>{science, lv - 1}));
        }
    }
    for (const Row& b : loadTable("L_AllianceTechnologyAddBuff").rows()) {
        EXPECT_TRUE(tech.find("Index", b.integer("TechnologyID").value_or(0), "Lv", 1));
    }
}

}  // namespace
