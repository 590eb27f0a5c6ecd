// The send functions that write their bodies with no record put on the wire
// byte for byte what their record, built from the same values, encoded to.
// Each row's record is the one the send built before it wrote its body.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "RecordLiteral.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/march/ArmyCmd.h"
#include "app/command/troops/TroopCmd.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"

namespace {

using commandtest::SendCase;
using plat::Record;
namespace gc = varo::globalcmd;

class WrittenSendTest : public ::testing::TestWithParam<SendCase> {
protected:
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(5001);
        varo::TroopCmd::registerallpbfiles();
        varo::ArmyCmd::registerallpbfiles();
    }
    void TearDown() override { varo::CmdPB::reset(); }

    commandtest::RecordingConnection connection;
};

TEST_P(WrittenSendTest, PutsTheBytesItsRecordEncodedTo) {
    const SendCase& c = GetParam();
    c.send();
    ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action, 5001));
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], c.type, c.body));
}

// Amounts as the sends listed them: {key, value} entries.
Record writtenPairs(const varo::KeyValueList& list) {
    Record out = Record::array();
    for (auto [k, v] : list) out.push_back({{"key", k}, {"value", v}});
    return out;
}

varo::KeyValueList manyWrittenAmounts() {
    varo::KeyValueList list;
    for (int64_t i = 0; i < 300; ++i) list.emplace_back(100000 + i * 977, i % 7 == 0 ? -i : i * 40000);
    return list;
}

using namespace varo;
const varo::KeyValueList kWrittenAmounts = {{101, 5}, {102, 0}, {0, 9}};
const ObjectIdPair kWrittenCity{30001, 1};
const Record kWrittenCityRecord = {{"ObjectID", 30001}, {"PrivateID", 1}};

INSTANTIATE_TEST_SUITE_P(
    TroopsAndMarches, WrittenSendTest,
    ::testing::Values(
        SendCase{"training",
                 [] { TroopCmd::sendReqTroopProduct(kWrittenAmounts, kWrittenCity, 2); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_REQUEST_TROOP_PRODUCT,
                 "tutorial.TroopProductPB",
                 {{"troop", writtenPairs(kWrittenAmounts)}, {"city", kWrittenCityRecord}, {"productionMode", 2}}},
        SendCase{"training nothing from no city",
                 [] { TroopCmd::sendReqTroopProduct({}, {}, 0); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_REQUEST_TROOP_PRODUCT,
                 "tutorial.TroopProductPB",
                 R"({"troop": [], "city": {"ObjectID": 0, "PrivateID": 0}, "productionMode": 0})"_record},
        SendCase{"healing three hundred kinds",
                 [] { TroopCmd::sendCureTroop(manyWrittenAmounts(), kWrittenCity, 1); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_CURE_TROOP,
                 "tutorial.CureTroopPB",
                 {{"troop", writtenPairs(manyWrittenAmounts())}, {"city", kWrittenCityRecord}, {"productionMode", 1}}},
        SendCase{"repairing a titan",
                 [] { TroopCmd::sendRepairTaiTan(kWrittenAmounts, kWrittenCity, 1, {700001, 3}, 12); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_CURE_TROOP,
                 "tutorial.CureTroopPB",
                 {{"troop", writtenPairs(kWrittenAmounts)},
                  {"city", kWrittenCityRecord},
                  {"productionMode", 1},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}},
                  {"titanLv", 12}}},
        SendCase{"dismissing",
                 [] { TroopCmd::sendDismissTroop(kWrittenAmounts, kWrittenCity); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_DISMISS_TROOP,
                 "tutorial.TroopProductPB",
                 {{"troop", writtenPairs(kWrittenAmounts)}, {"city", kWrittenCityRecord}}},
        SendCase{"a march with every part",
                 [] {
                     ArmyCmd::sendRequertToBattle({ObjectIdPair{50001, 2}, kWrittenAmounts, MapPoint{1, 400, 512}, 3,
                                                   int64_t{5000000001}, kWrittenCity, {{1, 5000}, {2, 0}},
                                                   int64_t{88}, ObjectIdPair{700001, 3}});
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"cate", 3},
                  {"heroID", {{"ObjectID", 50001}, {"PrivateID", 2}}},
                  {"troop", writtenPairs(kWrittenAmounts)},
                  {"targetPos", {{"kingdom", 1}, {"x", 400}, {"y", 512}}},
                  {"playerID", 5000000001},
                  {"cityID", kWrittenCityRecord},
                  {"resource", writtenPairs({{1, 5000}, {2, 0}})},
                  {"declareID", 88},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}}}},
        SendCase{"a march of its kind alone, a player id of 0 given",
                 [] {
                     ArmyCmd::March march;
                     march.cate = 1;
                     march.playerID = 0;
                     ArmyCmd::sendRequertToBattle(march);
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"cate", 1}, {"playerID", 0}}},
        SendCase{"a rally with hero and titan",
                 [] {
                     ArmyCmd::sendRequertAllianceDecBattle(ObjectIdPair{50001, 2}, manyWrittenAmounts(), {1, 10, 20},
                                                           {1, 30, 40}, 300, ObjectIdPair{700001, 3});
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_ALLIANCE_DECLARE_BATTLE,
                 "tutorial.DeclareBattlePB",
                 {{"atkPos", {{"kingdom", 1}, {"x", 10}, {"y", 20}}},
                  {"defPos", {{"kingdom", 1}, {"x", 30}, {"y", 40}}},
                  {"time", 300},
                  {"heroID", {{"ObjectID", 50001}, {"PrivateID", 2}}},
                  {"troop", writtenPairs(manyWrittenAmounts())},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}}}},
        SendCase{"a rally with neither, from the origin",
                 [] { ArmyCmd::sendRequertAllianceDecBattle(std::nullopt, {}, {}, {}, 0, std::nullopt); },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_ALLIANCE_DECLARE_BATTLE,
                 "tutorial.DeclareBattlePB",
                 R"({"atkPos": {"kingdom": 0, "x": 0, "y": 0}, "defPos": {"kingdom": 0, "x": 0, "y": 0},
                     "time": 0})"_record},
        SendCase{"a caravan",
                 [] { ArmyCmd::sendRequertBusiness({2, 7, 9}, 5000000001, {{1, 100}, {3, 250}}, 4); },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_REQUSET_ARMY_BUSINESS,
                 "tutorial.ArmyPB",
                 {{"targetPos", {{"kingdom", 2}, {"x", 7}, {"y", 9}}},
                  {"cate", 4},
                  {"playerID", 5000000001},
                  {"resource", writtenPairs({{1, 100}, {3, 250}})}}}),
    [](const ::testing::TestParamInfo<SendCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
