// The report screens: their rules as tables (rough sizes, the watchtower's
// tiers, the scouting levels, a battle's sides, resource rows and share
// fields, the detail's rows and bonus lines, the banner's conditions), then
// the screens over the demo account's mailbox on loopback, on the manual
// clock: the battle report with its frames, sound, record and share, the
// detail in steps, the banner, the warning, the scout report's refused
// delete, and the battle records the manager keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Troops.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/mail/BattleCoursePopView.h"
#include "app/views/mail/BattleDetailController.h"
#include "app/views/mail/MailArmyLayer.h"
#include "app/views/mail/MailBattleResultController.h"
#include "app/views/mail/MailBodies.h"
#include "app/views/mail/MailReportScreens.h"
#include "app/views/mail/ReportRows.h"
#include "app/views/mail/ReportRules.h"
#include "app/views/task/EmpireRecommendTaskCell.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/list/UIListView.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace mailtest {
namespace {

using namespace varo;
using plat::Record;
using reportrules::ReportLine;
namespace gc = globalcmd;
namespace BT = WholeDefine::BattleType;
namespace WF = WholeDefine::winOrFail;
namespace TT = WholeDefine::TroopType;

// ---- the rules ----

TEST(ReportRules, RoughSizesAndPercentages) {
    // The counts stand on both sides of each edge: 9,999 is still few and 10,000 medium, 49,999
    // medium and 50,000 large. A count of -1 reads like 0, with the key for no strength.
    struct Size {
        int64_t count;
        const char* key;
    };
    for (const Size& c : std::vector<Size>{{-1, "troop_lab_no_strongvs"},
                                           {0, "troop_lab_no_strongvs"},
                                           {1, "mail_army_few"},
                                           {9999, "mail_army_few"},
                                           {10000, "mail_army_medium"},
                                           {49999, "mail_army_medium"},
                                           {50000, "mail_army_large"}})
        EXPECT_STREQ(reportrules::roughSize(c.count), c.key) << c.count;
    struct Percent {
        double fraction;
        const char* text;
    };
    // Digits past the second decimal are cut, not rounded: 0.12349 is 12.349%, which rounding
    // would turn into 12.35%. Zeros at the end are dropped, so 0.125 gives "12.5%" and 0.05 gives
    // "5%", and a fraction above 1 is not capped.
    for (const Percent& c : std::vector<Percent>{
             {0.05, "5%"}, {0.1234, "12.34%"}, {0.125, "12.5%"}, {0.12349, "12.34%"}, {0, "0%"}, {1.5, "150%"}})
        EXPECT_EQ(reportrules::percentText(c.fraction), c.text) << c.fraction;
}

TEST(ReportRules, TheWatchtowerChoosesTheWarningsTierAndResearchTheScoutLevel) {
    using T = reportrules::WarnTier;
    struct Case {
        int64_t level;
        T tier;
    };
    // Each tier but the last stands with its first and last level, so a shifted edge fails on the
    // level next to it: 8 is still Text and 9 already RoughArmy. Buffs starts at 19 and has no
    // upper end; 30 stands for the levels beyond.
    for (const Case& c : std::vector<Case>{{0, T::Notice},
                                           {4, T::Notice},
                                           {5, T::Text},
                                           {8, T::Text},
                                           {9, T::RoughArmy},
                                           {12, T::RoughArmy},
                                           {13, T::TroopsRough},
                                           {16, T::TroopsRough},
                                           {17, T::TroopsExact},
                                           {18, T::TroopsExact},
                                           {19, T::Buffs},
                                           {30, T::Buffs}})
        EXPECT_EQ(reportrules::warnTier(c.level), c.tier) << c.level;
    // Research is held between 1 and 10: 0 reads as 1 and 12 as 10. The scout report's lines
    // further down rely on both ends.
    for (auto [research, shown] : std::vector<std::pair<int64_t, int64_t>>{{0, 1}, {1, 1}, {5, 5}, {10, 10}, {12, 10}})
        EXPECT_EQ(reportrules::scoutLevel(research), shown) << research;
    // Zero and negative ids are hidden like the four listed ones. The mails built below put 423 or
    // 471 beside 10001, so a hidden bonus that slipped through would add a line there.
    for (auto [id, shown] : std::vector<std::pair<int64_t, bool>>{
             {0, false}, {-3, false}, {423, false}, {471, false}, {472, false}, {490, false}, {10001, true}})
        EXPECT_EQ(reportrules::cityBuffShown(id), shown) << id;
}

// Builds the battle that the side and share rules start from. With armyCate 0 the mail's owner is
// the attacker, Aurelia, and with 1 the defender, Rex. Lists of armies and resources stay empty,
// and the result is a value, so a case may change its own copy.
MailCmd::BattleResult battle(bool win, bool isNPC, int64_t type, int64_t armyCate) {
    MailCmd::BattleResult b;
    b.win = win;
    b.isNPC = isNPC;
    b.battleType = type;
    b.armyCate = armyCate;
    b.atkInfo.id = 5001;
    b.atkInfo.name = "Aurelia";
    b.defInfo.id = 7001;
    b.defInfo.name = "Rex";
    return b;
}

TEST(ReportRules, TheOwnSideIsTheMailOwnersAndLossesToAPlayerShowNegatedInRed) {
    // The battle is a named variable because sidesOf answers with pointers into the battle it is
    // given; the checks below compare them with the addresses of this one's members.
    auto b = battle(false, false, 0, 1);
    const auto s = reportrules::sidesOf(b);
    EXPECT_EQ(s.own, &b.defInfo);
    EXPECT_EQ(s.ownArmies, &b.defArmyList);
    EXPECT_FALSE(s.ownAttacked);
    // The temporary battle lives to the end of this statement, so its id can be read here. Keeping
    // the answer of sidesOf for a later line would leave its pointers dangling.
    EXPECT_EQ(reportrules::sidesOf(battle(true, false, 0, 0)).own->id, 5001);

    // Three resources give two rows, since 358 with its amount of 0 is left out and the others
    // keep their order. The owner lost to a player, so 12,000 reads "-12k" and 1,500 reads
    // "-1.5k".
    b.resourceList = {{357, 12000}, {358, 0}, {359, 1500}};
    const auto lost = reportrules::resourceRows(b);
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].key, 357);
    EXPECT_EQ(lost[0].amount, "-12k");
    EXPECT_TRUE(lost[0].red);
    EXPECT_EQ(lost[1].amount, "-1.5k");
    // Against a monster the amounts stand as sent.
    b.isNPC = true;
    // Only isNPC has changed since the rows above, so the sign and the red colour both hang on the
    // enemy being a player, not on the defeat alone.
    const auto monster = reportrules::resourceRows(b);
    ASSERT_EQ(monster.size(), 2u);
    EXPECT_EQ(monster[0].amount, "12k");
    EXPECT_FALSE(monster[0].red);
}

