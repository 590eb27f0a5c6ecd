// A player's roads over loopback to the demo account, from the main scene
// and back: the goblin exchange shop, whose food row is exchanged twice,
// all that the city's food pays for; the red pack's screen with the packs sent
// and the receivers of one, the vouchers with their packs' Gold and prices,
// and the voucher form, whose voucher is bought in the desktop store and its
// pack sent on the credit; the player's own pack, whose grab is refused with
// the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Shops.h"
#include "app/lottery/LotteryRoads.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/recharge/PurchaseSide.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/TypedTap.h"
#include "app/util/I18n.h"
#include "app/views/chat/ChatController.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/items/exchange/ExchangeDetailWindow.h"
#include "app/views/lottery/ExchangeShopController.h"
#include "app/views/lottery/RedEnvelopesLayer.h"
#include "app/views/lottery/RedPackWindows.h"
#include "platform/engine/Director.h"

namespace {

namespace gc = varo::globalcmd;
using testutil::firstOf;

// These three go with the demo city's stock: 52,000 food at 20,000 a piece pays for two exchanges
// and leaves 12,000, so the food runs out while the row still allows 5 - 2 = 3 more.
constexpr int64_t kShopJourneyRow = 126001;  // 20,000 food for one 46002, five times
constexpr int64_t kShopJourneyPiece = 46002;
constexpr int64_t kShopJourneyFood = 357;

// The helpers keep no state of their own: they read the managers, the running scene and the
// commands the server received at the moment of the call, so a step's condition can poll them
// until they change.
class ShopAndPackJourneys : public testutil::LotteryRoads<testutil::MainSceneJourney> {
protected:
    void TearDown() override {
        // The host is set through a static call and outlives a test. Clearing it here rather than
        // at a test's end covers the runs that a failed ASSERT leaves early.
        varo::Feedback::setHost(nullptr);
        testutil::LotteryRoads<testutil::MainSceneJourney>::TearDown();
    }
    // What the shop counts as owned: the bag's count.
    static int64_t held(int64_t goods) { return int64_t(varo::mgr<varo::BagMgr>().GetCountByOID(goods)); }
    // Brings the goods to exactly this count. AddItem takes a difference, not a total: with 2 held
    // and 5 wanted it is given 3, and with more held than wanted the difference is negative.
    static void hold(int64_t goods, int64_t count) {
        const int64_t now = varo::mgr<varo::PlayerMgr>().GetGoodsCount(goods);
        varo::mgr<varo::ItemMgr>().AddItem({goods, 0}, count - now, varo::ItemMgr::IfMissing::Create);
    }
    // The top window, when it is of that kind.
    template <class W>
    W* window() const {
        // Finds the window by its type in the running scene. Callers check for null, since a step
        // may ask before the window has opened.
        return firstOf<W>(plat::Director::shared().getRunningScene());
    }
    bool windowShown(const std::string& name) const {
        // The list is kept in a local so that begin and end belong to the same container.
        const auto shown = windows();
        return std::find(shown.begin(), shown.end(), name) != shown.end();
    }
    // The packs the server was asked to make.
    std::vector<plat::Record> packsSent() const {
        std::vector<plat::Record> out;
        // Read from what reached the server, so a pack counts once its request has arrived and not
        // when the button is tapped.
        for (const auto& c : receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_SEND_RED_PACK)) {
            plat::CommandMessage m;
            m.setBody(c.body);
            plat::Record body;
            // A body that does not decode is left out, so the size of the result counts readable
            // requests.
            if (varo::CmdPB::decode("tutorial.RedPackSendPB", m.ReadBinary(), body)) out.push_back(body);
        }
        return out;
    }
};

