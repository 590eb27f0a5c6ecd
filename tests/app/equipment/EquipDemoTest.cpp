// The demo account's equipment over loopback, as ./dev run plays it: the
// craft list fills the queue panel with the running craft and its finish
// ends it with the piece in the bag; every equipment request and the store
// rows that answer it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/equipment/EquipFixture.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"

namespace {

using varo::EquipCardMgr;
using varo::mgr;
using varo::ObjectIdPair;
using Sockets = std::map<int64_t, int64_t>;

// A failed load ends SetUp at its ASSERT, and gtest then skips the test body, so the tests below
// read the managers without checking that the account is in.
class EquipDemoTest : public equip::EquipFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(connectAndLoad(startofplay::demoAccount()));
        enterCity();
    }
    // Looks up a piece that must be there. A missing one is recorded as a failure without ending
    // the test, and the caller gets an empty item to read instead of a null pointer. That item is
    // static because a reference to it is returned. Where a piece may still be absent, the tests
    // call GetEquipInfo themselves.
    const varo::EquipCardItem& held(int64_t objectID, int64_t privateID) {
        const varo::EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo({objectID, privateID});
        EXPECT_TRUE(item) << objectID << "_" << privateID;
        static const varo::EquipCardItem none({0, 0});
        return item ? *item : none;
    }
    // An object with no stock entry reads as 0, the same as one that has run out.
    double stock(int64_t objectID) { return mgr<varo::ItemMgr>().GetItemStock(objectID).value_or(0); }
};

TEST_F(EquipDemoTest, TheCraftListFillsTheQueuePanelAndItsFinishPutsThePieceInTheBag) {
    auto& equip = mgr<EquipCardMgr>();
    EXPECT_EQ(held(1000001, 1).belongList_, (std::vector<ObjectIdPair>{{10000, 1}}));
    EXPECT_EQ(held(1030000, 2).slot_, (Sockets{{1, 75000}, {2, 75005}, {3, 0}}));
    EXPECT_FALSE(held(1120000, 3).isNotWearOnHero());

    equip.ReqMergeEquipList();
    ASSERT_TRUE(stepUntil([&] { return !varo::QueueLogic::GetMergeEquipTimeQueue().empty(); }));
    const auto crafts = varo::QueueLogic::GetMergeEquipTimeQueue();
    // Fatal, because the lines below read crafts[0].
    ASSERT_EQ(crafts.size(), 1u);
    EXPECT_EQ(crafts[0].reelID, 1000000);
    EXPECT_EQ(crafts[0].timeInfo->remaining, 300);
    EXPECT_EQ(crafts[0].materialList, (std::vector<int64_t>{70000, 70014, 70008}));
    EXPECT_EQ(queueEvents, (std::vector<std::string>{"ADD 7501"}));
    // A craft that arrives already running counts as an ADD on the queue but not as a success.
    EXPECT_TRUE(crafted.empty());

    // The finish: a speed-up that takes the rest, the list without the craft
    // and the piece.
    queueEvents.clear();
    mgr<varo::TimeQueueMgr>().SpeedUp(7501, 100006);
    // The wait is for the new piece, not for the queue to empty, so the checks below look at the
    // state after the whole finish. The events were cleared before the speed-up, which is why the
    // ADD is not among them.
    ASSERT_TRUE(stepUntil([&] { return equip.GetEquipInfo({1000000, 6}) != nullptr; }));
    EXPECT_EQ(crafted, (std::vector<int64_t>{1000000}));
    EXPECT_EQ(queueEvents, (std::vector<std::string>{"CHANGE 7501", "REMOVE 7501"}));
    EXPECT_TRUE(varo::QueueLogic::GetMergeEquipTimeQueue().empty());
    EXPECT_EQ(mgr<varo::BagMgr>().GetCountByOID(1000000), 1);
}

