// The equipment model: store-house rows (replace, partial socket update,
// removal, rows it must skip), the counts the exchange shop reads, other
// players' pieces (kept for the most recent players only), the hero
// model's view of the pieces, and the craft list's reconciliation with the
// queue events and craft successes it gives.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Queues.h"
#include "app/equipment/EquipFixture.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroEquipment.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/support/StartOfPlayFixture.h"

namespace {

using plat::Record;
using varo::EquipCardMgr;
using varo::mgr;
using varo::ObjectIdPair;
using Gems = std::vector<varo::itemcentercmd::GemSlot>;
using Sockets = std::map<int64_t, int64_t>;

// Adds nothing to EquipFixture, but gives these tests a suite name of their own; `piece`, `craft`,
// `pushCraftList`, `log`, `queueEvents` and `crafted` are inherited, so a change to the fixture
// reaches the tests of the rules too.
class EquipModelTest : public equip::EquipFixture {};

// Whether every field of `expected` stands in `actual` with that value
// (a decoded body also holds its defaults).
bool holds(const Record& actual, const Record& expected) {
    // Anything but an object, arrays included, is compared whole. The `item` list of a craft
    // request must therefore match in length, order and every field of its elements; the leniency
    // towards extra fields stops at the array.
    if (!expected.is_object()) return actual == expected;
    if (!actual.is_object()) return false;
    // Walks only the expected fields, so extra ones in `actual` are ignored at each object level.
    // Expecting `equipID` as {"ObjectID": 75011} accepts a body whose `equipID` also has a
    // `PrivateID`, while a missing key fails before `at` could throw.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (!actual.contains(it.key()) || !holds(actual.at(it.key()), it.value())) return false;
    return true;
}

// Each case replays its rows on an emptied model and then looks at one pair, 1030000_2: whether it
// is held, its sockets, and how many change events its listener heard.
TEST_F(EquipModelTest, StoreHouseRowsReplaceUpdateAndDropOnlyWhatTheyShould) {
    enum class Op { Add, Update };
    struct Row {
        Op op;
        // Passed on for updates too, where the cases give 0: an update must change the sockets of
        // a held piece without the count adding or dropping it.
        int64_t count;
        Gems gems;
        // Defaults to the pair that the checks and the listener use. A row that gives 9 instead
        // aims at a piece the model does not hold.
        int64_t privateID = 2;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        bool held;
        // The complete socket map expected. A socket with gem 0 is a reported empty one and
        // differs from a socket that has no entry.
        Sockets sockets;
        // Across the cases only an update of a held piece raises the event: adding, replacing and
        // dropping all expect 0. An update with one bad socket still raises it once, for the row
        // and not per socket.
        int events;
        // Left null where no message is expected; such a case does not check that the log stayed
        // empty.
        const char* logged = nullptr;
    };
    // Holds a gem in sockets 1 and 3 and an empty socket 2, so one start row can show a socket
    // being filled, being emptied and being left alone.
    const Gems three{{1, 75000}, {2, 0}, {3, 75011}};
    for (const Case& c : std::vector<Case>{
             {"Count 1 holds the piece", {{Op::Add, 1, three}}, true, {{1, 75000}, {2, 0}, {3, 75011}}, 0},
             {"Count 1 again replaces it, sockets only from the new row",
              {{Op::Add, 1, three}, {Op::Add, 1, {{2, 75005}}}},
              true,
              {{2, 75005}},
              0},
             {"an update of socket 2 keeps 1 and 3",
              {{Op::Add, 1, three}, {Op::Update, 0, {{2, 75005}}}},
              true,
              {{1, 75000}, {2, 75005}, {3, 75011}},
              1},
             {"Count -1 drops it", {{Op::Add, 1, three}, {Op::Add, -1, {}}}, false, {}, 0},
             {"Count -1 of a pair not held does nothing",
              {{Op::Add, 1, three}, {Op::Add, -1, {}, 9}},
              true,
              {{1, 75000}, {2, 0}, {3, 75011}},
              0},
             {"an update of a pair not held does nothing", {{Op::Update, 0, three}}, false, {}, 0},
             {"any other Count does nothing", {{Op::Add, 2, three}}, false, {}, 0},
             {"a socket outside 1-3 is skipped, the rest applied",
              {{Op::Add, 1, {{1, 75000}, {4, 75005}, {0, 75001}}}},
              true,
              {{1, 75000}},
              0,
              "names socket 4, outside 1-3"},
             {"an update's socket outside 1-3 is skipped, the rest applied",
              {{Op::Add, 1, three}, {Op::Update, 0, {{7, 75005}, {1, 0}}}},
              true,
              {{1, 0}, {2, 0}, {3, 75011}},
              1,
              "names socket 7, outside 1-3"},
         }) {
        auto& equip = mgr<EquipCardMgr>();
        // The manager is shared by all the cases, so the pieces of the previous one must go first;
        // otherwise an update of a pair not held would find the piece that an earlier case added.
        equip.Refresh();
        // Without this, a socket message logged by an earlier case could satisfy a later case's
        // check.
        log.clear();
        int events = 0;
        // Subscribed after the refresh, so that only the rows are counted. The callback writes to
        // the local `events`, and `sub` keeps the listener registered while the rows run.
        plat::Subscription sub =
            equip.addObjectIDEventListener<EquipCardMgr::EquipmentChanged>(1030000, 2, [&] { ++events; });
        for (const Row& r : c.rows) {
            auto entry = piece(1030000, r.privateID, r.count, r.gems);
            entry.equipData.lv = 5;  // a server level that an own piece never takes
            if (r.op == Op::Add)
                equip.AddData(entry);
            else
                equip.UpdateData(entry);
        }
        const varo::EquipCardItem* item = equip.GetEquipInfo({1030000, 2});
        // Stops the test on a mismatch, since the socket checks below depend on it. The cases that
        // expect no piece skip them through the null check.
        ASSERT_EQ(item != nullptr, c.held) << c.name;
        if (item) {
            EXPECT_EQ(item->slot_, c.sockets) << c.name;
            EXPECT_EQ(item->lv_, 1) << c.name << ": the kind's level";
        }
        // Checked in every case, because a removal row for 1030000_9 must not create that piece,
        // and no row for pair 2 may be filed under another PrivateID.
        EXPECT_FALSE(equip.GetEquipInfo({1030000, 9})) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.name;
        }
    }
}

