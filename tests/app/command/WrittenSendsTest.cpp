// The send functions that write their bodies with no record put on the wire
// byte for byte what their record, built from the same values, encoded to.
// Each row's record is the one the send built before it wrote its body.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordLiteral.h"
#include "app/command/CmdPB.h"
#include "app/command/CommandModulesFixture.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/command/campaign/PVECmd.h"
#include "app/command/chat/ChatCmd.h"
#include "app/command/equipment/EquipCardCmd.h"
#include "app/command/hero/HeroCmd.h"
#include "app/command/mail/MailCmd.h"
#include "app/command/march/ArmyCmd.h"
#include "app/command/techcard/ScienceCardCmd.h"
#include "app/command/titan/TaiTanCmd.h"
#include "app/command/troops/TroopCmd.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "platform/core/Record.h"

namespace {

using commandtest::SendCase;
using plat::Record;
namespace gc = varo::globalcmd;

// Every module's types, and the ones of the modules moved here.
class WrittenSendsFixture : public commandtest::CommandModulesTest {
protected:
    // Lets the base prepare first, then adds the types of further modules. PVECmd and ArmyCmd have
    // no call here although their sends are tested, so the types those bodies use have to come
    // from the base or from one of the calls below.
    void SetUp() override {
        CommandModulesTest::SetUp();
        varo::TroopCmd::registerallpbfiles();
        varo::ChatCmd::registerallpbfiles();
        varo::MailCmd::registerallpbfiles();
        varo::EquipCardCmd::registerallpbfiles();
        varo::ScienceCardCmd::registerallpbfiles();
        varo::AllianceLogicCmd::registerallpbfiles();
        varo::ActivityCmd::registerallpbfiles();
        varo::HeroCmd::registerallpbfiles();
        varo::TaiTanCmd::registerallpbfiles();
    }
};

// Runs one SendCase per test; the three instantiations below supply the rows, grouped by module.
class WrittenSendTest : public WrittenSendsFixture, public ::testing::WithParamInterface<SendCase> {};

// Sends once and compares the body with the encoding of the row's record. Since bytes are compared
// and not decoded values, a record has to list what the send really sets: rows spell out a 0 where
// it is written and leave the field out where it is not.
TEST_P(WrittenSendTest, PutsTheBytesItsRecordEncodedTo) {
    const SendCase& c = GetParam();
    c.send();
    // Must pass before sent[0] is used on the next line.
    ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action, 1001));
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], c.type, c.body));
}

// Amounts as the sends listed them: {key, value} entries.
Record writtenPairs(const varo::KeyValueList& list) {
    // Starts as an array so that no amounts still give an empty list. Entries keep their order,
    // and zero keys and zero values stay in.
    Record out = Record::array();
    for (auto [k, v] : list) out.push_back({{"key", k}, {"value", v}});
    return out;
}

// Makes a long list whose numbers take different lengths on the wire, for a body of thousands of
// bytes. The result is the same on every call, which matters because a row calls it once for the
// send and once for the record.
varo::KeyValueList manyWrittenAmounts() {
    varo::KeyValueList list;
    // Keys run from 100000 to 392123. Each seventh value is negative or zero and the rest grow: i
    // = 0 gives 0, i = 1 gives 40000, i = 7 gives -7, i = 299 gives 11960000. A negative number
    // takes the full ten bytes as a varint, while 40000 takes three.
    for (int64_t i = 0; i < 300; ++i) list.emplace_back(100000 + i * 977, i % 7 == 0 ? -i : i * 40000);
    return list;
}

