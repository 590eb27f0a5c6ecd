// The session life cycle end to end: server list, login, start of play,
// and what the player sees on a kick, a lost connection, a failed connect,
// a return from the background and a logout.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/session/SessionFixture.h"
#include "app/util/I18n.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/store/Settings.h"

namespace session {
namespace {

namespace cmd = varo::globalcmd;
using Status = varo::Global::gameStatusEnum;

// Both numbers are lower-case hex without a prefix: 26 and 10 give "cmd=1a ,action=a". The text,
// with its odd space before the comma, is searched for as it stands in the log.
std::string sessionSendLine(int c, int a) { return fmt::format("Svrconn:sendcmd cmd={:x} ,action={:x}", c, a); }

class SessionTest : public SessionFixture {};

TEST_F(SessionTest, ServerListLoginAndStartOfPlayInOrder) {
    double storeHouseReady = -1;
    // Subscribed before the session starts so that the first event is not missed. Only the first
    // time is kept, with -1 meaning that none has come; the request delays below are measured from
    // it.
    auto heard = varo::mgr<varo::ItemCenter>().addEventListener<varo::ItemCenter::DataReady>([&] {
        if (storeHouseReady < 0) storeHouseReady = clock.now();
    });
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());

    // The game started once, for the role of the login reply, and every
    // command now carries that player.
    EXPECT_EQ(gameStarts, 1);
    EXPECT_EQ(startedPlayer, 5001);
    EXPECT_EQ(varo::CmdPB::targetID(), 5001);
    EXPECT_EQ(varo::global().playerid, 5001);

    // What the server heard after the gateway check, in order.
    auto all = server->received();
    auto gate =
        std::find_if(all.begin(), all.end(), [](auto& c) { return int(c.cmd) == cmd::CMD_GATE_GAME_PLAYER_CHECK; });
    ASSERT_NE(gate, all.end());
    std::vector<std::pair<int, int>> after;
    for (auto it = gate + 1; it != all.end(); ++it) after.emplace_back(it->cmd, it->action);
    // Gives the position after the gateway check, or `after.size()` when the command was never
    // sent.
    auto at = [&](int c, int a) { return std::find(after.begin(), after.end(), std::make_pair(c, a)) - after.begin(); };
    EXPECT_EQ(at(cmd::CMD_GAME_INIT, cmd::CTS_SAVE_GAMETYPE), 0);
    EXPECT_EQ(at(cmd::CMD_GAME_INIT, cmd::CTS_PLAYER_PROPERTY), 1);
    EXPECT_EQ(at(cmd::CMD_STORE_HOUSE, cmd::CTS_REQUEST_ITEM_STORE_HOUSE), 2);
    EXPECT_GT(at(cmd::CMD_NOTITY_MODULE, cmd::CTS_SAVE_TOKEN), 2);
    // A missing command would have position `after.size()` and could pass the check for greater
    // than 2, so this line proves that the token was sent at all.
    EXPECT_LT(at(cmd::CMD_NOTITY_MODULE, cmd::CTS_SAVE_TOKEN), int(after.size()));
    for (auto& c : all) EXPECT_TRUE(c.target == 0 || c.target == 5001);

    // The six first requests: the first on the next frame, then 0.1 s apart.
    ASSERT_GE(storeHouseReady, 0);
    // The delays are sorted because only their spacing is tested, not which request goes first.
    // The expected row is at most one frame (about 0.0167 s), then 0.1, 0.2, 0.3, 0.4 and 0.5 s.
    std::vector<double> delays;
    for (auto [c, a] : std::vector<std::pair<int, int>>{{cmd::CMD_BUFF_MODULE, cmd::CTS_REQUEST_BUFF_PROPERTY_LIST},
                                                        {cmd::CMD_GAME_TASK, cmd::CTS_TASK_GET_TASK_LIST},
                                                        {cmd::CMD_ARMY_MODULE, cmd::CTS_REQUEST_ARMYLIST},
                                                        {cmd::CMD_WORLD_MAP_MODULE, cmd::CTS_REQUEST_MAPDATA},
                                                        {cmd::CMD_GAME_GUILD, cmd::CTS_GUILD_UPDATE_STEP},
                                                        {cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA}}) {
        // The search starts at the store house event, so an equal request sent earlier is not
        // taken for one of the six.
        auto t = stamped->firstAt(sessionSendLine(c, a), storeHouseReady);
        ASSERT_TRUE(t.has_value()) << sessionSendLine(c, a);
        delays.push_back(*t - storeHouseReady);
    }
    std::sort(delays.begin(), delays.end());
    EXPECT_LE(delays[0], 1.0 / 60 + 1e-6);
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(delays[i], 0.1 * i, 1e-6) << i;
    EXPECT_EQ(stamped->count("DataLoadMgr: game data ready"), 1u);

