// The shop command module against the wire: every request puts the action
// and body the server reads (the two data requests of the plans carry no
// body at all), and the plan replies decode into their typed records.
#include <gtest/gtest.h>

#include <functional>

#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/shop/ShopCmd.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
namespace gc = varo::globalcmd;
namespace sc = varo::ShopCmd;

// Puts CmdPB in front of a recording connection, so a send function called in a test leaves its
// message in connection.sent instead of reaching a server. Target 1001 is the id the header checks
// expect back.
class ShopCmdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CmdPB is reached through its scope alone, so what it holds outlives a single test. The
        // reset comes first, since one placed after the next lines could undo them.
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(1001);
        sc::registerallpbfiles();
    }
    // Runs while connection still exists; the fixture, and the object whose address CmdPB was
    // given, are destroyed only after this.
    void TearDown() override { varo::CmdPB::reset(); }
    commandtest::RecordingConnection connection;
};

// Walks one table of requests: each row calls a send function, then checks the header and the body
// of the message it left. A new request needs only a new row.
TEST_F(ShopCmdTest, EveryRequestCarriesWhatTheServerReads) {
    struct Case {
        const char* name;
        // Held as a callable so that the send happens inside the loop, after the previous row's
        // message is cleared.
        std::function<void()> send;
        int action;
        const char* type;  // nullptr: no body
        Record body;
    } cases[] = {
        {"shop data",
         [] { sc::sendReqShopData(2500); },
         gc::CTS_REQUEST_SHOP_DATA,
         "tutorial.ShopPB",
         {{"managerID", 2500}}},
        {"buy and use",
         [] { sc::sendReqShopBuy(120034, 3, true); },
         gc::CTS_REQUEST_SHOP_BUY,
         "tutorial.ShopPB",
         {{"shopID", 120034}, {"count", 3}, {"use", true}}},
        {"get and use",
         [] { sc::sendGetAndUseSpeedItem(120027, 2, 7001); },
         gc::CTS_GET_AND_USE_SPEED_ITEM,
         "tutorial.ShopPB",
         {{"shopID", 120027}, {"count", 2}, {"timeID", 7001}}},
        {"buy a grow-up plan",
         [] { sc::sendBuyGrowUpPlan(135001); },
         gc::CTS_REQUEST_ADD_PLAN,
         "tutorial.GrowPlanData",
         {{"shopID", 135001}}},
        {"the grow-up plans", [] { sc::sendGetGrowUpPlanData(); }, gc::CTS_GET_GROWPLAN_DATA, nullptr, {}},
        {"a grow-up reward",
         [] { sc::sendReceiveGrowUpPlanReward(135002); },
         gc::CTS_GET_GROWPLAN_REWARD,
         "tutorial.GrowPlanData",
         {{"shopID", 135002}}},
        {"the city grow plan", [] { sc::sendGetCityGrowPlan(); }, gc::CTS_GET_CITYGROWPLAN_DATA, nullptr, {}},
        {"buy the city grow plan",
         [] { sc::sendBuyCityGrowPlan(1); },
         gc::CTS_REQUEST_BUY_CITYGROWPLAN,
         "tutorial.CityGrowPlanPB",
         {{"growID", 1}}},
        {"claim a castle level",
         [] { sc::sendClaimCityGrowPlan(1, 10); },
         gc::CTS_CLAIM_CITYGROWPLAN_REWARD,
         "tutorial.CityGrowPlanClaimPB",
         {{"growID", 1}, {"cityLv", 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, sent[0] below would still be the first row's message for every later row.
        connection.sent.clear();
        c.send();
        // Asserted rather than expected because the next line indexes sent[0]. A failure here ends
        // the whole test, so the rows after it are not run.
        ASSERT_TRUE(commandtest::sentOnceOn(connection, gc::CMD_SHOP_MODULE, c.action, 1001));
        EXPECT_TRUE(commandtest::bodyHolds(connection.sent[0], c.type, c.body));
    }
}

// Encodes a record as the server's reply would arrive, ready to be handed to a read function. A
// function that returns a value cannot use ASSERT, so a failed encode is recorded with its type
// and the message is returned all the same.
plat::CommandMessage shopBodyOf(const std::string& type, const Record& record) {
    plat::CommandMessage message;
    EXPECT_TRUE(varo::CmdPB::encode(type, record, message)) << type;
    return message;
}

TEST_F(ShopCmdTest, PlanRepliesDecodeIntoTheirRecords) {
    auto plans = shopBodyOf("tutorial.GrowPlanListPB", {{"err", 0},
                                                        {"endTime", "2027-01-30 00:00:00"},
                                                        {"growPlanList",
                                                         {{{"shopID", 135000},
                                                           {"status", 2},
                                                           {"type", 7},
                                                           {"cond", {{{"key", 342}, {"value", 500}}}},
                                                           {"result", {{{"key", 342}, {"value", 120}}}},
                                                           {"num", 6},
                                                           {"isEnd", true}}}}});
    auto list = sc::GrowPlanDataBack.read(plans);
    ASSERT_TRUE(list.has_value());
    // Guards the index into the list on the next line.
    ASSERT_EQ(list->growPlanList.size(), 1u);
    const auto& plan = list->growPlanList[0];
    EXPECT_EQ(plan.shopID, 135000);
    // The one cond entry, key 342 with value 500, has to arrive as a typed pair in that order.
    EXPECT_EQ(plan.cond, (std::vector<varo::GeneralLogic::KeyValue>{{342, 500}}));
    EXPECT_EQ(plan.num, 6);
    EXPECT_TRUE(plan.isEnd);

    auto city = shopBodyOf("tutorial.CityGrowPlanPB", {{"growID", 1},
                                                       {"isBuy", true},
                                                       {"needCount", 500},
                                                       {"rechargeCount", 650},
                                                       {"cityLvReward", {{{"cityLv", 5}, {"claimed", true}}}}});
    auto record = sc::ClaimCityGrowPlanBack.read(city);
    ASSERT_TRUE(record.has_value());
    // The leading 0 belongs to a field the body does not set; the rest follow growID, isBuy,
    // needCount, rechargeCount and the one cityLvReward entry.
    EXPECT_EQ(*record, (sc::CityGrowPlan{0, 1, true, 500, 650, {{5, true}}}));
    // Checks only the action this reply is bound to; no shop data body is decoded here.
    EXPECT_EQ(sc::ShopDataBack.action, gc::STC_REQUEST_SHOP_DATA_BACK);
}

}  // namespace
