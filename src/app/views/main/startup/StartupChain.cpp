/*
 * Picks at most one pop-up to show when the main screen starts. standard() fills the chain's
 * function slots with lambdas that ask the managers and open the screens. run() then goes through
 * the slots in a fixed order, and a step that applies shows its pop-up and returns. An empty slot
 * is passed over, so a chain with only some of them set still runs. The hold switch lives in
 * startuppopups, outside the chain, so it applies to every chain at once.
 */
#include "app/views/main/startup/StartupChain.h"

#include <random>

#include "app/Mgr.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/util/functionCommon/GameRules.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

// A pop-up of the chain by its registered name; one that this build does
// not have shows nothing (one info line).
void openNamed(const ScreenName& name, plat::Record args = plat::Record::object()) {
    auto& screens = ScreenRegistry::global();
    // open is reached only for a name that noteAsked accepts. Otherwise the log line is the only
    // trace, as the caller gets no result.
    if (!screens.noteAsked(name)) {
        plat::logInfof("start-up pop-up {} is not in this build", name.str());
        return;
    }
    screens.open(name, args);
}

}  // namespace

StartupChain StartupChain::standard() {
    StartupChain c;
    c.resendReceipts = [] { sdkmodule::AgainRechargeSuccess(); };
    c.inGuide = [] { return mgr<GuideMgr>().InGuide(); };
    c.noticeWanted = [] { return mgr<ActivityMgr>().isNeedPopNotice(); };
    c.dailyBonusWaiting = [] {
        // The data-back test comes first: until the login data is in, the step is passed over
        // instead of reading checked too early.
        auto& player = mgr<PlayerMgr>();
        return player.IsDailyLoginDataBack() &&
               !player.GetDailyLoginData(WholeDefine::DailyLoginCate::DailyLogin_Bonus).checked;
    };
    c.extraShopDue = []() -> std::optional<DueShop> {
        auto due = mgr<ShopMgr>().extraShopDue();
        if (!due) return std::nullopt;
        return DueShop{due->triggerKey, due->buffID};
    };
    c.stampExtraShop = [](const std::string& key) { ShopMgr::stampExtraShop(key); };
    c.screenOpen = [] {
        // No stack counts as an open screen, so run() holds the shop prompt back instead of
        // showing it without one.
        auto stack = gNavigationController();
        return !stack || stack->getParent() != nullptr;
    };
    c.levelGiftWaiting = [] { return mgr<ShopMgr>().isHaveLVGift().has_value(); };
    c.giftPacksWaiting = [] { return !mgr<RechargeMgr>().getTopRechargeData().empty(); };
    c.draw = [] { return std::uniform_int_distribution<int>(1, 10)(functionCommon::randomGenerator()); };

    // Shown, the set of notices counts as seen.
    c.showNotice = [] {
        openNamed(VARO_SCREEN("GameNoticePopView"));
        mgr<ActivityMgr>().setPopNoticeSwitchOff();
    };
    c.showDailyBonus = [] { openNamed(VARO_SCREEN("BonusController")); };
    // The secretary's prompt: its go button opens the goblin shop, a tap
    // beside it only closes it.
    c.showExtraShopPrompt = [](int64_t buffID) { mgr<ToDoMgr>().popExtraShopPrompt(buffID, false); };
    c.showLevelGift = [] { openNamed(VARO_SCREEN("MainFortUpgrade")); };
    c.showGiftPack = [] { openNamed(VARO_SCREEN("RechargeCell")); };
    return c;
}

void StartupChain::holdPopUps(bool held) { startuppopups::hold(held); }
bool StartupChain::popUpsHeld() { return startuppopups::held(); }

std::string StartupChain::run() const {
    if (resendReceipts) resendReceipts();
    if (startuppopups::held()) return "";
    // Read once, so that all steps of a run go by the same answer. With no inGuide set, no guide
    // is assumed.
    const bool guide = inGuide && inGuide();
    if (!guide && noticeWanted && noticeWanted()) {
        if (showNotice) showNotice();
        return "GameNoticePopView";
    }
    if (!guide && dailyBonusWaiting && dailyBonusWaiting()) {
        if (showDailyBonus) showDailyBonus();
        return "BonusController";
    }
    // A due shop is only recorded as announced when its prompt shows: a
    // guide or an open screen leaves it due for the next start.
    if (auto due = extraShopDue ? extraShopDue() : std::nullopt; due && !guide) {
        // This ends the whole run, so no level gift or gift pack shows in the shop's place. In a
        // guide the block is passed over instead and the run goes on to the level gift.
        if (screenOpen && screenOpen()) return "";
        if (stampExtraShop) stampExtraShop(due->triggerKey);
        if (showExtraShopPrompt) showExtraShopPrompt(due->buffID);
        return "ExtraShopTodo";
    }
    const bool levelGift = levelGiftWaiting && levelGiftWaiting();
    if (levelGift) {
        // A waiting level gift ends the run even in a guide, so the draw below is not reached.
        if (guide) return "";
        if (showLevelGift) showLevelGift();
        return "MainFortUpgrade";
    }
    // With no draw set, the 1 lies below kGiftPackLeast and no pack shows. The draw of standard()
    // is even over 1 to 10: a 4 shows nothing, a 5 lets the pack through, so six draws in ten
    // pass.
    const int drawn = draw ? draw() : 1;
    if (drawn >= kGiftPackLeast && !guide && giftPacksWaiting && giftPacksWaiting()) {
        if (showGiftPack) showGiftPack();
        return "RechargeCell";
    }
    return "";
}

}  // namespace varo
