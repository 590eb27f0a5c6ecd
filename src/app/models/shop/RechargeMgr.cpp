/*
 * Keeps the player's recharge rows, month cards and store prices, and takes a purchase from the
 * buy button to its end. A list reply is split into timed and fixed rows, priced and announced;
 * the lists share the same row objects, so a change made through one shows in the others. Buy asks
 * the server about a voucher first, and UseVoucherRsp then routes the purchase, while Recharge
 * routes it directly. purchaseOut_ blocks a second purchase until a credit push, purchaseEnded, a
 * failed step, a payee that needs no waiting or the time-out clears it.
 */
#include "app/models/shop/RechargeMgr.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Modules.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/StoreProducts.h"
#include "app/util/I18n.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/crypto/Digest.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

namespace OperateType = WholeDefine::OperateType;

constexpr int64_t kOceanPayIds[] = {123127, 123128, 123129};
constexpr int64_t kPaymentwallId = 123130;
constexpr const char* kHuaweiChannel = "vandrel_arb_android_hw";

// The end times of timed packs are both written and tested with this one clock, so the two stay
// comparable.
double now() { return plat::FrameLoop::shared().wallTime(); }

// The function-local static is built on first use, so setCreditPushCheck may be called before any
// manager exists. An empty function means no check was set.
std::function<bool(int64_t)>& creditPushCheck() {
    static std::function<bool(int64_t)> check;
    return check;
}

// A row without limit data is judged by the defaults of LimitData. The comparison is strict: 2
// bought of 3 is available, 3 of 3 is not, and neither is 0 of 0.
bool available(const RechargeCmd::RechargeRow& row) {
    const auto limit = row.limitData.value_or(RechargeCmd::LimitData{});
    return limit.count < limit.maxCount;
}

// The shortest decimal form of an amount ("5", "4.99").
std::string shortest(double amount) {
    // Two decimals are written first and then trimmed: 4.50 gives "4.5" and 100 gives "100.00",
    // then "100.", then "100". The dot stops the loop, so zeros of the whole part are never cut.
    std::string text = fmt::format("{:.2f}", amount);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool android() { return Launcher::current().platform == "android"; }

}  // namespace

const std::vector<int64_t>& RechargeMgr::getWebRechargeList() {
    static const std::vector<int64_t> ids = {123117, 123118, 123119, 123120, 123121, 123122, 123123, 123124};
    return ids;
}

bool RechargeMgr::isWebRecharge(int64_t id) {
    const auto& ids = getWebRechargeList();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Only 123117 to 123121 sort as 1. The web ids from 123122 on share 2 with the ordinary fixed
// rows.
int RechargeMgr::getBottomRechargeSort(int64_t id) { return id >= 123117 && id <= 123121 ? 1 : 2; }

RechargeMgr::PurchaseArt RechargeMgr::getRechargeImageByActivityID(int64_t eventID) {
    static const std::map<int64_t, int> styles = {{1, 1},   {200, 1}, {205, 1}, {206, 1}, {207, 1}, {208, 1}, {203, 2},
                                                  {204, 3}, {211, 3}, {201, 4}, {209, 4}, {202, 5}, {210, 6}};
    // Event 204 has style 3 and so the images numbered 3. An unknown event borrows the images of
    // pair 1 but reports 999, which lets a caller tell it from a real style 1.
    auto it = styles.find(eventID);
    const int pair = it == styles.end() ? 1 : it->second;
    return {fmt::format("icon_purchase_title_{}.png", pair), fmt::format("icon_purchase_bg_{}.png", pair),
            it == styles.end() ? 999 : it->second};
}

RechargeMgr::RechargeMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    Refresh();
    own(addReplyRows({
        replyRow(RechargeCmd::RechargeListBack, [this](const RechargeList& r) { ReqRechargeListRsp(r); }),
        replyRow(RechargeCmd::RechargeBack, [this](const RechargeCmd::Credit& c) { RechargeRsp(c); }),
        replyRow(RechargeCmd::MonthCardDataBack, [this](const RechargeList& r) { ReqMonthCardDataRsp(r, true); }),
        replyRow(RechargeCmd::MonthCardRewardBack, [this](const RechargeList& r) { ReqMonthCardDataRsp(r, false); }),
        replyRow(RechargeCmd::UseVoucherBack, [this](const RechargeCmd::VoucherChoice& v) { UseVoucherRsp(v); }),
    }));
    RechargeCmd::registerallpbfiles();
}

