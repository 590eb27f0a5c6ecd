#include "app/httpnet/HttpNetFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TreePaths.h"
#include "app/constant/macros.h"
#include "app/models/player/SharedMgr.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"
#include "platform/crypto/Digest.h"
#include "testserver/Scenario.h"

namespace {

using testutil::stepUntil;

// The server-list scenarios shipped with the test server, each run against
// the real client stack.
class ScenarioFilesTest : public testutil::HttpNetFixture {
protected:
    void start(const std::string& file) {
        server_ = testserver::HttpTestServer::fromFile(std::string(VARO_SOURCE_DIR) +
                                                       "/tools/testserver/http/scenarios/" + file);
        server_->start();
        plat::Settings::shared().setString(varo::Launcher::kUserCenterIPKey, server_->hostAndPort());
    }
    std::vector<int64_t> ids() {
        std::vector<int64_t> out;
        for (const auto& r : serverMgr().GetServerList()) out.push_back(r.ID);
        return out;
    }
};

TEST_F(ScenarioFilesTest, EachServerListScenarioEndsAsExpected) {
    const struct {
        const char* file;
        std::vector<int64_t> ids;
        size_t requests;
        size_t alerts;
        const char* logFragment;
    } cases[] = {
        {"serverlist_ok.json", {2, 3, 1, 4}, 1, 0, "req serverlist success"},
        // Without a cache, every failure ends in the alert after the retries.
        {"serverlist_error_status.json", {}, 6, 1, "HTTP status 500"},
        {"serverlist_timeout.json", {}, 6, 1, "timed out"},
        {"serverlist_malformed_json.json", {}, 6, 1, "not JSON"},
        {"serverlist_unknown_status.json", {2, 3, 1, 4}, 1, 0, "skipping a server list entry"},
        {"serverlist_six_failures.json", {}, 6, 1, "try req serverlist 5 times failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        freshRegistry();
        plat::Settings::shared().remove(varo::ServerMgr::kCacheKey);
        alerts_.clear();
        start(c.file);
        plat::LogCapture log;
        serverMgr().ReqServerList("demo");
        ASSERT_TRUE(stepUntilSettled());
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(server_->received().size(), c.requests);
        EXPECT_EQ(alerts_.size(), c.alerts);
        EXPECT_TRUE(log.contains(c.logFragment));
        server_->stop();
    }
}

TEST_F(ScenarioFilesTest, SixFailuresScenarioRecoversThroughTheAlert) {
    start("serverlist_six_failures.json");
    serverMgr().ReqServerList("demo");
    ASSERT_TRUE(stepThroughRetries([&] { return !alerts_.empty(); }));
    alerts_.back().onSecond();
    ASSERT_TRUE(stepThroughRetries([&] { return !serverMgr().GetServerList().empty(); }));
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 3, 1, 4}));
    EXPECT_EQ(serverMgr().failedRequests(), 0);
}