TEST(ReportRules, TheShareNamesTheEnemyAsChatReadsIt) {
    OtherCmd::PlayerData rex;
    rex.playerID = 7001;
    rex.playerName = "Rex";
    rex.allianceTay = "ABC";
    rex.InAlliance = true;
    // The loner keeps the tag ABC and loses only the flag. His name must still come out as "Rex",
    // so it is InAlliance that puts the tag in front and not a tag being there.
    OtherCmd::PlayerData loner = rex;
    loner.InAlliance = false;
    struct Case {
        const char* what;
        MailCmd::BattleResult b;
        const OtherCmd::PlayerData* enemy;
        int64_t result, enemyID;
        std::string name;
    };
    // Writes the name on both sides, because the enemy is the defender when the owner attacked and
    // the attacker when he defended. The battle is taken by value, so the caller's is left as it
    // was.
    auto named = [](MailCmd::BattleResult b, std::string name) {
        b.defInfo.name = name;
        b.atkInfo.name = name;
        return b;
    };
    // The owner defends here, so the enemy is the attacker and it is his id that must be replaced.
    // The share then uses the id as the name, "30503"; in the attack on a monster the defender's
    // 7001 does the same.
    auto monster = battle(false, true, 0, 1);
    monster.atkInfo.id = 30503;
    // The enemyID tells the kinds of enemy apart: a player's own id, 0 for a monster, -1 for a
    // fortress with a name and -2 for one without. An attack on a FortressNPC gives -2 and an
    // empty name although battle() calls its defender Rex. The 10 on top of attack_win is expected
    // for the win over the player in an alliance, and not for the monster or the fortresses.
    for (const Case& c : std::vector<Case>{
             {"a won attack on Rex of ABC", battle(true, false, 0, 0), &rex, WF::attack_win + 10, 7001, "ABCRex"},
             {"a lost attack on a loner", battle(false, false, 0, 0), &loner, WF::attack_fail, 7001, "Rex"},
             {"a defence against a monster", monster, nullptr, WF::defend_fail, 0, "30503"},
             {"an attack on a monster", battle(true, true, 0, 0), nullptr, WF::attack_win, 0, "7001"},
             {"a fortress of the game", battle(true, true, BT::FortressNPC, 0), nullptr, WF::attack_win, -2, ""},
             {"a fortress of a legion", named(battle(true, false, BT::Fortress, 0), "Legion Keep"), nullptr,
              WF::attack_win, -1, "Legion Keep"},
             {"a fortress without a name", named(battle(false, false, BT::Fortress, 0), ""), nullptr, WF::attack_fail,
              -2, ""},
             {"a fortress defended", named(battle(true, true, BT::FortressNPC, 1), "Raiders"), nullptr, WF::defend_win,
              -1, "Raiders"},
         }) {
        const auto f = reportrules::shareFields(c.b, c.enemy);
        // Fatal for the test, since the lines after it read through the optional, which must not
        // be done when it is empty.
        ASSERT_TRUE(f.has_value()) << c.what;
        EXPECT_EQ(f->result, c.result) << c.what;
        EXPECT_EQ(f->enemyID, c.enemyID) << c.what;
        EXPECT_EQ(f->enemyName, c.name) << c.what;
    }
    // A player enemy not cached yet: nothing to send with empty fields.
    EXPECT_FALSE(reportrules::shareFields(battle(true, false, 0, 0), nullptr).has_value());
}

// Makes an army whose troops, deaths and levels are filled in step, so one index means the same
// kind in each list. armyOf(5001, 6, 10000) has the kinds 80000 to 80005 with counts 100 to 600,
// ten dead of each and levels 0 to 5. Without a hero both halves of heroID are 0.
MailCmd::BattleArmy armyOf(int64_t id, int kinds, int64_t hero = 0) {
    MailCmd::BattleArmy a;
    a.id = id;
    a.heroID = {hero, hero ? 1 : 0};
    a.name = "Army" + std::to_string(id);
    for (int i = 0; i < kinds; ++i) {
        a.troops.push_back({80000 + i, 100 * (i + 1)});
        a.death.push_back({80000 + i, 10});
        a.levelList.push_back(i);
    }
    return a;
}

TEST(ReportRules, DetailRowsAreAHeadPerArmyAndARowPerTroopKind) {
    std::vector<MailCmd::BattleArmy> armies{armyOf(5001, 6, 10000), armyOf(5002, 6)};
    // Works on the list in place and has to come before detailRows, whose rows carry the totals of
    // each kind.
    MailItem::DealWithArmy(armies);
    const auto rows = reportrules::detailRows(armies, false, 3);
    // Two heads and twice six kinds make 14. The second army's head therefore stands at index 7,
    // after one head and six troop rows.
    ASSERT_EQ(rows.size(), 14u);
    using K = reportrules::DetailRow::Kind;
    EXPECT_EQ(rows[0].kind, K::Player);
    EXPECT_TRUE(rows[0].isHost);
    EXPECT_EQ(rows[0].playerIcon, 3);
    EXPECT_EQ(rows[1].kind, K::Troop);
    EXPECT_EQ(rows[1].troopID, 80000);
    EXPECT_EQ(rows[1].totals.death, 10);
    // The 100 sent for the kind is what survived: the ten dead stand beside it and are not taken
    // off.
    EXPECT_EQ(rows[1].totals.survive, 100);
    EXPECT_EQ(rows[7].kind, K::Player);
    EXPECT_FALSE(rows[7].isHost);
    // The same armies read as monsters lose their names, though armyOf gave them one. No player
    // icon is passed, as a monster's head has none to show.
    const auto monsters = reportrules::detailRows(armies, true, std::nullopt);
    EXPECT_EQ(monsters[0].kind, K::Monster);
    EXPECT_TRUE(monsters[0].name.empty());
}

// A line carries either a text key or only a property id. Taking the key first and the id as text
// otherwise lets a whole bonus be compared as one list, in order.
std::vector<std::string> keysOf(const reportrules::Bonus& b) {
    std::vector<std::string> keys;
    for (const auto& l : b.lines) keys.push_back(l.key.empty() ? std::to_string(l.propertyID) : l.key);
    return keys;
}

// The arguments stand in another order than the fields, which go type, cate, value. The cate comes
// last with a default so that a test names it only where it matters, as with 3022 below.
MailCmd::PropertyBuff pb(int64_t type, double value, int64_t cate = 3001) { return {type, cate, value}; }

TEST(ReportRules, TheBonusComesFromTheFirstFormThatHoldsAny) {
    // Both older forms are filled here. Four lines for 80000 and none for the infantry show that
    // the first form with anything in it is used alone and the forms are not added together.
    MailCmd::BattleSide side;
    side.troopBuffData = {{80000, 0.1, 0.2, 0.3, 0.4}};
    side.troopsPropertyBuff = {pb(TT::Infantry, 0.1)};
    EXPECT_EQ(keysOf(reportrules::bonusOf(side, true)),
              (std::vector<std::string>{"property_buff_80000_1", "property_buff_80000_2", "property_buff_80000_3",
                                        "property_buff_80000_4"}));

    // Groups of five: suffixes 4, 1, 2, 5 (attacking only) and 3; a trap
    // group only when defending; siege never; a titan group without 3022.
    side.troopBuffData.clear();
    side.troopsPropertyBuff.clear();
    // The first value of each group is 0, and an attacking cavalry still gets all five lines, so a
    // bonus of 0 is not dropped. A group is told by its five entries in a row, and the order they
    // come in decides which suffix each takes.
    for (int i = 0; i < 5; ++i) side.troopsPropertyBuff.push_back(pb(TT::Cavalry, 0.01 * i));
    for (int i = 0; i < 5; ++i) side.troopsPropertyBuff.push_back(pb(TT::Trap, 0.01 * i));
    for (int i = 0; i < 5; ++i) side.troopsPropertyBuff.push_back(pb(TT::Siege, 0.01 * i));
    side.troopsPropertyBuff.push_back(pb(TT::TaiTan, 0.1));
    side.troopsPropertyBuff.push_back(pb(TT::TaiTan, 0.1, 3022));
    // Attacking gives six lines: five for the cavalry and one for the titan. The traps and the
    // siege group add none, and the titan entry of 3022 is the one missing from the two sent.
    EXPECT_EQ(keysOf(reportrules::bonusOf(side, true)),
              (std::vector<std::string>{"property_buff_271_4", "property_buff_271_1", "property_buff_271_2",
                                        "property_buff_271_5", "property_buff_271_3", "property_buff_276_4"}));
    // Defending, the cavalry loses its suffix 5 and the traps come in, also without it: four, four
    // and the titan's one make nine.
    EXPECT_EQ(keysOf(reportrules::bonusOf(side, false)),
              (std::vector<std::string>{"property_buff_271_4", "property_buff_271_1", "property_buff_271_2",
                                        "property_buff_271_3", "property_buff_274_4", "property_buff_274_1",
                                        "property_buff_274_2", "property_buff_274_3", "property_buff_276_4"}));

    // The newest: active skills as rows (once), the rest as lines.
    side.troopsPropertyBuff.clear();
    // HURT_REBOUND_DES is put in both lists to show that it comes out once, as a skill, and does
    // not turn up among the lines. The other bonus has no key, so keysOf gives its id, "10001".
    side.buffList = {{objectCateID::HURT_REBOUND_DES, 0}, {10001, 0.05}};
    side.skillList = {objectCateID::HURT_REBOUND_DES, objectCateID::MOBILIZ_WHOLE_ARMY};
    const auto newest = reportrules::bonusOf(side, true);
    EXPECT_EQ(newest.skills, (std::vector<int64_t>{objectCateID::HURT_REBOUND_DES, objectCateID::MOBILIZ_WHOLE_ARMY}));
    EXPECT_EQ(keysOf(newest), (std::vector<std::string>{"10001"}));
}

