// The voucher choice window over vouchers in the demo player's bag (two of
// kind 100006, valid for 3600 and 600 s, and what a test adds): each
// row counts its validity down every second, a voucher that runs out while
// the window is open leaves it (a choice still offered stays), and a bag
// change of a voucher kind collects the rows again and clears the choice; a
// screen lower than 960 draws the window at 0.8.
#include <utility>

#include "app/Mgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/VoucherChoice.h"
#include "app/support/ScreenFixture.h"
#include "app/views/recharge/RechargeVoucherLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace recharge {
namespace {

using plat::Record;

// One bag item as the push carries it. The instance fills both PrivateID and timeID, so vouchers
// built with different instances also carry different timers; remaining is the validity left in
// seconds.
Record voucher(int64_t kind, int64_t instance, int64_t count, int64_t remaining) {
    return {{"objectid", {{"ObjectID", kind}, {"PrivateID", instance}}},
            {"Count", count},
            {"timeInfo", {{"timeID", instance}, {"interval", 86400}, {"remaining", remaining}}}};
}

// Wraps items in a store house push. Items must be an array even for a single voucher, as the
// callers below pass it.
Record bagPush(const char* action, Record items) {
    return {{"cmd", "CMD_STORE_HOUSE"},
            {"action", action},
            {"pbtype", "tutorial.StoreHouseMsg"},
            {"record", {{"item", std::move(items)}}}};
}

class VoucherLayerBagTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        auto& recharge = varo::mgr<varo::RechargeMgr>();
        recharge.ReqRechargeList();
        // The list arrives some frames after the request, so the row is looked up only once it is
        // in. A failed ASSERT in SetUp keeps the test body from running, so tests may use row
        // unchecked.
        ASSERT_TRUE(stepUntil([&] { return recharge.isRechargeDataBack(); }));
        row = recharge.GetRechargeInfo(123001);
        ASSERT_TRUE(row);
    }
    // Runs even when an ASSERT ended the test early, so no window is left in the scene.
    void TearDown() override { kit.scene().removeAllChildren(); }
    std::vector<int64_t> kinds(const varo::RechargeVoucherLayer& window) const {
        std::vector<int64_t> out;
        for (const auto& c : window.choices()) out.push_back(c.kind);
        return out;
    }
    // The amount voucherChoices is asked about: the row's base diamonds plus its extra ones.
    int64_t packDiamonds() const { return row->toAmount + row->scalesAmount; }
    varo::RechargeMgr::RowPtr row;
};

TEST_F(VoucherLayerBagTest, RowsCountDownAndAVoucherThatRunsOutLeavesTheWindow) {
    // Kind 100006 now has three vouchers, with 5, 600 and 3600 s left, and 100008 has one. That
    // makes two rows, one a kind, each led by its soonest voucher.
    pushAndWait(bagPush("STC_USE_OR_ADD_OBJECT_BACK",
                        Record::array({voucher(100006, 21, 1, 5), voucher(100008, 22, 1, 3600)})));
    const auto held = varo::voucherChoices(packDiamonds());
    ASSERT_EQ(held.size(), 2u);
    auto window = kit.show(varo::RechargeVoucherLayer::create(row, held), 99);
    ASSERT_EQ(window->validityLabels().size(), 2u);
    EXPECT_EQ(window->choices()[0].instance, 21) << "the soonest to expire";
    EXPECT_EQ(window->validityLabels()[0]->getString(), "Time left: 00:00:05");
    EXPECT_TRUE(window->validityLabels()[0]->isVisible());
    // Chooses the kind that does not run out, so the check after the expiry shows the choice
    // surviving a rebuild.
    window->upVoucherData(100008);
    EXPECT_EQ(window->chosenKind(), 100008);

    kit.advance(2);
    EXPECT_EQ(window->validityLabels()[0]->getString(), "Time left: 00:00:03");
    EXPECT_EQ(window->validityLabels()[1]->getString(), "Time left: 00:59:58");

    // Six seconds have now passed, one more than instance 21 had. Its kind keeps a row because two
    // vouchers remain, led by the demo one of 600 s: 600 - 6 = 594 s, shown as 00:09:54.
    kit.advance(4);
    EXPECT_EQ(kinds(*window), (std::vector<int64_t>{100006, 100008}));
    EXPECT_EQ(window->choices()[0].instance, 9) << "the run-out voucher is no longer offered; the next to expire is";
    EXPECT_EQ(window->choices()[0].count, 2);
    EXPECT_EQ(window->validityLabels()[0]->getString(), "Time left: 00:09:54");
    EXPECT_EQ(window->chosenKind(), 100008) << "the choice still offered stays";
    EXPECT_EQ(window->chosenInstance(), 22);
}

TEST_F(VoucherLayerBagTest, ABagChangeOfAVoucherKindRebuildsTheRowsAndClearsTheChoice) {
    pushAndWait(bagPush("STC_USE_OR_ADD_OBJECT_BACK", Record::array({voucher(100008, 22, 1, 3600)})));
    ASSERT_EQ(varo::voucherChoices(packDiamonds()).size(), 2u);
    auto window = kit.show(varo::RechargeVoucherLayer::create(row, varo::voucherChoices(packDiamonds())), 99);
    window->upVoucherData(100008);
    ASSERT_EQ(window->chosenKind(), 100008);

    // Gold is no voucher: the choice stays.
    pushAndWait(bagPush("STC_USE_UPDATE_OBJECT_BACK",
                        Record::array({{{"objectid", {{"ObjectID", 342}, {"PrivateID", 0}}}, {"Count", 1000}}})));
    EXPECT_EQ(window->chosenKind(), 100008);

    // With 60 s left, instance 23 comes before the demo vouchers of 600 and 3600 s, and its 2 join
    // their 2 for a count of 4.
    pushAndWait(bagPush("STC_USE_OR_ADD_OBJECT_BACK", Record::array({voucher(100006, 23, 2, 60)})));
    EXPECT_EQ(kinds(*window), (std::vector<int64_t>{100006, 100008}));
    EXPECT_EQ(window->choices()[0].instance, 23);
    EXPECT_EQ(window->choices()[0].count, 4);
    // Kind 100008 is still offered, yet its choice goes: a bag change clears the choice whatever
    // it was, unlike a voucher running out. Zero stands for none.
    EXPECT_EQ(window->chosenKind(), 0);
    EXPECT_EQ(window->chosenInstance(), 0);
    // Still 2, so the rebuild replaced the old rows instead of adding to them.
    EXPECT_EQ(window->rows(), 2u);
}

TEST_F(VoucherLayerBagTest, AShortScreenDrawsTheWindowSmaller) {
    auto& director = plat::Director::shared();
    // The director is shared by the whole test program, so both sizes are kept here and put back
    // at the end.
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    // 960 is the boundary and already draws at full size; 900 lies below it.
    for (const auto& [height, scale] : {std::pair{900.f, 0.8f}, std::pair{960.f, 1.f}}) {
        director.setFrameSize({640, height});
        director.setDesignResolutionSize(640, height, director.getResolutionPolicy());
        auto window = kit.show(varo::RechargeVoucherLayer::create(row, varo::voucherChoices(packDiamonds())), 99);
        auto* body = window->findDescendantByName("img_bg");
        ASSERT_TRUE(body);
        EXPECT_FLOAT_EQ(body->getScale(), scale) << height;
        // Clears the scene so the next height starts without the window laid out for the previous
        // one.
        kit.scene().removeAllChildren();
    }
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

}  // namespace
}  // namespace recharge
