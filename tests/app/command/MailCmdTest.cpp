// The mail command module against the wire: every request puts its command,
// action, target and exactly the fields it means to send (the king's mail
// carries no receiver and goes on the throne-war group), and the read
// functions turn the server's mails, with every part, into the typed mail.
// The numbers and type names are spelt here, apart from the module.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordingConnection.h"
#include "app/command/mail/MailCmd.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace mailcmdtest {
namespace {

using plat::CommandMessage;
using plat::Record;
namespace mc = varo::MailCmd;

// Written as full numbers: 0x1211 is 0x1200 + 17 and 0x121F is 0x1200 + 31. An action number means
// something only together with its group, as action 7 is used on both of them below.
constexpr int kMail = 0x1211;
constexpr int kThroneWar = 0x121F;
// Requests about one mail use the first type, and requests about a page, a set of ids or a whole
// category use the second.
constexpr const char* kMailPB = "tutorial.Mail";
constexpr const char* kListPB = "tutorial.MailList";

class MailCmdTest : public ::testing::Test {
protected:
    // Registration follows the reset, which would otherwise drop the registered files again. The
    // target 5001 is also the player id that many rows pass in the body, but the header's value
    // comes from here and not from the call.
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(5001);
        mc::registerallpbfiles();
    }
    // CmdPB holds the address of `connection`, and this runs before that member is destroyed.
    void TearDown() override { varo::CmdPB::reset(); }

    // Belongs to a single test, so messages recorded by one row are never counted in another.
    commandtest::RecordingConnection connection;
};

// Its body: exactly the fields sent.
using MailSendCase = commandtest::SendCase;

class MailSendTest : public MailCmdTest, public ::testing::WithParamInterface<MailSendCase> {};

TEST_P(MailSendTest, PutsTheHeaderAndOnlyTheFieldsItSends) {
    const MailSendCase& c = GetParam();
    c.send();
    // Stops the test unless exactly one message was recorded, so the index 0 below is valid. A
    // request that split its ids over several messages would fail here.
    ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action, 5001));
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], c.type, c.body));
}

// Wraps each number in a mail record that has only its id: ids({20001, 20002}) gives a list of two
// records, with mailID 20001 and mailID 20002. It starts from an explicit array, so an empty list
// stays an array and does not become null.
Record ids(std::initializer_list<int64_t> list) {
    Record out = Record::array();
    for (int64_t id : list) out.push_back({{"mailID", id}});
    return out;
}

