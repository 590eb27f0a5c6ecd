/*
 * Translates reports of the native account, store and push layers into changes of game state, and
 * connects the two sides in install. A login passes the device's account limit before the account
 * and its proof are published to the rest of the game; a logout undoes this and resets the
 * managers. A store charge becomes a pending receipt, whose outcome callbacks show the tips and
 * end the purchase. Receipts need a logged-in player, so leftovers are taken up at each game
 * start. State lives in function-local statics that resetForTests clears.
 */
#include "app/kit/platform/sdkmodule.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/ErrHandle.h"
#include "app/models/PlayerRecord.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/PushLogic.h"
#include "app/models/shop/PurchaseReceipts.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/StoreProducts.h"
#include "app/util/I18n.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/bridge/AnalyticsBridge.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo::sdkmodule {

using Status = Global::gameStatusEnum;

namespace {
// The accessors here wrap function-local statics, so each object is built on first use and does
// not depend on the initialisation order of other source files.
std::string& proofStore() {
    static std::string proof;
    return proof;
}

std::shared_ptr<PurchaseReceipts>& receiptsStore() {
    static std::shared_ptr<PurchaseReceipts> receipts;
    return receipts;
}

plat::Subscription& gameStartHandle() {
    static plat::Subscription handle;
    return handle;
}

plat::Subscription& androidResend() {
    static plat::Subscription timer;
    return timer;
}

// The purchase server refused a receipt: the store's charge is finished and
// nothing is credited, so no credit push will end the purchase.
void tellRefused() {
    ErrHandle::PopupParam tip = ErrHandle::tipOfKey("tip_error_recharge_fail");
    tip.title = i18nText("tip_error_title");
    ErrHandle::PopupTip(tip);
    mgr<RechargeMgr>().purchaseEnded();
}

void refuseAccount(const std::string& openid) {
    auto& settings = plat::Settings::shared();
    // Recorded under a prefix of its own: an id \"ab12\" gets GUEST_OPENIDab12, not OPENIDab12, so
    // checkMaxLoginAccount still finds it unknown and the refusal does not use up a place.
    settings.setString(kGuestOpenIdKeyPrefix + openid, openid);
    settings.flush();
    // The confirm button and a tap outside the tip log the account out; the
    // close button only closes it.
    if (TipWindow* host = ErrHandle::tipWindow()) {
        SimpleTipParam tip;
        tip.title = i18nText("tip_default_title");
        tip.content = i18nText("limit_openid_title");
        tip.callback = [] { plat::bridge::accountController().logout(false); };
        tip.closeWithOk = true;
        tip.textKey = "limit_openid_title";
        host->openSimpleTip(tip, ErrHandle::kTipZOrder);
    } else {
        plat::logWarn("sdkmodule: no tip window; the account-limit tip is not shown");
    }
    // Sent whether or not the tip could be shown, so the login screen hears of the refusal either
    // way.
    gViewEvent().dispatchEvent(ViewEvents::CloseSdkView{});
}
}  // namespace

void install() {
    // The game server's credit push is news to the player unless the
    // purchase server's answer told its credit already.
    RechargeMgr::setCreditPushCheck([](int64_t rechargeId) {
        const auto player = global().playerid;
        // Without a player there are no receipts to compare with, so the push counts as news; the
        // early answer also avoids creating the receipt store.
        return !player || *player == 0 || purchaseReceipts().creditPushed(*player, rechargeId);
    });
    plat::bridge::setAccountListener({[](const plat::bridge::AccountLogin& login) {
                                          sdkLoginCallBack(login.openid, login.proof, login.userName, login.sdkType);
                                      },
                                      [] { sdkLogoutCallBack(); }, [] { closeLoginView(); }});
    plat::bridge::setStoreListener(
        {[](const plat::bridge::ProductPrice& p) { rechargePrice(p.productID, p.price, p.symbol); },
         [] { refreshRechargeData(); },
         [](const plat::bridge::StoreReceipt& r) {
             // Passed by position: package id and price are both 64-bit integers, so swapping them
             // would still compile.
             rechargeSuccess(r.productId, r.receipt, r.packageId, r.price, r.receiptId, r.currency);
         },
         [](const std::string& error) { rechargeFail(error); },
         [](const plat::bridge::KakaoReceipt& r) { iosKakaoRechargeSuccess(r); }, [] { rechargeSuccess_android(); },
         [] { stopAndroidSendHttp(); }});
    // Receipts left over from an earlier run go out for their own player, and
    // the store reports again what it charged and nobody finished (a purchase
    // before the login, or a run that ended before its receipt was kept).
    gameStartHandle() = gametop().addEventListener<GameTop::GameStart>([] {
        // The server's credit push answers a post on the game connection:
        // the recharge manager that hears it is made before any post goes.
        mgr<RechargeMgr>();
        AgainRechargeSuccess();
        // Waits for the game start because rechargeSuccess turns away a charge that arrives
        // without a player.
        plat::bridge::store().reportUnfinished();
    });
}