// Turns a row's name into one gtest accepts, which means letters, digits and underscores only: "a
// caravan" becomes a_caravan. Names must stay different after this within one instantiation, so
// two that differ only in punctuation would clash.
std::string writtenCaseName(const ::testing::TestParamInfo<SendCase>& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for anything beyond ASCII.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

using namespace varo;
// An ordinary amount, one with a count of 0 and one with a key of 0, so a writer that skipped
// either kind of zero would give different bytes.
const varo::KeyValueList kWrittenAmounts = {{101, 5}, {102, 0}, {0, 9}};
const ObjectIdPair kWrittenCity{30001, 1};
// The record of the pair above, to be changed together with it. EntityID is left out because this
// record is encoded, not compared with a decoded one, and the sends do not write that field.
const Record kWrittenCityRecord = {{"ObjectID", 30001}, {"PrivateID", 1}};

// Training with empty arguments still writes its city, as a message with both ids 0, and its mode
// of 0. Dismissing shares the message type with training but has no mode in its record, so none
// may be written.
INSTANTIATE_TEST_SUITE_P(
    TroopsAndMarches, WrittenSendTest,
    ::testing::Values(
        SendCase{"training",
                 [] { TroopCmd::sendReqTroopProduct(kWrittenAmounts, kWrittenCity, 2); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_REQUEST_TROOP_PRODUCT,
                 "tutorial.TroopProductPB",
                 {{"troop", writtenPairs(kWrittenAmounts)}, {"city", kWrittenCityRecord}, {"productionMode", 2}}},
        SendCase{"training nothing from no city", [] { TroopCmd::sendReqTroopProduct({}, {}, 0); },
                 gc::CMD_TROOP_MODULE, gc::CTS_REQUEST_TROOP_PRODUCT, "tutorial.TroopProductPB",
                 R"({"troop": [], "city": {"ObjectID": 0, "PrivateID": 0}, "productionMode": 0})"_record},
        SendCase{"healing three hundred kinds",
                 [] { TroopCmd::sendCureTroop(manyWrittenAmounts(), kWrittenCity, 1); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_CURE_TROOP,
                 "tutorial.CureTroopPB",
                 {{"troop", writtenPairs(manyWrittenAmounts())}, {"city", kWrittenCityRecord}, {"productionMode", 1}}},
        SendCase{"repairing a titan",
                 [] {
                     // Uses the action and type of healing, with two fields more: {700001, 3}
                     // becomes titanID and 12 becomes titanLv. The healing row above has neither
                     // in its record, so a plain healing must not write them.
                     TroopCmd::sendRepairTaiTan(kWrittenAmounts, kWrittenCity, 1, {700001, 3}, 12);
                 },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_CURE_TROOP,
                 "tutorial.CureTroopPB",
                 {{"troop", writtenPairs(kWrittenAmounts)},
                  {"city", kWrittenCityRecord},
                  {"productionMode", 1},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}},
                  {"titanLv", 12}}},
        SendCase{"dismissing",
                 [] { TroopCmd::sendDismissTroop(kWrittenAmounts, kWrittenCity); },
                 gc::CMD_TROOP_MODULE,
                 gc::CTS_DISMISS_TROOP,
                 "tutorial.TroopProductPB",
                 {{"troop", writtenPairs(kWrittenAmounts)}, {"city", kWrittenCityRecord}}},
        SendCase{"a march with every part",
                 [] {
                     // Filled by position: hero, troops, target, kind, player, city, resources,
                     // declaration and titan. Any change to the order of March's fields has to be
                     // followed here. The player id is above 32 bits, and the second resource,
                     // with an amount of 0, must still be written.
                     ArmyCmd::sendRequertToBattle({ObjectIdPair{50001, 2},
                                                   kWrittenAmounts,
                                                   MapPoint{1, 400, 512},
                                                   3,
                                                   int64_t{5000000001},
                                                   kWrittenCity,
                                                   {{1, 5000}, {2, 0}},
                                                   int64_t{88},
                                                   ObjectIdPair{700001, 3}});
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"cate", 3},
                  {"heroID", {{"ObjectID", 50001}, {"PrivateID", 2}}},
                  {"troop", writtenPairs(kWrittenAmounts)},
                  {"targetPos", {{"kingdom", 1}, {"x", 400}, {"y", 512}}},
                  {"playerID", 5000000001},
                  {"cityID", kWrittenCityRecord},
                  {"resource", writtenPairs({{1, 5000}, {2, 0}})},
                  {"declareID", 88},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}}}},
        SendCase{"a march of its kind alone, a player id of 0 given",
                 [] {
                     // Begins with an empty march and sets two fields, so the record shows what a
                     // march leaves out: no hero, troops, target, city, resources, declaration or
                     // titan.
                     ArmyCmd::March march;
                     march.cate = 1;
                     // A player id that is given counts as given even when it is 0, and the record
                     // therefore has playerID. Testing the value instead of its presence would
                     // drop the field.
                     march.playerID = 0;
                     ArmyCmd::sendRequertToBattle(march);
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_REQUEST_ARMY_EXPEDITION,
                 "tutorial.ArmyPB",
                 {{"cate", 1}, {"playerID", 0}}},
        SendCase{"a rally with hero and titan",
                 [] {
                     // The two points are attacker first and defender second, each as kingdom, x
                     // and y. The long troop list stands between other fields, so a wrong length
                     // for it would upset what follows. The next row passes no hero and no titan
                     // and expects neither field, nor an empty troop list, while both points are
                     // written with zeros.
                     ArmyCmd::sendRequertAllianceDecBattle(ObjectIdPair{50001, 2}, manyWrittenAmounts(), {1, 10, 20},
                                                           {1, 30, 40}, 300, ObjectIdPair{700001, 3});
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_ALLIANCE_DECLARE_BATTLE,
                 "tutorial.DeclareBattlePB",
                 {{"atkPos", {{"kingdom", 1}, {"x", 10}, {"y", 20}}},
                  {"defPos", {{"kingdom", 1}, {"x", 30}, {"y", 40}}},
                  {"time", 300},
                  {"heroID", {{"ObjectID", 50001}, {"PrivateID", 2}}},
                  {"troop", writtenPairs(manyWrittenAmounts())},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}}}},
        SendCase{"a rally with neither, from the origin",
                 [] { ArmyCmd::sendRequertAllianceDecBattle(std::nullopt, {}, {}, {}, 0, std::nullopt); },
                 gc::CMD_ARMY_MODULE, gc::CTS_ALLIANCE_DECLARE_BATTLE, "tutorial.DeclareBattlePB",
                 R"({"atkPos": {"kingdom": 0, "x": 0, "y": 0}, "defPos": {"kingdom": 0, "x": 0, "y": 0},
                     "time": 0})"_record},
        SendCase{"a caravan",
                 [] {
                     // A caravan goes out in the same message type as a march, but under its own
                     // action and with only four fields. The last argument, 4, is the kind and
                     // lands in cate; the resources are written as pairs, like troops.
                     ArmyCmd::sendRequertBusiness({2, 7, 9}, 5000000001, {{1, 100}, {3, 250}}, 4);
                 },
                 gc::CMD_ARMY_MODULE,
                 gc::CTS_REQUSET_ARMY_BUSINESS,
                 "tutorial.ArmyPB",
                 {{"targetPos", {{"kingdom", 2}, {"x", 7}, {"y", 9}}},
                  {"cate", 4},
                  {"playerID", 5000000001},
                  {"resource", writtenPairs({{1, 100}, {3, 250}})}}}),
    writtenCaseName);