// The unknown kind comes first on purpose: the valid row after it shows that the skipped one
// leaves the model able to take further rows.
TEST_F(EquipModelTest, ARowOfAKindTheTablesLackIsLoggedAndSkipped) {
    auto& equip = mgr<EquipCardMgr>();
    equip.AddData(piece(1999999, 1));
    equip.AddData(piece(1030000, 2));
    EXPECT_TRUE(log.contains("equipment 1999999 is not in the tables"));
    EXPECT_FALSE(equip.GetEquipInfo({1999999, 1}));
    EXPECT_TRUE(equip.GetEquipInfo({1030000, 2}));
}

// Two counts are kept apart: one takes each held piece of the kind, the other only pieces that no
// hero wears and that have no gem set.
TEST_F(EquipModelTest, TheShopCountsEveryPieceOfAKindButPaysOnlyWithBareOnes) {
    auto& equip = mgr<EquipCardMgr>();
    // The last argument is the list of owners; naming hero 10001_1 is what makes this piece worn,
    // so it enters the first count and not the second.
    equip.AddData(piece(1030000, 1, 1, {}, {{10001, 1}}));  // worn
    equip.AddData(piece(1030000, 2));                       // bare
    EXPECT_EQ(equip.getCanRechargeEquipCount(1030000), 2);
    EXPECT_EQ(equip.getCanRechargeEquipRealityCount(1030000), 1);
    // A bare piece with a gem counts only in the first.
    equip.AddData(piece(1030000, 3, 1, {{2, 75000}}));
    // Three pieces are now held: one worn, one bare, one with a gem. The first count goes from 2
    // to 3 and the second stays at 1.
    EXPECT_EQ(equip.getCanRechargeEquipCount(1030000), 3);
    EXPECT_EQ(equip.getCanRechargeEquipRealityCount(1030000), 1);
    // A kind of which nothing is held gives 0 in both counts.
    EXPECT_EQ(equip.getCanRechargeEquipCount(1120000), 0);
    EXPECT_EQ(equip.getCanRechargeEquipRealityCount(1120000), 0);
}

