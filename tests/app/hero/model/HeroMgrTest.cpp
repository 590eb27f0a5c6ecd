// The hero manager and its rules: the events a hero row fires and their
// order, the heroes' bonus over post lists with the active-talent rule, the
// skill check, and the replies over loopback (tips, toasts, the waiting
// indicator, the ransom push with and without the demander cached).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/Mgr.h"
#include "app/command/items/itemcentercmd.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Queues.h"
#include "app/hero/model/HeroesFixture.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/hero/HeroEquipment.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "platform/core/Record.h"

namespace {

using plat::Record;
using varo::HeroMgr;
using varo::mgr;
using varo::ObjectIdPair;
namespace Post = varo::WholeDefine::City_Position;

// These rows go straight to AddData and UpdateData, without a server. Star 1 makes the hero a
// recruited one, since locked heroes stand at star 0. Everything else keeps its default, and a
// test changes only the fields it is about.
varo::itemcentercmd::StoreEntry heroEntry(ObjectIdPair id, int64_t lv) {
    varo::itemcentercmd::StoreEntry e;
    e.objectid = id;
    e.Count = 1;
    e.heroData.baseProperty.lv = lv;
    e.heroData.baseProperty.star = 1;
    return e;
}

// The slot carries a timer with 60 of 60 seconds left and exactly one bonus, so a test can foresee
// the sum. The queueCate argument says what the timer is for, and that is what decides whether an
// active talent counts.
varo::HeroCmd::TalentSlot talentSlot(int64_t talent, int64_t queueCate, int64_t property, double value) {
    varo::HeroCmd::TalentSlot slot;
    slot.index = talent;
    slot.timeInfo.timeID = 8802;
    slot.timeInfo.remaining = 60;
    slot.timeInfo.interval = 60;
    slot.timeInfo.queueCate = queueCate;
    slot.hasBattleData = true;
    slot.buffList = {{property, value}};
    return slot;
}

// The fixture puts a current city in place before any hero is added, because a hero's post is not
// kept in the hero's row but looked up in the city's position list.
class HeroMgrTest : public heroes::HeroesFixture {
protected:
    HeroMgrTest() {
        varo::CityItem city(30001);
        city.setBuilding(20000, 1, 10);
        mgr<varo::CityMgr>().SetCurrentCityItem(std::move(city));
    }
    // This is a reference to the manager's own city, so what a test writes to positionList_ is
    // what GetPosition reads afterwards.
    varo::CityItem& city() { return *mgr<varo::CityMgr>().GetCurrentCityItem(); }
    // The texts come in the order the tips were shown, which lets a test compare the whole
    // sequence at once.
    std::vector<std::string> tipTexts() const {
        std::vector<std::string> out;
        for (const auto& t : shown.tips.tips) out.push_back(t.content);
        return out;
    }
};

// Listeners to the rise may want to compare the old level with the new one, so LEVELUP has to fire
// while the record still holds the old level. CHANGE follows it in every case.
TEST_F(HeroMgrTest, ARowRisingFromLevelTwoAnnouncesTheRiseBeforeItIsTaken) {
    auto& heroes = mgr<HeroMgr>();
    struct Case {
        int64_t from;
        int64_t to;
        std::vector<std::string> heard;
    };
    // Going from 1 to 3 is a rise but starts below level 2, so it gives only CHANGE. The same
    // holds for 3 to 3, where nothing rises. Only 2 to 3 gives both events.
    for (const Case& c :
         {Case{1, 3, {"CHANGE 3"}}, Case{2, 3, {"LEVELUP 3 (record at 2)", "CHANGE 3"}}, Case{3, 3, {"CHANGE 3"}}}) {
        // The starting row is added before the listener exists, so its own CHANGE does not end up
        // in the list.
        heroes.AddData(heroEntry({10000, 7}, c.from));
        std::vector<std::string> heard;
        plat::Subscription sub = heroes.addModuleEventListener([&](const HeroMgr::HeroChanged& e) {
            std::string line = e.op + " " + std::to_string(e.level);
            // The listener looks the record up during the event. If the row had already been
            // taken, this would read 3 and not 2.
            if (e.op == "LEVELUP") line += " (record at " + std::to_string(heroes.GetHeroItemByID(10000)->lv_) + ")";
            heard.push_back(line);
        });
        heroes.UpdateData(heroEntry({10000, 7}, c.to));
        EXPECT_EQ(heard, c.heard) << c.from << " -> " << c.to;
    }
    // A library row never announces a rise.
    std::vector<std::string> ops;
    plat::Subscription sub = heroes.addModuleEventListener([&](const HeroMgr::HeroChanged& e) { ops.push_back(e.op); });
    // The record stands at 3 after the loop and this row brings 9, yet only CHANGE is heard,
    // because AddData does not compare levels the way UpdateData does.
    heroes.AddData(heroEntry({10000, 7}, 9));
    EXPECT_EQ(ops, (std::vector<std::string>{"CHANGE"}));
    // A row of a hero the tables lack is logged and skipped.
    heroes.AddData(heroEntry({19999, 1}, 3));
    // The lookup must give null, so the unknown row may not leave a half-made record behind.
    EXPECT_EQ(heroes.GetHeroItemByID(19999), nullptr);
    EXPECT_TRUE(log.contains("hero 19999 is not in the hero tables"));
}

// Refresh does not leave the manager without heroes: a hero known to the tables is there again as
// a fresh record. What goes is the player's own data, such as the level and the instance id.
TEST_F(HeroMgrTest, AGameStartEmptiesTheHeroesAndKeepsTheListeners) {
    auto& heroes = mgr<HeroMgr>();
    int heard = 0;
    plat::Subscription sub = heroes.addModuleEventListener<HeroMgr::HeroChanged>([&] { ++heard; });
    heroes.AddData(heroEntry({10000, 7}, 12));
    heroes.Refresh();
    ASSERT_NE(heroes.GetHeroItemByID(10000), nullptr);
    // The level is back from 12 to 1 and the instance id from 7 to 0, so nothing of the added row
    // survives.
    EXPECT_EQ(heroes.GetHeroItemByID(10000)->lv_, 1);
    EXPECT_EQ(heroes.GetHeroItemByID(10000)->PrivateID_, 0);
    heroes.AddData(heroEntry({10000, 7}, 12));
    // One event came from each AddData and none from Refresh. The second also proves that the
    // listener was still attached after the restart.
    EXPECT_EQ(heard, 2);
}

// Two lists are compared over the same four heroes. The captured one has the most stars, so it
// leads the list that sorts by stars alone and falls back in the one that puts free heroes first.
TEST_F(HeroMgrTest, HeroListsComeByStarAndFreeHeroesFirst) {
    auto& heroes = mgr<HeroMgr>();
    const auto add = [&](int64_t oid, int64_t star, int64_t state) {
        auto e = heroEntry({oid, 1}, 5);
        e.heroData.baseProperty.star = star;
        e.heroData.baseProperty.state = state;
        heroes.AddData(e);
    };
    using namespace varo::StateDefine::HeroState;
    // The heroes are added out of order on purpose, so a list that merely kept the order of
    // arrival would fail.
    add(10003, 3, Idle);
    add(10001, 3, Idle);
    add(10002, 5, BeCaptured);
    add(10004, 1, Idle);
    const auto ids = [](const std::vector<const varo::HeroItem*>& list, size_t n) {
        std::vector<int64_t> out;
        // The length is checked as well as n, so a list that is too short shows up as a failed
        // comparison and not as a read past its end.
        for (size_t i = 0; i < n && i < list.size(); ++i) out.push_back(list[i]->ObjectID_);
        return out;
    };
    // Stars count downwards, 5, 3, 3, 1, and the tie at 3 goes to the lower id, 10001 before
    // 10003. Being captured makes no difference here.
    EXPECT_EQ(ids(heroes.GetSelfHeroItemList(), 4), (std::vector<int64_t>{10002, 10001, 10003, 10004}));
    // Free recruited heroes, then the captured one, then the locked ones.
    EXPECT_EQ(ids(heroes.getAllHeroDataForStarList(), 4), (std::vector<int64_t>{10001, 10003, 10004, 10002}));
    // The locked heroes close the list with star 0, after the captured one.
    EXPECT_EQ(heroes.getAllHeroDataForStarList().back()->star_, 0);
    // The heroes were added with instance id 1, yet the pair with 0 still finds 10004, so a zero
    // there stands for any instance.
    EXPECT_EQ(heroes.GetSelfHeroItemList(ObjectIdPair{10004, 0}).size(), 1u);
    EXPECT_EQ(heroes.GetHeroListByState(BeCaptured).size(), 1u);
    EXPECT_EQ(heroes.GetMaxHeroLV(), 5);
}

// Whether a bonus counts depends on the post and, for the active talent, on its timer. Each row
// changes one of the two and reads the same property, 402, again.
TEST_F(HeroMgrTest, HeroesLendOnlyTheirPostsBonusesAndAnActiveTalentOnlyWhileInUse) {
    auto& heroes = mgr<HeroMgr>();
    auto entry = heroEntry({10000, 7}, 12);
    // 402 is a commander's bonus and no aedile's; the active talent 59800.
    entry.heroData.skillSoltDataList = {talentSlot(59800, varo::WholeDefine::QueueType::SkillUseProQue, 402, 0.1),
                                        talentSlot(59100, 0, 402, 0.02)};
    heroes.AddData(entry);
    // Hero 10005 was never added for this player, so it may be listed but lends nothing to the
    // sum.
    const std::vector<ObjectIdPair> list{{10000, 7}, {10005, 0}};
    struct Case {
        const char* name;
        int64_t post;
        int64_t queueCate;
        double bonus;
    };
    // In use, the active talent's 0.1 and the passive 0.02 add up to 0.12. While it cools down
    // only the passive 0.02 is left. As aedile or civilian the hero lends nothing to 402, even
    // with the talent in use.
    for (const Case& c : {Case{"commander in use", Post::Commander, 19, 0.12},
                          Case{"commander cooling down", Post::Commander, 20, 0.02},
                          Case{"aedile", Post::Aediles, 19, 0}, Case{"civilian", Post::Civilian, 19, 0}}) {
        // The positions are emptied for each row, and a civilian is simply a hero listed under no
        // post.
        city().positionList_.clear();
        if (c.post != Post::Civilian) city().positionList_[c.post] = {{10000, 7}};
        // Slot 0 holds the active talent. The passive one in slot 1 keeps its timer unchanged
        // through all the rows.
        entry.heroData.skillSoltDataList[0].timeInfo.queueCate = c.queueCate;
        heroes.UpdateData(entry);
        EXPECT_NEAR(heroes.GetPercentage(402, list), c.bonus, 1e-9) << c.name;
    }
    // An own hero listed under another instance id is a civilian.
    city().positionList_[Post::Commander] = {{10000, 8}};
    // The hero's id matches but the instance does not, 8 against 7, so the post belongs to another
    // copy and this hero counts as having none.
    EXPECT_EQ(heroes.GetHeroItemByID(10000)->GetPosition(), Post::Civilian);
    EXPECT_EQ(heroes.GetPercentage(402, {}), 0);
}

// The same 10 percent is followed through the hero's page, the army's gains and the buff totals,
// so a change to how a talent is counted shows in all three.
TEST_F(HeroMgrTest, TheHeroPagesShowItsBonusesAndItsShareOfTheArmysGains) {
    namespace MIL = varo::MoreInfoLogic;
    auto& heroes = mgr<HeroMgr>();
    auto entry = heroEntry({10000, 7}, 12);
    entry.heroData.skillSoltDataList = {talentSlot(59800, varo::WholeDefine::QueueType::SkillUseProQue, 402, 0.1)};
    heroes.AddData(entry);
    // A civilian lends at most the one civilian property.
    for (const auto& bonus : varo::HeroLogic::GetHeroAdditionList({10000, 7})) EXPECT_EQ(bonus.key, 448);
    // The post is given only now, since the check above needed the hero to be a civilian.
    city().positionList_[Post::Commander] = {{10000, 7}};

    const auto page = MIL::GetHeroMoreInfo(10000, 7);
    ASSERT_EQ(page.size(), 1u);
    ASSERT_EQ(page[0].tbData.size(), 1u);
    // The stored bonus is the fraction 0.1 and the page turns it into a percentage. Reading the
    // cell as a string throws if it ever holds another type, which fails the test.
    EXPECT_EQ(std::get<std::string>(page[0].tbData[0][1]), "10%");

    // Without a hero there is no table at all, not a table of zeros.
    EXPECT_TRUE(MIL::GetPlayerArmyGainInfo(std::nullopt).empty());
    const auto gains = MIL::GetPlayerArmyGainInfo(ObjectIdPair{10000, 7});
    ASSERT_EQ(gains.size(), 1u);
    // There is one row for each army property, whether or not the hero adds to it.
    EXPECT_EQ(gains[0].tbData.size(), varo::ArmyAdditionID.size());
    EXPECT_EQ(std::get<std::string>(gains[0].tbData[0][2]), "+10%");  // 402 leads the list
    EXPECT_TRUE(MIL::GetTroopAdditionInfo(80000, std::nullopt).empty());

    // Counted with all own heroes, the commander's talent adds its share.
    auto& buffs = mgr<varo::BuffMgr>();
    // Taking the difference leaves only the share of the player's own heroes, whatever other buffs
    // both totals include.
    EXPECT_NEAR(buffs.GetAdditionPercentageByAllHeroList(402) - buffs.GetAdditionPercentage(402), 0.1, 1e-9);
}

// The hero rules know nothing of equipment by themselves. They ask two bound functions: one for
// the properties of a piece, the other for the pieces held. The test binds small replacements and
// changes the held piece from case to case.
TEST_F(HeroMgrTest, ABetterUnwornPieceForTheSlotIsMarkedAndWornEquipmentLendsItsProperties) {
    auto& heroes = mgr<HeroMgr>();
    auto entry = heroEntry({10000, 7}, 12);
    // Slots count from 1, so the fourth entry is slot 4. The 4 inside the pair is the piece's
    // instance id and has nothing to do with the slot.
    entry.heroData.equipSlot = {{0, 0}, {0, 0}, {0, 0}, {1000003, 4}};
    heroes.AddData(entry);
    city().positionList_[Post::Commander] = {{10000, 7}};
    // Until the equipment model binds its part, nothing is at hand.
    EXPECT_FALSE(varo::HeroLogic::IsHaveStrongEquip({10000, 7}, 4, 0));
    // The hero already wears a piece, but with no function bound its properties cannot be looked
    // up, so the sum stays 0.
    EXPECT_EQ(heroes.GetHeroItemByID(10000)->GetAllPercentage(402), 0);

    // The second bound function reads this vector by reference, so assigning to it in the loop is
    // enough to change what the player holds.
    std::vector<varo::HeroEquipment::Piece> held;
    varo::HeroEquipment::bind({[](ObjectIdPair piece) -> std::optional<std::map<int64_t, double>> {
                                   if (piece == ObjectIdPair{1000003, 4}) return std::map<int64_t, double>{{402, 0.01}};
                                   return std::nullopt;
                               },
                               [&] { return held; }});
    struct Case {
        const char* name;
        varo::HeroEquipment::Piece piece;
        int64_t worn;  // the piece in slot 4 now
        bool better;
    };
    // Each row breaks at most one condition. The worn piece is passed in as an argument and not
    // taken from the record, so 0 means an empty slot even though the hero wears 1000003. Against
    // that piece 1000000 is lower and 1000006 higher, and only the higher one counts as better.
    for (const Case& c : {
             Case{"empty slot, a commander's piece", {{1000000, 5}, {}}, 0, true},
             Case{"worn by another hero", {{1000000, 5}, {{10001, 1}}}, 0, false},
             Case{"above the hero's level", {{1000009, 5}, {}}, 0, false},
             Case{"of another post", {{1000001, 5}, {}}, 0, false},
             Case{"lower than the worn one", {{1000000, 5}, {}}, 1000003, false},
             Case{"higher than the worn one", {{1000006, 5}, {}}, 1000003, true},
             Case{"outside the slot's range", {{1100000, 5}, {}}, 0, false},
         }) {
        held = {c.piece};
        EXPECT_EQ(varo::HeroLogic::IsHaveStrongEquip({10000, 7}, 4, c.worn), c.better) << c.name;
    }
    // The 0.01 comes from the piece in the hero's record, which is the only one the bound function
    // has properties for.
    EXPECT_NEAR(heroes.GetHeroItemByID(10000)->GetAllPercentage(402), 0.01, 1e-9);
    // The binding refers to a local vector, so it has to be undone before that vector goes out of
    // scope.
    varo::HeroEquipment::bind({});
}

// The check reads the table row of the level to be reached and reports each condition on its own.
// The test looks at the overall answer and also at the level condition, to see which one stood in
// the way.
TEST_F(HeroMgrTest, TheSkillCheckExaminesTheNextLevelsRowAndEveryCondition) {
    auto& heroes = mgr<HeroMgr>();
    struct Case {
        const char* name;
        int64_t level;
        int64_t points;
        std::vector<varo::HeroCmd::SkillEntry> skills;
        int64_t skill;
        bool passes;
        std::optional<double> skillLvHave;
    };
    for (const Case& c : {
             // Locked: judged by its level-0 row, which asks for no points.
             Case{"locked, level met", 5, 0, {}, 53003, true, std::nullopt},
             Case{"locked, level short", 4, 0, {}, 53003, false, std::nullopt},
             // Unlocked at 2: the level-3 row asks for a point.
             Case{"unlocked, a point", 5, 1, {{53003, 2}}, 53003, true, 2.0},
             Case{"unlocked, no point", 5, 0, {{53003, 2}}, 53003, false, 2.0},
             // At the top there is no row: nothing stands in the way.
             Case{"top level", 5, 0, {{53003, 5}}, 53003, true, std::nullopt},
             // 53004 asks for 53003 at 5.
             Case{"prerequisite short", 30, 0, {{53003, 4}}, 53004, false, 4.0},
             Case{"prerequisite met", 30, 0, {{53003, 5}}, 53004, true, 5.0},
         }) {
        // Each case replaces the hero's whole row, so the skills and points of the case before do
        // not carry over.
        auto entry = heroEntry({10000, 7}, c.level);
        entry.heroData.skillList = {c.skills, c.points};
        heroes.AddData(entry);
        const auto check = varo::HeroLogic::IsCanUpgradeHeroSkill(*heroes.GetHeroItemByID(10000), c.skill);
        EXPECT_EQ(check.passes, c.passes) << c.name;
        // The condition is empty when the row asks for no other skill level, and then there is no
        // have value to compare. Otherwise have is the level the hero holds now, such as 4 where 5
        // is needed.
        EXPECT_EQ(check.SkillLv ? std::optional(check.SkillLv->have) : std::nullopt, c.skillLvHave) << c.name;
    }
    // A raise the check refuses is not sent.
    auto shortOfIt = heroEntry({10000, 7}, 30);
    // Three points and level 30 are enough, so only the prerequisite at 4 instead of 5 can be the
    // reason for the refusal.
    shortOfIt.heroData.skillList = {{{53003, 4}}, 3};
    heroes.AddData(shortOfIt);
    heroes.UpgradeSkill(10000, 7, 53004);
    // This test makes no connection, so the log line is what shows that the raise was stopped by
    // the check.
    EXPECT_TRUE(log.contains("may not raise skill 53004"));
}

// The revival is announced when a countdown that was running is gone from the next row. Both the
// row before and the row after matter, so the test walks through none, running, none and none.
TEST_F(HeroMgrTest, TalentKindsAndTheRevivalAnnouncedOnce) {
    // Active talents run from 59800 to 59899 inclusive. The four ids are the two ends and their
    // outer neighbours, and type 0 is the active kind.
    for (auto [id, active] : {std::pair{59799, false}, {59800, true}, {59899, true}, {59900, false}})
        EXPECT_EQ(varo::TalentItem(id, 1).talentType_ == 0, active) << id;

    auto& heroes = mgr<HeroMgr>();
    int revived = 0;
    plat::Subscription sub =
        varo::mgr<varo::HeroMgr>().addEventListener<varo::HeroMgr::ReliveHeroSuccess>([&] { ++revived; });
    auto dead = heroEntry({10002, 9}, 15);
    dead.heroData.baseProperty.reviveTime.interval = 0;
    heroes.AddData(dead);  // no countdown before: nothing to announce
    EXPECT_EQ(revived, 0);
    // This refers to the field inside the row and is no copy, so the values set through it are
    // part of the next update.
    auto& revival = dead.heroData.baseProperty.reviveTime;
    revival.timeID = 8701;
    revival.remaining = 600;
    revival.interval = 1200;
    heroes.UpdateData(dead);
    // The time left is the remaining 600 and not the interval of 1200.
    EXPECT_EQ(heroes.GetHeroItemByID(10002)->getHeroReliveRemainTime(), 600);
    dead.heroData.baseProperty.reviveTime = {};
    // The first update takes the countdown away and fires the event. The second finds none before
    // it, so the count stays at 1.
    heroes.UpdateData(dead);  // the server revived it
    heroes.UpdateData(dead);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(heroes.GetHeroItemByID(10002)->getHeroReliveRemainTime(), 0);
}

// ---- over loopback ----

Record heroRow(int64_t oid, int64_t pid, int64_t lv, Record extra = Record::object()) {
    // The row starts with just the level and a star, and extra brings in fields that stand beside
    // baseProperty, such as the skill list.
    Record row = {{"baseProperty", {{"lv", lv}, {"star", 1}}}};
    row.update(extra);
    return {{"objectid", {{"ObjectID", oid}, {"PrivateID", pid}}}, {"Count", 1}, {"heroData", row}};
}

// This wraps one item as the push that carries changed store rows, which is how a hero's new row
// reaches the client after a request.
Record storePush(const char* action, Record item) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", action},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"item", Record::array({std::move(item)})}}}};
}

