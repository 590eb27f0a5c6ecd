#pragma once
// Purchases: the recharge list (timed gift packs and fixed diamond packs),
// the recharge level, the month cards, the store prices of the products, the
// routing of a purchase to its payee and the credit push that ends it. The
// client credits nothing: the diamonds come with the server's pushes.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/recharge/RechargeCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/TimerItem.h"
#include "platform/core/Subscription.h"

namespace varo {

class RechargeMgr : public Manager, public WithModuleEvent {
public:
    using Row = RechargeCmd::RechargeRow;
    using RowPtr = RechargeCmd::RowPtr;
    using RechargeList = RechargeCmd::RechargeList;

    // ---- module events (addModuleEventListener) ----
    // The recharge list came in (`op` CHANGE of WholeDefine::OperateType).
    struct RechargeChanged {
        std::string op;
    };
    // A purchase went out or ended (its store answer, its credit, a refusal
    // or its time-out): the buy buttons are off while one is out.
    struct PurchaseStateChanged {
        bool out = false;
    };

    // The web-page ids: paid on the web payment page; the first five are the
    // offline rows (sort 1), the last three the large ones.
    static const std::vector<int64_t>& getWebRechargeList();
    static bool isWebRecharge(int64_t id);
    static int getBottomRechargeSort(int64_t id);
    // The art of a purchase event: title and background image, and its style
    // (999 with the first pair for an event not in the table).
    struct PurchaseArt {
        std::string title;
        std::string background;
        int style = 999;
    };
    static PurchaseArt getRechargeImageByActivityID(int64_t eventID);

    // Settings: the host of the web payment page and the word its signature
    // mixes in (empty: no web payment at all).
    static constexpr const char* kWebPayHostKey = "WebPayHost";
    static constexpr const char* kWebPaySignWordKey = "WebPaySignWord";
    static constexpr int64_t kWebPayGameId = 6;
    // The longest a purchase keeps the buy buttons off without an answer.
    static constexpr double kPurchaseTimeoutSeconds = 120;

