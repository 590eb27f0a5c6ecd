// The voucher choice window before a purchase: at most one voucher chosen,
// a second tap clears it, a kind held 0 times cannot be chosen, and the buy
// names the choice (0 and 0 for none) before the one charge.
#include "app/constant/globalcmd.h"
#include "app/recharge/RechargeFixture.h"
#include "app/views/recharge/RechargeVoucherLayer.h"

namespace recharge {
namespace {

namespace gc = varo::globalcmd;

class VoucherLayerTest : public RechargeFixture {
protected:
    void SetUp() override {
        RechargeFixture::SetUp();
        play();
        recharge().ReqRechargeList();
        ASSERT_TRUE(stepUntil([&] { return recharge().isRechargeDataBack(); }));
    }
    static std::vector<varo::VoucherChoice> choices() {
        return {{100006, 9, 0.1, 2, nullptr, 60}, {100008, 4, 0.5, 1, nullptr, 300}, {100007, 0, 0.2, 0, nullptr, 0}};
    }
    // The voucher named with the purchase, as (kind, instance).
    std::pair<int64_t, int64_t> buyWith(const std::vector<int64_t>& taps) {
        auto window = varo::RechargeVoucherLayer::create(recharge().GetRechargeInfo(123001), choices());
        for (int64_t kind : taps) window->upVoucherData(kind);
        window->buy();
        EXPECT_TRUE(stepUntil([&] { return store->purchases.size() == 1; }));
        EXPECT_TRUE(handleRepliesSoFar());
        EXPECT_EQ(store->purchases.size(), 1u);
        const auto sent = sentBodies(gc::CMD_GAME_MOREMONEY, gc::CTS_REQUEST_USE_VOUCHER, "tutorial.ObjectID");
        if (sent.empty()) return {-1, -1};
        return {sent.back().value("ObjectID", int64_t(-1)), sent.back().value("PrivateID", int64_t(-1))};
    }
};

TEST_F(VoucherLayerTest, TheBuyNamesAtMostOneChosenVoucher) {
    struct Case {
        const char* what;
        std::vector<int64_t> taps;
        std::pair<int64_t, int64_t> named;
    };
    const std::vector<Case> cases = {
        {"none chosen", {}, {0, 0}},
        {"one chosen", {100006}, {100006, 9}},
        {"the second replaces the first", {100006, 100008}, {100008, 4}},
        {"a second tap clears it", {100008, 100008}, {0, 0}},
        {"a kind held 0 times cannot be chosen", {100007}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->purchases.clear();
        EXPECT_EQ(buyWith(c.taps), c.named);
        recharge().purchaseEnded();
    }
}

}  // namespace
}  // namespace recharge