// A rule answers one kind of request, matched by command, action and message type. The empty
// condition means the request's contents do not matter, and the messages in send are what the
// server gives back.
Record rule(const char* cmd, const char* action, const char* type, std::vector<Record> send) {
    return {{"cmd", cmd},
            {"action", action},
            {"request", {{"pbtype", type}}},
            {"when", Record::object()},
            {"send", Record(send)}};
}

Record reply(const char* cmd, const char* action, const char* type, Record record) {
    return {{"cmd", cmd}, {"action", action}, {"pbtype", type}, {"record", std::move(record)}};
}

// The same error code may mean different things: 1014 gives its own text for experience but the
// dead hero's text for a post. The tips therefore have to be chosen by the reply and not by the
// code alone.
TEST_F(HeroMgrTest, RefusalsShowTheirOwnTipsAndTheWaitingIndicatorStopsWhereItShould) {
    Record scenario = startofplay::demoAccount();
    // Each rule is placed before the demo account's own, so the refusal is what answers. All three
    // have to be in the scenario before the connection is made.
    scenario = startofplay::withFirstRule(
        scenario, rule("CMD_HERO_MODULE", "CTS_ADD_EXP_OBJECT", "tutorial.AddExpPB",
                       {reply("CMD_HERO_MODULE", "STC_ADD_EXP_OBJECT_BACK", "tutorial.AddExpPB", {{"err", 1014}})}));
    scenario = startofplay::withFirstRule(
        scenario, rule("CMD_CITY_MODULE", "CTS_SET_CITY_POSITION", "tutorial.HeroPostPB",
                       {reply("CMD_CITY_MODULE", "STC_SET_CITY_POSITION_BACK", "tutorial.HeroPostPB",
                              {{"heroID", {{"ObjectID", 10002}, {"PrivateID", 9}}}, {"err", 1014}})}));
    scenario = startofplay::withFirstRule(
        scenario, rule("CMD_HERO_MODULE", "CTS_UPDATE_HEROSTAR", "tutorial.HeroData",
                       {reply("CMD_HERO_MODULE", "STC_UPDATE_HEROSTAR_BACK", "tutorial.HeroData", {{"err", 1011}})}));
    connectTo(scenario);
    auto& heroes = mgr<HeroMgr>();
    auto dead = heroEntry({10002, 9}, 20);
    // The hero sent to the post really is dead here, which fits the refusal that the server's rule
    // gives.
    dead.heroData.baseProperty.state = varo::StateDefine::HeroState::Dead;
    heroes.AddData(dead);
    heroes.AddData(heroEntry({10000, 7}, 12));

    // Each request waits for its tip before the next one goes out, so the order of the three texts
    // is certain.
    heroes.UsePropAddHeroEXP(10000, 7, ObjectIdPair{102001, 0}, false, std::nullopt, 1);
    ASSERT_TRUE(stepUntil([&] { return shown.tips.tips.size() == 1; }));
    heroes.SetHeroPosition(10002, 9, Post::Commander);
    ASSERT_TRUE(stepUntil([&] { return shown.tips.tips.size() == 2; }));
    heroes.updateHeroStar(*heroes.GetHeroItemByID(10000));
    ASSERT_TRUE(stepUntil([&] { return shown.tips.tips.size() == 3; }));
    // The experience refusal says its own code's text, not a shortage.
    EXPECT_EQ(tipTexts(),
              (std::vector<std::string>{varo::i18nText("tip_errdefine_1014"), varo::i18nText("tip_error_hero_dead"),
                                        varo::i18nText("command_is_busy")}));
    EXPECT_NE(tipTexts()[0], varo::i18nText("tip_errdefine_1703"));
    // The experience reply stops the indicator; the post and star replies do not.
    EXPECT_EQ(shown.feedback.waitingStopped, 1);
}