// Built on first use and given its callbacks before it is returned, so no caller can add a receipt
// whose outcome goes unheard. The reference holds until resetForTests drops the object.
PurchaseReceipts& purchaseReceipts() {
    auto& r = receiptsStore();
    if (!r) {
        r = std::make_shared<PurchaseReceipts>();
        r->setOutcome(
            {[](const PendingReceipt& receipt) {
                 // Reported only once the purchase server credited it.
                 mgr<DataAnalysisMgr>().firstPaySuccess();
                 // The purchase is not ended here: the credit push normally does that, and the
                 // last callback below covers a push that has not come.
                 plat::bridge::analyticsPurchase(receipt.packageId, receipt.price, receipt.currency);
             },
             [](const PendingReceipt&) { tellRefused(); },
             [](const PendingReceipt&) { ErrHandle::PopupTip(ErrHandle::tipOfKey("recharge_receipt_waiting")); },
             // Credited or refused now: that outcome's tip is the one shown.
             [] { ErrHandle::CloseTipsOf("recharge_receipt_waiting"); },
             // Credited, and its push has not come (it may be lost).
             [](const PendingReceipt&) {
                 ErrHandle::PopupTip(ErrHandle::tipOfKey("recharge_success"));
                 mgr<RechargeMgr>().purchaseEnded();
             }});
    }
    return *r;
}

void rechargeSuccess(const std::string& productId, const std::string& receipt, int64_t packageId, int64_t price,
                     const std::string& receiptId, const std::string& currency) {
    // A missing id and an id of 0 both mean that nobody is logged in.
    const int64_t player = global().playerid.value_or(0);
    if (player == 0) {
        // Not finished, so the store reports it again at the next game start.
        plat::logWarn("sdkmodule: a purchase arrived while no player is logged in; the store keeps it");
        return;
    }
    PendingReceipt pending;
    pending.playerId = player;
    pending.productId = productId;
    pending.receipt = receipt;
    pending.packageId = packageId;
    pending.price = price;
    pending.currency = currency;
    pending.receiptId = receiptId;
    // The server is noted when the charge arrives, so the receipt stays tied to it even if the
    // player has changed servers by the time of a resend.
    pending.serverId = mgr<ServerMgr>().GetCurrentServerID();
    purchaseReceipts().add(std::move(pending));
}

void iosKakaoRechargeSuccess(const plat::bridge::KakaoReceipt& r) {
    const int64_t player = global().playerid.value_or(0);
    plat::HttpRequest request;
    request.url = PurchaseReceipts::payUrl();
    // Nine values joined by commas without names, so their order is the format. With player 7,
    // package 12 and price 499 the text reads
    // header,7,receipt,12,499,token,user,product,receiptId; it is then encrypted whole into the
    // single form field p.
    const std::string plain = r.header + "," + std::to_string(player) + "," + r.receipt + "," +
                              std::to_string(r.packageId) + "," + std::to_string(r.price) + "," + r.accessToken + "," +
                              r.userId + "," + r.productId + "," + r.receiptId;
    request.formFields = {{"p", plat::RC4Encrypt::shared().Encrypt(plain)}};
    request.timeoutSeconds = 30;
    // Token and receipt stay out of the log.
    plat::logInfof("sdkmodule: posting the Kakao purchase of package {}", r.packageId);
    plat::HttpClient::shared().send(std::move(request), [](const plat::HttpResponse& reply) {
        using Answer = PurchaseReceipts::Answer;
        // Connection result, status and body are judged by the same rule as stored receipts. An
        // answer that is neither credited nor refused shows no tip and makes no report.
        const Answer answer = PurchaseReceipts::answerOf(reply.completed(), reply.status, reply.body);
        if (answer == Answer::credited) mgr<DataAnalysisMgr>().firstPaySuccess();
        if (answer == Answer::refused) tellRefused();
        stopRechargeWait();
    });
}

void rechargeSuccess_android() {
    // Each held purchase may report itself; the check keeps these reports to a single running
    // timer.
    if (androidResend().active()) return;
    androidResend() =
        plat::sharedScheduler().schedule([](double) { plat::bridge::resendHeldPurchases(); }, kAndroidResendSeconds);
}

void stopAndroidSendHttp() { androidResend().cancel(); }

bool androidResendRunning() { return androidResend().active(); }

void AgainRechargeSuccess() {
    // The player is passed along so that receipts kept for other accounts on the device are left
    // alone.
    if (auto player = global().playerid; player && *player != 0) purchaseReceipts().resendFor(*player);
}

void rechargeFail(const std::string& error) {
    plat::bridge::AlertParam alert;
    alert.title = i18nText("tip_recharegefail");
    alert.message = error;
    alert.firstButton = i18nText("close");
    plat::bridge::showAlert(alert);
    // A failed charge leaves no receipt and so no outcome callback; the purchase has to be ended
    // here.
    mgr<RechargeMgr>().purchaseEnded();
    stopRechargeWait();
}