// Builds the chat line that chatRecord below describes; the two hold the same values and must be
// changed together. Only the receiver varies, and it may be missing, which is a line to a channel.
ChatCmd::Outgoing chatLine(std::optional<int64_t> receiver) {
    ChatCmd::Outgoing line;
    line.chatType = 2;
    line.receiver = receiver;
    line.name = "Marcella";
    // Over 127 bytes, so the length of the text no longer fits in one byte, and it ends in a
    // character outside ASCII, so the length must count bytes and not characters.
    line.content = std::string(300, 'a') + " é";
    line.vipLevel = 7;
    line.messageId = 41;
    // Goes on the wire as the number 1, as the record has it.
    line.vipActivation = true;
    line.allianceName = "Wolves";
    line.alliancePost = 3;
    line.allianceID = 9001;
    line.iconID = 12;
    line.playerID = 5000000001;
    // The record has no such flag: a line from the king carries throneID with the king's title id
    // instead.
    line.isKing = true;
    return line;
}

// The record for chatLine with the same receiver. Values the send converts appear here in their
// final form, such as vipActivation as 1 and the king as a throneID.
Record chatRecord(std::optional<int64_t> receiver) {
    Record r = {{"chatType", 2},      {"playerID", 5000000001},
                {"name", "Marcella"}, {"content", std::string(300, 'a') + " é"},
                {"vipLevel", 7},      {"messageId", 41},
                {"vipActivation", 1}, {"allianceName", "Wolves"},
                {"alliancePost", 3},  {"allianceID", 9001},
                {"iconID", 12},       {"throneID", WholeDefine::throneDefine::kingTitleId}};
    // The key is added whenever a receiver is given, including 0, and left out entirely when there
    // is none. These are the cases the chat test loops over.
    if (receiver) r["receiver"] = *receiver;
    return r;
}

