// The two alliance command modules: the membership table's bodies (exactly
// a row's fields, nothing of the caller's), its stamping, and the feature
// requests' bodies as the test server receives them over loopback.
#include <map>
#include <string>

#include "platform/core/Record.h"

#include "app/alliance/model/AllianceFixture.h"
#include "app/command/CmdPB.h"
#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/command/alliance/EmbassyCmd.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Alliance.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"

namespace alliance {
namespace {

using plat::Record;
using varo::AllianceBaseCmd::Request;
namespace gc = varo::globalcmd;
namespace Base = varo::AllianceBaseCmd;
using Op = Base::Op;
namespace Logic = varo::AllianceLogicCmd;

// Every field filled, so that a body shows which the row takes.
Request everything(Base::Op operation) {
    // The values differ from field to field where the types allow it, and none is left at its
    // default. A field missing from a body was therefore dropped by the table's row, not by the
    // caller.
    Request r;
    r.operation = operation;
    r.cid = 1, r.pid = 2, r.aid = 3, r.topUrl = 2001, r.bottomUrl = 1001, r.language = 7, r.isAutoJoin = 1;
    r.name = "n", r.sign = "s", r.introduction = "i";
    return r;
}

TEST(AllianceBaseCmd, EachOperationSendsExactlyItsRowsFields) {
    struct Case {
        // The field names are written in alphabetical order, the order in which the body gives its
        // keys. A new row has to follow it, or the comparison fails although the fields are right.
        Op operation;
        int action;
        std::vector<std::string> fields;
    } cases[] = {
        {Op::GetAllianceInfo, gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID, {"cid"}},
        {Op::GetAllianceInfoByAID, gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_AID, {"aid", "cid"}},
        {Op::GetAllianceInfoByAName, gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME, {"cid", "name"}},
        {Op::GetAllianceInfoByASign, gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ASIGN, {"cid", "sign"}},
        {Op::GetPlayerInfo, gc::CTS_ALLIANCE_GET_PLAYERINFO, {"cid", "pid"}},
        {Op::GetMemberList, gc::CTS_ALLIANCE_GET_MEMBERLIST, {"cid"}},
        {Op::CreateAlliance, gc::CTS_ALLIANCE_CREATE, {"bottomUrl", "cid", "language", "name", "sign", "topUrl"}},
        {Op::EditNameAndSign, gc::CTS_ALLIANCE_EDIT_NAME_AND_SIGN, {"cid", "name", "sign"}},
        {Op::EditIntroduction, gc::CTS_ALLIANCE_EDIT_INTRODUCTION, {"cid", "introduction"}},
        {Op::SetAutoJoin, gc::CTS_ALLIANCE_SET_AUTO_JOIN, {"cid", "isAutoJoin"}},
        {Op::Demise, gc::CTS_ALLIANCE_DEMISE, {"cid", "pid"}},
        {Op::Quit, gc::CTS_ALLIANCE_QUIT, {"cid"}},
        {Op::ApplyAlliance, gc::CTS_ALLIANCE_APPLY, {"aid", "cid"}},
        {Op::GetPlayerInviteList, gc::CTS_ALLIANCE_GET_PLAYER_INVITELIST, {"pid"}},
        {Op::GetPlayerApplyList, gc::CTS_ALLIANCE_GET_PLAYER_APPLYLIST, {"pid"}},
        {Op::GetBlackList, gc::CTS_ALLIANCE_GET_BLACKLIST, {"cid"}},
        {Op::GetAllianceBlockList, gc::CTS_ALLIANCE_GET_BLACKLIST, {"aid", "cid"}},
        {Op::SetAllianceLanguage, gc::CTS_SET_ALLIANCE_LANGUAGE, {"cid", "language"}},
    };
    for (const auto& c : cases) {
        // The body is built without a connection, so this test covers the table alone. A full
        // request goes in each time: membership creation keeps six fields of it, Quit keeps only
        // cid.
        auto body = Base::messageOf(everything(c.operation));
        const std::string_view name = Base::nameOf(c.operation);
        ASSERT_TRUE(body) << name;
        std::vector<std::string> keys;
        // Only the keys are collected. Comparing the whole list finds a field too many as well as
        // one too few.
        for (auto& [k, v] : body->items()) keys.push_back(k);
        EXPECT_EQ(keys, c.fields) << name;
        EXPECT_EQ(Base::operation(c.operation)->action, c.action) << name;
    }
    // The cases above cover part of the table, so the size is checked separately. A new operation
    // needs this number raised.
    EXPECT_EQ(Base::AllianceBasePBCmd().size(), 34u);
}

// The log lines name an operation by its table text, and every value has
// one row: a row forgotten or given twice would send another's action.
TEST(AllianceBaseCmd, EveryOperationHasOneRowAndItsName) {
    const auto& table = Base::AllianceBasePBCmd();
    for (size_t i = 0; i < table.size(); ++i) {
        // The position in the table is taken as the operation's value, so the rows must stand in
        // the order of the enum.
        const auto op = static_cast<Op>(i);
        // The addresses are compared: the lookup has to return this very row. Of two rows for one
        // operation, at least one would fail here.
        ASSERT_EQ(Base::operation(op), &table[i]) << table[i].name;
        EXPECT_EQ(Base::nameOf(op), table[i].name);
    }
    EXPECT_EQ(Base::nameOf(Op::GetAllianceBlockList), "GetAllianceBlockList");
    EXPECT_EQ(Base::nameOf(Op::SetAllianceLanguage), "SetAllianceLanguage");
}

// Each reply action is read once, into the reply type of its operation's
// group; the two operations sharing the blacklist action share a group.
TEST(AllianceBaseCmd, EveryReplyActionIsReadOnceByItsGroupsReplyType) {
    using G = Base::Group;
    const auto& rows = Base::replies();
    std::map<int, G> read;
    // Inserting fails when the action is already in the map, so an action listed twice is reported
    // along with its number.
    const auto add = [&](int action, G group) { EXPECT_TRUE(read.emplace(action, group).second) << action; };
    for (const auto& r : rows.information) add(r.action, G::Information);
    for (const auto& r : rows.lists) add(r.action, G::Lists);
    // The replies to changes are all filed under Founding, which here stands for every group other
    // than Information and Lists.
    for (const auto& r : rows.changes) add(r.action, G::Founding);
    for (const auto& row : Base::AllianceBasePBCmd()) {
        SCOPED_TRACE(std::string(row.name));
        // A reply's action is its request's action plus one. The rows hold only the request's
        // action, so the reply is looked up with that step.
        const auto it = read.find(row.action + 1);
        ASSERT_NE(it, read.end());
        const G group = Base::groupOf(row.op);
        // The groups of changes share one reply type and are folded into Founding, to match how
        // they were entered above.
        const bool changes = group != G::Information && group != G::Lists;
        EXPECT_EQ(it->second, changes ? G::Founding : group);
    }
    // With 34 operations there are 33 different reply actions, because two operations share one.
    // The count also shows that no reply is read that belongs to no operation.
    EXPECT_EQ(read.size(), Base::AllianceBasePBCmd().size() - 1) << "the blacklist action is shared";
    EXPECT_EQ(Base::groupOf(Op::GetBlackList), Base::groupOf(Op::GetAllianceBlockList));
}

TEST(AllianceBaseCmd, AFieldTheCallerLeftOutStaysOutAndAnUnknownOperationSendsNothing) {
    Request create = everything(Op::CreateAlliance);
    // The field is optional, and reset makes it absent, not zero. The row for creating allows a
    // language, but an allowed field is sent only if the caller gave it.
    create.language.reset();
    EXPECT_FALSE(Base::messageOf(create)->contains("language"));
    // The enum's values start at 0, so the table's size is the first value without a row.
    const auto outside = static_cast<Op>(Base::AllianceBasePBCmd().size());
    EXPECT_FALSE(Base::messageOf(everything(outside)));
    Request unknown = everything(outside);
    Base::sendAllianceBasePB(unknown);
    // The action is still at its default of 0, which shows that the send stopped before it stamped
    // the record.
    EXPECT_EQ(unknown.action, 0);  // not stamped
}

class AllianceCommandsOverLoopback : public AllianceFixture {
protected:
    // The modules alone, without their managers, which register their files.
    void play() {
        // This version hides the fixture's play, so it has to call it by its full name. The two
        // modules' message files are registered afterwards, since a body can be encoded only when
        // its type is known.
        AllianceFixture::play();
        Base::registerallpbfiles();
        Logic::registerallpbfiles();
    }
};

TEST_F(AllianceCommandsOverLoopback, TheSendStampsTheCallersRecordAndSendsEachTime) {
    play();
    Request r;
    r.operation = Op::GetMemberList;
    r.cid = kSelf;
    r.action = 99;  // an earlier send's stamp is never sent
    // The send writes into the caller's record and returns a reference to that same record, which
    // the address comparison below confirms. A caller who keeps the record sees the command and
    // action that were used.
    Request& back = Base::sendAllianceBasePB(r);
    EXPECT_EQ(&back, &r);
    EXPECT_EQ(r.cmd, gc::CMD_GAME_ALLIANCE);
    EXPECT_EQ(r.action, gc::CTS_ALLIANCE_GET_MEMBERLIST);
    // The same record is sent again with no reply in between. The module does not hold back
    // repeats, so the server must receive two.
    Base::sendAllianceBasePB(r);
    ASSERT_TRUE(waitForRequests(gc::CMD_GAME_ALLIANCE, gc::CTS_ALLIANCE_GET_MEMBERLIST, 2));
    EXPECT_EQ(membershipRequests(gc::CTS_ALLIANCE_GET_MEMBERLIST)[1]["cid"], kSelf);
}

TEST_F(AllianceCommandsOverLoopback, ARequestsNamesAndTextsReachTheLogOnlyAtDebugLevel) {
    play();
    // The log level is global to the program, so it is kept here and put back at the end, or later
    // tests would log at the last level set.
    const plat::LogLevel was = plat::logLevel();
    struct Case {
        plat::LogLevel level;
        // Each case has a name of its own because the log keeps growing. With one name for both, a
        // line from one case could decide the other's check.
        const char* name;
        bool logged;
    } cases[] = {{plat::LogLevel::Info, "Velvet Ravens", false}, {plat::LogLevel::Debug, "Quiet Owls", true}};
    // The server's list is not cleared between cases, so the wait counts all requests so far: one
    // in the first round, two in the second.
    size_t sent = 0;
    for (const auto& c : cases) {
        plat::setLogLevel(c.level);
        Request r;
        r.operation = Op::GetAllianceInfoByAName;
        r.cid = kSelf;
        r.name = c.name;
        Base::sendAllianceBasePB(r);
        ASSERT_TRUE(waitForRequests(gc::CMD_GAME_ALLIANCE, gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME, ++sent));
        EXPECT_EQ(log.contains(c.name), c.logged) << c.name;
        // The name goes to the server as it is, as data.
        EXPECT_EQ(membershipRequests(gc::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_ANAME).back()["name"], c.name);
    }
    plat::setLogLevel(was);
}

TEST_F(AllianceCommandsOverLoopback, FeatureRequestsCarryTheirFields) {
    play();
    namespace pay = varo::WholeDefine::alliancePayType;
    // The requests are all sent first and read afterwards by command and action, so the order
    // among different actions does not matter to the checks. It does matter for the four reward
    // claims, which share one action.
    Logic::sendGetMessageBoard(71, 20);
    Logic::sendRemoveAllianceMessage(kSelf, 104);
    Logic::sendBuyShopItem(kSelf, 7101, 3);
    Logic::sendAcceptHelp({{5006, 8801}, {5009, 8802}});
    Logic::sendAlliancePayReward(10, pay::payattend_type);
    Logic::sendAlliancePayReward(500, pay::payActivety_type);
    Logic::sendAlliancePayReward(1000, pay::paySience_type);
    Logic::sendAlliancePayReward(1, pay::payFullReward_type);
    Logic::sendFortressShopList();
    Logic::sendGetHelpList();
    Logic::sendCreateTurret(71, {2, 310, 405}, 1);
    Logic::sendCreateChamber(71, {2, 312, 407});
    ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_HELP_LIST, 1));
    // The chamber request is the last one sent. Once it has arrived, the earlier ones on the same
    // connection have too, and the first entry of each list can be read below.
    ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_SUPERRESOURCE, 1));
    ASSERT_TRUE(waitForRequests(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_REQUEST_WRLFARE_REWARD, 4));

    auto board =
        requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_LOAD_ALLIANCE_MESSAGE_BOARD, "tutorial.AllianceMessageBoardPB")[0];
    EXPECT_EQ(board["allianceID"], 71);
    EXPECT_EQ(board["begin"], 20);
    EXPECT_EQ(board["size"], 10);  // whatever page is shown
    auto del = requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_DEL_ALLIANCE_MESSAGE, "tutorial.AllianceMessageBoardPB")[0];
    // Removing a single message still sends a list, here with one entry.
    ASSERT_EQ(del["messageList"].size(), 1u);
    EXPECT_EQ(del["messageList"][0]["messageID"], 104);
    auto buy = requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SHOP_ITEM, "tutorial.AllianceShopPB")[0];
    // The whole record is compared, so an extra field would fail as well. The item's id travels as
    // the key and the amount as the value.
    EXPECT_EQ(buy["item"], (Record{{"key", 7101}, {"value", 3}}));
    auto help =
        requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_ACCEPT_HELP, "tutorial.AllianceHelpListPB")[0];
    ASSERT_EQ(help["helpList"].size(), 2u);
    EXPECT_EQ(help["helpList"][1]["timeID"], 8802);

    // Map buildings name the alliance, the tile and (a turret) what it is paid with.
    auto turret = requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_TURRET, "tutorial.TurretDataPB")[0];
    EXPECT_EQ(turret["owner"], 71);
    // The three numbers of the tile are given as kingdom, x and y. Comparing the whole record
    // shows that none has changed places.
    EXPECT_EQ(turret["point"], (Record{{"kingdom", 2}, {"x", 310}, {"y", 405}}));
    EXPECT_EQ(turret["costType"], 1);
    auto chamber =
        requestsFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_SUPERRESOURCE, "tutorial.SuperResourceDataPB")[0];
    EXPECT_EQ(chamber["owner"], 71);
    EXPECT_EQ(chamber["point"], (Record{{"kingdom", 2}, {"x", 312}, {"y", 407}}));

    // The claim names its group by kind; anything but a track is the full box's single record.
    struct Claim {
        // The claims stand in the order of the four sends above, since the loop matches them by
        // position. A claim added there has to be added here at the same place.
        const char* group;
        bool list;
        int64_t index;
    } claims[] = {
        {"loginWelfarePB", true, 10}, {"activenessPB", true, 500}, {"loyalPB", true, 1000}, {"boxReward", false, 1}};
    auto sent =
        requestsFor(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_REQUEST_WRLFARE_REWARD, "tutorial.AllianceWelfarePB");
    for (size_t i = 0; i < std::size(claims); ++i) {
        ASSERT_TRUE(sent[i].contains(claims[i].group)) << claims[i].group << sent[i].dump();
        const Record& reward = sent[i][claims[i].group]["reward"];
        // The shape is checked before the index is read, because the next line takes the first
        // element of a list but reads a single record directly.
        ASSERT_EQ(reward.is_array(), claims[i].list) << claims[i].group;
        EXPECT_EQ(claims[i].list ? reward[0]["index"] : reward["index"], claims[i].index);
        EXPECT_EQ(sent[i].size(), 2u) << "one group and the code: " << sent[i].dump();
    }
    // Requests without a message carry no protobuf block at all.
    for (auto [cmd, action] : {std::pair{gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_LIST},
                               std::pair{gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_HELP_LIST}})
        EXPECT_TRUE(receivedFor(cmd, action)[0].body.empty()) << action;
}