    // The user centre heard which server was entered, with its proof.
    auto& servers = varo::mgr<varo::ServerMgr>();
    const int64_t chosen = servers.GetCurrentServerID();
    // HTTP requests arrive in real time, not on the manual clock, so the test waits up to five
    // real seconds for the second one before it looks for the report.
    ASSERT_TRUE(http->waitForReceived(2, std::chrono::seconds(5)));
    auto reqs = http->received();
    auto report = std::find_if(reqs.begin(), reqs.end(), [](auto& r) { return r.value("action") == "0x03"; });
    ASSERT_NE(report, reqs.end());
    EXPECT_EQ(report->value("szID"), std::to_string(chosen));
    auto proof = plat::RC4Encrypt::shared().Decrypt(report->value("nss"));
    ASSERT_TRUE(proof.has_value());
    // `rfind` with position 0 is a prefix test: for server 3 the decrypted text must begin with
    // "700demo3". What follows is left unchecked.
    EXPECT_EQ(proof->rfind("700demo" + std::to_string(chosen), 0), 0u) << *proof;
    // The encrypted form must not be logged either.
    EXPECT_FALSE(log.contains(report->value("nss")));

    // The cache, read as the next run reads it, marks that server only.
    std::string why;
    auto cached = varo::decodeServerCache(plat::Settings::shared().getString(varo::ServerMgr::kCacheKey), why);
    ASSERT_TRUE(cached.has_value()) << why;
    ASSERT_EQ(cached->size(), 3u);
    // Comparing the two conditions tests both directions: the chosen server is marked, and each
    // other one is not.
    for (auto& r : *cached) EXPECT_EQ(r.isLastLogin(), r.ID == chosen) << r.ID;
}

// Each demo account plays its own role: the wanderer is the player in no
// alliance, every other account the demo player.
TEST_F(SessionTest, EachDemoAccountPlaysItsRole) {
    const std::vector<std::pair<std::string, int64_t>> cases = {{"wanderer", 5020}, {"someone", 5001}};
    // Both accounts run in the same client, one after the other. The second wait for data-ready
    // therefore needs a new ready line, and `startedPlayer` is overwritten by the second start.
    for (const auto& [account, role] : cases) {
        SCOPED_TRACE(account);
        startOnDefaultServer(account);
        ASSERT_TRUE(waitForDataReady());
        EXPECT_EQ(startedPlayer, role);
        EXPECT_EQ(varo::global().playerid, role);
        EXPECT_EQ(varo::CmdPB::targetID(), role);
        // The status is set by hand, so that the logout happens as from a player at home. The loop
        // then waits for the login scene, so the next account starts from there.
        varo::global().gameStatus = Status::Home;
        varo::sdkmodule::sdkLogoutCallBack();
        ASSERT_TRUE(stepUntil([] { return varo::app::runningSceneName() == "LoginScene"; }));
    }
}

TEST_F(SessionTest, DataReadyFiresOnceWhenTheStoreHouseAnswersTwice) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    // Taken as a baseline, so that the check below counts just the requests caused by the repeated
    // answer.
    const size_t buffRequests = receivedFor(cmd::CMD_BUFF_MODULE, cmd::CTS_REQUEST_BUFF_PROPERTY_LIST).size();
    varo::mgr<varo::ItemCenter>().ReqInitGameData();
    // The zone data request serves as the mark that the second round was sent: one came from the
    // normal start, the other from the repeat.
    ASSERT_TRUE(
        stepUntil([&] { return receivedFor(cmd::CMD_GAME_ZONEBATTLE, cmd::CTS_REQUEST_ZONEDATA).size() == 2; }));
    // A further second runs out any timer that could still send a doubled request, as the round
    // itself spans only half a second.
    clock.advance(1.0);
    EXPECT_EQ(receivedFor(cmd::CMD_BUFF_MODULE, cmd::CTS_REQUEST_BUFF_PROPERTY_LIST).size(), buffRequests + 1);
    EXPECT_EQ(stamped->count("DataLoadMgr: game data ready"), 1u);
}

