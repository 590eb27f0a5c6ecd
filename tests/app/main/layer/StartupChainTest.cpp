// The start-up pop-ups: one at most, by priority; the stored receipts are
// sent every time; a guide silences every pop-up; the discount shop's
// five-hour trigger is recorded only when its prompt shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/main/layer/MainLayerFixture.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/views/main/startup/StartupChain.h"

using varo::StartupChain;

namespace {

// What the player has pending in one case. The defaults leave nothing waiting, so a case names
// just the fields that matter to it; the draw counts only together with packs.
struct Waiting {
    bool guide = false;
    bool notice = false;
    bool bonus = false;
    bool shop = false;
    bool screenOpen = false;
    bool levelGift = false;
    bool packs = false;
    int draw = 1;
};

// Keeps the name that the chain returns apart from the log of its actions, so that a test can
// check either one.
struct Run {
    std::string shown;
    std::vector<std::string> calls;  // what the chain did, in order
};

// Builds a chain whose conditions answer from the given case and whose actions write to the log
// instead of opening anything. The lambdas hold references to the argument and to the local
// result, which is sound because the chain is run here and goes away with this call.
Run runWith(const Waiting& w) {
    Run run;
    auto& calls = run.calls;
    StartupChain c;
    c.resendReceipts = [&] { calls.push_back("resend"); };
    c.inGuide = [&] { return w.guide; };
    c.noticeWanted = [&] { return w.notice; };
    c.dailyBonusWaiting = [&] { return w.bonus; };
    // The return type is spelled out because the two returns have different types, nullopt and
    // DueShop, and deduction would fail.
    c.extraShopDue = [&]() -> std::optional<StartupChain::DueShop> {
        if (!w.shop) return std::nullopt;
        return StartupChain::DueShop{"trigger-9", 468};
    };
    // The key goes into the log so that a case pins both which trigger was recorded and that this
    // came before the prompt: "stamp trigger-9", then "shop 468".
    c.stampExtraShop = [&](const std::string& key) { calls.push_back("stamp " + key); };
    c.screenOpen = [&] { return w.screenOpen; };
    c.levelGiftWaiting = [&] { return w.levelGift; };
    c.giftPacksWaiting = [&] { return w.packs; };
    c.draw = [&] { return w.draw; };
    c.showNotice = [&] { calls.push_back("notice"); };
    c.showDailyBonus = [&] { calls.push_back("bonus"); };
    c.showExtraShopPrompt = [&](int64_t buff) { calls.push_back("shop " + std::to_string(buff)); };
    c.showLevelGift = [&] { calls.push_back("level gift"); };
    c.showGiftPack = [&] { calls.push_back("gift pack"); };
    run.shown = c.run();
    return run;
}

using Calls = std::vector<std::string>;

TEST(StartupChain, ShowsAtMostOnePopUpByPriority) {
    struct Case {
        const char* what;
        Waiting waiting;
        Calls calls;
    };
    // Designated initializers have to follow the order of the fields in Waiting. In the case with
    // a screen open, the due shop still holds its place: the level gift behind it does not step
    // in, and the log ends at "resend".
    const Case cases[] = {
        {"nothing waits", {}, {"resend"}},
        {"notice over bonus", {.notice = true, .bonus = true}, {"resend", "notice"}},
        {"bonus over level gift", {.bonus = true, .levelGift = true}, {"resend", "bonus"}},
        {"discount shop over level gift", {.shop = true, .levelGift = true}, {"resend", "stamp trigger-9", "shop 468"}},
        {"discount shop with a screen open: nothing, not recorded",
         {.shop = true, .screenOpen = true, .levelGift = true},
         {"resend"}},
        {"level gift over gift packs", {.levelGift = true, .packs = true, .draw = 10}, {"resend", "level gift"}},
        {"gift packs on a draw of 5", {.packs = true, .draw = 5}, {"resend", "gift pack"}},
        {"gift packs on a draw of 10", {.packs = true, .draw = 10}, {"resend", "gift pack"}},
        {"no gift packs on a draw of 4", {.packs = true, .draw = 4}, {"resend"}},
        {"a draw of 7 without packs", {.draw = 7}, {"resend"}},
        {"guide: everything waits, receipts go all the same",
         {.guide = true, .notice = true, .bonus = true, .shop = true, .levelGift = true, .packs = true, .draw = 9},
         {"resend"}},
        {"guide with a due shop: not recorded, shown at a later start", {.guide = true, .shop = true}, {"resend"}},
    };
    // Comparing the whole log catches a second pop-up, a missing call and a wrong order alike.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runWith(c.waiting).calls, c.calls);
    }
    // The returned name is checked apart from the calls; it is empty when no pop-up was shown,
    // even if one was due.
    EXPECT_EQ(runWith({.notice = true}).shown, "GameNoticePopView");
    EXPECT_EQ(runWith({.bonus = true}).shown, "BonusController");
    EXPECT_EQ(runWith({.shop = true}).shown, "ExtraShopTodo");
    EXPECT_EQ(runWith({.shop = true, .screenOpen = true}).shown, "");
    EXPECT_EQ(runWith({.levelGift = true}).shown, "MainFortUpgrade");
    EXPECT_EQ(runWith({.packs = true, .draw = 6}).shown, "RechargeCell");
}