// The purchase state is reset directly and not through setPurchaseOut, so no PurchaseStateChanged
// goes out here. With awaitingVoucher_ empty, a voucher answer that arrives later starts nothing.
void RechargeMgr::clearData() {
    rechargeList_.clear();
    // The timed and fixed lists go too: a pack of the last session must not
    // be offered (or bought) before this session's list says it exists.
    topRecharge_.clear();
    bottomRecharge_.clear();
    firstRecharge_.clear();
    monthCard_ = {};
    priceList_.clear();
    activityTimer_.removeTime();
    activityRemaining_.reset();
    lv_ = 1;
    exp_ = 0;
    first_ = false;
    monthCardDataBack_ = false;
    rechargeDataBack_ = false;
    expiryAsked_ = false;
    awaitingVoucher_.reset();
    purchaseTimeout_.cancel();
    purchaseOut_ = false;
}

void RechargeMgr::Refresh() {
    clearData();
    // Runs once a second to count the timed packs down; the subscription is kept in a member and
    // replaced at each Refresh.
    timedPacks_ = plat::sharedScheduler().schedule([this](double) { tickTimedPacks(); }, 1.0);
    // Module listeners are dropped as well, so whoever follows RechargeChanged or
    // PurchaseStateChanged has to subscribe again after a Refresh.
    removeAllModuleEventListeners();
}

// ---- requests ----

void RechargeMgr::ReqRechargeList() { RechargeCmd::sendGetRechargeList(); }
void RechargeMgr::ReqMonthCardData() { RechargeCmd::sendGetMonthCardData(); }
void RechargeMgr::ReqMonthCardReward(int64_t cardID) { RechargeCmd::sendGetMonthCardReward(cardID); }
void RechargeMgr::RequestUseVouchr(int64_t rechargeID, int64_t objectID, int64_t privateID) {
    RechargeCmd::sendRequestUseVouchr(rechargeID, objectID, privateID);
}

// ---- the list ----

void RechargeMgr::ReqRechargeListRsp(const RechargeList& reply) {
    first_ = reply.first;
    activityRemaining_ = std::make_shared<int64_t>(0);
    // This has to come before the loop below fills in limits. selectFixedRows judges them as
    // received: a fixed row with maxCount 0 is not available there, but would become so (0 < 9999)
    // if the loop ran first.
    SplitRecharge(reply.rechargeData);
    std::vector<RowPtr> timed;
    std::vector<RowPtr> fixed;
    for (const auto& row : reply.rechargeData) {
        if (!row->limitData) row->limitData = RechargeCmd::LimitData{};
        // A maximum of 0 becomes 9999, so code that compares count with maxCount later does not
        // take the row for sold out.
        if (row->limitData->maxCount == 0) row->limitData->maxCount = 9999;
        if (row->fixed) {
            fixed.push_back(row);
        } else {
            // Each timed row overwrites the shared counter, so the last one decides: rows with 300
            // and then 600 seconds leave 600.
            timed.push_back(row);
            *activityRemaining_ = row->timeInfo ? row->timeInfo->remaining : 0;
        }
    }
    // Timed rows stand first and fixed rows after them, each group in the order of the reply.
    rechargeList_ = std::move(timed);
    rechargeList_.insert(rechargeList_.end(), fixed.begin(), fixed.end());
    lv_ = reply.lv;
    exp_ = reply.exp;
    // The timer is stopped and its old stop listener taken off before a new one is added.
    // Otherwise each list reply would leave one more listener, and a single stop would ask for the
    // list several times.
    activityTimer_.removeTime();
    activityTimer_.removeStopEventListener();
    if (*activityRemaining_ > 0) {
        activityTimer_.addStopEventListener([this] { ReqRechargeList(); });
        activityTimer_.start(activityRemaining_);
    }
    // Prices are written only now because setRechargeDataPrice walks rechargeList_, which must
    // already hold the new rows.
    setRechargeDataPrice();
    firstRecharge_.clear();
    rechargeDataBack_ = true;
    expiryAsked_ = false;
    // Sent last, so that listeners reading the lists, level and prices from their handler find the
    // new state complete.
    dispatchModuleEvent(RechargeChanged{std::string(OperateType::CHANGE)});
}