// The embassy: the list request has no body, the disband request names the
// ally, and both replies read as the city's embassy in the server's order.
TEST_F(AllianceCommandsOverLoopback, EmbassyRequestsAndTheirReply) {
    play();
    // The fixture's play registers only the two alliance modules. The embassy belongs to the
    // city's command module and has its own file to register.
    varo::EmbassyCmd::registerallpbfiles();
    varo::EmbassyCmd::sendRequestEmbassyList();
    varo::EmbassyCmd::sendDisbandEmbassyArmy(5006);
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_DISBAND_EMBASSY_ARMY_LIST, 1));
    ASSERT_TRUE(waitForRequests(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_EMBASSY_LIST, 1));
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_EMBASSY_LIST)[0].body.empty());
    EXPECT_EQ(requestsFor(gc::CMD_CITY_MODULE, gc::CTS_DISBAND_EMBASSY_ARMY_LIST,
                          "tutorial.EmbassyDetailInfoPB")[0]["playerID"],
              5006);

    // The second ally is given with his id alone, to show what the reader makes of missing fields.
    // He also has the lower id but stands second, so a reader that sorted the list would be
    // noticed.
    const Record reply = {{"cityID", {{"ObjectID", 55001}, {"PrivateID", 1}}},
                          {"embassyData",
                           {{"embassyDetailList",
                             {{{"playerID", 5009},
                               {"isArrived", true},
                               {"troopDataList", {{{"troopID", 101}, {"count", 300}, {"lv", 2}}}}},
                              {{"playerID", 5006}}}}}}};
    // Both replies carry the same message, so one body is run through both readers and must give
    // the same result.
    for (auto read : {varo::EmbassyCmd::RequestEmbassyListBack.read, varo::EmbassyCmd::DisbandEmbassyArmyBack.read}) {
        plat::CommandMessage m;
        // The record is encoded into a real message first, so the reader works on protobuf data
        // and not on the record written above.
        ASSERT_TRUE(varo::CmdPB::encode("tutorial.CityDataPB", reply, m));
        auto list = read(m);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->cityID.ObjectID, 55001);
        ASSERT_EQ(list->embassyDetailList.size(), 2u);
        EXPECT_EQ(list->embassyDetailList[0], (varo::EmbassyCmd::EmbassyDetail{5009, true, {{101, 300, 2}}}));
        // Fields that were not sent come out as not arrived and without troops, and the entry
        // itself is kept.
        EXPECT_EQ(list->embassyDetailList[1], (varo::EmbassyCmd::EmbassyDetail{5006, false, {}}));
    }
}

}  // namespace
}  // namespace alliance