// Two hundred ids with a single 0 in the fourth place; the others rise from 20000 in steps of 131,
// up to 46069. The 0 takes one byte where its neighbours take three, so a writer that skipped it
// or assumed one width would be caught.
std::vector<int64_t> manyMailIds() {
    std::vector<int64_t> ids;
    for (int64_t i = 0; i < 200; ++i) ids.push_back(i == 3 ? 0 : 20000 + i * 131);
    return ids;
}

// Wraps each id in an entry of its own, the form in which mails are deleted or marked read. A
// mail's list of receivers is made of the bare ids instead and does not go through here.
Record mailIdRecords(const std::vector<int64_t>& ids) {
    Record out = Record::array();
    for (int64_t id : ids) out.push_back({{"mailID", id}});
    return out;
}

// A chat line is its channel's byte, then the line.
TEST_F(WrittenSendsFixture, AChatLineIsItsChannelsByteThenItsRecordsBytes) {
    // Three receivers: none, a given 0, and a player id too large for 32 bits. The first two must
    // differ on the wire.
    for (std::optional<int64_t> receiver :
         {std::optional<int64_t>(), std::optional<int64_t>(0), std::optional<int64_t>(5000000002)}) {
        SCOPED_TRACE(receiver ? std::to_string(*receiver) : "to a channel");
        // Each pass sends on the same connection, and the checks below look at the first message
        // only.
        connection.sent.clear();
        ChatCmd::sendChatInfo(chatLine(receiver));
        ASSERT_TRUE(commandtest::sentOnceOn(connection, gc::CMD_GAME_CHAT, gc::CTS_USER_CHAT_PB, 1001));
        // Takes the channel byte off the front, the chatType of 2. It has to be read before the
        // body check, which expects the record's bytes to begin at the current read position.
        EXPECT_EQ(connection.sent[0].ReadByte(), 2);
        EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], "tutorial.ChatDataPB", chatRecord(receiver)));
    }
}

