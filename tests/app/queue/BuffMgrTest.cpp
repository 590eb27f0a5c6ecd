// The buffs as the server lists them, over a real connection to the test
// server: what a new list removes and changes (and in which order it tells),
// what is never held, the rounding of held values, the countdown, the bonus
// total of its ten sources, the queries, and the protection removal.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Throne.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/queue/QueueFixture.h"

namespace {

namespace gc = varo::globalcmd;
using plat::Record;
using varo::BonusSource;
using varo::mgr;
namespace PA = varo::PropertyAdditionID;
namespace throne = varo::WholeDefine::throneDefine;

// One buff of a list: its timer, kind and (property, value) bonuses.
Record buff(int64_t timeID, int64_t remaining, std::vector<std::pair<int64_t, double>> props,
            int64_t type = varo::WholeDefine::buffType::persion) {
    // The bonuses stay a list and are not merged by property, so one buff can carry the same
    // property twice. Only the remaining time varies between buffs; the interval is fixed.
    Record list = Record::array();
    for (auto [id, value] : props) list.push_back({{"addPropertyID", id}, {"value", value}});
    return {{"timeInfo", {{"timeID", timeID}, {"remaining", remaining}, {"interval", 86400}}},
            {"addProperty", list},
            {"buffType", type}};
}

// A list is the full state and not a change to it: a buff absent from it is dropped, so an empty
// list clears everything held.
Record buffList(std::vector<Record> buffs) {
    Record list = Record::array();
    for (auto& b : buffs) list.push_back(std::move(b));
    return {{"cmd", "CMD_BUFF_MODULE"},
            {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
            {"pbtype", "tutorial.BuffPropertyListPB"},
            {"record", {{"buffList", list}}}};
}

class BuffMgrTest : public queues::QueueFixture {
protected:
    BuffMgrTest() {
        enterCity();
        connectTo(queues::demoAccount());
        // The listener is set before any test pushes a list, so heard starts with the first one.
        // Tests that need a starting state push it and then clear heard.
        subs += buffs().addModuleEventListener(
            [this](const varo::BuffMgr::PropertyChanged& e) { heard.emplace_back(e.op, e.addPropertyID); });
    }
    static varo::BuffMgr& buffs() { return mgr<varo::BuffMgr>(); }
    // Sends the list and waits until it is taken.
    void take(std::vector<Record> list) {
        // The count is read before the push, as the wait is for exactly one notice more than that.
        // A failed wait ends only this helper, and the test goes on to its own checks.
        const size_t before = noticesOf("BuffMgr");
        push(buffList(std::move(list)));
        ASSERT_TRUE(stepUntil([&] { return noticesOf("BuffMgr") == before + 1; }));
    }

    // Each operation with its property in the order told, which lets a test check that removals
    // come before changes.
    std::vector<std::pair<std::string, int64_t>> heard;
};

TEST_F(BuffMgrTest, ANewListRemovesTheBuffsItLacksBeforeItChangesTheHeldOnes) {
    take({buff(1, 600, {{401, 0.1}, {402, 0.2}}), buff(2, 600, {{403, 0.3}})});
    heard.clear();
    // Buff 1 is gone, so its properties 401 and 402 are told as removed. Buff 2 stays and buff 3
    // is new, and both are told as CHANGE; buff 2 is told even though its value is the same and
    // only its time has moved.
    take({buff(2, 500, {{403, 0.3}}), buff(3, 900, {{404, 0.4}})});
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int64_t>>{
                         {"REMOVE", 401}, {"REMOVE", 402}, {"CHANGE", 403}, {"CHANGE", 404}}));
    EXPECT_EQ(buffs().bufflist().size(), 2u);
    EXPECT_FALSE(buffs().GetBuff(401));
    EXPECT_EQ(buffs().GetBuff(403)->remaining(), 500);
}

