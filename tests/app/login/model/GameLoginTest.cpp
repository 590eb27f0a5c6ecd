// The login chain from the server and account to the start of play, over
// real loopback TCP against the test server (scenarios/login.json), on the
// manual clock: the connection, the login exchange, the role choice, the
// gateway check, the kick notice and the automatic re-login after a drop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TreePaths.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/general/GameLoginCntr.h"
#include "app/models/general/Login.h"
#include "app/support/HeardEvents.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"
#include "platform/net/NetTestSupport.h"
#include "platform/pb/PbCodec.h"
#include "testserver/TestServer.h"

namespace {

using plat::Record;
using varo::GameLoginCntr;
namespace cmd = varo::globalcmd;

// The names of the controller's events, as the tests write them down.
const char* const GAME_ENTERED = GameLoginCntr::GameEntered::name.data();
const char* const GAME_REJECTED = GameLoginCntr::GameRejected::name.data();
const char* const SERVER_DISCONNECTED = GameLoginCntr::ServerDisconnected::name.data();
const char* const PLAYER_KICKEDOFF = GameLoginCntr::PlayerKickedOff::name.data();

// Every captured log line is searched for this text after each test, so it has to be one that no
// ordinary message contains.
constexpr const char* kProof = "pr00f-s3cret-7f3a";
// The zone is also the end of the settings key under which a chosen role is remembered,
// "selectRoletrioseverid12" in the tests below. Changing one means changing the other.
constexpr int64_t kZone = 12;
// Every validate key of the scenario; none may ever reach a log line.
const std::vector<std::string> kValidateKeys = {"7340001", "7340021", "7340022", "7340023",
                                                "7340031", "7340041", "7340051", "7340061"};

// The scenario is read from the source tree, not from the build folder, so the test does not
// depend on the working directory.
std::string scenarioPath() { return std::string(VARO_SOURCE_DIR) + "/tests/app/login/model/scenarios/login.json"; }

// The two integers in the body of a gateway check, in the order in which they are sent.
struct GatewayRequest {
    int64_t roleid;
    int64_t key;
};

// One client and one server in the same process. Views, tips and events are recorded in plain
// members, which the tests read after stepping the clock and the network together.
class GameLoginTest : public ::testing::Test {
protected:
    // The shared state is reset before anything is built on it, since other tests in the same run
    // leave theirs behind. The server starts before the client parts, and the controller comes
    // last because it takes references to the connection and the player record.
    GameLoginTest() {
        plat::FrameLoop::shared().reset();
        varo::resetGlobal();
        logintest::registerLoginManagers();
        varo::CmdPB::reset();
        varo::TextCatalogue::shared().reset();
        varo::TextCatalogue::shared().registerLocale(
            "en_us", {{"tip_server_limit", "The server is full"}, {"tip_default_title", "Notice"}});
        varo::ErrHandle::setTipWindow(&tips);

        server = testserver::TestServer::fromFile(scenarioPath());
        // Port 0 lets the system choose a free port, so runs side by side do not collide.
        // `startLogin` has to use the number returned here.
        port = server->start(0);
        conn = std::make_unique<varo::Svrconn>(Record{{"id", "svrconn"}}, center);
        varo::CmdPB::setSvrConn(&sink);
        record = std::make_unique<varo::PlayerRecord>();
        cntr = std::make_unique<GameLoginCntr>(Record{{"id", "GameLoginController"}}, *conn, *record, &views);
        // This event has a listener of its own because the role id it carries is recorded too. For
        // the three others the name is enough; all of them go into the same list, so their order
        // can be compared.
        listening += cntr->addEventListener([this](const GameLoginCntr::GameEntered& e) {
            events.push_back(GAME_ENTERED);
            enteredAs.push_back(e.playerid);
        });
        testutil::hearNames<GameLoginCntr::GameRejected, GameLoginCntr::ServerDisconnected,
                            GameLoginCntr::PlayerKickedOff>(*cntr, events, listening);
        listening += conn->addEventListener<varo::Svrconn::ServerBlocked>([this] { ++blocked; });
        listening += cntr->login().addEventListener(
            [this](const varo::Login::GatewayResponse& e) { gatewayResults.push_back(e.result); });
        listening +=
            cntr->login().addEventListener([this](const varo::Login::Kicked& e) { kickCodes.push_back(e.StateCode); });
    }

