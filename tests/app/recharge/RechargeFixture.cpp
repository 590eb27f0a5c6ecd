/*
 * Brings a purchase test to a connected manager with a known list, and cleans up after it. SetUp
 * puts the recording store in place, play() connects and sets the player, and pushList() needs
 * that connection to send its rows through the server. The rows come from row(), so tests state
 * only the values they care about. TearDown undoes the process-wide state, which would otherwise
 * carry over into the next test.
 */
#include "app/recharge/RechargeFixture.h"

#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/models/player/PlayerMgr.h"

namespace recharge {

using plat::Record;

void RechargeFixture::SetUp() { plat::bridge::setStore(store); }

void RechargeFixture::TearDown() {
    // The listeners go first, while the managers they are attached to still exist.
    subs.clear();
    plat::bridge::setStore(nullptr);
    varo::resetGlobal();
}

void RechargeFixture::play(const Record& scenario) {
    connectTo(scenario);
    varo::mgr<varo::PlayerMgr>().SetPayerid(kSelf);
    // The result is dropped: the call is there to have the manager in place before anything is
    // pushed.
    recharge();
}

void RechargeFixture::pushList(const Record& rows, int64_t lv) {
    bool in = false;
    // Listens before pushing, so the change cannot be missed.
    auto sub = recharge().addModuleEventListener([&](const varo::RechargeMgr::RechargeChanged&) { in = true; });
    push({{"cmd", "CMD_SHOP_MODULE"},
          {"action", "STC_RECHARGE_LIST_BACK"},
          {"pbtype", "tutorial.RechargeListPB"},
          {"record", {{"first", true}, {"lv", lv}, {"exp", 10}, {"rechargeData", rows}}}});
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(stepUntil([&] { return in; }));
}

size_t RechargeFixture::listRequests() const {
    return receivedFor(varo::globalcmd::CMD_SHOP_MODULE, varo::globalcmd::CTS_RECHARGE_LIST).size();
}

std::vector<std::string> RechargeFixture::tipKeys() const {
    std::vector<std::string> keys;
    // Tips without a text key are listed by their content.
    for (const auto& t : tips.tips) keys.push_back(t.textKey.empty() ? t.content : t.textKey);
    return keys;
}

Record row(int64_t id, bool fixed, double price, int64_t toAmount, int64_t bonus, Record limit, int64_t remaining,
           int64_t flag) {
    Record r = {{"id", id},
                {"productID", "com.vandrel.p" + std::to_string(id)},
                {"originalAmount", price},
                {"toAmount", toAmount},
                {"scalesAmount", bonus},
                {"scales", 100},
                {"fixed", fixed},
                {"activityFlag", flag}};
    if (!limit.is_null()) r["limitData"] = limit;
    // Only timed packs carry a time, even when it is 0; for a fixed pack the remaining value is
    // ignored.
    if (!fixed) r["timeInfo"] = {{"remaining", remaining}, {"activityID", 200}};
    return r;
}

}  // namespace recharge