void RechargeMgr::SplitRecharge(const std::vector<RowPtr>& rows) {
    std::vector<RowPtr> fixed;
    std::vector<RowPtr> featured;
    std::vector<RowPtr> others;
    for (const auto& row : rows) {
        if (row->fixed) {
            // This changes the shared row itself: with toAmount 600 and scalesAmount 100 it holds
            // 500 from here on. Splitting the same rows a second time would subtract the bonus
            // again.
            row->toAmount -= row->scalesAmount;
            fixed.push_back(row);
        } else {
            (row->activityFlag == 1 ? featured : others).push_back(row);
        }
    }
    // Featured rows go to the front, and within both groups the order of the reply is kept.
    topRecharge_ = std::move(featured);
    topRecharge_.insert(topRecharge_.end(), others.begin(), others.end());
    const double t = now();
    // The remaining seconds become an end time at arrival, so the countdown does not drift with
    // late ticks. A row without time info ends at once.
    for (const auto& row : topRecharge_) row->stoptime_ = t + double(row->timeInfo ? row->timeInfo->remaining : 0);
    bottomRecharge_ = selectFixedRows(fixed, mgr<PlayerMgr>().GetKingdomLevel());
}

std::vector<RechargeMgr::RowPtr> RechargeMgr::selectFixedRows(const std::vector<RowPtr>& rows, int64_t castleLevel) {
    // Level 8 is the first at which web rows are offered.
    const bool webAllowed = castleLevel > 7;
    auto allowed = [&](const Row& r) { return !isWebRecharge(r.id) || webAllowed; };
    std::vector<RowPtr> taken;
    auto isTaken = [&](const RowPtr& r) { return std::find(taken.begin(), taken.end(), r) != taken.end(); };
    // First pass: rows with a bonus that can still be bought. They go in first so that their
    // prices are known when the second pass looks at the plain rows.
    for (const auto& r : rows)
        if (available(*r) && r->scalesAmount > 0 && allowed(*r)) taken.push_back(r);
    // Second pass: a plain row enters only if its price is not taken yet. With a bonus row and a
    // plain row both at 4.99, the bonus row hides the plain one; once the bonus row is at 1 of 1,
    // the first pass leaves it out and the plain one appears. Web rows enter here whatever their
    // price or limit.
    for (const auto& r : rows) {
        if (!allowed(*r) || isTaken(r)) continue;  // a row of both passes stands once
        const bool normal = available(*r) && r->scalesAmount == 0;
        const bool newPrice = std::none_of(taken.begin(), taken.end(),
                                           [&](const RowPtr& t) { return t->originalAmount == r->originalAmount; });
        if (isWebRecharge(r->id) || (normal && newPrice)) taken.push_back(r);
    }
    // Only the sort value is written to the rows; the returned order stays as the two passes built
    // it.
    for (const auto& r : taken) r->sort = getBottomRechargeSort(r->id);
    return taken;
}

void RechargeMgr::tickTimedPacks() {
    const double t = now();
    for (const auto& row : topRecharge_) {
        if (!row->timeInfo) row->timeInfo = RechargeCmd::PackTime{};
        if (t >= row->stoptime_) {
            // The row stays in the list with 0 seconds until a new list replaces it.
            if (row->timeInfo->remaining != 0) row->timeInfo->remaining = 0;
            // One question per expiry until the next list answers it.
            if (!expiryAsked_) {
                expiryAsked_ = true;
                ReqRechargeList();
            }
        } else {
            // Fractions are cut off, so with 0.6 seconds to go the row already shows 0, which
            // whyNotBuyable treats as ended.
            row->timeInfo->remaining = int64_t(row->stoptime_ - t);
        }
    }
}

RechargeMgr::RowPtr RechargeMgr::getActiveTopRechargeData() const {
    for (const auto& row : topRecharge_)
        if (row->activityFlag == 1) return row;
    return topRecharge_.empty() ? nullptr : topRecharge_.front();
}

RechargeMgr::RowPtr RechargeMgr::GetRechargeInfo(int64_t id) const {
    // Searches all rows of the last list reply, including fixed ones that selectFixedRows left out
    // of the bottom list. Month-card rows are kept elsewhere and are not found here.
    for (const auto& row : rechargeList_)
        if (row->id == id) return row;
    return nullptr;
}