// The answer may leave out the new level. The toast then has to wait for the hero's row, since the
// level in the local record is still the old one when the answer arrives.
TEST_F(HeroMgrTest, TheSkillToastShowsTheLevelTheAnswerOrTheNextRowCarries) {
    // The answer names the skill alone; the hero's row comes after it.
    Record scenario = startofplay::withFirstRule(
        startofplay::demoAccount(),
        rule("CMD_HERO_MODULE", "CTS_UPGRADE_SKILL", "tutorial.HeroData",
             {reply("CMD_HERO_MODULE", "STC_UPGRADE_SKILL_BACK", "tutorial.HeroData",
                    {{"Object", {{"ObjectID", 10000}, {"PrivateID", 7}}},
                     {"skillList", {{"skillData", Record::array({{{"key", 53003}}})}}}}),
              storePush(
                  "STC_USE_UPDATE_OBJECT_BACK",
                  heroRow(10000, 7, 12,
                          {{"skillList",
                            {{"skillData", Record::array({{{"key", 53003}, {"value", 3}}})}, {"skillPoint", 1}}}}))}));
    connectTo(scenario);
    mgr<varo::ItemCenter>();  // hears the store-house pushes
    auto& heroes = mgr<HeroMgr>();
    auto entry = heroEntry({10000, 7}, 12);
    // Level 2 with two points gets past the client's own check, which would otherwise stop the
    // request before it is sent.
    entry.heroData.skillList = {{{53003, 2}}, 2};
    heroes.AddData(entry);
    heroes.UpgradeSkill(10000, 7, 53003);
    ASSERT_TRUE(stepUntil([&] { return !shown.feedback.toasts.empty(); }));
    EXPECT_EQ(shown.feedback.toasts[0].kind, varo::PopInfoKind::SkillUp);
    EXPECT_EQ(shown.feedback.toasts[0].objectid, 53003);
    // The 3 can only come from the pushed row: the answer has no value, and the record stood at 2.
    EXPECT_EQ(shown.feedback.toasts[0].value, 3);
    EXPECT_EQ(shown.feedback.waitingStopped, 1);
    // One call makes one request. A raise sent again while waiting for the row would show up here.
    EXPECT_EQ(sentBodies(0x1200 + 22, 24, "tutorial.HeroData").size(), 1u);
}

