// The store-house client over a real connection to the test server: the
// demo account's bag, every library asked at once and answered in any order,
// the ready event once, the pages of the paged library (progress and cap),
// failing libraries asked again a bounded number of times and then reported,
// the cities asked again during an invasion, the routing table of the pushes
// and the use of items and horns.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Modules.h"
#include "app/items/goods/GoodsFixture.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "platform/net/CommandMessage.h"

namespace goods {
namespace {

using plat::Record;
using varo::ItemCenter;
using varo::ObjectIdPair;
using varo::StoreHouseOwner;
namespace gc = varo::globalcmd;

// What the owners of the store-house kinds were handed, in order.
std::vector<std::string>& ownerCalls() {
    // A function-local static outlives a single test, so the fixture's constructor has to empty
    // it. Otherwise the exact comparisons of the list would also see the calls of earlier tests.
    static std::vector<std::string> calls;
    return calls;
}

const char* sourceName(StoreHouseOwner::Source s) {
    // There is no default case. A value outside the enumerators falls through to the "?" below, so
    // it shows up as a wrong string in a comparison.
    switch (s) {
        case StoreHouseOwner::Source::Library:
            return "library";
        case StoreHouseOwner::Source::AddPush:
            return "add";
        case StoreHouseOwner::Source::UpdatePush:
            return "update";
    }
    return "?";
}

// In place of a kind's manager: the real one, recording what it is handed
// as a store-house owner (whether or not it takes entries itself yet).
struct NoRole {};
// The second base is chosen so that StoreHouseOwner is inherited exactly once. A manager that
// already is an owner gets the empty NoRole, and one that isn't gets the interface here. In both
// cases the overrides below compile and receive the calls. None of them calls on to Real, so the
// real manager files none of the entries it is handed in these tests.
template <class Real>
class RecordingOwner : public Real,
                       public std::conditional_t<std::is_base_of_v<StoreHouseOwner, Real>, NoRole, StoreHouseOwner> {
public:
    explicit RecordingOwner(const Record& p) : Real(p) {}
    using Real::id;
    using Source = StoreHouseOwner::Source;
    // Writes one string per entry, made of manager id, source, ObjectID_PrivateID and count. One
    // piece of hero 10001 with PrivateID 1 from a library becomes "HeroMgr library 10001_1 1". The
    // tests compare these strings literally, so a change of format breaks them.
    void takeStoreEntry(const varo::itemcentercmd::StoreEntry& e, Source s) override {
        ownerCalls().push_back(id() + " " + sourceName(s) + " " + std::to_string(e.objectid.ObjectID) + "_" +
                               std::to_string(e.objectid.PrivateID) + " " + std::to_string(e.Count));
    }
    void storeEntriesDone(Source s) override { ownerCalls().push_back(id() + " done " + sourceName(s)); }
    void storeLibraryComplete() override { ownerCalls().push_back(id() + " complete"); }
};

// Builds the answer to one library request. The defaults describe an empty library with a single
// page: a nextIndex of 0 names no further page, and an err of 0 means success. Tests that page or
// fail override just these.
Record libraryReply(int library, int64_t nextIndex = 0, Record items = Record::array(), int err = 0) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", "STC_REQUEST_ITEM_STORE_HOUSE_BACK"},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"cate", library}, {"err", err}, {"nextIndex", nextIndex}, {"item", std::move(items)}}}};
}

// Builds a server rule that answers a library request whose fields match "when". The "set" record
// changes the scenario's state once the rule has fired, which lets a later request of the same
// library match another rule.
Record libraryRule(Record when, Record reply, Record set = Record::object()) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", "CTS_REQUEST_ITEM_STORE_HOUSE"},
            {"request", {{"pbtype", "tutorial.StoreHouseMsg"}}},
            {"when", std::move(when)},
            {"set", std::move(set)},
            {"send", Record::array({std::move(reply)})}};
}