// The cases share one session and run in order, each starting from what the earlier ones left. The
// stock of 75000 shows it: 9 at the start, 8 after the inlay, 9 and then 10 as sockets 1 and 3 are
// emptied, 9 after the inlay into 1120000_3, and 5 after the combine. Moving or adding a case
// changes the numbers expected after it.
TEST_F(EquipDemoTest, EveryRequestIsAnsweredByTheStoreRowsOfItsOutcome) {
    auto& equip = mgr<EquipCardMgr>();
    // `ask` sends the request and `done` is polled until it holds; `name` is printed when it never
    // does.
    struct Case {
        const char* name;
        std::function<void()> ask;
        std::function<bool()> done;
    };
    for (const Case& c : std::vector<Case>{
             {"wear 1230000_5 on hero 10002",
              [&] {
                  equip.WearEquip({10002, 9}, {1230000, 5}, 3);
              },
              [&] { return !held(1230000, 5).isNotWearOnHero(); }},
             {"take it off",
              [&] {
                  equip.UnloadEquip({10002, 9}, {1230000, 5}, 3);
              },
              [&] { return held(1230000, 5).isNotWearOnHero(); }},
             {"inlay 75000 into socket 3 of 1030000_2",
              [&] {
                  equip.InlayGem({1030000, 2}, {75000, 0}, 3);
              },
              [&] {
                  // The socket and the stock are tested together, so the wait does not end when
                  // just one of them has changed.
                  return held(1030000, 2).slot_ == Sockets{{1, 75000}, {2, 75005}, {3, 75000}} && stock(75000) == 8;
              }},
             {"remove socket 1 for free",
              [&] {
                  // The last argument is 1 for the free removal, 2 with the held tool and 3 with a
                  // bought one.
                  equip.UnloadGem({1030000, 2}, {75000, 0}, 1, 1);
              },
              [&] { return held(1030000, 2).slot_.at(1) == 0 && stock(75000) == 9; }},
             {"remove socket 2 with the held tool",
              [&] {
                  equip.UnloadGem({1030000, 2}, {75005, 0}, 2, 2);
              },
              [&] { return held(1030000, 2).slot_.at(2) == 0 && stock(102011) == 1; }},
             {"remove socket 3 with a bought tool",
              [&] {
                  equip.UnloadGem({1030000, 2}, {75000, 0}, 3, 3, true, 4012);
              },
              [&] { return held(1030000, 2).isNotAttachGem(); }},
             {"an inlay into the worn 1120000_3 keeps its wearer",
              [&] {
                  equip.InlayGem({1120000, 3}, {75000, 0}, 1);
              },
              [&] {
                  return stock(75000) == 9 && held(1120000, 3).slot_ == Sockets{{1, 75000}};
              }},
             {"combine four 75000", [&] { equip.MergeGemOrMaterial(75100); },
              [&] { return stock(75000) == 5 && stock(75100) == 3; }},
             {"an instant craft", [&] { equip.MergeEquip(1000000, true, {}); },
              [&] {
                  // Asks the manager directly, since held() would record a failure on each poll
                  // before the piece arrives.
                  return mgr<EquipCardMgr>().GetEquipInfo({1000000, 7}) != nullptr;
              }},
             {"a timed craft",
              [&] {
                  equip.MergeEquip(1000001, false, {{70003, 1}, {70010, 1}, {70011, 1}});
              },
              [&] { return mgr<EquipCardMgr>().craftQueues().contains(7502); }},
             {"cancel the running craft", [&] { mgr<varo::TimeQueueMgr>().CancelTimeQueue(7501); },
              [&] { return !mgr<EquipCardMgr>().craftQueues().contains(7501); }},
             {"break 1000000_7",
              [&] {
                  // Breaks the piece the instant craft made, so it has to come after that case.
                  equip.DisintegrateEquip({1000000, 7});
              },
              [&] {
                  return !mgr<EquipCardMgr>().GetEquipInfo({1000000, 7}) && stock(70001) == 13;
              }},
         }) {
        c.ask();
        // Not fatal, so a case that fails is named and the rest still run, though on a stock that
        // may then differ from the one they expect.
        EXPECT_TRUE(stepUntil(c.done)) << c.name;
    }
    EXPECT_FALSE(held(1120000, 3).isNotWearOnHero());
    // One success, the instant craft's: the timed one is still running and
    // the cancelled one only left.
    EXPECT_EQ(crafted, (std::vector<int64_t>{1000000}));
    EXPECT_TRUE(mgr<EquipCardMgr>().craftQueues().contains(7502));
    // A refused request shows a tip, as the next test has it, so an empty list means none of the
    // cases was refused.
    EXPECT_TRUE(shown.tips.tips.empty());
}

TEST_F(EquipDemoTest, ACombineOrCraftAnswerEndsTheWaitAlsoWhenRefused) {
    int combined = 0;
    subs +=
        varo::mgr<varo::EquipCardMgr>().addEventListener<varo::EquipCardMgr::CombineGemSuccess>([&] { ++combined; });
    // Taken as a base because the count may not be zero after loading; the checks below look at
    // the growth, one for each answer.
    const int before = shown.feedback.waitingStopped;
    mgr<EquipCardMgr>().MergeGemOrMaterial(75101);
    // The refusal is awaited by its tip, because it raises no CombineGemSuccess that could be
    // waited for.
    ASSERT_TRUE(stepUntil([&] { return !shown.tips.tips.empty(); }));
    EXPECT_EQ(shown.tips.tips[0].content, varo::i18nText("tip_errdefine_104"));
    EXPECT_EQ(shown.feedback.waitingStopped, before + 1);
    EXPECT_EQ(combined, 0);
    // The refused combine has used up no gems.
    EXPECT_EQ(stock(75000), 9);

    mgr<EquipCardMgr>().MergeGemOrMaterial(75100);
    ASSERT_TRUE(stepUntil([&] { return combined == 1; }));
    EXPECT_EQ(shown.feedback.waitingStopped, before + 2);
    mgr<EquipCardMgr>().MergeEquip(1000000, true, {});
    ASSERT_TRUE(stepUntil([&] { return crafted.size() == 1; }));
    // Three answers so far, one refused combine, one successful combine and one craft, have each
    // ended the wait once.
    EXPECT_EQ(shown.feedback.waitingStopped, before + 3);
}

}  // namespace
