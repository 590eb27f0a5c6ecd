// The display texts of every kind of mail, composed from its parts, the
// texts by key and the cache of other players (Brannoc 5002 of the Iron
// Wolves and Isolde 5003, answered by the demo account over loopback): the
// row title, the subtitle and the body, a table of cases. Player names and
// server titles fill placeholders in one pass; a mail of a kind the client
// does not know, or a turret text short of its fields, shows "Unknown" with
// a log line.
#include <gtest/gtest.h>

#include <functional>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Throne.h"
#include "app/mail/MailFixture.h"
#include "app/models/mail/MailItem.h"
#include "app/models/player/other/OtherMgr.h"
#include "platform/core/Log.h"

namespace mailtest {
namespace {

using namespace varo;
namespace MT = WholeDefine::MessageType;
namespace Op = WholeDefine::OpType;
using mc = MailCmd::Mail;

class MailTexts : public MailFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        connect(startofplay::demoAccount());
        auto& others = mgr<OtherMgr>();
        others.GetPlayerData(5002);
        others.GetPlayerData(5003);
        ASSERT_TRUE(
            stepUntil([&] { return others.GetPlayerDataNotRequest(5002) && others.GetPlayerDataNotRequest(5003); }));
    }
};

MailCmd::BattleSide side(int64_t id, std::string name, bool city) {
    MailCmd::BattleSide s;
    s.id = id;
    s.name = std::move(name);
    if (city) s.cityID = {30001, 2};
    return s;
}

