// A player's network during the login and the start of play, against the
// local test server over loopback on the manual clock: drops and broken
// frames at each step, a peer that breaks every connection, refusals, the
// end of a session, a broken reply and a flood. Each ends in data-ready
// after a reconnect or in the tip the player is owed, never in a silent wait.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/session/SessionFixture.h"
#include "app/util/I18n.h"
#include "platform/net/LNetCenter.h"
#include "platform/net/NetTestSupport.h"

namespace session {
namespace {

namespace cmd = varo::globalcmd;
using Status = varo::Global::gameStatusEnum;
using testserver::Fault;

// The six first requests, each (command, action) with how often one start
// of play sends it.
const std::vector<std::pair<std::pair<int, int>, long>>& firstRequests() {
    static const std::vector<std::pair<std::pair<int, int>, long>> requests = {
        {{cmd::CMD_BUFF_MODULE, cmd::CTS_REQUEST_BUFF_PROPERTY_LIST}, 1},
        {{cmd::CMD_GAME_TASK, cmd::CTS_TASK_GET_TASK_LIST}, 1},
        {{cmd::CMD_QUEST_MODULE, cmd::CTS_GET_QUESTLIST}, 3},
        {{cmd::CMD_ARMY_MODULE, cmd::CTS_REQUEST_ARMYLIST}, 1},
        {{cmd::CMD_WORLD_MAP_MODULE, cmd::CTS_REQUEST_MAPDATA}, 1},
        {{cmd::CMD_WORLD_MAP_MODULE, cmd::CTS_REQUEST_PLAYER_POINT}, 1},
        {{cmd::CMD_GAME_GUILD, cmd::CTS_GUILD_UPDATE_STEP}, 1},
        {{cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA}, 1},
    };
    return requests;
}

// The rule of the demo scenario for a request, as the demo player meets it:
// rules kept for other named accounts are passed over.
plat::Record& ruleOf(plat::Record& scenario, const std::string& command, const std::string& action) {
    for (auto& rule : scenario["rules"])
        if (rule["cmd"] == command && rule["action"] == action &&
            !(rule.contains("when") && rule["when"].contains("record.accountid")))
            return rule;
    throw std::runtime_error("no rule for " + command + " " + action);
}

std::string sendLine(int c, int a) { return fmt::format("Svrconn:sendcmd cmd={:x} ,action={:x}", c, a); }

class SessionFaults : public SessionFixture {
protected:
    size_t readyCount() const { return stamped->count("DataLoadMgr: game data ready"); }
    varo::Svrconn& connection() { return varo::gModuleMgr().getObject<varo::Svrconn>("svrconn"); }
};

// --- a drop or a broken frame at each step -------------------------------

struct StepFault {
    uint64_t nth;  // the command of the session, from the login on
    Fault fault;
};

std::string nameOf(const StepFault& f) {
    const char* kind = f.fault == Fault::Drop          ? "DropAfter"
                       : f.fault == Fault::BrokenFrame ? "BrokenFrameAfter"
                                                       : "Unanswered";
    return fmt::format("{}{}", kind, f.nth);
}

// The demo's login and start of play take 30 commands: the login, the
// gateway check, the player's device and properties, the store house (with
// the pages of its paged library), the push token and the six first
// requests. Each is lost once; the steps that change state the most also
// meet a drop after their answer and a broken frame.
std::vector<StepFault> everyStep() {
    std::vector<StepFault> out;
    for (uint64_t n = 1; n <= 30; ++n) out.push_back({n, Fault::DropUnanswered});
    for (uint64_t n : {1, 2, 5, 19, 29}) {
        out.push_back({n, Fault::Drop});
        out.push_back({n, Fault::BrokenFrame});
    }
    return out;
}

class DropAtEachStep : public SessionFaults, public ::testing::WithParamInterface<StepFault> {};

TEST_P(DropAtEachStep, EndsInDataReadyAfterAReconnect) {
    server->injectFault(GetParam().nth, GetParam().fault);
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    // Time enough for anything left over to show: nothing does.
    clock.advance(5);
    EXPECT_EQ(readyCount(), 1u);
    EXPECT_EQ(server->acceptedConnections(), 2u);
    EXPECT_TRUE(tips.tips.empty());
    EXPECT_EQ(varo::gametop().state(), "gaming");
    EXPECT_EQ(varo::global().gameStatus, Status::Connecting) << "the login scene waits for the data";
    EXPECT_EQ(varo::CmdPB::targetID(), 5001);
    EXPECT_FALSE(varo::gametop().startOfPlayPending());
    EXPECT_LE(gameStarts, 2);
    // The start of play of the new connection asked each first request once:
    // no listener of the lost one is left over, none is doubled.
    const auto after = sinceLastGatewayCheck();
    for (const auto& [request, times] : firstRequests())
        EXPECT_EQ(std::count(after.begin(), after.end(), request), times)
            << fmt::format("cmd={:x} action={:x}", request.first, request.second);
}

INSTANTIATE_TEST_SUITE_P(Steps, DropAtEachStep, ::testing::ValuesIn(everyStep()),
                         [](const auto& info) { return nameOf(info.param); });

// --- what a dropped connection leaves behind at home -----------------------

// In the main scene the automatic re-login asks the start-of-play data and
// then the main scene's own data again: what changed meanwhile is current.
TEST_F(SessionFaults, AReloginAtHomeAsksTheDataAgainWithoutAScreenChange) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    varo::global().gameStatus = Status::Home;
    const int scenesBefore = varo::app::sceneChangeCount();
    const double droppedAt = clock.now();
    server->dropConnections();
    ASSERT_TRUE(waitForDataReady());
    EXPECT_EQ(gameStarts, 2);
    EXPECT_TRUE(stamped->firstAt("GameTop: automatic re-login as 5001", droppedAt));
    EXPECT_TRUE(stamped->firstAt("functionCommon:RequestMainSceneData step 0", droppedAt));
    EXPECT_EQ(varo::app::sceneChangeCount(), scenesBefore);
    EXPECT_EQ(varo::global().gameStatus, Status::Home);
    EXPECT_TRUE(tips.tips.empty());
    EXPECT_EQ(varo::CmdPB::targetID(), 5001);
}

// A start of play that never completes (a first request the server leaves
// unanswered) ends, after its time-out, as a lost connection: the tip.
TEST_F(SessionFaults, AStartOfPlayThatNeverCompletesTimesOutIntoTheTip) {
    plat::Record scenario = demoScenario();
    auto& rules = scenario["rules"];
    rules.erase(std::remove_if(rules.begin(), rules.end(),
                               [](const plat::Record& r) { return r["cmd"] == "CMD_GAME_ZONEBATTLE"; }),
                rules.end());
    useScenario(scenario);
    startOnDefaultServer();
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA).empty(); }));
    EXPECT_TRUE(varo::gametop().startOfPlayPending());
    clock.advance(varo::GameTop::kStartOfPlaySeconds - 2);
    EXPECT_TRUE(tips.tips.empty());
    clock.advance(3);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].param.content, varo::i18nText("tip_error_login_server_fail"));
    EXPECT_TRUE(log.contains("GameTop: the start-of-play data is not in after 60 s; the connection counts as lost"));
    EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
    EXPECT_EQ(varo::app::runningSceneName(), "LoginScene");
    EXPECT_EQ(readyCount(), 0u);
}