TEST_F(BuffMgrTest, NoTimeLeftAndTheKingsEffectAreNeverHeldAndTellNothing) {
    take({buff(1, 600, {{401, 0.1}})});
    heard.clear();
    // Buff 1 is still listed, so no REMOVE is told for it, yet with no time left it is no longer
    // held. Buff 2 carries the king's effect and is passed over. That leaves buff 3, the title
    // itself, as the only one held and told.
    take({buff(1, 0, {{401, 0.1}}), buff(2, 600, {{throne::titleBuff, throne::kingEffect}}),
          buff(3, 600, {{throne::title, throne::kingTitleId}})});
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int64_t>>{{"CHANGE", throne::title}}));
    EXPECT_EQ(buffs().bufflist().size(), 1u);
    // The held buffs are keyed by their timeID, not by property.
    EXPECT_TRUE(buffs().bufflist().count(3));
    EXPECT_TRUE(buffs().isKing());
}

// The king is who holds the title whose id is the king's: the design data's
// one title of level 1. Another title, the old stand-in id 2 or the king's id
// under another property crowns nobody.
TEST_F(BuffMgrTest, OnlyTheTitleBuffCarryingTheKingsTitleIdCrowns) {
    // The matching rows are counted too, so design data with a second title of level 1 fails here
    // instead of letting the last one found decide.
    int64_t levelOne = 0, rowsOfLevelOne = 0;
    for (const auto& row : varo::PlayerLT::getThroneTitleList())
        if (varo::ltable::wholeCell(row, "Level") == 1) {
            levelOne = varo::ltable::wholeCell(row, "TitleID").value_or(0);
            ++rowsOfLevelOne;
        }
    EXPECT_EQ(rowsOfLevelOne, 1);
    EXPECT_EQ(levelOne, throne::kingTitleId);
    struct Case {
        int64_t property;
        double value;
        bool king;
    } cases[] = {{throne::title, 900, true},
                 {throne::title, 901, false},
                 {throne::title, 2, false},
                 {PA::VipActiveBuff, 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.property) + "=" + std::to_string(c.value));
        // Each list uses timeID 3 again, so it takes the place of the case before. The plain bonus
        // 401 stands first, so the title has to be found behind another property of the same buff.
        take({buff(3, 600, {{401, 0.1}, {c.property, c.value}})});
        EXPECT_EQ(buffs().isKing(), c.king);
    }
}

TEST_F(BuffMgrTest, HeldValuesAreRoundedTowardZeroToHundredthsAfterASmallNudge) {
    struct Case {
        // The cases fence in the nudge: 0.29999 needs about 0.00001 to reach 0.30, while 0.0999
        // must not gain the 0.0001 that would make it 0.10. The negative case shows the direction:
        // -0.255 becomes -0.25, where rounding down would give -0.26.
        double sent, held;
    } cases[] = {{0.255, 0.25}, {-0.255, -0.25}, {0.29999, 0.3}, {0.0999, 0.09}, {1, 1}, {0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(varo::BuffMgr::roundValue(c.sent), c.held) << c.sent;
    take({buff(1, 600, {{401, 0.29999}, {402, -0.255}})});
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(401), 0.3);
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(402), -0.25);
}

TEST_F(BuffMgrTest, ABuffCountsDownAndStillAddsAtZeroUntilAListDropsIt) {
    take({buff(1, 3, {{401, 0.2}})});
    // Keeps the timer record itself and not a copy of its numbers, so the later checks see it
    // count down.
    const auto record = buffs().GetBuff(401)->timeInfo;
    clock.advance(1.0);
    EXPECT_EQ(record->remaining, 2);
    // Five seconds pass with only two left: the time stops at 0 and does not go negative.
    clock.advance(5.0);
    EXPECT_EQ(record->remaining, 0);
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(401), 0.2);
    // Only now does the bonus end. Running out on the client's clock is not enough; the server's
    // list decides.
    take({});
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(401), 0);
}

