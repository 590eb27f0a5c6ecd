// The heroes and the research over a whole session: the start of play fills
// them from the store house, and a dropped connection's new start of play
// fills them again while the screens' listeners go on hearing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/global.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/session/SessionFixture.h"
#include "platform/core/Record.h"

namespace session {
namespace {

using plat::Record;
using varo::mgr;

Record storeUpdate(Record item) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", "STC_USE_UPDATE_OBJECT_BACK"},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"item", Record::array({std::move(item)})}}}};
}

class HeroResearchSession : public SessionFixture {};

TEST_F(HeroResearchSession, AReconnectRefillsTheHeroesAndTheResearchAndKeepsTheirListeners) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    auto& heroes = mgr<varo::HeroMgr>();
    auto& research = mgr<varo::ResearchInstituteMgr>();
    ASSERT_TRUE(stepUntil([&] { return heroes.GetHeroItemByID(10000)->lv_ == 12; }));
    EXPECT_EQ(research.GetTechnologyLevel(50001), 2);
    EXPECT_TRUE(research.researchQueues().contains(7301));

    std::vector<std::string> heard;
    plat::Subscriptions subs;
    subs += heroes.addModuleEventListener([&](const varo::HeroMgr::HeroChanged& e) {
        if (e.ObjectID == 10000) heard.push_back("hero " + e.op + " " + std::to_string(e.level));
    });
    subs += research.addModuleEventListener([&](const varo::ResearchInstituteMgr::TechnologyChanged& e) {
        heard.push_back("technology " + std::to_string(e.objectid));
    });
    subs += mgr<varo::TimeQueueMgr>().addModuleEventListener([&](const varo::TimeQueueMgr::QueueChanged& e) {
        if (e.queueType == 3) heard.push_back("queue " + e.op + " " + std::to_string(e.timeID));
    });

    // At home a dropped connection logs in again by itself.
    varo::global().gameStatus = varo::Global::gameStatusEnum::Home;
    server->dropConnections();
    ASSERT_TRUE(waitForDataReady());
    ASSERT_TRUE(stepUntil([&] { return research.researchQueues().contains(7301); }));
    // The new start of play emptied both and the store house filled them again.
    EXPECT_EQ(heroes.GetHeroItemByID(10000)->lv_, 12);
    EXPECT_EQ(research.GetTechnologyLevel(50001), 2);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "queue REMOVE 7301"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "queue ADD 7301"), heard.end());

    heard.clear();
    server->pushToAll(storeUpdate({{"objectid", {{"ObjectID", 50001}, {"PrivateID", 0}}},
                                   {"Count", 1},
                                   {"technologyData", {{"lv", 3}, {"state", 1}}}}));
    server->pushToAll(storeUpdate({{"objectid", {{"ObjectID", 10000}, {"PrivateID", 1}}},
                                   {"Count", 1},
                                   {"heroData", {{"baseProperty", {{"lv", 13}, {"star", 5}}}}}}));
    ASSERT_TRUE(stepUntil([&] { return heard.size() >= 4; }));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"queue REMOVE 7301", "technology 50001", "hero LEVELUP 13", "hero CHANGE 13"}));
    EXPECT_EQ(research.GetTechnologyLevel(50001), 3);
}

}  // namespace
}  // namespace session