// --- a peer that breaks every connection ----------------------------------

TEST_F(SessionFaults, APeerThatBreaksEveryConnectionEndsInTheTipAfterTheBackOff) {
    plat::Record scenario = demoScenario();
    // The gateway check is answered, then the stream breaks.
    ruleOf(scenario, "CMD_GATE_GAME_PLAYER_CHECK", "CTS_ACTION_PLAYER_CHECK_REQUEST")["send"].push_back(
        plat::Record{{"hex", "00000003aabbcc"}});
    useScenario(scenario);
    startOnDefaultServer();
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }, 30));
    // The first connection and five reconnects, 0 + 1 + 2 + 4 + 8 s apart.
    EXPECT_EQ(server->acceptedConnections(), 6u);
    EXPECT_GE(clock.now(), 15.0);
    EXPECT_TRUE(log.contains("Svrconn: the connection dropped 6 times in a row; no more reconnects"));
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].param.content, varo::i18nText("tip_error_login_server_fail"));
    EXPECT_EQ(stamped->count("tip shown: tip_error_login_server_fail"), 1u);
    EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
    EXPECT_EQ(varo::app::runningSceneName(), "LoginScene");
    EXPECT_EQ(readyCount(), 0u);
    // Nothing more: no further connect, no second tip.
    clock.advance(60);
    EXPECT_EQ(server->acceptedConnections(), 6u);
    EXPECT_EQ(tips.tips.size(), 1u);
}

