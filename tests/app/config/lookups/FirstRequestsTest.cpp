// The first requests after entering the game on the manual clock: every call
// at its time and in its order within a step, the alliance science list only
// inside an alliance, the bunker request only for a known city, and one
// schedule at a time.
#include <algorithm>

#include "app/command/Svrconn.h"
#include "app/config/lookups/LookupFixture.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/net/LNetCenter.h"

namespace {

namespace fc = varo::functionCommon;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class FirstRequests : public lookups::LookupFixture {
protected:
    FirstRequests() {
        // Managers register their reply rows with the connection when created.
        varo::gModuleMgr().setObject("svrconn",
                                     std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}, center));
        plat::FrameLoop::shared().reset();
        clock = std::make_unique<plat::ManualClock>();
        for (const auto& batch : fc::mainSceneBatches())
            for (const auto& call : batch.calls)
                fc::setFirstRequestHook(call.call, [this, name = call.call] { asked.push_back({clock->now(), name}); });
    }
    ~FirstRequests() override {
        varo::resetModuleMgrForTests();  // the connection goes before its network centre
        fc::clearFirstRequestHooks();
        clock.reset();
        plat::FrameLoop::shared().reset();
    }
    void knowCity() { mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(9)); }
    std::vector<std::string> namesAt(double t) const {
        std::vector<std::string> names;
        for (const auto& a : asked)
            if (std::fabs(a.first - t) < 0.02) names.push_back(a.second);
        return names;
    }
    size_t count(const std::string& name) const {
        return std::count_if(asked.begin(), asked.end(), [&](const auto& a) { return a.second == name; });
    }

    plat::LNetCenter center{plat::NetCenterOptions{1024, std::chrono::milliseconds(100)}};
    std::unique_ptr<plat::ManualClock> clock;
    std::vector<std::pair<double, std::string>> asked;
};

TEST_F(FirstRequests, EveryCallAtItsTimeInItsOrder) {
    knowCity();
    mgr<varo::AllianceBaseMgr>().SetAllianceID(5);
    fc::RequestMainSceneData();
    EXPECT_EQ(namesAt(0), (std::vector<std::string>{"ShopMgr:InitShop", "AllianceBaseMgr:Init"}));
    clock->advance(2.3);
    const auto& batches = fc::mainSceneBatches();
    ASSERT_EQ(batches.size(), 12u);
    size_t total = 0;
    for (const auto& batch : batches) {
        std::vector<std::string> expected;
        for (const auto& call : batch.calls) expected.push_back(call.call);
        EXPECT_EQ(namesAt(batch.delay), expected) << "step at " << batch.delay;
        total += expected.size();
    }
    EXPECT_EQ(asked.size(), total);
    EXPECT_EQ(namesAt(2.2), (std::vector<std::string>{"MailMgr:ReqMailList(3)"}));
    // The managers that exist were created by their step.
    EXPECT_TRUE(contains(varo::gModuleMgr().managerNames(), "TaiTanMgr"));
    EXPECT_TRUE(contains(varo::gModuleMgr().managerNames(), "ChatMgr"));
}

TEST_F(FirstRequests, WithoutAnAllianceOnlyTheScienceListIsLeftOut) {
    knowCity();
    fc::RequestMainSceneData();
    clock->advance(2.3);
    EXPECT_EQ(count("AllianceExtMgr:getAllianceScienceList"), 0u);
    EXPECT_EQ(count("AllianceExtMgr:GetAlliancePay"), 1u);
    EXPECT_EQ(count("MailMgr:ReqMailList(3)"), 1u);
    EXPECT_TRUE(log.contains("no alliance, no alliance science list"));
}

TEST_F(FirstRequests, TheBunkerRequestWaitsForAKnownCity) {
    fc::RequestMainSceneData();
    clock->advance(2.3);
    EXPECT_EQ(count("CityMgr:GetProtectTroopInfo"), 0u);
    EXPECT_EQ(count("CityMgr:GetCabinetData"), 1u);
    EXPECT_TRUE(log.contains("the current city is not known; no bunker request"));
}

TEST_F(FirstRequests, ASecondCallStartsTheScheduleAgainAndOnlyOneRuns) {
    knowCity();
    fc::RequestMainSceneData();
    clock->advance(1.05);  // steps 0 to 5 of the first
    fc::RequestMainSceneData();
    clock->advance(3);
    EXPECT_EQ(count("ShopMgr:InitShop"), 2u);       // step 0 of each
    EXPECT_EQ(count("PlayerMgr:GetPsuhData"), 2u);  // step 5 ran in the first, again in the second
    EXPECT_EQ(count("BarracksMgr:Init"), 1u);       // step 7 of the first never ran
    EXPECT_EQ(count("MailMgr:ReqMailList(3)"), 1u);
    EXPECT_EQ(namesAt(1.05 + 2.2), (std::vector<std::string>{"MailMgr:ReqMailList(3)"}));
}

TEST_F(FirstRequests, ACallWithoutItsRequestYetIsLoggedAndTheStepsGoOn) {
    fc::clearFirstRequestHooks();
    fc::RequestMainSceneData();
    clock->advance(2.3);
    EXPECT_TRUE(log.contains("functionCommon:RequestMainSceneData: ShopMgr:InitShop is not built yet"));
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 12u);
}

}  // namespace