TEST_F(EquipModelTest, OtherPlayersPiecesAreKeptForTheMostRecentPlayersAndOwnPiecesComeFirst) {
    auto& equip = mgr<EquipCardMgr>();
    auto other = [](int64_t privateID, int64_t lv) {
        varo::HeroCmd::EquipRow row;
        row.equipID = {1030000, privateID};
        row.lv = lv;
        // Socket 5 is outside 1-3, so the same filter as for own rows must drop it; the check of
        // `slot_` below expects only socket 1 to remain.
        row.gemSlot = {{1, 75000}, {5, 75005}};
        return row;
    };
    equip.AddData(piece(1030000, 1));
    // The pair now exists twice, as an own piece of level 1 and as another player's of level 9.
    // The lookup has to give the own one, hence the expected 1.
    equip.AddOtherEquipData(7000, other(1, 9));  // the same pair as an own piece
    equip.AddOtherEquipData(7000, other(100, 9));
    EXPECT_EQ(equip.GetEquipInfo({1030000, 1})->lv_, 1) << "the own record first";
    ASSERT_TRUE(equip.GetEquipInfo({1030000, 100}));
    EXPECT_EQ(equip.GetEquipInfo({1030000, 100})->lv_, 9) << "another player's level is the record's";
    EXPECT_EQ(equip.GetEquipInfo({1030000, 100})->slot_, (Sockets{{1, 75000}}));

    // Player 7000 is the oldest once the bound of more recent players is
    // reached; a player seen again becomes the most recent.
    for (size_t k = 1; k < EquipCardMgr::kOtherPlayersKept; ++k)
        equip.AddOtherEquipData(7000 + static_cast<int64_t>(k), other(100 + static_cast<int64_t>(k), 2));
    // Players 7000 up to 7000 + kOtherPlayersKept - 1 now fill the bound exactly. Sending 7001
    // again adds no player, so nothing may be dropped, and its piece takes level 3. The steps need
    // a bound of at least 2, or 7001 would not be among those kept.
    equip.AddOtherEquipData(7001, other(101, 3));
    EXPECT_TRUE(equip.GetEquipInfo({1030000, 100}));
    // One player more than the bound: 7000 has to go, and with it its piece 1030000_100, while
    // 7001 and the newcomer stay.
    equip.AddOtherEquipData(9000, other(900, 2));
    EXPECT_FALSE(equip.GetEquipInfo({1030000, 100})) << "the oldest player's pieces went";
    EXPECT_EQ(equip.GetEquipInfo({1030000, 101})->lv_, 3) << "the player seen again stays";
    EXPECT_TRUE(equip.GetEquipInfo({1030000, 900}));
    EXPECT_TRUE(equip.GetEquipInfo({1030000, 1})) << "own pieces are never dropped";

    // A refresh empties the other players' store as well, not just the own pieces.
    equip.Refresh();
    EXPECT_FALSE(equip.GetEquipInfo({1030000, 900}));
}