void stopRechargeWait() {}

void refreshRechargeData() {
    // The size counts the entries gathered by rechargePrice, which must have run for the products
    // before this hands the list to the recharge manager.
    plat::logInfof("sdkmodule: {} store prices in", functionCommon::getPriceStr().size());
    mgr<RechargeMgr>().setRechargeDataPrice();
}

void sdkShareSuccess() { ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_share_success")); }

void rechargePrice(const std::string& productId, const std::string& price, const std::string& symbol) {
    // Appends without looking the product up: entries stand in the order reported, and a product
    // reported twice has two.
    functionCommon::getPriceStr().push_back({productId, price, symbol});
}

// Known accounts are let in before the limit is looked at, so a full device still accepts its own.
// With a limit of 5, a new id at count 4 is recorded and raises the count to 5; the next unknown
// id gets no value.
std::optional<std::string> checkMaxLoginAccount(const std::string& openid) {
    auto& settings = plat::Settings::shared();
    const int64_t count = settings.getInteger(kMaxLoginCountKey, 0);
    const std::string key = kOpenIdKeyPrefix + openid;
    if (count == 0) {
        // Only the first account ever recorded becomes the default one.
        settings.setString(kDefaultOpenIdKey, openid);
        settings.setString(key, openid);
        settings.setInteger(kMaxLoginCountKey, 1);
        settings.flush();
        return openid;
    }
    if (!settings.getString(key).empty()) return openid;
    if (count < kMaxLoginAccounts) {
        settings.setString(key, openid);
        // Record and count are written together before the flush; the count must rise only for an
        // id not yet recorded, or places would be lost.
        settings.setInteger(kMaxLoginCountKey, count + 1);
        settings.flush();
        return openid;
    }
    return std::nullopt;
}

void sdkLoginCallBack(const std::string& openid, const std::string& proof, const std::string&, const std::string&) {
    if (!checkMaxLoginAccount(openid)) {
        plat::logWarnf("sdkmodule: the device holds {} accounts; {} refused", kMaxLoginAccounts, openid);
        refuseAccount(openid);
        return;
    }
    // An id shorter than two characters is not treated as a login: the float bar is shown, while
    // the current account and proof stay as they were and no event goes out.
    if (openid.size() < 2) {
        plat::bridge::accountController().showFloatBar();
        return;
    }
    // Account and proof are stored before the event is dispatched, so a listener that starts the
    // game login at once finds both.
    global().openid = openid;
    proofStore() = proof;
    gViewEvent().dispatchEvent(ViewEvents::LoginAccountSuccess{});
    mgr<DataAnalysisMgr>().Register(openid);
    mgr<ServerMgr>().doLoginOut_ = false;
}

const std::string& accountProof() { return proofStore(); }

void sdkLogoutCallBack() {
    plat::logInfo("sdkmodule: platform logout");
    proofStore().clear();
    GameTop& top = gametop();
    top.SetUserAccount("", "");
    // Set before the shutdown, so that a return to the foreground from here on is recognised as
    // being at the login and raises no overlay.
    global().gameStatus = Status::EnterLogin;
    top.ShutDown();
    gModuleMgr().RefreshAllMgr();
    // Looked up after the refresh, so the flag lands on the server manager as it stands then; the
    // next accepted login clears it.
    mgr<ServerMgr>().doLoginOut_ = true;
    gModuleMgr().getObject<PlayerRecord>("playerRecord").clearPlayerTrace();
}

void initPushData() {
    if (mgr<PlayerMgr>().GetPlayerid() != PlayerMgr::kNoPlayer) QueueLogic::setPushData();
}

void enterForegroundCallBack() {
    QueueLogic::removePushData();
    // Notifications are already removed by this point, on every path. The status is read before
    // the connection check, so the decision below rests on the state the game came back in.
    const Status status = global().gameStatus;
    if (gametop().CheckLNState()) return;
    // EnterForeground is in the list so that a second return, before the restart is done, does not
    // show the overlay again.
    if (status == Status::EnterLogin || status == Status::Disconnect || status == Status::EnterForeground) return;
    plat::logInfo("sdkmodule: back in the foreground without a connection");
    global().gameStatus = Status::EnterForeground;
    CloudLayer::show();
}

void closeLoginView() { gViewEvent().dispatchEvent(ViewEvents::CloseSdkView{}); }

void sendPushTokenStr(const std::string& token) {
    // The player manager hears a new token and sends it while a player is in
    // the game; otherwise the next game start sends it.
    plat::bridge::setPushToken(token);
}

void resetForTests() {
    proofStore().clear();
    // The check goes before the receipts do: it calls purchaseReceipts, which would create them
    // anew. The account and store listeners set by install stay in place.
    RechargeMgr::setCreditPushCheck(nullptr);
    receiptsStore().reset();
    gameStartHandle().cancel();
    androidResend().cancel();
}

}  // namespace varo::sdkmodule