// Several rows pass empty lists and empty ids. Whether such a part is written differs between
// sends: a zone battle without a hero writes a heroID of zeros, but without a titan it writes no
// titanID at all.
INSTANTIATE_TEST_SUITE_P(
    MailCraftAndHelp, WrittenSendTest,
    ::testing::Values(
        SendCase{"a zone battle",
                 [] {
                     // The arguments begin with chapter 3, zone 12 and the sweep flag. The caller
                     // passes no kind: the send itself puts the PVE kind in cate, which is needed
                     // because the message type is the one marches use.
                     PVECmd::sendZoneBattle(3, 12, true, {50001, 2}, kWrittenAmounts, ObjectIdPair{700001, 3});
                 },
                 gc::CMD_GAME_ZONEBATTLE,
                 gc::CTS_REQUEST_ZONE_BATTLE,
                 "tutorial.ArmyPB",
                 {{"heroID", {{"ObjectID", 50001}, {"PrivateID", 2}}},
                  {"troop", writtenPairs(kWrittenAmounts)},
                  {"cate", WholeDefine::BattleQueue_Cate::BattleQueue_PVE},
                  {"chapterID", 3},
                  {"zoneID", 12},
                  {"isSweep", true},
                  {"titanID", {{"ObjectID", 700001}, {"PrivateID", 3}}}}},
        SendCase{"a zone battle with no hero, troops or titan",
                 [] { PVECmd::sendZoneBattle(0, 0, false, {}, {}, std::nullopt); },
                 gc::CMD_GAME_ZONEBATTLE,
                 gc::CTS_REQUEST_ZONE_BATTLE,
                 "tutorial.ArmyPB",
                 {{"heroID", {{"ObjectID", 0}, {"PrivateID", 0}}},
                  {"troop", Record::array()},
                  {"cate", WholeDefine::BattleQueue_Cate::BattleQueue_PVE},
                  {"chapterID", 0},
                  {"zoneID", 0},
                  {"isSweep", false}}},
        SendCase{"deleting a page of mails",
                 [] { MailCmd::sendDelMail(5001, manyMailIds()); },
                 gc::CMD_GAME_MAIL,
                 gc::CTS_MAIL_DEL_MAIL,
                 "tutorial.MailList",
                 {{"playerID", 5001}, {"mail", mailIdRecords(manyMailIds())}}},
        SendCase{"marking no mail read",
                 [] { MailCmd::sendMakeReadMail(5001, {}); },
                 gc::CMD_GAME_MAIL,
                 gc::CTS_MAIL_MAKE_MAIL_AS_READ,
                 "tutorial.MailList",
                 {{"playerID", 5001}, {"mail", Record::array()}}},
        SendCase{"crafting from materials",
                 [] {
                     // The item list keeps material 3 with its count of 0; the reel id and the
                     // instant flag are the first two arguments.
                     EquipCardCmd::sendMergeEquip(610001, true, {{1, 2}, {3, 0}});
                 },
                 gc::CMD_EQUIP_CARD,
                 gc::CTS_MERGE_EQUIP,
                 "tutorial.MergeEquipPB",
                 {{"reelID", 610001}, {"isInstant", true}, {"item", writtenPairs({{1, 2}, {3, 0}})}}},
        SendCase{"merging science cards, one material of no id",
                 [] {
                     // The empty braces are a material with no id. It must be written as an entry
                     // with both ids 0, which keeps the list at two entries. The next row does the
                     // same for the target: without one, targetCardID is still sent with zeros,
                     // unlike an optional titan, which is left out.
                     ScienceCardCmd::sendRequestChangeScienceCard(1, ObjectIdPair{4001, 9}, {{4002, 1}, {}});
                 },
                 gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE, "tutorial.TitanTechCardOperatePB",
                 R"({"type": 1, "targetCardID": {"ObjectID": 4001, "PrivateID": 9},
                     "materialCardIDList": [{"ObjectID": 4002, "PrivateID": 1}, {"ObjectID": 0, "PrivateID": 0}]})"_record},
        SendCase{"a science card with no target",
                 [] { ScienceCardCmd::sendRequestChangeScienceCard(2, std::nullopt, {}); },
                 gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE, "tutorial.TitanTechCardOperatePB",
                 R"({"type": 2, "targetCardID": {"ObjectID": 0, "PrivateID": 0}, "materialCardIDList": []})"_record},
        SendCase{"an alliance mail to every member",
                 [] { MailCmd::sendSendMail("Muster", "At dawn \u00e9", 2, 1, 5001, manyMailIds()); },
                 gc::CMD_GAME_MAIL,
                 gc::CTS_MAIL_SEND_MAIL,
                 "tutorial.Mail",
                 {{"title", "Muster"},
                  {"content", "At dawn \u00e9"},
                  {"mailType", 2},
                  {"messageType", 1},
                  {"sender", 5001},
                  {"receiver", manyMailIds()}}},
        SendCase{
            "a mail to no one", [] { MailCmd::sendSendMail("", "", 0, 0, 0, {}); }, gc::CMD_GAME_MAIL,
            gc::CTS_MAIL_SEND_MAIL, "tutorial.Mail",
            R"({"title": "", "content": "", "mailType": 0, "messageType": 0, "sender": 0, "receiver": []})"_record},
        SendCase{"asking for resources, a negative id packed in ten bytes",
                 [] {
                     // These ids go as a list of plain numbers and not as entries. The 0 must keep
                     // its place, and -2 is written as a 64-bit varint, seven bits to a byte,
                     // which takes ten bytes.
                     AllianceLogicCmd::sendPlayerRequestResList(5001, {1, 0, -2, 300});
                 },
                 gc::CMD_ALLIANCE_MODULE, gc::CTS_ADD_RESOURCEHELP, "tutorial.ResourceHelpPB",
                 R"({"playerID": 5001, "resourceIDList": [1, 0, -2, 300]})"_record},
        SendCase{"helping every request",
                 [] {
                     // Each request is given with five numbers, but only the first two, the player
                     // and the time id, are sent. The second request has zeros in the rest, and
                     // its entry has the same two fields.
                     AllianceLogicCmd::sendAcceptHelp({{5006, 8801, 2, 1, 5}, {5009, 8802, 0, 0, 0}});
                 },
                 gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_ACCEPT_HELP, "tutorial.AllianceHelpListPB",
                 R"({"helpList": [{"playerID": 5006, "timeID": 8801}, {"playerID": 5009, "timeID": 8802}]})"_record}),
    writtenCaseName);

