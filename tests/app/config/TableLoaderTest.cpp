// The table loader over real files: a table is read once and kept, the
// language and channel variants pick their files, and a broken file or a
// cell of the wrong type is reported with the file, row and column.
#include "app/config/TableLoader.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace varo::config;

// A resource root of its own with a config folder; the real root comes back
// afterwards.
class TempConfigRoot : public ::testing::Test {
protected:
    // The old root is saved before anything can fail, because gtest still runs TearDown after a
    // failed assertion here. The name pattern is a char array because mkdtemp writes the chosen
    // name into it.
    void SetUp() override {
        savedRoot_ = plat::resourceRoot();
        char pattern[] = "/tmp/varo-tables-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "config");
        plat::setResourceRoot(root_.string());
    }
    // The root goes back before the folder is deleted, so the resource root does not point at a
    // removed path. The tests below without this fixture read the shipped tables and depend on
    // that.
    void TearDown() override {
        plat::setResourceRoot(savedRoot_);
        fs::remove_all(root_);
    }
    // Takes a path with slashes and an extension, while loadTable takes a module path with dots. A
    // loaded table is kept for the run, so the tests here each load table names of their own.
    void write(const std::string& relative, const std::string& text) {
        fs::path p = root_ / "config" / relative;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a loader call can follow. Binary mode keeps the bytes as given.
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path root_;
    std::string savedRoot_;
};

TEST_F(TempConfigRoot, LoadsOnceAndGivesTheSameTableLater) {
    write("L_Once.json", R"([{"Index": 1}])");
    const Table& first = loadTable("app.config.L_Once");
    // A changed file is not read again during the run.
    write("L_Once.json", R"([{"Index": 1}, {"Index": 2}])");
    // The short name must lead to the same entry as the name with "app.config." in front. The
    // addresses are compared since an equal copy would not prove that the table was kept.
    const Table& second = loadTable("L_Once");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_TRUE(isTableLoaded("app.config.L_Once"));
}

TEST_F(TempConfigRoot, FindsBuildingTablesInTheirFolder) {
    write("buildingdata/L_Build20000.json", R"([{"BuildID": 20000, "Lv": 1}, {"BuildID": 20000, "Lv": 2}])");
    const Table& t = loadTable("app.config.buildingdata.L_Build20000");
    ASSERT_TRUE(t.ok()) << t.error();
    // BuildID alone fits both rows, so the second column and value pair decides. Lv 2 is in the
    // second row, which has index 1 because indexes count from 0.
    auto row = t.find("BuildID", 20000, "Lv", 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->index(), 1u);
    EXPECT_FALSE(t.find("BuildID", 20000, "Lv", 3));
}

TEST_F(TempConfigRoot, KeepsCellTypesAndTellsAbsentFromEmpty) {
    write(
        "L_Cells.json",
        R"([{"Index": 9007199254740993, "Rate": 0.05, "Name": "x", "Cond": [], "Result": null, "Base": [[1, 2], [3]],)"
        R"( "City": {"mapBlock": {"lv": 21}}}])");
    const Table& t = loadTable("L_Cells");
    ASSERT_TRUE(t.ok()) << t.error();
    Row row = t.row(0);
    EXPECT_EQ(row.integer("Index"), 9007199254740993LL);  // beyond a double's exact range
    EXPECT_EQ(row.real("Rate"), 0.05);
    EXPECT_EQ(row.text("Name"), "x");
    EXPECT_TRUE(row.has("Cond"));
    EXPECT_TRUE(row.numbers("Cond").empty());
    // A null cell counts as absent, while the empty list in Cond counts as present. Since
    // numbers() gives an empty list for both, has() is what tells them apart.
    EXPECT_FALSE(row.has("Result"));
    EXPECT_FALSE(row.has("NoSuchColumn"));
    EXPECT_TRUE(row.numbers("Result").empty());
    // cell() gives the nested value in its own shape, without flattening: entry 0 of Base is [1,
    // 2], and its entry 1 is 2.
    EXPECT_EQ(row.cell("Base")->at(0).at(1), 2);
    EXPECT_EQ(row.cell("City")->at("mapBlock").at("lv"), 21);
}

TEST_F(TempConfigRoot, WrongCellTypeNamesFileRowAndColumn) {
    write("L_Typed.json", R"([{"Index": 1, "Lv": 1}, {"Index": 2, "Lv": "2", "Cond": 5}])");
    const Table& t = loadTable("L_Typed");
    // The capture starts after the load, so the two lines counted below come from the two reads of
    // wrong cells.
    plat::LogCapture log;
    // row(1) counts from 0 but the message counts from 1, hence "row 2". The text "2" is not
    // converted to a number.
    EXPECT_EQ(t.row(1).integer("Lv"), std::nullopt);
    EXPECT_TRUE(t.row(1).integers("Cond").empty());
    ASSERT_EQ(log.lines().size(), 2u);
    std::string file = (root_ / "config" / "L_Typed.json").string();
    EXPECT_NE(log.lines()[0].find(file + " row 2 column Lv"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("row 2 column Cond"), std::string::npos) << log.lines()[1];
    // Types are judged cell by cell when read: the text in the second row leaves Lv of the first
    // row readable.
    EXPECT_EQ(t.row(0).integer("Lv"), 1);
}

TEST_F(TempConfigRoot, BrokenFileIsReportedAndGivesAnEmptyTable) {
    write("L_Broken.json", "[\n{\"Index\": 1},\n{\"Index\": 2,,}\n]\n");
    // Here the capture must come before the load, since a syntax error is reported while loading
    // and not when a cell is read.
    plat::LogCapture log;
    const Table& t = loadTable("L_Broken");
    EXPECT_FALSE(t.ok());
    EXPECT_EQ(t.size(), 0u);
    EXPECT_NE(t.error().find("L_Broken.json line 3"), std::string::npos) << t.error();
    EXPECT_TRUE(log.contains("L_Broken.json line 3"));
    // Reported once; later calls give the same empty table quietly.
    log.clear();
    // A failed table is kept like a good one, so the same address comes back and the file is not
    // reported again.
    EXPECT_EQ(&loadTable("L_Broken"), &t);
    EXPECT_TRUE(log.lines().empty());
}

// Not only syntax errors: a number beyond a double and a nesting beyond the
// bound give the logged empty table too, never an exception at start.
TEST_F(TempConfigRoot, NumbersBeyondADoubleAndDeepNestingGiveTheLoggedEmptyTable) {
    write("L_Huge.json", R"([{"Index": 1, "Value": 1e999}])");
    // The text before the run of brackets is 11 characters long, so the run starts at column 12.
    // The outer list and record already use two levels; the 63rd bracket, at column 74, opens
    // level 65, one past the bound of 64.
    write("L_Deep.json", "[{\"Index\": " + std::string(100000, '[') + std::string(100000, ']') + "}]");
    plat::LogCapture log;
    const Table& huge = loadTable("L_Huge");
    EXPECT_FALSE(huge.ok());
    EXPECT_EQ(huge.size(), 0u);
    // The position is where the number begins, counted from 1: the 1 of 1e999 is the 24th
    // character.
    EXPECT_NE(huge.error().find("L_Huge.json line 1 column 24: the table does not parse (a number beyond a double)"),
              std::string::npos)
        << huge.error();
    const Table& deep = loadTable("L_Deep");
    EXPECT_EQ(deep.size(), 0u);
    EXPECT_NE(deep.error().find("L_Deep.json line 1 column 74: the table does not parse (nested deeper than"),
              std::string::npos)
        << deep.error();
    EXPECT_TRUE(log.contains("L_Huge.json"));
    EXPECT_TRUE(log.contains("L_Deep.json"));
}

// A whole number beyond 64 bits is not read as another number.
TEST_F(TempConfigRoot, WholeNumbersBeyondSixtyFourBitsAreTypeErrors) {
    write("L_Wide.json", R"([{"Index": 18446744073709551615, "List": [1, 9223372036854775808]}])");
    plat::LogCapture log;
    const Table& t = loadTable("L_Wide");
    // The table itself loads; the range of a whole number is checked only when a cell is read as
    // one.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.row(0).integer("Index"), std::nullopt);
    EXPECT_TRUE(log.contains("column Index: expected a whole number, found a whole number beyond 64 bits"));
    // One entry out of range empties the whole list, so the valid 1 is not returned alone. The
    // second entry is 2^63, one more than int64_t can hold.
    EXPECT_TRUE(t.row(0).integers("List").empty());
    // Reading as a real number is allowed and rounds to the nearest double, here 2^64.
    EXPECT_EQ(t.row(0).real("Index"), 18446744073709551615.0);
    // The bits of 18446744073709551615 taken as a signed number would be -1, so a search for -1
    // must not hit this row.
    EXPECT_FALSE(t.find("Index", -1));
}

TEST_F(TempConfigRoot, ARowThatIsNotARecordIsNamed) {
    write("L_BadRow.json", R"([{"Index": 1}, 5])");
    const Table& t = loadTable("L_BadRow");
    EXPECT_FALSE(t.ok());
    // One entry that is no record fails the whole table, even after a good first row. The 5 is the
    // second entry, so it is named row 2.
    EXPECT_NE(t.error().find("L_BadRow.json row 2"), std::string::npos) << t.error();
}

TEST_F(TempConfigRoot, MissingFileAndUnsafeNamesGiveEmptyTables) {
    // This lands beside the config folder and holds a valid list. A name that climbed out to it
    // would give a good table with no rows, so ok() is the check that would notice, not size().
    write("../outside.json", "[]");
    for (const char* path : {"L_Missing", "..outside", "../outside", "L_A/../../outside", "a..b"}) {
        const Table& t = loadTable(path);
        EXPECT_FALSE(t.ok()) << path;
        EXPECT_EQ(t.size(), 0u) << path;
    }
}

TEST_F(TempConfigRoot, NonRowModulesKeepTheirShape) {
    write("itemID.json", R"({"HERO": [{"BEGINID": 10000, "ENDID": 10999, "COLOR": "WHITE"}]})");
    const Table& t = loadTable("itemID");
    ASSERT_TRUE(t.ok()) << t.error();
    // A record at the top level is valid too, but it has no rows; its content is reached through
    // data().
    EXPECT_FALSE(t.isRows());
    EXPECT_EQ(t.data().at("HERO").at(0).at("ENDID"), 10999);
}

TEST_F(TempConfigRoot, LanguageVariantsBySuffix) {
    write("L_Description.json", R"([{"ID": 10000, "Name": "zh"}])");
    write("L_Description_EN.json", R"([{"ID": 10000, "Name": "en"}])");
    write("L_Description_AR.json", R"([{"ID": 10000, "Name": "ar"}])");
    write("L_Description_RU.json", R"([{"ID": 10000, "Name": "ru"}])");
    write("multiLanguage/L_GameHelpText_EN.json", R"([{"ID": 1, "Text": "help"}])");
    struct Case {
        TableLanguage language;
        const char* name;
    };
    // Chinese uses the plain file name and the others add a suffix. Each file holds a different
    // Name, so the cell read back shows which file was opened.
    for (Case c : {Case{TableLanguage::Chinese, "zh"}, Case{TableLanguage::English, "en"},
                   Case{TableLanguage::Arabic, "ar"}, Case{TableLanguage::Russian, "ru"}}) {
        const Table& t = loadLanguageTable("app.config.L_Description", c.language);
        ASSERT_TRUE(t.ok()) << t.error();
        EXPECT_EQ(t.row(0).text("Name"), c.name);
    }
    // Switching back gives the table loaded before, not a new copy.
    EXPECT_EQ(&loadLanguageTable("L_Description", TableLanguage::English),
              &loadLanguageTable("L_Description", TableLanguage::English));
    // Only the _EN file exists here, so success shows that the suffix goes after the table name
    // and the folder part is kept.
    EXPECT_TRUE(loadLanguageTable("multiLanguage.L_GameHelpText", TableLanguage::English).ok());
}

TEST(TableLoader, KoreanChannelReadsItsOwnBuffShop) {
    EXPECT_EQ(buffObjectShopPath(true), "L_BuffObjectShopKR");
    EXPECT_EQ(buffObjectShopPath(false), "L_BuffObjectShop");
    const Table& korean = loadTable(buffObjectShopPath(true));
    const Table& standard = loadTable(buffObjectShopPath(false));
    ASSERT_TRUE(korean.ok() && standard.ok());
    // A missing row gives an empty list, so the comparison fails with a readable message instead
    // of dereferencing nothing.
    auto price = [](const Table& t) {
        auto row = t.find("Index", 122023);
        return row ? row->integers("Cond") : std::vector<int64_t>{};
    };
    EXPECT_EQ(price(korean), (std::vector<int64_t>{342, 200}));
    EXPECT_EQ(price(standard), (std::vector<int64_t>{342, 800}));
}

TEST(TableLoader, ModulePathsAndSuffixes) {
    // Only the leading "app.config." is dropped; the folder part stays, and a name without the
    // prefix passes unchanged.
    EXPECT_EQ(normaliseModulePath("app.config.buildingdata.L_BuildList"), "buildingdata.L_BuildList");
    EXPECT_EQ(normaliseModulePath("L_Troops"), "L_Troops");
    EXPECT_EQ(languageSuffix(TableLanguage::Chinese), "");
    EXPECT_EQ(languageSuffix(TableLanguage::Arabic), "_AR");
    // Only the end of the path is looked for, since the resource root in front depends on where
    // the tests run.
    EXPECT_NE(tableFile("buildingdata.L_Build20000").find("/config/buildingdata/L_Build20000.json"), std::string::npos);
}

}  // namespace