// What is known of another player goes through three stages here: nothing before the request, then
// the whole list with posts and names, then a single hero's details. Only the last of these fires
// the name event.
TEST_F(HeroMgrTest, AnotherPlayersHeroesAreCachedWithTheirPostsAndNames) {
    connectTo(startofplay::demoAccount());
    auto& heroes = mgr<HeroMgr>();
    // No value means the player has not been asked for yet, which is different from a player with
    // an empty list.
    EXPECT_FALSE(heroes.GetOtherPlayerHeroList(5002));
    // For a player not yet known the post falls back to civilian, so callers get a valid post
    // before any answer is in.
    EXPECT_EQ(heroes.GetOtherPlayerHeroPost(5002, {10005, 3}), Post::Civilian);
    std::vector<std::string> names;
    plat::Subscription sub = varo::mgr<varo::HeroMgr>().addEventListener(
        [&](const varo::HeroMgr::OtherNameSuccess& e) { names.push_back(e.heroName); });

    heroes.ReqOtherHeroList(5002);
    ASSERT_TRUE(stepUntil([&] { return heroes.GetOtherPlayerHeroList(5002).has_value(); }));
    EXPECT_EQ(heroes.GetOtherPlayerHeroList(5002)->size(), 3u);
    // The player is cached, so narrowing the list to 10007 gives an empty list and not a missing
    // one.
    EXPECT_TRUE(heroes.GetOtherPlayerHeroList(5002, ObjectIdPair{10007, 0})->empty());
    EXPECT_EQ(heroes.GetOtherPlayerHeroPost(5002, {10005, 3}), Post::Commander);
    EXPECT_EQ(heroes.GetOtherHeroName(5002, 10005), std::optional<std::string>("Sabina"));
    EXPECT_TRUE(names.empty()) << "the list answer fires nothing";
    // Its commander's talent counts whether in use or not.
    EXPECT_GE(varo::HeroLogic::GetOtherHeroAddition({10005, 3}, 5002, 402), 0.05);

    heroes.ReqOtherHeroInfo(5002, 10005, 3);
    ASSERT_TRUE(stepUntil([&] { return !names.empty(); }));
    EXPECT_EQ(names, (std::vector<std::string>{"Sabina"}));
    // The list request and the single hero's request each stop the indicator once.
    EXPECT_EQ(shown.feedback.waitingStopped, 2);
}