// Every library answers once, empty; library 10 by the rules given first.
std::vector<Record> plainLibraries() {
    // The loop ends before library 10, the paged one. A test that uses these rules has to add its
    // own for library 10, or that library stays unanswered and the ready event never comes.
    std::vector<Record> rules;
    for (int library = 0; library < 10; ++library)
        rules.push_back(libraryRule({{"record.cate", library}}, libraryReply(library)));
    return rules;
}

// Shared ground of the store-house tests: it swaps three managers for recording ones, counts the
// ready events and reads back which libraries the server was asked for.
class StoreHouseTest : public GoodsFixture {
protected:
    StoreHouseTest() {
        // The list is emptied and the recording managers are registered before this constructor
        // fetches the ItemCenter, so whatever is created from here on finds the recording classes
        // under the usual names.
        ownerCalls().clear();
        auto& registry = varo::gModuleMgr();
        registry.registerManager("HeroMgr",
                                 [](const Record& p) { return std::make_shared<RecordingOwner<varo::HeroMgr>>(p); });
        registry.registerManager("ScienceCardMgr", [](const Record& p) {
            return std::make_shared<RecordingOwner<varo::ScienceCardMgr>>(p);
        });
        registry.registerManager("ResearchInstituteMgr", [](const Record& p) {
            return std::make_shared<RecordingOwner<varo::ResearchInstituteMgr>>(p);
        });
        center_ = &mgr<ItemCenter>();
        // Counts the event instead of setting a flag, so that a second firing within one load
        // shows as 2.
        subs += center_->addEventListener<ItemCenter::DataReady>([this] { ++ready; });
    }
    ItemCenter& center() { return *center_; }
    varo::ItemMgr& store() { return mgr<varo::ItemMgr>(); }
    // Counts the requests that reached the server for one library, whatever page they asked for.
    // For library 10 this is the number of pages asked, for the others the first request plus its
    // repeats.
    size_t requestsOf(int library) const {
        auto all = libraryRequests();
        return std::count_if(all.begin(), all.end(), [&](auto& r) { return r.first == library; });
    }
    // The demo account with its library rule taken out. The server then leaves library requests
    // unanswered, and a test can push the replies itself or add rules of its own.
    Record withoutLibraries() const {
        return startofplay::withoutRules(demoAccount(), "CMD_STORE_HOUSE", "CTS_REQUEST_ITEM_STORE_HOUSE");
    }

    int ready = 0;

private:
    ItemCenter* center_ = nullptr;
};

TEST_F(StoreHouseTest, TheDemoAccountsStoreHouseFillsTheStoreAndTheOwners) {
    connectTo(demoAccount());
    center().ReqInitGameData();
    // Both conditions are needed. The first page already counts as the answer of library 10, so
    // the ready event may come while its later pages are still to be asked for.
    ASSERT_TRUE(stepUntil([&] { return ready == 1 && requestsOf(10) == 3; }));  // three pages of tech cards
    ASSERT_TRUE(handleRepliesSoFar());

    struct Held {
        int64_t objectId;
        double count;
    } held[] = {{342, 1280}, {345, 15600}, {356, 3}, {100001, 3}, {100006, 2}, {46000, 10}, {71503, 1}, {55001, 20}};
    for (const auto& h : held) EXPECT_EQ(store().GetItemStock(h.objectId), h.count) << h.objectId;
    // The voucher is held per instance: the stock of 100006 above is 2 over all its instances,
    // while the remaining time belongs to the one with PrivateID 9.
    EXPECT_EQ(store().GetItem(ObjectIdPair{100006, 9})->items.at(9).timeInfo->remaining, 600);
    EXPECT_EQ(mgr<varo::BagMgr>().GetCountByOID(1030000), 1) << "equipment went to its manager";
    // An own piece's level is its kind's, whatever the row says.
    EXPECT_EQ(mgr<varo::EquipCardMgr>().equiplist().at(1030000).at(2).lv_, 1);
    EXPECT_FALSE(store().GetItem(1030000)) << "and not into the store";
    // Looks for single strings and doesn't compare the whole list, so the test doesn't depend on
    // the order in which the libraries come in.
    EXPECT_NE(std::find(ownerCalls().begin(), ownerCalls().end(), "HeroMgr library 10001_1 1"), ownerCalls().end());
    EXPECT_NE(std::find(ownerCalls().begin(), ownerCalls().end(), "ScienceCardMgr complete"), ownerCalls().end());
    EXPECT_EQ(ready, 1);
}

