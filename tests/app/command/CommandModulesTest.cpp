// The command modules against the wire: every send function puts the
// command, action, target and body the server reads, and every read function
// turns a body of its type into the typed reply, or into nothing when the
// body does not decode. The expected numbers and type names are spelt here,
// apart from the modules, so that a slip in a module shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordingConnection.h"
#include "app/command/TimeUpdateCmd.h"
#include "app/command/buff/BuffCmd.h"
#include "app/command/campaign/PVECmd.h"
#include "app/command/comment/CommentCmd.h"
#include "app/command/guide/GuideCmd.h"
#include "app/command/items/itemcentercmd.h"
#include "app/command/login/logincmd.h"
#include "app/command/march/ArmyCmd.h"
#include "app/command/player/OtherCmd.h"
#include "app/command/player/PlayerCmd.h"
#include "app/command/rank/RankCmd.h"
#include "app/command/shop/ShopCmd.h"
#include "app/command/task/TaskCmd.h"
#include "app/command/worldmap/WorldMapCmd.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

using plat::CommandMessage;
using plat::Record;
namespace gc = varo::globalcmd;

namespace {

using commandtest::RecordingConnection;

// Loads the message types of the fourteen command modules into CmdPB. The encode and decode calls
// in this file name a type by a string such as "tutorial.UsePB", so a module left out here could
// leave its type names unknown and fail its cases for a reason that has nothing to do with its
// numbers. A new module with cases below needs its line here.
void registerEveryModule() {
    varo::logincmd::registerallpbfiles();
    varo::itemcentercmd::registerallpbfiles();
    varo::TaskCmd::registerallpbfiles();
    varo::BuffCmd::registerallpbfiles();
    varo::WorldMapCmd::registerallpbfiles();
    varo::ArmyCmd::registerallpbfiles();
    varo::GuideCmd::registerallpbfiles();
    varo::PVECmd::registerallpbfiles();
    varo::PlayerCmd::registerallpbfiles();
    varo::OtherCmd::registerallpbfiles();
    varo::ShopCmd::registerallpbfiles();
    varo::TimeUpdateCmd::registerallpbfiles();
    varo::CommentCmd::registerallpbfiles();
    varo::RankCmd::registerallpbfiles();
}

// Base of both parameterised suites and of the plain TEST_F cases. CmdPB is reached through static
// calls, so its state outlives any one test; this class resets it on both sides of a test and
// points it at a connection of its own. The send functions take no connection argument, which is
// why the wiring has to be done here and not in the cases.
class CommandModulesTest : public ::testing::Test {
protected:
    // The order matters: the reset runs before the connection, the target and the registrations
    // are put in place, so that it works on what an earlier test left and not on what this one
    // needs. Cases may call send, encode and decode only after this has run, which is why the
    // tables below hold callables and not finished messages.
    void SetUp() override {
        varo::CmdPB::reset();
        // CmdPB is given the address of a member, so the fixture must outlive every send.
        // GoogleTest keeps the fixture object until TearDown has returned, which covers the whole
        // test body.
        varo::CmdPB::setSvrConn(&connection);
        // No send function in the tables is passed a target. The 1001 set here is therefore what
        // SendTest expects to find in the header of each recorded message; change the two
        // together.
        varo::CmdPB::setTargetID(1001);
        registerEveryModule();
    }
    // Runs before the fixture object and its connection member are destroyed, so the reset happens
    // while the address given to CmdPB still points at a live object.
    void TearDown() override { varo::CmdPB::reset(); }

