// The hero and research command modules against the wire: every send
// function puts the command, action, target and exactly the bytes of the
// fields it means to send (a field left out is not on the wire), and the
// read functions turn the server's bodies into the typed replies. The
// numbers and type names are spelt here, apart from the modules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordLiteral.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/hero/HeroCmd.h"
#include "app/command/research/ResearchInstituteCmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::CommandMessage;
using plat::Record;
namespace hc = varo::HeroCmd;
namespace rc = varo::ResearchInstituteCmd;

// Offsets from the base of the game logic groups: 22 gives 4630, 43 gives 4651 and 30 gives 4638.
// They are spelt out so that a wrong constant in a module can't also change the expected value.
constexpr int kHeroModule = 0x1200 + 22;
constexpr int kCityModule = 0x1200 + 43;
constexpr int kTechnology = 0x1200 + 30;

// CmdPB keeps its registered files, connection and target outside any object, so they outlive a
// single test. The fixture clears them at both ends to keep tests independent of the order in
// which they run.
class HeroCmdTest : public ::testing::Test {
protected:
    // The reset has to come first, because it also drops the registered files. The target 5001 is
    // the one the send test later looks for in the header. The message types must be registered
    // before a test encodes or decodes a body.
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(5001);
        varo::CmdPB::registerpbformodule("itemcenter");
        hc::registerallpbfiles();
        rc::registerallpbfiles();
        varo::CmdPB::registerpbformodule("AllianceLogic");
    }
    // Runs while `connection` still exists: gtest destroys the fixture's members only after
    // TearDown, and CmdPB was given the address of that member.
    void TearDown() override { varo::CmdPB::reset(); }

    // gtest builds a new fixture for each test, so `sent` starts empty and the check for exactly
    // one message counts only the current request.
    commandtest::RecordingConnection connection;
};

// Its body: exactly the fields sent.
using HeroSendCase = commandtest::SendCase;

// Builds the nested object that stands for an id on the wire: pair(10000, 7) gives ObjectID 10000
// and PrivateID 7. The requests put it under different field names, such as Object, objectID,
// heroID, propID and cityID, so the name in each row matters.
Record pair(int64_t oid, int64_t pid) { return {{"ObjectID", oid}, {"PrivateID", pid}}; }

class HeroSendTest : public HeroCmdTest, public ::testing::WithParamInterface<HeroSendCase> {};

TEST_P(HeroSendTest, PutsTheHeaderAndOnlyTheFieldsItSends) {
    const HeroSendCase& c = GetParam();
    c.send();
    // This has to be fatal, because the next line indexes sent[0], which doesn't exist when
    // nothing was sent.
    ASSERT_TRUE(commandtest::sentOnceOn(connection, c.cmd, c.action, 5001));
    // The expected body is encoded afresh and compared byte by byte, so a field sent by mistake
    // fails the test just as a missing one does. The check reads from the recorded message and
    // moves its read position, which is why it takes the message as non-const.
    EXPECT_TRUE(commandtest::bodyIsExactly(connection.sent[0], c.type, c.body));
}