    // ---- named events (addEventListener) ----
    // The month cards came in.
    struct MonthCardRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_month_card_refresh;
    };
    // A purchase was credited (before the success tip).
    struct RefreshRechargePerson {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_recharge_person;
    };
    // The purchase of that recharge id was credited.
    struct GetPaySuccessRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_get_pay_success_refresh;
        int64_t id = 0;
    };

    explicit RechargeMgr(const plat::Record& properties);

    // ---- requests ----
    void ReqRechargeList();
    void ReqMonthCardData();
    void ReqMonthCardReward(int64_t cardID);
    void RequestUseVouchr(int64_t rechargeID, int64_t objectID, int64_t privateID);

    // ---- the lists (rows are shared: the merged list holds the same rows) ----
    const std::vector<RowPtr>& rechargeList() const { return rechargeList_; }
    const std::vector<RowPtr>& getTopRechargeData() const { return topRecharge_; }
    const std::vector<RowPtr>& getBottomRechargeData() const { return bottomRecharge_; }
    // The featured timed pack, else the first; null without timed packs.
    RowPtr getActiveTopRechargeData() const;
    RowPtr GetRechargeInfo(int64_t id) const;
    int64_t getTopRechargeRemainByID(int64_t id) const;
    int64_t getTopRechargeRemainByID(const std::string& id) const;
    int64_t GetActivityTime() const { return activityRemaining_ ? *activityRemaining_ : 0; }
    bool isRechargeDataBack() const { return rechargeDataBack_; }
    bool GetFirst() const { return first_; }
    // Nothing fills the first-purchase list: the reply names only the flag.
    std::vector<RowPtr> GetFirstRecharge() const { return first_ ? firstRecharge_ : std::vector<RowPtr>{}; }
    int64_t GetRechargeLv() const { return lv_; }
    int64_t GetRechargeExp() const { return exp_; }
    double GetUpgradeLastExp() const;

    // ---- month cards ----
    const RechargeList& getMonthCardData() const { return monthCard_; }
    bool isMonthCardDataBack() const { return monthCardDataBack_; }
    // Some bought card's reward of today is not taken yet.
    bool isMonthCardRewardcanReach() const;
    // The first unclaimed card has one day left.
    bool checkRemainOneDays() const;
    // The card of that id among the bought ones, or null.
    const RechargeCmd::MonthCard* monthCardOf(int64_t cardID) const;
    // A month-card state in short (the city's welfare ship and its tests):
    // one bought card, claimed or not, with one day left or thirty.
    struct MonthCardState {
        bool rewardCanReach = false;
        bool oneDayLeft = false;
    };
    void takeMonthCardData(const MonthCardState& state);

    // ---- prices ----
    const std::map<std::string, std::string>& priceList() const { return priceList_; }
    // Reads the store's prices and writes the rows' price texts.
    void setRechargeDataPrice();
    void setPriceData(const std::string& productID, const std::string& price, const std::string& symbol);
    // The euro follows its amount; every other symbol leads.
    static std::string priceText(const std::string& price, const std::string& symbol);
    void setMonthCardRechargeData(RechargeList record);
    // "$" and the amount rounded half up to cents, in its shortest form.
    static std::string dollarPrice(double amount);
    static double roundCents(double amount);
    // Android's price text: entries "id__price__symbol" joined by "@@".
    static std::vector<std::vector<std::string>> splitPriceText(const std::string& text);

    // The fixed rows offered, from the fixed rows received (their limits as
    // received): for each price the bonus row while it can be bought, else
    // the plain one; web-page rows only above castle level 7, whatever their
    // limit; no row twice.
    static std::vector<RowPtr> selectFixedRows(const std::vector<RowPtr>& fixedRows, int64_t castleLevel);

    // ---- purchases ----
    enum class Payee { WebPage, OceanPay, Paymentwall, Store, NoProduct };
    static Payee payeeFor(int64_t id, bool android, bool hasProduct);
    // The web payment page's address for that player, server and pack, or
    // nothing when the host or the word is not set.
    static std::optional<std::string> webPaymentUrl(int64_t player, int64_t server, int64_t rechargeID);
    static std::string webSignature(int64_t server, int64_t player, int64_t rechargeID, const std::string& word);
    // Why a row may not be bought now (a text key), nothing when it may:
    // unlisted, past its time or at its limit.
    std::optional<std::string> whyNotBuyable(const Row& row) const;
    // A buy button: the voucher choice (0, 0 for none) goes first, and the
    // purchase starts once its reply is in. False when nothing went out
    // (a purchase is out, or the row may not be bought).
    bool Buy(const RowPtr& row, int64_t voucherObjectID = 0, int64_t voucherPrivateID = 0);
    // Routes one purchase to its payee. False when nothing went out.
    bool Recharge(const RowPtr& row);
    bool purchaseOut() const { return purchaseOut_; }
    // The store refused or cancelled: the buttons come back.
    void purchaseEnded();
    // Asked at each credit push with its recharge id: whether the player
    // has still to hear of that credit (a store receipt's may have been told
    // at the purchase server's answer). The platform module sets it; unset,
    // every push is news.
    static void setCreditPushCheck(std::function<bool(int64_t rechargeId)> check);

    void clearData() override;
    void Refresh() override;

private:
    void ReqRechargeListRsp(const RechargeList& reply);
    void SplitRecharge(const std::vector<RowPtr>& rows);
    void ReqMonthCardDataRsp(const RechargeList& reply, bool data);
    void RechargeRsp(const RechargeCmd::Credit& credit);
    void UseVoucherRsp(const RechargeCmd::VoucherChoice& reply);
    void tickTimedPacks();
    void applyPrice(Row& row) const;
    void setPurchaseOut(bool out);
    // No purchase is out and the row may be bought; else logged (and a tip).
    bool mayStart(const RowPtr& row) const;
    bool route(const RowPtr& row);
    bool routeTo(const RowPtr& row);

    std::vector<RowPtr> rechargeList_;
    std::vector<RowPtr> topRecharge_;
    std::vector<RowPtr> bottomRecharge_;
    std::vector<RowPtr> firstRecharge_;
    bool first_ = false;
    int64_t lv_ = 1;
    int64_t exp_ = 0;
    std::shared_ptr<int64_t> activityRemaining_;
    TimerItem activityTimer_;
    std::map<std::string, std::string> priceList_;  // product id -> price text
    RechargeList monthCard_;
    bool monthCardDataBack_ = false;
    bool rechargeDataBack_ = false;
    // A timed pack that ran out asks for the list once, until a new list.
    bool expiryAsked_ = false;
    bool purchaseOut_ = false;
    RowPtr awaitingVoucher_;
    plat::Subscription timedPacks_;
    plat::Subscription purchaseTimeout_;
};

}  // namespace varo
