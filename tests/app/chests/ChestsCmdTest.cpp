// The chest and M-VIP command module against the wire: every request puts
// the action and body the server reads (an operation's index is the slot
// number less one, and the operations of no slot carry none), and every
// reply decodes into its typed record, or into nothing when it does not.
#include <gtest/gtest.h>

#include <functional>

#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/chests/ChestsCmd.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
namespace gc = varo::globalcmd;
namespace cc = varo::ChestsCmd;

// CmdPB is reached through static calls, so the target and the connection set here are not tied to
// one test object. The fixture owns the recording connection and lends CmdPB its address for the
// length of one test.
class ChestsCmdTest : public ::testing::Test {
protected:
    // The reset comes first, so that the connection and target set after it are the ones in force.
    // The proto files are registered here as well, because the tests below encode and decode
    // messages by type name.
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(5001);
        cc::registerallpbfiles();
    }
    // TearDown runs before the fixture's members are destroyed, so CmdPB is reset while the
    // connection it was pointed at still exists.
    void TearDown() override { varo::CmdPB::reset(); }
    commandtest::RecordingConnection connection;
};

// Each row pairs a call with the command, action, message type and body it must produce. The free
// chest is sent with type 5 and no slot, and its expected infoNum is 0, the same number that slot
// 1 has as its index.
TEST_F(ChestsCmdTest, EveryRequestCarriesWhatTheServerReads) {
    struct Case {
        const char* name;
        std::function<void()> send;
        int cmd, action;
        const char* type;
        Record body;
    } cases[] = {
        {"chest data", [] { cc::sendChestsData(); }, gc::CMD_CHEST_MODULE, gc::CTS_REQUEST_CHEST_DATA,
         "tutorial.ChestDataPB", Record::object()},
        {"the free chest",
         [] { cc::sendGetSystemChests(5); },
         gc::CMD_CHEST_MODULE,
         gc::CTS_CHEST_OPREATE,
         "tutorial.ChestOperatePB",
         {{"type", 5}, {"infoNum", 0}}},
        {"slot 1 opens",
         [] { cc::sendGetUserChests(4, 0); },
         gc::CMD_CHEST_MODULE,
         gc::CTS_CHEST_OPREATE,
         "tutorial.ChestOperatePB",
         {{"type", 4}, {"infoNum", 0}}},
        {"place 2 discarded",
         [] { cc::sendGetUserChests(1, 1); },
         gc::CMD_CHEST_MODULE,
         gc::CTS_CHEST_OPREATE,
         "tutorial.ChestOperatePB",
         {{"type", 1}, {"infoNum", 1}}},
        {"M-VIP data", [] { cc::sendRequestMVipData(); }, gc::CMD_MVIP_MODULE, gc::CTS_REQUEST_MVIP_DATA,
         "tutorial.MvipDataPB", Record::object()},
        {"level 3's pack",
         [] { cc::sendMVipOpreate(0, 3); },
         gc::CMD_MVIP_MODULE,
         gc::CTS_MVIP_OPREATE,
         "tutorial.MvipOperatePB",
         {{"type", 0}, {"infoNum", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one connection. Without this clear the second row would find two
        // messages, and sent[0] would still be the first row's.
        connection.sent.clear();
        c.send();
        // This has to be an ASSERT, because the next line reads sent[0], which does not exist when
        // nothing was sent.
        ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action, 5001));
        EXPECT_TRUE(commandtest::bodyHolds(connection.sent[0], c.type, c.body));
    }
}

// The helper returns a value, so it cannot use ASSERT. A record that does not fit its type is
// reported with the type's name, and the message is still returned to the caller.
plat::CommandMessage chestBodyOf(const std::string& type, const Record& record) {
    plat::CommandMessage message;
    EXPECT_TRUE(varo::CmdPB::encode(type, record, message)) << type;
    return message;
}

// Fields are left out of these records on purpose: coolingCountDown is missing from the chest
// data, and the second drop chest holds only its lockState.
TEST_F(ChestsCmdTest, RepliesDecodeIntoTheirRecords) {
    auto data =
        chestBodyOf("tutorial.ChestDataPB",
                    {{"freeCountDown", 90},
                     {"freeChestNum", 1},
                     {"integralChest", 12},
                     {"DropChestList",
                      Record::array({{{"chestID", 138031}, {"countdown", 60}, {"isActivate", true}, {"isUnlock", true}},
                                     {{"lockState", 1}}})},
                     {"tempChestList", Record::array({{{"chestID", 138012}, {"countdown", 7}}})}});
    auto chests = cc::ChestsDataBack.read(data);
    // The read result may be empty, so it is checked before the lines below dereference it.
    ASSERT_TRUE(chests);
    EXPECT_EQ(chests->freeCountDown, 90);
    EXPECT_EQ(chests->freeChestNum, 1);
    EXPECT_EQ(chests->coolingCountDown, 0) << "a number not sent counts as 0";
    EXPECT_EQ(chests->integralChest, 12);
    ASSERT_EQ(chests->DropChestList.size(), 2u);
    // The values stand in the order chestID, countdown, isActivate, isUnlock, lockState. The
    // second chest was sent with lockState 1 alone, so its other four fields read 0, 0, false and
    // false.
    EXPECT_EQ(chests->DropChestList[0], (cc::DropChest{138031, 60, true, true, 0}));
    EXPECT_EQ(chests->DropChestList[1], (cc::DropChest{0, 0, false, false, 1}));
    EXPECT_EQ(chests->tempChestList, (std::vector<cc::TempChest>{{138012, 7}}));

    auto mvip = chestBodyOf(
        "tutorial.MvipDataPB",
        {{"id", 9201},
         {"open", true},
         {"lv", 2},
         {"exp", 700},
         {"timeInfo", {{"remaining", 50}, {"beginTime", "2026-12-25 00:00:00"}}},
         {"mvipLevelList", Record::array({{{"lv", 1},
                                           {"exp", 100},
                                           {"cond", Record::array({{{"key", 342}, {"value", 100}}})},
                                           {"benefit", Record::array({{{"addPropertyID", 417}, {"value", 0.05}}})}}})},
         {"gotLevelRewardList", {1, 2}},
         {"mvipEndedRewardList", Record::array({{{"exp", 1000}}})},
         {"mvipRankRewardList", Record::array({{{"rankMax", 3}}})}});
    auto m = cc::MVipDataBack.read(mvip);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, 9201);
    EXPECT_TRUE(m->open);
    EXPECT_EQ(m->timeInfo.remaining, 50);
    EXPECT_EQ(m->timeInfo.beginTime, "2026-12-25 00:00:00");
    ASSERT_EQ(m->mvipLevelList.size(), 1u);
    EXPECT_EQ(m->mvipLevelList[0].cond, (std::vector<cc::Pair>{{342, 100}}));
    ASSERT_EQ(m->mvipLevelList[0].benefit.size(), 1u);
    // 0.05 has no exact binary form, so the value is compared with the few-ulp tolerance of
    // EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(m->mvipLevelList[0].benefit[0].value, 0.05);
    EXPECT_EQ(m->gotLevelRewardList, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(m->mvipEndedRewardList.size(), 1u);
    // No size check stands before this line. at() throws on an empty list, where an index would be
    // undefined behaviour.
    EXPECT_EQ(m->mvipRankRewardList.at(0).rankMax, 3);

    // Both operation replies are read the same way, so one loop serves them. Comparing the address
    // tells which message type to encode.
    for (const auto* reply : {&cc::ChestOperateBack, &cc::MVipOperateBack}) {
        auto answer = chestBodyOf(reply == &cc::ChestOperateBack ? "tutorial.ChestOperatePB" : "tutorial.MvipOperatePB",
                                  {{"err", 1703}});
        auto read = reply->read(answer);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->err, 1703);
    }
    // A body cut short reaches no handler.
    plat::CommandMessage cut;
    // The length is given explicitly, so the literal's closing null byte is not written.
    cut.WriteBinary("\x0a\x7f", 2);
    EXPECT_FALSE(cc::ChestsDataBack.read(cut));
    EXPECT_EQ(cc::ChestsDataBack.action, gc::STC_REQUEST_CHEST_DATA_BACK);
    EXPECT_EQ(cc::MVipDataBack.cmd, gc::CMD_MVIP_MODULE);
}

}  // namespace