// The demo's server clock stands two seconds before midnight, so the day's
// month-card request is due three seconds after the server time's answer.
// The server goes away before then: the closed connection carries nothing;
// the next one's server time sets the next midnight, which asks there.
TEST_F(SessionFaults, ADayThatTurnsWhileTheConnectionIsDownIsAskedOnTheNextConnection) {
    const std::string cardRequest = sendLine(cmd::CMD_SHOP_MODULE, cmd::CTS_GET_MONTHCARD_DATA);
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    auto& events = varo::mgr<varo::ActivityMgr>();
    events.RequestServerTime();
    ASSERT_TRUE(stepUntil([&] { return events.midnightTimerSeconds() > 0; }));
    const double midnight = double(events.midnightTimerSeconds());
    const uint16_t port = server->port();
    const double downAt = clock.now();
    server->stop();
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }, 30));
    clock.advance(midnight + 1);
    EXPECT_FALSE(stamped->firstAt(cardRequest, downAt)) << "sent on the closed connection";

    server = std::make_unique<testserver::TestServer>(demoScenario());
    server->start(port);
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    varo::mgr<varo::ActivityMgr>().RequestServerTime();
    ASSERT_TRUE(stepUntil([&] { return varo::mgr<varo::ActivityMgr>().midnightTimerSeconds() > 0; }));
    clock.advance(midnight + 1);
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(cmd::CMD_SHOP_MODULE, cmd::CTS_GET_MONTHCARD_DATA).empty(); }));
}

// --- refusals -------------------------------------------------------------

