// The usage reporter's events as the analytics sinks receive them, and the
// tutorial's step tokens.
#include <gtest/gtest.h>

#include "app/constant/WholeDefine.h"
#include "app/login/LoginTestSupport.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "platform/bridge/AnalyticsBridge.h"
#include "platform/store/Settings.h"

namespace {

namespace guide = varo::WholeDefine::guideID;

// Events are kept as "id|value", so one without a value ends in the bar, as in "ArchieveLevel7|".
// Purchases and loyalty actions are dropped.
struct Sink : plat::bridge::AnalyticsSink {
    void event(const std::string& id, const std::string& value) override { events.push_back(id + "|" + value); }
    void purchase(int64_t, int64_t, const std::string&) override {}
    void loyaltyAction(const std::string&) override {}
    void adPlacement(int p) override { placements.push_back(p); }
    std::vector<std::string> events;
    std::vector<int> placements;
};

// Members are built in the order they stand: the settings are fresh and the sink is subscribed
// before the manager exists. They go in reverse, so the manager is gone before the subscription
// ends. The guide record is shared by the process and is reset for each test.
class UsageReportsTest : public ::testing::Test {
protected:
    logintest::FreshSettings settings;
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    plat::Subscription installed = plat::bridge::addAnalyticsSink(sink);
    varo::DataAnalysisMgr mgr{plat::Record{{"id", "DataAnalysisMgr"}}};
    UsageReportsTest() { varo::GuideRecord::shared().reset(); }
};

TEST_F(UsageReportsTest, TheFeaturesEventsWithTheirValues) {
    mgr.Roulette(1);
    mgr.Roulette(0);
    mgr.Roulette(2);
    mgr.ArchieveLevel(7);
    mgr.FinishEmpireTask(31);
    mgr.FinishGuide(guide::op_BuildFarm);
    // An empty id reaches no sink: the seven calls up to here leave six events.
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
    // The second manager is a new object, so its silence shows that the mark of the first report
    // is kept outside the manager.
    varo::DataAnalysisMgr later{plat::Record{{"id", "DataAnalysisMgr"}}};
    later.firstPaySuccess();
    EXPECT_EQ(sink->events, std::vector<std::string>{"FirstPaySuccess|"});
}

TEST_F(UsageReportsTest, GuideStepsAreTrackedOnceAndOnlyWithTheirGuidesTokens) {
    auto& record = varo::GuideRecord::shared();
    // The record counts the steps of a guide itself: the same call gives token 1, then token 2.
    EXPECT_EQ(record.setStep(guide::op_BuildFarm), "Guide_BuildOilStep_1");
    EXPECT_EQ(record.setStep(guide::op_BuildFarm), "Guide_BuildOilStep_2");
    EXPECT_EQ(record.setStep(guide::op_Mail), std::nullopt);  // no record: not tracked
    // The untracked mail guide in between does not disturb the farm guide: its step 2 is the one
    // that gets the end value.
    record.setStepEnd();
    EXPECT_EQ(record.valueOf(guide::op_BuildFarm, "Guide_BuildOilStep_2"), "build oil2_end");

    auto& store = plat::Settings::shared();
    // With the 28 seen in finish_guide_28 above, the key reads guideId_28_step_2.
    const std::string key = "guideId_" + std::to_string(guide::op_BuildFarm) + "_step_2";
    // Three calls for one key: a token the guide does not have, a known token without a step
    // number, then both right. Only the last writes "yes"; the default "unset" tells a missing key
    // from a stored empty text.
    mgr.DoGuideStep(guide::op_BuildFarm, 2, "Guide_BuildOilStep_9");
    EXPECT_EQ(store.getString(key, "unset"), "unset");
    mgr.DoGuideStep(guide::op_BuildFarm, std::nullopt, "Guide_BuildOilStep_2");
    EXPECT_EQ(store.getString(key, "unset"), "unset");
    mgr.DoGuideStep(guide::op_BuildFarm, 2, "Guide_BuildOilStep_2");
    EXPECT_EQ(store.getString(key), "yes");
    // Tracking a step writes to the settings and sends no event.
    EXPECT_TRUE(sink->events.empty());
}

}  // namespace