    // GoogleTest builds a new fixture object for each test, so the list of sent messages starts
    // afresh and a count of 1 means one message from this test alone.
    RecordingConnection connection;
};

// ---- requests ----

struct SendCase {
    // Serves twice: as the suffix of the test's name, through the lambda at the end of the table,
    // and as the printed form of the parameter. GoogleTest takes only letters, digits and
    // underscores in such a suffix, and it must be unique within one instantiation, hence names
    // like TimeUpdateCmd_sendSpeedUp_one and TimeUpdateCmd_sendSpeedUp_count for two calls of the
    // same function.
    const char* name;
    // A callable and not a message, because GoogleTest builds the table before any SetUp runs. The
    // send has to wait until the fixture has given CmdPB its connection, target and types.
    std::function<void()> send;
    // Held as int so that both literals such as 0x1101 and the globalcmd constants fit; the test
    // casts it to uint32_t to match what the header getter is compared with.
    int cmd;
    // Several functions share a command and differ by this number alone. The daily and alliance
    // quest requests, for instance, both go out on CMD_QUEST_MODULE with the same questID body, so
    // a swapped action would show nowhere else.
    int action;
    // The body's type; nullptr for a request of raw fields or none.
    const char* type;
    // The two levels are matched differently. At the top level only the fields listed here are
    // compared, so a field left out is not looked at. A nested record is compared whole, so its
    // default values have to be spelt: questID needs EntityID 0 beside ObjectID 65012 and
    // PrivateID 2, although the send function is given just the last two.
    Record body;                   // fields the decoded body must hold
    // Read back one by one with ReadInt, so their order is the order on the wire. The gateway case
    // expects 5000000001 and then 99; the first is above the 32-bit limit of 4294967295, and a
    // sender that cut it to 32 bits would give 705032705 instead.
    std::vector<int64_t> rawInts;  // raw whole numbers, in order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SendCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

// Takes the wiring from the fixture and GetParam from the interface. Any INSTANTIATE_TEST_SUITE_P
// that names SendTest adds cases to the same test body, as the two in this file do.
class SendTest : public CommandModulesTest, public ::testing::WithParamInterface<SendCase> {};

// Performs the send, then takes the recorded message apart in wire order: header, raw numbers,
// binary block, and last a check that nothing is left. Each read moves the message's read
// position, so the steps can't be reordered without reading the wrong octets.
TEST_P(SendTest, PutsTheHeaderAndBodyTheServerReads) {
    const SendCase& c = GetParam();
    c.send();
    // Fails on a function that sends nothing as well as on one that sends twice. It is an ASSERT
    // because the next line indexes the list, which would be out of bounds if the list were empty.
    ASSERT_EQ(connection.sent.size(), 1u);
    // A non-const reference, since the Read calls below advance the position inside the recorded
    // message itself.
    CommandMessage& msg = connection.sent[0];
    EXPECT_EQ(msg.Cmd(), static_cast<uint32_t>(c.cmd));
    EXPECT_EQ(msg.Action(), static_cast<uint32_t>(c.action));
    EXPECT_EQ(msg.TargetID(), 1001);
    // Raw numbers come before any block. For a case with no raw numbers the loop does not run and
    // the position stays at the start of the body.
    for (int64_t expected : c.rawInts) EXPECT_EQ(msg.ReadInt(), expected);
    if (c.type) {
        Record decoded;
        // Stops the test here when the block does not decode, because the field comparisons below
        // would then report a row of mismatches that hide the real cause.
        ASSERT_TRUE(varo::CmdPB::decode(c.type, msg.ReadBinary(), decoded));
        // Walks the expected fields and not the decoded ones, so extra decoded fields pass
        // unnoticed. With an empty expected body, as for TaskCmd_sendRefreshAllianceTaskList,
        // there is nothing to compare and the case rests on the type decoding. The key is added to
        // the failure text because the same line checks each field.
        for (auto it = c.body.begin(); it != c.body.end(); ++it) EXPECT_EQ(decoded[it.key()], it.value()) << it.key();
    }
    // Catches what the comparisons above can't: a trailing raw value or a second block. A request
    // of two raw numbers that in truth wrote three would pass the loop and fail here.
    EXPECT_EQ(msg.unreadBytes(), 0u);
    // A request with neither type nor raw numbers must carry no body at all. That differs from an
    // encoded message with no field set, which still writes a block: TaskCmd_sendGetEmpireTaskList
    // names a type, while TaskCmd_sendAchievementMedalList on the same command gives nullptr and
    // is held to an empty body.
    if (!c.type && c.rawInts.empty()) {
        EXPECT_TRUE(msg.body().empty());
    }
}

using namespace varo;

// Rows follow the field order of SendCase: name, call, command, action, type, body, raw numbers.
// The arguments differ within a call so that swapped parameters show: reqstorehouse(10, 40) must
// give cate 10 and start 40, and useobject(100001, 0, 2) must give pID 0 and count 2. A row with
// equal arguments would let such a swap pass. The closing lambda turns each row's name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    EverySendFunction, SendTest,
    ::testing::Values(SendCase{"logincmd_sendlogincmd",
                               [] { logincmd::sendlogincmd("acc-1", "", 12); },
                               0x1101,
                               1,
                               "NCLogin.LoginPB",
                               {{"accountid", "acc-1"}, {"proof", ""}, {"thissvrzoneid", 12}},
                               {}},
                      SendCase{"logincmd_sendgatewaycmd",
                               [] { logincmd::sendgatewaycmd(5000000001LL, 99); },
                               0x1105,
                               1,
                               nullptr,
                               {},
                               {5000000001LL, 99}},
                      SendCase{"itemcentercmd_reqstorehouse",
                               [] { itemcentercmd::reqstorehouse(10, 40); },
                               gc::CMD_STORE_HOUSE,
                               1,
                               "tutorial.StoreHouseMsg",
                               {{"start", 40}, {"cate", 10}},
                               {}},
                      SendCase{"TaskCmd_sendGetTaskList",
                               [] { TaskCmd::sendGetTaskList(objectCateID::DAILY_TASK); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_GET_QUESTLIST,
                               "tutorial.QuestCatePB",
                               {{"cate", objectCateID::DAILY_TASK}},
                               {}},
                      // An encoded message with no field set: a block of length 0.
                      SendCase{"TaskCmd_sendGetEmpireTaskList",
                               [] { TaskCmd::sendGetEmpireTaskList(); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_TASK_GET_TASK_LIST,
                               "tutorial.GroupTaskPB",
                               {{"taskGroup", Record::array()}},
                               {}},
                      SendCase{"TaskCmd_sendAchievementMedalList",
                               [] { TaskCmd::sendAchievementMedalList(); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_REQUEST_ACHIEVEMENT_MEDAL_LIST,
                               nullptr,
                               {},
                               {}},
                      SendCase{"TaskCmd_sendRequestLimitTaskData",
                               [] { TaskCmd::sendRequestLimitTaskData(); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_REQUEST_LIMIT_CHALLENGE,
                               nullptr,
                               {},
                               {}},
                      SendCase{"TaskCmd_sendStarDailyTask",
                               [] { TaskCmd::sendStarDailyTask(65012, 2); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_START_DAILY_QUEST,
                               "tutorial.QuestPB",
                               {{"questID", {{"EntityID", 0}, {"ObjectID", 65012}, {"PrivateID", 2}}}},
                               {}},
                      SendCase{"TaskCmd_sendStarAllianceTask",
                               [] { TaskCmd::sendStarAllianceTask(65012, 2); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_START_ALLIANCE_QUEST,
                               "tutorial.QuestPB",
                               {{"questID", {{"EntityID", 0}, {"ObjectID", 65012}, {"PrivateID", 2}}}},
                               {}},
                      SendCase{"TaskCmd_sendGetDailyReward",
                               [] { TaskCmd::sendGetDailyReward(65012, 2); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_GET_DAILY_REWARD,
                               "tutorial.QuestPB",
                               {{"questID", {{"EntityID", 0}, {"ObjectID", 65012}, {"PrivateID", 2}}}},
                               {}},
                      SendCase{"TaskCmd_sendGetAllianceReward",
                               [] { TaskCmd::sendGetAllianceReward(65012, 2); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_GET_ALLIANCE_REWARD,
                               "tutorial.QuestPB",
                               {{"questID", {{"EntityID", 0}, {"ObjectID", 65012}, {"PrivateID", 2}}}},
                               {}},
                      SendCase{"TaskCmd_sendGetOnlineReward",
                               [] { TaskCmd::sendGetOnlineReward(65012, 2); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_GET_ONLINE_REWARD,
                               "tutorial.QuestPB",
                               {{"questID", {{"EntityID", 0}, {"ObjectID", 65012}, {"PrivateID", 2}}}},
                               {}},
                      SendCase{"TaskCmd_sendAutoFinishTask",
                               [] { TaskCmd::sendAutoFinishTask(65012, 2); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_AUTO_COMPLETE,
                               "tutorial.QuestPB",
                               {{"questID", {{"EntityID", 0}, {"ObjectID", 65012}, {"PrivateID", 2}}}},
                               {}},
                      SendCase{"TaskCmd_sendRefreshDailyTaskList",
                               [] { TaskCmd::sendRefreshDailyTaskList(1); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_REFRESH_DAILY_QUESTLIST,
                               "tutorial.SingleDataPB",
                               {{"key", 1}, {"value", 1}},
                               {}},
                      SendCase{"TaskCmd_sendRefreshAllianceTaskList",
                               [] { TaskCmd::sendRefreshAllianceTaskList(); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_REFRESH_ALLIANCE_QUESTLIST,
                               "tutorial.SingleDataPB",
                               {},
                               {}},
                      SendCase{"TaskCmd_requestIftarData",
                               [] { TaskCmd::requestIftarData(); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_GET_TIMEGIFT,
                               nullptr,
                               {},
                               {}},
                      SendCase{"TaskCmd_getIftarReward",
                               [] { TaskCmd::getIftarReward(); },
                               gc::CMD_QUEST_MODULE,
                               gc::CTS_CLAIM_TIMEGIFT_REWARD,
                               nullptr,
                               {},
                               {}},
                      SendCase{"TaskCmd_sendGetEmpireTaskReward",
                               [] { TaskCmd::sendGetEmpireTaskReward(60124); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_TASK_CLAIM_PRIZE,
                               "tutorial.TaskPB",
                               {{"TaskID", 60124}},
                               {}},
                      SendCase{"TaskCmd_sendStartLimitTask",
                               [] { TaskCmd::sendStartLimitTask(); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_BEGIN_LIMIT_CHALLENGE,
                               nullptr,
                               {},
                               {}},
                      SendCase{"TaskCmd_sendReceivedLimitTaskReward",
                               [] { TaskCmd::sendReceivedLimitTaskReward(); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_GET_CHALLENGE_REWARD,
                               nullptr,
                               {},
                               {}},
                      SendCase{"TaskCmd_sendAchievementMedal",
                               [] { TaskCmd::sendAchievementMedal(951); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_LIGHT_ACHIEVEMENT_MEDAL,
                               "tutorial.AchievementMedalPB",
                               {{"achievementMedalID", 951}},
                               {}},
                      SendCase{"TaskCmd_sendAllanceTaskList",
                               [] { TaskCmd::sendAllanceTaskList(); },
                               gc::CMD_GAME_TASK,
                               gc::CTS_REQUEST_ALLIANCE_ACTIVENESS_TASK_LIST,
                               nullptr,
                               {},
                               {}},
                      SendCase{"BuffCmd_sendReqBuffList",
                               [] { BuffCmd::sendReqBuffList(); },
                               gc::CMD_BUFF_MODULE,
                               gc::CTS_REQUEST_BUFF_PROPERTY_LIST,
                               "tutorial.BuffPropertyListPB",
                               {{"buffList", Record::array()}},
                               {}},
                      SendCase{"BuffCmd_sendDeleteProtect",
                               [] { BuffCmd::sendDeleteProtect(); },
                               gc::CMD_BUFF_MODULE,
                               gc::CTS_DEL_FREEWAR,
                               "tutorial.BuffPropertyListPB",
                               {{"buffList", Record::array()}},
                               {}},
                      SendCase{"TimeUpdateCmd_sendSpeedUp_one",
                               [] { TimeUpdateCmd::sendSpeedUp(7001, 201001); },
                               gc::CMD_TIMEUPDATE_MODULE,
                               gc::CTS_TIME_SPEED_UP,
                               "tutorial.SpeedUpPB",
                               {{"timeInfo",
                                 {{"err", 0},
                                  {"timeID", 7001},
                                  {"beginTime", ""},
                                  {"endTime", ""},
                                  {"remaining", 0},
                                  {"interval", 0},
                                  {"queueCate", 0}}},
                                {"speedItem", {{"ObjectID", 201001}}},
                                {"count", 0}},
                               {}},
                      SendCase{"TimeUpdateCmd_sendSpeedUp_count",
                               [] { TimeUpdateCmd::sendSpeedUp(7001, 201001, 5); },
                               gc::CMD_TIMEUPDATE_MODULE,
                               gc::CTS_TIME_SPEED_UP,
                               "tutorial.SpeedUpPB",
                               {{"speedItem", {{"ObjectID", 201001}}}, {"count", 5}},
                               {}},
                      SendCase{"TimeUpdateCmd_sendCancelSpeedUp",
                               [] { TimeUpdateCmd::sendCancelSpeedUp(7001); },
                               gc::CMD_TIMEUPDATE_MODULE,
                               gc::CTS_TIME_CANCEL,
                               "tutorial.TimeInfoPB",
                               {{"timeID", 7001}},
                               {}},
                      SendCase{"WorldMapCmd_sendReqMapData",
                               [] { WorldMapCmd::sendReqMapData({12, 100, 200}); },
                               gc::CMD_WORLD_MAP_MODULE,
                               gc::CTS_REQUEST_MAPDATA,
                               "tutorial.MapDataPB",
                               {{"point", {{"kingdom", 12}, {"x", 100}, {"y", 200}}}},
                               {}},
                      SendCase{"WorldMapCmd_sendReqPlayerPoint",
                               [] { WorldMapCmd::sendReqPlayerPoint(); },
                               gc::CMD_WORLD_MAP_MODULE,
                               gc::CTS_REQUEST_PLAYER_POINT,
                               nullptr,
                               {},
                               {}},
                      SendCase{"WorldMapCmd_sendAllianceRequestFortressData",
                               [] { WorldMapCmd::sendAllianceRequestFortressData(); },
                               gc::CMD_WORLD_MAP_MODULE,
                               gc::CTS_ALLIANCE_REQUEST_FORTRESS_DATA,
                               nullptr,
                               {},
                               {}},
                      SendCase{"ArmyCmd_sendRequestArmyList",
                               [] { ArmyCmd::sendRequestArmyList(); },
                               gc::CMD_ARMY_MODULE,
                               gc::CTS_REQUEST_ARMYLIST,
                               nullptr,
                               {},
                               {}},
                      SendCase{"GuideCmd_sendRequestGuideList",
                               [] { GuideCmd::sendRequestGuideList(); },
                               gc::CMD_GAME_GUILD,
                               gc::CTS_GUILD_UPDATE_STEP,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PVECmd_sendPVEData",
                               [] { PVECmd::sendPVEData(); },
                               gc::CMD_GAME_ZONEBATTLE,
                               gc::CTS_REQUEST_ZONEDATA,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PlayerCmd_sendPlayerProperty",
                               [] { PlayerCmd::sendPlayerProperty(); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_PLAYER_PROPERTY,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PlayerCmd_sendDeviceType",
                               [] { PlayerCmd::sendDeviceType(5000000001LL, 0); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_SAVE_GAMETYPE,
                               "tutorial.SingleDataPB",
                               {{"key", 5000000001LL}, {"value", 0}},
                               {}},
                      SendCase{"itemcentercmd_useobject",
                               [] { itemcentercmd::useobject(100001, 0, 2); },
                               gc::CMD_STORE_HOUSE,
                               9,
                               "tutorial.UsePB",
                               {{"useID", 100001}, {"count", 2}, {"pID", 0}},
                               {}},
                      SendCase{"itemcentercmd_useHorn",
                               [] { itemcentercmd::useHorn(100010, 4, 1); },
                               gc::CMD_STORE_HOUSE,
                               12,
                               "tutorial.UsePB",
                               {{"useID", 100010}, {"count", 1}, {"pID", 4}},
                               {}},
                      SendCase{"PlayerCmd_sendChangeName",
                               [] { PlayerCmd::sendChangeName("Marcella"); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_PLAYER_NAME_CHANGE,
                               "tutorial.NamePB",
                               {{"nameStr", "Marcella"}},
                               {}},
                      SendCase{"PlayerCmd_sendSetIcon",
                               [] { PlayerCmd::sendSetIcon(7); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_SET_PLAYER_ICON,
                               "tutorial.AvatarPB",
                               {{"avatarID", 7}},
                               {}},
                      SendCase{"PlayerCmd_sendGetPushData",
                               [] { PlayerCmd::sendGetPushData(); },
                               gc::CMD_NOTITY_MODULE,
                               gc::CTS_GET_PUSHDATA,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PlayerCmd_sendSetPushData",
                               [] { PlayerCmd::sendSetPushData(3, true); },
                               gc::CMD_NOTITY_MODULE,
                               gc::CTS_SET_PUSHDATA,
                               "tutorial.PushDataPB",
                               {{"pushType", 3}, {"state", true}},
                               {}},
                      SendCase{"PlayerCmd_sendGetDailyLoginData",
                               [] { PlayerCmd::sendGetDailyLoginData(); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_REQUEST_DAILY_LOGIN_INFO,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PlayerCmd_sendLoginCheckIn",
                               [] { PlayerCmd::sendLoginCheckIn(101); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_DAILY_LOGIN_CHECK_IN,
                               "tutorial.DailyLoginInfoPB",
                               {{"id", 101}},
                               {}},
                      SendCase{"PlayerCmd_sendCollectSetDinate",
                               [] { PlayerCmd::sendCollectSetDinate(12, 34, "mine"); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_SET_COLLECT_SITE,
                               "tutorial.SitePB",
                               {{"pos", {{"x", 12}, {"y", 34}}}, {"remark", "mine"}},
                               {}},
                      SendCase{"PlayerCmd_sendCollectGetDinate",
                               [] { PlayerCmd::sendCollectGetDinate(); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_GET_COLLECT_SITE_LIST,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PlayerCmd_sendCollectRemoveDinate",
                               [] { PlayerCmd::sendCollectRemoveDinate(12, 34); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_REMOVE_COLLECT_SITE,
                               "tutorial.SitePB",
                               {{"pos", {{"x", 12}, {"y", 34}}}, {"remark", ""}},
                               {}},
                      SendCase{"PlayerCmd_sendEnemyGetRes",
                               [] { PlayerCmd::sendEnemyGetRes(); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_GET_ENEMYLIST,
                               nullptr,
                               {},
                               {}},
                      SendCase{"PlayerCmd_sendEnemyRemoveRes",
                               [] { PlayerCmd::sendEnemyRemoveRes(5003); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_DEL_ENEMY,
                               "tutorial.PersonListPB",
                               {{"playerListID", {5003}}},
                               {}},
                      SendCase{"PlayerCmd_sendDeleteAccount",
                               [] { PlayerCmd::sendDeleteAccount(); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_DELACCOUNT,
                               nullptr,
                               {},
                               {}},
                      SendCase{"OtherCmd_sendGetPlayerByID",
                               [] { OtherCmd::sendGetPlayerByID(5002); },
                               gc::CMD_GAME_INIT,
                               gc::CTS_GET_PLAYER_BYID,
                               "tutorial.PersonInfoPB",
                               {{"playerID", 5002}},
                               {}},
                      SendCase{"PlayerCmd_sendTokenStr",
                               [] { PlayerCmd::sendTokenStr("tok", 1, "en", 4); },
                               gc::CMD_NOTITY_MODULE,
                               gc::CTS_SAVE_TOKEN,
                               "tutorial.TokenPB",
                               {{"tokenStr", "tok"}, {"cate", 1}, {"language", "en"}, {"Type", 4}},
                               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- replies ----

// One reply of a module: the pair it must arrive on, a message with a body
// of its type, the checks on the typed reply, and a message that does not
// decode.
struct ReplyCase {
    // Becomes the suffix of the test's name, so the rules for SendCase names hold here too:
    // letters, digits and underscores, and no repeats within one instantiation.
    const char* name;
    // Taken from the module's CmdReply by pbReply and rawReply, never typed in a row. ReplyTest
    // compares it with the pair in the next two fields and also uses it to ask CmdPB for the type
    // to decode ahead.
    int cmd, action;          // what the module's CmdReply says
    // Spelt in the row, apart from the module. If a row filled these from the module's CmdReply as
    // well, the comparison could no longer fail.
    int wantCmd, wantAction;  // what the server sends
    // A builder and not a message, for two reasons: encoding needs the types that SetUp registers,
    // and reading moves the position inside a message, so a test must start from one of its own.
    std::function<CommandMessage()> good;
    // For a block reply this is a block that can't be parsed, for a raw reply a message with no
    // body at all. In both cases the read function has to answer with an empty optional.
    std::function<CommandMessage()> bad;
    // A part of the expected log line and not the whole of it, since the test looks for it with
    // contains. Block replies expect the type name in it; raw replies expect just "carries no".
    std::string badLog;  // what the log says of the bad message
    // Reads the message with the module's read function; false when it gave
    // nothing. Runs the checks on what it gave.
    std::function<bool(CommandMessage&)> readAndCheck;
    // The body type of a reply that is its binary block alone, else empty.
    std::string aheadType = {};
};

// Lets GoogleTest print a failing case by its name. It must stay in the namespace of ReplyCase to
// be found.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// Builds a message whose body is one encoded block. The type must already be registered, so this
// may be called only from inside a running test. The check is an EXPECT because an ASSERT can't be
// used in a function that returns a value; after a failure the message is still returned, and the
// type name in the failure text says which row was wrong.
CommandMessage bodyOf(const std::string& type, const Record& record) {
    CommandMessage msg;
    EXPECT_TRUE(varo::CmdPB::encode(type, record, msg)) << type;
    return msg;
}

// A length-delimited field that claims 127 octets: no type parses it.
CommandMessage truncatedBody() {
    // The message is well formed as far as its block goes: both octets are written and can be read
    // back. The failure therefore has to come from decoding the block, which is the path whose log
    // line the test looks for. One such body serves for all block replies, whatever their type.
    CommandMessage msg;
    msg.WriteBinary("\x0a\x7f", 2);
    return msg;
}

// Makes the case for a reply whose body is a single encoded block. Rows must write the reply type
// out, as in pbReply<PlayerCmd::NameReply>, because T can't be deduced from a lambda passed as a
// std::function. T need not be a struct: the BuffCmd_readExtralBuffShop row uses int64_t, where
// the read function hands back just the key, 467, of a SingleDataPB.
template <class T>
ReplyCase pbReply(const char* name, const varo::CmdReply<T>& reply, int cmd, int action, std::string type, Record body,
                  std::function<void(const T&)> check) {
    // Filled by position, so the order must follow ReplyCase: first the module's own pair, then
    // the pair from the row. Swapping the two would still compile, and the equality checks would
    // still pass, but the lookup of the type to decode ahead would then no longer use the module's
    // numbers. The body lambda captures type and body by value, because the case lives on after
    // this call has returned.
    return {name,
            reply.cmd,
            reply.action,
            cmd,
            action,
            [type, body] { return bodyOf(type, body); },
            truncatedBody,
            "CmdPB.decode: " + type,
            [read = reply.read, check](CommandMessage& m) {
                // The read function is copied into the lambda, so the case does not hold a
                // reference to the parameter. It is called once per message, as a second read
                // would start where the first one ended.
                std::optional<T> decoded = read(m);
                // The checks run only on a decoded reply. Their own failures are recorded by
                // GoogleTest and don't change the result returned below; an ASSERT in a check
                // leaves just that check, so the two outcomes, decoded and as expected, are
                // reported apart.
                if (decoded) check(*decoded);
                return decoded.has_value();
            },
            type};
}

// Makes the case for a reply of plain values with no encoded block, where the row has to write the
// body itself. The type to decode ahead is left at its empty default, so ReplyTest expects CmdPB
// to name none for the pair.
template <class T>
ReplyCase rawReply(const char* name, const varo::CmdReply<T>& reply, int cmd, int action,
                   std::function<CommandMessage()> good, std::function<void(const T&)> check) {
    // The bad message is one with an empty body. A read function that did not look for missing
    // data could turn it into a number that passes for a result, so the case demands an empty
    // optional and a log line holding "carries no".
    return {name,
            reply.cmd,
            reply.action,
            cmd,
            action,
            std::move(good),
            [] { return CommandMessage(); },
            "carries no",
            [read = reply.read, check](CommandMessage& m) {
                // Same contract as in pbReply: true means that the read function gave a value,
                // whatever the checks made of it.
                std::optional<T> decoded = read(m);
                if (decoded) check(*decoded);
                return decoded.has_value();
            }};
}

// Three tests share each case, and each gets a new fixture and builds its own message, so none
// depends on what another has read.
class ReplyTest : public CommandModulesTest, public ::testing::WithParamInterface<ReplyCase> {};

// Covers the good path. The message is handed straight to the read function and is not routed by
// its header, so the pair is checked by comparing the module's numbers with those spelt in the
// row.
TEST_P(ReplyTest, ArrivesOnItsPairAndDecodesOnceIntoTheTypedReply) {
    const ReplyCase& c = GetParam();
    // EXPECT and not ASSERT, so that a wrong pair does not hide whether the body still decodes.
    EXPECT_EQ(c.cmd, c.wantCmd);
    EXPECT_EQ(c.action, c.wantAction);
    auto msg = std::make_unique<CommandMessage>(c.good());
    // False here means that the read function gave nothing for a body of its own type. Wrong field
    // values are reported by the checks inside the call instead.
    EXPECT_TRUE(c.readAndCheck(*msg));
}

// So that a large body of its kind is decoded on the network thread.
TEST_P(ReplyTest, APbReplyNamesItsBodyTypeForDecodingAhead) {
    const ReplyCase& c = GetParam();
    // Asks by the module's own pair, after SetUp has registered the modules. For a block reply the
    // answer must be the type used to build the body, such as "tutorial.UsePB" for UseObjectBack;
    // for a raw reply it must be empty, since there is no block to decode early.
    EXPECT_EQ(varo::CmdPB::aheadTypeOf(c.cmd, c.action), c.aheadType);
}

// Covers the failing path: the caller must be able to tell a broken body from a reply full of
// defaults, and the log must say what went wrong.
TEST_P(ReplyTest, ABodyThatDoesNotDecodeGivesNothingAndALogLine) {
    const ReplyCase& c = GetParam();
    // Has to exist before the read, as it can only hold lines written during its lifetime.
    plat::LogCapture log;
    CommandMessage msg = c.bad();
    // The checks of the row are not reached in this test, because they run only when a value came
    // back.
    EXPECT_FALSE(c.readAndCheck(msg));
    // For a block reply the line must name the type, for example "CmdPB.decode: tutorial.NamePB",
    // so that the log alone tells which reply broke.
    EXPECT_TRUE(log.contains(c.badLog));
}

// Each row runs through all three ReplyTest bodies. The records leave some fields out on purpose
// of the checks: a field that is not sent must reach the typed reply as its default. Rows for err
// values other than 0 still send other fields where the type has them, because a refusal must not
// cost the caller the rest of the reply.
INSTANTIATE_TEST_SUITE_P(
    EveryReadFunction, ReplyTest,
    ::testing::
        Values(pbReply<logincmd::LoginReply>("logincmd_readlogincmd", logincmd::LoginBack, 0x1101, 2, "NCLogin.LoginPB",
                                             {{"errorcode", 0},
                                              {"accountid", "acc-1"},
                                              {"thissvrzoneid", 12},
                                              {"proof", "from-server"},
                                              {"rsprolelist",
                                               {{{"roleid", 5000000001LL}, {"validatekey", 99}, {"svrzonename", "S12"}},
                                                {{"roleid", 7}}}}},
                                             [](const logincmd::LoginReply& r) {
                                                 // The login body nests a list of two roles. The
                                                 // first has all three fields set, the second has
                                                 // roleid 7 alone, which lets one reply cover both
                                                 // full and sparse entries.
                                                 EXPECT_EQ(r.errorcode, 0);
                                                 EXPECT_EQ(r.accountid, "acc-1");
                                                 EXPECT_EQ(r.thissvrzoneid, 12);
                                                 // Guards the indexing below. On a wrong count the
                                                 // ASSERT leaves this lambda, so entries that don't
                                                 // exist are never touched.
                                                 ASSERT_EQ(r.rsprolelist.size(), 2u);
                                                 // Above 4294967295, so a role id passed through a
                                                 // 32-bit integer on its way into the reply would not
                                                 // match.
                                                 EXPECT_EQ(r.rsprolelist[0].roleid, 5000000001LL);
                                                 EXPECT_EQ(r.rsprolelist[0].validatekey, 99);
                                                 EXPECT_EQ(r.rsprolelist[0].svrzonename, "S12");
                                                 EXPECT_EQ(r.rsprolelist[1].validatekey, 0);  // unset: the default
                                             }),
               rawReply<int>(
                   "logincmd_readgatewaycmd", logincmd::GatewayBack, 0x1105, 2,
                   [] {
                       // The result is a single byte on the wire, widened to int by the read
                       // function. The body is written by hand because there is no message type
                       // that could encode it.
                       CommandMessage m;
                       m.WriteByte(1);
                       return m;
                   },
                   [](const int& result) { EXPECT_EQ(result, 1); }),
               rawReply<int>(
                   "logincmd_readkickedoff", logincmd::KickedOff, 8206, 0,
                   [] {
                       // This code travels as an unsigned short and not as the byte of the gateway
                       // reply, so the row needs a builder of its own although both replies come
                       // out as int.
                       CommandMessage m;
                       m.WriteUShort(5);
                       return m;
                   },
                   [](const int& code) { EXPECT_EQ(code, 5); }),
               pbReply<itemcentercmd::StoreHouseReply>(
                   "itemcentercmd_readstorehousersp", itemcentercmd::StoreHouseBack, gc::CMD_STORE_HOUSE, 2,
                   "tutorial.StoreHouseMsg",
                   {{"cate", 10},
                    {"nextIndex", 40},
                    {"item", {{{"objectid", {{"ObjectID", 101001}, {"PrivateID", 3}}}, {"Count", 12}}}}},
                   [](const itemcentercmd::StoreHouseReply& r) {
                       // The body does not set err, so the 0 here is the default for an unset
                       // number. The same then holds for any successful reply in which err is left
                       // out.
                       EXPECT_EQ(r.err, 0);
                       EXPECT_EQ(r.cate, 10);
                       EXPECT_EQ(r.nextIndex, 40);
                       ASSERT_EQ(r.item.size(), 1u);
                       // Compares both halves of the id at once, ObjectID 101001 and PrivateID 3.
                       // The parentheses around the braced value are needed because the
                       // preprocessor would otherwise split the macro's arguments at the comma
                       // inside the braces.
                       EXPECT_EQ(r.item[0].objectid, (ObjectIdPair{101001, 3}));
                       EXPECT_EQ(r.item[0].Count, 12);
                   }),
               pbReply<itemcentercmd::StoreHouseReply>(
                   "itemcentercmd_AddObjectPush", itemcentercmd::AddObjectPush, gc::CMD_STORE_HOUSE, 6,
                   "tutorial.StoreHouseMsg",
                   {{"item",
                     {{{"objectid", {{"ObjectID", 100006}, {"PrivateID", 5}}},
                       {"Count", 1},
                       {"sourceType", 63},
                       {"timeInfo", {{"timeID", 8005}, {"remaining", 3600}, {"interval", 3600}, {"queueCate", 0}}}},
                      {{"objectid", {{"ObjectID", 10500}, {"PrivateID", 1}}},
                       {"Count", 1},
                       {"heroData",
                        {{"baseProperty", {{"lv", 7}, {"exp", 90}, {"star", 2}, {"capturedPlayerID", 5002}}},
                         {"heroName", {{"flag", 1}, {"nameStr", "Brutus"}}}}}},
                      {{"objectid", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                       {"Count", 1},
                       {"cityData", {{"mapBlock", {{"posInfo", {{"kingdom", 2}, {"x", 100}, {"y", 99}}}, {"lv", 6}}}}}},
                      {{"objectid", {{"ObjectID", 1030000}, {"PrivateID", 4}}},
                       {"Count", -1},
                       {"equipData", {{"lv", 3}, {"gemSlot", {{{"index", 1}, {"gemID", 75000}}}}}}},
                      {{"objectid", {{"ObjectID", 50001}, {"PrivateID", 0}}},
                       {"Count", 1},
                       {"technologyData", {{"lv", 2}, {"state", 1}, {"timeInfo", {{"timeID", 31}, {"remaining", 60}}}}},
                       {"troopData", {{"lv", 4}}},
                       {"titanTechCardData", {{"baseProperty", {{"lv", 5}, {"exp", 70}}}}}}}}},
                   [](const itemcentercmd::StoreHouseReply& r) {
                       // One push with five entries, each carrying a different kind of detail, so
                       // that the branches of the item decoder are all used in a single reply. The
                       // entries are told apart by position, which means the decoder must keep the
                       // order of the list.
                       ASSERT_EQ(r.item.size(), 5u);
                       EXPECT_EQ(r.item[0].sourceType, 63);
                       EXPECT_EQ(r.item[0].timeInfo.timeID, 8005);
                       EXPECT_EQ(r.item[0].timeInfo.remaining, 3600);
                       // This entry was sent with no timeInfo. The typed field exists all the
                       // same, so code that uses an item has to ask empty() to learn whether there
                       // is a timer; entry 0, sent with timeID 8005, has one.
                       EXPECT_TRUE(r.item[1].timeInfo.empty());
                       // For a hero the values stay under baseProperty, as they are on the wire,
                       // and the name sits one level further down in heroName.
                       EXPECT_EQ(r.item[1].heroData.baseProperty.lv, 7);
                       EXPECT_EQ(r.item[1].heroData.baseProperty.star, 2);
                       EXPECT_EQ(r.item[1].heroData.baseProperty.capturedPlayerID, 5002);
                       EXPECT_EQ(r.item[1].heroData.heroName.nameStr, "Brutus");
                       // The point is given as kingdom, x, y: 2, 100, 99. Since x and y differ,
                       // swapping them would fail. The level 6 belongs to the mapBlock around the
                       // point, not to the cityData itself.
                       EXPECT_EQ(r.item[2].cityData.mapBlock.posInfo, (MapPoint{2, 100, 99}));
                       EXPECT_EQ(r.item[2].cityData.mapBlock.lv, 6);
                       // The count is signed. A reader that took it as unsigned would turn -1 into
                       // a huge number, so the negative value has to arrive as it was sent.
                       EXPECT_EQ(r.item[3].Count, -1);
                       // Comparing whole vectors checks the length as well as the content: exactly
                       // one slot, with index 1 and gemID 75000.
                       EXPECT_EQ(r.item[3].equipData.gemSlot, (std::vector<itemcentercmd::GemSlot>{{1, 75000}}));
                       // This timer belongs to the technology and is separate from the timeInfo of
                       // the item itself, which this entry does not send. It has to be read from
                       // the inner record, where remaining is 60.
                       EXPECT_EQ(r.item[4].technologyData.timeInfo.remaining, 60);
                       EXPECT_EQ(r.item[4].troopData.lv, 4);
                       // Here the typed reply is flatter than the wire: exp 70 is sent inside
                       // baseProperty but read directly from titanTechCardData, unlike heroData,
                       // which keeps the level.
                       EXPECT_EQ(r.item[4].titanTechCardData.exp, 70);
                   }),
               pbReply<itemcentercmd::StoreHouseReply>(
                   "itemcentercmd_UpdateObjectPush", itemcentercmd::UpdateObjectPush, gc::CMD_STORE_HOUSE, 8,
                   "tutorial.StoreHouseMsg",
                   {{"item", {{{"objectid", {{"ObjectID", 342}, {"PrivateID", 0}}}, {"Count", 5}}}}},
                   [](const itemcentercmd::StoreHouseReply& r) {
                       // A push of a changed object uses the same type and reader as the store
                       // house list, so err, cate and nextIndex are simply not sent. A PrivateID
                       // of 0 is a proper value in the pair, not a sign that the id is missing.
                       ASSERT_EQ(r.item.size(), 1u);
                       EXPECT_EQ(r.item[0].objectid, (ObjectIdPair{342, 0}));
                       EXPECT_EQ(r.item[0].Count, 5);
                   }),
               pbReply<itemcentercmd::UseReply>("itemcentercmd_readuseobjrsp", itemcentercmd::UseObjectBack,
                                                gc::CMD_STORE_HOUSE, 10, "tutorial.UsePB", {{"err", 150}},
                                                [](const itemcentercmd::UseReply& r) { EXPECT_EQ(r.err, 150); }),
               pbReply<itemcentercmd::UseReply>("itemcentercmd_readuseHorn", itemcentercmd::UseHornBack,
                                                gc::CMD_STORE_HOUSE, 13, "tutorial.UsePB", {{"err", 22}},
                                                [](const itemcentercmd::UseReply& r) { EXPECT_EQ(r.err, 22); }),
               pbReply<PlayerCmd::PlayerProperty>(
                   "PlayerCmd_readPlayerProperty", PlayerCmd::PlayerPropertyBack, gc::CMD_GAME_INIT,
                   gc::STC_PLAYER_PROPERTY_BACK, "tutorial.PlayInfoPB", {{"playerID", 5001}, {"name", "Aurelia"}},
                   [](const PlayerCmd::PlayerProperty& r) { EXPECT_EQ(r.name, "Aurelia"); }),
               pbReply<PlayerCmd::NameReply>("PlayerCmd_readChangeName", PlayerCmd::ChangeNameBack, gc::CMD_GAME_INIT,
                                             gc::STC_PLAYER_NAME_CHANGE_BACK, "tutorial.NamePB",
                                             {{"err", 1602}, {"nameStr", "Marcella"}},
                                             [](const PlayerCmd::NameReply& r) {
                                                 // Both fields must survive together: a non-zero err
                                                 // does not make the read function return nothing. An
                                                 // empty optional is kept for bodies that don't
                                                 // decode, so callers have to look at err themselves.
                                                 EXPECT_EQ(r.err, 1602);
                                                 EXPECT_EQ(r.nameStr, "Marcella");
                                             }),
               pbReply<PlayerCmd::SingleData>("PlayerCmd_readSerialLoginDays", PlayerCmd::LoginDaysPush,
                                              gc::CMD_GAME_INIT, gc::STC_LOGIN_DAYS, "tutorial.SingleDataPB",
                                              {{"value", 12}},
                                              [](const PlayerCmd::SingleData& r) { EXPECT_EQ(r.value, 12); }),
               pbReply<PlayerCmd::AvatarReply>("PlayerCmd_readSetIcon", PlayerCmd::SetIconBack, gc::CMD_GAME_INIT,
                                               gc::STC_SET_PLAYER_ICON_BACK, "tutorial.AvatarPB",
                                               {{"err", 0}, {"avatarID", 100}},
                                               [](const PlayerCmd::AvatarReply& r) { EXPECT_EQ(r.avatarID, 100); }),
               pbReply<PlayerCmd::PushDataList>(
                   "PlayerCmd_readPushData_get", PlayerCmd::GetPushDataBack, gc::CMD_NOTITY_MODULE,
                   gc::STC_GET_PUSHDATA_BACK, "tutorial.PushDataList",
                   {{"pushDataList", {{{"pushType", 2}, {"state", true}}, {{"pushType", 3}}}}},
                   [](const PlayerCmd::PushDataList& r) {
                       // Both list entries are indexed below, so the count has to be right first.
                       ASSERT_EQ(r.pushDataList.size(), 2u);
                       EXPECT_EQ(r.pushDataList[0].pushType, 2);
                       EXPECT_TRUE(r.pushDataList[0].state);
                       // The second entry sends pushType 3 and no state, and an unset flag reads
                       // as false. The first entry, with the flag set, shows that false is not
                       // just what every entry gets.
                       EXPECT_FALSE(r.pushDataList[1].state);
                   }),
               pbReply<PlayerCmd::PushDataList>(
                   "PlayerCmd_readPushData_set", PlayerCmd::SetPushDataBack, gc::CMD_NOTITY_MODULE,
                   gc::STC_SET_PUSHDATA_BACK, "tutorial.PushDataList",
                   {{"pushDataList", {{{"pushType", 6}, {"state", true}}}}},
                   [](const PlayerCmd::PushDataList& r) { ASSERT_EQ(r.pushDataList.size(), 1u); }),
               pbReply<PlayerCmd::DailyData>(
                   "PlayerCmd_readDailyData", PlayerCmd::DailyLoginDataBack, gc::CMD_GAME_INIT,
                   gc::STC_REQUEST_DAILY_LOGIN_INFO_BACK, "tutorial.DailyPB",
                   {{"dailyLoginInfoList",
                     {{{"id", 100},
                       {"days", 4},
                       {"checked", true},
                       {"dailyRewardList",
                        {{{"rewardList", {{{"key", 342}, {"value", 20}}}}}, {{"rewardList", Record::array()}}}}}}}},
                   [](const PlayerCmd::DailyData& r) {
                       // The deepest of the bodies here: a list of days, each with a list of
                       // reward groups, each with a list of rewards. The guards go level by level
                       // before the indexing that depends on them.
                       ASSERT_EQ(r.dailyLoginInfoList.size(), 1u);
                       const auto& d = r.dailyLoginInfoList[0];
                       EXPECT_EQ(d.id, 100);
                       EXPECT_EQ(d.days, 4);
                       EXPECT_TRUE(d.checked);
                       // Not sent, so it must be false even though checked beside it is true; this
                       // tells the two flags apart.
                       EXPECT_FALSE(d.claimed);
                       // On the wire each group is a record that holds a rewardList. The typed
                       // reply drops that wrapper and gives a list of lists, so two groups must
                       // give two inner lists.
                       ASSERT_EQ(d.dailyRewardList.size(), 2u);
                       // The reward's key 342 and value 20 become the two members of one Reward,
                       // in that order.
                       EXPECT_EQ(d.dailyRewardList[0], (std::vector<PlayerCmd::Reward>{{342, 20}}));
                       // A group without rewards stays in the list as an empty entry. If it were
                       // dropped, the groups after it would move up and no longer match their
                       // position.
                       EXPECT_TRUE(d.dailyRewardList[1].empty());
                   }),
               pbReply<PlayerCmd::DailyLoginInfo>("PlayerCmd_readDailyInfoData", PlayerCmd::DailyCheckInBack,
                                                  gc::CMD_GAME_INIT, gc::STC_DAILY_LOGIN_CHECK_IN_BACK,
                                                  "tutorial.DailyLoginInfoPB", {{"err", 300}, {"id", 101}, {"days", 3}},
                                                  [](const PlayerCmd::DailyLoginInfo& r) {
                                                      // Error, id and days all come back from one check-in
                                                      // reply, so the caller can still tell which entry
                                                      // the code 300 is about.
                                                      EXPECT_EQ(r.err, 300);
                                                      EXPECT_EQ(r.id, 101);
                                                      EXPECT_EQ(r.days, 3);
                                                  }),
               pbReply<PlayerCmd::CollectSites>(
                   "PlayerCmd_readCollectSetDinate", PlayerCmd::CollectSetBack, gc::CMD_GAME_INIT,
                   gc::STC_SET_COLLECT_SITE_BACK, "tutorial.CollectSitePB",
                   {{"err", 3501}, {"siteList", {{{"pos", {{"x", 1}, {"y", 2}}}, {"remark", "a"}}}}},
                   [](const PlayerCmd::CollectSites& r) {
                       // The list of sites comes with the error and is not emptied by it.
                       EXPECT_EQ(r.err, 3501);
                       // The wire nests x and y in pos, while the typed Site holds them beside the
                       // remark: {pos {1, 2}, "a"} becomes {1, 2, "a"}.
                       EXPECT_EQ(r.siteList, (std::vector<PlayerCmd::Site>{{1, 2, "a"}}));
                   }),
               pbReply<PlayerCmd::CollectSites>(
                   "PlayerCmd_readCollectGetDinate", PlayerCmd::CollectGetBack, gc::CMD_GAME_INIT,
                   gc::STC_GET_COLLECT_SITE_LIST_BACK, "tutorial.CollectSitePB",
                   {{"siteList", {{{"pos", {{"x", 3}, {"y", 4}}}}, {{"pos", {{"x", 5}, {"y", 6}}}, {"remark", "b"}}}}},
                   [](const PlayerCmd::CollectSites& r) {
                       // Two sites must come out in the order sent. Only the second sends a
                       // remark, so the comparison also shows that it is not carried over to the
                       // entry before it.
                       EXPECT_EQ(r.siteList, (std::vector<PlayerCmd::Site>{{3, 4, ""}, {5, 6, "b"}}));
                   }),
               pbReply<PlayerCmd::CollectSites>("PlayerCmd_readCollectRemoveDinate", PlayerCmd::CollectRemoveBack,
                                                gc::CMD_GAME_INIT, gc::STC_REMOVE_COLLECT_SITE_BACK,
                                                "tutorial.CollectSitePB", {{"err", 3502}},
                                                [](const PlayerCmd::CollectSites& r) {
                                                    // With nothing but err in the body, the reply is
                                                    // still a value and its list is empty. Code that
                                                    // walks the list needs no special case for a
                                                    // refusal.
                                                    EXPECT_EQ(r.err, 3502);
                                                    EXPECT_TRUE(r.siteList.empty());
                                                }),
               pbReply<PlayerCmd::PersonList>("PlayerCmd_readEnemyGetRes", PlayerCmd::EnemyGetBack, gc::CMD_GAME_INIT,
                                              gc::STC_GET_ENEMYLIST_BACK, "tutorial.PersonListPB",
                                              {{"playerListID", {5003, 6000000001LL}}},
                                              [](const PlayerCmd::PersonList& r) {
                                                  // A list of plain numbers, not of records. The
                                                  // second id, 6000000001, does not fit in 32 bits, so
                                                  // the elements have to stay int64_t all the way
                                                  // through.
                                                  EXPECT_EQ(r.playerListID, (std::vector<int64_t>{5003, 6000000001LL}));
                                              }),
               pbReply<PlayerCmd::PersonList>(
                   "PlayerCmd_readEnemyRemoveRes", PlayerCmd::EnemyRemoveBack, gc::CMD_GAME_INIT,
                   gc::STC_DEL_ENEMY_BACK, "tutorial.PersonListPB", Record::object(),
                   [](const PlayerCmd::PersonList& r) { EXPECT_TRUE(r.playerListID.empty()); }),
               pbReply<PlayerCmd::SingleData>("PlayerCmd_readDeleteAccount", PlayerCmd::DeleteAccountBack,
                                              gc::CMD_GAME_INIT, gc::STC_DELACCOUNT_BACK, "tutorial.SingleDataPB",
                                              {{"value", 0}},
                                              [](const PlayerCmd::SingleData& r) { EXPECT_EQ(r.value, 0); }),
               pbReply<OtherCmd::PersonInfo>(
                   "OtherCmd_readGetPlayerByID", OtherCmd::GetPlayerByIDBack, gc::CMD_GAME_INIT,
                   gc::STC_GET_PLAYER_BYID_BACK, "tutorial.PersonInfoPB", {{"err", 201}, {"playerID", 777}},
                   [](const OtherCmd::PersonInfo& r) {
                       // The error arrives together with the id it concerns, so a failed lookup
                       // still says which player was meant.
                       EXPECT_EQ(r.err, 201);
                       EXPECT_EQ(r.playerID, 777);
                   }),
               pbReply<OtherCmd::PlayerList>("OtherCmd_readPlayerData", OtherCmd::PlayerDataPush, gc::CMD_NOTITY_MODULE,
                                             gc::STC_NOTITY_PLAYERDATA, "tutorial.NotityPlayerListPB",
                                             {{"listData",
                                               {{{"playerID", 5002},
                                                 {"playerName", "Brannoc"},
                                                 {"aid", 71},
                                                 {"allianceTay", "IW"},
                                                 {"InAlliance", true},
                                                 {"BattleRatio", 0.75},
                                                 {"KillMonster", 31}}}}},
                                             [](const OtherCmd::PlayerList& r) {
                                                 // The remaining checks index entry 0, so they depend
                                                 // on this count.
                                                 ASSERT_EQ(r.listData.size(), 1u);
                                                 EXPECT_EQ(r.listData[0].playerName, "Brannoc");
                                                 EXPECT_EQ(r.listData[0].aid, 71);
                                                 EXPECT_EQ(r.listData[0].allianceTay, "IW");
                                                 EXPECT_TRUE(r.listData[0].InAlliance);
                                                 // A quarter-based value such as 0.75 is exact in
                                                 // both float and double, so the comparison holds
                                                 // whichever width the field has on the wire. A value
                                                 // such as 0.1 would be rounded differently in the
                                                 // two and could fail the check for no real fault.
                                                 EXPECT_DOUBLE_EQ(r.listData[0].BattleRatio, 0.75);
                                                 EXPECT_EQ(r.listData[0].KillMonster, 31);
                                             }),
               pbReply<OtherCmd::CityList>("OtherCmd_readCityData", OtherCmd::CityDataPush, gc::CMD_NOTITY_MODULE,
                                           gc::STC_NOTITY_CITYDATA, "tutorial.NotityCityListPB",
                                           {{"listData",
                                             {{{"playerID", 5002},
                                               {"cityID", {{"ObjectID", 30001}, {"PrivateID", 7}}},
                                               {"cityName", "Wolfden"},
                                               {"point", {{"kingdom", 2}, {"x", 120}, {"y", 96}}},
                                               {"warFree", 1},
                                               {"embassyCapacity", 300}}}}},
                                           [](const OtherCmd::CityList& r) {
                                               // One city is sent with two nested records, an id
                                               // and a point, whose members are compared as whole
                                               // values in the next lines.
                                               ASSERT_EQ(r.listData.size(), 1u);
                                               EXPECT_EQ(r.listData[0].cityID, (ObjectIdPair{30001, 7}));
                                               // The order is kingdom, x, y. All three numbers
                                               // differ, so a mixed-up pair of members would be
                                               // noticed.
                                               EXPECT_EQ(r.listData[0].point, (MapPoint{2, 120, 96}));
                                               EXPECT_EQ(r.listData[0].warFree, 1);
                                               EXPECT_EQ(r.listData[0].embassyCapacity, 300);
                                           }),
               pbReply<TaskCmd::QuestCate>("TaskCmd_readQuestCatePB", TaskCmd::GetQuestListBack, gc::CMD_QUEST_MODULE,
                                           gc::STC_GET_QUESTLIST_BACK, "tutorial.QuestCatePB",
                                           {{"err", 0},
                                            {"cate", objectCateID::DAILY_TASK},
                                            {"questList",
                                             {{{"questID", {{"ObjectID", 700101}, {"PrivateID", 2}}}, {"state", 1}}}}},
                                           [](const TaskCmd::QuestCate& r) {
                                               // The same constant fills the body and the
                                               // expectation, so this checks that the category is
                                               // carried over and not which number it has.
                                               EXPECT_EQ(r.cate, objectCateID::DAILY_TASK);
                                               ASSERT_EQ(r.questList.size(), 1u);
                                               // The typed id holds ObjectID and PrivateID, 700101
                                               // and 2. The tests rely on both halves, since
                                               // entries can share an ObjectID and differ in the
                                               // PrivateID.
                                               EXPECT_EQ(r.questList[0].questID, (ObjectIdPair{700101, 2}));
                                               EXPECT_EQ(r.questList[0].state, 1);
                                           }),
               pbReply<TaskCmd::GroupTask>("TaskCmd_readGetEmpireTaskList", TaskCmd::GetEmpireTaskListBack,
                                           gc::CMD_GAME_TASK, gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
                                           {{"taskGroup",
                                             {{{"TaskID", 1}, {"status", 2}, {"taskType", 1}},
                                              {{"TaskID", 9}, {"status", 0}, {"taskType", 4}}}}},
                                           [](const TaskCmd::GroupTask& r) {
                                               // The two entries have different values in all three
                                               // fields. The checks take some from the first and
                                               // some from the second, so an entry decoded twice,
                                               // or fields mixed between entries, would show.
                                               ASSERT_EQ(r.taskGroup.size(), 2u);
                                               EXPECT_EQ(r.taskGroup[0].TaskID, 1);
                                               EXPECT_EQ(r.taskGroup[0].status, 2);
                                               EXPECT_EQ(r.taskGroup[1].taskType, 4);
                                           }),
               pbReply<BuffCmd::BuffList>("BuffCmd_readReqBuffList", BuffCmd::ReqBuffListBack, gc::CMD_BUFF_MODULE,
                                          gc::STC_REQUEST_BUFF_PROPERTY_LIST_BACK, "tutorial.BuffPropertyListPB",
                                          {{"buffList",
                                            {{{"timeInfo", {{"timeID", 31}, {"remaining", 600}}},
                                              {"buffType", 1},
                                              {"addProperty", {{{"addPropertyID", 101}, {"value", 0.25}}}}}}}},
                                          [](const BuffCmd::BuffList& r) {
                                              // There are two lists, one inside the other, and
                                              // each gets its own count check before an entry is
                                              // used.
                                              ASSERT_EQ(r.buffList.size(), 1u);
                                              EXPECT_EQ(r.buffList[0].timeInfo.timeID, 31);
                                              EXPECT_EQ(r.buffList[0].timeInfo.remaining, 600);
                                              EXPECT_EQ(r.buffList[0].buffType, 1);
                                              // Guards the inner list. A buff with its timer
                                              // intact but its properties lost would stop here and
                                              // not read past the end of an empty vector.
                                              ASSERT_EQ(r.buffList[0].addProperty.size(), 1u);
                                              EXPECT_EQ(r.buffList[0].addProperty[0].addPropertyID, 101);
                                              // 0.25 is exact in binary, so no rounding on the
                                              // wire can disturb the comparison.
                                              EXPECT_DOUBLE_EQ(r.buffList[0].addProperty[0].value, 0.25);
                                          }),
               rawReply<int>(
                   "BuffCmd_readDeleteProtect", BuffCmd::DeleteProtectBack, gc::CMD_BUFF_MODULE,
                   gc::STC_DEL_FREEWAR_BACK,
                   [] {
                       // A lone byte, like the gateway reply. The request for this answer sends an
                       // encoded type, but the answer is raw, so the row uses rawReply and expects
                       // no type for decoding ahead.
                       CommandMessage m;
                       m.WriteByte(1);
                       return m;
                   },
                   [](const int& result) { EXPECT_EQ(result, 1); }),
               pbReply<int64_t>("BuffCmd_readExtralBuffShop", BuffCmd::ExtraBuffShop, gc::CMD_BUFF_MODULE,
                                gc::STC_ADD_SHOPBUFF, "tutorial.SingleDataPB", {{"key", 467}},
                                [](const int64_t& key) { EXPECT_EQ(key, 467); }),
               pbReply<TimeUpdateCmd::SpeedUpReply>("TimeUpdateCmd_readSpeedUp", TimeUpdateCmd::SpeedUpBack,
                                                    gc::CMD_TIMEUPDATE_MODULE, gc::STC_TIME_SPEED_UP_BACK,
                                                    "tutorial.SpeedUpPB",
                                                    {{"err", 0},
                                                     {"timeInfo",
                                                      {{"timeID", 7001},
                                                       {"remaining", 1200},
                                                       {"interval", 3600},
                                                       {"queueCate", 2},
                                                       {"beginTime", "2026-12-31 09:00:00"}}}},
                                                    [](const TimeUpdateCmd::SpeedUpReply& r) {
                                                        // Here the timer is a nested record beside err, so
                                                        // the fields below are read through timeInfo.
                                                        EXPECT_EQ(r.err, 0);
                                                        EXPECT_EQ(r.timeInfo.timeID, 7001);
                                                        EXPECT_EQ(r.timeInfo.remaining, 1200);
                                                        // Remaining and interval are sent as 1200 and 3600.
                                                        // They differ so that reading one in place of the
                                                        // other would fail.
                                                        EXPECT_EQ(r.timeInfo.interval, 3600);
                                                        EXPECT_EQ(r.timeInfo.queueCate, 2);
                                                        // The time stays the text that was sent; the read
                                                        // function neither parses nor converts it.
                                                        EXPECT_EQ(r.timeInfo.beginTime, "2026-12-31 09:00:00");
                                                    }),
               pbReply<TimeUpdateCmd::CancelReply>("TimeUpdateCmd_readCancelSpeedUp", TimeUpdateCmd::CancelBack,
                                                   gc::CMD_TIMEUPDATE_MODULE, gc::STC_TIME_CANCEL_BACK,
                                                   "tutorial.TimeInfoPB", {{"err", 3}, {"timeID", 7001}},
                                                   [](const TimeUpdateCmd::CancelReply& r) {
                                                       // The body is itself a TimeInfoPB, so err and timeID
                                                       // lie at the top level of the reply and not under a
                                                       // timeInfo member as in the speed-up answer.
                                                       EXPECT_EQ(r.err, 3);
                                                       EXPECT_EQ(r.timeID, 7001);
                                                   }),
               pbReply<TimeUpdateCmd::
                           HelpFeedback>("TimeUpdateCmd_readAllianceHelpFeedBack", TimeUpdateCmd::AllianceHelpFeedback,
                                         gc::CMD_TIMEUPDATE_MODULE, gc::STC_ALLIANCE_HELP_FEEDBACK,
                                         "tutorial.AllianceHelpFeedbackPB", {{"helperName", "Mira"}},
                                         [](const TimeUpdateCmd::HelpFeedback& r) {
                                             // Only the helper's name is sent. The unset icon has
                                             // to read as 0, so callers must be ready for that
                                             // value.
                                             EXPECT_EQ(r.icon, 0);
                                             EXPECT_EQ(r.helperName, "Mira");
                                         }),
               pbReply<WorldMapCmd::MapData>(
                   "WorldMapCmd_readReqMapData", WorldMapCmd::ReqMapDataBack, gc::CMD_WORLD_MAP_MODULE,
                   gc::STC_REQUEST_MAPDATA_BACK, "tutorial.MapDataPB",
                   {{"blockData", {{{"blockID", 30301}, {"point", {{"kingdom", 12}, {"x", 7}, {"y", 9}}}}}}},
                   [](const WorldMapCmd::MapData& r) {
                       // Guards the indexing of the single block below.
                       ASSERT_EQ(r.blockData.size(), 1u);
                       EXPECT_EQ(r.blockData[0].blockID, 30301);
                       // The point is nested inside the block on the wire and is rebuilt as a
                       // MapPoint of kingdom 12, x 7 and y 9.
                       EXPECT_EQ(r.blockData[0].point, (MapPoint{12, 7, 9}));
                   }),
               pbReply<WorldMapCmd::PlayerPoints>(
                   "WorldMapCmd_readReqPlayerPoint", WorldMapCmd::ReqPlayerPointBack, gc::CMD_WORLD_MAP_MODULE,
                   gc::STC_REQUEST_PLAYER_POINT_BACK, "tutorial.PlayerPointPB",
                   {{"pointList", {{{"kingdom", 12}, {"x", 1}, {"y", 2}}, {{"kingdom", 12}, {"x", 3}, {"y", 4}}}}},
                   [](const WorldMapCmd::PlayerPoints& r) {
                       // Compared as a whole list, so the count, the order of the points and the
                       // order of the members within a point are all fixed by one line.
                       EXPECT_EQ(r.pointList, (std::vector<MapPoint>{{12, 1, 2}, {12, 3, 4}}));
                   }),
               pbReply<ArmyCmd::ArmyList>(
                   "ArmyCmd_readRequestArmyList", ArmyCmd::RequestArmyListBack, gc::CMD_ARMY_MODULE,
                   gc::STC_REQUEST_ARMYLIST_BACK, "tutorial.ArmyInfoListPB",
                   {{"armyList",
                     {{{"armyID", 8000000001LL}, {"heroID", {{"ObjectID", 40001}, {"PrivateID", 1}}}, {"heroLV", 7}}}}},
                   [](const ArmyCmd::ArmyList& r) {
                       // An army mixes a plain id, a nested pair and a number; all of them are
                       // read from the one entry checked here.
                       ASSERT_EQ(r.armyList.size(), 1u);
                       // Larger than 32 bits can hold, so the army's id must be kept as a 64-bit
                       // number.
                       EXPECT_EQ(r.armyList[0].armyID, 8000000001LL);
                       EXPECT_EQ(r.armyList[0].heroID, (ObjectIdPair{40001, 1}));
                       EXPECT_EQ(r.armyList[0].heroLV, 7);
                   }),
               pbReply<GuideCmd::GuideList>("GuideCmd_readRequestGuideList", GuideCmd::RequestGuideListBack,
                                            gc::CMD_GAME_GUILD, gc::STC_GUILD_UPDATE_STEP_BACK, "tutorial.StepStatePB",
                                            {{"stepstate", {{{"step", 3}, {"state", true}}, {{"step", 4}}}}},
                                            [](const GuideCmd::GuideList& r) {
                                                // The second step is sent without a state, so both
                                                // entries have to be there for the default to be
                                                // checked.
                                                ASSERT_EQ(r.stepstate.size(), 2u);
                                                EXPECT_EQ(r.stepstate[0].step, 3);
                                                EXPECT_TRUE(r.stepstate[0].state);
                                                // Unset reads as false: step 4 counts as not set,
                                                // while step 3 before it was sent as true.
                                                EXPECT_FALSE(r.stepstate[1].state);
                                            }),
               pbReply<PVECmd::ChapterList>("PVECmd_readChapterListPB", PVECmd::ZoneDataBack, gc::CMD_GAME_ZONEBATTLE,
                                            gc::STC_REQUEST_ZONEDATA_BACK, "tutorial.ChapterListPB",
                                            {{"vitality", 40},
                                             {"money", 50},
                                             {"chapterList", {{{"chapterID", 1}, {"open", true}}, {{"chapterID", 2}}}},
                                             {"exploreList", {{{"chapterID", 101}, {"cross", true}}}}},
                                            [](const PVECmd::ChapterList& r) {
                                                // The two totals stand beside the lists at the top
                                                // level. Their values, 40 and 50, differ so that one
                                                // read in place of the other is noticed.
                                                EXPECT_EQ(r.vitality, 40);
                                                EXPECT_EQ(r.money, 50);
                                                ASSERT_EQ(r.chapterList.size(), 2u);
                                                EXPECT_TRUE(r.chapterList[0].open);
                                                // The second chapter sends only its chapterID, so
                                                // open falls back to false.
                                                EXPECT_FALSE(r.chapterList[1].open);
                                                // The chapters to explore come in a list of their
                                                // own. Its size differs from that of chapterList, 1
                                                // against 2, so filling both from the same field
                                                // would fail one of the two count checks.
                                                ASSERT_EQ(r.exploreList.size(), 1u);
                                                EXPECT_EQ(r.exploreList[0].chapterID, 101);
                                                EXPECT_TRUE(r.exploreList[0].cross);
                                            })),
    [](const auto& info) { return std::string(info.param.name); });

// The comment and ranking modules, and the code of an enemy removal's answer.
INSTANTIATE_TEST_SUITE_P(
    SocialSendFunctions, SendTest,
    ::testing::Values(
        SendCase{"CommentCmd_sendLoadSelfComments",
                 [] { varo::CommentCmd::sendLoadSelfComments(20, 20); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_LOAD_COMMENTS,
                 "tutorial.AllianceMessageBoardPB",
                 {{"begin", 20}, {"size", 20}},
                 {}},
        SendCase{"CommentCmd_sendRequestOtherComments",
                 [] { varo::CommentCmd::sendRequestOtherComments(5002, 0, 20); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_REQUEST_OTHER_COMMENTS,
                 "tutorial.AllianceMessageBoardPB",
                 {{"playerID", 5002}, {"begin", 0}, {"size", 20}},
                 {}},
        SendCase{"CommentCmd_sendComment",
                 [] { varo::CommentCmd::sendComment(5002, "Hi"); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_COMMENT,
                 "tutorial.AllianceMessageBoardPB",
                 {{"playerID", 5002}, {"content", "Hi"}},
                 {}},
        SendCase{"CommentCmd_sendDelComment",
                 [] { varo::CommentCmd::sendDelComment(901); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_DEL_COMMENT,
                 "tutorial.AllianceMessageBoardPB",
                 {{"messageList",
                   Record::array(
                       {{{"messageID", 901}, {"playerID", 0}, {"playerName", ""}, {"content", ""}, {"interval", 0}}})}},
                 {}},
        SendCase{"CommentCmd_sendGetBlackList",
                 [] { varo::CommentCmd::sendGetBlackList(); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_REQUEST_COMMENTS_BLACKLIST,
                 nullptr,
                 {},
                 {}},
        SendCase{"CommentCmd_sendAddBlockList",
                 [] { varo::CommentCmd::sendAddBlockList(5003); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_ADD_COMMENTS_BLACKLIST,
                 "tutorial.AllianceMessageBoardPB",
                 {{"playerID", 5003}},
                 {}},
        SendCase{"CommentCmd_sendRemoveBlockList",
                 [] { varo::CommentCmd::sendRemoveBlockList(5003); },
                 gc::CMD_COMMENTS_MODULE,
                 gc::CTS_REMOVE_COMMENTS_BLACKLIST,
                 "tutorial.AllianceMessageBoardPB",
                 {{"Blacklist", {5003}}},
                 {}},
        SendCase{"RankCmd_sendReqRankingList",
                 [] {
                     // The braced pair becomes the start and stop fields, here 0 and 99. The row
                     // does not list extraID, so nothing is claimed about it for the plain ranking
                     // request.
                     varo::RankCmd::sendReqRankingList(10, {0, 99});
                 },
                 gc::CMD_RANK_MODULE,
                 gc::CTS_REQUEST_RANKING_LIST,
                 "tutorial.RankingListPB",
                 {{"rankingType", 10}, {"start", 0}, {"stop", 99}},
                 {}},
        SendCase{"RankCmd_sendReqActivityRankingList",
                 [] {
                     // Goes out on the same command, action and type as the plain ranking request.
                     // What sets it apart is the third argument, which has to arrive as extraID 88
                     // beside start 0 and stop 10.
                     varo::RankCmd::sendReqActivityRankingList(27, {0, 10}, 88);
                 },
                 gc::CMD_RANK_MODULE,
                 gc::CTS_REQUEST_RANKING_LIST,
                 "tutorial.RankingListPB",
                 {{"rankingType", 27}, {"start", 0}, {"stop", 10}, {"extraID", 88}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A second set of rows for the same ReplyTest, so these replies go through all three tests as
// well. EnemyRemoveBack appears here again: the other table sends it with no field set and expects
// an empty list, while this row sends err 24 and checks that the code reaches the typed reply.
INSTANTIATE_TEST_SUITE_P(
    SocialReadFunctions, ReplyTest,
    ::testing::Values(
        pbReply<varo::CommentCmd::Comment>(
            "CommentCmd_readComment", varo::CommentCmd::OtherCommentsBack, gc::CMD_COMMENTS_MODULE,
            gc::STC_REQUEST_OTHER_COMMENTS_BACK, "tutorial.AllianceMessageBoardPB",
            {{"err", 0},
             {"playerID", 5002},
             {"messageList",
              Record::array({{{"messageID", 9}, {"playerID", 5003}, {"playerName", "Isolde"}, {"content", "Hi"}}})},
             {"Blacklist", {5003, 6000000001LL}}},
            [](const varo::CommentCmd::Comment& r) {
                // The player 5002 at the top level is not the 5003 who wrote the message in the
                // list, so taking the id from the wrong level would fail.
                EXPECT_EQ(r.playerID, 5002);
                // The list must hold one message before its fields are read.
                ASSERT_EQ(r.messageList.size(), 1u);
                EXPECT_EQ(r.messageList[0].messageID, 9);
                EXPECT_EQ(r.messageList[0].playerName, "Isolde");
                // Plain 64-bit ids, compared as a list; 6000000001 would be cut short by a 32-bit
                // element type.
                EXPECT_EQ(r.Blacklist, (std::vector<int64_t>{5003, 6000000001LL}));
            }),
        pbReply<varo::RankCmd::RankingList>(
            "RankCmd_readReqRankingList", varo::RankCmd::RankingListBack, gc::CMD_RANK_MODULE,
            gc::STC_REQUEST_RANKING_LIST_BACK, "tutorial.RankingListPB",
            {{"rankingType", 15},
             {"myRanking", 3},
             {"rankingList", Record::array({{{"id", 5002},
                                             {"ranking", 1},
                                             {"score", 0.75},
                                             {"allianceTag", "IW"},
                                             {"allHeraldryTop", "2005"}}})},
             {"rankingRewardInfo",
              Record::array({{{"ranking", 1}, {"rewardList", Record::array({{{"key", 342}, {"value", 100}}})}}})}},
            [](const varo::RankCmd::RankingList& r) {
                // The type 15, the player's own place 3 and the entry's place 1 are all different,
                // so none can stand in for another.
                EXPECT_EQ(r.rankingType, 15);
                EXPECT_EQ(r.myRanking, 3);
                ASSERT_EQ(r.rankingList.size(), 1u);
                // Exact in float as well as in double, so the check does not depend on how the
                // score is encoded.
                EXPECT_DOUBLE_EQ(r.rankingList[0].score, 0.75);
                EXPECT_EQ(r.rankingList[0].allianceTag, "IW");
                // Made of digits but kept as text, so it must not be turned into a number on the
                // way.
                EXPECT_EQ(r.rankingList[0].allHeraldryTop, "2005");
                // The rewards are a list separate from the ranking entries, so it needs its own
                // count check before the first reward is read.
                ASSERT_EQ(r.rankingRewardInfo.size(), 1u);
                EXPECT_EQ(r.rankingRewardInfo[0].rewardList[0].value, 100);
            }),
        pbReply<PlayerCmd::PersonList>("PlayerCmd_readEnemyRemoveResCode", PlayerCmd::EnemyRemoveBack,
                                       gc::CMD_GAME_INIT, gc::STC_DEL_ENEMY_BACK, "tutorial.PersonListPB",
                                       {{"err", 24}}, [](const PlayerCmd::PersonList& r) { EXPECT_EQ(r.err, 24); })),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef VARO_DEVELOPER_BUILD
// Compiled only when VARO_DEVELOPER_BUILD is defined. It stands as a test of its own because a
// preprocessor directive inside the arguments of the table macro would be undefined behaviour, so
// the case can't be a conditional row there.
TEST_F(CommandModulesTest, TheDeveloperBuildAddsGoodsDirectly) {
    // Takes pairs of id and amount: {342, 500} has to go out as a reward with key 342 and value
    // 500.
    varo::ShopCmd::sendReqAddItem({{342, 500}, {100001, 2}});
    // As in SendTest, the count is checked before the first message is used.
    ASSERT_EQ(connection.sent.size(), 1u);
    CommandMessage& msg = connection.sent[0];
    EXPECT_EQ(msg.Cmd(), static_cast<uint32_t>(gc::CMD_SHOP_MODULE));
    EXPECT_EQ(msg.Action(), static_cast<uint32_t>(gc::CTS_REQUEST_ADD_ITEM));
    Record decoded;
    // The fields below mean nothing if the block did not decode, so the test ends here in that
    // case.
    ASSERT_TRUE(varo::CmdPB::decode("tutorial.RewardListPB", msg.ReadBinary(), decoded));
    // The whole list is compared, so the number of rewards, their order and the pairing of key and
    // value all count. The parentheses keep the commas inside the braces from being taken as macro
    // separators.
    EXPECT_EQ(decoded["reward"], (Record{{{"key", 342}, {"value", 500}}, {{"key", 100001}, {"value", 2}}}));
}
#endif

// The unreadable bodies in the reply table are broken for any type. This one is a valid message of
// a different type, so it checks that decode also refuses a body whose fields clash with the type
// asked for.
TEST_F(CommandModulesTest, ABodyOfAnotherTypeDoesNotDecodeAsTheLoginReply) {
    // TimeInfoPB's field 1 is a number where the login reply has a text.
    varo::CmdPB::registerpbformodule("timeInfo");
    // The err has to be set for the clash to exist. A message with no field set encodes to a block
    // of length 0, and that holds nothing that could disagree with the login type.
    CommandMessage wrong = bodyOf("tutorial.TimeInfoPB", {{"err", 5}});
    // Created after the body has been encoded, so the line found below comes from the read and not
    // from building the message.
    plat::LogCapture log;
    // Calls the module's read function directly, without the CmdReply that the table rows go
    // through.
    EXPECT_FALSE(varo::logincmd::readlogincmd(wrong).has_value());
    // The line names the type the reader wanted, not the TimeInfoPB that was sent, since the
    // message carries no type name for the reader to report.
    EXPECT_TRUE(log.contains("CmdPB.decode: NCLogin.LoginPB"));
}

}  // namespace
