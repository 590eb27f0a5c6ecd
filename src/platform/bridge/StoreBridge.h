#pragma once
// The app store as the native store layer offers it: the prices of the
// products, and a purchase that ends with a receipt or an error text. The
// reports go to the listener the game installs (the platform callbacks). A
// desktop build installs the configured stand-in (DesktopPlatform.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat::bridge {

struct ProductPrice {
    std::string productID;
    std::string price;
    std::string symbol;
};

// A purchase the store has charged: its receipt is what the purchase server
// checks; `receiptId` names the purchase (any text the store gives).
struct StoreReceipt {
    std::string productId;
    std::string receipt;
    int64_t packageId = 0;
    int64_t price = 0;
    std::string receiptId;
    std::string currency;  // of the price, as the store charged it
};

// A purchase of the Korean edition on iOS, charged through the Kakao store:
// the receipt with the Kakao account's header, token and user id.
struct KakaoReceipt {
    std::string header;
    std::string accessToken;
    std::string userId;
    std::string productId;
    std::string receiptId;
    std::string receipt;
    int64_t packageId = 0;
    int64_t price = 0;
};

struct StoreListener {
    std::function<void(const ProductPrice&)> price;
    // Every price of a request has been reported.
    std::function<void()> pricesDone;
    std::function<void(const StoreReceipt&)> purchased;
    std::function<void(const std::string& error)> failed;
    std::function<void(const KakaoReceipt&)> kakaoPurchased;
    // The Android store posts its receipts itself; the game asks it now and
    // then to send again those it still holds, from the first purchase of a
    // run until the store says it holds none.
    std::function<void()> androidPurchased;
    std::function<void()> androidResendStopped;
};
void setStoreListener(StoreListener listener);

void reportProductPrice(const ProductPrice& price);
void reportPricesDone();
void reportPurchase(const StoreReceipt& receipt);
void reportPurchaseFailed(const std::string& error);
void reportKakaoPurchase(const KakaoReceipt& receipt);
void reportAndroidPurchase();
void reportAndroidResendStopped();

// The Android store's resend of the purchases it holds unconfirmed. Where
// there is no Android store (the desktop) the call is logged; a native layer
// or a test installs its own.
void resendHeldPurchases();
void setHeldPurchaseResender(std::function<void()> resend);

class Store {
public:
    virtual ~Store() = default;
    virtual void requestAllProducts() = 0;
    // `price` in cents of the product's price.
    virtual void purchase(const std::string& productId, int64_t packageId, int64_t price) = 0;
    // The purchase server gave its final answer on the purchase: the store
    // forgets it. Until then it keeps the charged purchase and reports it
    // again.
    virtual void finish(const std::string& receiptId) { (void)receiptId; }
    // Reports every charged purchase that is not finished again, on a later
    // frame (the game asks at each start of play).
    virtual void reportUnfinished() {}
};

void setStore(std::shared_ptr<Store> store);

// The phone-only payees and the Android billing's price text. Where no phone
// layer is installed (the desktop) each call is handed to the recorder, when
// one is set, and logged by kind only: an order message carries the player.
struct PartnerCall {
    std::string kind;  // "oceanPay", "paymentwall"
    std::vector<std::string> args;
};
void oceanPay(const std::string& orderMessage, int64_t rechargeId);
void paymentwallPay(const std::string& player, const std::string& amount, const std::string& productId,
                    const std::string& productName, const std::string& rechargeId, const std::string& serverId);
void setPartnerRecorder(std::function<void(const PartnerCall&)> recorder);
// Entries "id__price__symbol" joined by "@@"; empty where there is none.
std::string androidPriceList();
void setAndroidPriceList(std::function<std::string()> provider);
// The installed store; without one, requests are logged and a purchase fails.
Store& store();

}  // namespace plat::bridge
