/*
 * Pins the protocol's command and action numbers to literal values and checks that the name
 * lookups agree with them. Two plain tests work from the compiled constants alone. The fixture
 * then loads the JSON table from the resource root, and its tests walk each group and action in
 * it, first against the lookups and then against the numbering rule for requests and replies. A
 * change to a number therefore has to agree in the constants, the lookups and the table at once.
 */
#include "app/constant/globalcmd.h"

#include "platform/core/Paths.h"
#include "platform/core/Record.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace gc = varo::globalcmd;

namespace {

// Group numbers are offsets from two bases, so CMD_GAME_LOGIN is 0x1100 + 1 = 0x1101, the literal
// looked up in the next test. Action numbers start again in each group, which is why several
// constants here share the values 1 and 2.
TEST(GlobalCmdTest, FixedNumbers) {
    EXPECT_EQ(gc::CMD_GAME_PUBLIC_BEGIN, 0x1100);
    EXPECT_EQ(gc::CMD_GAME_LOGIC_BEGIN, 0x1200);
    EXPECT_EQ(gc::CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF, 8206);
    EXPECT_EQ(gc::CMD_GAME_LOGIN, gc::CMD_GAME_PUBLIC_BEGIN + 1);
    EXPECT_EQ(gc::CMD_GATE_GAME_PLAYER_CHECK, gc::CMD_GAME_PUBLIC_BEGIN + 5);
    EXPECT_EQ(gc::CMD_STORE_HOUSE, gc::CMD_GAME_LOGIC_BEGIN + 26);
    EXPECT_EQ(gc::CMD_CITY_MODULE, gc::CMD_GAME_LOGIC_BEGIN + 43);
    EXPECT_EQ(gc::CTS_ACTION_LOGIN, 1);
    EXPECT_EQ(gc::STC_ACTION_LOGIN_BACK, 2);
    EXPECT_EQ(gc::CTS_ACTION_PLAYER_CHECK_REQUEST, 1);
    EXPECT_EQ(gc::STC_ACTION_PLAYER_CHECK_BACK, 2);
    EXPECT_EQ(gc::STC_REQUIST_USE_BOJECT_BACK, 10);
    EXPECT_EQ(gc::STC_UPDATA_MILITARY_POWER, 11);
    EXPECT_EQ(gc::STC_REQUEST_USE_HORN_BACK, 13);
    EXPECT_EQ(gc::STC_UPGRADE_BUILDING_BACK, gc::CTS_UPGRADE_BUILDING + 1);
    EXPECT_EQ(gc::STC_UPDATE_BUILDING_DATA, 9);
    EXPECT_EQ(gc::CTS_RELEASE_HERO, 13);
    EXPECT_EQ(gc::CTS_BUING_SPEED_UP_BY_VIP, 18);
    EXPECT_EQ(gc::STC_UPDATE_PRISON_DATA, 27);
    EXPECT_EQ(gc::CTS_UNLOCK_CABINET, 44);
    EXPECT_EQ(gc::STC_UNLOCK_CABINET_BACK, 45);
}

// An unknown command or action must give an empty string and not a null pointer: EXPECT_STREQ
// treats null and "" as different.
TEST(GlobalCmdTest, NamesForLogLines) {
    EXPECT_STREQ(gc::commandName(0x1101), "CMD_GAME_LOGIN");
    EXPECT_STREQ(gc::commandName(8206), "CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF");
    EXPECT_STREQ(gc::commandName(1), "");
    EXPECT_STREQ(gc::actionName(gc::CMD_CITY_MODULE, 4), "STC_UPGRADE_BUILDING_BACK");
    EXPECT_STREQ(gc::actionName(gc::CMD_CITY_MODULE, 10), "");  // a gap of the city group
    EXPECT_STREQ(gc::actionName(gc::CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF, 0), "");
    EXPECT_STREQ(gc::actionName(1, 1), "");
}

// The table the test server reads: the same numbers as the constants, and
// every group numbered by the rules.
class GlobalCmdTableTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the loops below never run over a
    // table that was not read or has no group array.
    void SetUp() override {
        std::string text;
        ASSERT_TRUE(plat::readFile(plat::resourceRoot() + "/globalcmd.json", text));
        table = plat::Record::parse(text);
        ASSERT_TRUE(table["groups"].is_array());
    }
    plat::Record table;
};

TEST_F(GlobalCmdTableTest, GroupsAreDistinctAndMatchTheConstants) {
    std::set<int> groups;
    for (const auto& g : table["groups"]) {
        int cmd = g["value"];
        EXPECT_TRUE(groups.insert(cmd).second) << g["name"];
        // The table's name is taken as a std::string so that the comparison is by content; two C
        // strings under EXPECT_EQ would be compared by address.
        EXPECT_EQ(gc::commandName(cmd), g["name"].get<std::string>());
        for (const auto& a : g["actions"])
            EXPECT_EQ(gc::actionName(cmd, a["value"]), a["name"].get<std::string>()) << g["name"];
    }
    // How many groups there are is the numbering files' to say (the build
    // makes the table from them), so a new group needs no edit here.
    EXPECT_FALSE(groups.empty());
}

TEST_F(GlobalCmdTableTest, ActionsAreDistinctWithinAGroupAndRepliesFollowRequests) {
    size_t pairs = 0;
    for (const auto& g : table["groups"]) {
        std::map<std::string, int> byName;
        std::set<int> numbers;
        for (const auto& a : g["actions"]) {
            int n = a["value"];
            EXPECT_GE(n, 1) << a["name"];
            EXPECT_TRUE(numbers.insert(n).second) << g["name"] << " shares " << n;
            byName[a["name"]] = n;
        }
        // The map is complete before this loop starts, so a reply may stand before its request in
        // the table.
        for (const auto& [name, n] : byName) {
            // The prefix takes 4 characters and the suffix 5, hence the minimum of 9. "STC_BACK"
            // has 8 and matches both by sharing an underscore, and without the length check the
            // size() - 9 below would wrap around.
            if (name.rfind("STC_", 0) != 0 || name.size() < 9 || name.substr(name.size() - 5) != "_BACK") continue;
            // Cuts out the middle of the name: STC_UPGRADE_BUILDING_BACK has 25 characters, so
            // substr(4, 16) gives UPGRADE_BUILDING and the request sought is CTS_UPGRADE_BUILDING.
            // A reply without such a request is skipped, not failed.
            auto request = byName.find("CTS_" + name.substr(4, name.size() - 9));
            if (request == byName.end()) continue;
            EXPECT_EQ(n, request->second + 1) << name;
            ++pairs;
        }
    }
    // Keeps the test from passing on nothing: if the names stopped matching the pattern, no pair
    // would be compared and no expectation above would fail.
    EXPECT_GT(pairs, 250u);
}

}  // namespace