struct TextCase {
    const char* name;
    std::function<void(mc&)> make;
    std::string tabTitle, tabSubTitle, content;
    const char* logged = nullptr;  // a line the composition must log
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MailTextTable : public MailTexts, public ::testing::WithParamInterface<TextCase> {};

TEST_P(MailTextTable, ComposesItsThreeTextsTheSameEachTime) {
    const TextCase& c = GetParam();
    mc m;
    m.mailID = 7;
    m.content = "as sent";
    c.make(m);
    MailItem item(m);
    EXPECT_EQ(item.tabTitle_, "");
    EXPECT_EQ(item.tabSubTitle_, "");
    for (int i = 0; i < 2; ++i) {
        item.setExtProperty();
        EXPECT_EQ(item.tabTitle_, c.tabTitle) << "composition " << i;
        EXPECT_EQ(item.tabSubTitle_, c.tabSubTitle) << "composition " << i;
        EXPECT_EQ(item.content_, c.content) << "composition " << i;
    }
    if (c.logged) {
        EXPECT_TRUE(log.contains(c.logged));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, MailTextTable,
    ::testing::Values(
        TextCase{"player_mail",
                 [](mc& m) {
                     m.messageType = MT::MAIL_CHAT;
                     m.sender = 5002;
                     m.title = "Rally at dawn";
                 },
                 "Brannoc", "Rally at dawn", "as sent"},
        // A title is a value, never a format.
        TextCase{"player_mail_placeholder_title",
                 [](mc& m) {
                     m.messageType = MT::MAIL_CHAT;
                     m.sender = 5003;
                     m.title = "%{name} %{A}";
                 },
                 "Isolde", "%{name} %{A}", "as sent"},
        TextCase{"system",
                 [](mc& m) {
                     m.messageType = MT::MAIL_SYSTEM;
                     m.title = "Kingdom news";
                 },
                 "System Mail", "Kingdom news", "as sent"},
        TextCase{"stock_rename_gift",
                 [](mc& m) {
                     m.messageType = MT::MAIL_SEND_DEFAULT_ITEM;
                     m.title = "103";
                 },
                 "System Mail", "A rename card for you",
                 "Choose a name of your own: this card lets you rename yourself once."},
        // A key built from a title the texts do not know: the default text.
        TextCase{"stock_unknown_title",
                 [](mc& m) {
                     m.messageType = MT::MAIL_SEND_DEFAULT_ITEM;
                     m.title = "../9";
                 },
                 "System Mail", "Unknown", "Unknown", "no text \"mail_send_item_title_../9\""},
        TextCase{"gold_gift",
                 [](mc& m) {
                     m.messageType = MT::MAIL_GETGOLD_GIFT;
                     m.getGoldGift.lv = 10;
                 },
                 "System Mail", "Gold gift", "A gift of gold for reaching castle level 10."},
        TextCase{"item",
                 [](mc& m) {
                     m.messageType = MT::MAIL_ITEM;
                     m.title = "Parcel";
                 },
                 "System Mail", "Parcel", "as sent"},
        TextCase{"solo_event_rank_untitled", [](mc& m) { m.messageType = MT::MAIL_SOLO_EVENT_RANK; }, "System Mail", "Event Rewards", "as sent"},
        TextCase{"alliance_event_rank",
                 [](mc& m) {
                     m.messageType = MT::MAIL_ALLIANCE_EVENT_RANK;
                     m.rankInfo.actTitle = 10000;
                 },
                 "System Mail", "Legion Rewards", "as sent"},
        TextCase{"solo_event_goal",
                 [](mc& m) {
                     m.messageType = MT::MAIL_SOLO_EVENT_GOAL;
                     m.goalReward.actTitle = 10000;
                     m.goalReward.goal = 500;
                 },
                 "System Mail", "Personal Rewards", "Rewards for reaching 500 points"},
        TextCase{"alliance_event_goal_untitled", [](mc& m) { m.messageType = MT::MAIL_ALLIANCE_EVENT_GOAL; }, "System Mail", "Legion Event Goal", "Your Legion reached an event goal"},
        TextCase{"hero_captured",
                 [](mc& m) {
                     m.messageType = MT::MAIL_HERO_CAPTURED;
                     m.heroRelease.heroID = {10000, 1};
                     m.heroRelease.bePlayerID = 5002;
                 },
                 "System Mail", "Officer taken prisoner", "You captured Officer Falcon, an officer of Brannoc."},
        TextCase{"hero_fled",
                 [](mc& m) {
                     m.messageType = MT::MAIL_HERO_FLEE;
                     m.heroRelease.heroID = {10000, 1};
                     m.heroRelease.bePlayerID = 5002;
                     m.heroRelease.playerID = 5003;
                 },
                 "System Mail", "Officer escaped", "Officer Falcon, the officer of Brannoc, escaped from Isolde."},
        TextCase{"help_cancelled",
                 [](mc& m) {
                     m.messageType = MT::MAIL_CANCEL_ALLIANCE_HELP;
                     m.earlyWarn.playerID = 5003;
                 },
                 "System Mail", "Reinforcement recalled", "Isolde recalled the reinforcement."},
        TextCase{"red_pack_time_out", [](mc& m) { m.messageType = MT::MAIL_RED_PACK_TIME_OUT; }, "Red Pack", "Red Pack", "as sent"},
        TextCase{"throne_tax", [](mc& m) { m.messageType = MT::MAIL_THRONE_TAX; }, "System Mail", "Tax", "as sent"},
        TextCase{"zerg_alliance_rank", [](mc& m) { m.messageType = MT::MAIL_ZERG_ALLIANCE_RANK; }, "System Mail", "Ranked in Invasion", "as sent"},
        TextCase{"zerg_goal",
                 [](mc& m) {
                     m.messageType = MT::MAIL_ZERG_GOAL;
                     m.goalReward.goal = 100;
                     m.goalReward.allianceGoal = 2000;
                 },
                 "System Mail", "Goal reached in Invasion", "Goal reached: 100 points of your own and 2000 points of your Legion"},
        TextCase{"hero_captured_by",
                 [](mc& m) {
                     m.messageType = MT::MAIL_HERO_BECAPTURED;
                     m.heroRelease.heroID = {10000, 1};
                     m.heroRelease.playerID = 5002;
                 },
                 "System Mail", "Officer captured", "Your officer Officer Falcon was captured by Brannoc."},
        // A player the cache cannot name is named by id.
        TextCase{"hero_renamed",
                 [](mc& m) {
                     m.messageType = MT::MAIL_CHANGENAME;
                     m.changeName = {88888, {10000, 1}, "", "Falke"};
                 },
                 "System Mail", "Officer renamed", "88888 renamed the officer Officer Falcon to Falke."},
        TextCase{"alliance_join",
                 [](mc& m) {
                     m.messageType = MT::MAIL_ALLIANCE_EVENT_MSG;
                     m.allianceMessage = {Op::opType_Join, 5003, 0, 0};
                 },
                 "System Mail", "Joined a Legion", "Isolde joined the Legion."},
        TextCase{"alliance_unknown_op",
                 [](mc& m) {
                     m.messageType = MT::MAIL_ALLIANCE_EVENT_MSG;
                     m.allianceMessage = {999, 5003, 0, 0};
                 },
                 "System Mail", "", "as sent"},
        TextCase{"unknown_kind", [](mc& m) { m.messageType = 99; }, "Unknown", "Unknown", "Unknown",
                 "message type 99 is not known"},
        TextCase{"no_kind", [](mc& m) { m.messageType = MT::NOT_MESSAGE; }, "Unknown", "Unknown", "Unknown"},
        // ---- reports ----
        TextCase{"battle_won",
                 [](mc& m) {
                     m.messageType = MT::MAIL_BATTLE_RESULT;
                     m.battleResult.win = true;
                     m.battleResult.pos = {2, 104, 97};
                     m.battleResult.atkInfo = side(5001, "Aurelia", true);
                     m.battleResult.defInfo = side(5002, "Brannoc", true);
                 },
                 "Victory", "Battle at K:2 X:104 Y:97: Aurelia against Brannoc", "as sent"},
        // Side names are values too.
        TextCase{"battle_placeholder_names",
                 [](mc& m) {
                     m.messageType = MT::MAIL_BATTLE_RESULT;
                     m.battleResult.atkInfo = side(5001, "%{B}", true);
                     m.battleResult.defInfo = side(5002, "%{Z}", true);
                 },
                 "Defeat", "Battle at K:0 X:0 Y:0: %{B} against %{Z}", "as sent"},
        // An empty-named barrack, a guardian attacking: their texts.
        TextCase{"battle_throne_war",
                 [](mc& m) {
                     m.messageType = MT::MAIL_BATTLE_RESULT;
                     m.battleResult.isNPC = true;
                     m.battleResult.atkInfo = side(WholeDefine::Thorne::EastGuardian, "x", false);
                     m.battleResult.defInfo = side(WholeDefine::Thorne::EastBarrack, "", false);
                 },
                 "Defeat", "Battle at K:0 X:0 Y:0: Under neutral protection against East Barracks", "as sent"},
        TextCase{"battle_monster",
                 [](mc& m) {
                     m.messageType = MT::MAIL_BATTLE_RESULT;
                     m.battleResult.win = true;
                     m.battleResult.isNPC = true;
                     m.battleResult.pos = {2, 102, 98};
                     m.battleResult.atkInfo = side(5001, "Aurelia", true);
                     m.battleResult.defInfo = side(30500, "", false);
                 },
                 "Victory", "Battle at K:2 X:102 Y:98: Aurelia against Rebels Lv.1", "as sent"},
        TextCase{"scouted_protected",
                 [](mc& m) {
                     m.messageType = MT::MAIL_INVESTIGATE;
                     m.investigate.point = {2, 104, 97};
                     m.investigate.invPlayerID = 5002;
                 },
                 "Scouting successful", "Scouting report of K:2 X:104 Y:97",
                 "The target is protected and could not be scouted."},
        TextCase{"gathered",
                 [](mc& m) {
                     m.messageType = MT::MAIL_GATHER;
                     m.gatherData = {30300, {2, 103, 96}, {}};
                 },
                 "System Mail", "Gathering report: Silver Field Lv.1",
                 "Your troops finished gathering at K:2 X:103 Y:96."},
        // The early warning of a marcher not in the cache.
        TextCase{"early_warning_unknown_marcher",
                 [](mc& m) {
                     m.messageType = MT::MAIL_EARLYWARN;
                     m.earlyWarn.armyData.playerID = 77777;
                     m.earlyWarn.armyData.targetPoint = {2, 100, 100};
                 },
                 "System Mail", "A march is coming to K:2 X:100 Y:100",
                 "Troops of [nil]nil of nil (K:nil X:nil Y:nil) are marching on you."},
        TextCase{"turret_attack",
                 [](mc& m) {
                     m.messageType = MT::MAIL_TURRET_ATTACK_PLAYER;
                     m.content = "80000,2,30,80001,1;;120;Iron Wolves;of the north";
                 },
                 "Turret Report", "Turret Report",
                 "The turret of Iron Wolves;of the north attacked your troops. Wounded: Turret Lv.2 attacked Infantry "
                 "T1: 30 troops hit Dead: No troops died Hit points lost: 120"},
        TextCase{"turret_attack_nothing",
                 [](mc& m) {
                     m.messageType = MT::MAIL_TURRET_ATTACK_PLAYER;
                     m.content = ";;0;Iron Wolves";
                 },
                 "Turret Report", "Turret Report",
                 "The turret of Iron Wolves attacked, but none of your troops were hit."},
        TextCase{"turret_attack_short",
                 [](mc& m) {
                     m.messageType = MT::MAIL_TURRET_ATTACK_PLAYER;
                     m.content = "80000,2,30;Iron Wolves";
                 },
                 "Turret Report", "Turret Report", "Unknown", "holds 2 of its four fields"},
        // x and y from characters 2 to 4 and 5 to 7, the marker first.
        TextCase{"turret_notice",
                 [](mc& m) {
                     m.messageType = MT::MAIL_TURRET_WILL_REMOVE;
                     m.allianceMessage.opType = Op::opType_Turret_Will_Remove;
                     m.content = "2123045-Iron Wolves";
                 },
                 "System Mail", "Your turret will be destroyed soon",
                 "The turret at X:123 Y:45 will soon be removed: no fortress holds it."},
        TextCase{"turret_removed",
                 [](mc& m) {
                     m.messageType = MT::MAIL_TURRET_WILL_REMOVE;
                     m.allianceMessage.opType = Op::opType_Turret_Removed;
                     m.content = "1123045-Wölfe";
                 },
                 "System Mail", "Turret destroyed", "The turret at X:123 Y:45 was destroyed by Wölfe."},
        TextCase{"turret_notice_short",
                 [](mc& m) {
                     m.messageType = MT::MAIL_TURRET_WILL_REMOVE;
                     m.allianceMessage.opType = Op::opType_Turret_Removed;
                     m.content = "112";
                 },
                 "System Mail", "Unknown", "Unknown", "short of its position"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailFixture, APlayerNotCachedIsUnknownUntilTheCacheAnswers) {
    testutil::useShippedTexts();
    connect(startofplay::demoAccount());
    const auto asked = [this](int64_t id) {
        size_t n = 0;
        for (const auto& body :
             sentBodies(globalcmd::CMD_GAME_INIT, globalcmd::CTS_GET_PLAYER_BYID, "tutorial.PersonInfoPB"))
            if (body["playerID"] == plat::Record(id)) ++n;
        return n;
    };
    mc m;
    m.mailID = 9;
    m.messageType = MT::MAIL_CHAT;
    m.sender = 5002;
    MailItem item(m);
    item.setExtProperty();
    // Composed twice before the answer: the texts' own word, asked for once.
    item.setExtProperty();
    EXPECT_EQ(item.tabTitle_, "Unknown");
    EXPECT_FALSE(item.GetSendPlayerData());
    ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetPlayerDataNotRequest(5002) != nullptr; }));
    EXPECT_EQ(asked(5002), 1u);
    item.setExtProperty();
    EXPECT_EQ(item.tabTitle_, "Brannoc");
    EXPECT_TRUE(item.GetSendPlayerData());

    // A ransom whose payer is id 0 names nobody and asks for nobody.
    mc ransom;
    ransom.mailID = 10;
    ransom.messageType = MT::MAIL_RANSOM;
    ransom.ransom.playerID = 0;
    MailItem paid(ransom);
    paid.setExtProperty();
    EXPECT_EQ(MailItem::GetPlayerName(0), "Unknown");
    EXPECT_TRUE(settleNetwork());
    EXPECT_EQ(asked(0), 0u);
}

// Army totals and the approaching march, derived from the parts.
TEST_F(MailTexts, ArmiesAreTotalledAndAMarchSumsItsTroopsByKind) {
    MailCmd::BattleArmy a;
    a.troops = {{80000, 300}, {80001, 5}};
    a.death = {{80000, 20}, {80002, 7}};
    a.wounded = {{80000, 30}};
    a.levelList = {3, 1};
    std::vector<MailCmd::BattleArmy> side{a, MailCmd::BattleArmy{}};
    MailItem::DealWithArmy(side);
    EXPECT_EQ(side[0].totalArmy, (MailCmd::TroopTotals{362, 27, 30, 305, std::nullopt}));
    ASSERT_EQ(side[0].totalTroops.size(), 3u);
    EXPECT_EQ(side[0].totalTroops[0], (std::pair<int64_t, MailCmd::TroopTotals>{80000, {350, 20, 30, 300, 3}}));
    EXPECT_EQ(side[0].totalTroops[1].second.level, 1);
    // Only dead: no level.
    EXPECT_EQ(side[0].totalTroops[2], (std::pair<int64_t, MailCmd::TroopTotals>{80002, {7, 7, 0, 0, std::nullopt}}));
    EXPECT_EQ(side[1].totalArmy, (MailCmd::TroopTotals{}));

    mc m;
    m.mailID = 3;
    m.messageType = MT::MAIL_EARLYWARN;
    m.earlyWarn.armyData.armyData = {{{{80003, 2000}, {80001, 5}}, {3, 1}}, {{{80003, 500}}, {7}}};
    MailItem warn(m);
    EXPECT_EQ(warn.earlyWarn_.army, (std::vector<MailCmd::WarnTroop>{{80003, 2500, 3}, {80001, 5, 1}}));
}

// Parts the record replaces: the equipment and gold-gift lists stand as the
// attachments.
TEST_F(MailTexts, EquipmentAndGiftMailsShowTheirOwnListsAsAttachments) {
    mc equip;
    equip.mailID = 1;
    equip.messageType = MT::MAIL_ADD_EQUIPMENT;
    equip.item = {{342, 1}};
    equip.equipment = {{1000001, 1}};
    MailItem e(equip);
    EXPECT_EQ(e.item_, (MailCmd::Amounts{{1000001, 1}}));
    mc voucher;
    voucher.mailID = 2;
    voucher.messageType = MT::MAIL_VOUCHER_GIFT;
    voucher.getGoldGift.reward = {{100006, 2}};
    MailItem v(voucher);
    EXPECT_EQ(v.item_, (MailCmd::Amounts{{100006, 2}}));
    EXPECT_FALSE(v.throneMedalOfHonor_);
}

}  // namespace
}  // namespace mailtest