TEST_F(EquipModelTest, TheHeroModelSeesThePiecesAndTheirGemsProperties) {
    auto& equip = mgr<EquipCardMgr>();
    // The same gem sits in two sockets, so the sum below shows that gems count per socket and not
    // once per gem id.
    equip.AddData(piece(1000001, 1, 1, {{1, 75000}, {2, 75000}}, {{10000, 1}}));
    const auto pieces = varo::HeroEquipment::pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].id, (ObjectIdPair{1000001, 1}));
    EXPECT_EQ(pieces[0].belongList, (std::vector<ObjectIdPair>{{10000, 1}}));
    // 1000001: 416, 417 and 425 at 0.0025; each 75000 adds 0.005 to 402.
    const auto props = varo::HeroEquipment::properties({1000001, 1});
    ASSERT_TRUE(props);
    // Two gems of 0.005 each give 0.01 for 402, a property that the piece itself does not bring.
    EXPECT_DOUBLE_EQ(props->at(402), 0.01);
    EXPECT_DOUBLE_EQ(props->at(416), 0.0025);
    // A pair that is not held gives an empty result, not a set of zero properties.
    EXPECT_FALSE(varo::HeroEquipment::properties({1000001, 2}));
}

TEST_F(EquipModelTest, RequestsForAPieceThatIsNotTheirsAreNotSent) {
    ASSERT_TRUE(connectAndLoad(startofplay::demoAccount()));
    auto& equip = mgr<EquipCardMgr>();
    // Neither request may leave the client, as 1030000_77 is not held. Silence cannot be waited
    // for, so a valid break request follows and marks the point by which the earlier ones would
    // have arrived.
    equip.WearEquip({10000, 1}, {1030000, 77}, 1);
    equip.DisintegrateEquip({1030000, 77});
    EXPECT_TRUE(log.contains("equipment 1030000_77 is not the player's; no wear sent"));
    // A request that is sent after them arrives alone.
    equip.DisintegrateEquip({1230000, 5});
    // The piece leaves the model once the break has been answered, so by then the server has seen
    // whatever was sent before it.
    ASSERT_TRUE(stepUntil([&] { return !equip.GetEquipInfo({1230000, 5}); }));
    namespace gc = varo::globalcmd;
    EXPECT_TRUE(receivedFor(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_EQUIP_CARD).empty());
    const auto breaks = sentBodies(gc::CMD_EQUIP_CARD, gc::CTS_BREAK_EQUIP, "tutorial.BreakEquipData");
    // Exactly one break, for PrivateID 5, shows that the one for piece 77 was held back.
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0]["equipID"]["PrivateID"], 5);
}