// A result of 0 stands both for a pack that has run out and for an id that is not among the timed
// packs.
int64_t RechargeMgr::getTopRechargeRemainByID(int64_t id) const {
    for (const auto& row : topRecharge_)
        if (row->id == id) return row->timeInfo ? row->timeInfo->remaining : 0;
    return 0;
}

int64_t RechargeMgr::getTopRechargeRemainByID(const std::string& id) const {
    try {
        size_t used = 0;
        const int64_t n = std::stoll(id, &used);
        // The whole text must be a number: for "123abc" stoll stops after 3 characters and the
        // result is 0. Text without a leading number, or with one too large, makes stoll throw and
        // also ends as 0.
        return used == id.size() ? getTopRechargeRemainByID(n) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Not clamped: the result turns negative if exp_ is above the table's value for lv_.
double RechargeMgr::GetUpgradeLastExp() const { return ShopLT::GetEXP(lv_) - double(exp_); }

// ---- month cards ----

void RechargeMgr::ReqMonthCardDataRsp(const RechargeList& reply, bool data) {
    // Set before the error check, so a data reply that carries an error also counts as having come
    // back. The reward reply shares this handler but leaves the flag alone.
    if (data) monthCardDataBack_ = true;
    if (reply.err != 0) {
        ErrHandle::Handle(int(reply.err));
        return;
    }
    // The reply replaces the whole month-card state; nothing of the old record is merged in.
    setMonthCardRechargeData(reply);
    dispatchEvent(MonthCardRefresh{});
}

bool RechargeMgr::isMonthCardRewardcanReach() const {
    return std::any_of(monthCard_.monthCardData.begin(), monthCard_.monthCardData.end(),
                       [](const RechargeCmd::MonthCard& c) { return !c.claimed; });
}

bool RechargeMgr::checkRemainOneDays() const {
    // The first unclaimed card decides alone. With an unclaimed card at 30 days followed by an
    // unclaimed one at 1 day, the answer is false.
    for (const auto& c : monthCard_.monthCardData)
        if (!c.claimed) return c.remainDay == 1;
    return false;
}

// The pointer leads into monthCard_, so it must not be kept past the next month-card reply,
// takeMonthCardData or clearData.
const RechargeCmd::MonthCard* RechargeMgr::monthCardOf(int64_t cardID) const {
    for (const auto& c : monthCard_.monthCardData)
        if (c.cardID == cardID) return &c;
    return nullptr;
}

void RechargeMgr::takeMonthCardData(const MonthCardState& state) {
    RechargeList record;
    // The claimed flag is the reverse of rewardCanReach. The record has no recharge rows, so those
    // of an earlier reply are gone afterwards.
    record.monthCardData.push_back({1, !state.rewardCanReach, state.oneDayLeft ? 1 : 30, {}});
    monthCardDataBack_ = true;
    setMonthCardRechargeData(std::move(record));
    dispatchEvent(MonthCardRefresh{});
}

// ---- prices ----

double RechargeMgr::roundCents(double amount) { return std::floor(amount * 100 + 0.5 + 1e-6) / 100; }

// The small extra 1e-6 in roundCents makes up for binary fractions: 1.005 * 100 comes out just
// under 100.5 and would round down to 1, but with it the result is "$1.01".
std::string RechargeMgr::dollarPrice(double amount) { return "$" + shortest(roundCents(amount)); }

std::vector<std::vector<std::string>> RechargeMgr::splitPriceText(const std::string& text) {
    auto split = [](const std::string& s, const std::string& sep) {
        std::vector<std::string> out;
        size_t from = 0;
        while (true) {
            // When no separator is left, the rest of the text is the last piece, even if it is
            // empty. A trailing "@@" therefore yields an empty entry, which is skipped below with
            // a warning.
            const size_t at = s.find(sep, from);
            out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + sep.size();
        }
        return out;
    };
    std::vector<std::vector<std::string>> entries;
    // Without this, splitting an empty text would give one empty entry and a needless warning.
    if (text.empty()) return entries;
    for (const auto& entry : split(text, "@@")) {
        auto parts = split(entry, "__");
        // "a__4.99__$" gives the three parts id, price and symbol. An id that itself contains "__"
        // gives more than three and is dropped.
        if (parts.size() == 3 && !parts[0].empty())
            entries.push_back(std::move(parts));
        else
            plat::logWarn("RechargeMgr: a store price entry without id, price and symbol is skipped");
    }
    return entries;
}

std::string RechargeMgr::priceText(const std::string& price, const std::string& symbol) {
    return symbol == "€" ? price + symbol : symbol + price;
}

void RechargeMgr::setPriceData(const std::string& productID, const std::string& price, const std::string& symbol) {
    // Stores or overwrites one product. Products missing from a later store answer keep their
    // earlier text until clearData.
    priceList_[productID] = priceText(price, symbol);
}

void RechargeMgr::applyPrice(Row& row) const {
    auto it = priceList_.find(row.productID);
    // With a store price only the text is set and order_amount is left as it is. The dollar
    // fallback below sets both.
    if (!row.productID.empty() && it != priceList_.end()) {
        row.priceStr = it->second;
        return;
    }
    row.priceStr = dollarPrice(row.originalAmount);
    row.order_amount = roundCents(row.originalAmount);
}

void RechargeMgr::setRechargeDataPrice() {
    if (android()) {
        for (const auto& e : splitPriceText(plat::bridge::androidPriceList())) setPriceData(e[0], e[1], e[2]);
    } else {
        for (const auto& p : functionCommon::getPriceStr()) setPriceData(p.productID, p.price, p.symbol);
    }
    // The top and bottom lists hold these same rows, so they are priced along with them.
    for (const auto& row : rechargeList_) applyPrice(*row);
    for (const auto& row : monthCard_.rechargeData) applyPrice(*row);
}

void RechargeMgr::setMonthCardRechargeData(RechargeList record) {
    monthCard_ = std::move(record);
    // Month-card rows arrive in a reply of their own, so they are priced here from the prices
    // already known.
    for (const auto& row : monthCard_.rechargeData) applyPrice(*row);
}

// ---- purchases ----

RechargeMgr::Payee RechargeMgr::payeeFor(int64_t id, bool onAndroid, bool hasProduct) {
    // The order of the tests matters: web ids go to the web page on every platform, whether or not
    // they have a product. The OceanPay and Paymentwall ids are special on Android only; elsewhere
    // they go to the store like any row with a product.
    if (isWebRecharge(id)) return Payee::WebPage;
    if (onAndroid && std::find(std::begin(kOceanPayIds), std::end(kOceanPayIds), id) != std::end(kOceanPayIds))
        return Payee::OceanPay;
    if (onAndroid && id == kPaymentwallId) return Payee::Paymentwall;
    return hasProduct ? Payee::Store : Payee::NoProduct;
}

std::string RechargeMgr::webSignature(int64_t server, int64_t player, int64_t rechargeID, const std::string& word) {
    // The payment page checks this exact text: the fields run together, the
    // server before the player (unlike the query).
    return plat::crypto::md5Hex(fmt::format("{}{}{}{}{}", kWebPayGameId, server, player, rechargeID, word));
}

std::optional<std::string> RechargeMgr::webPaymentUrl(int64_t player, int64_t server, int64_t rechargeID) {
    auto& settings = plat::Settings::shared();
    const std::string host = settings.getString(kWebPayHostKey);
    const std::string word = settings.getString(kWebPaySignWordKey);
    if (host.empty() || word.empty()) return std::nullopt;
    // A host without a scheme gets https; one that already contains "://" is used as it stands.
    const std::string base = host.find("://") == std::string::npos ? "https://" + host : host;
    return fmt::format("{}/mobile_index.html?gameid={}&playid={}&serverid={}&amountid={}&sign={}", base, kWebPayGameId,
                       player, server, rechargeID, webSignature(server, player, rechargeID, word));
}

std::optional<std::string> RechargeMgr::whyNotBuyable(const Row& row) const {
    // Month-card rows count as listed too, although GetRechargeInfo does not know them.
    const bool listed = GetRechargeInfo(row.id) != nullptr ||
                        std::any_of(monthCard_.rechargeData.begin(), monthCard_.rechargeData.end(),
                                    [&](const RowPtr& r) { return r->id == row.id; });
    if (!listed) return "recharge_pack_unlisted";
    const bool timed =
        std::any_of(topRecharge_.begin(), topRecharge_.end(), [&](const RowPtr& r) { return r.get() == &row; });
    if (timed && (now() >= row.stoptime_ || (row.timeInfo && row.timeInfo->remaining <= 0)))
        return "recharge_pack_ended";
    // A maximum of 0 means no limit here. Month-card rows need this, since only the rows of the
    // recharge list have 0 replaced by 9999.
    if (row.limitData && row.limitData->maxCount > 0 && row.limitData->count >= row.limitData->maxCount)
        return "recharge_pack_sold_out";
    return std::nullopt;
}

void RechargeMgr::setPurchaseOut(bool out) {
    // Done even if no purchase was out, so that ending never leaves a waiting voucher row or a
    // running time-out behind.
    if (!out) {
        purchaseTimeout_.cancel();
        awaitingVoucher_.reset();
    }
    // A repeated call changes nothing and sends no event. When Buy has already set the state, the
    // store step's second call does not restart the clock, so the 120 seconds cover the voucher
    // answer and the store together.
    if (purchaseOut_ == out) return;
    purchaseOut_ = out;
    if (out) {
        purchaseTimeout_ = plat::sharedScheduler().performWithDelay(
            [this] {
                plat::logWarn("RechargeMgr: no answer to the purchase; the buy buttons come back");
                setPurchaseOut(false);
            },
            kPurchaseTimeoutSeconds);
    }
    dispatchModuleEvent(PurchaseStateChanged{out});
}

void RechargeMgr::purchaseEnded() { setPurchaseOut(false); }

void RechargeMgr::setCreditPushCheck(std::function<bool(int64_t)> check) { creditPushCheck() = std::move(check); }

// A missing row and a purchase already out are refused without a tip; only a row that may not be
// bought tells the player why.
bool RechargeMgr::mayStart(const RowPtr& row) const {
    if (!row) return false;
    if (purchaseOut_) {
        plat::logInfof("RechargeMgr: pack {} not bought: a purchase is out", row->id);
        return false;
    }
    if (auto why = whyNotBuyable(*row)) {
        plat::logInfof("RechargeMgr: pack {} may not be bought now ({})", row->id, *why);
        ErrHandle::PopupTip(ErrHandle::tipOfKey(*why));
        return false;
    }
    return true;
}

bool RechargeMgr::Buy(const RowPtr& row, int64_t voucherObjectID, int64_t voucherPrivateID) {
    if (!mayStart(row)) return false;
    setPurchaseOut(true);
    // Remembered before the request is sent, because UseVoucherRsp takes its row from here and
    // does nothing without one.
    awaitingVoucher_ = row;
    RequestUseVouchr(row->id, voucherObjectID, voucherPrivateID);
    return true;
}

void RechargeMgr::UseVoucherRsp(const RechargeCmd::VoucherChoice& reply) {
    // The row is taken out first, so a second answer finds none and cannot start the purchase
    // twice. An answer after the time-out also ends at the null check, since setPurchaseOut(false)
    // cleared the row.
    RowPtr row = std::move(awaitingVoucher_);
    awaitingVoucher_.reset();
    if (!row) return;
    // An id of 0 is accepted as an answer that names no pack.
    if (reply.rechargeID != 0 && reply.rechargeID != row->id) {
        plat::logWarnf("RechargeMgr: the voucher answer names pack {}, not {}; no purchase", reply.rechargeID, row->id);
        setPurchaseOut(false);
        return;
    }
    // The list may have changed while the choice was out.
    if (auto why = whyNotBuyable(*row)) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey(*why));
        setPurchaseOut(false);
        return;
    }
    route(row);
}

