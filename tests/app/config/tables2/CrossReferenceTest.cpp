// Every object id that a table names in a cost, reward, condition, drop,
// troop list, task goal or shop row resolves to an id range and, for the
// categories whose members have rows, to the row that defines it; and every
// defining row lies in the range of its own category.
#include "app/config/tables2/IdReferences.h"

#include "app/constant/objectCate.h"
#include "app/views/lottery/RedEnvelopesLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tables2 {
namespace {

std::string listDangling(const TableSet& tables, const IdCatalogue& catalogue, size_t* count) {
    std::ostringstream out;
    *count = 0;
    for (const auto& [name, rows] : tables) {
        for (const Reference& ref : referencesIn(name, rows)) {
            if (auto why = catalogue.whyDangling(ref.id)) {
                ++*count;
                out << "\n  " << ref.table << " row " << ref.row << " " << ref.column << ": " << ref.id << " (" << *why
                    << ")";
            }
        }
    }
    return out.str();
}

TEST(CrossReferences, EveryIdThatAShippedTableNamesResolves) {
    const TableSet tables = shippedTables();
    ASSERT_GT(tables.size(), 100u);
    const IdCatalogue catalogue(tables);
    size_t dangling = 0;
    const std::string list = listDangling(tables, catalogue, &dangling);
    EXPECT_EQ(dangling, 0u) << "ids that nothing defines:" << list;
}

TEST(CrossReferences, EveryRangeIsANamedCategory) {
    for (const auto& [category, ranges] : tableFile("itemID").items())
        EXPECT_TRUE(varo::objectCateTable().valueOf(category).has_value()) << category;
}

// Each defining table's ids lie in the range of a category whose members it
// defines; the bag rows of equipment pieces are items too.
TEST(CrossReferences, DefiningRowsLieInTheirOwnCategory) {
    const TableSet tables = shippedTables();
    const IdCatalogue catalogue(tables);
    // The red-pack screen names its vouchers by id: each is an item of the
    // coupon category, which the bag's library holds.
    for (const auto& v : varo::RedEnvelopesLayer::kVouchers) {
        EXPECT_TRUE(catalogue.definedBy("L_Object").count(v.cashID)) << "red-pack voucher " << v.cashID;
        EXPECT_EQ(catalogue.categoryOf(v.cashID), std::optional<std::string>("RED_PACK_COUPON")) << v.cashID;
    }
    for (const char* table : {"L_Object", "L_BuffObject", "L_Troops", "L_Technology", "L_HeroStarData", "L_HeroSkill",
                              "L_SkillData", "L_Titan", "L_TitanTechCard_Property", "L_EquipmentInfo", "L_GemInfo",
                              "L_ReplaceMaterial", "buildingdata/L_BuildList", "L_Monster", "L_ResourceGather",
                              "L_Task", "L_DailyQuest", "L_AllianceQuest", "L_OnlineQuest"}) {
        const auto& ids = catalogue.definedBy(table);
        EXPECT_FALSE(ids.empty()) << table;
        for (int64_t id : ids) {
            auto category = catalogue.categoryOf(id);
            ASSERT_TRUE(category.has_value()) << table << ": " << id << " lies in no range";
            const auto& owners = definingTables(*category);
            bool own = std::find(owners.begin(), owners.end(), table) != owners.end() ||
                       (std::string(table) == "L_Object" && *category == "EQUIPMENT");
            EXPECT_TRUE(own) << table << ": " << id << " lies in " << *category;
        }
    }
}

TEST(CrossReferences, TechnologyCategoryIsTheCategoryOfItsRange) {
    const IdCatalogue catalogue(shippedTables());
    for (const Json& row : tableFile("L_Technology")) {
        auto category = catalogue.categoryOf(row["Index"].get<int64_t>());
        ASSERT_TRUE(category.has_value()) << row.dump();
        EXPECT_EQ(varo::objectCateTable().valueOf(*category), row["Cate"].get<int64_t>()) << row.dump();
    }
}

// ---- the reference reader on small tables, where a slip would show

TableSet fixture() {
    TableSet t;
    t["itemID"] = Json::parse(R"({"ITEM": [{"BEGINID": 100000, "ENDID": 109999}],
                                  "ARMY": [{"BEGINID": 80000, "ENDID": 85999}],
                                  "BUILDING": [{"BEGINID": 20000, "ENDID": 21999}],
                                  "CITY": [{"BEGINID": 30000, "ENDID": 30099}]})");
    t["L_Object"] = Json::parse(R"([{"Index": 100001}, {"Index": 100002}])");
    t["L_Troops"] = Json::parse(R"([{"TroopsID": 80000, "level": 1}])");
    t["L_Cabinet"] = Json::parse(R"([{"CabinetID": 321000}])");
    t["L_ObjectNotForSale"] = Json::parse(R"([{"ObjID": 100009}, {"ObjID": 555555}])");
    return t;
}