TEST(ReportRules, TheBannerShowsForBattlesOutsideFortressesReplaysLoadingAndTheGuide) {
    struct Case {
        int64_t type;
        bool replaying, loading, guide, shown;
    };
    // The first case shows the banner, and each case after it changes one thing only. Any single
    // condition is thus enough to hold the banner back.
    for (const Case& c : std::vector<Case>{{0, false, false, false, true},
                                           {BT::Fortress, false, false, false, false},
                                           {BT::FortressNPC, false, false, false, false},
                                           {BT::TurretNPC, false, false, false, false},
                                           {0, true, false, false, false},
                                           {0, false, true, false, false},
                                           {0, false, false, true, false}})
        EXPECT_EQ(reportrules::bannerShown(c.type, c.replaying, c.loading, c.guide), c.shown) << c.type;
}

// ---- the lines of the warning and the scout report ----

std::vector<std::string> rightsOf(const std::vector<ReportLine>& lines) {
    // Takes one column of the lines, so that a whole report can be compared at once. Titles and
    // heads are lines too and keep their place, which is why "Count" leads the lists below.
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.right);
    return out;
}

class ReportLines : public ::testing::Test {
protected:
    // The lines are compared with their English wording, such as "Medium" or "Unknown", so the
    // texts must be loaded before a line is built.
    void SetUp() override { testutil::useShippedTexts(); }
};

TEST_F(ReportLines, TheWarningTellsMoreAtEachTier) {
    MailCmd::Mail mail;
    mail.mailID = 1;
    mail.messageType = WholeDefine::MessageType::MAIL_EARLYWARN;
    mail.earlyWarn.heroData = {{{10003, 2}, 9, 2, 1, false, ""}};
    // The kind 80001 is split over two armies on purpose: 1,500 and 8,500 make 10,000, which is
    // just medium, while either army alone would read as few. The kind 80003 stands in one army
    // only and stays few.
    mail.earlyWarn.armyData.armyData = {{{{80001, 1500}, {80003, 1500}}, {2, 0}}, {{{80001, 8500}}, {2}}};
    // 471 is one of the hidden ids, so of these two bonuses one gets a line.
    mail.earlyWarn.armyData.buffData = {{10001, 0.15}, {471, 0.1}};
    const MailItem m(mail);
    // Levels 4 and 8 are the last of Notice and of Text. Neither tier says anything about the
    // army, so the list is empty rather than holding a head with no rows.
    EXPECT_TRUE(reportrules::warningLines(m, 4).empty());
    EXPECT_TRUE(reportrules::warningLines(m, 8).empty());
    // Rough by kind: infantry 10,000, cavalry 1,500.
    EXPECT_EQ(rightsOf(reportrules::warningLines(m, 9)), (std::vector<std::string>{"Count", "Medium", "Few"}));
    EXPECT_EQ(rightsOf(reportrules::warningLines(m, 13)), (std::vector<std::string>{"Count", "Medium", "Few"}));
    const auto exact = reportrules::warningLines(m, 17);
    // Five lines: the head, the two kinds of troops, the heroes' title and the one hero.
    ASSERT_EQ(exact.size(), 5u);
    EXPECT_EQ(exact[1].right, "10k");
    EXPECT_EQ(exact[2].right, "1.5k");
    EXPECT_EQ(exact[2].level, 0);  // shown as 1 by the row
    EXPECT_EQ(exact[3].kind, ReportLine::Kind::Title);
    EXPECT_EQ(exact[4].title, "9");
    const auto buffs = reportrules::warningLines(m, 19);
    // The five lines from before, the title of the bonuses and one bonus, the one that is not
    // hidden.
    ASSERT_EQ(buffs.size(), 7u);
    EXPECT_EQ(buffs[5].title, "Base Bonuses");
    // These lines write two decimals even when they are zeros, "+15.00%", where percentText would
    // give "15%". Only the number is looked for, so the bonus may be worded anew without touching
    // the test.
    EXPECT_NE(buffs[6].title.find("+15.00%"), std::string::npos) << buffs[6].title;
}

TEST_F(ReportLines, TheScoutReportByTheReadersResearch) {
    MailCmd::Mail mail;
    mail.mailID = 1;
    mail.messageType = WholeDefine::MessageType::MAIL_INVESTIGATE;
    auto& v = mail.investigate;
    v.invPlayerID = 7001;
    v.invData = true;
    v.blockCate = WholeDefine::MapBlockCate::Block_City;
    // The first army belongs to the scouted player, whose id matches invPlayerID; the other two
    // are helpers. The last has no troops at all and still counts, which is how "Reinforcements:
    // 2" comes about.
    v.armyData = {{7001, {{80001, 9999}, {20020, 52000}}, {2, 3}}, {5002, {{80005, 1200}}, {1}}, {5003, {}, {}}};
    v.resource = {{357, 52000}, {341, 8000}};
    v.heroData = {{{10003, 2}, 9, 0}};
    // 423 is hidden and 10001 shown, so the last line of the fullest report must be the 12.5%.
    v.buffData = {{423, 0.2}, {10001, 0.125}};
    const MailItem m(mail);
    // Level 0 reads 1: silver unknown, the trap presence of a city.
    const auto one = reportrules::scoutLines(m, 0);
    EXPECT_EQ(rightsOf(one), (std::vector<std::string>{"Count", "52k", "Unknown", "Yes"}));
    // One level more turns the same third line from "Unknown" into the amount of 8,000; the
    // reader's research alone decides, as the mail is the same throughout.
    EXPECT_EQ(rightsOf(reportrules::scoutLines(m, 2))[2], "8k");
    // Level 5: banded troops, the battery with no value, the helpers hidden.
    const auto five = reportrules::scoutLines(m, 5);
    std::vector<std::string> rights = rightsOf(five);
    // 9,999 troops are the most that still read as few.
    EXPECT_EQ(rights[3], "Few");  // the defenders' title
    // The battery's 52,000 would be large if it were taken as a number of traps. Counted as one
    // piece it leaves the title at "Few".
    EXPECT_EQ(rights[5], "Few");  // the traps' title: the battery counts 1
    EXPECT_EQ(rights[6], "");     // the battery row
    EXPECT_EQ(five.back().right, "Unknown");
    // Level 7 shows the helpers' number; 12 reads 10, with the city's bonus.
    const auto seven = rightsOf(reportrules::scoutLines(m, 7));
    EXPECT_NE(std::find(seven.begin(), seven.end(), "Reinforcements: 2"), seven.end());
    // The list kept from level 5 is searched for the same words, so the line is shown to appear
    // between the two levels and not to have been there before.
    EXPECT_EQ(std::find(rights.begin(), rights.end(), "Reinforcements: 2"), rights.end());
    const auto ten = reportrules::scoutLines(m, 12);
    EXPECT_NE(ten.back().title.find("+12.50%"), std::string::npos) << ten.back().title;
    // Whole lines are compared, not only the right column, so research above 10 may change nothing
    // at all in the report.
    EXPECT_EQ(reportrules::scoutLines(m, 12), reportrules::scoutLines(m, 10));
}