    // The controller goes first, because it was built on a reference to the connection. The tip
    // window is taken back because it points to a member that is destroyed right after this body.
    ~GameLoginTest() override {
        cntr.reset();
        conn.reset();
        varo::CmdPB::reset();
        varo::ErrHandle::setTipWindow(nullptr);
        varo::TextCatalogue::shared().reset();
        plat::FrameLoop::shared().reset();
        varo::resetGlobal();
    }

    // Whatever the test did, no line carried the proof or a validate key.
    void TearDown() override {
        // TearDown runs while the members are still alive and also after a test that failed, so
        // the check covers every test of this fixture and of those derived from it.
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.find(kProof), std::string::npos) << line;
            for (const auto& key : kValidateKeys) EXPECT_EQ(line.find(key), std::string::npos) << line;
        }
    }

    // The first call supplies the server and the second the account; with both known the
    // controller connects. Tests also call it again from "serverready" to start another login on
    // the same controller.
    void startLogin(const std::string& account) {
        cntr->GameServerPort("127.0.0.1", port, "", kZone);
        cntr->UserAccount(account, kProof);
    }
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done) {
        // Steps the manual clock and the real sockets together until the condition holds or the
        // bound is reached. The last argument describes the login, so that a failure tells where
        // it stood.
        return nettest::stepUntil(clock, center, done, nettest::kBound, [this] {
            std::string heard;
            for (const auto& e : events) heard += (heard.empty() ? "" : ", ") + e;
            return "the login is " + cntr->state() + ", the connection " + conn->state() + ", the events heard [" +
                   heard + "]";
        });
    }
    ::testing::AssertionResult stepUntilState(const std::string& state) {
        return stepUntil([&] { return cntr->state() == state; });
    }
    ::testing::AssertionResult stepUntilEvents(size_t count) {
        // At least, not exactly: several events may arrive within one step, and a wait for the
        // exact number could then miss it.
        return stepUntil([&] { return events.size() >= count; });
    }
    // A rejection closes the connection, whose report of the socket's end
    // then comes as one more disconnection (the game top ignores it when idle).
    static std::vector<std::string> rejectedThenDisconnected() { return {GAME_REJECTED, SERVER_DISCONNECTED}; }
    // The connection, closed by the controller, reports the socket's end.
    ::testing::AssertionResult stepUntilConnectionDown() {
        // "failed" is the state in which the connection rests after the socket's end, whether the
        // client or the server closed it.
        return stepUntil([&] { return conn->state() == "failed"; });
    }

    // Copies the matching commands in the order of their arrival, over all connections since the
    // server started.
    std::vector<testserver::ReceivedCommand> receivedOf(int command) const {
        std::vector<testserver::ReceivedCommand> out;
        for (auto& c : server->received())
            if (c.cmd == static_cast<uint32_t>(command)) out.push_back(c);
        return out;
    }
    // Decodes the requests with the message descriptors from the build folder, so the tests
    // compare fields and not bytes.
    std::vector<Record> loginRequests() const {
        plat::pb::DescriptorRegistry registry;
        std::string error;
        EXPECT_TRUE(registry.loadFile(std::string(VARO_BINARY_DIR) + "/res/pb/LoginPB.pb", error)) << error;
        std::vector<Record> out;
        for (auto& c : receivedOf(cmd::CMD_GAME_LOGIN)) {
            plat::CommandMessage m;
            m.setBody(c.body);
            Record r;
            EXPECT_TRUE(registry.decode("NCLogin.LoginPB", m.ReadBinary(), r, error)) << error;
            // A request that does not decode is reported by the EXPECT above and still added, so
            // the size of the result stays the number of requests received.
            out.push_back(r);
        }
        return out;
    }
    std::vector<GatewayRequest> gatewayRequests() const {
        std::vector<GatewayRequest> out;
        for (auto& c : receivedOf(cmd::CMD_GATE_GAME_PLAYER_CHECK)) {
            plat::CommandMessage m;
            m.setBody(c.body);
            // Reading moves forward through the body, so the role id has to be taken before the
            // key.
            const int64_t id = m.ReadInt();
            out.push_back({id, m.ReadInt()});
        }
        return out;
    }

    // Declared first, so it captures from before the other members are built until after they are
    // gone.
    plat::LogCapture log;
    plat::ManualClock clock;
    // Declared ahead of the connection, which is built on it and so must not outlive it.
    plat::LNetCenter center{plat::NetCenterOptions{1 << 16, std::chrono::milliseconds(5000)}};
    logintest::FreshSettings settings;
    logintest::FakeLoginViews views;
    logintest::RecordingTips tips;
    std::unique_ptr<testserver::TestServer> server;
    uint16_t port = 0;
    std::unique_ptr<varo::Svrconn> conn;
    // The connection is looked up when a command is sent, not when the sink is made. That allows
    // the sink to exist before the connection does.
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) { conn->sendcmd(m); }};
    std::unique_ptr<varo::PlayerRecord> record;
    std::unique_ptr<GameLoginCntr> cntr;

    std::vector<std::string> events;
    std::vector<int64_t> enteredAs;
    std::vector<int> gatewayResults;
    std::vector<int> kickCodes;
    int blocked = 0;
    plat::Subscriptions listening;
};