// Some requests carry their arguments in fields of the mail type whose names don't suggest it. The
// share row sends 12 as `err` and the text "[IW]Brannoc" as `title`, and the shared_report row
// sends player 5002 as a `receiver` list of one. The expected bodies follow the wire, not the
// argument names.
INSTANTIATE_TEST_SUITE_P(
    EveryMailRequest, MailSendTest,
    ::testing::Values(
        MailSendCase{"list_page",
                     [] { mc::sendReqMailList(5001, 4, 3, 0, "7"); },
                     kMail,
                     13,
                     kListPB,
                     {{"playerID", 5001}, {"start", 4}, {"size", 3}, {"type", 0}, {"version", "7"}}},
        MailSendCase{"send_to_two",
                     [] {
                         // The receivers are a list of plain player ids inside one mail, so two
                         // receivers still make a single message.
                         mc::sendSendMail("Hi", "Rally at dawn", 1, 1, 5001, {5002, 5003});
                     },
                     kMail,
                     19,
                     kMailPB,
                     {{"title", "Hi"},
                      {"content", "Rally at dawn"},
                      {"mailType", 1},
                      {"messageType", 1},
                      {"sender", 5001},
                      {"receiver", {5002, 5003}}}},
        // The king's mail names no receiver and goes on the throne-war group.
        MailSendCase{
            "king_mail",
            [] { mc::sendBattleMail("Decree", "Peace", 3, 1, 5001); },
            kThroneWar,
            7,
            kMailPB,
            {{"title", "Decree"}, {"content", "Peace"}, {"mailType", 3}, {"messageType", 1}, {"sender", 5001}}},
        // Delete and mark-read wrap each id in a mail of its id alone.
        MailSendCase{"delete_two",
                     [] {
                         // Both ids travel in one MailList, together with the player they belong
                         // to. Deleting a whole category, in the next row, sends `type` in place
                         // of the list of mails.
                         mc::sendDelMail(5001, {20001, 20002});
                     },
                     kMail,
                     5,
                     kListPB,
                     {{"playerID", 5001}, {"mail", ids({20001, 20002})}}},
        MailSendCase{
            "delete_all", [] { mc::sendDelAllMail(5001, 2); }, kMail, 3, kListPB, {{"playerID", 5001}, {"type", 2}}},
        MailSendCase{"mark_read",
                     [] { mc::sendMakeReadMail(5001, {20060}); },
                     kMail,
                     17,
                     kListPB,
                     {{"playerID", 5001}, {"mail", ids({20060})}}},
        // An encoded list with nothing set: a block of length 0.
        MailSendCase{"new_mail_count", [] { mc::sendNewMailSize(); }, kMail, 15, kListPB, Record::object()},
        MailSendCase{"collect_one", [] { mc::sendGetItemMail(20019); }, kMail, 9, kMailPB, {{"mailID", 20019}}},
        MailSendCase{"collect_all",
                     [] { mc::sendGetAllMailReward(5001, 3); },
                     kMail,
                     7,
                     kListPB,
                     {{"playerID", 5001}, {"type", 3}}},
        MailSendCase{
            "battle_record", [] { mc::sendGetMailBattleRecord(20030); }, kMail, 11, kMailPB, {{"mailID", 20030}}},
        MailSendCase{"share",
                     [] { mc::sendShareMail(20030, 12, 5002, "[IW]Brannoc"); },
                     kMail,
                     22,
                     kMailPB,
                     {{"mailID", 20030}, {"err", 12}, {"sender", 5002}, {"title", "[IW]Brannoc"}}},
        MailSendCase{"shared_report",
                     [] { mc::sendGetShareMail(20030, 5002); },
                     kMail,
                     1,
                     kMailPB,
                     {{"mailID", 20030}, {"receiver", {5002}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Encodes what the server would send, so the read functions get real wire bytes and not the record
// itself. A failed encoding is reported with its type name and the message is returned all the
// same.
CommandMessage bodyOf(const std::string& type, const Record& record) {
    CommandMessage msg;
    EXPECT_TRUE(varo::CmdPB::encode(type, record, msg)) << type;
    return msg;
}

// The key and value shape shared by items, troops, losses and resources. The reader turns a list
// of them into Amounts, so amount(342, 100) is expected back as {342, 100}.
Record amount(int64_t key, int64_t value) { return {{"key", key}, {"value", value}}; }
// The three values come back in the same order in a MapPoint: point(2, 104, 97) is expected as {2,
// 104, 97}.
Record point(int64_t k, int64_t x, int64_t y) { return {{"kingdom", k}, {"x", x}, {"y", y}}; }

// One mail is filled with all parts together, although its mailType is simply 2. The reader is
// thus expected to read whatever parts are present and not to choose among them by type.
TEST_F(MailCmdTest, AMailWithEveryPartReadsIntoTheTypedMail) {
    // The player ids differ from part to part (5001, 5002, 5003, 5005, 5009), so a value taken
    // from a neighbouring part is noticed. When the mail type gains a part, add it here and an
    // expectation for it below.
    Record mail = {
        {"mailID", 20030},
        {"mailType", 2},
        {"mailStatus", 2},
        {"title", "t"},
        {"content", "c"},
        {"messageType", 11},
        {"sender", 5002},
        {"sendTime", "2027-01-01 08:00:00"},
        {"attachmentStatus", 2},
        {"item", Record::array({amount(342, 100)})},
        {"receiver", {5001}},
        {"battleResult",
         {{"win", true},
          {"isNPC", false},
          {"battleType", 3},
          {"armyCate", 1},
          {"pos", point(2, 104, 97)},
          {"atkInfo", {{"id", 5002}, {"name", "Brannoc"}, {"cityID", {{"ObjectID", 30001}, {"PrivateID", 2}}}}},
          {"defInfo", {{"id", 5001}, {"skillList", {53001, 53002}}}},
          {"atkArmyList", Record::array({{{"id", 5002},
                                          {"titanID", {{"ObjectID", 16000}, {"PrivateID", 1}}},
                                          {"batteryDetailPB", Record::array({{{"batteryID", 20007}, {"lostHP", 40}}})},
                                          {"troops", Record::array({amount(80000, 300)})},
                                          {"death", Record::array({amount(80000, 20)})},
                                          {"levelList", {3}}}})},
          {"resourceList", Record::array({amount(357, 1200)})}}},
        {"investigate",
         {{"point", point(2, 96, 105)},
          {"invPlayerID", 5003},
          {"invData", true},
          {"armyData", Record::array({{{"playerID", 5003}, {"troop", Record::array({amount(80001, 9)})}}})},
          {"blockData", {{"blockCate", 4}}},
          {"buffData", Record::array({{{"addPropertyID", 7}, {"value", 0.25}}})}}},
        {"earlyWarn",
         {{"playerID", 5005},
          {"armyData",
           {{"playerID", 5002},
            {"outPoint", point(2, 104, 97)},
            {"armyData", Record::array({{{"troop", Record::array({amount(80003, 2000)})}, {"levelList", {3}}}})}}}}},
        {"heroRelease", {{"bePlayerID", 5003}, {"heroName", {{"flag", true}, {"nameStr", "Wolf"}}}}},
        {"allianceMessage", {{"opType", 6}, {"playerID", 5009}}},
        {"gatherData", {{"blockID", 200101}, {"resource", Record::array({amount(357, 8000)})}}},
        {"allianceDec", {{"atkPlayerID", 5002}, {"defPos", point(2, 1, 2)}}},
        {"deathTroop", {{"troop", Record::array({amount(80000, 5)})}, {"myLevelList", {1}}}},
        {"equipment", {{"equipData", Record::array({amount(1000001, 1)})}}},
        {"getGoldGift", {{"lv", 10}, {"reward", Record::array({amount(342, 50)})}}},
        {"goalReward", {{"actTitle", 9001}, {"goal", 500}, {"allianceGoal", 900}}},
        {"version", {{"version", "10"}, {"androidDownloadLink", "http://127.0.0.1:8088/x"}}},
        {"changeName", {{"playerID", 5003}, {"oldName", "Old"}, {"newName", "New"}}},
        {"throneTax", {{"isTax", true}, {"otherID", 5002}}},
        {"ransom", {{"playerID", 5002}, {"item", Record::array({amount(342, 300)})}}},
        {"throneMedalOfHonor", {{"type", "HONOR"}, {"value", 3}}},
    };
    CommandMessage msg = bodyOf(kMailPB, mail);
    auto m = mc::readMail(msg);
    // Fatal, because all the checks that follow read through `m`.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mailID, 20030);
    EXPECT_EQ(m->mailType, 2);
    EXPECT_EQ(m->messageType, 11);
    EXPECT_EQ(m->sendTime, "2027-01-01 08:00:00");
    EXPECT_EQ(m->item, (mc::Amounts{{342, 100}}));
    EXPECT_EQ(m->receiver, (std::vector<int64_t>{5001}));
    // A reference into the mail held by `m`, which must stay alive and unchanged while the battle
    // checks use it.
    const auto& b = m->battleResult;
    EXPECT_TRUE(b.win);
    EXPECT_EQ(b.battleType, 3);
    EXPECT_EQ(b.armyCate, 1);
    EXPECT_EQ(b.pos, (varo::MapPoint{2, 104, 97}));
    // Only the attacker was given a cityID, 30001/2. For the defender the field is missing, and
    // hasCity() is how calling code can tell the two apart.
    EXPECT_TRUE(b.atkInfo.hasCity());
    EXPECT_FALSE(b.defInfo.hasCity());
    EXPECT_EQ(b.defInfo.skillList, (std::vector<int64_t>{53001, 53002}));
    // The size checks are fatal wherever an element is indexed next, since an empty list would
    // otherwise be read past its end.
    ASSERT_EQ(b.atkArmyList.size(), 1u);
    EXPECT_EQ(b.atkArmyList[0].titanID.ObjectID, 16000);
    ASSERT_EQ(b.atkArmyList[0].batteryDetailPB.size(), 1u);
    EXPECT_EQ(b.atkArmyList[0].batteryDetailPB[0].lostHP, 40);
    EXPECT_EQ(b.atkArmyList[0].levelList, (std::vector<int64_t>{3}));
    EXPECT_EQ(b.resourceList, (mc::Amounts{{357, 1200}}));
    EXPECT_TRUE(m->investigate.invData);
    // The wire nests this value in blockData, while the typed report holds blockCate directly.
    EXPECT_EQ(m->investigate.blockCate, 4);
    ASSERT_EQ(m->investigate.buffData.size(), 1u);
    // 0.25 is exact in binary, so this checks that the field arrives and not how precisely it is
    // stored.
    EXPECT_DOUBLE_EQ(m->investigate.buffData[0].value, 0.25);
    // The warning has its own playerID, 5005, and the army inside it has 5002. Expecting 5002
    // shows that the inner one was read. That army in turn holds a list also called armyData,
    // hence the repeated name on the next line.
    EXPECT_EQ(m->earlyWarn.armyData.playerID, 5002);
    ASSERT_EQ(m->earlyWarn.armyData.armyData.size(), 1u);
    // The heroName object, with its flag and nameStr, is flattened into two members of
    // heroRelease.
    EXPECT_TRUE(m->heroRelease.nameFlag);
    EXPECT_EQ(m->heroRelease.nameStr, "Wolf");
    EXPECT_EQ(m->allianceMessage.opType, 6);
    EXPECT_EQ(m->gatherData.blockID, 200101);
    EXPECT_EQ(m->allianceDec.defPos, (varo::MapPoint{2, 1, 2}));
    EXPECT_EQ(m->deathTroop.myLevelList, (std::vector<int64_t>{1}));
    // The wire's equipData level disappears: the typed `equipment` is the list of amounts itself.
    EXPECT_EQ(m->equipment, (mc::Amounts{{1000001, 1}}));
    EXPECT_EQ(m->getGoldGift.lv, 10);
    EXPECT_EQ(m->goalReward.allianceGoal, 900);
    EXPECT_EQ(m->version.version, "10");
    EXPECT_EQ(m->changeName.newName, "New");
    EXPECT_TRUE(m->throneTax.isTax);
    EXPECT_EQ(m->ransom.item, (mc::Amounts{{342, 300}}));
    // The medal is the one part held as an optional, so its presence has to be established before
    // the arrow on the next line may be used.
    ASSERT_TRUE(m->throneMedalOfHonor);
    EXPECT_EQ(m->throneMedalOfHonor->type, "HONOR");
}

// Every part but the medal is there with its defaults when the server left
// it out; the medal is not there at all.
TEST_F(MailCmdTest, AMailWithoutPartsHasTheirDefaultsAndNoMedal) {
    // Only the id is set, so the lines below show that code may read battleResult or version
    // without first asking whether the server sent them.
    CommandMessage msg = bodyOf(kMailPB, {{"mailID", 7}});
    auto m = mc::readMail(msg);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->content, "");
    EXPECT_FALSE(m->battleResult.win);
    EXPECT_TRUE(m->battleResult.atkArmyList.empty());
    EXPECT_EQ(m->version.version, "");
    // Absence has to stay visible for this part: a default medal with an empty type and value 0
    // would look like one the server had sent.
    EXPECT_FALSE(m->throneMedalOfHonor);
}

// The two halves show both results of a list read: a filled page whose mails keep their order, and
// an empty result for bytes that don't decode. Callers must therefore test the result before using
// it.
TEST_F(MailCmdTest, AListPageReadsItsMailsAndABrokenBodyGivesNothing) {
    // The second mail has no mailType and still counts as an entry. `start` and `size` are fields
    // of the page, read as sent and not worked out from the list.
    CommandMessage page = bodyOf(
        kListPB,
        {{"start", 4}, {"size", 2}, {"mail", Record::array({{{"mailID", 3}, {"mailType", 1}}, {{"mailID", 2}}})}});
    auto list = mc::readMailList(page);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->start, 4);
    EXPECT_EQ(list->size, 2);
    ASSERT_EQ(list->mail.size(), 2u);
    EXPECT_EQ(list->mail[0].mailType, 1);
    // Must exist before the failing read, since it can only catch lines logged during its
    // lifetime.
    plat::LogCapture log;
    CommandMessage broken;
    // Written as raw bytes and not through bodyOf, because the encoder would only produce a
    // well-formed body. The length is given explicitly, so the bytes are not treated as a C
    // string.
    broken.WriteBinary("\x0a\x7f", 2);
    EXPECT_FALSE(mc::readMailList(broken));
    // The log line names the message type that failed, which is what lets someone reading the log
    // find the reply concerned.
    EXPECT_TRUE(log.contains("CmdPB.decode: tutorial.MailList"));
}

// Replies carry either a single mail or a list, and these are two different template types, so
// each row has a pointer for both and sets exactly one. The other stays null.
struct MailReplyCase {
    const char* name;
    const varo::CmdReply<mc::Mail>* mail = nullptr;
    const varo::CmdReply<mc::MailList>* list = nullptr;
    int cmd, action;
    const char* ahead;  // decoded on the network thread when large
};
// gtest finds this by its name and uses it to describe the row. Without it, a failure would print
// the struct as raw bytes.
void PrintTo(const MailReplyCase& c, std::ostream* os) { *os << c.name; }
class MailReplyTest : public MailCmdTest, public ::testing::WithParamInterface<MailReplyCase> {};

// Needs no message: the pair and the type to decode ahead are properties of the reply constants
// and of the command layer.
TEST_P(MailReplyTest, ArrivesOnItsPair) {
    const MailReplyCase& c = GetParam();
    // Falls back to `list` without testing it, so a row with both pointers null would dereference
    // null here.
    const int cmd = c.mail ? c.mail->cmd : c.list->cmd;
    const int action = c.mail ? c.mail->action : c.list->action;
    EXPECT_EQ(cmd, c.cmd);
    EXPECT_EQ(action, c.action);
    // An empty `ahead` in a row means that no type is registered for that pair, so the check also
    // catches a reply that is decoded ahead without need.
    EXPECT_EQ(varo::CmdPB::aheadTypeOf(cmd, action), c.ahead);
}

// Replies to the requests above are numbered one higher, for example 13 and 14 for the list page.
// The new_mail push, 21, has no request in that table. Action 8 occurs twice, as the king_mail
// reply on the throne-war group and as collect_all on the mail group, so a reply is identified
// only by both numbers. Four rows name a type to decode ahead: the two that bring lists of mails
// to show, and the two that bring a battle report.
INSTANTIATE_TEST_SUITE_P(
    EveryMailReply, MailReplyTest,
    ::testing::Values(MailReplyCase{"list", nullptr, &mc::MailListBack, kMail, 14, kListPB},
                      MailReplyCase{"send", &mc::SendMailBack, nullptr, kMail, 20, ""},
                      MailReplyCase{"delete", nullptr, &mc::DelMailBack, kMail, 6, ""},
                      MailReplyCase{"delete_all", nullptr, &mc::DelAllMailBack, kMail, 4, ""},
                      MailReplyCase{"mark_read", nullptr, &mc::MakeReadBack, kMail, 18, ""},
                      MailReplyCase{"new_count", nullptr, &mc::NewMailSizeBack, kMail, 16, ""},
                      MailReplyCase{"new_mail", nullptr, &mc::NewMailPush, kMail, 21, kListPB},
                      MailReplyCase{"collect", &mc::GetItemMailBack, nullptr, kMail, 10, ""},
                      MailReplyCase{"king_mail", &mc::ThroneMailBack, nullptr, kThroneWar, 8, ""},
                      MailReplyCase{"collect_all", nullptr, &mc::GetAllRewardBack, kMail, 8, ""},
                      MailReplyCase{"battle_record", &mc::BattleRecordBack, nullptr, kMail, 12, kMailPB},
                      MailReplyCase{"share", &mc::ShareMailBack, nullptr, kMail, 23, ""},
                      MailReplyCase{"shared_report", &mc::GetShareMailBack, nullptr, kMail, 2, kMailPB}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mailcmdtest
