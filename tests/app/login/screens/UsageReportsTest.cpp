// The usage reporter's events as the analytics sinks receive them, and the
// tutorial's step tokens.
#include <gtest/gtest.h>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/whole/Guide.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/dataAnalysis/dorvikFunction.h"
#include "app/util/functionCommon/Language.h"
#include "platform/bridge/AnalyticsBridge.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "testserver/http/HttpTestServer.h"

#include <chrono>
#include <regex>

namespace {

namespace guide = varo::WholeDefine::guideID;

// Keeps each event as "id|value", so an event without a value ends in a bare bar. Purchases and
// loyalty actions are dropped and cannot be checked through this sink.
struct Sink : plat::bridge::AnalyticsSink {
    void event(const std::string& id, const std::string& value) override { events.push_back(id + "|" + value); }
    void purchase(int64_t, int64_t, const std::string&) override {}
    void loyaltyAction(const std::string&) override {}
    void adPlacement(int p) override { placements.push_back(p); }
    std::vector<std::string> events;
    std::vector<int> placements;
};

class UsageReportsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the settings are fresh before the
    // manager exists, and the manager goes before the sink and its subscription do.
    logintest::FreshSettings settings;
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    plat::Subscription installed = plat::bridge::addAnalyticsSink(sink);
    varo::DataAnalysisMgr mgr{plat::Record{{"id", "DataAnalysisMgr"}}};
};

TEST_F(UsageReportsTest, TheFeaturesEventsWithTheirValues) {
    // Only 1 reports the gold lottery; 0 and 2 both report the coin one.
    mgr.Roulette(1);
    mgr.Roulette(0);
    mgr.Roulette(2);
    mgr.ArchieveLevel(7);
    // The number becomes part of the event's name, and the value stays empty. The guide below is
    // reported by its ID, 28.
    mgr.FinishEmpireTask(31);
    mgr.FinishGuide(guide::op_BuildFarm);
    // An empty name is not passed on: seven calls leave six events.
    mgr.onEvent("");
    EXPECT_EQ(sink->events, (std::vector<std::string>{"LotteryAction|LotteryGold", "LotteryAction|LotteryCoin",
                                                      "LotteryAction|LotteryCoin", "ArchieveLevel7|", "EmpireTask 31|",
                                                      "finish_guide_28|"}));
    // Outside the Korean edition no placement is shown.
    mgr.FinishAllGuideStep();
    EXPECT_EQ(sink->events.back(), "TutorialCompletion|");
    EXPECT_TRUE(sink->placements.empty());
}

TEST_F(UsageReportsTest, TheFirstPaymentOfTheDeviceIsReportedOnce) {
    mgr.firstPaySuccess();
    // A second manager over the same settings stays silent, so the mark of the first payment
    // outlives the manager that made it.
    varo::DataAnalysisMgr later{plat::Record{{"id", "DataAnalysisMgr"}}};
    later.firstPaySuccess();
    EXPECT_EQ(sink->events, std::vector<std::string>{"FirstPaySuccess|"});
}

TEST_F(UsageReportsTest, GuideStepsAreTrackedOnceAndOnlyWithTheirGuidesTokens) {
    varo::GuideRecord record;
    // Each call moves the guide one step on and returns that step's token, so the same call gives
    // 1 and then 2.
    EXPECT_EQ(record.setStep(guide::op_BuildFarm), "Guide_BuildOilStep_1");
    EXPECT_EQ(record.setStep(guide::op_BuildFarm), "Guide_BuildOilStep_2");
    EXPECT_EQ(record.setStep(guide::op_Mail), std::nullopt);  // no record: not tracked
    record.setStepEnd();
    // The end applies to the last tracked step: the untracked mail guide in between did not
    // replace step 2 of the farm guide.
    EXPECT_EQ(record.valueOf(guide::op_BuildFarm, "Guide_BuildOilStep_2"), "build oil2_end");

    auto& store = plat::Settings::shared();
    // The key is guideId_28_step_2. Reading it with the default "unset" tells a key never written
    // from a stored value.
    const std::string key = "guideId_" + std::to_string(guide::op_BuildFarm) + "_step_2";
    // Token 9 is not one of this guide's, and the next call has a good token but no step number.
    // Neither may write the mark; only the third call, with both, does.
    mgr.DoGuideStep(record, guide::op_BuildFarm, 2, "Guide_BuildOilStep_9");
    EXPECT_EQ(store.getString(key, "unset"), "unset");
    mgr.DoGuideStep(record, guide::op_BuildFarm, std::nullopt, "Guide_BuildOilStep_2");
    EXPECT_EQ(store.getString(key, "unset"), "unset");
    mgr.DoGuideStep(record, guide::op_BuildFarm, 2, "Guide_BuildOilStep_2");
    EXPECT_EQ(store.getString(key), "yes");
    // Tracking a step leaves its mark in the settings and sends nothing to the sinks.
    EXPECT_TRUE(sink->events.empty());
}