// The shortest way through the chain: with a single role there is nothing to choose, so the login
// goes straight on to the gateway check.
TEST_F(GameLoginTest, OneRoleEntersTheGameWithoutAWindow) {
    startLogin("solo");
    ASSERT_TRUE(stepUntilState("gamerunning"));
    EXPECT_EQ(events, std::vector<std::string>{GAME_ENTERED});
    EXPECT_EQ(enteredAs, std::vector<int64_t>{1001});
    EXPECT_TRUE(views.windows.empty());
    EXPECT_EQ(cntr->login().state(), "done");
    // The 1 is the byte of the gateway's answer, which lets the role in.
    EXPECT_EQ(gatewayResults, std::vector<int>{1});

    const auto logins = loginRequests();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["accountid"], "solo");
    EXPECT_EQ(logins[0]["proof"], kProof);
    EXPECT_EQ(logins[0]["thissvrzoneid"], kZone);
    const auto gateway = gatewayRequests();
    ASSERT_EQ(gateway.size(), 1u);
    EXPECT_EQ(gateway[0].roleid, 1001);
    // The key belongs to the role and is handed back together with its id in the gateway check.
    EXPECT_EQ(gateway[0].key, 7340001);

    EXPECT_EQ(logintest::playerMgr().kingdom_, kZone);
    EXPECT_TRUE(logintest::playerMgr().isLoginGateway);
    EXPECT_TRUE(log.contains("GameLoginCntr:UserAccount: account=solo"));
    EXPECT_TRUE(log.contains("Login:LoginSuccess: pid=1001"));
    EXPECT_TRUE(log.contains("DataAnalysisMgr:onEvent everydaylogin"));
    // Before any game start the commands carry target 0.
    for (auto& c : server->received()) EXPECT_EQ(c.target, 0);
}

// The order of the two inputs does not matter; the connection is opened once.
class InputOrderTest : public GameLoginTest, public ::testing::WithParamInterface<bool> {};