// Many of these sends choose their fields by what is passed, so rows come in pairs that differ in
// one argument. The throne decree in the last row uses the message type of an ordinary mail but
// has no receiver field, not even an empty list.
INSTANTIATE_TEST_SUITE_P(
    PacksCardsAndExperience, WrittenSendTest,
    ::testing::Values(
        SendCase{"a red pack",
                 [] {
                     // The first number is the coupon and stands beside data; the other five
                     // values go inside it. The struct has the type before the text, so 1 is the
                     // type and 2 is the way. An empty pack still writes data with all its fields.
                     ActivityCmd::sendRedPack({41004, 500, 10, 2, 1, "Happy new year \u00e9"});
                 },
                 gc::CMD_ROULETTE_MODULE,
                 gc::CTS_SEND_RED_PACK,
                 "tutorial.RedPackSendPB",
                 {{"coupon", 41004},
                  {"data",
                   {{"totleMoney", 500},
                    {"totleCount", 10},
                    {"way", 2},
                    {"content", "Happy new year \u00e9"},
                    {"type", 1}}}}},
        SendCase{
            "a red pack of nothing", [] { ActivityCmd::sendRedPack({}); }, gc::CMD_ROULETTE_MODULE,
            gc::CTS_SEND_RED_PACK, "tutorial.RedPackSendPB",
            R"({"coupon": 0, "data": {"totleMoney": 0, "totleCount": 0, "way": 0, "content": "", "type": 0}})"_record},
        SendCase{"putting on a piece",
                 [] {
                     // Both ids are pairs of the same type, the role's card first and the piece
                     // second, so swapping them would compile and show only in the bytes.
                     EquipCardCmd::sendReqEquipCard({5001, 1}, {620001, 4}, 2);
                 },
                 gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_EQUIP_CARD, "tutorial.EquipCard",
                 R"({"roleCardID": {"ObjectID": 5001, "PrivateID": 1}, "equipID": {"ObjectID": 620001, "PrivateID": 4},
                     "index": 2})"_record},
        SendCase{"taking off a piece",
                 [] {
                     // With no gem given, the three gem fields are absent, while the index is
                     // written although it is 0.
                     EquipCardCmd::sendReqDownEquipCard({5001, 1}, {620001, 4}, 0, std::nullopt);
                 },
                 gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_DOWN_EQUIP_CARD, "tutorial.EquipCard",
                 R"({"roleCardID": {"ObjectID": 5001, "PrivateID": 1}, "equipID": {"ObjectID": 620001, "PrivateID": 4},
                     "index": 0})"_record},
        SendCase{"taking off a gem bought for it",
                 [] {
                     // A gem given as bought adds gemDownType, buy and shopID to the fields of the
                     // row before.
                     EquipCardCmd::sendReqDownEquipCard({5001, 1}, {620001, 4}, 1,
                                                        EquipCardCmd::GemDown{2, true, int64_t{3001}});
                 },
                 gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_DOWN_EQUIP_CARD, "tutorial.EquipCard",
                 R"({"roleCardID": {"ObjectID": 5001, "PrivateID": 1}, "equipID": {"ObjectID": 620001, "PrivateID": 4},
                     "index": 1, "gemDownType": 2, "buy": true, "shopID": 3001})"_record},
        SendCase{"taking off a gem neither bought nor from the shop",
                 [] {
                     // The gem type is written even as 0, because a gem was given, but buy is left
                     // out when false and shopID when missing.
                     EquipCardCmd::sendReqDownEquipCard({5001, 1}, {620001, 4}, 1,
                                                        EquipCardCmd::GemDown{0, false, std::nullopt});
                 },
                 gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_DOWN_EQUIP_CARD, "tutorial.EquipCard",
                 R"({"roleCardID": {"ObjectID": 5001, "PrivateID": 1}, "equipID": {"ObjectID": 620001, "PrivateID": 4},
                     "index": 1, "gemDownType": 0})"_record},
        SendCase{"titan experience from an item",
                 [] {
                     // With no purchase the item's id is sent, with buy written as false, and a
                     // count that is not given becomes 1.
                     TaiTanCmd::sendReqAddTaiTanExp({700001, 3}, {102001, 0}, std::nullopt, std::nullopt);
                 },
                 gc::CMD_TITAN_MODULE, gc::CTS_ADD_TITANEXP_OBJECT, "tutorial.AddTitanExpPB",
                 R"({"titanID": {"ObjectID": 700001, "PrivateID": 3}, "propID": {"ObjectID": 102001, "PrivateID": 0},
                     "buy": false, "count": 1})"_record},
        SendCase{"titan experience bought",
                 [] {
                     // With a purchase the item's id is left out although the caller passes one,
                     // and the shop id takes its place. The count comes from the purchase, so 5 is
                     // sent and the 9 in the last argument is ignored.
                     TaiTanCmd::sendReqAddTaiTanExp({700001, 3}, {102001, 0}, TaiTanCmd::ExpPurchase{2566001, 5}, 9);
                 },
                 gc::CMD_TITAN_MODULE, gc::CTS_ADD_TITANEXP_OBJECT, "tutorial.AddTitanExpPB",
                 R"({"titanID": {"ObjectID": 700001, "PrivateID": 3}, "buy": true, "shopID": 2566001,
                     "count": 5})"_record},
        SendCase{"hero experience from an item",
                 [] {
                     // Here the flag, the optional shop id and the count are separate arguments.
                     // The count of 3 is written as passed, and a shop id that is not given leaves
                     // no field.
                     HeroCmd::sendAddHeroEXP({10000, 7}, {{102001, 0}}, false, std::nullopt, 3);
                 },
                 gc::CMD_HERO_MODULE, gc::CTS_ADD_EXP_OBJECT, "tutorial.AddExpPB",
                 R"({"heroID": {"ObjectID": 10000, "PrivateID": 7}, "propID": {"ObjectID": 102001, "PrivateID": 0},
                     "buy": false, "count": 3})"_record},
        SendCase{"hero experience bought",
                 [] {
                     // The opposite choice: no item, so no propID, and the shop id is written. The
                     // count is still the last argument, unlike a titan's purchase, which brings
                     // its own.
                     HeroCmd::sendAddHeroEXP({10000, 7}, std::nullopt, true, 2566001, 1);
                 },
                 gc::CMD_HERO_MODULE, gc::CTS_ADD_EXP_OBJECT, "tutorial.AddExpPB",
                 R"({"heroID": {"ObjectID": 10000, "PrivateID": 7}, "buy": true, "shopID": 2566001,
                     "count": 1})"_record},
        SendCase{"a throne war decree", [] { MailCmd::sendBattleMail("Decree", "Peace", 3, 1, 5001); },
                 gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_MAIL, "tutorial.Mail",
                 R"({"title": "Decree", "content": "Peace", "mailType": 3, "messageType": 1, "sender": 5001})"_record}),
    writtenCaseName);

}  // namespace