TEST_F(StoreHouseTest, RepliesInAnyOrderFireTheEventOnceAfterTheLast) {
    connectTo(withoutLibraries());
    center().ReqInitGameData();
    // The server has no rule for these requests, so all eleven can only arrive if the client sends
    // each without waiting for an earlier answer.
    ASSERT_TRUE(stepUntil([&] { return libraryRequests().size() == 11; }));
    std::vector<std::pair<int, int>> atOnce;
    for (int library = 0; library < 11; ++library) atOnce.emplace_back(library, 0);
    EXPECT_EQ(libraryRequests(), atOnce) << "all eleven leave at once, without waiting";

    // An arbitrary order that differs from the order of asking, with library 4 last. The paged
    // library 10 comes third, and as its reply names no next page it is finished with that one
    // answer.
    const int order[] = {7, 3, 10, 0, 9, 1, 5, 2, 8, 6, 4};
    for (int library : order) {
        SCOPED_TRACE(library);
        push(libraryReply(library));
        ASSERT_TRUE(handleRepliesSoFar());
        // Checked after every reply: ready stays 0 through the first ten and turns 1 with library
        // 4. An event fired too early would be caught at the library that caused it.
        EXPECT_EQ(ready, library == 4 ? 1 : 0);
    }
    // Library 6 has been answered already. Its second reply must neither complete the load again
    // nor fire the event a second time.
    push(libraryReply(6));  // a late reply of the same load
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(ready, 1);
}

TEST_F(StoreHouseTest, PagesMustMakeProgressAndAreCapped) {
    // A page that names itself as the next one ends the paging.
    auto rules = plainLibraries();
    rules.push_back(libraryRule({{"record.cate", 10}, {"record.start", 0}}, libraryReply(10, 40)));
    rules.push_back(libraryRule({{"record.cate", 10}, {"record.start", 40}}, libraryReply(10, 40)));
    connectTo(withRules(withoutLibraries(), rules));
    center().ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return ready == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
    // Traced: the request from 0 is answered with next page 40, the request from 40 is answered
    // with 40 again, and no third request follows. Without the check for progress the client would
    // ask for page 40 over and over.
    EXPECT_EQ(requestsOf(10), 2u);
    EXPECT_TRUE(log.contains("names page 40 after page 40; paging stops"));
    // Paging that is broken off still ends the library, so its owner is told "complete" exactly
    // once and isn't left waiting.
    EXPECT_EQ(std::count(ownerCalls().begin(), ownerCalls().end(), "ScienceCardMgr complete"), 1);
}

TEST_F(StoreHouseTest, APagedLibraryThatNeverEndsStopsAtTheCap) {
    auto rules = plainLibraries();
    // Page n names page n + 1, so every page makes progress and just the cap can end the paging.
    // The loop includes kMaxPages itself, one page more than the client may ask for. The stop
    // therefore comes from the client and not from a request the server couldn't answer.
    for (int page = 0; page <= ItemCenter::kMaxPages; ++page)
        rules.push_back(libraryRule({{"record.cate", 10}, {"record.start", page}}, libraryReply(10, page + 1)));
    connectTo(withRules(withoutLibraries(), rules));
    center().ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return requestsOf(10) >= static_cast<size_t>(ItemCenter::kMaxPages); }));
    // Handles the answer of the last allowed page, which names yet another one. A request beyond
    // the cap would be sent here and would raise the count checked next.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(requestsOf(10), static_cast<size_t>(ItemCenter::kMaxPages));
    EXPECT_TRUE(log.contains("more than 100 pages; paging stops"));
    EXPECT_EQ(ready, 1) << "the first page answered the library";
}