// ---- the screens over the demo account ----

template <class T>
void collect(plat::Node* node, std::vector<T*>& out) {
    // Goes through the tree from a node to its children in order, with a parent before what it
    // holds. Tests that read rows by position depend on that order. The cast also takes types
    // derived from T, and an empty pointer ends the branch.
    if (!node) return;
    if (auto* t = dynamic_cast<T*>(node)) out.push_back(t);
    for (const auto& child : node->getChildren()) collect(child.get(), out);
}
template <class T>
std::vector<T*> all(plat::Node* node) {
    // The pointers are borrowed from the tree and are good only while their nodes live; the list
    // must be taken anew after a screen builds or drops rows.
    std::vector<T*> out;
    collect(node, out);
    return out;
}
std::string labelOf(const WidgetStore& w, const char* name) {
    // A name that is missing or not a Text reads as an empty string. A check for an exact text
    // therefore fails cleanly, but an empty answer alone does not say that the label is there.
    auto* t = w.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}

class ReportScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        // The demo account comes first and the mailbox after it. Each test then starts with the
        // mails held, which is why they may read through storedMail without asking for the list.
        loadDemoCity();
        ScreenRegistry::global().clearOpened();
        mgr<MailMgr>().ReqMailList(3);
        bool listed = false;
        // The subscription is kept in a variable so that it lasts until the wait below is over. It
        // writes to a local of this method, so it must not outlive the method either.
        plat::Subscription s = mgr<MailMgr>().addModuleEventListener([&](const MailMgr::MailChanged& e) {
            if (e.op == WholeDefine::OperateType::REFRESHLIST) listed = true;
        });
        ASSERT_TRUE(stepUntil([&] { return listed; }));
    }
    // The registry is global and would carry the screens opened by one test into the next, so it
    // is emptied at both ends.
    void TearDown() override { ScreenRegistry::global().clearOpened(); }

    // Takes either the id of a mail or a whole record under "data". Arguments that name no report
    // give a null pointer, which the tests check before they use the screen.
    std::shared_ptr<MailBattleResultController> openReport(const Record& args) {
        auto opening = MailBattleResultController::openingOf(args);
        if (!opening) return nullptr;
        return testutil::openAsTheStackDoes(kit, MailBattleResultController::create(*opening));
    }
    // Counts what the loopback server received, not what the screen meant to send, so a request
    // still on its way is not in it yet.
    size_t sentOf(int action) const { return receivedFor(gc::CMD_GAME_MAIL, action).size(); }
    std::vector<Record> sentMails(int action) const { return sentBodies(gc::CMD_GAME_MAIL, action, "tutorial.Mail"); }
    // Looks through the windows noted since the list was last emptied. It tells that a window was
    // asked for, not that it is still open, so a test that waits for a second one has to clear the
    // list first.
    bool windowOpened(const std::string& name) const {
        for (const auto& w : feedback.windows)
            if (w.name == name) return true;
        return false;
    }
};

TEST_F(ReportScreens, TheWinOverRexShowsBothSidesItsArmiesInRowsItsFramesAndThenItsSound) {
    // Measured as the game draws them, so the picture kept shows the army
    // cells' values where a player sees them (the kit's narrower measure
    // laid them over their captions' ends).
    testutil::DrawnFonts fonts;
    auto report = openReport({{"mailID", 20062}});
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(labelOf(report->widgets(), "lab_name_my"), "Aurelia");
    EXPECT_EQ(labelOf(report->widgets(), "lab_name_other"), "Rex");
    EXPECT_EQ(labelOf(report->widgets(), "lab_point_other"), "K:2 X:106 Y:94");
    EXPECT_EQ(labelOf(report->widgets(), "lab_power_other"), "Power: 22.4k");
    // One army of ours against three: two locked cells on our side.
    EXPECT_EQ(report->armyRows(), 3u);
    size_t locked = 0;
    for (auto* cell : all<MailArmyLayer>(report.get())) locked += cell->locked();
    EXPECT_EQ(locked, 2u);
    // Won: the food and stone as sent, the wood of 0 left out.
    EXPECT_EQ(report->resourceRows(), 2u);
    auto cells = all<MailResourceCell>(report.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(labelOf(cells[0]->widgets(), "lab_count"), "12k");
    // The main army of Rex: its titan-less batteries, two of three shown.
    const auto armies = all<MailArmyLayer>(report.get());
    const MailArmyLayer* rex = nullptr;
    // The three enemy cells share one name, so the hero's name has to pick out the one of Rex.
    for (auto* a : armies)
        if (a->getName() == "army_enemy" && labelOf(a->widgets(), "lab_hero_name") == "Rex") rex = a;
    ASSERT_NE(rex, nullptr);
    EXPECT_EQ(labelOf(rex->widgets(), "lab_battery_hp_1"), "HP: -3400");
    EXPECT_FALSE(labelOf(rex->widgets(), "lab_battery_name_2").empty());
    // This short form rounds, 2,350 to "2.4k", where percentText cuts.
    EXPECT_EQ(labelOf(rex->widgets(), "lab_army_count"), "2.4k");  // 2,350

    // The head band says the outcome beside its frames.
    EXPECT_EQ(labelOf(report->widgets(), "lab_result"), "Victory");
    // The outcome's frames turn every 0.2 s; the sound comes after 1 s.
    auto frames = all<plat::Sprite>(report.get());
    plat::Sprite* result = nullptr;
    for (auto* f : frames)
        if (f->getName() == "img_result_frames") result = f;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getSpriteFrameName(), "win_0000.png");
    // The steps go just past each mark: 0.21 s for the first turn at 0.2, then 0.41 s for the
    // second at 0.4. Stopping right on a mark would leave the outcome to the rounding of the sums.
    kit.advance(0.21);
    EXPECT_EQ(result->getSpriteFrameName(), "win_0001.png");
    kit.advance(0.2);
    EXPECT_EQ(result->getSpriteFrameName(), "win_0002.png");
    // Only the last sound is looked at, as the opening may have played others before it.
    EXPECT_TRUE(feedback.sounds.empty() || feedback.sounds.back() != "victory");
    // Brings the time since the opening to 1.01 s, just past the second the sound waits for.
    kit.advance(0.6);
    ASSERT_FALSE(feedback.sounds.empty());
    EXPECT_EQ(feedback.sounds.back(), "victory");
    keepPicture("battle_report");
}

// Every text of an army cell stands on the cell's ground, clear of the
// others, and the ground inside its cell, for the fullest armies: a main
// and an allied army, each with a titan and two batteries, on either
// side. An allied army's texts once hung 60 points below its ground.
TEST_F(ReportScreens, AnArmyCellsTextsStandOnItsGroundInEachLanguage) {
    testutil::DrawnFonts fonts;
    // The cells are given this army by its address, so it is declared outside the loops and
    // outlives each of them. Its numbers are long ones, since wide texts are the first to run into
    // each other.
    MailCmd::BattleArmy full;
    full.exp = 123456;
    full.titanID.ObjectID = 24000;
    full.titanLv = 12;
    full.lostHP = 1234567;
    full.batteryDetailPB = {{20020, 34000}, {20021, 12000}, {20020, 500}};
    // The wounded, the dead and the survivors add up to the total: 150,000, 1,500 and 1,848,500
    // make 2,000,000.
    full.totalArmy.total = 2000000;
    full.totalArmy.wounded = 150000;
    full.totalArmy.death = 1500;
    full.totalArmy.survive = 1848500;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        for (int sortIndex : {1, 2})
            for (bool isSelf : {true, false}) {
                // Names the army and the side in each failure below; without it a text's name
                // alone would not say which of the four cells it stood in.
                SCOPED_TRACE(std::to_string(sortIndex) + (isSelf ? " own" : " enemy"));
                auto cell = kit.show(MailArmyLayer::create(&full, false, isSelf, sortIndex));
                const auto* ground = cell->widgets().get("img_bg");
                ASSERT_NE(ground, nullptr);
                const plat::Rect groundBox = testutil::drawnBox(*ground);
                EXPECT_TRUE(testutil::within(testutil::drawnBox(*cell), groundBox));
                std::vector<const plat::ui::Text*> texts;
                for (auto* t : all<plat::ui::Text>(cell.get()))
                    if (t->isEffectivelyVisible() && !t->getString().empty()) texts.push_back(t);
                // The exact number keeps the checks after it honest: a text that was hidden or
                // left empty would otherwise drop out of the list and count as standing well. The
                // main army has one text more than an allied one.
                EXPECT_EQ(texts.size(), sortIndex == 1 ? 19u : 18u);
                for (size_t i = 0; i < texts.size(); ++i) {
                    const plat::Rect box = testutil::drawnBox(*texts[i]);
                    EXPECT_TRUE(testutil::within(groundBox, box)) << texts[i]->getName();
                    // Starts after i, so each pair is compared once and no text with itself: 19
                    // texts make 171 pairs.
                    for (size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_TRUE(testutil::apart(box, testutil::drawnBox(*texts[j])))
                            << texts[i]->getName() << " and " << texts[j]->getName();
                }
                // Taken away before the next one is shown, so that the cells do not pile up in the
                // kit.
                cell->removeFromParent();
            }
    });
}