// The demo's user centre names its kingdoms in the language the client asks
// in, as the client names a kingdom the list does not hold ("Kingdom 4"
// of the invasion beside "Kingdom 2" of the list, both in the player's
// words).
TEST_F(ScenarioFilesTest, TheDemoNamesItsKingdomsInTheLanguageAsked) {
    std::ifstream file(std::string(VARO_SOURCE_DIR) + "/res/scenarios/demo.json");
    plat::Record demo = plat::Record::parse(file);
    testserver::fillTcpPort(demo, 4000);
    const struct {
        int64_t language;
        std::vector<std::string> names;
    } cases[] = {{varo::LanguageType::ENGLISH, {"Kingdom 1", "Kingdom 2", "Kingdom 3"}},
                 {varo::LanguageType::CHINESE, {"王国 1", "王国 2", "王国 3"}},
                 {varo::LanguageType::ARABIC, {"المملكة 1", "المملكة 2", "المملكة 3"}},
                 {varo::LanguageType::RUSSIAN, {"Королевство 1", "Королевство 2", "Королевство 3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names[0]);
        freshRegistry();
        plat::Settings::shared().remove(varo::ServerMgr::kCacheKey);
        server_ = std::make_unique<testserver::HttpTestServer>(demo);
        server_->start();
        plat::Settings::shared().setString(varo::Launcher::kUserCenterIPKey, server_->hostAndPort());
        varo::functionCommon::setGameLanguage(int(c.language));
        serverMgr().ReqServerList("demo");
        ASSERT_TRUE(stepUntilSettled());
        std::vector<std::string> names;
        for (int64_t id : {1, 2, 3}) {
            const auto server = serverMgr().GetServerInfoByID(id);
            names.push_back(server ? server->Name : "");
        }
        EXPECT_EQ(names, c.names);
        server_->stop();
    }
    varo::functionCommon::setGameLanguage(int(varo::LanguageType::ENGLISH));
}

// The demo's web service on loopback, its scenario read as the test server
// reads it.
class DemoWebServiceTest : public ScenarioFilesTest {
protected:
    void SetUp() override {
        ScenarioFilesTest::SetUp();
        demo_ = testserver::readScenario(std::string(VARO_SOURCE_DIR) + "/res/scenarios/demo.json");
        testserver::fillTcpPort(demo_, 4000);
    }
    // A new server: what the last one's claims did is gone.
    void restart() {
        if (server_) server_->stop();
        server_ = std::make_unique<testserver::HttpTestServer>(demo_);
        server_->start();
        web_.webDomain = server_->hostAndPort();
    }
    static std::string cipher(const std::string& text) { return plat::RC4Encrypt::shared().Encrypt(text); }
    // The HTTP status and the JSON reply (an empty object for none).
    std::pair<long, nlohmann::json> ask(const std::string& url) {
        plat::HttpRequest request;
        request.url = url;
        std::optional<plat::HttpResponse> got;
        plat::HttpClient::shared().send(request, [&](const plat::HttpResponse& r) { got = r; });
        EXPECT_TRUE(stepUntil(clock_, [&] { return got.has_value(); }));
        auto body = got ? nlohmann::json::parse(got->body, nullptr, false) : nlohmann::json();
        if (!body.is_object()) body = nlohmann::json::object();
        return {got ? got->status : 0, body};
    }
    int statusOf(const std::string& url) { return ask(url).second.value("status", -1); }
    int tierStatus(const std::string& tier) {
        const auto list = ask(web_.shareRewardList(cipher(varo::SharedMgr::rewardListText("2", "5001")))).second;
        for (const auto& t : list.value("list", nlohmann::json::array()))
            if (t.value("name", "") == tier) return t.value("status", -1);
        return -1;
    }

    plat::Record demo_;
    varo::NetAddress web_;
};

// The demo's bind and invite services on loopback read the client's
// ciphered commands under the key the client reads (the fixture's setting,
// not the one the demo ships), in each of the game's languages: the claims
// carry the language, so no one cipher text could match them all.
TEST_F(DemoWebServiceTest, TheDemosWebServiceAnswersTheCipheredCommandsInEveryLanguage) {
    using varo::SharedMgr;
    for (const std::string language : {"cn", "en", "alb", "ru"}) {
        SCOPED_TRACE(language);
        restart();
        const auto list = ask(web_.bundingEmail(cipher(SharedMgr::bundingEmailListText("2", "5001"))));
        EXPECT_EQ(list.first, 200);
        EXPECT_EQ(list.second.value("reward", ""), "100001,5,102005,1,102007,2");
        EXPECT_EQ(list.second.value("status", -1), 1);
        // (address, HTTP status, the reply's status; -1: no JSON)
        const struct {
            std::string url;
            long http;
            int status;
        } cases[] = {
            {web_.bundingEmail(cipher(SharedMgr::bundingEmailRewardText("2", "5001", language))), 200, 2},
            {web_.shareGetReward(cipher(SharedMgr::inviteRewardText("2", "5001", "invite_3", language))), 200, 2},
            {web_.shareGetReward(cipher(SharedMgr::inviteRewardText("2", "5001", "invite_1", language))), 200, 3},
            {web_.shareGetReward(cipher(SharedMgr::inviteRewardText("2", "5001", "invite_10", language))), 200, 0},
            {web_.shareGetCodeReward(cipher(SharedMgr::sendCodeText("2", "5001", 12, "VARO5002", language))), 200, 2},
            // Another player's claim, and the demo's own claim sent
            // unciphered, are no command the demo account answers.
            {web_.bundingEmail(cipher(SharedMgr::bundingEmailRewardText("2", "5002", language))), 404, -1},
            {web_.bundingEmail(plat::crypto::hexLower(SharedMgr::bundingEmailRewardText("2", "5001", language))), 404,
             -1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.url);
            const auto [http, body] = ask(c.url);
            EXPECT_EQ(http, c.http);
            EXPECT_EQ(body.value("status", -1), c.status);
        }
        const auto invite = ask(web_.shareRewardList(cipher(SharedMgr::rewardListText("2", "5001"))));
        EXPECT_EQ(invite.second.value("code", ""), "VARO5001");
    }
}

// What a claim did holds for as long as the server runs: the bind reward
// and the ready tier read as claimed when their screens ask again, and a
// second claim is answered as a repeat; a friend's code is taken once, the
// player's own code and a code no one holds are refused.
TEST_F(DemoWebServiceTest, TheDemosWebServiceKeepsWhatAClaimDidAndRefusesAnUnknownCode) {
    using varo::SharedMgr;
    restart();
    const auto bindList = [&] { return web_.bundingEmail(cipher(SharedMgr::bundingEmailListText("2", "5001"))); };
    const auto bindClaim = [&](const std::string& language) {
        return web_.bundingEmail(cipher(SharedMgr::bundingEmailRewardText("2", "5001", language)));
    };
    const auto tierClaim = [&](const std::string& tier) {
        return web_.shareGetReward(cipher(SharedMgr::inviteRewardText("2", "5001", tier, "en")));
    };
    const auto code = [&](const std::string& text) {
        return web_.shareGetCodeReward(cipher(SharedMgr::sendCodeText("2", "5001", 12, text, "ru")));
    };
    // Bind: 1 ready to claim, 2 claimed now, 3 claimed before.
    EXPECT_EQ(statusOf(bindList()), 1);
    EXPECT_EQ(statusOf(bindClaim("en")), 2);
    EXPECT_EQ(statusOf(bindList()), 3);
    EXPECT_EQ(statusOf(bindClaim("cn")), 3);
    EXPECT_EQ(statusOf(bindList()), 3);
    // The ready tier: 1, then claimed (2) in the list; a repeat is 3.
    EXPECT_EQ(tierStatus("invite_3"), 1);
    EXPECT_EQ(statusOf(tierClaim("invite_3")), 2);
    EXPECT_EQ(tierStatus("invite_3"), 2);
    EXPECT_EQ(statusOf(tierClaim("invite_3")), 3);
    EXPECT_EQ(tierStatus("invite_1"), 2);
    EXPECT_EQ(tierStatus("invite_10"), 0);
    // Codes: 0 wrong code, 3 not usable (one's own), 2 taken, 1 used up.
    const struct {
        const char* code;
        int status;
    } codes[] = {{"NOSUCH01", 0}, {"VARO5001", 3}, {"VARO50021", 0}, {"VARO5002", 2}, {"VARO5002", 1}, {"XYZ", 0}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(statusOf(code(c.code)), c.status);
    }
    // A new server starts afresh.
    restart();
    EXPECT_EQ(statusOf(bindList()), 1);
    EXPECT_EQ(tierStatus("invite_3"), 1);
    EXPECT_EQ(statusOf(code("VARO5002")), 2);
}

}  // namespace