TEST_F(StoreHouseTest, AFailingLibraryIsAskedAgainThenTheFailureIsShown) {
    // The rule goes in front of the demo account's own, so library 7 fails with error 5 every time
    // while the other ten load as usual.
    Record scenario =
        startofplay::withFirstRule(demoAccount(), libraryRule({{"record.cate", 7}}, libraryReply(7, 0, {}, 5)));
    connectTo(scenario);
    center().ReqInitGameData();
    // Each error answer asks again a second later: the clock is moved on
    // here, as waiting for the network moves it too slowly to rely on.
    for (size_t asked = 1; asked <= 1u + ItemCenter::kLibraryRetries; ++asked) {
        // Each round waits for one request, handles its error answer and then moves the clock by
        // the retry delay, which makes the next request due. The clock must not move before the
        // answer is handled, because the retry is timed from the answer.
        SCOPED_TRACE(asked);
        ASSERT_TRUE(stepUntil([&] { return requestsOf(7) >= asked; }));
        ASSERT_TRUE(handleRepliesSoFar());
        clock.advance(ItemCenter::kRetryDelay);
    }
    // Leaves ample time for one more retry, so that the unchanged count below means the client has
    // given up and isn't merely waiting.
    clock.advance(5.0);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(requestsOf(7), 1u + ItemCenter::kLibraryRetries) << "then no more";
    // A library that never loads holds the ready event back for good. The player sees one tip with
    // the error code, shown after the last attempt and not for each failure.
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(tipTexts(),
              (std::vector<std::string>{varo::i18nText("tip_error_get_storehouse_fail", {{"errcode", 5}})}));
}

TEST_F(StoreHouseTest, ALibraryThatFailsOnceIsLoadedByItsSecondAnswer) {
    Record scenario = demoAccount();
    // The flag makes the rule work once. The first request of library 7 finds failed7 false, gets
    // error 5 and sets the flag to true. The second no longer matches and falls to the demo
    // account's own rule, which answers with the data.
    scenario["state"] = {{"failed7", false}};
    scenario = startofplay::withFirstRule(scenario, libraryRule({{"record.cate", 7}, {"state.failed7", false}},
                                                                libraryReply(7, 0, {}, 5), {{"failed7", true}}));
    connectTo(scenario);
    center().ReqInitGameData();
    // Thirteen is the eleven first requests plus the second and third page of library 10. The
    // retry of library 7 isn't among them, as the clock hasn't been moved yet.
    ASSERT_TRUE(waitForRequests(gc::CMD_STORE_HOUSE, gc::CTS_REQUEST_ITEM_STORE_HOUSE, 13));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(ready, 0);
    clock.advance(ItemCenter::kRetryDelay);
    ASSERT_TRUE(stepUntil([&] { return ready == 1; }));
    // A failure that a retry makes good is not shown to the player.
    EXPECT_TRUE(tips.tips.empty());
}

TEST_F(StoreHouseTest, AnEndedSessionAsksNoLibraryAgain) {
    connectTo(startofplay::withFirstRule(demoAccount(), libraryRule({{"record.cate", 7}}, libraryReply(7, 0, {}, 5))));
    center().ReqInitGameData();
    // Again eleven first requests and two further pages. Waiting for all of them makes sure that
    // the session ends with just the retry outstanding.
    ASSERT_TRUE(waitForRequests(gc::CMD_STORE_HOUSE, gc::CTS_REQUEST_ITEM_STORE_HOUSE, 13));
    ASSERT_TRUE(handleRepliesSoFar());  // the error answer of library 7 is in: it is to be asked again

    conn->close();
    conn->connect("127.0.0.1", server->port(), "");
    ASSERT_TRUE(stepUntil([&] { return conn->state() == "connected"; }));
    // Three delays pass on the new connection, so a retry that survived the end of its session
    // would have been sent by now. The one request counted below is that of the first session.
    clock.advance(3 * ItemCenter::kRetryDelay);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(requestsOf(7), 1u) << "the retry of the ended session is not sent on the new connection";
}

