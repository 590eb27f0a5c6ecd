// The technology model and the research rules: the queue events a
// technology's rows give, the verdict's precedence, the real time and the
// gold that replaces what is short, and over loopback a research started and
// finished by its push, whose bonus the troop training reads, with the
// listeners kept across a game start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/items/itemcentercmd.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/hero/model/HeroesFixture.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/logic/TechnologyLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "platform/core/Record.h"

namespace {

using plat::Record;
using varo::mgr;
using varo::ResearchInstituteMgr;
namespace TL = varo::TechnologyLogic;
namespace OS = varo::StateDefine::OperateState;

// Builds a technology row as the manager takes it, without a server. A positive remaining makes it
// a running research whose interval equals what is left, as if it had just begun; with remaining 0
// the row is idle and a timeID may still be given.
varo::itemcentercmd::StoreEntry techEntry(int64_t id, int64_t lv, int64_t remaining = 0, int64_t timeID = 0) {
    varo::itemcentercmd::StoreEntry e;
    e.objectid = {id, 0};
    e.Count = 1;
    e.technologyData.lv = lv;
    e.technologyData.state = remaining > 0 ? varo::StateDefine::TechnologyState::Researching : 1;
    e.technologyData.timeInfo.timeID = timeID;
    e.technologyData.timeInfo.remaining = remaining;
    e.technologyData.timeInfo.interval = remaining;
    e.technologyData.timeInfo.endTime = "2026-12-31 12:00:00";
    return e;
}

class ResearchTest : public heroes::HeroesFixture {
protected:
    // Writes each queue event as text, such as "ADD 7301", so a test can compare a whole sequence
    // at once. The listener captures this; subs is declared after events and is therefore
    // destroyed before it.
    ResearchTest() {
        subs += mgr<varo::TimeQueueMgr>().addModuleEventListener([this](const varo::TimeQueueMgr::QueueChanged& e) {
            events.push_back(e.op + " " + std::to_string(e.timeID));
        });
    }
    // Makes a city with buildings 20000 and 20009 at level 10 the current one. Goods that are not
    // listed are never set, so an empty list gives a city with buildings alone. The city is filled
    // before it is handed to the manager.
    void enterCity(const std::vector<std::pair<int64_t, double>>& resources) {
        varo::CityItem city(varo::ObjectIdPair{30001, 1});
        city.setBuilding(20000, 1, 10);
        city.setBuilding(20009, 1, 10);
        for (auto [goods, amount] : resources) city.setResource(goods, amount);
        mgr<varo::CityMgr>().SetCurrentCityItem(city);
    }
    std::vector<std::string> events;
    plat::Subscriptions subs;
};

TEST_F(ResearchTest, ATechnologysRowsStartGoOnAndEndItsResearchQueue) {
    auto& research = mgr<ResearchInstituteMgr>();
    struct Step {
        const char* name;
        int64_t remaining;
        int64_t timeID;
        int64_t waitFirst;  // seconds the local countdown runs before the row
        std::vector<std::string> heard;
    };
    // The steps share one manager and must stay in this order: whether a row gives ADD, CHANGE or
    // REMOVE depends on the queue the step before left behind.
    for (const Step& s : std::vector<Step>{
             {"idle row, no queue before", 0, 0, 0, {}},
             {"a research starts", 600, 7301, 0, {"ADD 7301"}},
             {"it goes on", 500, 7301, 0, {"CHANGE 7301"}},
             {"it ends", 0, 0, 0, {"REMOVE 7301"}},
             {"another starts", 30, 7302, 0, {"ADD 7302"}},
             // The local countdown at 0 is not running: a new row starts anew.
             {"a row after the countdown ran out", 30, 7302, 40, {"ADD 7302"}},
             {"and its end after the countdown ran out", 0, 7302, 40, {"REMOVE 7302"}},
         }) {
        // Advancing comes before the clear, so only events caused by the row itself are compared.
        // Waiting 40 seconds takes a 30 second queue past its end.
        if (s.waitFirst) clock.advance(static_cast<double>(s.waitFirst));
        events.clear();
        // The row that ends 7301 carries timeID 0, yet REMOVE must name 7301, so the id has to
        // come from the queue remembered for the technology.
        research.UpdateData(techEntry(50001, 1, s.remaining, s.timeID));
        EXPECT_EQ(events, s.heard) << s.name;
    }
    EXPECT_TRUE(research.researchQueues().empty());
    // Outside the table: logged and skipped; level 0 for it.
    research.AddData(techEntry(59999, 3));
    EXPECT_TRUE(log.contains("technology 59999 is not in the table"));
    // The skipped row said level 3; 0 shows that nothing of it was kept.
    EXPECT_EQ(research.GetTechnologyLevel(59999), 0);
    // The technology's page marks the level researched.
    research.UpdateData(techEntry(50001, 2));
    EXPECT_EQ(varo::MoreInfoLogic::GetTechnologyMoreInfo(50001).at(0).currLv, 2);
}

TEST_F(ResearchTest, TheVerdictPutsAMissingPrerequisiteBeforeResourcesAndResourcesBeforeTheQueue) {
    using namespace varo::objectCateID;
    const std::vector<std::pair<int64_t, double>> plenty{
        {FOOD, 1e6}, {WOOD, 1e6}, {ORE, 1e6}, {STONE, 1e6}, {SILVER, 1e6}};
    // Wood alone is missing, so one short resource must be enough for ResourceLack.
    const std::vector<std::pair<int64_t, double>> noWood{
        {FOOD, 1e6}, {WOOD, 0}, {ORE, 1e6}, {STONE, 1e6}, {SILVER, 1e6}};
    struct Case {
        const char* name;
        int64_t tech;
        bool resources;
        bool queueBusy;
        int64_t state;
    };
    auto& research = mgr<ResearchInstituteMgr>();
    for (const Case& c : {
             Case{"prerequisite missing hides all", 50002, false, true, OS::PrepositionLack},
             Case{"resource short hides a busy queue", 50001, false, true, OS::ResourceLack},
             Case{"busy queue", 50001, true, true, OS::QueueFull},
             Case{"nothing in the way", 50001, true, false, OS::NotCond},
         }) {
        // Empties the model between cases; otherwise the busy queue 7399 of one case would still
        // be running in the last one, which expects no queue.
        research.Refresh();
        enterCity(c.resources ? plenty : noWood);
        // Level 0 of 50001 is also what locks 50002, which requires it at level 1.
        research.AddData(techEntry(50001, 0));
        // The queue is occupied by another technology, 51000, so the technology under test is
        // itself idle.
        if (c.queueBusy) research.AddData(techEntry(51000, 0, 900, 7399));
        const TL::Verdict v = TL::IsCanResearchTechnology(c.tech);
        EXPECT_EQ(v.state, c.state) << c.name;
        // The running queue's end time is listed even where the state names an earlier obstacle:
        // the first two cases report PrepositionLack and ResourceLack and still expect one entry.
        EXPECT_EQ(v.answer.EndTime.size(), c.queueBusy ? 1u : 0u) << c.name;
    }
    // The locked 50002 lists its prerequisites {current, required}.
    research.Refresh();
    // Only the research model was emptied. The city of the last case is still current, so building
    // 20009 counts at level 10 against the required 5, while 50001 has no row and counts as 0.
    const TL::Verdict locked = TL::IsCanResearchTechnology(50002);
    EXPECT_EQ(locked.answer.Preposition.at(50001), (TL::Level{0, 1}));
    EXPECT_EQ(locked.answer.Preposition.at(20009), (TL::Level{10, 5}));
    // 50001 reported at 0 lists itself with nothing required: no entry.
    research.AddData(techEntry(50001, 0));
    EXPECT_EQ(TL::IsCanResearchTechnology(50001).answer.Preposition.count(50001), 0u);
    // The institute's own bonus shortens the row's time, rounded up.
    const double bonus = mgr<varo::BuffMgr>().GetAdditionPercentage(varo::PropertyAdditionID::ResearchSpeed);
    const TL::Verdict plain = TL::IsCanResearchTechnology(50001);
    EXPECT_EQ(plain.answer.ResearchTime, 120);
    EXPECT_EQ(plain.answer.RealTime, static_cast<int64_t>(std::ceil(120 / (1 + bonus))));
    // Reported at 1: it lists itself at 1 as a met condition.
    research.UpdateData(techEntry(50001, 1));
    EXPECT_EQ(TL::IsCanResearchTechnology(50001).answer.Preposition.at(50001), (TL::Level{1, 1}));
}

TEST_F(ResearchTest, TheRealTimeRoundsUpAndShortagesArePricedPerStartedTenThousand) {
    struct Time {
        double seconds;
        double bonus;
        int64_t real;
    };
    // 1800 / 1.25 is exactly 1440 and must not gain a second, while 1800 / 1.3 = 1384.6 goes up to
    // 1385.
    for (const Time& t : {Time{1800, 0.25, 1440}, Time{1800, 0.3, 1385}, Time{1800, 0, 1800}, Time{120, 0.1, 110}})
        EXPECT_EQ(TL::realTime(t.seconds, t.bonus), t.real) << t.seconds << " at " << t.bonus;

    using namespace varo::objectCateID;
    struct Short {
        const char* name;
        std::vector<std::pair<int64_t, double>> held;
        double gold;
    };
    auto& research = mgr<ResearchInstituteMgr>();
    // Each short resource is held at 0, so its whole cost is missing. 3223 food is one started ten
    // thousand and costs 15; 13515 silver is two, which makes 200 at 100 each.
    for (const Short& s : {
             Short{"all held", {{FOOD, 1e6}, {WOOD, 1e6}, {ORE, 1e6}, {STONE, 1e6}, {SILVER, 1e6}}, 0},
             Short{"3223 food short", {{FOOD, 0}, {WOOD, 1e6}, {ORE, 1e6}, {STONE, 1e6}, {SILVER, 1e6}}, 15},
             Short{"13515 silver short", {{FOOD, 1e6}, {WOOD, 1e6}, {ORE, 1e6}, {STONE, 1e6}, {SILVER, 0}}, 200},
         }) {
        research.Refresh();
        enterCity(s.held);
        research.AddData(techEntry(50001, 0));
        const TL::Verdict v = TL::IsCanResearchTechnology(50001);
        EXPECT_DOUBLE_EQ(v.answer.shortfallGold, s.gold) << s.name;
        // Finishing at once costs the price of the time plus the price of the shortage. The time
        // part uses RealTime, already shortened by the bonus, and with everything held it is all
        // that remains.
        EXPECT_DOUBLE_EQ(v.answer.InstantCraft.at(GOLD),
                         varo::GeneralLogic::GetMinGlod(static_cast<double>(v.answer.RealTime)) + s.gold)
            << s.name;
    }
}

// The same kind of row as techEntry makes, but in the form the server sends. The state is passed
// in as it is and not derived from the time, and without a timeInfo the key is left out
// altogether.
Record techRow(int64_t id, int64_t lv, int64_t state, Record timeInfo = Record::object()) {
    Record data = {{"lv", lv}, {"state", state}};
    if (!timeInfo.empty()) data["timeInfo"] = std::move(timeInfo);
    return {{"objectid", {{"ObjectID", id}, {"PrivateID", 0}}}, {"Count", 1}, {"technologyData", data}};
}

// Wraps one item as a store house update, the message through which technology rows reach the
// model over the connection.
Record storeUpdate(Record item) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", "STC_USE_UPDATE_OBJECT_BACK"},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"item", Record::array({std::move(item)})}}}};
}

TEST_F(ResearchTest, AResearchFinishedByItsPushRaisesTheLevelAndTheTrainingBonusAcrossAGameStart) {
    // The scripted server answers a request for 50000 with two messages: the reply, then the store
    // row that carries the running queue 7310.
    const Record start = {
        {"cmd", "CMD_TECHNOLOGY"},
        {"action", "CTS_RESEARCH_TECHNOLOGY"},
        {"request", {{"pbtype", "tutorial.TechnologyPB"}}},
        {"when", {{"record.technologyID.ObjectID", 50000}}},
        {"send", Record::array({{{"cmd", "CMD_TECHNOLOGY"},
                                 {"action", "STC_RESEARCH_TECHNOLOGY_BACK"},
                                 {"pbtype", "tutorial.TechnologyPB"},
                                 {"record", {{"technologyID", {{"ObjectID", 50000}, {"PrivateID", 0}}}}}},
                                storeUpdate(techRow(
                                    50000, 0, 2,
                                    {{"timeID", 7310}, {"remaining", 120}, {"interval", 120}, {"queueCate", 3}}))})}};
    ASSERT_TRUE(connectAndLoad(startofplay::withFirstRule(startofplay::demoAccount(), start)));
    enterCity({});

    auto& research = mgr<ResearchInstituteMgr>();
    std::vector<int64_t> changed;
    // Subscribed before the game start further down, so an entry recorded after it proves that the
    // listener survived.
    subs += research.addModuleEventListener(
        [&](const ResearchInstituteMgr::TechnologyChanged& e) { changed.push_back(e.objectid); });
    // The store house's own row makes 50000 known at level 0.
    push(storeUpdate(techRow(50000, 0, 1)));
    ASSERT_TRUE(stepUntil([&] { return research.technology(50000)->UnLock_; }));
    // Taken before the research as the baseline, since the training bonus may already hold other
    // parts.
    const double before = varo::BarracksLogic::IsCanProductTroop(80000, 1)->speedBonus;

    research.ResearchTechnology(50000, 0);
    ASSERT_TRUE(stepUntil([&] { return research.researchQueues().contains(7310); }));
    // A running research does not count yet; the level stays at 0 until a row reports 1.
    EXPECT_EQ(research.GetTechnologyLevel(50000), 0);
    EXPECT_EQ(shown.tips.tips.size(), 0u);

    // Drops what the start of the research recorded, leaving only the events of its end.
    events.clear();
    push({{"cmd", "CMD_TECHNOLOGY"},
          {"action", "STC_TECHNOLOGY_RESEARCH_FINISH"},
          {"pbtype", "tutorial.TechnologyPB"},
          {"record", {{"technologyID", {{"ObjectID", 50000}, {"PrivateID", 0}}}}}});
    // The new level comes with this row, which has no timeInfo and so describes an idle
    // technology.
    push(storeUpdate(techRow(50000, 1, 1)));
    ASSERT_TRUE(stepUntil([&] { return research.GetTechnologyLevel(50000) == 1; }));
    // Finish push and idle row together must give a single REMOVE, not one each.
    EXPECT_EQ(events, (std::vector<std::string>{"REMOVE 7310"}));
    EXPECT_NE(std::find(shown.feedback.sounds.begin(), shown.feedback.sounds.end(), "timeover"),
              shown.feedback.sounds.end());
    // Level 1 of 50000 adds 0.005, half a percent, to the training of 80000. The tolerance only
    // absorbs floating point rounding.
    EXPECT_NEAR(varo::BarracksLogic::IsCanProductTroop(80000, 1)->speedBonus, before + 0.005, 1e-9);

    // A game start empties the model and keeps who listens.
    varo::gModuleMgr().RefreshAllMgr();
    EXPECT_EQ(research.GetTechnologyLevel(50000), 0);
    // Both lists are cleared after the refresh, so nothing it may have announced itself can
    // satisfy the checks below.
    changed.clear();
    events.clear();
    push(storeUpdate(techRow(50000, 2, 2, {{"timeID", 7311}, {"remaining", 60}, {"interval", 60}, {"queueCate", 3}})));
    ASSERT_TRUE(stepUntil([&] { return !changed.empty(); }));
    // Exactly one entry in each list: the listeners are still attached and were not doubled by the
    // refresh.
    EXPECT_EQ(changed, (std::vector<int64_t>{50000}));
    EXPECT_EQ(events, (std::vector<std::string>{"ADD 7311"}));
}

