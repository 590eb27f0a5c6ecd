#pragma once
// The operations the native platform layer calls when something happens on
// its side (account login and logout, return to the foreground, push
// token), turned into the game's own terms: settings, fields of global(),
// view events for the login screen and calls into the managers. `install`
// connects them to the platform bridge (plat::bridge).
#include <cstdint>
#include <optional>
#include <string>

namespace varo {
class PurchaseReceipts;
}  // namespace varo

namespace plat::bridge {
struct KakaoReceipt;
}  // namespace plat::bridge

namespace varo::sdkmodule {

// Devices record at most this many distinct platform accounts.
inline constexpr int kMaxLoginAccounts = 5;
inline constexpr const char* kMaxLoginCountKey = "MAXLOGINCOUNT";
inline constexpr const char* kDefaultOpenIdKey = "DEFAULT_OPEN_ID";
inline constexpr const char* kOpenIdKeyPrefix = "OPENID";
inline constexpr const char* kGuestOpenIdKeyPrefix = "GUEST_OPENID";
inline constexpr int kLimitTipZOrder = 150;

// Hands the bridge's account, push and store reports to the operations below.
void install();

// A platform account logged in: accepted (global().openid set, the proof
// kept for the game login, "event_login_account_success") or refused at the
// device's account limit (tip, "event_close_sdk_view").
void sdkLoginCallBack(const std::string& openid, const std::string& proof, const std::string& userName = {},
                      const std::string& sdkType = {});
// The account id when the device accepts it (recording it), none when the
// device holds its limit of other accounts.
std::optional<std::string> checkMaxLoginAccount(const std::string& openid);
// The platform's proof of the account accepted last; empty after a logout.
const std::string& accountProof();

// The platform account logged out: no account, back to the login status,
// the game top shut down (closing the connection), every manager refreshed,
// the server list told, and the login record's trace cleared.
void sdkLogoutCallBack();

// The game is about to leave the front: the local notifications of a player
// who has entered the game are scheduled.
void initPushData();

// The application came back to the foreground: the local notifications are
// removed; then, with the socket gone and the
// status not already handling it, the status becomes EnterForeground and
// the cloud overlay covers the screen until the game restarts.
void enterForegroundCallBack();

// The platform's account view closed: "event_close_sdk_view".
void closeLoginView();

// The push service issued a token: kept in the bridge, which tells the
// player manager (it sends the token to the game server).
void sendPushTokenStr(const std::string& token);

// The store charged a purchase: its receipt is kept in the app-private
// receipt file and posted to the purchase server until that answers; the
// first-payment report and the attribution report go out once it credited
// the purchase, with the store's currency.
void rechargeSuccess(const std::string& productId, const std::string& receipt, int64_t packageId, int64_t price,
                     const std::string& receiptId, const std::string& currency = {});
// Posts every stored receipt of the player that has logged in (at each game
// start).
void AgainRechargeSuccess();
// The Korean edition's purchase on iOS: its receipt with the Kakao account
// goes to the purchase server once (nothing is stored for a resend); the
// first-payment report goes out when the server credits it.
void iosKakaoRechargeSuccess(const plat::bridge::KakaoReceipt& receipt);
// The Android store posts its own receipts: from its first purchase of a run
// it is asked every kAndroidResendSeconds to send again what it still
// holds, until it says it holds none. Starting it while it runs does nothing.
inline constexpr double kAndroidResendSeconds = 30;
void rechargeSuccess_android();
void stopAndroidSendHttp();
bool androidResendRunning();
// The store refused a purchase: the native alert with its error text.
void rechargeFail(const std::string& error);
// One product price as the store reports it.
void rechargePrice(const std::string& productId, const std::string& price, const std::string& symbol);

// A purchase ended (the purchase manager, a failed purchase): nothing waits.
void stopRechargeWait();
// The store reported every price: the purchase screens read them from the
// price list.
void refreshRechargeData();
// A share finished: the share tip.
void sdkShareSuccess();

// The receipts of this run (made on first use).
PurchaseReceipts& purchaseReceipts();

void resetForTests();

}  // namespace varo::sdkmodule