bool RechargeMgr::Recharge(const RowPtr& row) {
    if (!mayStart(row)) return false;
    return route(row);
}

bool RechargeMgr::route(const RowPtr& row) {
    // Only the store's purchase is followed to its answer here; the browser
    // and the partners end their part at once.
    const bool routed = routeTo(row);
    // A store purchase that went out keeps the buttons off until its answer. Every other outcome,
    // including a failed routing, gives them back here.
    if (!routed || payeeFor(row->id, android(), !row->productID.empty()) != Payee::Store) setPurchaseOut(false);
    return routed;
}

bool RechargeMgr::routeTo(const RowPtr& row) {
    const int64_t player = mgr<PlayerMgr>().GetPlayerid();
    const int64_t server = mgr<ServerMgr>().GetCurrentServerID();
    const int64_t id = row->id;
    switch (payeeFor(id, android(), !row->productID.empty())) {
        case Payee::WebPage: {
            auto url = webPaymentUrl(player, server, id);
            if (!url) {
                plat::logWarn("RechargeMgr: no web payment host or word is set; the web pack cannot be paid");
                ErrHandle::HandleKey(std::nullopt, "tip_error_recharge_fail");
                return false;
            }
            plat::bridge::openUrl(*url);
            return true;  // paid in the browser: nothing to wait for here
        }
        case Payee::OceanPay: {
            const Launcher& channel = Launcher::current();
            // The partner gets one comma-separated text whose order counts: product, amount,
            // server, player, address. If order_amount was never set, the rounded original amount
            // stands in.
            const std::string order = fmt::format("{},{},{},{},{}", row->productID,
                                                  shortest(row->order_amount.value_or(roundCents(row->originalAmount))),
                                                  server, player, channel.OceanPayUrl);
            plat::bridge::oceanPay(order, id);
            return true;
        }
        case Payee::Paymentwall:
            plat::bridge::paymentwallPay(std::to_string(player), shortest(row->originalAmount), row->productID,
                                         shortest(row->originalAmount) + "元大礼包", std::to_string(id),
                                         std::to_string(server));
            return true;
        case Payee::Store: {
            // Off Android the store gets the bare product id. On Android it becomes
            // "product,player,address,server".
            std::string product = row->productID;
            if (android()) {
                const Launcher& channel = Launcher::current();
                std::string address = channel.payUrl;
                // On other channels the first "%s" of the address is replaced with the current
                // server's host: IP if that contains a colon, else DN. An unknown server gives an
                // empty host. On the Huawei channel the address stays as configured.
                if (plat::bridge::channelId() != kHuaweiChannel) {
                    auto record = mgr<ServerMgr>().GetServerInfoByID(server);
                    std::string host =
                        record ? (record->IP.find(':') != std::string::npos ? record->IP : record->DN) : std::string();
                    if (auto at = address.find("%s"); at != std::string::npos) address.replace(at, 2, host);
                }
                product = fmt::format("{},{},{},{}", row->productID, player, address, server);
            }
            // Set before the store is called, so that an answer arriving during the call finds the
            // purchase already out and can end it.
            setPurchaseOut(true);
            // The price goes out in whole cents. llround is needed because 19.99 * 100 is slightly
            // below 1999 in binary, and a plain cast would give 1998.
            plat::bridge::store().purchase(product, id, int64_t(std::llround(roundCents(row->originalAmount) * 100)));
            return true;
        }
        case Payee::NoProduct:
            ErrHandle::HandleKey(std::nullopt, "tip_error_recharge_fail");
            return false;
    }
    return false;
}

