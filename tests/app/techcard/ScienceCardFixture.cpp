/*
 * Puts the listeners for the card manager's view events in place and loads the demo account's
 * cards. The constructor subscribes before a test acts, so what a test does afterwards ends up in
 * `heard` in the order it was announced.
 */
#include "app/techcard/ScienceCardFixture.h"

#include <string>

#include "app/Mgr.h"
#include "app/ModuleMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/techcard/ScienceCardMgr.h"

namespace sciencecard {

using varo::ScienceCardMgr;

varo::itemcentercmd::StoreEntry cardEntry(int64_t kind, int64_t instance, int64_t lv, int64_t exp, int64_t count) {
    varo::itemcentercmd::StoreEntry e;
    e.objectid = {kind, instance};
    e.Count = count;
    e.titanTechCardData = {lv, exp};
    return e;
}

ScienceCardFixture::ScienceCardFixture() {
    // Holds the fixture's address and writes into `heard`; the copies in the listeners must not
    // outlive the fixture, so the destructor drops the subscriptions first.
    auto note = [this](std::string_view name) { heard.emplace_back(name); };
    auto& cards = varo::mgr<ScienceCardMgr>();
    hearing +=
        cards.addEventListener<ScienceCardMgr::NoticeDisplay>([note] { note(ScienceCardMgr::NoticeDisplay::name); });
    hearing += cards.addEventListener<ScienceCardMgr::DisplayViewRefresh>(
        [note] { note(ScienceCardMgr::DisplayViewRefresh::name); });
    hearing +=
        cards.addEventListener<ScienceCardMgr::MergeRefresh>([note] { note(ScienceCardMgr::MergeRefresh::name); });
    hearing +=
        cards.addEventListener<ScienceCardMgr::LotteryRefresh>([note] { note(ScienceCardMgr::LotteryRefresh::name); });
}

ScienceCardFixture::~ScienceCardFixture() { hearing.clear(); }

::testing::AssertionResult ScienceCardFixture::connectAndLoad() {
    connectTo(startofplay::demoAccount());
    auto& items = varo::mgr<varo::ItemCenter>();
    bool ready = false;
    // Subscribed before the request goes out, so the notice cannot slip by; the subscription ends
    // with this function, as `ready` does.
    plat::Subscription sub = items.addEventListener<varo::ItemCenter::DataReady>([&] { ready = true; });
    items.RetrieveItems();
    // The store house being in is not enough: the cards must have been sorted too, since the
    // number counts the sorted list.
    return stepUntil([&] { return ready && varo::mgr<ScienceCardMgr>().getCardNumber() > 0; });
}

}  // namespace sciencecard
