#pragma once
// The desktop stand-ins of the native platform layer, driven by a JSON
// configuration file:
//
//   {"account": {"openid": "demo", "proof": "...", "userName": "",
//                "guest": false},
//    "pushToken": "...",
//    "store": {"currency": "USD",
//              "products": [{"productID": "...", "price": "0.99", "symbol": "$"}],
//              "failWith": "", "testKey": "<hex>", "purchasesFile": ""},
//    "analyticsFile": "analytics.jsonl",
//    "kakaoAccountId": "",
//    "webCipherKey": "...",
//    "voice": {"microphone": true}}
//
// - account: a login reports this account on the next frame; an absent or
//   empty `openid` stands for a player who closed the account view.
// - pushToken: issued on the next frame after the install (none: no token).
// - store: the prices reported for a product request; a purchase is charged
//   with a fresh receipt, or fails with `failWith` when that is not empty.
//   A receipt is signed with the store's test key (an Ed25519 private key,
//   as the purchase server of the tests knows its public half); the charged
//   purchases stay in `purchasesFile` (default "store-purchases.json" in the
//   writable folder) until the game finishes them, and are reported again
//   when the game asks (reportUnfinished).
// - analyticsFile: every analytics report is appended to this file (one JSON
//   object a line; a relative path is taken in the writable folder).
// - kakaoAccountId: the Kakao account id of the Kakao edition's window.
// - webCipherKey: the key the native side shares with the user centre and
//   the web services (RC4Encrypt); none keeps the key installed before.
// - voice: whether the voice stand-in (DesktopVoice) may use the microphone
//   (default true); the program installs the stand-in with its mixer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/AccountBridge.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace plat::bridge {

struct DesktopConfig {
    AccountLogin account;
    bool guest = false;
    std::string pushToken;
    std::string currency = "USD";
    std::vector<ProductPrice> products;
    std::string failPurchasesWith;
    std::string storeKey;
    std::string purchasesFile;
    std::string analyticsFile;
    std::string kakaoAccountId;
    std::string webCipherKey;
    bool voiceMicrophone = true;
};

// The desktop store's receipt: the signed text
// "desktop-receipt;v=1;id=..;product=..;package=..;price=..;sig=<hex>".
std::string desktopReceiptPayload(const std::string& receiptId, const std::string& productId, int64_t packageId,
                                  int64_t price);
std::string desktopReceipt(const std::string& receiptId, const std::string& productId, int64_t packageId, int64_t price,
                           const std::string& storeKey);

// The configuration of a record (absent keys keep their defaults).
DesktopConfig desktopConfigOf(const Record& record);
// Reads the file; nothing (and a log line) when it cannot be read or parsed.
std::optional<DesktopConfig> readDesktopConfig(const std::string& path);

// The installed stand-ins; they stay until the next install or the end.
class DesktopPlatform {
public:
    explicit DesktopPlatform(DesktopConfig config);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    const DesktopConfig& config() const { return *config_; }
    // Changes what the next login reports (a second player on the device).
    void setAccount(const AccountLogin& account, bool guest);

private:
    std::shared_ptr<DesktopConfig> config_;
    Subscription analytics_;
    Subscription pushTimer_;
};

// Installs the stand-ins of the file (the defaults when it cannot be read).
std::unique_ptr<DesktopPlatform> installDesktopPlatform(const std::string& path);

}  // namespace plat::bridge