// Either input alone parks the controller in a state of its own, and the second one starts the
// connection at once, without a step of the clock.
TEST_P(InputOrderTest, ConnectsOnceWhicheverInputComesFirst) {
    const bool serverFirst = GetParam();
    if (serverFirst) {
        cntr->GameServerPort("127.0.0.1", port, "", kZone);
        EXPECT_EQ(cntr->state(), "serverready");
        cntr->UserAccount("solo", kProof);
    } else {
        cntr->UserAccount("solo", kProof);
        EXPECT_EQ(cntr->state(), "accountready");
        cntr->GameServerPort("127.0.0.1", port, "", kZone);
    }
    EXPECT_EQ(cntr->state(), "connecting");
    ASSERT_TRUE(stepUntilState("gamerunning"));
    // Counted on both sides: the log shows one call to connect, and the server saw one socket.
    EXPECT_EQ(log.count("-----Svrconn:connect-----"), 1u);
    EXPECT_EQ(server->acceptedConnections(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Orders, InputOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ServerFirst" : "AccountFirst"; });

// A connection lost while a reply is awaited: the next connection carries a
// login of its own (one per connection), and the login goes on to the game.
struct LostReplyCase {
    // Becomes part of the test's name, where GoogleTest allows letters, digits and underscores.
    const char* name;
    bool afterEntry;  // the fault meets the automatic re-login of a running game
    uint64_t nth;     // the command, counted from the fault's setting, that meets it
    testserver::Fault fault;
    size_t logins;         // login requests the server received in all
    size_t gatewayChecks;  // gateway checks the server received in all
};

class LostReplyTest : public GameLoginTest, public ::testing::WithParamInterface<LostReplyCase> {};

// Whatever reply is lost, the player should notice nothing: the events name the entries into the
// game and neither a rejection nor a disconnection.
TEST_P(LostReplyTest, TheNewConnectionLogsInAgainAndTheGameIsEntered) {
    const LostReplyCase& c = GetParam();
    // A drop after entry leads to a second entry, since the automatic login reports the game as
    // entered again.
    const size_t entries = c.afterEntry ? 2 : 1;
    if (c.afterEntry) {
        startLogin("solo");
        ASSERT_TRUE(stepUntilState("gamerunning"));
        // The fault is set before the drop, so its count starts with the new connection: 1 is the
        // repeated login, 2 its gateway check.
        server->injectFault(c.nth, c.fault);
        server->dropConnections();
    } else {
        // Nothing has been sent yet, so 1 is the first login and 2 the first gateway check.
        server->injectFault(c.nth, c.fault);
        startLogin("solo");
    }
    // The state alone would not do: in the re-login cases the game is still running right after
    // the drop, and the wait would end before the loss was noticed. The number of entries tells
    // the new one from the old.
    ASSERT_TRUE(stepUntil([&] { return enteredAs.size() == entries && cntr->state() == "gamerunning"; }));
    EXPECT_EQ(events, std::vector<std::string>(entries, GAME_ENTERED));
    EXPECT_EQ(enteredAs, std::vector<int64_t>(entries, 1001));
    EXPECT_EQ(loginRequests().size(), c.logins);
    EXPECT_EQ(gatewayRequests().size(), c.gatewayChecks);
    EXPECT_EQ(blocked, 0);
    EXPECT_FALSE(cntr->waitingForAReply());
    // One login per connection: none twice on the same one.
    EXPECT_EQ(server->acceptedConnections(), c.logins);
}

// The counts add up by connection. In the last case the first one carries a login and a check, the
// second a login and the check that meets the fault, the third both again: 3 and 3. Where the
// repeated login itself is dropped, the second connection carries no check: 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Faults, LostReplyTest,
    ::testing::Values(LostReplyCase{"LoginDroppedUnanswered", false, 1, testserver::Fault::DropUnanswered, 2, 1},
                      LostReplyCase{"LoginAnsweredThenABrokenFrame", false, 1, testserver::Fault::BrokenFrame, 2, 1},
                      LostReplyCase{"GatewayDroppedUnanswered", false, 2, testserver::Fault::DropUnanswered, 2, 2},
                      LostReplyCase{"ReloginDroppedUnanswered", true, 1, testserver::Fault::DropUnanswered, 3, 2},
                      LostReplyCase{"ReloginGatewayDroppedUnanswered", true, 2, testserver::Fault::DropUnanswered, 3,
                                    3}),
    [](const auto& info) { return std::string(info.param.name); });

// A server that takes the request and never answers: after the time-out
// the connection counts as lost, like one the connection gave up on.
TEST_F(GameLoginTest, AReplyThatNeverComesTimesOut) {
    // The two accounts stop at different places: one gets no answer to the login, the other gets
    // that one but none to the gateway check.
    const struct {
        const char* account;
        const char* waitingIn;
        size_t commandsBefore;  // what the server holds when the wait starts
        const char* logged;
    } cases[] = {
        {"silent", "gamelogining", 1, "no reply to the login within 20 s in gamelogining"},
        {"mute", "gatewaychecking", 2, "no reply to the gateway check within 20 s in gatewaychecking"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        events.clear();
        // The server's count runs on through both cases, so each one measures from its own start.
        const uint64_t before = server->commandsSeen();
        startLogin(c.account);
        ASSERT_TRUE(stepUntil([&] { return server->commandsSeen() == before + c.commandsBefore; }));
        clock.stepFrames(2);
        ASSERT_EQ(cntr->state(), c.waitingIn);
        EXPECT_TRUE(cntr->waitingForAReply());
        // At 19 s of the 20 nothing may have happened yet; another 1.5 s then crosses the limit.
        // The clock is manual, so the test does not really wait that long.
        clock.advance(GameLoginCntr::kReplyTimeoutSeconds - 1);
        EXPECT_EQ(cntr->state(), c.waitingIn);
        EXPECT_TRUE(events.empty());
        clock.advance(1.5);
        EXPECT_EQ(cntr->state(), "serverready");
        ASSERT_FALSE(events.empty());
        // Just the first event is compared, because the closed socket adds a report of its own
        // later.
        EXPECT_EQ(events.front(), SERVER_DISCONNECTED);
        EXPECT_TRUE(log.contains(c.logged));
        // The old connection has to be down before the next case starts a login on the same
        // controller.
        ASSERT_TRUE(stepUntilConnectionDown());
        EXPECT_FALSE(cntr->waitingForAReply());
    }
}

// The socket drops while the player looks at the role window: the window
// of the lost login closes, the new connection logs in and opens it anew.
TEST_F(GameLoginTest, ADropWhileTheRoleWindowIsOpenOpensItAgainOnTheNewConnection) {
    // This account has three roles and none remembered, so the login stops at the window and the
    // drop finds it open.
    startLogin("trio");
    ASSERT_TRUE(stepUntil([&] { return views.windows.size() == 1; }));
    // Kept so that the closed window can still be tapped after a second one has taken its place.
    auto first = views.windows.front();
    server->dropConnections();
    ASSERT_TRUE(stepUntil([&] { return views.windows.size() == 2; }));
    EXPECT_FALSE(first->isOpen());
    EXPECT_EQ(views.removed, 1);
    EXPECT_EQ(cntr->state(), "pidselecting");
    EXPECT_TRUE(events.empty()) << "the abandoned window rejects nothing";
    // A late tap on the old window does nothing.
    first->chooseRole(1);
    // Had the late tap on the first role been taken, a gateway check would have gone out for it.
    EXPECT_TRUE(gatewayRequests().empty());
    views.lastWindow().chooseRole(3);
    ASSERT_TRUE(stepUntilState("gamerunning"));
    // The third role of this account has the id 2003; the tap on the old window left no trace.
    EXPECT_EQ(enteredAs, std::vector<int64_t>{2003});
    EXPECT_EQ(loginRequests().size(), 2u);
}

// Three roles: the window, or the remembered role at once.
struct ThreeRolesCase {
    // One row sets up what is remembered before the login, and says whether the window opens and
    // which role enters.
    const char* name;
    bool roleFlag;
    const char* rememberedKey;  // null: nothing remembered
    // The place of the role in the list, counted from 1, not its id: 2 leads to role 2002.
    int64_t remembered;
    bool windowOpens;
    int64_t enteredAs;  // with a window: the player taps role 3
};

class ThreeRolesTest : public GameLoginTest, public ::testing::WithParamInterface<ThreeRolesCase> {};

TEST_P(ThreeRolesTest, ChoosesTheRoleAsTheHistorySays) {
    const ThreeRolesCase& c = GetParam();
    // The key is put together from the account and the zone, here "trio" and 12. A choice
    // remembered for zone 13 is therefore not found.
    if (c.rememberedKey) plat::Settings::shared().setInteger(c.rememberedKey, c.remembered);
    // The flag alone does not skip the window: the third case sets it and still gets one, because
    // the remembered role is another zone's.
    if (c.roleFlag) record->markRoleIsSelected();
    startLogin("trio");
    if (c.windowOpens) {
        ASSERT_TRUE(stepUntil([&] { return !views.windows.empty(); }));
        EXPECT_EQ(cntr->state(), "pidselecting");
        EXPECT_EQ(views.zOrders[0], 999);
        EXPECT_EQ(views.lastWindow().roles().size(), 3u);
        // No check may go out before the player has chosen, since it names the role.
        EXPECT_TRUE(gatewayRequests().empty());
        views.lastWindow().chooseRole(3);
        // The tap both stores the role for this account and zone and sets the flag, which is what
        // lets a later login pass without the window.
        EXPECT_EQ(plat::Settings::shared().getInteger("selectRoletrioseverid12"), 3);
        EXPECT_TRUE(record->getRoleIsSelected());
    }
    ASSERT_TRUE(stepUntilState("gamerunning"));
    EXPECT_EQ(views.windows.size(), c.windowOpens ? 1u : 0u);
    EXPECT_EQ(enteredAs, std::vector<int64_t>{c.enteredAs});
    const auto gateway = gatewayRequests();
    ASSERT_EQ(gateway.size(), 1u);
    EXPECT_EQ(gateway[0].roleid, c.enteredAs);
    // The keys run along with the ids: role 2003 has 7340020 + 3 = 7340023. A mix-up of role and
    // key would show here.
    EXPECT_EQ(gateway[0].key, 7340020 + (c.enteredAs - 2000));
}

INSTANTIATE_TEST_SUITE_P(Roles, ThreeRolesTest,
                         ::testing::Values(ThreeRolesCase{"NoHistoryOpensTheWindow", false, nullptr, 0, true, 2003},
                                           ThreeRolesCase{"RememberedSecondIsTakenAtOnce", true,
                                                          "selectRoletrioseverid12", 2, false, 2002},
                                           ThreeRolesCase{"RememberedOnlyForAnotherZoneOpensTheWindow", true,
                                                          "selectRoletrioseverid13", 2, true, 2003}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the window without a choice counts as a rejection, and the controller keeps the server
// so that the player can start again.
TEST_F(GameLoginTest, ClosingTheRoleWindowReturnsToTheServerChoice) {
    startLogin("trio");
    ASSERT_TRUE(stepUntil([&] { return !views.windows.empty(); }));
    views.lastWindow().close();
    EXPECT_EQ(cntr->state(), "serverready");
    // Compared before any further step, so the socket's own report has not arrived yet. The wait
    // for the connection below lets it come in.
    EXPECT_EQ(events, std::vector<std::string>{GAME_REJECTED});
    EXPECT_EQ(views.loadingStopped, 1);
    EXPECT_EQ(cntr->login().state(), "idle");
    ASSERT_TRUE(stepUntilConnectionDown());
    EXPECT_TRUE(gatewayRequests().empty());
    // A new start from the server choice logs in again.
    views.windows.clear();
    // Cleared together with the windows, so that the next wait sees the window of the new login
    // and not the one just closed.
    events.clear();
    startLogin("trio");
    ASSERT_TRUE(stepUntil([&] { return !views.windows.empty(); }));
    views.lastWindow().chooseRole(1);
    ASSERT_TRUE(stepUntilState("gamerunning"));
    EXPECT_EQ(enteredAs.back(), 2001);
}

TEST_F(GameLoginTest, ServerAtItsLimitShowsTheTipAndRejects) {
    startLogin("full");
    // Waiting for the connection instead of the first event lets both the rejection and the
    // socket's report arrive before the list is compared.
    ASSERT_TRUE(stepUntilConnectionDown());
    EXPECT_EQ(events, rejectedThenDisconnected());
    EXPECT_EQ(cntr->state(), "serverready");
    ASSERT_EQ(tips.tips.size(), 1u);
    // The text comes from the catalogue filled in the fixture, so this also shows that the reply
    // was turned into the right text key.
    EXPECT_EQ(tips.tips[0].content, "The server is full");
    EXPECT_EQ(tips.tips[0].title, "Notice");
    EXPECT_EQ(views.loadingStopped, 1);
    EXPECT_EQ(views.cloudHidden, 1);
    EXPECT_TRUE(gatewayRequests().empty());
}

// The reply decodes but offers nothing to choose, so the login ends without a window and without a
// tip; the log line tells the reason.
TEST_F(GameLoginTest, AnEmptyRoleListIsRejectedWithALogLine) {
    startLogin("nobody");
    ASSERT_TRUE(stepUntilConnectionDown());
    EXPECT_EQ(events, rejectedThenDisconnected());
    EXPECT_EQ(cntr->state(), "serverready");
    EXPECT_TRUE(log.contains("the login reply lists no role"));
    EXPECT_TRUE(views.windows.empty());
    EXPECT_TRUE(gatewayRequests().empty());
}

// A broken reply is a broken reply, not an account without roles.
TEST_F(GameLoginTest, ALoginReplyThatDoesNotDecodeRejectsTheLogin) {
    const struct {
        const char* account;
        const char* why;
    } cases[] = {
        {"garbled", "the body claims 127 octets of text and carries one"},
        {"bodiless", "the reply carries no body at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        events.clear();
        // The second case expects the same log line as the first, so the first one's has to go.
        // The events are cleared for the same reason.
        log.clear();
        startLogin(c.account);
        ASSERT_TRUE(stepUntilConnectionDown());
        EXPECT_EQ(events, rejectedThenDisconnected());
        EXPECT_EQ(cntr->state(), "serverready");
        EXPECT_TRUE(log.contains("Login:LoginCmdRsp the login reply does not decode; the login fails"));
        // This line belongs to a reply that did decode. Seeing it here would mean that the damaged
        // one had been read as an empty list.
        EXPECT_FALSE(log.contains("lists no role"));
        // Tips and windows are not cleared between the cases, so this covers both.
        EXPECT_TRUE(tips.tips.empty());
        EXPECT_TRUE(views.windows.empty());
        EXPECT_TRUE(gatewayRequests().empty());
    }
}

// The gateway's byte decides: 0 rejects the role, anything else lets it in.
struct GatewayCase {
    const char* account;
    int byte;
    const char* endState;
    const char* event;
    // What the player manager is expected to hold once the answer has been handled.
    bool gatewayFlag;
};

class GatewayTest : public GameLoginTest, public ::testing::WithParamInterface<GatewayCase> {};

TEST_P(GatewayTest, TheByteDecides) {
    const GatewayCase& c = GetParam();
    startLogin(c.account);
    // Stops at the first event, so the state is checked before a rejected connection has reported
    // its end. That report is awaited further down, where the list grows to two.
    ASSERT_TRUE(stepUntilEvents(1));
    EXPECT_EQ(gatewayResults, std::vector<int>{c.byte});
    EXPECT_EQ(cntr->state(), c.endState);
    EXPECT_EQ(events.front(), c.event);
    EXPECT_EQ(logintest::playerMgr().isLoginGateway, c.gatewayFlag);
    EXPECT_TRUE(log.contains("LoginResultPorcess:GWProcess  result=" + std::to_string(c.byte)));
    if (c.byte == 0) {
        // Rejected: the login machine went to failed, then the reset took it back.
        EXPECT_TRUE(log.contains("GameLoginCntr:reset state=serverready"));
        EXPECT_EQ(cntr->login().state(), "idle");
        ASSERT_TRUE(stepUntilConnectionDown());
        EXPECT_EQ(events, rejectedThenDisconnected());
    } else {
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(cntr->login().state(), "done");
        EXPECT_TRUE(cntr->CheckLNState());
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, GatewayTest,
                         ::testing::Values(GatewayCase{"refused", 0, "serverready", GAME_REJECTED, false},
                                           GatewayCase{"solo", 1, "gamerunning", GAME_ENTERED, true}),
                         [](const auto& info) { return "Byte" + std::to_string(info.param.byte); });

TEST_F(GameLoginTest, KickNoticeWithCodeFiveEndsThePlay) {
    startLogin("kicked");
    // The scenario sends the notice by itself after the entry, so two events are awaited without a
    // push from the test.
    ASSERT_TRUE(stepUntilEvents(2));
    EXPECT_EQ(events[0], GAME_ENTERED);
    EXPECT_EQ(events[1], PLAYER_KICKEDOFF);
    EXPECT_EQ(kickCodes, std::vector<int>{5});
    EXPECT_EQ(cntr->login().state(), "idle");
    EXPECT_EQ(cntr->state(), "serverready");
    EXPECT_TRUE(log.contains("Login:KickedOff"));
    // The connection is closed and stays closed: no reconnect, no re-login.
    ASSERT_TRUE(stepUntilConnectionDown());
    EXPECT_EQ(events.back(), SERVER_DISCONNECTED);
    // A connection dropped by the server would be opened again and log in by itself. After this
    // notice the controller closes it, so the server still counts one connection and one login.
    EXPECT_EQ(server->acceptedConnections(), 1u);
    EXPECT_EQ(loginRequests().size(), 1u);
}

TEST_F(GameLoginTest, AKickNoticeBeforePlayHasNoEffectOnTheController) {
    startLogin("trio");
    ASSERT_TRUE(stepUntil([&] { return !views.windows.empty(); }));
    // The body is a single short with the code 5, the same that ends the play in the test before;
    // what differs is the state in which it arrives.
    server->pushToAll(Record{{"cmd", "CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF"},
                             {"action", 0u},
                             {"raw", Record::array({Record{{"ushort", 5}}})}});
    // The controller sends no event in this case, so the wait looks at the login's own report of
    // the notice.
    ASSERT_TRUE(stepUntil([&] { return !kickCodes.empty(); }));
    EXPECT_EQ(cntr->state(), "pidselecting");
    // The login hears the notice and passes it on, but the controller's state machine has no such
    // step while a role is being chosen. It logs that and stays where it is.
    EXPECT_TRUE(log.contains("GameLoginCntr: event \"kickedoff\" is not allowed in state \"pidselecting\""));
    EXPECT_TRUE(events.empty());
}

TEST_F(GameLoginTest, ADroppedLiveConnectionReconnectsAndLogsInAgainWithTheRememberedRole) {
    startLogin("trio");
    ASSERT_TRUE(stepUntil([&] { return !views.windows.empty(); }));
    // The tap stores the role, and that is what the login after the drop relies on.
    views.lastWindow().chooseRole(2);
    ASSERT_TRUE(stepUntilState("gamerunning"));
    ASSERT_EQ(enteredAs, std::vector<int64_t>{2002});

    server->dropConnections();
    // The game still counts as running right after the drop, so the second entry is awaited
    // instead of the state.
    ASSERT_TRUE(stepUntilEvents(2));
    EXPECT_EQ(cntr->state(), "gamerunning");
    EXPECT_EQ(events, (std::vector<std::string>{GAME_ENTERED, GAME_ENTERED}));
    EXPECT_EQ(enteredAs, (std::vector<int64_t>{2002, 2002}));
    EXPECT_EQ(blocked, 0);
    EXPECT_EQ(views.windows.size(), 1u);  // no second window
    EXPECT_EQ(server->acceptedConnections(), 2u);
    EXPECT_EQ(loginRequests().size(), 2u);
    const auto gateway = gatewayRequests();
    // Both logins made a gateway check of their own; the second carries the role chosen before the
    // drop, with its key.
    ASSERT_EQ(gateway.size(), 2u);
    EXPECT_EQ(gateway[1].roleid, 2002);
    EXPECT_EQ(gateway[1].key, 7340022);
    EXPECT_TRUE(cntr->CheckLNState());
}

// The automatic login is tried once the new connection stands. When the server refuses it, the
// play ends and the controller goes back to the server choice.
TEST_F(GameLoginTest, AFailedReloginEndsAsARejectionAndADisconnection) {
    startLogin("flaky");
    ASSERT_TRUE(stepUntilState("gamerunning"));
    server->dropConnections();
    // The second login reply carries an error code.
    ASSERT_TRUE(stepUntilEvents(2));
    // The rejection is checked before the socket's report, which arrives later as the third event.
    EXPECT_EQ(events[1], GAME_REJECTED);
    EXPECT_EQ(cntr->state(), "serverready");
    // The closed connection reports the end of the socket once more.
    ASSERT_TRUE(stepUntilEvents(3));
    EXPECT_EQ(events[2], SERVER_DISCONNECTED);
    EXPECT_EQ(blocked, 1);
    EXPECT_FALSE(cntr->CheckLNState());
}

TEST_F(GameLoginTest, TheCloudWatchdogInTheRoleWindowEndsTheLogin) {
    startLogin("trio");
    ASSERT_TRUE(stepUntil([&] { return !views.windows.empty(); }));
    // Called directly, as the controller's entry point for a login that takes too long. It takes
    // effect at once, without a step of the clock.
    cntr->serverDisconnected();
    EXPECT_EQ(cntr->state(), "serverready");
    // This way out reports a disconnection, while closing the same window by hand reports a
    // rejection.
    EXPECT_EQ(events, std::vector<std::string>{SERVER_DISCONNECTED});
    ASSERT_TRUE(stepUntilConnectionDown());
    // The closed socket's own report arrives once more and changes nothing.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(cntr->state(), "serverready");
    // The window of the ended login is gone; a late choice does nothing.
    EXPECT_FALSE(views.lastWindow().isOpen());
    EXPECT_EQ(views.removed, 1);
    views.lastWindow().chooseRole(1);
    // The choice comes from a window whose login is over, so it must neither change the state nor
    // send a check.
    EXPECT_EQ(cntr->state(), "serverready");
    EXPECT_TRUE(gatewayRequests().empty());
}

TEST_F(GameLoginTest, NoServerMeansTwoAttemptsThenDisconnected) {
    // The port number stays the same but nobody accepts on it any more, so each attempt to connect
    // fails.
    server->stopListening();
    startLogin("solo");
    ASSERT_TRUE(stepUntilEvents(1));
    EXPECT_EQ(events, std::vector<std::string>{SERVER_DISCONNECTED});
    EXPECT_EQ(cntr->state(), "serverready");
    EXPECT_EQ(blocked, 1);
    // The two attempts lead to a single disconnection and a single blocked report, so the first
    // failure stays silent.
    EXPECT_EQ(log.count(" svrconn try to connect_"), 2u);
}

}  // namespace