TEST_F(StoreHouseTest, DuringAnInvasionACityOfAnotherKingdomAsksForTheCitiesAgainBoundedly) {
    auto& player = mgr<varo::PlayerMgr>();
    // The kingdoms are set before the load, so the first answer with the cities is already judged
    // under the invasion. The own kingdom is 2 and the invaded one 7, while the server goes on
    // answering with a city in 2.
    player.SetKingdom(2);
    player.SetIntrusionKingdom(7);
    ASSERT_TRUE(player.isinvadeKingdom());
    connectTo(demoAccount());  // its city stands in kingdom 2
    center().ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return ready == 1; }));
    // Library 5 holds the cities. The ready event doesn't wait for the repeats, which is why they
    // are awaited separately. The server's answer never changes, so the bound alone ends the
    // asking.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(5) == 1u + ItemCenter::kCityReasks; }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(requestsOf(5), 1u + ItemCenter::kCityReasks);
    EXPECT_EQ(ready, 1) << "the cities asked again fire no second event";
    EXPECT_TRUE(log.contains("the cities still stand in another kingdom"));
}

// A re-login's libraries come while the screens show the counts: the header
// that shows the gold hears the gold's event, with the new count in.
TEST_F(StoreHouseTest, ANewGameStartLoadsEveryLibraryAgainAndTellsTheScreens) {
    connectTo(demoAccount());
    center().ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return ready == 1; }));
    // The refresh empties the store and takes back the loaded state, which the next two checks
    // confirm. Without them the second load could pass on data left over from the first.
    varo::gModuleMgr().RefreshAllMgr();
    EXPECT_FALSE(center().libdataready());
    EXPECT_FALSE(store().GetItem(342));
    std::vector<int64_t> goldHeard;
    int bagTold = 0;
    plat::Subscriptions heard;
    heard += mgr<varo::PlayerMgr>().addObjectIDEventListener(342, 0, [&](const varo::PlayerMgr::GoodsChanged&) {
        // Reads the count inside the callback, not after the load. An event sent before the store
        // was filled would record something other than 1280, and a repeated event would add a
        // second element.
        goldHeard.push_back(mgr<varo::PlayerMgr>().GetGoodsCount(342));
    });
    heard += mgr<varo::BagMgr>().addModuleEventListener(
        [&](const varo::BagMgr::GoodsChanged& e) { bagTold += e.op == varo::WholeDefine::OperateType::ONCE; });
    center().ReqInitGameData();
    ASSERT_TRUE(stepUntil([&] { return ready == 2; }));
    EXPECT_EQ(store().GetItemStock(342), 1280);
    // Comparing the whole list also demands that the gold's event comes exactly once in the
    // reload.
    EXPECT_EQ(goldHeard, std::vector<int64_t>{1280});
    EXPECT_GT(bagTold, 0);
}

// ---- the pushes ----

class StoreHousePushTest : public StoreHouseTest {
protected:
    StoreHousePushTest() {
        // The library rule is taken out and no load is started, so the store holds what is added
        // here and what the pushes bring. The 100 gold are the base of the later sums, such as 100
        // + 50 + 7 = 157.
        connectTo(withoutLibraries());
        store().AddItem({342, 0}, 100, varo::ItemMgr::IfMissing::Create);
        subs += mgr<varo::BagMgr>().addModuleEventListener([this](const varo::BagMgr::GoodsChanged& e) {
            bagEvents.push_back(e.op + " " + std::to_string(e.id.ObjectID) + "_" + std::to_string(e.id.PrivateID));
        });
        auto& player = mgr<varo::PlayerMgr>();
        // The player's events are heard for these four categories only. Goods of another category,
        // such as 355, therefore appear in bagEvents but not in playerEvents.
        for (int64_t cate : {342, 1001, 1004, 2623})
            subs += player.addCateIDEventListener(cate, [this](const varo::PlayerMgr::GoodsChanged& e) {
                playerEvents.push_back(std::to_string(e.id.ObjectID) + "_" + std::to_string(e.id.PrivateID));
            });
        subs += varo::gViewEvent().addEventListener(
            [this](const varo::ViewEvents::TechUnlock& e) { viewEvents.emplace_back(e.name); });
        subs += varo::mgr<varo::ItemCenter>().addEventListener([this](const varo::ItemCenter::NameRefresh& e) {
            viewEvents.push_back(std::string(e.name) + " " + std::to_string(e.objID));
        });
    }
    std::vector<varo::GainedGoods> gainsToast() const {
        // Returns the goods of the first toast of this kind and skips others, such as the one for
        // VIP points. An empty result means that no such toast was shown.
        for (const auto& t : feedback.toasts)
            if (t.kind == varo::PopInfoKind::GetItem) return t.goods;
        return {};
    }