// The accepted post has to be written into the city's positions, because GetPosition reads it from
// there. Two kinds of listener are told: those of the manager and those of this one hero.
TEST_F(HeroMgrTest, AnAcceptedPostMovesTheHeroInTheCity) {
    connectTo(startofplay::demoAccount());
    auto& heroes = mgr<HeroMgr>();
    heroes.AddData(heroEntry({10000, 7}, 12));
    int moved = 0;
    plat::Subscription sub =
        varo::mgr<varo::HeroMgr>().addEventListener<varo::HeroMgr::ChangePosSuccess>([&] { ++moved; });
    int updated = 0;
    // This listener is bound to one hero by both ids and must hear exactly one update for the one
    // change.
    plat::Subscription object =
        heroes.addObjectIDEventListener(10000, 7, [&](const HeroMgr::HeroUpdated&) { ++updated; });
    heroes.SetHeroPosition(10000, 7, Post::Vindicator);
    ASSERT_TRUE(stepUntil([&] { return moved == 1; }));
    EXPECT_EQ(heroes.GetHeroItemByID(10000)->GetPosition(), Post::Vindicator);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(shown.feedback.waitingStopped, 0) << "the post answer leaves the indicator";
}

// The demo account's heroes and its answers, as ./dev run plays them.
TEST_F(HeroMgrTest, TheDemoAccountsHeroesAnswerEveryRequest) {
    // The account's data is loaded as well as connected to, so all the heroes below come from the
    // server's rows and none is added by the test.
    ASSERT_TRUE(connectAndLoad(startofplay::demoAccount()));
    auto& heroes = mgr<HeroMgr>();
    // The reference is used again after several updates, so the manager has to change a hero's
    // record in place. Replacing the object would leave this reference dangling.
    const varo::HeroItem& commander = *heroes.GetHeroItemByID(10000);
    EXPECT_EQ(commander.lv_, 12);
    EXPECT_EQ(commander.GetPosition(), Post::Commander);
    EXPECT_EQ(heroes.GetHeroItemByID(10001)->GetPosition(), Post::Aediles);
    EXPECT_EQ(heroes.GetHeroItemByID(10003)->star_, 0);
    EXPECT_GT(heroes.GetHeroItemByID(10002)->getHeroReliveRemainTime(), 0);
    EXPECT_EQ(heroes.GetHeroItemByID(10004)->state_, varo::StateDefine::HeroState::BeCaptured);
    ASSERT_NE(commander.talent(59800), nullptr);
    EXPECT_TRUE(commander.talent(59800)->activation_);
    // The commander's talent is active in the loaded data, so property 402 must already be above
    // zero before any request.
    EXPECT_GT(heroes.GetPercentage(402, {{10000, 1}}), 0);
    EXPECT_EQ(heroes.GetMaxHeroLV(), 25);

    // The skill raise's answer names the skill alone; the row after it the level.
    heroes.UpgradeSkill(10000, 1, 53023);
    ASSERT_TRUE(stepUntil([&] { return shown.feedback.toasts.size() == 1; }));
    // Toasts are counted over the whole test, which is why each step looks at the next index: 0
    // for the single raise, 1 for the full one and 2 for the experience.
    EXPECT_EQ(shown.feedback.toasts[0].value, 4);
    heroes.UpgradeSkillFull(10000, 1, 53023);
    ASSERT_TRUE(stepUntil([&] { return shown.feedback.toasts.size() == 2; }));
    EXPECT_EQ(shown.feedback.toasts[1].value, 5);

    int gained = 0, revived = 0;
    std::vector<std::string> renamed;
    plat::Subscriptions subs;
    subs += varo::mgr<varo::HeroMgr>().addEventListener<varo::HeroMgr::AddExpSuccess>([&] { ++gained; });
    subs += varo::mgr<varo::HeroMgr>().addEventListener<varo::HeroMgr::ReliveHeroSuccess>([&] { ++revived; });
    subs += varo::mgr<varo::HeroMgr>().addEventListener(
        [&](const varo::HeroMgr::HeroNameSuccess& e) { renamed.push_back(e.heroName); });
    // Both requests go out without waiting in between, and the test waits until two successes have
    // been counted.
    heroes.UsePropAddHeroEXP(10000, 1, ObjectIdPair{97008, 0}, false, std::nullopt, 1);
    heroes.UsePropAddHeroEXP(10000, 1, std::nullopt, true, 127100, 1);
    ASSERT_TRUE(stepUntil([&] { return gained == 2; }));
    EXPECT_EQ(shown.feedback.toasts[2].kind, varo::PopInfoKind::HeroExp);
    EXPECT_EQ(shown.feedback.toasts[2].goods.at(0).objectid, 97008);

    heroes.ReqReviveHero(10002, 9);
    // The test waits for the state to return to 0, which arrives with the hero's row, so the
    // revival event has been heard by the time it is checked.
    ASSERT_TRUE(stepUntil([&] { return heroes.GetHeroItemByID(10002)->state_ == 0; }));
    EXPECT_GE(revived, 1);
    heroes.ReqChangeHeroName({10000, 1}, "Brutus");
    ASSERT_TRUE(stepUntil([&] { return !renamed.empty(); }));
    // The event and the stored name are waited for separately, since the event does not promise
    // that the record already carries the new name.
    ASSERT_TRUE(stepUntil([&] { return heroes.GetHeroName({10000, 1}) == std::optional<std::string>("Brutus"); }));
    heroes.updateHeroStar(*heroes.GetHeroItemByID(10001));
    ASSERT_TRUE(stepUntil([&] { return heroes.GetHeroItemByID(10001)->star_ == 3; }));
    heroes.UseActiveSkill(commander, 59800);
    // The talent is looked up again on each step instead of being kept, because an update may
    // rebuild the hero's talents.
    ASSERT_TRUE(stepUntil([&] { return commander.talent(59800)->timeInfo_->timeID == 8802; }));
    heroes.PayRansom({10004, 5});
    ASSERT_TRUE(stepUntil([&] { return heroes.GetHeroItemByID(10004)->state_ == 0; }));
    EXPECT_TRUE(tipTexts().size() >= 1);
    // Other steps may have left tips of their own, so only the latest one is compared.
    EXPECT_EQ(shown.tips.tips.back().textKey, "pay_ransom_command_succes");
}

