// Every read function of the command modules turns a body of its type into
// the typed reply, or into nothing when the body does not decode.
#include "app/command/CommandModulesFixture.h"

using plat::CommandMessage;
using plat::Record;
namespace gc = varo::globalcmd;

namespace {

using commandtest::CommandModulesTest;

using namespace varo;

// ---- replies ----

// One reply of a module: the pair it must arrive on, a message with a body
// of its type, the checks on the typed reply, and a message that does not
// decode.
struct ReplyCase {
    // Becomes the gtest case name through the generator at the end of each INSTANTIATE call, so it
    // must be unique within its suite and hold only letters, digits and underscores. It is a bare
    // pointer, which is fine for the string literals passed here.
    const char* name;
    // Copied from the module's own reply object, so these two are the values under test. They are
    // compared with the want pair below, which is written out by hand in the table; taking both
    // from the same object would make the comparison pass whatever the module says.
    int cmd, action;          // what the module's CmdReply says
    int wantCmd, wantAction;  // what the server sends
    // Factories rather than ready messages: reading takes a message by non-const reference and may
    // change it, so each test builds its own. It also delays the encoding from the moment gtest
    // builds the parameter list to the moment the test body runs.
    std::function<CommandMessage()> good;
    std::function<CommandMessage()> bad;
    // A fragment to look for, not the whole line. For a pbReply it is "CmdPB.decode: " followed by
    // the body type, so the log has to name the type that failed; for a rawReply it is just
    // "carries no".
    std::string badLog;  // what the log says of the bad message
    // Reads the message with the module's read function; false when it gave
    // nothing. Runs the checks on what it gave.
    std::function<bool(CommandMessage&)> readAndCheck;
    // The body type of a reply that is its binary block alone, else empty.
    std::string aheadType = {};
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ReplyCase. Without it a failing case would be printed as the raw bytes of the struct, since the
// std::function members have no printed form.
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// Encodes the record as a body of the given type into a fresh message. EXPECT is used because
// ASSERT returns without a value and cannot compile in a function that returns a message. A record
// that fails to encode therefore marks the test as failed, names the type, and still hands back
// the message.
CommandMessage bodyOf(const std::string& type, const Record& record) {
    CommandMessage msg;
    EXPECT_TRUE(varo::CmdPB::encode(type, record, msg)) << type;
    return msg;
}

// A length-delimited field that claims 127 octets: no type parses it.
CommandMessage truncatedBody() {
    // In the protobuf wire format 0x0a is 1 * 8 + 2, field 1 with the length-delimited wire type,
    // and 0x7f is the length 127. The message ends right there, so a parser runs out of input
    // whatever the field's type is. The size 2 is passed explicitly because the literal has a
    // terminating zero that must not be sent.
    CommandMessage msg;
    msg.WriteBinary("\x0a\x7f", 2);
    return msg;
}

// Builds the case for a reply whose whole body is one encoded block. T is what the read function
// returns and need not mirror the body type: BuffCmd_readExtralBuffShop encodes a SingleDataPB
// with key 467 and expects a plain int64_t of 467. The type string serves four ends: encoding the
// good body, the expected log text, and the type expected for decoding ahead, so one wrong name
// shows up in several tests.
template <class T>
ReplyCase pbReply(const char* name, const varo::CmdReply<T>& reply, int cmd, int action, std::string type, Record body,
                  std::function<void(const T&)> check) {
    // The braces fill ReplyCase by position, so this list has to follow the order of its fields.
    // The module's cmd and action and the expected ones are four neighbouring ints; swapping them
    // would still compile. The read function is copied into the lambda because reply is a
    // reference and the case outlives this call.
    return {name,
            reply.cmd,
            reply.action,
            cmd,
            action,
            [type, body] { return bodyOf(type, body); },
            truncatedBody,
            "CmdPB.decode: " + type,
            [read = reply.read, check](CommandMessage& m) {
                // A body that does not decode yields an empty optional, so the check is skipped
                // and false is returned. A check that fails does not alter the return value: it
                // reports to gtest directly, and an ASSERT inside it leaves only the check, not
                // this lambda or the test.
                std::optional<T> decoded = read(m);
                if (decoded) check(*decoded);
                return decoded.has_value();
            },
            type};
}

// Builds the case for a reply read field by field from the message instead of from an encoded
// block. The good body is supplied by the caller, which writes the fields itself, and the bad one
// is a message with nothing written to it. The last field of ReplyCase is left out, so aheadType
// stays empty and the test expects no type to decode ahead for this pair.
template <class T>
ReplyCase rawReply(const char* name, const varo::CmdReply<T>& reply, int cmd, int action,
                   std::function<CommandMessage()> good, std::function<void(const T&)> check) {
    // Same positional order as in pbReply, one entry shorter. The good factory is moved in since
    // it is not needed here again, while check and the read function are copied into the lambda
    // that keeps them.
    return {name,
            reply.cmd,
            reply.action,
            cmd,
            action,
            std::move(good),
            [] { return CommandMessage(); },
            "carries no",
            [read = reply.read, check](CommandMessage& m) {
                // Same contract as in pbReply: false means the read function gave nothing, and the
                // check only runs on a value. For the int replies the optional is what tells a
                // missing field from a field that holds 0.
                std::optional<T> decoded = read(m);
                if (decoded) check(*decoded);
                return decoded.has_value();
            }};
}

// Joins the fixture shared by the command module tests with gtest's parameter access. Each
// ReplyCase runs through the three TEST_P bodies below, and each run gets a new fixture object.
class ReplyTest : public CommandModulesTest, public ::testing::WithParamInterface<ReplyCase> {};

// Checks the module's pair against the expected one, then reads a good body. The pair checks are
// EXPECTs, so a wrong pair is reported together with the result of the decoding rather than
// instead of it.
TEST_P(ReplyTest, ArrivesOnItsPairAndDecodesOnceIntoTheTypedReply) {
    const ReplyCase& c = GetParam();
    EXPECT_EQ(c.cmd, c.wantCmd);
    EXPECT_EQ(c.action, c.wantAction);
    auto msg = std::make_unique<CommandMessage>(c.good());
    // True only says that a value came back. The comparisons of its fields run inside this call
    // and report their own failures.
    EXPECT_TRUE(c.readAndCheck(*msg));
}

// So that a large body of its kind is decoded on the network thread.
TEST_P(ReplyTest, APbReplyNamesItsBodyTypeForDecodingAhead) {
    const ReplyCase& c = GetParam();
    // Looks the type up by the module's own pair, not the expected one. For a rawReply the
    // expected string is empty, so this also guards against a hand-read reply being registered
    // with a body type, which would send its fields to the wrong decoder.
    EXPECT_EQ(varo::CmdPB::aheadTypeOf(c.cmd, c.action), c.aheadType);
}

// Covers the failure side of a read function: a body that cannot be read must give an empty
// optional and leave a trace in the log.
TEST_P(ReplyTest, ABodyThatDoesNotDecodeGivesNothingAndALogLine) {
    const ReplyCase& c = GetParam();
    // The capture has to exist before the message is read, since the line it looks for is written
    // during that read.
    plat::LogCapture log;
    CommandMessage msg = c.bad();
    EXPECT_FALSE(c.readAndCheck(msg));
    EXPECT_TRUE(log.contains(c.badLog));
}

// One entry per read function, each with a record, the pair it is sent on and the checks on the
// result. To add one, use pbReply when the body is a single encoded block and rawReply when fields
// are written one by one. Two entries may share a pair if their body types agree, because the type
// to decode ahead is looked up by pair alone.
INSTANTIATE_TEST_SUITE_P(
    EveryReadFunction, ReplyTest,
    ::testing::
        Values(
            pbReply<logincmd::LoginReply>(
                "logincmd_readlogincmd", logincmd::LoginBack, 0x1101, 2, "NCLogin.LoginPB",
                R"({"errorcode": 0, "accountid": "acc-1", "thissvrzoneid": 12, "proof": "from-server", "rsprolelist": [{"roleid": 5000000001, "validatekey": 99, "svrzonename": "S12"}, {"roleid": 7}]})"_record,
                [](const logincmd::LoginReply& r) {
                    // The body mixes fields that are set with one that is left out, so both the
                    // copying and the defaults are covered.
                    EXPECT_EQ(r.errorcode, 0);
                    EXPECT_EQ(r.accountid, "acc-1");
                    EXPECT_EQ(r.thissvrzoneid, 12);
                    // ASSERT rather than EXPECT, because the lines below index into the list and
                    // must not run when it is shorter. The same guard stands before the indexing
                    // in the other checks.
                    ASSERT_EQ(r.rsprolelist.size(), 2u);
                    // 5000000001 is above 4294967296, the number of values 32 bits can hold. Cut
                    // to 32 bits it would read 705032705, so this fails if an id is narrowed
                    // anywhere on its way into the struct.
                    EXPECT_EQ(r.rsprolelist[0].roleid, 5000000001LL);
                    EXPECT_EQ(r.rsprolelist[0].validatekey, 99);
                    EXPECT_EQ(r.rsprolelist[0].svrzonename, "S12");
                    EXPECT_EQ(r.rsprolelist[1].validatekey, 0);  // unset: the default
                }),
            rawReply<int>(
                "logincmd_readgatewaycmd", logincmd::GatewayBack, 0x1105, 2,
                [] {
                    // The body is a single octet. The width written here is part of the case: it
                    // has to match what the read function takes from the message.
                    CommandMessage m;
                    m.WriteByte(1);
                    return m;
                },
                [](const int& result) { EXPECT_EQ(result, 1); }),
            rawReply<int>(
                "logincmd_readkickedoff", logincmd::KickedOff, 8206, 0,
                [] {
                    // This code travels as an unsigned short, not as a single byte as in the
                    // gateway reply, so the two readers are not interchangeable.
                    CommandMessage m;
                    m.WriteUShort(5);
                    return m;
                },
                [](const int& code) { EXPECT_EQ(code, 5); }),
            pbReply<itemcentercmd::StoreHouseReply>(
                "itemcentercmd_readstorehousersp", itemcentercmd::StoreHouseBack, gc::CMD_STORE_HOUSE, 2,
                "tutorial.StoreHouseMsg",
                R"({"cate": 10, "nextIndex": 40, "item": [{"objectid": {"ObjectID": 101001, "PrivateID": 3}, "Count": 12}]})"_record,
                [](const itemcentercmd::StoreHouseReply& r) {
                    // The record has no err, so this checks the default: a reply without an error
                    // code reads as 0.
                    EXPECT_EQ(r.err, 0);
                    EXPECT_EQ(r.cate, 10);
                    EXPECT_EQ(r.nextIndex, 40);
                    ASSERT_EQ(r.item.size(), 1u);
                    // The pair is compared as a whole in the order ObjectID, PrivateID. Two
                    // entries can share the first number and differ in the second, so both are
                    // needed to identify one.
                    EXPECT_EQ(r.item[0].objectid, (ObjectIdPair{101001, 3}));
                    EXPECT_EQ(r.item[0].Count, 12);
                }),
            pbReply<itemcentercmd::StoreHouseReply>(
                "itemcentercmd_AddObjectPush", itemcentercmd::AddObjectPush, gc::CMD_STORE_HOUSE, 6,
                "tutorial.StoreHouseMsg",
                R"({"item": [{"objectid": {"ObjectID": 100006, "PrivateID": 5}, "Count": 1, "sourceType": 63, "timeInfo": {"timeID": 8005, "remaining": 3600, "interval": 3600, "queueCate": 0}}, {"objectid": {"ObjectID": 10500, "PrivateID": 1}, "Count": 1, "heroData": {"baseProperty": {"lv": 7, "exp": 90, "star": 2, "capturedPlayerID": 5002}, "heroName": {"flag": 1, "nameStr": "Brutus"}}}, {"objectid": {"ObjectID": 30001, "PrivateID": 1}, "Count": 1, "cityData": {"mapBlock": {"posInfo": {"kingdom": 2, "x": 100, "y": 99}, "lv": 6}}}, {"objectid": {"ObjectID": 1030000, "PrivateID": 4}, "Count": -1, "equipData": {"lv": 3, "gemSlot": [{"index": 1, "gemID": 75000}]}}, {"objectid": {"ObjectID": 50001, "PrivateID": 0}, "Count": 1, "technologyData": {"lv": 2, "state": 1, "timeInfo": {"timeID": 31, "remaining": 60}}, "troopData": {"lv": 4}, "titanTechCardData": {"baseProperty": {"lv": 5, "exp": 70}}}]})"_record,
                [](const itemcentercmd::StoreHouseReply& r) {
                    // Five items in one push, each carrying different optional parts, so that a
                    // part read into the wrong item or left over from the one before would show.
                    ASSERT_EQ(r.item.size(), 5u);
                    EXPECT_EQ(r.item[0].sourceType, 63);
                    EXPECT_EQ(r.item[0].timeInfo.timeID, 8005);
                    EXPECT_EQ(r.item[0].timeInfo.remaining, 3600);
                    // The second item has no timeInfo at all. The typed item still has the member,
                    // and empty() is how a caller tells that nothing was sent.
                    EXPECT_TRUE(r.item[1].timeInfo.empty());
                    // For a hero the nesting of the body is kept: lv sits under
                    // heroData.baseProperty in the record and in the typed item alike.
                    EXPECT_EQ(r.item[1].heroData.baseProperty.lv, 7);
                    EXPECT_EQ(r.item[1].heroData.baseProperty.star, 2);
                    EXPECT_EQ(r.item[1].heroData.baseProperty.capturedPlayerID, 5002);
                    EXPECT_EQ(r.item[1].heroData.heroName.nameStr, "Brutus");
                    // MapPoint is written kingdom, x, y. With 2, 100 and 99 all different, a
                    // swapped pair of coordinates cannot pass.
                    EXPECT_EQ(r.item[2].cityData.mapBlock.posInfo, (MapPoint{2, 100, 99}));
                    EXPECT_EQ(r.item[2].cityData.mapBlock.lv, 6);
                    // The count is signed: -1 has to arrive as -1 and not as a large unsigned
                    // number.
                    EXPECT_EQ(r.item[3].Count, -1);
                    EXPECT_EQ(r.item[3].equipData.gemSlot, (std::vector<itemcentercmd::GemSlot>{{1, 75000}}));
                    // The last item carries three parts at once, technology, troop and titan card,
                    // and each must be filled independently. This timeInfo belongs to the
                    // technology part, not to the item.
                    EXPECT_EQ(r.item[4].technologyData.timeInfo.remaining, 60);
                    EXPECT_EQ(r.item[4].troopData.lv, 4);
                    // Here the nesting is not kept: the record has exp under
                    // titanTechCardData.baseProperty, while the typed item offers it directly on
                    // titanTechCardData. The 70 arrives only if the reader steps through the inner
                    // record.
                    EXPECT_EQ(r.item[4].titanTechCardData.exp, 70);
                }),
            pbReply<itemcentercmd::StoreHouseReply>(
                "itemcentercmd_UpdateObjectPush", itemcentercmd::UpdateObjectPush, gc::CMD_STORE_HOUSE, 8,
                "tutorial.StoreHouseMsg",
                R"({"item": [{"objectid": {"ObjectID": 342, "PrivateID": 0}, "Count": 5}]})"_record,
                [](const itemcentercmd::StoreHouseReply& r) {
                    ASSERT_EQ(r.item.size(), 1u);
                    // A PrivateID of 0 is a value like the others and must not make the reader
                    // drop the item.
                    EXPECT_EQ(r.item[0].objectid, (ObjectIdPair{342, 0}));
                    EXPECT_EQ(r.item[0].Count, 5);
                }),
            pbReply<itemcentercmd::UseReply>("itemcentercmd_readuseobjrsp", itemcentercmd::UseObjectBack,
                                             gc::CMD_STORE_HOUSE, 10, "tutorial.UsePB", R"({"err": 150})"_record,
                                             [](const itemcentercmd::UseReply& r) { EXPECT_EQ(r.err, 150); }),
            pbReply<itemcentercmd::UseReply>("itemcentercmd_readuseHorn", itemcentercmd::UseHornBack,
                                             gc::CMD_STORE_HOUSE, 13, "tutorial.UsePB", R"({"err": 22})"_record,
                                             [](const itemcentercmd::UseReply& r) { EXPECT_EQ(r.err, 22); }),
            pbReply<PlayerCmd::PlayerProperty>(
                "PlayerCmd_readPlayerProperty", PlayerCmd::PlayerPropertyBack, gc::CMD_GAME_INIT,
                gc::STC_PLAYER_PROPERTY_BACK, "tutorial.PlayInfoPB", R"({"playerID": 5001, "name": "Aurelia"})"_record,
                [](const PlayerCmd::PlayerProperty& r) { EXPECT_EQ(r.name, "Aurelia"); }),
            pbReply<PlayerCmd::NameReply>("PlayerCmd_readChangeName", PlayerCmd::ChangeNameBack, gc::CMD_GAME_INIT,
                                          gc::STC_PLAYER_NAME_CHANGE_BACK, "tutorial.NamePB",
                                          R"({"err": 1602, "nameStr": "Marcella"})"_record,
                                          [](const PlayerCmd::NameReply& r) {
                                              // An error code does not count as a failure to
                                              // decode. The read function returns the reply with
                                              // err 1602 and the name beside it, and it is up to
                                              // the caller to look at err.
                                              EXPECT_EQ(r.err, 1602);
                                              EXPECT_EQ(r.nameStr, "Marcella");
                                          }),
            pbReply<PlayerCmd::SingleData>("PlayerCmd_readSerialLoginDays", PlayerCmd::LoginDaysPush, gc::CMD_GAME_INIT,
                                           gc::STC_LOGIN_DAYS, "tutorial.SingleDataPB", R"({"value": 12})"_record,
                                           [](const PlayerCmd::SingleData& r) { EXPECT_EQ(r.value, 12); }),
            pbReply<PlayerCmd::AvatarReply>("PlayerCmd_readSetIcon", PlayerCmd::SetIconBack, gc::CMD_GAME_INIT,
                                            gc::STC_SET_PLAYER_ICON_BACK, "tutorial.AvatarPB",
                                            R"({"err": 0, "avatarID": 100})"_record,
                                            [](const PlayerCmd::AvatarReply& r) { EXPECT_EQ(r.avatarID, 100); }),
            pbReply<PlayerCmd::PushDataList>(
                "PlayerCmd_readPushData_get", PlayerCmd::GetPushDataBack, gc::CMD_NOTITY_MODULE,
                gc::STC_GET_PUSHDATA_BACK, "tutorial.PushDataList",
                R"({"pushDataList": [{"pushType": 2, "state": true}, {"pushType": 3}]})"_record,
                [](const PlayerCmd::PushDataList& r) {
                    ASSERT_EQ(r.pushDataList.size(), 2u);
                    EXPECT_EQ(r.pushDataList[0].pushType, 2);
                    EXPECT_TRUE(r.pushDataList[0].state);
                    // The second entry gives no state, which must read as false and not repeat the
                    // true of the entry before it.
                    EXPECT_FALSE(r.pushDataList[1].state);
                }),
            pbReply<PlayerCmd::PushDataList>("PlayerCmd_readPushData_set", PlayerCmd::SetPushDataBack,
                                             gc::CMD_NOTITY_MODULE, gc::STC_SET_PUSHDATA_BACK, "tutorial.PushDataList",
                                             R"({"pushDataList": [{"pushType": 6, "state": true}]})"_record,
                                             [](const PlayerCmd::PushDataList& r) {
                                                 ASSERT_EQ(r.pushDataList.size(), 1u);
                                             }),
            pbReply<PlayerCmd::DailyData>(
                "PlayerCmd_readDailyData", PlayerCmd::DailyLoginDataBack, gc::CMD_GAME_INIT,
                gc::STC_REQUEST_DAILY_LOGIN_INFO_BACK, "tutorial.DailyPB",
                R"({"dailyLoginInfoList": [{"id": 100, "days": 4, "checked": true, "dailyRewardList": [{"rewardList": [{"key": 342, "value": 20}]}, {"rewardList": []}]}]})"_record,
                [](const PlayerCmd::DailyData& r) {
                    // Has to hold before the reference below is taken from the first element.
                    ASSERT_EQ(r.dailyLoginInfoList.size(), 1u);
                    const auto& d = r.dailyLoginInfoList[0];
                    EXPECT_EQ(d.id, 100);
                    EXPECT_EQ(d.days, 4);
                    EXPECT_TRUE(d.checked);
                    // claimed is not in the record although checked is, so this separates the two
                    // flags: true for one must not leak into the other.
                    EXPECT_FALSE(d.claimed);
                    ASSERT_EQ(d.dailyRewardList.size(), 2u);
                    // The body wraps each day's rewards in an object with a rewardList, and the
                    // typed reply drops that wrapper, leaving a list of lists. The first day
                    // becomes {{342, 20}}.
                    EXPECT_EQ(d.dailyRewardList[0], (std::vector<PlayerCmd::Reward>{{342, 20}}));
                    // A day without rewards keeps its place as an empty list. If it were skipped,
                    // the size above would be 1 and later days would move up to the wrong index.
                    EXPECT_TRUE(d.dailyRewardList[1].empty());
                }),
            pbReply<PlayerCmd::DailyLoginInfo>("PlayerCmd_readDailyInfoData", PlayerCmd::DailyCheckInBack,
                                               gc::CMD_GAME_INIT,
                                               gc::STC_DAILY_LOGIN_CHECK_IN_BACK, "tutorial.DailyLoginInfoPB",
                                               R"({"err": 300, "id": 101, "days": 3})"_record,
                                               [](const PlayerCmd::DailyLoginInfo& r) {
                                                   EXPECT_EQ(r.err, 300);
                                                   EXPECT_EQ(r.id, 101);
                                                   EXPECT_EQ(r.days, 3);
                                               }),
            pbReply<PlayerCmd::CollectSites>(
                "PlayerCmd_readCollectSetDinate", PlayerCmd::CollectSetBack, gc::CMD_GAME_INIT,
                gc::STC_SET_COLLECT_SITE_BACK, "tutorial.CollectSitePB",
                R"({"err": 3501, "siteList": [{"pos": {"x": 1, "y": 2}, "remark": "a"}]})"_record,
                [](const PlayerCmd::CollectSites& r) {
                    EXPECT_EQ(r.err, 3501);
                    // A Site is flat while the body nests the coordinates: pos.x 1, pos.y 2 and
                    // remark "a" become {1, 2, "a"}.
                    EXPECT_EQ(r.siteList, (std::vector<PlayerCmd::Site>{{1, 2, "a"}}));
                }),
            pbReply<PlayerCmd::CollectSites>(
                "PlayerCmd_readCollectGetDinate", PlayerCmd::CollectGetBack, gc::CMD_GAME_INIT,
                gc::STC_GET_COLLECT_SITE_LIST_BACK, "tutorial.CollectSitePB",
                R"({"siteList": [{"pos": {"x": 3, "y": 4}}, {"pos": {"x": 5, "y": 6}, "remark": "b"}]})"_record,
                [](const PlayerCmd::CollectSites& r) {
                    // The first site has no remark and must come out with an empty text. Comparing
                    // whole lists also fixes the order of the sites.
                    EXPECT_EQ(r.siteList, (std::vector<PlayerCmd::Site>{{3, 4, ""}, {5, 6, "b"}}));
                }),
            pbReply<PlayerCmd::CollectSites>("PlayerCmd_readCollectRemoveDinate", PlayerCmd::CollectRemoveBack,
                                             gc::CMD_GAME_INIT, gc::STC_REMOVE_COLLECT_SITE_BACK,
                                             "tutorial.CollectSitePB", R"({"err": 3502})"_record,
                                             [](const PlayerCmd::CollectSites& r) {
                                                 EXPECT_EQ(r.err, 3502);
                                                 // With only an error code in the body the list is
                                                 // empty, not missing, so callers can walk it without
                                                 // a check.
                                                 EXPECT_TRUE(r.siteList.empty());
                                             }),
            pbReply<PlayerCmd::PersonList>("PlayerCmd_readEnemyGetRes", PlayerCmd::EnemyGetBack, gc::CMD_GAME_INIT,
                                           gc::STC_GET_ENEMYLIST_BACK, "tutorial.PersonListPB",
                                           R"({"playerListID": [5003, 6000000001]})"_record,
                                           [](const PlayerCmd::PersonList& r) {
                                               // The second id does not fit in 32 bits, so the list
                                               // elements have to be 64 bits wide as well as the
                                               // single ids.
                                               EXPECT_EQ(r.playerListID, (std::vector<int64_t>{5003, 6000000001LL}));
                                           }),
            pbReply<PlayerCmd::PersonList>("PlayerCmd_readEnemyRemoveRes", PlayerCmd::EnemyRemoveBack,
                                           gc::CMD_GAME_INIT, gc::STC_DEL_ENEMY_BACK, "tutorial.PersonListPB",
                                           Record::object(),
                                           [](const PlayerCmd::PersonList& r) { EXPECT_TRUE(r.playerListID.empty()); }),
            pbReply<PlayerCmd::SingleData>("PlayerCmd_readDeleteAccount", PlayerCmd::DeleteAccountBack,
                                           gc::CMD_GAME_INIT, gc::STC_DELACCOUNT_BACK, "tutorial.SingleDataPB",
                                           R"({"value": 0})"_record,
                                           [](const PlayerCmd::SingleData& r) { EXPECT_EQ(r.value, 0); }),
            pbReply<OtherCmd::PersonInfo>(
                "OtherCmd_readGetPlayerByID", OtherCmd::GetPlayerByIDBack, gc::CMD_GAME_INIT,
                gc::STC_GET_PLAYER_BYID_BACK, "tutorial.PersonInfoPB", R"({"err": 201, "playerID": 777})"_record,
                [](const OtherCmd::PersonInfo& r) {
                    EXPECT_EQ(r.err, 201);
                    EXPECT_EQ(r.playerID, 777);
                }),
            pbReply<OtherCmd::PlayerList>(
                "OtherCmd_readPlayerData", OtherCmd::PlayerDataPush, gc::CMD_NOTITY_MODULE, gc::STC_NOTITY_PLAYERDATA,
                "tutorial.NotityPlayerListPB",
                R"({"listData": [{"playerID": 5002, "playerName": "Brannoc", "aid": 71, "allianceTay": "IW", "InAlliance": true, "BattleRatio": 0.75, "KillMonster": 31}]})"_record,
                [](const OtherCmd::PlayerList& r) {
                    ASSERT_EQ(r.listData.size(), 1u);
                    EXPECT_EQ(r.listData[0].playerName, "Brannoc");
                    EXPECT_EQ(r.listData[0].aid, 71);
                    EXPECT_EQ(r.listData[0].allianceTay, "IW");
                    EXPECT_TRUE(r.listData[0].InAlliance);
                    // 0.75 is exact in binary, in single as well as double precision, so the
                    // comparison holds whichever width the body type uses. A value such as 0.1
                    // would come back slightly changed from a single precision field.
                    EXPECT_DOUBLE_EQ(r.listData[0].BattleRatio, 0.75);
                    EXPECT_EQ(r.listData[0].KillMonster, 31);
                }),
            pbReply<OtherCmd::CityList>(
                "OtherCmd_readCityData", OtherCmd::CityDataPush, gc::CMD_NOTITY_MODULE, gc::STC_NOTITY_CITYDATA,
                "tutorial.NotityCityListPB",
                R"({"listData": [{"playerID": 5002, "cityID": {"ObjectID": 30001, "PrivateID": 7}, "cityName": "Wolfden", "point": {"kingdom": 2, "x": 120, "y": 96}, "warFree": 1, "embassyCapacity": 300}]})"_record,
                [](const OtherCmd::CityList& r) {
                    ASSERT_EQ(r.listData.size(), 1u);
                    EXPECT_EQ(r.listData[0].cityID, (ObjectIdPair{30001, 7}));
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
                                            // This record is built from braces instead of JSON
                                            // text because it needs the constant
                                            // objectCateID::DAILY_TASK, which a literal could only
                                            // repeat as a number.
                                            EXPECT_EQ(r.cate, objectCateID::DAILY_TASK);
                                            ASSERT_EQ(r.questList.size(), 1u);
                                            EXPECT_EQ(r.questList[0].questID, (ObjectIdPair{700101, 2}));
                                            EXPECT_EQ(r.questList[0].state, 1);
                                        }),
            pbReply<TaskCmd::GroupTask>(
                "TaskCmd_readGetEmpireTaskList", TaskCmd::GetEmpireTaskListBack, gc::CMD_GAME_TASK,
                gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
                R"({"taskGroup": [{"TaskID": 1, "status": 2, "taskType": 1}, {"TaskID": 9, "status": 0, "taskType": 4}]})"_record,
                [](const TaskCmd::GroupTask& r) {
                    ASSERT_EQ(r.taskGroup.size(), 2u);
                    EXPECT_EQ(r.taskGroup[0].TaskID, 1);
                    EXPECT_EQ(r.taskGroup[0].status, 2);
                    // The second entry has 4 where the first has 1, so a reader that reused the
                    // first element would be caught.
                    EXPECT_EQ(r.taskGroup[1].taskType, 4);
                }),
            pbReply<BuffCmd::BuffList>(
                "BuffCmd_readReqBuffList", BuffCmd::ReqBuffListBack, gc::CMD_BUFF_MODULE,
                gc::STC_REQUEST_BUFF_PROPERTY_LIST_BACK, "tutorial.BuffPropertyListPB",
                R"({"buffList": [{"timeInfo": {"timeID": 31, "remaining": 600}, "buffType": 1, "addProperty": [{"addPropertyID": 101, "value": 0.25}]}]})"_record,
                [](const BuffCmd::BuffList& r) {
                    ASSERT_EQ(r.buffList.size(), 1u);
                    EXPECT_EQ(r.buffList[0].timeInfo.timeID, 31);
                    EXPECT_EQ(r.buffList[0].timeInfo.remaining, 600);
                    EXPECT_EQ(r.buffList[0].buffType, 1);
                    ASSERT_EQ(r.buffList[0].addProperty.size(), 1u);
                    EXPECT_EQ(r.buffList[0].addProperty[0].addPropertyID, 101);
                    // 0.25 is exact in binary for the same reason as the 0.75 above; a new test
                    // value should be a sum of powers of two as well.
                    EXPECT_DOUBLE_EQ(r.buffList[0].addProperty[0].value, 0.25);
                }),
            rawReply<int>(
                "BuffCmd_readDeleteProtect", BuffCmd::DeleteProtectBack, gc::CMD_BUFF_MODULE, gc::STC_DEL_FREEWAR_BACK,
                [] {
                    CommandMessage m;
                    m.WriteByte(1);
                    return m;
                },
                [](const int& result) { EXPECT_EQ(result, 1); }),
            pbReply<int64_t>("BuffCmd_readExtralBuffShop", BuffCmd::ExtraBuffShop, gc::CMD_BUFF_MODULE,
                             gc::STC_ADD_SHOPBUFF, "tutorial.SingleDataPB", R"({"key": 467})"_record,
                             [](const int64_t& key) { EXPECT_EQ(key, 467); }),
            pbReply<TimeUpdateCmd::SpeedUpReply>(
                "TimeUpdateCmd_readSpeedUp", TimeUpdateCmd::SpeedUpBack, gc::CMD_TIMEUPDATE_MODULE,
                gc::STC_TIME_SPEED_UP_BACK, "tutorial.SpeedUpPB",
                R"({"err": 0, "timeInfo": {"timeID": 7001, "remaining": 1200, "interval": 3600, "queueCate": 2, "beginTime": "2026-12-31 09:00:00"}})"_record,
                [](const TimeUpdateCmd::SpeedUpReply& r) {
                    EXPECT_EQ(r.err, 0);
                    EXPECT_EQ(r.timeInfo.timeID, 7001);
                    EXPECT_EQ(r.timeInfo.remaining, 1200);
                    EXPECT_EQ(r.timeInfo.interval, 3600);
                    EXPECT_EQ(r.timeInfo.queueCate, 2);
                    // The time stays the text that was sent. Nothing is parsed or shifted to
                    // another time zone here.
                    EXPECT_EQ(r.timeInfo.beginTime, "2026-12-31 09:00:00");
                }),
            pbReply<TimeUpdateCmd::CancelReply>("TimeUpdateCmd_readCancelSpeedUp", TimeUpdateCmd::CancelBack,
                                                gc::CMD_TIMEUPDATE_MODULE, gc::STC_TIME_CANCEL_BACK,
                                                "tutorial.TimeInfoPB", R"({"err": 3, "timeID": 7001})"_record,
                                                [](const TimeUpdateCmd::CancelReply& r) {
                                                    EXPECT_EQ(r.err, 3);
                                                    // The body type is the general TimeInfoPB, of which
                                                    // this reply checks the error code and the id only.
                                                    // A cancelled entry is still named by its timeID
                                                    // when err is not 0.
                                                    EXPECT_EQ(r.timeID, 7001);
                                                }),
            pbReply<TimeUpdateCmd::HelpFeedback>("TimeUpdateCmd_readAllianceHelpFeedBack",
                                                 TimeUpdateCmd::AllianceHelpFeedback, gc::CMD_TIMEUPDATE_MODULE,
                                                 gc::STC_ALLIANCE_HELP_FEEDBACK, "tutorial.AllianceHelpFeedbackPB",
                                                 R"({"helperName": "Mira"})"_record,
                                                 [](const TimeUpdateCmd::HelpFeedback& r) {
                                                     // The record has a name and no icon, so the icon
                                                     // must fall back to 0.
                                                     EXPECT_EQ(r.icon, 0);
                                                     EXPECT_EQ(r.helperName, "Mira");
                                                 }),
            pbReply<WorldMapCmd::MapData>(
                "WorldMapCmd_readReqMapData", WorldMapCmd::ReqMapDataBack, gc::CMD_WORLD_MAP_MODULE,
                gc::STC_REQUEST_MAPDATA_BACK, "tutorial.MapDataPB",
                R"({"blockData": [{"blockID": 30301, "point": {"kingdom": 12, "x": 7, "y": 9}}]})"_record,
                [](const WorldMapCmd::MapData& r) {
                    ASSERT_EQ(r.blockData.size(), 1u);
                    EXPECT_EQ(r.blockData[0].blockID, 30301);
                    EXPECT_EQ(r.blockData[0].point, (MapPoint{12, 7, 9}));
                }),
            pbReply<WorldMapCmd::PlayerPoints>(
                "WorldMapCmd_readReqPlayerPoint", WorldMapCmd::ReqPlayerPointBack, gc::CMD_WORLD_MAP_MODULE,
                gc::STC_REQUEST_PLAYER_POINT_BACK, "tutorial.PlayerPointPB",
                R"({"pointList": [{"kingdom": 12, "x": 1, "y": 2}, {"kingdom": 12, "x": 3, "y": 4}]})"_record,
                [](const WorldMapCmd::PlayerPoints& r) {
                    EXPECT_EQ(r.pointList, (std::vector<MapPoint>{{12, 1, 2}, {12, 3, 4}}));
                }),
            pbReply<ArmyCmd::ArmyList>(
                "ArmyCmd_readRequestArmyList", ArmyCmd::RequestArmyListBack, gc::CMD_ARMY_MODULE,
                gc::STC_REQUEST_ARMYLIST_BACK, "tutorial.ArmyInfoListPB",
                R"({"armyList": [{"armyID": 8000000001, "heroID": {"ObjectID": 40001, "PrivateID": 1}, "heroLV": 7}]})"_record,
                [](const ArmyCmd::ArmyList& r) {
                    ASSERT_EQ(r.armyList.size(), 1u);
                    // Another id above the 32-bit range, this time next to heroID, which is a pair
                    // of object numbers and not a single one.
                    EXPECT_EQ(r.armyList[0].armyID, 8000000001LL);
                    EXPECT_EQ(r.armyList[0].heroID, (ObjectIdPair{40001, 1}));
                    EXPECT_EQ(r.armyList[0].heroLV, 7);
                }),
            pbReply<GuideCmd::GuideList>("GuideCmd_readRequestGuideList", GuideCmd::RequestGuideListBack,
                                         gc::CMD_GAME_GUILD, gc::STC_GUILD_UPDATE_STEP_BACK, "tutorial.StepStatePB",
                                         R"({"stepstate": [{"step": 3, "state": true}, {"step": 4}]})"_record,
                                         [](const GuideCmd::GuideList& r) {
                                             ASSERT_EQ(r.stepstate.size(), 2u);
                                             EXPECT_EQ(r.stepstate[0].step, 3);
                                             EXPECT_TRUE(r.stepstate[0].state);
                                             EXPECT_FALSE(r.stepstate[1].state);
                                         }),
            pbReply<PVECmd::ChapterList>(
                "PVECmd_readChapterListPB", PVECmd::ZoneDataBack, gc::CMD_GAME_ZONEBATTLE,
                gc::STC_REQUEST_ZONEDATA_BACK, "tutorial.ChapterListPB",
                R"({"vitality": 40, "money": 50, "chapterList": [{"chapterID": 1, "open": true}, {"chapterID": 2}], "exploreList": [{"chapterID": 101, "cross": true}]})"_record,
                [](const PVECmd::ChapterList& r) {
                    EXPECT_EQ(r.vitality, 40);
                    EXPECT_EQ(r.money, 50);
                    ASSERT_EQ(r.chapterList.size(), 2u);
                    EXPECT_TRUE(r.chapterList[0].open);
                    // The second chapter leaves open out, which reads as false: a chapter counts
                    // as open only when the body says so.
                    EXPECT_FALSE(r.chapterList[1].open);
                    ASSERT_EQ(r.exploreList.size(), 1u);
                    // Chapters and explore entries both use the key chapterID but live in separate
                    // lists; 101 must turn up here and not in chapterList.
                    EXPECT_EQ(r.exploreList[0].chapterID, 101);
                    EXPECT_TRUE(r.exploreList[0].cross);
                })),
    [](const auto& info) { return std::string(info.param.name); });

// A second instantiation of the same three tests, with its own name prefix. It reads the
// EnemyRemoveBack reply once more: the entry in the first suite sends an empty record and expects
// an empty list, the one here sends err 24 and expects the code. Both use the same pair and body
// type.
INSTANTIATE_TEST_SUITE_P(
    SocialReadFunctions, ReplyTest,
    ::testing::Values(
        pbReply<varo::CommentCmd::Comment>(
            "CommentCmd_readComment", varo::CommentCmd::OtherCommentsBack, gc::CMD_COMMENTS_MODULE,
            gc::STC_REQUEST_OTHER_COMMENTS_BACK, "tutorial.AllianceMessageBoardPB",
            R"({"err": 0, "playerID": 5002, "messageList": [{"messageID": 9, "playerID": 5003, "playerName": "Isolde", "content": "Hi"}], "Blacklist": [5003, 6000000001]})"_record,
            [](const varo::CommentCmd::Comment& r) {
                EXPECT_EQ(r.playerID, 5002);
                ASSERT_EQ(r.messageList.size(), 1u);
                EXPECT_EQ(r.messageList[0].messageID, 9);
                EXPECT_EQ(r.messageList[0].playerName, "Isolde");
                // Key and member are spelled with a capital B, unlike the fields around them, and
                // the spelling has to match the body type for the ids to arrive. The second id
                // needs 64 bits.
                EXPECT_EQ(r.Blacklist, (std::vector<int64_t>{5003, 6000000001LL}));
            }),
        pbReply<varo::RankCmd::RankingList>(
            "RankCmd_readReqRankingList", varo::RankCmd::RankingListBack, gc::CMD_RANK_MODULE,
            gc::STC_REQUEST_RANKING_LIST_BACK, "tutorial.RankingListPB",
            R"({"rankingType": 15, "myRanking": 3, "rankingList": [{"id": 5002, "ranking": 1, "score": 0.75, "allianceTag": "IW", "allHeraldryTop": "2005"}], "rankingRewardInfo": [{"ranking": 1, "rewardList": [{"key": 342, "value": 100}]}]})"_record,
            [](const varo::RankCmd::RankingList& r) {
                EXPECT_EQ(r.rankingType, 15);
                EXPECT_EQ(r.myRanking, 3);
                ASSERT_EQ(r.rankingList.size(), 1u);
                EXPECT_DOUBLE_EQ(r.rankingList[0].score, 0.75);
                EXPECT_EQ(r.rankingList[0].allianceTag, "IW");
                // This is text that happens to consist of digits, so it is compared with "2005"
                // and not with a number.
                EXPECT_EQ(r.rankingList[0].allHeraldryTop, "2005");
                ASSERT_EQ(r.rankingRewardInfo.size(), 1u);
                EXPECT_EQ(r.rankingRewardInfo[0].rewardList[0].value, 100);
            }),
        pbReply<PlayerCmd::PersonList>("PlayerCmd_readEnemyRemoveResCode", PlayerCmd::EnemyRemoveBack,
                                       gc::CMD_GAME_INIT, gc::STC_DEL_ENEMY_BACK, "tutorial.PersonListPB",
                                       R"({"err": 24})"_record,
                                       [](const PlayerCmd::PersonList& r) { EXPECT_EQ(r.err, 24); })),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef VARO_DEVELOPER_BUILD
// Only built when VARO_DEVELOPER_BUILD is defined, as the send function it calls belongs to that
// build. It tests the opposite direction to the cases above: the module encodes and the test
// decodes.
TEST_F(CommandModulesTest, TheDeveloperBuildAddsGoodsDirectly) {
    varo::ShopCmd::sendReqAddItem({{342, 500}, {100001, 2}});
    // One call must give one message even for two goods. The check also protects the access to the
    // first element below.
    ASSERT_EQ(connection.sent.size(), 1u);
    CommandMessage& msg = connection.sent[0];
    // The constants are cast to unsigned to match the message's numbers, since gtest compares the
    // two operands as they are and would otherwise mix signed and unsigned.
    EXPECT_EQ(msg.Cmd(), static_cast<uint32_t>(gc::CMD_SHOP_MODULE));
    EXPECT_EQ(msg.Action(), static_cast<uint32_t>(gc::CTS_REQUEST_ADD_ITEM));
    Record decoded;
    // ReadBinary takes the encoded block out of the message, and decode turns it back into a
    // record under the type the server would use. ASSERT, because the comparison below is
    // meaningless on a record that was not filled.
    ASSERT_TRUE(varo::CmdPB::decode("tutorial.RewardListPB", msg.ReadBinary(), decoded));
    // Compares the whole list, so order counts: {342, 500} and {100001, 2} must come out as key
    // and value in the order they were given.
    EXPECT_EQ(decoded["reward"], (Record{{{"key", 342}, {"value", 500}}, {{"key", 100001}, {"value", 2}}}));
}
#endif

// Complements truncatedBody: there the octets themselves are cut short, here the body is complete
// and only of the wrong type.
TEST_F(CommandModulesTest, ABodyOfAnotherTypeDoesNotDecodeAsTheLoginReply) {
    // TimeInfoPB's field 1 is a number where the login reply has a text.
    varo::CmdPB::registerpbformodule("timeInfo");
    // Just err is set, so the number is the only thing the login decoder meets. Its rejection must
    // come from the mismatch of kinds and not from a broken length.
    CommandMessage wrong = bodyOf("tutorial.TimeInfoPB", R"({"err": 5})"_record);
    // Opened after the body is encoded, so that it holds only what the read below writes.
    plat::LogCapture log;
    EXPECT_FALSE(varo::logincmd::readlogincmd(wrong).has_value());
    // The log names the type the reader asked for, LoginPB, not the type the body was made with,
    // which the reader has no way to know.
    EXPECT_TRUE(log.contains("CmdPB.decode: NCLogin.LoginPB"));
}

}  // namespace