    std::vector<std::string> bagEvents, playerEvents, viewEvents;
};

TEST_F(StoreHousePushTest, AnAddPushRoutesEachEntryByItsCategory) {
    push(addPush(Record::array({
        entry(342, 0, 50),                                            // gold
        entry(100001, 0, 3, {{"sourceType", 63}}),                    // told to nobody
        entry(342, 0, 7, {{"sourceType", 63}}),                       // gold is always told
        entry(1030000, 4, 1, {{"equipData", {{"lv", 3}}}}),           // equipment: its manager, then the goods events
        entry(80001, 0, 1),                                           // a troop kind: the barracks take it
        entry(100006, 12, 1, {{"timeInfo", {{"remaining", 3600}}}}),  // a voucher opens its window
        entry(100007, 3, 1),                                          // ... once while it is open
        entry(102026, 0, 1),                                          // a hero rename card
        entry(355, 0, 40),                                            // VIP points
        entry(55001, 0, 5),                                           // hero pieces
        entry(10500, 1, 1),                                           // a hero
        entry(140001, 2, 1),                                          // a tech card
        entry(100002, 0, -1),                                         // a use of what the store does not hold
    })));
    ASSERT_TRUE(handleRepliesSoFar());

    EXPECT_EQ(store().GetItemStock(342), 157);
    // The source type silences the news, not the gain: the 3 pieces are in the store, yet 100001
    // is missing from the events and the toast below.
    EXPECT_EQ(store().GetItemStock(100001), 3);
    EXPECT_EQ(store().GetItemStock(100006), 1);
    EXPECT_EQ(store().GetItem(ObjectIdPair{100006, 12})->items.at(12).timeInfo->remaining, 3600);
    EXPECT_EQ(store().GetItemStock(55001), 5);
    // The negative entry creates no stock below zero. Its change is still told, as "CHANGE
    // 100002_0" shows, but it doesn't count among the gains.
    EXPECT_FALSE(store().GetItem(100002));
    EXPECT_EQ(mgr<varo::EquipCardMgr>().equiplist().at(1030000).at(4).lv_, 1);

    // One CHANGE for each entry that is told, in the order of the push and without merging the two
    // gold entries, then a single ONCE with the empty id 0_0 to close it. The troop kind, hero and
    // tech card are absent, since they go to their own managers.
    EXPECT_EQ(bagEvents, (std::vector<std::string>{"CHANGE 342_0", "CHANGE 342_0", "CHANGE 1030000_4",
                                                   "CHANGE 100006_12", "CHANGE 100007_3", "CHANGE 102026_0",
                                                   "CHANGE 355_0", "CHANGE 55001_0", "CHANGE 100002_0", "ONCE 0_0"}));
    EXPECT_EQ(playerEvents, (std::vector<std::string>{"342_0", "342_0", "1030000_4", "100006_12", "100007_3",
                                                      "102026_0", "55001_0", "100002_0"}));
    EXPECT_EQ(viewEvents, (std::vector<std::string>{"event_tech_unlock", "event_name_refresh 102026"}));
    // Each owner gets its entries first and one "done" per push afterwards. ResearchInstituteMgr
    // is handed no entry here and so isn't told "done" either.
    EXPECT_EQ(ownerCalls(), (std::vector<std::string>{"HeroMgr add 10500_1 1", "ScienceCardMgr add 140001_2 1",
                                                      "HeroMgr done add", "ScienceCardMgr done add"}))
        << "the owners in any order after their entries";
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(feedback.windows[0].name, "RechargeVoucherWindow");
    EXPECT_EQ(feedback.windows[0].args["ObjectID"], (Record{{"ObjectID", 100006}, {"PrivateID", 12}}));
    // Hero pieces are announced twice, by this tip and in the toast of gains. The VIP points get a
    // toast of their own and are left out of the gains.
    EXPECT_EQ(feedback.heroTips, (std::vector<int64_t>{55001}));
    ASSERT_EQ(feedback.toasts.size(), 2u);
    EXPECT_EQ(feedback.toasts[0].kind, varo::PopInfoKind::VIPExp);
    EXPECT_EQ(feedback.toasts[0].value, 40);
    EXPECT_EQ(gainsToast(), (std::vector<varo::GainedGoods>{
                                {342, 50}, {342, 7}, {1030000, 1}, {100006, 1}, {100007, 1}, {102026, 1}, {55001, 5}}));
    EXPECT_TRUE(mgr<varo::BarracksMgr>().CheckTroopLock(80001));

    // The window closed: the next voucher opens one again.
    center().GetIsVoucher();
    push(addPush(Record::array({entry(100008, 1, 1)})));
    ASSERT_TRUE(handleRepliesSoFar());
    // The list of windows is cumulative: one from the first push, where 100007 opened none, and
    // one for 100008.
    EXPECT_EQ(feedback.windows.size(), 2u);
}