void RechargeMgr::RechargeRsp(const RechargeCmd::Credit& credit) {
    if (credit.result == 1) dispatchEvent(RefreshRechargePerson{});
    // Success and refusal both end the purchase here, and with it the time-out.
    setPurchaseOut(false);
    if (credit.result == 1) {
        // The check silences only the success tip; the requests and the event below go out for
        // every successful credit.
        if (!creditPushCheck() || creditPushCheck()(credit.id))
            ErrHandle::PopupTip(ErrHandle::tipOfKey("recharge_success"));
        mgr<ActivityMgr>().RequestData(WholeDefine::soloType::Solo_Player);
        // The limits, the bonus rows and the cards changed with the credit.
        ReqRechargeList();
        ReqMonthCardData();
        dispatchEvent(GetPaySuccessRefresh{credit.id});
    } else {
        // Only a credit of 1 is a success; 0 carries the refusal's code.
        ErrHandle::HandleKey(credit.result == 0 ? std::optional<int>(credit.err) : std::nullopt,
                             "tip_error_recharge_fail");
    }
}

namespace {
const ManagerRegistration<RechargeMgr> VARO_UNIQUE_NAME(registration){"RechargeMgr"};
// The bool exists only so that the lambda runs during static initialisation. The hooks look the
// manager up when they are called, not when they are set.
const bool VARO_UNIQUE_NAME(hooks) = [] {
    functionCommon::setFirstRequestHook("RechargeMgr:ReqRechargeList", [] { mgr<RechargeMgr>().ReqRechargeList(); });
    functionCommon::setFirstRequestHook("RechargeMgr:ReqMonthCardData", [] { mgr<RechargeMgr>().ReqMonthCardData(); });
    return true;
}();
}  // namespace

}  // namespace varo