TEST_F(SessionTest, KickLeadsToTheLoginSceneAndTheTipOneSecondLater) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    varo::global().gameStatus = Status::Home;
    // The kick comes from the server as a push, so it takes the client's normal receiving path
    // rather than a direct call.
    server->pushToAll(
        plat::Record{{"cmd", "CMD_MANAGER_NOTIFY_CLIENT_KICKEDOFF"}, {"action", 0}, {"raw", {{{"ushort", 5}}}}});
    ASSERT_TRUE(stepUntil([] { return varo::app::runningSceneName() == "LoginScene"; }));
    EXPECT_EQ(varo::global().gameStatus, Status::Disconnect);
    EXPECT_FALSE(varo::gModuleMgr().getObject<varo::PlayerRecord>("playerRecord").getRoleIsSelected());
    // The game top reached the screens through its views only.
    EXPECT_EQ(views.scenes, std::vector<std::string>{"LoginScene"});
    EXPECT_EQ(views.bottomPopStopped, 1);
    EXPECT_EQ(views.loadingStopped, 1);
    EXPECT_TRUE(tips.tips.empty());
    // The two advances bracket the delay: no tip at 0.9 s, one tip by 1.1 s. This works because
    // the manual clock moves only when told to.
    clock.advance(0.9);
    EXPECT_TRUE(tips.tips.empty());
    clock.advance(0.2);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].param.content, varo::i18nText("tip_kickedoff"));
    EXPECT_EQ(tips.tips[0].zOrder, varo::ErrHandle::kTipZOrder);
    // Three more seconds show that the tip is not repeated.
    clock.advance(3.0);
    EXPECT_EQ(tips.tips.size(), 1u);
}

TEST_F(SessionTest, LostConnectionAtHomeShowsTheReconnectTip) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    varo::global().gameStatus = Status::Home;
    // Listening stops before the connections drop; the other way round, the client could reconnect
    // in between and the tip would never come.
    server->stopListening();
    server->dropConnections();
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }, 30));
    EXPECT_EQ(varo::global().gameStatus, Status::Disconnect);
    const auto& tip = tips.tips.back();
    EXPECT_EQ(tip.zOrder, varo::GameTop::kDisconnectTipZOrder);
    EXPECT_EQ(tip.param.title, varo::i18nText("tip_default_title"));
    EXPECT_EQ(tip.param.content, varo::i18nText("tip_disconnect"));
    EXPECT_TRUE(tip.param.hideCloseBtn);
    EXPECT_TRUE(tip.param.closeWithOk);
    // Up to here the scene is unchanged: the move to the login waits for the player's answer to
    // the tip.
    EXPECT_EQ(varo::app::sceneChangeCount(), 0);
    // Stands for the player pressing the tip's button. Status and scene change within the call, so
    // no frames are stepped before the checks.
    tip.param.callback();
    EXPECT_EQ(varo::global().gameStatus, Status::Reconnect);
    EXPECT_EQ(varo::app::runningSceneName(), "LoginScene");
}