TEST_F(StoreHousePushTest, TheCircleRouletteShowsItsOwnGains) {
    feedback.rouletteRunning = true;
    push(addPush(Record::array({entry(342, 0, 20)})));
    ASSERT_TRUE(handleRepliesSoFar());
    // While the roulette runs only the toast is held back. The store still goes from 100 to 120
    // and the events are still sent.
    EXPECT_EQ(store().GetItemStock(342), 120);
    EXPECT_EQ(bagEvents, (std::vector<std::string>{"CHANGE 342_0", "ONCE 0_0"}));
    EXPECT_TRUE(feedback.toasts.empty());
}

TEST_F(StoreHousePushTest, AGainOfInstanceZeroBesideOtherInstancesIsKept) {
    // Two instances are held before the push brings one with PrivateID 0. The gain must become an
    // entry of its own: the stock is then 1 + 1 + 1 = 3, with 1 under instance 0.
    store().AddItem({100006, 5}, 1, varo::ItemMgr::IfMissing::Create);
    store().AddItem({100006, 9}, 1, varo::ItemMgr::IfMissing::Create);
    push(addPush(Record::array({entry(100006, 0, 1)})));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(store().GetItemStock(100006), 3);
    EXPECT_EQ(store().GetItemCount(100006, 0), 1);
}

TEST_F(StoreHousePushTest, AnUpdatePushTellsEverythingAndAddsNothingUnheld) {
    push(updatePush(Record::array({entry(342, 0, 5), entry(100003, 0, 2), entry(10500, 1, 0)})));
    ASSERT_TRUE(handleRepliesSoFar());
    // The count of an update is a change and not a new total: 100 + 5 = 105. The 2 pieces of
    // 100003 are told and shown as a gain although nothing is stored for them.
    EXPECT_EQ(store().GetItemStock(342), 105);
    EXPECT_FALSE(store().GetItem(100003)) << "an update of goods not held files nothing";
    EXPECT_EQ(bagEvents, (std::vector<std::string>{"CHANGE 342_0", "CHANGE 100003_0"})) << "and no ONCE event";
    EXPECT_EQ(gainsToast(), (std::vector<varo::GainedGoods>{{342, 5}, {100003, 2}}));
    // An owner is handed an entry even when its count is 0, so it can react to an update that
    // changes no amount.
    EXPECT_EQ(ownerCalls(), (std::vector<std::string>{"HeroMgr update 10500_1 0", "HeroMgr done update"}));
}