// Each row wraps its call in a lambda, so the send happens in the test body, after SetUp has given
// CmdPB a connection and the message types. The last argument makes the row's name part of the
// test's name, so names must be unique in this table and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryHeroAndResearchRequest, HeroSendTest,
    ::testing::Values(
        // One skill entry with its key alone: a level is never sent.
        HeroSendCase{"skill_raise",
                     [] { hc::sendUpgradeSkill(10000, 7, 53001); },
                     kHeroModule,
                     24,
                     "tutorial.HeroData",
                     {{"Object", pair(10000, 7)}, {"skillList", {{"skillData", Record::array({{{"key", 53001}}})}}}}},
        HeroSendCase{"skill_raise_all",
                     [] { hc::sendUpgradeSkillFull(10000, 7, 53001); },
                     kHeroModule,
                     26,
                     "tutorial.HeroData",
                     {{"Object", pair(10000, 7)}, {"skillList", {{"skillData", Record::array({{{"key", 53001}}})}}}}},
        HeroSendCase{"skill_reset",
                     [] { hc::sendResetSkillPoint(10000, 7); },
                     kHeroModule,
                     18,
                     "tutorial.HeroData",
                     {{"Object", pair(10000, 7)}}},
        HeroSendCase{"skill_reset_bought",
                     [] { hc::sendBuyUseResetSkillPoint(10000, 7, 2571001); },
                     kHeroModule,
                     6,
                     "tutorial.HeroData",
                     {{"Object", pair(10000, 7)}, {"shopID", 2571001}}},
        // Owned: the item pair, no shop entry; bought: the entry, no item.
        HeroSendCase{"experience_owned",
                     [] {
                         // The arguments are hero, owned item, buy flag, shop entry and count.
                         // With the flag false, the expected body has no `buy` field at all, not
                         // one set to false, and the missing shop entry leaves shopID out as well.
                         hc::sendAddHeroEXP({10000, 7}, {{102001, 0}}, false, std::nullopt, 3);
                     },
                     kHeroModule,
                     1,
                     "tutorial.AddExpPB",
                     {{"heroID", pair(10000, 7)}, {"propID", pair(102001, 0)}, {"count", 3}}},
        HeroSendCase{"experience_bought",
                     [] {
                         // The opposite choice on the same command and action: no owned item, so
                         // propID is left out, while `buy` and shopID 2566001 appear. The count is
                         // sent in both cases, even when it is 1.
                         hc::sendAddHeroEXP({10000, 7}, std::nullopt, true, 2566001, 1);
                     },
                     kHeroModule,
                     1,
                     "tutorial.AddExpPB",
                     {{"heroID", pair(10000, 7)}, {"buy", true}, {"shopID", 2566001}, {"count", 1}}},
        HeroSendCase{"revive",
                     [] {
                         hc::sendReviveHero({10002, 9});
                     },
                     kHeroModule,
                     20,
                     "tutorial.ReviveHeroPB",
                     {{"heroID", pair(10002, 9)}}},
        HeroSendCase{"other_hero",
                     [] {
                         // The player asked about, 5002, travels in the body. The header's target
                         // stays 5001, the value set in SetUp, and the send test checks that for
                         // this row too.
                         hc::sendReqOtherHeroData(5002, {10004, 3});
                     },
                     kHeroModule,
                     14,
                     "tutorial.HeroDetailPB",
                     {{"playerID", 5002}, {"heroID", pair(10004, 3)}}},
        HeroSendCase{"other_heroes", [] { hc::sendReqOtherHeroListData(5002); }, kHeroModule, 12,
                     "tutorial.HeroDetailListPB", R"({"playerID": 5002})"_record},
        // The post goes with the city's command, action 28.
        HeroSendCase{"post",
                     [] {
                         hc::sendSetHeroPosition({10000, 7}, 1);
                     },
                     kCityModule,
                     28,
                     "tutorial.HeroPostPB",
                     {{"heroID", pair(10000, 7)}, {"position", 1}}},
        HeroSendCase{"rename",
                     [] {
                         // The pair goes under objectID here, and the reply to a rename is read
                         // from the same NamePB type further down.
                         hc::sendChangeHeroName({10000, 7}, "Brutus");
                     },
                     kHeroModule,
                     8,
                     "tutorial.NamePB",
                     {{"objectID", pair(10000, 7)}, {"nameStr", "Brutus"}}},
        HeroSendCase{"prisoner_rename",
                     [] {
                         // The body carries an index and a city and no hero id. The index comes
                         // before the city in this call, while sendBlackMailHero below takes the
                         // city first.
                         hc::sendChangeOtherHeroName(2, {30001, 1}, "Cato");
                     },
                     kHeroModule,
                     10,
                     "tutorial.ChangeNamePB",
                     {{"index", 2}, {"cityID", pair(30001, 1)}, {"nameStr", "Cato"}}},
        HeroSendCase{"star_up",
                     [] {
                         // HeroData also serves the skill requests, but here only the hero's id is
                         // filled in. The new star level is not sent.
                         hc::sendUpDateHeroStar({10003, 4});
                     },
                     kHeroModule,
                     22,
                     "tutorial.HeroData",
                     {{"Object", pair(10003, 4)}}},
        // One talent slot with its index alone.
        HeroSendCase{"talent_use",
                     [] {
                         hc::sendUseActiveSkill({10000, 7}, 59800);
                     },
                     kHeroModule,
                     28,
                     "tutorial.HeroData",
                     {{"Object", pair(10000, 7)}, {"skillSoltDataList", Record::array({{{"index", 59800}}})}}},
        HeroSendCase{"blackmail",
                     [] {
                         // Blackmail and ransom share one message type and fill different fields
                         // of it: this one sends index and cityID, the ransom only heroID. The
                         // exact comparison keeps the two from mixing.
                         hc::sendBlackMailHero({30001, 1}, 2);
                     },
                     kHeroModule,
                     4,
                     "tutorial.BlackailHeroPB",
                     {{"index", 2}, {"cityID", pair(30001, 1)}}},
        HeroSendCase{"ransom",
                     [] {
                         hc::sendPayRansomHero({10005, 6});
                     },
                     kHeroModule,
                     16,
                     "tutorial.BlackailHeroPB",
                     {{"heroID", pair(10005, 6)}}},
        HeroSendCase{"research",
                     [] { rc::sendResearchTechnology(50001, 0, 2); },
                     kTechnology,
                     3,
                     "tutorial.TechnologyPB",
                     {{"technologyID", pair(50001, 0)}, {"researchWay", 2}}},
        HeroSendCase{"donation", [] { rc::sendAllianceDonate(59001, 4, 2, 1); }, kTechnology, 1,
                     "tutorial.AllianceTechnologyPB",
                     R"({"technologyID": 59001, "lv": 4, "curDonateType": 2, "researchWay": 1})"_record}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays the server's part: encodes a record as the given type into a fresh message that a read
// function can take. It uses EXPECT because gtest's ASSERT macros need a function that returns
// void; after a failed encoding the message is still returned, and the type is named in the
// report.
CommandMessage heroBodyOf(const std::string& type, const Record& record) {
    CommandMessage msg;
    EXPECT_TRUE(varo::CmdPB::encode(type, record, msg)) << type;
    return msg;
}

TEST_F(HeroCmdTest, TheRepliesArriveOnTheirPairsAndReadEveryFieldOfTheHeroRow) {
    // The replies are numbered one above their requests in the table: the post goes out as 28 and
    // comes back as 29, and the skill raise goes out as 24 and comes back as 25.
    EXPECT_EQ(hc::SetHeroPositionBack.cmd, kCityModule);
    EXPECT_EQ(hc::SetHeroPositionBack.action, 29);
    EXPECT_EQ(hc::BeBlackMailed.cmd, kHeroModule);
    EXPECT_EQ(hc::UpgradeSkillBack.action, 25);

    // Neighbouring values differ on purpose-sized detail: the two queueCate values are 21 and 19
    // and the time ids 8801 and 8802, so reading from the wrong nested object shows up. The second
    // equipment slot holds the pair 0/0.
    const Record row = {
        {"baseProperty",
         {{"exp", 40},
          {"lv", 12},
          {"state", 3},
          {"star", 2},
          {"capturedCityID", pair(30009, 2)},
          {"capturedPlayerID", 5002},
          {"isBlackmail", true},
          {"reviveTime", {{"timeID", 8801}, {"remaining", 300}, {"interval", 600}, {"queueCate", 21}}}}},
        {"heroName", {{"flag", 1}, {"nameStr", "Brutus"}}},
        {"equipSlot", Record::array({{{"Object", pair(1000101, 4)}}, {{"Object", pair(0, 0)}}})},
        {"skillList", {{"skillData", Record::array({{{"key", 53001}, {"value", 2}}})}, {"skillPoint", 5}}},
        {"skillSoltDataList",
         Record::array({{{"index", 59800},
                         {"skillData",
                          {{"timeInfo", {{"timeID", 8802}, {"remaining", 60}, {"queueCate", 19}}},
                           {"battleData", {{"buffList", Record::array({{{"buffID", 402}, {"value", 0.1}}})}}}}}}})}};
    // The hero's row and the equipment are separate parts of the reply. They are linked by the id
    // pair 1000101/4, which appears in the first slot of the row and again as equipID in
    // equipData.
    CommandMessage msg =
        heroBodyOf("tutorial.HeroDetailPB",
                   {{"playerID", 5002},
                    {"heroID", pair(10000, 7)},
                    {"heroData", row},
                    {"post", 2},
                    {"equipData", Record::array({{{"equipID", pair(1000101, 4)},
                                                  {"lv", 3},
                                                  {"gemSlot", Record::array({{{"index", 1}, {"gemID", 71001}}})}}})}});
    auto detail = hc::readReqOtherHeroData(msg);
    // Fatal, since every later line reads through `detail`, which is empty when the body doesn't
    // decode.
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->playerID, 5002);
    EXPECT_EQ(detail->post, 2);
    const hc::HeroRow& r = detail->heroData;
    EXPECT_EQ(r.baseProperty.lv, 12);
    EXPECT_EQ(r.baseProperty.state, 3);
    EXPECT_EQ(r.baseProperty.capturedCityID, (varo::ObjectIdPair{30009, 2}));
    EXPECT_TRUE(r.baseProperty.isBlackmail);
    EXPECT_EQ(r.baseProperty.reviveTime.interval, 600);
    EXPECT_EQ(r.heroName.nameStr, "Brutus");
    // The slot with the pair 0/0 counts too: the list keeps both entries, so a slot's position in
    // it is preserved.
    ASSERT_EQ(r.equipSlot.size(), 2u);
    EXPECT_EQ(r.equipSlot[0], (varo::ObjectIdPair{1000101, 4}));
    EXPECT_EQ(r.skillList.skillData, (std::vector<hc::SkillEntry>{{53001, 2}}));
    EXPECT_EQ(r.skillList.skillPoint, 5);
    ASSERT_EQ(r.skillSoltDataList.size(), 1u);
    // On the wire timeInfo and battleData lie inside skillData, but the typed slot holds timeInfo
    // and buffList directly. The flag hasBattleData records that the battle part was sent, which
    // an empty buff list alone could not tell.
    EXPECT_EQ(r.skillSoltDataList[0].timeInfo.queueCate, 19);
    EXPECT_TRUE(r.skillSoltDataList[0].hasBattleData);
    // 0.1 has no exact binary form, so this also shows that the value keeps double precision:
    // passed through a float it would come back as about 0.1000000015 and fail.
    EXPECT_DOUBLE_EQ(r.skillSoltDataList[0].buffList.at(0).value, 0.1);
    ASSERT_EQ(detail->equipData.size(), 1u);
    EXPECT_EQ(detail->equipData[0].gemSlot.at(0).gemID, 71001);

    CommandMessage named = heroBodyOf("tutorial.NamePB", {{"err", 0}, {"nameStr", "Cato"}});
    // The name is itself optional in the typed reply, so a reply without a name differs from one
    // with an empty name.
    EXPECT_EQ(hc::readChangeHeroName(named)->nameStr, std::optional<std::string>("Cato"));
    // The same message type that carries the blackmail and ransom requests is read here as a body
    // from the server, this time with heroID and playerID filled in.
    CommandMessage push = heroBodyOf("tutorial.BlackailHeroPB", {{"heroID", pair(10005, 6)}, {"playerID", 5002}});
    auto demanded = hc::readBlackailHeroPB(push);
    ASSERT_TRUE(demanded);
    EXPECT_EQ(demanded->heroID, (varo::ObjectIdPair{10005, 6}));
    EXPECT_EQ(demanded->playerID, 5002);
}

}  // namespace
