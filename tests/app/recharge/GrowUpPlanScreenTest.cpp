// The grow-up plan screen over the demo account's three offered plans: one
// section title per length, the rows' prices and rewards, a purchase the
// diamonds do not reach stopped with the recharge tip, one they reach sent.
#include <set>
#include <utility>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/views/recharge/GrowUpPlanController.h"

namespace recharge {
namespace {

// The fixture loads the demo city and waits for the plan list, because the screen is opened on
// what ShopMgr already holds. The test then compares the screen with that list and taps one plan
// on each side of the account's diamonds, telling a stopped purchase from a sent one by the
// requests that reached the loopback server.
class GrowUpPlanScreenTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        auto& shops = varo::mgr<varo::ShopMgr>();
        shops.GetGrowUpPlanContent();
        ASSERT_TRUE(stepUntil([&] { return !shops.getGrowUpData().data.growPlanList.empty(); }));
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    // Counts requests received at the other end, not taps, so a zero proves something only after
    // the replies so far have been handled.
    size_t buys() const {
        return receivedFor(varo::globalcmd::CMD_SHOP_MODULE, varo::globalcmd::CTS_REQUEST_ADD_PLAN).size();
    }
};

TEST_F(GrowUpPlanScreenTest, PlansStandUnderTheirLengthsAndABuyNeedsTheDiamonds) {
    auto screen = testutil::openAsTheStackDoes(kit, varo::GrowUpPlanController::create(), 0, 0);
    const auto& plans = varo::mgr<varo::ShopMgr>().getGrowUpData().data.growPlanList;
    ASSERT_EQ(screen->items().size(), plans.size());
    // The set folds plans of equal length together: lengths 7, 30 and 30 would call for two
    // titles, not three.
    std::set<int64_t> lengths;
    for (const auto& p : plans) lengths.insert(p.type);
    EXPECT_EQ(screen->sectionTitles(), lengths.size());
    // The banner and its frame are stretched across the screen.
    const float width = screen->getContentSize().width;
    for (const auto& [name, size] : {std::pair{"img_banner", plat::Size{width - 10, 250}},
                                     std::pair{"img_banner_frame", plat::Size{width, 255}}}) {
        auto* part = screen->findDescendantByName(name);
        ASSERT_TRUE(part) << name;
        testutil::expectNineSlicedAt(*part, size);
    }

    // A price equal to this count is affordable; only a higher one is dear.
    const int64_t diamonds = varo::mgr<varo::PlayerMgr>().GetGoodsCount(varo::objectCateID::GOLD);
    varo::GrowUpPlanItem* affordable = nullptr;
    varo::GrowUpPlanItem* dear = nullptr;
    for (auto* item : screen->items()) {
        if (item->price() <= diamonds && !affordable) affordable = item;
        if (item->price() > diamonds && !dear) dear = item;
    }
    ASSERT_TRUE(affordable && dear) << "the demo offers plans on both sides of its diamonds";
    // Taken before the tap, so that a node added by the tip shows as a larger count.
    const size_t sceneChildren = kit.scene().getChildren().size();
    dear->butCallBack();
    // Without this the zero below could hold merely because a request was still on its way.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(buys(), 0u) << "stopped on the client";
    EXPECT_GT(kit.scene().getChildren().size(), sceneChildren) << "the recharge tip";
    affordable->butCallBack();
    ASSERT_TRUE(stepUntil([&] { return buys() == 1; }));
    const auto bodies =
        sentBodies(varo::globalcmd::CMD_SHOP_MODULE, varo::globalcmd::CTS_REQUEST_ADD_PLAN, "tutorial.GrowPlanData");
    ASSERT_EQ(bodies.size(), 1u);
    // Ties the request to the tapped row, not just to some plan.
    EXPECT_EQ(bodies[0].value("shopID", int64_t(0)), affordable->shopID());
}

}  // namespace
}  // namespace recharge