// The report's army rows: each side's ground inside the row, the two apart,
// the own side's on the side the head shows ours, the right in Arabic (one
// army of ours against Rex's three).
TEST_F(ReportScreens, EachRowHoldsBothGroundsApartInEachLanguage) {
    testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        // Opened anew for each language, so its texts and its sides are laid out under the
        // language being tried.
        auto report = openReport({{"mailID", 20062}});
        ASSERT_NE(report, nullptr);
        kit.advance(1);
        auto* list = dynamic_cast<plat::ui::ScrollView*>(report->findDescendantByName("list_battle"));
        ASSERT_NE(list, nullptr);
        list->jumpToBottom();
        kit.advance(0.1);
        keepPicture("battle_report_rows_" + code);
        auto* ownName = report->widgets().get("lab_name_my");
        auto* enemyName = report->widgets().get("lab_name_other");
        ASSERT_TRUE(ownName && enemyName);
        // The side is read from where the names are drawn, not from the layout's numbers. The rows
        // below are then held to the same answer, so the head and the rows cannot be mirrored
        // apart from each other.
        const bool oursAtLeft = testutil::drawnBox(*ownName).minX() < testutil::drawnBox(*enemyName).minX();
        EXPECT_EQ(oursAtLeft, code != "ar");
        size_t rows = 0;
        for (auto* row : all<plat::Node>(report.get())) {
            // The rows have no type of their own to search by, so all nodes are gathered and
            // picked by name.
            if (row->getName() != "row_army") continue;
            ++rows;
            auto* own = dynamic_cast<MailArmyLayer*>(row->getChildByName("army_own"));
            auto* enemy = dynamic_cast<MailArmyLayer*>(row->getChildByName("army_enemy"));
            // Both cells must be there in every row, also in the two rows where our side has no
            // army: its place is held by a locked cell.
            ASSERT_TRUE(own && enemy);
            const plat::Rect ownGround = testutil::drawnBox(*own->widgets().get("img_bg"));
            const plat::Rect enemyGround = testutil::drawnBox(*enemy->widgets().get("img_bg"));
            const plat::Rect rowBox = testutil::drawnBox(*row);
            EXPECT_TRUE(testutil::within(rowBox, ownGround)) << rows;
            EXPECT_TRUE(testutil::within(rowBox, enemyGround)) << rows;
            EXPECT_TRUE(testutil::apart(ownGround, enemyGround)) << rows;
            EXPECT_EQ(ownGround.minX() < enemyGround.minX(), oursAtLeft) << rows;
        }
        // Without this count the loop would pass on a report that has no rows.
        EXPECT_EQ(rows, 3u);
        report->removeFromParent(true);
    });
}

// A lost battle says so in the band, in red, beside the lost frames.
TEST_F(ReportScreens, ALostBattleSaysDefeatBesideItsFrames) {
    // The report is opened from a record handed over whole, not from the mailbox. It holds little
    // but the defeat, so the band must not need names or armies.
    auto report = openReport(
        {{"data", {{"mailID", 9}, {"mailType", 2}, {"messageType", 11}, {"battleResult", {{"win", false}}}}}});
    ASSERT_NE(report, nullptr);
    auto* word = report->widgets().get<plat::ui::Text>("lab_result");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getString(), "Defeat");
    EXPECT_EQ(word->getTextColor().r, 230);
    plat::Sprite* result = nullptr;
    for (auto* f : all<plat::Sprite>(report.get()))
        if (f->getName() == "img_result_frames") result = f;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getSpriteFrameName(), "lost_0000.png");
}

// A report of many armies builds the rows near the view: a screenful at
// the opening, more each time the list reaches its end, before the buttons.
TEST_F(ReportScreens, ARowOfArmiesIsBuiltAsTheListComesNearIt) {
    Record armies = Record::array();
    // The same twenty armies go to both sides. They pair up row by row, so the report has 20 rows,
    // not 40.
    for (int i = 0; i < 20; ++i)
        armies.push_back({{"id", 7000 + i}, {"troops", Record::array({{{"key", 10001}, {"value", 5}}})}});
    auto report = openReport({{"data",
                               {{"mailID", 9},
                                {"mailType", 2},
                                {"messageType", 11},
                                {"battleResult", {{"atkArmyList", armies}, {"defArmyList", armies}}}}}});
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->armyRows(), 20u);
    EXPECT_EQ(report->builtArmyRows(), MailBattleResultController::kArmyRowsAtOnce);
    // Reads the names from the list's items in their order, which is the order on the screen. The
    // check on the buttons is worth something only because of that.
    auto rowNames = [&] {
        std::vector<std::string> names;
        for (auto* list : all<UIListView>(report.get()))
            for (const auto& item : list->getItems())
                for (const auto& child : item->getChildren()) names.push_back(child->getName());
        return names;
    };
    for (size_t built = MailBattleResultController::kArmyRowsAtOnce; built < 20;) {
        report->onScrolledToBottom();
        // The last step may be a short one, so the expected number is held at 20. Written this way
        // the test does not depend on how many rows make up a step.
        built = std::min<size_t>(20, built + MailBattleResultController::kArmyRowsAtOnce);
        EXPECT_EQ(report->builtArmyRows(), built);
    }
    // One more call at the end of the list must neither add a row nor build one twice; the count
    // by name below would show a double.
    report->onScrolledToBottom();
    EXPECT_EQ(report->builtArmyRows(), 20u);
    const auto names = rowNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "row_army"), 20);
    ASSERT_FALSE(names.empty());
    const auto buttons = std::find(names.begin(), names.end(), "row_buttons");
    // Has to stop the test here: with no buttons found, the search after it would run over nothing
    // and pass.
    ASSERT_NE(buttons, names.end());
    EXPECT_EQ(std::find(buttons, names.end(), "row_army"), names.end()) << "the buttons follow every army";
}

TEST_F(ReportScreens, AReportClosedWithinASecondPlaysNoSound) {
    auto report = openReport({{"mailID", 20063}});
    ASSERT_NE(report, nullptr);
    // Lost to a monster: the food lost stands as sent, not red.
    auto cells = all<MailResourceCell>(report.get());
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(labelOf(cells[0]->widgets(), "lab_count"), "1.5k");
    kit.advance(0.5);
    EXPECT_TRUE(report->soundPending());
    // Leaving the screen must be enough to stop the sound. The test still holds the report through
    // its own pointer, so the object lives on and its destruction cannot be what stops it.
    report->removeFromParent(true);
    // Drops what the opening may have played. The clock then goes to 1.5 s, past the moment the
    // sound was due.
    feedback.sounds.clear();
    kit.advance(1);
    EXPECT_TRUE(feedback.sounds.empty());
}