TEST_F(SessionTest, ConnectFailureWhileConnectingTipsAndReloadsTheLogin) {
    // Only the game port is closed. The server list comes over HTTP and is still fetched, so the
    // failure falls in the connect itself.
    server->stopListening();
    startOnDefaultServer();
    EXPECT_EQ(varo::global().gameStatus, Status::Connecting);
    ASSERT_TRUE(stepUntil([] { return varo::app::runningSceneName() == "LoginScene"; }, 30));
    // A connect that fails ends in `EnterLogin`, unlike a connection lost at home, which ends in
    // `Disconnect`.
    EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].param.content, varo::i18nText("tip_error_login_server_fail"));
    EXPECT_EQ(gameStarts, 0);
}

TEST_F(SessionTest, ReturnFromTheBackgroundWithADeadSocketRestartsTheGame) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    varo::global().gameStatus = Status::Home;
    server->stopListening();
    server->dropConnections();
    // The client has to have noticed the dead socket before the return to the foreground, since
    // that is the case under test.
    ASSERT_TRUE(stepUntil([] { return !varo::gametop().CheckLNState(); }));
    varo::sdkmodule::enterForegroundCallBack();
    EXPECT_EQ(varo::global().gameStatus, Status::EnterForeground);
    ASSERT_TRUE(stepUntil([] { return varo::app::runningSceneName() == "EnterForegroundScene"; }));
    // The restart takes the place of the reconnect tip, so the player must see none.
    EXPECT_TRUE(tips.tips.empty());

    // The foreground scene starts the game again with the stored server.
    server->resumeListening();
    varo::gametop().StartGame();
    ASSERT_TRUE(waitForDataReady());
    // One start from the first login and one from the restart.
    EXPECT_EQ(gameStarts, 2);
}

TEST_F(SessionTest, LogoutWhilePlayingReturnsToTheLoginScene) {
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    varo::global().gameStatus = Status::Home;
    varo::sdkmodule::sdkLogoutCallBack();
    // The status and the logout flag change inside the callback, while the scene change may need
    // further frames and is waited for.
    EXPECT_EQ(varo::global().gameStatus, Status::EnterLogin);
    EXPECT_TRUE(varo::mgr<varo::ServerMgr>().doLoginOut_);
    ASSERT_TRUE(stepUntil([] { return varo::app::runningSceneName() == "LoginScene"; }));
    EXPECT_EQ(varo::gametop().state(), "idle");
    EXPECT_TRUE(tips.tips.empty());
}

// The printable runs of at least `least` bytes in a request body: the texts
// it carries, whatever their message type.
std::vector<std::string> textsIn(const std::string& body, size_t least) {
    std::vector<std::string> out;
    std::string run;
    // The added zero byte ends a run that reaches the end of the body; without it that last text
    // would be lost.
    for (char c : body + '\0') {
        if (c >= 0x20 && c < 0x7f) {
            run += c;
            continue;
        }
        if (run.size() >= least) out.push_back(run);
        run.clear();
    }
    return out;
}

// Every request the demo session sends is logged by its fields' names and
// sizes: no text it carries reaches a request line, and its secrets (the
// proof, the push token, the validate key) reach no line at all.
TEST_F(SessionTest, NoRequestOfTheDemoSessionLogsAValueOrASecret) {
    // Set before the session starts, because the token is sent during the start of play.
    plat::bridge::setPushToken("push-token-5e0f1d");
    startOnDefaultServer();
    ASSERT_TRUE(waitForDataReady());
    // Proves that the token really went out; otherwise its absence from the log would show
    // nothing.
    ASSERT_FALSE(receivedFor(cmd::CMD_NOTITY_MODULE, cmd::CTS_SAVE_TOKEN).empty());

    const auto lines = log.lines();
    std::vector<std::string> requestLines;
    for (const auto& line : lines)
        if (line.find("发送的信息 request ") != std::string::npos) requestLines.push_back(line);
    const auto received = server->received();
    // Equal counts mean that no request escapes the search below for want of a line.
    EXPECT_EQ(requestLines.size(), received.size()) << "every request has its line";
    size_t texts = 0;
    // Runs under five characters are passed over, since such short pieces could turn up in a line
    // by chance.
    for (const auto& command : received)
        for (const std::string& text : textsIn(command.body, 5)) {
            ++texts;
            for (const auto& line : requestLines)
                EXPECT_EQ(line.find(text), std::string::npos)
                    << fmt::format("cmd={:x} action={:x} carries \"{}\", which its line shows: {}", command.cmd,
                                   command.action, text, line);
        }
    // Guards against an empty pass: with no texts found, the loop above would have checked
    // nothing.
    EXPECT_GT(texts, 0u);
    // These are searched for in all captured lines, not just in the request lines.
    for (const std::string secret : {"desktop-demo-proof", "push-token-5e0f1d", "7355001"})
        for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // The positive side: the request is still named in the log, and its secret fields appear by
    // name with their values masked.
    EXPECT_TRUE(log.contains("request CMD_GAME_LOGIN/CTS_ACTION_LOGIN NCLogin.LoginPB"));
    EXPECT_TRUE(log.contains("proof: secret"));
    EXPECT_TRUE(log.contains("tokenStr: secret"));
    // The token is set through the bridge, outside the fixture, so it is emptied here to keep it
    // from later tests in the process.
    plat::bridge::setPushToken("");
}