// ---- using items ----

Record useRule(const char* request, const char* reply, int64_t useID, int err) {
    // The rule matches on the item id, so one scenario can hold a different error code for each
    // item used.
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", request},
            {"request", {{"pbtype", "tutorial.UsePB"}}},
            {"when", {{"record.useID", useID}}},
            {"send", Record::array({{{"cmd", "CMD_STORE_HOUSE"},
                                     {"action", reply},
                                     {"pbtype", "tutorial.UsePB"},
                                     {"record", {{"err", err}}}}})}};
}

TEST_F(StoreHouseTest, EveryRefusalOfAUseShowsItsTipAndEveryAnswerStopsTheWaiting) {
    Record scenario = demoAccount();
    // The first pair gives the element type, which lets the others be plain braces. Error 0 is the
    // accepted use, the other two are refusals.
    for (auto [useID, err] : {std::pair{100001, 0}, {100002, 150}, {100003, 24}})
        scenario = startofplay::withFirstRule(
            scenario, useRule("CTS_REQUEST_USE_OBJECT", "STC_REQUIST_USE_BOJECT_BACK", useID, err));
    scenario =
        startofplay::withFirstRule(scenario, useRule("CTS_REQUEST_USE_HORN", "STC_REQUEST_USE_HORN_BACK", 100010, 22));
    connectTo(scenario);
    for (int64_t item : {100001, 100002, 100003}) center().UseItem(item, 0, 2);
    center().UseHornItem(100010);
    // Four uses give four answers, and each one ends the waiting, the accepted one included. A use
    // whose answer didn't do so would leave the count at 3 and fail the wait here.
    ASSERT_TRUE(stepUntil([&] { return feedback.waitingStopped == 4; }));
    // Three tips for four answers, in the order of the uses: error 0 shows none, and the horn's 22
    // comes last through its own pair of commands.
    EXPECT_EQ(tipTexts(),
              (std::vector<std::string>{varo::i18nText("tip_errdefine_150"), varo::i18nText("tip_errdefine_24"),
                                        varo::i18nText("tip_errdefine_22")}));
    EXPECT_EQ(feedback.sounds, std::vector<std::string>(4, "equip_gems"));
}

TEST_F(StoreHouseTest, TheVipItemsAreRefusedAtTheTopVipLevel) {
    connectTo(demoAccount());
    // The stock of 356 serves as the VIP level here. No library is loaded in this test, so the
    // amount added is the whole stock and equals the top level exactly.
    store().AddItem({356, 0}, varo::VIPLT::GetVIPMaxLv(), varo::ItemMgr::IfMissing::Create);
    center().UseItem(98000);
    // The waiting is stopped by the refusal itself, without any answer from the server.
    EXPECT_EQ(feedback.waitingStopped, 1);
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(feedback.windows[0].name, "WindowWithALabel");
    EXPECT_EQ(feedback.windows[0].args["text"], varo::i18nText("recharge_maxlv"));
    EXPECT_EQ(feedback.windows[0].zOrder, 99);

    center().UseItem(100001);  // any other item goes out
    ASSERT_TRUE(waitForRequests(gc::CMD_STORE_HOUSE, gc::CTS_REQUEST_USE_OBJECT, 1));
    ASSERT_TRUE(handleRepliesSoFar());
    // Requests on one connection arrive in the order they were sent, so a request for 98000 would
    // have come in before this one. A count of 1 therefore shows that it was never sent.
    EXPECT_EQ(receivedFor(gc::CMD_STORE_HOUSE, gc::CTS_REQUEST_USE_OBJECT).size(), 1u);
}

}  // namespace
}  // namespace goods
