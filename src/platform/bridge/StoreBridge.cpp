/*
 * Connects the game with whichever store is installed: requests go out through store(), and
 * results come back through the report functions to the listener's callbacks. Listener, store,
 * resender, partner recorder and price list share one static state. Each may be unset, and the
 * calls then do without it.
 */
#include "platform/bridge/StoreBridge.h"

#include "platform/core/Log.h"

namespace plat::bridge {
namespace {

// Answers while no store is installed. A purchase fails inside the call itself, so the listener's
// `failed` callback runs before purchase() returns. A price request reports nothing back, not even
// `pricesDone`.
class NoStore final : public Store {
public:
    void requestAllProducts() override { logInfo("store: this platform has no store; no prices"); }
    void purchase(const std::string& productId, int64_t, int64_t) override {
        logWarnf("store: no store to buy {} from", productId);
        reportPurchaseFailed("no store");
    }
};

struct StoreState {
    StoreListener listener;
    std::shared_ptr<Store> store;
    std::function<void()> resender;
    std::function<void(const PartnerCall&)> partner;
    std::function<std::string()> priceList;
};

StoreState& storeState() {
    static StoreState s;
    return s;
}

void toPartner(PartnerCall call) {
    logInfof("store: {} payment handed to the partner", call.kind);
    if (auto fn = storeState().partner) fn(call);
}

}  // namespace

// Replaces the whole listener: a callback left empty in the new one is not filled from the old
// one.
void setStoreListener(StoreListener listener) { storeState().listener = std::move(listener); }

void reportProductPrice(const ProductPrice& price) {
    // A copy, as in the other reports: the callback may call setStoreListener(), which would
    // otherwise destroy the function while it runs.
    auto fn = storeState().listener.price;
    if (fn) fn(price);
}

void reportPricesDone() {
    auto fn = storeState().listener.pricesDone;
    if (fn) fn();
}

void reportPurchase(const StoreReceipt& receipt) {
    // The receipt itself stays out of the log.
    logInfof("store: purchase of {} (package {})", receipt.productId, receipt.packageId);
    auto fn = storeState().listener.purchased;
    if (fn) fn(receipt);
}

void reportPurchaseFailed(const std::string& error) {
    logInfof("store: purchase failed: {}", error);
    auto fn = storeState().listener.failed;
    if (fn) fn(error);
}

void reportKakaoPurchase(const KakaoReceipt& receipt) {
    // Token and receipt stay out of the log.
    logInfof("store: Kakao purchase of {} (package {})", receipt.productId, receipt.packageId);
    auto fn = storeState().listener.kakaoPurchased;
    if (fn) fn(receipt);
}

void reportAndroidPurchase() {
    auto fn = storeState().listener.androidPurchased;
    if (fn) fn();
}

void reportAndroidResendStopped() {
    auto fn = storeState().listener.androidResendStopped;
    if (fn) fn();
}

void resendHeldPurchases() {
    auto fn = storeState().resender;
    if (fn) {
        fn();
        return;
    }
    logInfo("store: no Android store here; no held purchases to send again");
}

void setHeldPurchaseResender(std::function<void()> resend) { storeState().resender = std::move(resend); }

void setStore(std::shared_ptr<Store> s) { storeState().store = std::move(s); }

void oceanPay(const std::string& orderMessage, int64_t rechargeId) {
    toPartner({"oceanPay", {orderMessage, std::to_string(rechargeId)}});
}

void paymentwallPay(const std::string& player, const std::string& amount, const std::string& productId,
                    const std::string& productName, const std::string& rechargeId, const std::string& serverId) {
    // The recorder reads the arguments by position, so their order matters: args[2] is the product
    // id and args[5] the server id.
    toPartner({"paymentwall", {player, amount, productId, productName, rechargeId, serverId}});
}

void setPartnerRecorder(std::function<void(const PartnerCall&)> recorder) {
    storeState().partner = std::move(recorder);
}

std::string androidPriceList() {
    auto fn = storeState().priceList;
    return fn ? fn() : std::string();
}

void setAndroidPriceList(std::function<std::string()> provider) { storeState().priceList = std::move(provider); }

// The reference lasts only as long as the installed store does, and setStore() drops the bridge's
// share of it, so fetch the store for each use. After setStore(nullptr) the static NoStore answers
// again.
Store& store() {
    static NoStore none;
    auto& s = storeState().store;
    return s ? *s : none;
}

}  // namespace plat::bridge