// Each case pushes a first list, lets something happen in between, pushes a second one and
// compares the queue events and the successes that followed the first.
TEST_F(EquipModelTest, TheCraftListReconcilesItsEntriesWithTheQueueAndTheCraftSuccesses) {
    connectTo(startofplay::demoAccount());
    enterCity();
    auto& equip = mgr<EquipCardMgr>();
    enum class Between { Nothing, TimeRunsOut, PieceArrives, Cancel };
    struct Case {
        const char* name;
        Record first;
        Between between;
        Record second;
        std::vector<std::string> heard;  // after the first list
        // Design ids, not the ids of the pieces made: a finished 7501 is reported as 1000000.
        std::vector<int64_t> crafted;
    };
    // Timer 7501 has 300 seconds left and 7502 has 180. The cases let 7501 leave and keep 7502, so
    // that leaving and changing are seen side by side.
    const Record two = Record::array({craft(7501, 1000000, 300), craft(7502, 1000001, 180)});
    for (const Case& c : std::vector<Case>{
             {"an empty list: one REMOVE each, no success while time is left",
              two,
              Between::Nothing,
              Record::array(),
              {"REMOVE 7501", "REMOVE 7502"},
              {}},
             {"a craft whose time ran out succeeds as it leaves",
              two,
              Between::TimeRunsOut,
              Record::array({craft(7502, 1000001, 0)}),
              {"REMOVE 7501", "CHANGE 7502"},
              {1000000}},
             {"a craft whose piece came succeeds as it leaves",
              two,
              Between::PieceArrives,
              Record::array({craft(7502, 1000001, 180)}),
              {"REMOVE 7501", "CHANGE 7502"},
              {1000000}},
             {"a cancelled craft only leaves",
              two,
              Between::Cancel,
              Record::array({craft(7502, 1000001, 180)}),
              {"REMOVE 7501", "CHANGE 7502"},
              {}},
             {"a listed entry already held changes, never a second ADD",
              Record::array({craft(7501, 1000000, 300)}),
              Between::Nothing,
              Record::array({craft(7501, 1000000, 120), craft(7503, 1000002, 60)}),
              {"CHANGE 7501", "ADD 7503"},
              {}},
             {"an entry without a timer or of an unknown design is skipped, the rest taken",
              Record::array(),
              Between::Nothing,
              Record::array({craft(0, 1000000, 60), craft(7504, 1999999, 60), craft(7505, 1000000, 60)}),
              {"ADD 7505"},
              {}},
         }) {
        equip.Refresh();
        ASSERT_TRUE(pushCraftList(c.first)) << c.name;
        // Drops the ADD events of the first list, so that `heard` covers only what happens from
        // here on, the step in between included.
        queueEvents.clear();
        crafted.clear();
        // 301 seconds outlast both timers, 300 and 180. Only 7501 succeeds, though: 7502 is still
        // listed, with 0 left, and an entry that stays in the list merely changes.
        if (c.between == Between::TimeRunsOut) clock.advance(301.0);
        if (c.between == Between::PieceArrives) equip.AddData(piece(1010000, 9));  // green of design 1000000
        // The cancel's answer drops the craft at once.
        if (c.between == Between::Cancel) equip.RemoveTimeQueue(7501, varo::WholeDefine::QueueType::EquipMergeProQue);
        ASSERT_TRUE(pushCraftList(c.second)) << c.name;
        // Compared as a sequence: what leaves is announced before what changes or is new. In the
        // cancel case the single REMOVE 7501 shows that the cancel and the list after it do not
        // both announce it.
        EXPECT_EQ(queueEvents, c.heard) << c.name;
        EXPECT_EQ(crafted, c.crafted) << c.name;
    }
    // The queue view lists the entries of the current city.
    const auto crafts = varo::QueueLogic::GetMergeEquipTimeQueue();
    // Reads what the last case left behind: of its three entries only 7505 was taken. A case added
    // after it would change what is expected here.
    ASSERT_EQ(crafts.size(), 1u);
    EXPECT_EQ(crafts[0].reelID, 1000000);
    EXPECT_EQ(crafts[0].timeInfo->remaining, 60);
    EXPECT_EQ(crafts[0].timeInfo->queueCate, varo::WholeDefine::QueueType::EquipMergeProQue);
}