TEST_F(ReportScreens, TheRecordIsAskedForOnceWithoutItsTurretsAndReplayed) {
    auto report = openReport({{"mailID", 20062}});
    ASSERT_NE(report, nullptr);
    report->btnRecordClick();
    // The second tap comes before any answer, so the request already on its way has to hold it
    // back.
    report->btnRecordClick();
    ASSERT_TRUE(stepUntil([] { return mgr<MailMgr>().storedMail(20062)->battleRecordDataBack_; }));
    EXPECT_EQ(sentOf(gc::CTS_MAIL_GET_MAIL_BATTLERECORD), 1u);
    const auto& record = mgr<MailMgr>().storedMail(20062)->battleResult_.allBattleRecordList;
    ASSERT_FALSE(record.records.empty());
    for (const auto& entry : record.records[0].BattleRecordList) {
        // The turret's kind is left out in both places, from the armies of an entry and from the
        // moves of its rounds. One of them alone would leave a move by a troop that the replay has
        // no army for.
        for (const auto& row : entry.armyDataList) EXPECT_NE(row.troopID, 20020);
        for (const auto& part : entry.roundData)
            for (const auto& a : part.recordList) EXPECT_NE(a.troopID, 20020);
    }
    EXPECT_TRUE(mgr<FightMgr>().hasBattle());
    // Held now: a later tap replays it without asking.
    report->btnRecordClick();
    EXPECT_EQ(sentOf(gc::CTS_MAIL_GET_MAIL_BATTLERECORD), 1u);
}

TEST_F(ReportScreens, TheShareWaitsForRexsRecordThenSendsABCRexAndRexStrikesBack) {
    // Empties the cache of players so that Rex is unknown when the report opens; a record left in
    // it would let the first tap send at once.
    mgr<OtherMgr>().clearData();
    auto report = openReport({{"mailID", 20062}});
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->shareOffered());
    // His record is asked for, not in yet: nothing goes out.
    report->btnShareClick();
    EXPECT_EQ(sentOf(gc::CTS_SHARE_MAIL), 0u);
    ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetPlayerDataNotRequest(7001) != nullptr; }));
    report->btnShareClick();
    ASSERT_TRUE(waitForRequests(gc::CMD_GAME_MAIL, gc::CTS_SHARE_MAIL, 1));
    ASSERT_TRUE(stepUntil([&] { return windowOpened("WindowWithALabel"); }));
    const auto shared = sentMails(gc::CTS_SHARE_MAIL);
    ASSERT_EQ(shared.size(), 1u);
    // The share uses the fields of a mail for its own ends: the title carries the enemy's name,
    // "err" the result and "sender" the enemy's id. They are the values of shareFields for a won
    // attack on Rex of ABC.
    EXPECT_EQ(shared[0]["title"], "ABCRex");
    EXPECT_EQ(shared[0]["err"], WF::attack_win + 10);
    EXPECT_EQ(shared[0]["sender"], 7001);
    // The new battle report comes with its banner.
    ASSERT_TRUE(stepUntil([] { return mgr<MailMgr>().storedMail(20070) != nullptr; }));
    ASSERT_TRUE(windowOpened("BattleCoursePopView"));
    // The player's own report from his chat line offers no share.
    auto own = openReport({{"mailID", 20062}, {"sharer", mgr<PlayerMgr>().GetPlayerid()}, {"isShared", true}});
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->shareOffered());
}

// The report opens before the opposing player's record is in: his portrait
// is drawn when the cache brings it, as his name is at once.
TEST_F(ReportScreens, TheOpposingPlayersPortraitIsDrawnWhenHisRecordComes) {
    // With Rex still in the cache the portrait would be right from the start, and nothing would
    // show that it is drawn later.
    mgr<OtherMgr>().clearData();
    auto report = openReport({{"mailID", 20062}});
    ASSERT_NE(report, nullptr);
    auto* head = report->widgets().get<plat::ui::ImageView>("img_head_other");
    ASSERT_NE(head, nullptr);
    const std::string empty = head->getImage();
    ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetPlayerDataNotRequest(7001) != nullptr; }));
    kit.stepFrames(1);
    const std::string rex = PlayerLT::GetIcon(mgr<OtherMgr>().GetPlayerDataNotRequest(7001)->icon);
    // Makes sure that the two pictures differ, or the check after it would pass without anything
    // having been drawn.
    EXPECT_NE(empty, rex);
    EXPECT_EQ(head->getImage(), rex);
    // A record of another player leaves it as it is.
    mgr<OtherMgr>().updatePlayerName("Brannoc", 5002);
    EXPECT_EQ(head->getImage(), rex);
}

TEST_F(ReportScreens, ARefusedShareSaysWhy) {
    auto report = openReport({{"mailID", 20063}});
    ASSERT_NE(report, nullptr);
    // Emptied first, so that the wait ends on the share's own answer and not on an older tip.
    tips.tips.clear();
    // The enemy is a monster and needs no player's record, so the first tap sends. The request
    // does go out, with 0 as the sender and the monster's id as the title; the refusal comes with
    // the answer.
    report->btnShareClick();
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_FALSE(windowOpened("WindowWithALabel"));
    const auto shared = sentMails(gc::CTS_SHARE_MAIL);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0]["sender"], 0);
    EXPECT_EQ(shared[0]["title"], "30503");
}

TEST_F(ReportScreens, TheDetailShowsTheBonusAfterTheFirstHeadAndRowsInSteps) {
    auto mail = mgr<MailMgr>().GetMailItem(20062);
    ASSERT_NE(mail, nullptr);
    BattleDetailController::Params own;
    own.mail = mail;
    auto detail = testutil::openAsTheStackDoes(kit, BattleDetailController::create(own));
    EXPECT_EQ(detail->shownRows(), 4u);
    EXPECT_EQ(all<MailHeroSkillItem>(detail.get()).size(), 2u);
    auto tables = all<NewStyleTable>(detail.get());
    ASSERT_EQ(tables.size(), 1u);
    // The two bonuses are written by percentText, which is why the second reads "12.34%".
    ASSERT_EQ(tables[0]->rowCount(), 2u);
    EXPECT_EQ(tables[0]->cell(0, 1)->getString(), "5%");
    EXPECT_EQ(tables[0]->cell(1, 1)->getString(), "12.34%");
    keepPicture("battle_detail");
    // Rex's side defended: his infantry group gives four lines.
    BattleDetailController::Params enemy = own;
    // The copy keeps the mail and turns only the side. A defender's group of five entries gives
    // four lines, as suffix 5 is for attackers.
    enemy.own = false;
    enemy.attacking = false;
    EXPECT_EQ(BattleDetailController::create(enemy)->bonus().lines.size(), 4u);

    // Two armies of six kinds each: 7 rows, then 5, then 2.
    MailCmd::Mail bigMail;
    bigMail.mailID = 1;
    bigMail.messageType = WholeDefine::MessageType::MAIL_BATTLE_RESULT;
    bigMail.battleResult.atkArmyList = {armyOf(5001, 6, 10000), armyOf(5002, 6)};
    auto big = std::make_shared<MailItem>(bigMail);
    // This mail is put together by hand, so its armies are prepared here, on the item's own list,
    // before the detail reads them.
    MailItem::DealWithArmy(big->battleResult_.atkArmyList);
    BattleDetailController::Params p;
    p.mail = big;
    auto steps = testutil::openAsTheStackDoes(kit, BattleDetailController::create(p));
    std::vector<size_t> shown{steps->shownRows()};
    // Two steps reach the end and the third must change nothing: 7 rows are the first head and its
    // six kinds, 12 are five more, and 14 are all there is.
    for (int i = 0; i < 3; ++i) {
        steps->onScrolledToBottom();
        shown.push_back(steps->shownRows());
    }
    EXPECT_EQ(shown, (std::vector<size_t>{7, 12, 14, 14}));
    EXPECT_EQ(all<BattleDetailItem>(steps.get()).size(), 14u);
}

