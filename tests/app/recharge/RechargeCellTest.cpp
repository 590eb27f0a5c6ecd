// The timed gift-pack panel over the demo account's list: which pack it
// shows, and a buy button that is off for a bought-up pack and while a
// purchase is out.
#include "app/constant/globalcmd.h"
#include "app/recharge/RechargeFixture.h"
#include "app/views/recharge/RechargeCell.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/Text.h"

namespace recharge {
namespace {

// Looks below the node, depth-first, and takes the first child of that name; null when there is
// none.
plat::Node* cellFindIn(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = cellFindIn(child.get(), name)) return found;
    }
    return nullptr;
}

class RechargeCellTest : public RechargeFixture {
protected:
    void SetUp() override {
        RechargeFixture::SetUp();
        play();
        recharge().ReqRechargeList();
        // A panel is given its row when it is created, so the list must have arrived before a test
        // makes one.
        ASSERT_TRUE(stepUntil([&] { return recharge().isRechargeDataBack(); }));
    }
    static varo::UIButton* buyButton(varo::RechargeCell& cell) {
        return dynamic_cast<varo::UIButton*>(cellFindIn(&cell, "btn_buy"));
    }
};

TEST_F(RechargeCellTest, ThePanelOffersTheFeaturedPackAndBuysItOnce) {
    // An empty record names no pack, which leaves the choice to rowOf; it settles on the featured
    // one.
    auto cell = varo::RechargeCell::create(varo::RechargeCell::rowOf(plat::Record::object()));
    ASSERT_TRUE(cell->row());
    EXPECT_EQ(cell->row()->id, 123001);
    auto* price = dynamic_cast<plat::ui::Text*>(cellFindIn(cell.get(), "lab_Price"));
    ASSERT_TRUE(price);
    // Despite its name, this label shows the 600 diamonds of the pack and not the money asked.
    EXPECT_EQ(price->getString(), "600");
    auto* buy = buyButton(*cell);
    ASSERT_TRUE(buy);
    EXPECT_TRUE(buy->isButtonEnabled());
    cell->buy();
    // Called again before any reply is handled, so the first purchase must already block the
    // second.
    cell->buy();
    EXPECT_FALSE(buy->isButtonEnabled()) << "off while the purchase is out";
    ASSERT_TRUE(stepUntil([&] { return store->purchases.size() == 1; }));
    // The first purchase is in by now; handling the remaining replies gives a second one the
    // chance to show up.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(store->purchases.size(), 1u);
    // The same button comes back on, so the open panel follows the purchase state without being
    // made anew.
    recharge().purchaseEnded();
    EXPECT_TRUE(buy->isButtonEnabled());
}

TEST_F(RechargeCellTest, ABoughtUpPackCannotBeBoughtFromThePanel) {
    // A pack asked for by ID is shown even when it is bought up; only buying is off.
    auto cell = varo::RechargeCell::create(varo::RechargeCell::rowOf({{"id", 123002}}));
    ASSERT_TRUE(cell->row());
    auto* buy = buyButton(*cell);
    ASSERT_TRUE(buy);
    EXPECT_FALSE(buy->isButtonEnabled());
    // Calls buy() directly, past the disabled button: the refusal must hold without it, before a
    // voucher request or a charge.
    cell->buy();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_TRUE(receivedFor(varo::globalcmd::CMD_GAME_MOREMONEY, varo::globalcmd::CTS_REQUEST_USE_VOUCHER).empty());
}

}  // namespace
}  // namespace recharge