TEST_F(BuffMgrTest, TheTotalAddsTheTenSourcesAndTheHeroListTotalResearchAndHeroesAlone) {
    // The buildings' benefits and the prison's execution bonuses of the city.
    varo::CityItem city(1);
    city.setBuilding(20006, 1, 1);                           // +0.01 of 401 at level 1
    city.setBuilding(varo::Build_Cate::Build_Prison, 1, 1);  // execution: +0.01 of 421
    varo::PrisonData prison;
    // Time left on the prison's timer is what makes an execution count as running, and so lets its
    // bonus into the total.
    prison.timeInfo.remaining = 100;
    city.setPrisonData(prison);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);
    // A buff that carries the property twice adds it twice.
    take({buff(1, 600, {{401, 0.1}, {401, 0.1}}), buff(2, 600, {{401, 0.05}, {421, 0.5}})});

    const varo::HeroIdList heroes{{1001, 1}};
    std::vector<varo::HeroIdList> heroesSeen;
    // Doubled for each source, so the six answer 2, 4, 8, 16, 32 and 64, 126 in all. A source left
    // out or added twice shifts the sum by an amount that tells which one it was.
    double bit = 1;
    double others = 0;
    for (auto source : {BonusSource::Research, BonusSource::Heroes, BonusSource::Medal, BonusSource::MonthlyVip,
                        BonusSource::CabinetHeroes, BonusSource::TitanCards}) {
        bit *= 2;
        const double value = bit;
        others += value;
        // The source and its value are captured by copy because both change on the next pass of
        // the loop.
        buffs().bindBonusSource(source, [value, source, &heroesSeen](int64_t addid, const varo::HeroIdList& h) {
            if (source == BonusSource::Heroes) heroesSeen.push_back(h);
            // Silent for other properties, so that the query for 499 below can come out as exactly
            // 0.
            return addid == 401 || addid == 421 ? value : 0.0;
        });
    }
    // 0.01 comes from the building and 0.25 from the buffs: 0.1 twice in buff 1 and 0.05 in buff
    // 2, so 126.26 in all. For 421 the buff gives 0.5 and the execution 0.01, which makes 126.51.
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(401, heroes), others + 0.01 + 0.25);
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(421), others + 0.5 + 0.01);
    // Only research, 2, and heroes, 4: the buffs, the building and the other bound sources stay
    // out.
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentageHeroidList(401, heroes), 2 + 4);
    // One question to the heroes for each of the three totals. The second total was asked without
    // heroes, so it must pass on an empty list and not the one from the call before.
    ASSERT_EQ(heroesSeen.size(), 3u);
    EXPECT_EQ(heroesSeen[0], heroes);
    EXPECT_TRUE(heroesSeen[1].empty());
    // No source carries it.
    EXPECT_DOUBLE_EQ(buffs().GetAdditionPercentage(499), 0);
    // The execution bonuses apply only while an execution runs.
    city.setPrisonData({});
    mgr<varo::CityMgr>().SetCurrentCityItem(city);
    EXPECT_TRUE(buffs().GetExecuteBuffList().empty());
}

TEST_F(BuffMgrTest, OfSeveralBuffsWithOnePropertyTheOneWithMostTimeLeftAnswers) {
    using varo::WholeDefine::buffType::city;
    using varo::WholeDefine::buffType::persion;
    // Buff 2 has the most time of all with 900, but it is of the city kind. Among the personal
    // ones 500 beats 100, so the query by type answers buff 3. The longest stands neither first
    // nor last, so picking by position would fail.
    take({buff(1, 100, {{PA::WarFreeBuff, 1}}, persion), buff(2, 900, {{PA::WarFreeBuff, 1}}, city),
          buff(3, 500, {{PA::WarFreeBuff, 1}}, persion)});
    EXPECT_EQ(buffs().GetBuff(PA::WarFreeBuff)->timeID(), 2);
    EXPECT_EQ(buffs().GetBuffByIdAndType(PA::WarFreeBuff, persion)->timeID(), 3);
    EXPECT_FALSE(buffs().GetBuffByIdAndType(PA::WarFreeBuff, varo::WholeDefine::buffType::world));
}