// The partner channel's records reach its data endpoint on loopback as one
// URL-encoded JSON array; other channels, a missing host and a record that
// cannot be encoded send nothing.
TEST(PartnerRecords, RecordsGoToThePartnersEndpointOnlyOnItsChannel) {
    logintest::FreshSettings settings;
    plat::LogCapture log;
    logintest::registerLoginManagers();
    varo::CmdPB::reset();  // no connection of an earlier test is bound
    varo::gModuleMgr().registerManager("CityMgr",
                                       [](const plat::Record& p) { return std::make_shared<varo::CityMgr>(p); });
    auto& player = logintest::playerMgr();
    player.SetPayerid(5001);
    testserver::HttpTestServer endpoint{nlohmann::json{{"routes", nlohmann::json::array()}}};
    endpoint.addHandler([](const testserver::HttpReceived&) { return testserver::HttpReply{}; });
    // Port 0 lets the system pick a free port, so hostAndPort() is read only after the start.
    endpoint.start(0);
    auto& store = plat::Settings::shared();
    namespace dorvik = varo::dorvikFunction;

    std::string channel = "vandrel_developer_ios";
    varo::functionCommon::PlatformInfo info;
    // Captures the channel by reference: assigning the variable later switches the channel without
    // setting the platform info again.
    info.channelId = [&channel] { return channel; };
    varo::functionCommon::setPlatformInfo(info);
    store.setString(dorvik::kHostKey, endpoint.hostAndPort());
    // The host is already set here, so the channel alone is what stops the record.
    EXPECT_FALSE(dorvik::sendHttp(dorvik::loginRecord()));
    channel = "vandrel_dorvik_ios";
    store.setString(dorvik::kHostKey, "");
    EXPECT_FALSE(dorvik::sendHttp(dorvik::loginRecord()));
    // One message for two refusals: the missing host is logged, the other channel is passed over
    // silently.
    EXPECT_EQ(log.count("no data endpoint"), 1u);
    store.setString(dorvik::kHostKey, endpoint.hostAndPort());
    // A name that is not UTF-8 cannot be encoded, so the record stays home.
    EXPECT_FALSE(dorvik::encode(plat::Record::array({"register", std::string("\xff\xfe")})));

    dorvik::pushLoginData();
    dorvik::pushPayData("order,7", 6.5, 120001);
    // The pushes do not hand back a result, so the test waits until both requests have reached the
    // endpoint.
    ASSERT_TRUE(endpoint.waitForReceived(2, std::chrono::seconds(10)));
    const auto got = endpoint.received();
    for (const auto& r : got) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.value("appid"), dorvik::kAppId);
    }
    std::vector<plat::Record> records;
    for (const auto& r : got) records.push_back(plat::Record::parse(r.value("data")));
    // The two requests may arrive in either order. Sorting by the record's first field puts
    // "login" before "pay".
    std::sort(records.begin(), records.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    const plat::Record& login = records[0];
    const plat::Record& pay = records[1];
    // The time cannot be known in advance, so it is copied from the record itself and the other
    // fields are compared exactly. Its format is checked separately below.
    EXPECT_EQ(login, plat::Record::parse(R"(["login", ")" + login[1].get<std::string>() +
                                         R"(", 500, "5001", 0, 0, "", 1, 0])"));
    EXPECT_TRUE(std::regex_match(login[1].get<std::string>(), std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")));
    // Asserted before the fields are read, since the checks below index up to 13.
    ASSERT_EQ(pay.size(), 15u);
    EXPECT_EQ(pay[0], "pay");
    // The comma has to come through both the JSON and the URL encoding unchanged.
    EXPECT_EQ(pay[9], "order,7");
    EXPECT_EQ(pay[10], 6.5);
    EXPECT_EQ(pay[11], "CNY");
    EXPECT_EQ(pay[13], 120001);
    EXPECT_EQ(dorvik::registerRecord().size(), 14u);
    EXPECT_EQ(dorvik::installRecord().size(), 6u);
    endpoint.stop();
    // The installed lambda refers to the local channel, so it is replaced before that variable
    // goes out of scope.
    varo::functionCommon::setPlatformInfo({});
}

}  // namespace