std::vector<int64_t> idsOf(const std::string& table, const char* rows) {
    std::vector<int64_t> out;
    for (const Reference& r : referencesIn(table, Json::parse(rows))) out.push_back(r.id);
    return out;
}

TEST(ReferenceReader, ReadsIdsOnlyWhereTheFormPutsThem) {
    struct Case {
        const char* table;
        const char* rows;
        std::vector<int64_t> ids;
    };
    const std::vector<Case> cases{
        // pairs: an amount of 20000 is no id
        {"L_Any", R"([{"Cond": [20000, 20000, 357, 100000]}])", {20000}},
        // triplets: counts and rates are no ids
        {"L_Any", R"([{"Troop": [80000, 1, 50000, 80001, 2, 10000]}])", {80000, 80001}},
        // shop rows and item results are triplets, other results pairs
        {"L_Shop", R"([{"Result": [100001, 10000, 1], "ShopState": 100}])", {100001}},
        {"L_Object", R"([{"Result": [100001, 20000, 1]}])", {100001}},
        {"L_DailyQuest", R"([{"Result": [350, 900, 100002, 1]}])", {100002}},
        // a list of lists, a bare id, the pieces of a recipe
        {"L_ZoneChapter", R"([{"BaseReward": [[357, 60000, 1], [100001, 1, 0.2]]}])", {100001}},
        {"L_Any", R"([{"NormalBuff": 42060, "SuperBuff": 0}])", {42060}},
        {"L_MergeEquip", R"([{"MergeResult": [210, 1000000, 211, 1010000]}])", {1000000, 1010000}},
        // goal and prize texts
        {"L_Task", R"([{"Target": "11=21000=1=30000", "Prize": "100001=0=10000,342=0=10"}])", {21000, 100001}},
        // a bare number where a list is usual, and text cells of other columns
        {"L_SkillData", R"([{"CityPosition": 2, "BeginTime": "2016-11-28 00:00:00"}])", {}},
        // keys of reference lists and of building levels name ids; other keys do not
        {"L_ObjectNotForSale", R"([{"ObjID": 100009}])", {100009}},
        {"buildingdata/L_Build20000", R"([{"BuildID": 20000, "TroopList": [80000, 80001]}])", {20000, 80000, 80001}},
        {"L_Cabinet", R"([{"CabinetID": 321000}])", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(idsOf(c.table, c.rows), c.ids) << c.table << " " << c.rows;
}

TEST(ReferenceReader, TellsWhereEachDanglingIdStands) {
    TableSet t = fixture();
    t["L_Shop"] = Json::parse(R"([{"Index": 120000, "Result": [100001, 1, 1], "ShopState": 100},
                                  {"Index": 120001, "Result": [100003, 1, 1], "ShopState": 100}])");
    t["L_Task"] = Json::parse(R"([{"TaskID": 60000, "Prize": "80001=0=5,321000=0=1,555555=0=1"}])");
    const IdCatalogue catalogue(t);
    std::vector<std::string> found;
    for (const auto& [name, rows] : t)
        for (const Reference& r : referencesIn(name, rows))
            if (catalogue.whyDangling(r.id))
                found.push_back(r.table + ":" + std::to_string(r.row) + ":" + r.column + ":" + std::to_string(r.id));
    // an item without a row, a troop without a row, and an id that only a
    // reference list names; the cabinet resolves as another table's key
    EXPECT_EQ(found,
              (std::vector<std::string>{"L_ObjectNotForSale:1:ObjID:100009", "L_ObjectNotForSale:2:ObjID:555555",
                                        "L_Shop:2:Result:100003", "L_Task:1:Prize:80001", "L_Task:1:Prize:555555"}));
}

TEST(ReferenceReader, ResolvesByRangeAndDefiningRow) {
    const IdCatalogue catalogue(fixture());
    EXPECT_FALSE(catalogue.whyDangling(100001));  // item with a row
    EXPECT_TRUE(catalogue.whyDangling(100003));   // item range, no row
    EXPECT_FALSE(catalogue.whyDangling(80000));   // troop with a row
    EXPECT_FALSE(catalogue.whyDangling(30001));   // a range whose members have no table
    EXPECT_FALSE(catalogue.whyDangling(321000));  // no range, but another table's key
    EXPECT_TRUE(catalogue.whyDangling(555555));   // named only by a reference list
    EXPECT_EQ(*catalogue.whyDangling(100003), "ITEM without a row in L_Object L_BuffObject");
}

}  // namespace
}  // namespace tables2