TEST_F(BuffMgrTest, AFreeBuildingQueueNeedsNoRunningOneOrOneWithTheExtraQueue) {
    struct Case {
        int queues;
        bool extra;
        bool free;
    } cases[] = {{0, false, true}, {1, true, true}, {1, false, false}, {2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.queues << " queues, extra " << c.extra);
        auto& book = mgr<varo::CityMgr>().buildingQueues();
        // Emptied for each case, since the queues of the case before would otherwise be counted
        // too.
        book.clear();
        for (int i = 0; i < c.queues; ++i) book.put(entry(100 + i, 1, 5000));
        if (c.extra)
            take({buff(1, 600, {{PA::ExtraBuildQueue, 1}})});
        else
            take({});
        EXPECT_EQ(buffs().isFreeBuildQueue(), c.free);
    }
}

TEST_F(BuffMgrTest, TheAllianceScienceRecordsComeFromTheLastListAlsoWithoutTime) {
    using varo::WholeDefine::buffType::alliance_tech;
    EXPECT_TRUE(buffs().getAllianceBuffList().empty());
    // Buff 1 has no time left, so it would not be held as a buff, but its record is still kept for
    // the alliance. Buff 2 is left out for its kind, and the other two keep the order of the list.
    take({buff(1, 0, {{401, 0.1}}, alliance_tech), buff(2, 600, {{402, 0.1}}),
          buff(3, 60, {{403, 0.1}}, alliance_tech)});
    const auto science = buffs().getAllianceBuffList();
    ASSERT_EQ(science.size(), 2u);
    EXPECT_EQ(science[0].timeInfo.timeID, 1);
    EXPECT_EQ(science[1].timeInfo.timeID, 3);
}

TEST_F(BuffMgrTest, TheProtectionRemovalTellsTheMapOnlyOnSuccess) {
    int removed = 0;
    subs += varo::mgr<varo::BuffMgr>().addEventListener<varo::BuffMgr::DeleteNewProtect>([&] { ++removed; });
    // The shield comes from the demo server's own list, so it must have arrived before its removal
    // can be seen.
    buffs().ReqBuffList();
    ASSERT_TRUE(stepUntil([&] { return buffs().GetBuff(PA::WarFreeBuff) != nullptr; }));
    // Any other byte than success changes nothing.
    push({{"cmd", "CMD_BUFF_MODULE"}, {"action", "STC_DEL_FREEWAR_BACK"}, {"raw", {{{"byte", 0}}}}});
    // The refusal has to be handled before the count is read; otherwise 0 would only mean that
    // nothing had arrived yet.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(removed, 0);
    heard.clear();
    buffs().DeleteProtect();
    // The demo server answers success and lists the buffs again, without the shield.
    ASSERT_TRUE(stepUntil([&] { return buffs().GetBuff(PA::WarFreeBuff) == nullptr; }));
    EXPECT_EQ(removed, 1);
    // Only the first notice is checked, because the new list also tells the buffs that stay, after
    // the removals.
    EXPECT_EQ(heard.front(), (std::pair<std::string, int64_t>{"REMOVE", PA::WarFreeBuff}));
}

// The main scene outlives a new game start: its views keep listening.
TEST_F(BuffMgrTest, RefreshEmptiesTheBuffsAndKeepsTheListeners) {
    take({buff(1, 600, {{401, 0.1}})});
    heard.clear();
    buffs().Refresh();
    EXPECT_TRUE(buffs().bufflist().empty());
    // The same list as before the refresh must be heard again, which shows that the listener set
    // up in the constructor is still bound.
    take({buff(1, 600, {{401, 0.1}})});
    EXPECT_FALSE(heard.empty());
}

}  // namespace