// The tip names the demander, so it cannot be written before that player's data is there. The
// first demand only causes the data to be fetched, and it is not shown later when the data
// arrives.
TEST_F(HeroMgrTest, ARansomDemandShowsItsTipOnlyOnceTheDemanderIsKnown) {
    connectTo(startofplay::demoAccount());
    auto& heroes = mgr<HeroMgr>();
    auto captured = heroEntry({10004, 5}, 8);
    captured.heroData.baseProperty.state = varo::StateDefine::HeroState::BeCaptured;
    heroes.AddData(captured);
    const Record demand = reply("CMD_HERO_MODULE", "STC_BE_BLACKMAILED", "tutorial.BlackailHeroPB",
                                {{"heroID", {{"ObjectID", 10004}, {"PrivateID", 5}}}, {"playerID", 5002}});
    // Not cached: the player is asked for, nothing is shown.
    push(demand);
    // This lookup reads the cache without asking the server, so the data can only have come from
    // the demand itself.
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::OtherMgr>().GetPlayerDataNotRequest(5002) != nullptr; }));
    EXPECT_TRUE(shown.tips.tips.empty());
    // The very same message is pushed again. The cached demander is the only thing that has
    // changed, so it alone explains the tip.
    push(demand);
    ASSERT_TRUE(stepUntil([&] { return !shown.tips.tips.empty(); }));
    EXPECT_EQ(shown.tips.tips[0].textKey, "black_mail_request");
    // The name is read from the cache and not written out here, so the check follows whatever the
    // demo account calls that player.
    const std::string name = mgr<varo::OtherMgr>().GetPlayerDataNotRequest(5002)->playerName;
    EXPECT_NE(shown.tips.tips[0].content.find(name), std::string::npos) << shown.tips.tips[0].content;
    EXPECT_NE(shown.tips.tips[0].content.find(*heroes.GetHeroName({10004, 5})), std::string::npos);
}

}  // namespace
