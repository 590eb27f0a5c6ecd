#pragma once
// The pop-ups of the main screen's start, in priority order; the first step
// that applies ends the chain, so at most one pop-up shows:
//
//   step  shows                         when (and no guide runs)
//   0     (resends stored receipts)     always, also during a guide
//   1     GameNoticePopView             the game notice wants to pop
//   2     BonusController               today's login bonus is not taken and
//                                       the login data is in
//   3     the discount-shop prompt      a discount shop is due; shown only
//                                       while no screen is open, and only
//                                       then its five-hour trigger is stamped
//   4     MainFortUpgrade               a castle-level gift waits
//   5     RechargeCell                  no level gift, a draw of 5..10 (of
//                                       1..10) and timed gift packs exist
//
// The sources and the ways of showing are functions so that a test can set
// each case; standard() wires them to the managers and the screens.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace varo {

struct StartupChain {
    static constexpr int kGiftPackLeast = 5;  // of a draw from 1 to 10

    struct DueShop {
        std::string triggerKey;
        int64_t buffID = 0;
    };

    std::function<void()> resendReceipts;
    std::function<bool()> inGuide;
    std::function<bool()> noticeWanted;
    std::function<bool()> dailyBonusWaiting;
    std::function<std::optional<DueShop>()> extraShopDue;
    std::function<void(const std::string&)> stampExtraShop;
    std::function<bool()> screenOpen;  // a screen is on the stack (or no stack)
    std::function<bool()> levelGiftWaiting;
    std::function<bool()> giftPacksWaiting;
    std::function<int()> draw;  // 1..10

    std::function<void()> showNotice;
    std::function<void()> showDailyBonus;
    std::function<void(int64_t buffID)> showExtraShopPrompt;
    std::function<void()> showLevelGift;
    std::function<void()> showGiftPack;

    // The managers, the screen stack and the registered screens.
    static StartupChain standard();

    // While held (a screen opened on demand from the command line is to be
    // seen alone), a run only resends the receipts and shows nothing.
    static void holdPopUps(bool held);
    static bool popUpsHeld();

    // Runs the chain once; the name of what it showed, "" for nothing
    // ("GameNoticePopView", "BonusController", "ExtraShopTodo",
    // "MainFortUpgrade", "RechargeCell").
    std::string run() const;
};

}  // namespace varo