// Each case makes one request and compares the decoded body that the server received with the
// fields listed for it.
TEST_F(EquipModelTest, EachRequestPutsItsPiecesInTheFieldsOfItsUseAndSendsARemovalsPurchaseOnlyWhenBought) {
    ASSERT_TRUE(connectAndLoad(startofplay::demoAccount()));
    auto& equip = mgr<EquipCardMgr>();
    namespace gc = varo::globalcmd;
    struct Case {
        const char* name;
        std::function<void()> ask;
        int action;
        const char* type;
        Record body;  // the fields the server must find (a removal not bought: buy false, shopID 0)
    };
    // Wearing puts the hero in `roleCardID` and the piece in `equipID`; inlay and removal put the
    // piece in `roleCardID` and the gem in `equipID`. The same record therefore stands under
    // different keys below.
    const Record piece2 = {{"ObjectID", 1030000}, {"PrivateID", 2}};
    for (const Case& c : std::vector<Case>{
             {"wear",
              [&] {
                  equip.WearEquip({10000, 1}, {1030000, 2}, 4);
              },
              gc::CTS_REQUEST_EQUIP_CARD,
              "tutorial.EquipCard",
              {{"roleCardID", {{"ObjectID", 10000}, {"PrivateID", 1}}}, {"equipID", piece2}, {"index", 4}}},
             {"inlay",
              [&] {
                  equip.InlayGem({1030000, 2}, {75011, 0}, 3);
              },
              gc::CTS_REQUEST_EQUIP_CARD,
              "tutorial.EquipCard",
              {{"roleCardID", piece2}, {"equipID", {{"ObjectID", 75011}}}, {"index", 3}}},
             {"free removal",
              [&] {
                  equip.UnloadGem({1030000, 2}, {75000, 0}, 1, 1);
              },
              gc::CTS_REQUEST_DOWN_EQUIP_CARD,
              "tutorial.EquipCard",
              {{"roleCardID", piece2}, {"equipID", {{"ObjectID", 75000}}}, {"index", 1}, {"gemDownType", 1}}},
             {"a held tool names no purchase, even with a shop id at hand",
              [&] {
                  // Shop id 4012 is passed with the buy flag false; the body must still say buy
                  // false and shopID 0, which the extra check after the loop's main comparison
                  // covers.
                  equip.UnloadGem({1030000, 2}, {75005, 0}, 2, 2, false, 4012);
              },
              gc::CTS_REQUEST_DOWN_EQUIP_CARD,
              "tutorial.EquipCard",
              {{"roleCardID", piece2}, {"equipID", {{"ObjectID", 75005}}}, {"index", 2}, {"gemDownType", 2}}},
             {"a bought tool, through the speed-up rows' hook",
              [&] {
                  varo::QueueRequests::UnloadGem({1030000, 2}, 75000, 1, 3, true, 4012);
              },
              gc::CTS_REQUEST_DOWN_EQUIP_CARD,
              "tutorial.EquipCard",
              {{"roleCardID", piece2},
               {"equipID", {{"ObjectID", 75000}}},
               {"index", 1},
               {"gemDownType", 3},
               {"buy", true},
               {"shopID", 4012}}},
             {"a craft's units",
              [&] {
                  equip.MergeEquip(1000001, false, {{70003, 1}, {71010, 1}});
              },
              gc::CTS_MERGE_EQUIP,
              "tutorial.MergeEquipPB",
              {{"reelID", 1000001},
               {"item", Record::array({{{"key", 70003}, {"value", 1}}, {{"key", 71010}, {"value", 1}}})}}},
             {"combine",
              [&] { equip.MergeGemOrMaterial(75100); },
              gc::CTS_MERGE_GEM,
              "tutorial.MergeGemPB",
              {{"gemID", 75100}}},
         }) {
        // Several cases share an action, so an earlier case's request may already be there.
        // Waiting for the number to grow makes sure that `back()` is this case's body.
        const size_t before = receivedFor(gc::CMD_EQUIP_CARD, c.action).size();
        c.ask();
        ASSERT_TRUE(stepUntil([&] { return receivedFor(gc::CMD_EQUIP_CARD, c.action).size() > before; })) << c.name;
        const auto bodies = sentBodies(gc::CMD_EQUIP_CARD, c.action, c.type);
        ASSERT_FALSE(bodies.empty()) << c.name;
        EXPECT_TRUE(holds(bodies.back(), c.body)) << c.name << ": " << bodies.back().dump();
        // A removal whose expected body names no `buy` was not a purchase, so the two purchase
        // fields must decode to false and 0.
        if (c.action == gc::CTS_REQUEST_DOWN_EQUIP_CARD && !c.body.contains("buy")) {
            EXPECT_TRUE(holds(bodies.back(), {{"buy", false}, {"shopID", 0}})) << c.name;
        }
    }
}

}  // namespace