// The demo account's research answers, as ./dev run plays them.
TEST_F(ResearchTest, TheDemoAccountsResearchAnswersByResourcesWithGoldAndRefusesWhileBusy) {
    ASSERT_TRUE(connectAndLoad(startofplay::demoAccount()));
    auto& research = mgr<ResearchInstituteMgr>();
    EXPECT_EQ(research.GetTechnologyLevel(50001), 2);
    EXPECT_EQ(research.GetTechnologyLevel(50002), 1);
    // The demo account begins with a research already running, which is why the first request
    // below is refused.
    EXPECT_EQ(TL::checkQueue().state, OS::QueueFull);

    research.ResearchTechnology(50002, 0, varo::WholeDefine::ProductionMode::PM_Resources);
    ASSERT_TRUE(stepUntil([&] { return !shown.tips.tips.empty(); }));
    EXPECT_EQ(shown.tips.tips[0].content, varo::i18nText("tip_errdefine_1701"));
    // The same technology goes through despite the busy queue when gold replaces the wait, and its
    // level rises from 1 to 2.
    research.ResearchTechnology(50002, 0, varo::WholeDefine::ProductionMode::PM_Replace);
    ASSERT_TRUE(stepUntil([&] { return research.GetTechnologyLevel(50002) == 2; }));
    // The server is the judge: here it takes 51000 by resources anyway.
    research.ResearchTechnology(51000, 0);
    ASSERT_TRUE(stepUntil([&] { return research.researchQueues().contains(7302); }));
    // The queue running from the beginning and the new 7302 are both listed.
    EXPECT_EQ(TL::checkQueue().EndTime.size(), 2u);
    // An unreported technology is not asked for.
    research.ResearchTechnology(51001, 0);
    // Checked without stepping the connection, because the refusal is logged during the call
    // itself.
    EXPECT_TRUE(log.contains("technology 51001 is not reported"));
}

}  // namespace