TEST_F(SessionFaults, ARefusedLoginTellsThePlayerAndLeavesNoCover) {
    struct Case {
        const char* name;
        std::function<void(plat::Record&)> change;
        const char* tipKey;
    };
    const std::vector<Case> cases = {
        {"gateway refused",
         [](plat::Record& s) {
             ruleOf(s, "CMD_GATE_GAME_PLAYER_CHECK", "CTS_ACTION_PLAYER_CHECK_REQUEST")["send"][0]["raw"][0]["byte"] =
                 0;
         },
         "tip_error_login_server_fail"},
        {"login rejected",
         [](plat::Record& s) { ruleOf(s, "CMD_GAME_LOGIN", "CTS_ACTION_LOGIN")["send"][0]["record"]["errorcode"] = 7; },
         "tip_error_login_server_fail"},
        {"server full",
         [](plat::Record& s) { ruleOf(s, "CMD_GAME_LOGIN", "CTS_ACTION_LOGIN")["send"][0]["record"]["errorcode"] = 3; },
         "tip_server_limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Record scenario = demoScenario();
        c.change(scenario);
        useScenario(scenario);
        tips.tips.clear();
        const int loadingStopped = views.loadingStopped, cloudHidden = views.cloudHidden;
        const std::string shown = std::string("tip shown: ") + c.tipKey;
        const size_t shownBefore = stamped->count(shown);
        startOnDefaultServer();
        EXPECT_EQ(varo::global().gameStatus, Status::Connecting);
        ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
        ASSERT_TRUE(stepUntil([&] { return !connection().CheckLNState() && connection().state() == "failed"; }));
        // One tip, the login scene's status, nothing left covering the screen.
        ASSERT_EQ(tips.tips.size(), 1u);
        EXPECT_EQ(tips.tips[0].param.content, varo::i18nText(c.tipKey));
        EXPECT_EQ(stamped->count(shown), shownBefore + 1);
        EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
        EXPECT_EQ(varo::gametop().state(), "idle");
        EXPECT_GT(views.loadingStopped, loadingStopped);
        EXPECT_GT(views.cloudHidden, cloudHidden);
        EXPECT_EQ(gameStarts, 0);
        // A later return from the background finds nothing to cover.
        varo::sdkmodule::enterForegroundCallBack();
        EXPECT_EQ(varo::CloudLayer::current(), nullptr);
        EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
    }
}

// --- the end of a session -------------------------------------------------

// A logout or a kick while the first requests are still due: none of them
// goes out after it, nothing of the ended session is handled, and the next
// commands carry no player.
TEST_F(SessionFaults, TheEndOfASessionCancelsItsRequestsAndItsTarget) {
    struct Case {
        const char* name;
        bool kick;
    };
    for (const Case c : {Case{"logout", false}, Case{"kick", true}}) {
        SCOPED_TRACE(c.name);
        plat::Subscription storeHouseHeard;
        bool ended = false;
        double endedAt = 0;
        // Heard after the sequencer's own listener, so its requests are due.
        auto onStart = varo::gametop().addEventListener<varo::GameTop::GameStart>([&] {
            storeHouseHeard =
                varo::mgr<varo::ItemCenter>().addEventListener<varo::ItemCenter::DataReady>([&, kick = c.kick] {
                    storeHouseHeard.cancel();
                    if (kick)
                        server->pushToAll(plat::Record{
                            {"cmd", "CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF"}, {"action", 0}, {"raw", {{{"ushort", 5}}}}});
                    else
                        varo::sdkmodule::sdkLogoutCallBack();
                });
        });
        auto onEnd = connection().addEventListener<varo::Svrconn::SessionEnded>([&] {
            if (!ended) endedAt = clock.now();
            ended = true;
        });
        varo::global().gameStatus = Status::EnterLogin;
        const size_t zoneRequestsBefore = receivedFor(cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA).size();
        startOnDefaultServer();
        ASSERT_TRUE(stepUntil([&] { return ended && varo::gametop().state() == "idle"; }));
        EXPECT_LT(clock.now() - endedAt, 0.5);
        clock.advance(2);
        // The last of the six was due 0.5 s after the store house: never sent.
        EXPECT_EQ(receivedFor(cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA).size(), zoneRequestsBefore);
        for (const auto& [request, times] : firstRequests())
            EXPECT_FALSE(stamped->firstAt(sendLine(request.first, request.second), endedAt))
                << fmt::format("cmd={:x} action={:x}", request.first, request.second);
        EXPECT_FALSE(varo::mgr<varo::DataLoadMgr>().requestsPending());
        EXPECT_EQ(varo::CmdPB::targetID(), 0);
        EXPECT_EQ(readyCount(), 0u);
    }
}

// --- a broken first-data reply --------------------------------------------

TEST_F(SessionFaults, AFirstDataReplyThatDoesNotDecodeDoesNotStallTheStartOfPlay) {
    plat::Record scenario = demoScenario();
    // The buff list comes back with no body at all.
    auto& reply = ruleOf(scenario, "CMD_BUFF_MODULE", "CTS_REQUEST_BUFF_PROPERTY_LIST")["send"][0];
    reply.erase("pbtype");
    reply.erase("record");
    useScenario(scenario);
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    EXPECT_TRUE(log.contains("does not decode; its handler is told"));
    EXPECT_TRUE(log.contains("BuffMgr: its first data did not decode; the start of play goes on with what it has"));
    EXPECT_EQ(server->acceptedConnections(), 1u);
}

// --- a flood --------------------------------------------------------------

TEST_F(SessionFaults, APeerFloodingTheClientIsDroppedAndTheSessionComesBack) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    // The game does not drain while the flood arrives (no frame runs).
    plat::setLogLevel(plat::LogLevel::Warn);
    server->pushToAll(plat::Record{{"cmd", 200}, {"action", 1}}, 25000);
    ASSERT_TRUE(nettest::waitUntil(
        plat::sharedLNetCenter(), [&] { return plat::sharedLNetCenter().getState() == plat::SOCKETWILLDISCONNECT; },
        std::chrono::seconds(20)));
    clock.stepFrames(1);
    plat::setLogLevel(plat::LogLevel::Debug);
    EXPECT_TRUE(log.contains("over its bound; the connection is dropped"));
    ASSERT_TRUE(waitForDataReady());
    EXPECT_EQ(server->acceptedConnections(), 2u);
    EXPECT_EQ(readyCount(), 2u);
    EXPECT_TRUE(tips.tips.empty());
}

}  // namespace
}  // namespace session