TEST_F(SessionTest, ExitGameEndsTheProcess) {
    int exits = 0;
    plat::bridge::setExitHandler([&] { ++exits; });
    varo::gametop().ExitGame();
    // The first handler holds a reference to the local `exits`, so it is replaced before the test
    // returns.
    plat::bridge::setExitHandler([] {});
    EXPECT_EQ(exits, 1);
}

// A desktop's language reaches the demo server with the push token, and the
// demo answers in it: a Chinese desktop's notices read Chinese, where the
// server sent English whatever the player's language.
TEST_F(SessionTest, TheDemoSendsItsNoticesInTheLanguageThePushTokenNames) {
    const char* kept = std::getenv("LC_ALL");
    // The value is copied because `setenv` may invalidate the pointer from `getenv`. Afterwards
    // `kept` is only tested for null, which tells an unset variable from an empty one.
    const std::string before = kept ? kept : "";
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    startOnDefaultServer();
    // Results are kept as flags instead of asserted, because a failing ASSERT returns at once and
    // would leave the changed locale to later tests. The assertion follows once the variable is
    // restored.
    const bool ready = bool(waitForDataReady());
    auto& events = varo::mgr<varo::ActivityMgr>();
    if (ready) events.RequestGameNotice();
    const bool notices = ready && bool(stepUntil([&] { return !events.getGameNotice().empty(); }));
    if (kept)
        ::setenv("LC_ALL", before.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    ASSERT_TRUE(notices);
    const auto tokens = receivedFor(cmd::CMD_NOTITY_MODULE, cmd::CTS_SAVE_TOKEN);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(events.getGameNotice().front().title, "机场周");
    EXPECT_EQ(events.getGameNotice().front().content, "本周内机场训练速度翻倍。现在就打开机场开始训练吧！");
}

TEST_F(SessionTest, LanguageReloadSwitchesTextsAndObjectNames) {
    varo::gModuleMgr().reloadLanguageVersion(varo::LanguageType::ENGLISH);
    const std::string tipEn = varo::i18nText("tip_disconnect");
    const std::string goldEn = varo::DescriptionLT::GetName(varo::objectCateID::GOLD);
    varo::gModuleMgr().reloadLanguageVersion(varo::LanguageType::CHINESE);
    EXPECT_NE(varo::i18nText("tip_disconnect"), tipEn);
    EXPECT_NE(varo::DescriptionLT::GetName(varo::objectCateID::GOLD), goldEn);
    // A failed lookup would also differ from the English name, so the fallback text is ruled out
    // separately.
    EXPECT_NE(varo::DescriptionLT::GetName(varo::objectCateID::GOLD), "unKnown");
    // Going back must give the first text again, which shows that a reload replaces the texts both
    // ways and leaves English set at the end.
    varo::gModuleMgr().reloadLanguageVersion(varo::LanguageType::ENGLISH);
    EXPECT_EQ(varo::i18nText("tip_disconnect"), tipEn);
}

}  // namespace
}  // namespace session