TEST_F(ReportScreens, TheBannerGoesAfterThreeSecondsOrOnAnyRecordAndReplaysItsOwnWhenTapped) {
    auto mail = mgr<MailMgr>().storedMail(20062);
    auto banner = BattleCoursePopView::create(mail, true);
    kit.show(banner);
    EXPECT_NE(banner->text()->getString().find("Rex"), std::string::npos);
    // Stops just short of the three seconds; the next step goes to 3.1 s, past them.
    kit.advance(2.9);
    EXPECT_FALSE(banner->closed());
    kit.advance(0.2);
    EXPECT_TRUE(banner->closed());

    // A record of another mail closes it without a replay.
    auto other = BattleCoursePopView::create(mail, true);
    kit.show(other);
    // Sent by hand with another mail's id. The banner closes on any record that comes in, but only
    // its own may start the replay, so no battle must be held after this.
    mgr<MailMgr>().dispatchEvent(MailMgr::BattleRecordDataBack{20021, 0});
    EXPECT_TRUE(other->closed());
    EXPECT_FALSE(mgr<FightMgr>().hasBattle());

    // Its own, asked by a tap, replays.
    auto tapped = BattleCoursePopView::create(mail, true);
    kit.show(tapped);
    tapButton(tapped.get());
    // The tap asks for the record, and it is the answer that closes the banner, so the wait is on
    // the closing and not on a time.
    ASSERT_TRUE(stepUntil([&] { return tapped->closed(); }));
    EXPECT_EQ(sentOf(gc::CTS_MAIL_GET_MAIL_BATTLERECORD), 1u);
    EXPECT_TRUE(mgr<FightMgr>().hasBattle());
    // Without troops on both sides a tap asks nothing.
    auto idle = BattleCoursePopView::create(mail, false);
    kit.show(idle);
    idle->onTapped();
    EXPECT_EQ(sentOf(gc::CTS_MAIL_GET_MAIL_BATTLERECORD), 1u);
}

// The banner stands clear of the main screen's recommended-task strip: its
// line and its background start above the strip's top.
TEST_F(ReportScreens, TheBannerLeavesTheTaskStripClear) {
    auto strip = kit.show(EmpireRecommendTaskCell::create());
    // Placed at the height the main screen itself uses, so a move of the strip there is felt here.
    strip->setPosition(0, mainscreen::kTaskStripY);
    auto banner = kit.show(BattleCoursePopView::create(mgr<MailMgr>().storedMail(20062), true));
    const plat::Rect under = testutil::drawnBox(*strip);
    for (const char* name : {"lab_battle", "img_banner_bg", "img_march", "img_arrow"}) {
        auto* part = banner->getChildByName(name);
        ASSERT_NE(part, nullptr) << name;
        // Half a point is allowed for the rounding of drawn boxes.
        EXPECT_GE(testutil::drawnBox(*part).minY(), under.maxY() - 0.5f) << name;
    }
    // The line stands on its band, across the banner.
    const plat::Rect band = testutil::drawnBox(*banner->getChildByName("img_banner_bg"));
    const plat::Rect line = testutil::drawnBox(*banner->text());
    EXPECT_LE(band.minX(), line.minX());
    EXPECT_GE(band.maxX(), line.maxX());
    EXPECT_GE(band.size.height, 100) << "as high as the line's box, near enough";
    // Between its icon and its arrow, under neither.
    for (const char* name : {"img_march", "img_arrow"}) {
        const plat::Rect mark = testutil::drawnBox(*banner->getChildByName(name));
        // Either side will do, as long as the mark and the line do not overlap; the test does not
        // fix which mark stands on which side.
        EXPECT_TRUE(mark.maxX() <= line.minX() || line.maxX() <= mark.minX())
            << name << " " << mark.minX() << ".." << mark.maxX() << ", line " << line.minX() << ".." << line.maxX();
    }
}

TEST_F(ReportScreens, TheWarningReadsTheCitysWatchtowerAndACityNotHeldGetsTheNotice) {
    auto warning = testutil::openAsTheStackDoes(kit, MailEarlywarnController::create(20066));
    // Level 17 is the first with exact counts. That is why the rows below show sums such as "2k"
    // and not "Few".
    EXPECT_EQ(warning->shownLevel(), 17);
    std::vector<std::string> rights;
    for (auto* row : all<ContentLayer>(warning.get())) rights.push_back(labelOf(row->widgets(), "lab_right"));
    // 1,500 and 500 of one kind, 999 of another; the hero marching.
    EXPECT_EQ(rights, (std::vector<std::string>{"2k", "999", "March"}));
    keepPicture("early_warning");
    // Emptied so that the line looked for at the end must come from the second warning.
    log.clear();
    auto elsewhere = testutil::openAsTheStackDoes(kit, MailEarlywarnController::create(20067));
    // A city that is not held gives the level 0, which is the lowest tier: the screen then shows
    // its one message and no rows of troops.
    EXPECT_EQ(elsewhere->shownLevel(), 0);
    auto heads = all<MailMessageLayere>(elsewhere.get());
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(labelOf(heads[0]->widgets(), "lab_content"), "Troops are marching to your base");
    EXPECT_TRUE(log.contains("does not hold"));
}

TEST_F(ReportScreens, ARefusedDeleteOfTheScoutReportSaysWhyAndKeepsIt) {
    auto scout = testutil::openAsTheStackDoes(kit, MailInvestigateController::create(20065));
    EXPECT_FALSE(all<TitleLayer>(scout.get()).empty());
    // The player's own scouts wrote it: its title names a report, not the
    // player as the one scouted (the notice of being scouted shares the key).
    EXPECT_EQ(scout->title(), "Scout Report");
    keepPicture("scout_report");
    tips.tips.clear();
    scout->btnDeleteClick();
    // The answer to the delete has come once there is a tip, so the mail is looked for only after
    // that. Before it, a mail still in store would prove nothing.
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_NE(mgr<MailMgr>().storedMail(20065), nullptr);
}

// The ransom demand opened before the cache holds the captor names him
// "Unknown" and writes the demand again with his name once the cache answers.
TEST_F(ReportScreens, TheRansomDemandNamesItsCaptorOnceTheCacheAnswers) {
    mgr<OtherMgr>().clearData();
    auto ransom = testutil::openAsTheStackDoes(kit, MailBeBlackmailController::create(20068));
    // The message is found once and read again after the answer. That works because the demand is
    // written anew into the same layer; if the screen built a new one, this pointer would have to
    // be fetched again.
    auto heads = all<MailMessageLayere>(ransom.get());
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NE(labelOf(heads[0]->widgets(), "lab_content").find("Unknown"), std::string::npos);
    ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetPlayerDataNotRequest(7001) != nullptr; }));
    const std::string demand = labelOf(heads[0]->widgets(), "lab_content");
    EXPECT_NE(demand.find("Rex"), std::string::npos) << demand;
    EXPECT_EQ(demand.find("Unknown"), std::string::npos) << demand;
}

TEST_F(ReportScreens, TheTroopLossesNoticeAndRansomScreensListTheirRows) {
    auto losses = testutil::openAsTheStackDoes(kit, MailTroopDeathController::create(20069));
    std::vector<std::string> rights;
    for (auto* row : all<ContentLayer>(losses.get())) rights.push_back(labelOf(row->widgets(), "lab_right"));
    // The count of 0 has no row; the level of 0 reads 1.
    EXPECT_EQ(rights, (std::vector<std::string>{"12.5k", "600"}));
    auto rows = all<ContentLayer>(losses.get());
    ASSERT_NE(rows[0]->levelLabel(), nullptr);
    // The label comes back as a more general type, so it is cast before its text can be read.
    EXPECT_EQ(static_cast<plat::Label*>(rows[0]->levelLabel())->getString(), "Lv.1");
    auto ransom = testutil::openAsTheStackDoes(kit, MailBeBlackmailController::create(20068));
    EXPECT_EQ(all<MailBlackmailLayer>(ransom.get()).size(), 1u);
    // The daily supplies: collect, then the button deletes.
    auto notice = testutil::openAsTheStackDoes(kit, MailNoticeController::create(20019));
    ASSERT_NE(notice->button(), nullptr);
    EXPECT_EQ(notice->button()->getButtonLabel()->getString(), "Collect");
    notice->btnActionClick();
    // The button turns only when the server's answer is in, so the test waits for its new text and
    // does not read it right after the click.
    ASSERT_TRUE(stepUntil([&] { return notice->button()->getButtonLabel()->getString() == "Delete"; }));
}