// On the main scene: the chain runs once, half a second after the layer is
// made, and not again.
class StartupOnMainScene : public mainlayer_test::MainLayerTest {};

TEST_F(StartupOnMainScene, TheChainRunsOnceHalfASecondAfterTheLayerIsMade) {
    auto& m = main();
    int runs = 0;
    // A reference to the layer's own chain, so these replacements must be in place before its
    // delay runs out. The resend serves as the run counter because it happens on every run.
    auto& chain = m.startupChain();
    chain.resendReceipts = [&] { ++runs; };
    chain.dailyBonusWaiting = [] { return true; };
    // Does nothing, so no real screen opens; the chain still reports the bonus as shown.
    chain.showDailyBonus = [] {};
    EXPECT_TRUE(m.startupPending());
    kit.advance(0.3);
    EXPECT_EQ(runs, 0);
    // The two steps add up to 0.6 s, just past the half second, while the first alone stops short
    // of it.
    kit.advance(0.3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m.startupShown(), "BonusController");
    EXPECT_FALSE(m.startupPending());
    kit.advance(5);
    EXPECT_EQ(runs, 1);
}

// The standard sources: a discount shop due during a guide stays due, and
// once its prompt shows it is not due again within five hours.
TEST_F(StartupOnMainScene, TheDiscountShopTriggerIsRecordedOnlyWhenThePromptShows) {
    const std::string key = "trigger-under-test";
    // The stamping action is left as the standard one. What it records is what the due check below
    // reads back, and that link is under test.
    auto chain = StartupChain::standard();
    // Captured by reference, so changing it later affects the next run of the same chain.
    bool guide = true;
    int prompts = 0;
    chain.inGuide = [&] { return guide; };
    chain.noticeWanted = [] { return false; };
    chain.dailyBonusWaiting = [] { return false; };
    chain.levelGiftWaiting = [] { return false; };
    chain.giftPacksWaiting = [] { return false; };
    chain.resendReceipts = [] {};
    // With a screen open a due shop shows nothing, so this has to be false for the prompt to be
    // counted.
    chain.screenOpen = [] { return false; };
    chain.extraShopDue = [&]() -> std::optional<StartupChain::DueShop> {
        if (!varo::functionCommon::isTriggerEventDue(key, varo::ShopMgr::kExtraShopSpan)) return std::nullopt;
        return StartupChain::DueShop{key, 468};
    };
    chain.showExtraShopPrompt = [&](int64_t) { ++prompts; };
    chain.run();
    EXPECT_EQ(prompts, 0);
    guide = false;
    chain.run();
    EXPECT_EQ(prompts, 1) << "still due after the guide";
    // Nothing changed since the previous run except the record made with the prompt, so a count
    // still at 1 shows that the record holds the shop back.
    chain.run();
    EXPECT_EQ(prompts, 1) << "recorded when shown";
}

}  // namespace