TEST_F(ShopAndPackJourneys, TheGoblinExchangeShopsFirstRowIsExchangedOnceAndBack) {
    enterMainScene();
    closeTips();
    // Every later number rests on this one, so a different start stops the test here instead of
    // failing further on.
    ASSERT_EQ(held(kShopJourneyFood), 52000) << "the demo city's food";
    const int64_t piecesBefore = held(kShopJourneyPiece);
    walk(toTheGoblinExchangeShop());
    // A fatal failure or a skip inside walk returns from walk alone. Without this check the test
    // would go on and use a screen that may not be there.
    if (HasFatalFailure() || IsSkipped()) return;
    auto* shop = top<varo::ExchangeShopController>();
    ASSERT_TRUE(settleUntil([&] { return shop->cell(kShopJourneyRow) != nullptr; }));
    // The pointer is used by the steps and the checks below, all before the way back leaves the
    // shop.
    auto* row = shop->cell(kShopJourneyRow);
    ASSERT_TRUE(row->button()->isButtonEnabled());
    // Looks the window up anew at each call, because it does not exist until the first step has
    // opened it.
    auto detail = [this] { return window<varo::ExchangeDetailWindow>(); };
    // The window's count goes 1, 2 and stays at 2, as a third piece would need 60,000 food. The
    // exchange then takes 2 x 20,000 in one go.
    walk({
        {"the row's exchange",
         [row]() -> plat::Node* { return row->button(); },
         "ExchangeShopController",
         {},
         "ExchangeDetailWindow",
         [detail] { return detail() && detail()->count() == 1; },
         ""},
        {"one more",
         widget("btn_add"),
         "ExchangeShopController",
         {},
         "ExchangeDetailWindow",
         [detail] { return detail() && detail()->count() == 2; },
         ""},
        {"a third, which the food does not pay",
         widget("btn_add"),
         "ExchangeShopController",
         {},
         "ExchangeDetailWindow",
         [detail] { return detail() && detail()->count() == 2; },
         ""},
        {"exchange two",
         widget("btn_use"),
         "ExchangeShopController",
         {varo::i18nText("exchange_count", {{"count", 3}})},
         "",
         [&] { return row->left() == 3 && !windowShown("ExchangeDetailWindow"); },
         ""},
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(held(kShopJourneyPiece), piecesBefore + 2);
    EXPECT_EQ(held(kShopJourneyFood), 12000);
    // The row still has 3 exchanges left at this point, so it is the lack of food that disables
    // the button.
    EXPECT_FALSE(row->button()->isButtonEnabled()) << "12,000 food pay for no more";
    walk({
        {"back", titleBar("btn_return"), "GoblinShopController", {}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

TEST_F(ShopAndPackJourneys, TheRedPackScreensRecordsAndAVoucherPackBoughtAndSent) {
    varo::Feedback::setHost(&varo::screenFeedbackHost());
    testutil::PurchaseSide side;
    enterMainScene();
    closeTips();
    side.open(startofplay::demoAccount(), *server);
    if (HasFatalFailure()) return;
    walk(toTheRedPackScreen());
    if (HasFatalFailure() || IsSkipped()) return;
    // Asked at the time of the step, not when the list is built: the voucher screen opens halfway
    // through the walk, and until then the answer is null.
    auto form = [this]() -> varo::DiamondPaymentLayer* {
        auto* screen = top<varo::CashDiamondLayer>();
        return screen ? screen->form() : nullptr;
    };
    auto receivers = [form]() -> plat::Node* {
        auto* f = form();
        return f ? &f->receiversRow().box() : nullptr;
    };
    // Makes a finder for a button of the form. The name is captured as a bare pointer, so pass a
    // literal or a string that outlives the walk.
    auto formButton = [form](const char* name) {
        return [form, name]() -> plat::Node* {
            auto* f = form();
            return f ? f->widgets().get(name) : nullptr;
        };
    };
    // The receivers' window opens over the list of sent packs, so the back key closes the
    // receivers first and the list second.
    walk({
        {"the packs sent",
         widget("btn_grant_record"),
         "RedEnvelopesLayer",
         {varo::i18nText("Package_me")},
         "RedPackGrantDetailedWindow",
         {},
         ""},
        {"the pack of 300",
         widgetShowing("receive_detailed_info", "300"),
         "RedEnvelopesLayer",
         {"Brannoc", "Isolde"},
         "RedPackReceiveDetailedWindow",
         [this] {
             // The rows are awaited as well as the window, so the step does not end on a window
             // that is still empty.
             auto* detail = window<varo::RedPackReceiveDetailedWindow>();
             return detail && detail->rows().size() == 3;
         },
         ""},
        {"closed",
         backKey(),
         "RedEnvelopesLayer",
         {},
         "",
         [this] { return !windowShown("RedPackReceiveDetailedWindow"); },
         ""},
        {"closed",
         backKey(),
         "RedEnvelopesLayer",
         {},
         "",
         [this] { return !windowShown("RedPackGrantDetailedWindow"); },
         ""},
        // Each voucher: the Gold of its pack and the price of its package.
        {"the vouchers",
         {},
         "RedEnvelopesLayer",
         {"60", "$0.99", "300", "$4.99", "1500", "$19.99", "3000", "$29.99"},
         "",
         {},
         ""},
        {"the first voucher", widgetIn("CashPaymentCell_9000", "btn_pay"), "CashDiamondLayer", {"60"}, "", {}, ""},
        {"the receivers' box", receivers, "CashDiamondLayer", {}, "", {}, ""},
        {"5, then the kingdom",
         testutil::typedThen(kit, "5", formButton("btn_world")),
         "CashDiamondLayer",
         {},
         "",
         [form] {
             auto* f = form();
             // The button named btn_world is the one that selects COUNTRY_CHAT.
             return f && f->channel() == varo::WholeDefine::ChatType::COUNTRY_CHAT;
         },
         ""},
        // No voucher held: its package is bought, and its credit sends the
        // pack and closes the voucher screen and the red-pack screen.
        {"grant", formButton("btn_grant"), "ChatController", {}, "", [this] { return !packsSent().empty(); }, ""},
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(side.purchases().counts().credited, 1);
    const auto sent = packsSent();
    // An ASSERT, since the lines below index sent[0]. It also shows that one purchase led to one
    // pack and not two.
    ASSERT_EQ(sent.size(), 1u);
    // A field missing from the message reads as 0, which fails the comparisons with 9000, 60 and
    // 5. The 60 is the first voucher's Gold and the 5 is the number typed into the form.
    EXPECT_EQ(plat::field<int64_t>(sent[0], "coupon", 0), 9000);
    EXPECT_EQ(plat::field<int64_t>(sent[0]["data"], "totleMoney", 0), 60);
    EXPECT_EQ(plat::field<int64_t>(sent[0]["data"], "totleCount", 0), 5);
    EXPECT_EQ(plat::field<int64_t>(sent[0]["data"], "way", 0), varo::WholeDefine::red_pack::gold);
    closeTips();
    // One step back is enough, because sending the pack has already closed the voucher and
    // red-pack screens beneath the chat.
    walk({{"back", titleBar("btn_return"), "", {}, "", {}, ""}});
}

TEST_F(ShopAndPackJourneys, TheSendersOwnPackIsRefusedWithTheReasonAndItsReceivers) {
    varo::Feedback::setHost(&varo::screenFeedbackHost());
    enterMainScene();
    closeTips();
    // The VIP level is kept as a goods count, so hold can set it. It is raised before the road
    // that sends the pack.
    hold(varo::objectCateID::VIP_LV, 5);
    ASSERT_TRUE(settleUntil([] { return !varo::mgr<varo::ChatMgr>().GetWorldChat().empty(); }));
    walk(diamondPackSentIntoTheKingdom());
    if (HasFatalFailure() || IsSkipped()) return;
    // packBubble gives a finder, hence the second pair of brackets. The bubble is awaited first so
    // that the tap below gets a node and not null.
    ASSERT_TRUE(settleUntil([this] { return packBubble("123")() != nullptr; }));
    tapNode(packBubble("123")());
    // The tap on the bubble was made above, so the first step has no node to tap and just checks
    // what that tap brought up.
    walk({
        {"the refusal",
         {},
         "ChatController",
         {varo::i18nText("tip_errdefine_1732"), varo::i18nText("Package_name", {{"name", "Aurelia"}})},
         "RedPackReceiveWindow",
         {},
         ""},
        {"its receivers",
         widget("btn_record"),
         "ChatController",
         {varo::i18nText("Package_money")},
         "RedPackReceiveDetailedWindow",
         [this] {
             auto* detail = window<varo::RedPackReceiveDetailedWindow>();
             return detail && detail->rows().size() == 1;
         },
         ""},
        {"closed",
         backKey(),
         "ChatController",
         {},
         "",
         [this] { return !windowShown("RedPackReceiveDetailedWindow"); },
         ""},
        {"closed", backKey(), "ChatController", {}, "", [this] { return !windowShown("RedPackReceiveWindow"); }, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace
