// A purchase through the items screen against the local test server over
// loopback, as the player makes it: the demo account plays as a guest up to
// the main scene, the main shop's data arrives, the player opens the shop
// side, taps the goods' button, buys in the item window; the request goes
// out, the server's answer updates the bag and the row, and the gained
// goods go to the toast queue.
#include <gtest/gtest.h>

#include <chrono>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/ItemsCell.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/logic/ItemsRules.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/shop/ShopMgr.h"
#include "app/scenes/GameTopScenes.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/LoginSceneFixture.h"
#include "app/support/NetworkFrames.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/views/buff/BuffShopController.h"
#include "app/views/items/ShopBagviewController.h"
#include "app/views/login/ScreenLoginViews.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Label.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Text.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace {

using namespace varo;

using ShownFeedback = testutil::RecordingFeedback;

class ItemsPurchase : public testutil::LoginSceneFixture {
protected:
    static constexpr int64_t kRenameGoods = 120016;  // the player rename card, 1000 gold
    static constexpr int64_t kRenameCard = 102005;

    ItemsPurchase() {
        platform("demo", true);
        Feedback::setHost(&feedback);
    }
    ~ItemsPurchase() override { Feedback::setHost(nullptr); }

    void start() { LoginSceneFixture::start(true); }
    // On the game's running scene, where the screens' timers run.
    template <class T>
    std::shared_ptr<T> onStage(std::shared_ptr<T> node, int z) {
        plat::Director::shared().getRunningScene()->addChild(node, z);
        return node;
    }
    size_t usesSent() const {
        size_t n = 0;
        for (const auto& c : server->received())
            n += int(c.cmd) == globalcmd::CMD_STORE_HOUSE && int(c.action) == globalcmd::CTS_REQUEST_USE_OBJECT;
        return n;
    }
    size_t buysSent() const {
        size_t n = 0;
        for (const auto& c : server->received())
            n += int(c.cmd) == globalcmd::CMD_SHOP_MODULE && int(c.action) == globalcmd::CTS_REQUEST_SHOP_BUY;
        return n;
    }

    ShownFeedback feedback;
};

TEST_F(ItemsPurchase, ABuyInTheShopTabReachesTheServerAndTheBag) {
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    ASSERT_TRUE(stepUntil([&] {
        const auto* shop = mgr<ShopMgr>().GetShopInfo(items::kMainShop);
        return shop && !shop->empty();
    }));
    auto& bag = mgr<BagMgr>();
    ASSERT_EQ(bag.GetCountByOID(kRenameCard), 1);

    ASSERT_TRUE(ScreenRegistry::global().open(VARO_SCREEN("ShopBagviewController"), plat::Record{{"shopType", 1}}));
    kit.stepFrames(1);
    auto* stack = gNavigationController().get();
    ASSERT_TRUE(stack);
    auto* screen = dynamic_cast<ShopBagviewController*>(stack->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->itemType(), 6);
    // The special tab lists the main shop's goods of tab 6 in reply order.
    const auto& rows = screen->dataSource()->rows();
    ASSERT_FALSE(rows.empty());
    size_t index = rows.size();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].goods->shopID == kRenameGoods) index = i;
    ASSERT_LT(index, rows.size());
    // Scrolled to the row, the player taps its button.
    auto* table = screen->table();
    float offset = 0;
    for (size_t i = 0; i < index; ++i) offset += screen->dataSource()->cellSizeForTable(*table, i).first;
    table->setContentOffset({0, -(table->getContainerSize().height - table->getContentSize().height - offset)});
    auto* row = screen->dataSource()->cellOf(index);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->itemCell()->ownCount(), 1);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*row->itemCell()->button())));
    ASSERT_TRUE(stepUntil([&] { return kit.find("BagItemWindow") != nullptr; }));

    ASSERT_TRUE(kit.tap("btn_use"));
    ASSERT_TRUE(stepUntil([&] { return buysSent() == 1; }));
    ASSERT_TRUE(stepUntil([&] { return bag.GetCountByOID(kRenameCard) == 2; }));
    ASSERT_TRUE(stepUntil([&] { return row->itemCell()->ownCount() == 2; }));
    EXPECT_EQ(row->itemCell()->label("lab_own")->getString(), i18nText("items_lab_own", {{"num", 2}}));
    // The gained goods in a toast; the waiting indicator ended with the answer.
    bool toasted = false;
    for (const auto& toast : feedback.toasts)
        for (const auto& g : toast.goods) toasted |= g.objectid == kRenameCard;
    EXPECT_TRUE(toasted);
    EXPECT_GE(feedback.waitingStopped, 1);
    EXPECT_EQ(buysSent(), 1u);
}

// A buff of the same kind runs: using its item asks first, and the use goes
// out only on the confirmation; the buff list shows the running bonus.
TEST_F(ItemsPurchase, UsingABuffItemOverARunningBuffAsksFirst) {
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    // The start-up pop-ups (the demo account's game notice) would come over
    // the confirmation whenever the main layer's start-up delay ends.
    auto* mainLayer = dynamic_cast<MainLayer*>(kit.find("MainLayer"));
    ASSERT_TRUE(mainLayer);
    mainLayer->startupChain() = StartupChain{};
    ASSERT_TRUE(stepUntil([&] { return mgr<BagMgr>().GetCountByOID(41000) == 1; }));
    plat::Record buffs = plat::Record::parse(R"({"cmd": "CMD_BUFF_MODULE",
        "action": "STC_REQUEST_BUFF_PROPERTY_LIST_BACK", "pbtype": "tutorial.BuffPropertyListPB",
        "record": {"buffList": [{"timeInfo": {"timeID": 9100, "remaining": 3600, "interval": 7200},
                                 "addProperty": [{"addPropertyID": 426, "value": 0.1}], "buffType": 3}]}})");
    server->pushToAll(buffs);
    ASSERT_TRUE(stepUntil([&] { return mgr<BuffMgr>().GetBuffByIdAndType(426, 3) != nullptr; }));

    ItemsCellParam p;
    p.shopType = items::SHOP_TYPE_BAG;
    p.bag = BagMgr::BagEntry{{41000, 0}, 1, {}, {}};
    p.objID = 41000;
    auto cell = onStage(ItemsCell::create(p), 10);
    cell->onButton();
    kit.stepFrames(1);
    auto* window = dynamic_cast<SimpleWindow*>(kit.find("SimpleWindow"));
    ASSERT_TRUE(window);
    const std::string asked = i18nText("buff_cover_content", {{"name", i18nText("buff_name_426")}});
    bool shown = false;
    std::function<void(plat::Node&)> seek = [&](plat::Node& n) {
        if (auto* l = dynamic_cast<plat::Label*>(&n); l && l->getString() == asked) shown = true;
        for (const auto& c : n.getChildren()) seek(*c);
    };
    seek(*window);
    EXPECT_TRUE(shown) << asked;
    kit.advance(0.5);
    EXPECT_EQ(usesSent(), 0u);
    ASSERT_TRUE(kit.tap("btn_left"));
    ASSERT_TRUE(stepUntil([&] { return usesSent() == 1; }));

    // The buff list shows the bonus of the running buff with its bar.
    auto list = onStage(BuffShopControllerNew::create(), 5);
    kit.advance(1);
    auto* row = list->list()->rows().at(426);
    EXPECT_TRUE(row->widget("lab_buff")->isVisible());
    EXPECT_EQ(dynamic_cast<plat::ui::Text*>(row->widget("lab_buff"))->getString(), "10%");
    EXPECT_TRUE(row->bar());
    EXPECT_FALSE(list->list()->rows().at(431)->bar());
}

// A throne title that comes while the buff list is open gets a row at the
// top; when it goes, so does its row. Ordinary rows stay without their buff.
TEST_F(ItemsPurchase, AThroneTitleRowComesAndGoesWithItsBuff) {
    start();
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    ASSERT_TRUE(stepUntil([&] { return mgr<BuffMgr>().GetBuffByIdAndType(455, 3) != nullptr; }));
    auto screen = onStage(BuffShopControllerNew::create(), 5);
    kit.advance(1);
    auto* list = screen->list();
    ASSERT_EQ(list->order().front(), 471);
    EXPECT_TRUE(list->rows().at(455)->bar());
    auto buffs = [](const char* extra) {
        return plat::Record::parse(std::string(R"({"cmd": "CMD_BUFF_MODULE",
            "action": "STC_REQUEST_BUFF_PROPERTY_LIST_BACK", "pbtype": "tutorial.BuffPropertyListPB",
            "record": {"buffList": [)") +
                                   extra + "]}}");
    };
    server->pushToAll(buffs(R"({"timeInfo": {"timeID": 9200, "remaining": 600, "interval": 600},
                                "addProperty": [{"addPropertyID": 490, "value": 901}], "buffType": 4})"));
    ASSERT_TRUE(stepUntil([&] { return list->rows().count(490) == 1; }));
    EXPECT_EQ(list->order().front(), 490);
    // The shield went with that list: its row stays, without bar or bonus.
    EXPECT_FALSE(list->rows().at(455)->bar());
    EXPECT_FALSE(list->rows().at(455)->widget("lab_buff")->isVisible());
    // The title row shows the title's own name and no go button.
    EXPECT_FALSE(list->rows().at(490)->widget("btn_to")->isVisible());
    server->pushToAll(buffs(""));
    ASSERT_TRUE(stepUntil([&] { return list->rows().count(490) == 0; }));
    EXPECT_EQ(list->order().front(), 471);
    EXPECT_EQ(list->order().size(), 17u);
}

}  // namespace
