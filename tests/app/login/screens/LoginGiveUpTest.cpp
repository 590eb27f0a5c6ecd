// A server that breaks every login: after the connection gives up, the
// login screen waits for the player's tap, and an unattended run waits
// longer before each new run; the server never sees an endless stream of
// connects.
#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/constant/global.h"
#include "app/controllers/AppScenes.h"
#include "app/login/screens/LoginScreensFixture.h"
#include "app/models/general/GameTop.h"
#include "app/util/I18n.h"
#include "app/views/login/EnterGameView.h"
#include "app/views/login/LoginLayer.h"

namespace loginscreens {
namespace {

// The login screen's own mode, restored after the test.
class Unattended {
public:
    explicit Unattended(bool on) : was_(varo::LoginLayer::unattended()) { varo::LoginLayer::setUnattended(on); }
    ~Unattended() { varo::LoginLayer::setUnattended(was_); }

private:
    bool was_;
};

class LoginGiveUpTest : public LoginScreensTest {
protected:
    // Every login request closes its connection unanswered.
    void breakEveryLogin() {
        auto& rules = scenario["rules"];
        plat::Record breaks = {{"cmd", "CMD_GAME_LOGIN"}, {"action", "CTS_ACTION_LOGIN"}, {"close", true}};
        breaks["request"] = rules[0]["request"];
        rules.insert(rules.begin(), breaks);
    }
    size_t serverTips() const {
        size_t n = 0;
        for (const auto& t : tips.tips) n += t.content == varo::i18nText("tip_error_login_server_fail");
        return n;
    }
    // Steps until the login screen has decided about its next start after
    // the n-th login without play.
    ::testing::AssertionResult waitForDecision(int failedRuns, const std::string& what) {
        const std::string line = fmt::format("LoginLayer: {} logins in a row ended without play; {}", failedRuns, what);
        auto waited = stepUntil([&] { return log.contains(line); }, 30);
        if (!waited)
            waited << "; no log line "
                      " << line << "
                      "";
        return waited;
    }
};

TEST(LoginRetryDelay, DoublesFromFifteenSecondsUpToAMinute) {
    const struct {
        int failedRuns;
        double delay;
    } cases[] = {{1, 15}, {2, 30}, {3, 60}, {4, 60}, {20, 60}};
    for (const auto& c : cases) EXPECT_EQ(varo::LoginLayer::retryDelay(c.failedRuns), c.delay) << c.failedRuns;
}

TEST_F(LoginGiveUpTest, AfterTheGiveUpTheLoginWaitsForThePlayersTap) {
    Unattended attended(false);
    breakEveryLogin();
    platform("guest-4", true);
    start();
    ASSERT_TRUE(stepUntil([&] { return serverTips() == 1; }, 30));
    ASSERT_TRUE(waitForDecision(1, "the next starts at the player's tap"));
    EXPECT_EQ(varo::gametop().failedLoginRuns(), 1);
    // The connection gave up after its reconnects: one run of connects.
    const size_t connects = server->acceptedConnections();
    EXPECT_EQ(connects, 6u);
    const size_t logins = log.count("Login login start");

    // Five minutes: no connect, no tip, no login.
    kit.advance(300);
    EXPECT_EQ(server->acceptedConnections(), connects);
    EXPECT_EQ(serverTips(), 1u);
    EXPECT_EQ(log.count("Login login start"), logins);

    // The tap starts the next run.
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return server->acceptedConnections() > connects; }));
}

TEST_F(LoginGiveUpTest, AnUnattendedRunWaitsLongerBeforeEachNewRun) {
    Unattended unattended(true);
    breakEveryLogin();
    platform("guest-4", true);
    start();
    for (const auto& [run, delay] : {std::pair{1, 15.0}, {2, 30.0}, {3, 60.0}}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(waitForDecision(run, fmt::format("the next starts by itself in {} s", delay)));
        EXPECT_EQ(serverTips(), static_cast<size_t>(run));
        const size_t connects = server->acceptedConnections();
        const double decidedAt = kit.clock().now();
        // Nothing goes to the server while the run waits.
        kit.advance(delay - 0.5);
        EXPECT_EQ(server->acceptedConnections(), connects);
        ASSERT_TRUE(stepUntil([&] { return server->acceptedConnections() > connects; }));
        EXPECT_GE(kit.clock().now() - decidedAt, delay - 1.0 / 60);
        EXPECT_LE(kit.clock().now() - decidedAt, delay + 1);
    }
}

}  // namespace
}  // namespace loginscreens