// A stock mail's notice shows the text its record composed from the title,
// the default text for a title with no text of its own, as its mailbox row
// does: the demo's mail titled "103" has one, a mail pushed titled "97" none.
TEST_F(ReportScreens, AStockMailsNoticeFallsBackToTheDefaultTextAsItsRowDoes) {
    const std::string fallback = i18nText("mail_unknown");
    // Looks through both kinds of text widget for the exact wording, so the notice is free to use
    // either.
    const auto shown = [](plat::Node* screen, const std::string& text) {
        for (auto* t : all<plat::ui::Text>(screen))
            if (t->getString() == text) return true;
        for (auto* l : all<plat::Label>(screen))
            if (l->getString() == text) return true;
        return false;
    };
    pushAndWait(
        {{"cmd", "CMD_GAME_MAIL"},
         {"action", "STC_NOTICE_NEW_MAIL"},
         {"pbtype", "tutorial.MailList"},
         {"record",
          {{"mail",
            Record::array(
                {{{"mailID", 20901}, {"mailType", 3}, {"messageType", 30}, {"mailStatus", 2}, {"title", "97"}}})}}}});
    ASSERT_TRUE(stepUntil([] { return mgr<MailMgr>().GetMailItem(20901) != nullptr; }));
    struct Case {
        int64_t mailID;
        std::string text;
    };
    for (const Case& c : {Case{20018, i18nText("mail_send_item_desc_103")}, Case{20901, fallback}}) {
        SCOPED_TRACE(c.mailID);
        // An empty text would be found in any blank label, and the last check would pass without
        // the notice showing a thing.
        ASSERT_FALSE(c.text.empty());
        auto item = mgr<MailMgr>().GetMailItem(c.mailID);
        ASSERT_NE(item, nullptr);
        // The same text is checked where it is composed, where the notice picks it and where the
        // screen draws it, so a failure tells at which of the three it went wrong.
        EXPECT_EQ(item->content_, c.text);
        EXPECT_EQ(MailNoticeController::noticeText(*item), c.text);
        auto notice = testutil::openAsTheStackDoes(kit, MailNoticeController::create(c.mailID));
        EXPECT_TRUE(shown(notice.get(), c.text));
    }
    // A title with a text of its own shows that text.
    MailCmd::Mail own;
    own.mailID = 2;
    own.messageType = WholeDefine::MessageType::MAIL_SEND_DEFAULT_ITEM;
    MailItem m(own);
    m.setExtProperty();
    EXPECT_EQ(MailNoticeController::noticeText(m), i18nText("mail_send_item_desc_"));
}

TEST_F(ReportScreens, BattleRecordsAreKeptForTheNewestFetchedMailsOnly) {
    auto& mails = mgr<MailMgr>();
    const auto reports = MailLogic::GetMailList(WholeDefine::MailType::BATTLE_MAIL);
    std::vector<int64_t> ids;
    // Takes one report more than the manager keeps, and passes over the battle mails that are not
    // results.
    for (size_t i = 0; i < reports.size() && ids.size() < MailMgr::kRecordsKept + 1; ++i)
        if (mails.storedMail(reports.idAt(i))->messageType_ == WholeDefine::MessageType::MAIL_BATTLE_RESULT)
            ids.push_back(reports.idAt(i));
    ASSERT_EQ(ids.size(), MailMgr::kRecordsKept + 1);
    // One after the other, each waited for, so the order of fetching is certain: ids[0] is the
    // oldest fetched and the one to go. The age of the mails themselves plays no part.
    for (int64_t id : ids) {
        EXPECT_TRUE(mails.GetMailBattleRecord(id));
        ASSERT_TRUE(stepUntil([&] { return mails.storedMail(id)->battleRecordDataBack_; }));
    }
    EXPECT_EQ(mails.recordsHeld(), MailMgr::kRecordsKept);
    // Dropping a record has to take back the flag along with the data. With the flag left up, the
    // manager would hold the record to be there and not ask for it again.
    EXPECT_FALSE(mails.storedMail(ids[0])->battleRecordDataBack_);
    EXPECT_TRUE(mails.storedMail(ids[0])->battleResult_.allBattleRecordList.records.empty());
    EXPECT_TRUE(mails.storedMail(ids[1])->battleRecordDataBack_);
    // The dropped one is asked again when opened.
    EXPECT_TRUE(mails.GetMailBattleRecord(ids[0]));
    // One request for each report and one more for the dropped report.
    EXPECT_TRUE(waitForRequests(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_MAIL_BATTLERECORD, ids.size() + 1));
}

TEST_F(ReportScreens, ASharedReportsRecordIsAskedBySharerAndIdAndKeptOnTheSharedCopy) {
    auto& mails = mgr<MailMgr>();
    // Mind the order of the two ids: getSharedMail and GetMailBattleRecord take the mail first and
    // the sharer second, while sharedMail takes the sharer first.
    mails.getSharedMail("31001", "5002");
    ASSERT_TRUE(stepUntil([&] { return mails.sharedMail(5002, 31001) != nullptr; }));
    ASSERT_TRUE(windowOpened(MailMgr::kBattleReportScreen));
    EXPECT_EQ(feedback.windows.back().args["sharer"], 5002);
    EXPECT_TRUE(mails.GetMailBattleRecord(31001, 5002));
    // False means that nothing new was sent, here because the first request is still on its way.
    EXPECT_FALSE(mails.GetMailBattleRecord(31001, 5002));
    ASSERT_TRUE(stepUntil([&] { return mails.sharedMail(5002, 31001)->battleRecordDataBack_; }));
    const auto asked = sentMails(gc::CTS_MAIL_GET_MAIL_BATTLERECORD);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["receiver"], Record({5002}));
    // The shared copy is kept apart and must not turn up among the player's own mails.
    EXPECT_EQ(mails.storedMail(31001), nullptr);
    // In: asked no more, told at once.
    int told = 0;
    plat::Subscription s = mgr<MailMgr>().addEventListener([&](const MailMgr::BattleRecordDataBack& e) {
        if (e.mailID == 31001 && e.sharer == 5002) ++told;
    });
    EXPECT_FALSE(mails.GetMailBattleRecord(31001, 5002));
    // No step of the clock lies between the call and this check, so a record already held is
    // announced within the call itself.
    EXPECT_EQ(told, 1);
    // A fetched copy opens without asking again.
    feedback.windows.clear();
    mails.getSharedMail("31001", "5002");
    EXPECT_TRUE(windowOpened(MailMgr::kBattleReportScreen));
    EXPECT_EQ(receivedFor(gc::CMD_GAME_MAIL, gc::CTS_GET_SHARE_MAIL).size(), 1u);
    // A record nobody asked for is dropped with a log line.
    log.clear();
    // Nothing has asked for this mail's record. The push must change no mail and leave only a line
    // in the log.
    pushAndWait({{"cmd", gc::CMD_GAME_MAIL},
                 {"action", gc::STC_MAIL_GET_MAIL_BATTLERECORD_BACK},
                 {"pbtype", "tutorial.Mail"},
                 {"record", {{"mailID", 424242}}}});
    EXPECT_TRUE(log.contains("no request waits"));
}

}  // namespace
}  // namespace mailtest
