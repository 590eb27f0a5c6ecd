// The castle-level gift pop-up over the demo account's level-reward shop:
// it shows the due gift with every entry of its contents, takes it through
// the shop's buy request, follows the shop's answer to the next due gift,
// closes when none is left, and ignores the changes of other shops.
#include "app/Mgr.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/views/recharge/MainFortUpgrade.h"

namespace recharge {
namespace {

using plat::Record;
constexpr int64_t kShop = varo::objectCateID::CITY_LV_REWARD_SHOP_ITEM;

class CastleGiftTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        auto& shops = varo::mgr<varo::ShopMgr>();
        shops.ReqShopInfo(kShop);
        ASSERT_TRUE(stepUntil([&] { return shops.isHaveLVGift().has_value(); }));
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    // The shop's answer to a purchase: these gifts with these counts taken.
    void answer(int64_t managerID, const std::vector<std::pair<int64_t, int64_t>>& taken) {
        Record items = Record::array();
        for (const auto& [shopID, count] : taken)
            items.push_back({{"shopID", shopID},
                             {"detailTab", 0},
                             {"cond", Record::array({{{"key", 20000}, {"value", 2}}})},
                             {"limitData", {{"count", count}, {"maxCount", 1}}}});
        pushAndWait({{"cmd", "CMD_SHOP_MODULE"},
                     {"action", "STC_REQUEST_SHOP_BUY_BACK"},
                     {"pbtype", "tutorial.ShopPB"},
                     {"record", {{"err", 0}, {"managerID", managerID}, {"shopItem", items}}}});
    }
};

TEST_F(CastleGiftTest, TheDueGiftIsTakenThenTheNextShownThenThePopUpCloses) {
    const auto due = varo::mgr<varo::ShopMgr>().isHaveLVGift();
    ASSERT_TRUE(due);
    auto popup = kit.show(varo::MainFortUpgrade::create(*due), 99);
    EXPECT_EQ(popup->shopID(), due->shopID);
    EXPECT_EQ(popup->rewardRows(),
              varo::ShopLT::GetResult(kShop, due->shopID).value_or(varo::ShopLT::Triplets{}).size());
    popup->btnGetClick();
    ASSERT_TRUE(stepUntil(
        [&] { return !receivedFor(varo::globalcmd::CMD_SHOP_MODULE, varo::globalcmd::CTS_REQUEST_SHOP_BUY).empty(); }));
    const auto bodies =
        sentBodies(varo::globalcmd::CMD_SHOP_MODULE, varo::globalcmd::CTS_REQUEST_SHOP_BUY, "tutorial.ShopPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("shopID", int64_t(0)), due->shopID);

    // Another shop's change leaves the gift on show.
    answer(2500, {{120000, 1}});
    EXPECT_EQ(popup->shopID(), due->shopID);
    EXPECT_FALSE(popup->getParent() == nullptr);

    // Taken, with one more untaken: the pop-up follows the manager's due gift.
    answer(kShop, {{due->shopID, 1}, {due->shopID + 1, 0}});
    const auto next = varo::mgr<varo::ShopMgr>().isHaveLVGift();
    if (next) {
        EXPECT_EQ(popup->shopID(), next->shopID);
        EXPECT_NE(popup->getParent(), nullptr);
    } else {
        EXPECT_EQ(popup->getParent(), nullptr);
    }
    // All taken: it closes.
    answer(kShop, {{due->shopID, 1}, {due->shopID + 1, 1}});
    EXPECT_FALSE(varo::mgr<varo::ShopMgr>().isHaveLVGift());
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
}  // namespace recharge
