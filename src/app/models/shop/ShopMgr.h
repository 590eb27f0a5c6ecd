#pragma once
// The shops as the server last reported them, one ShopItem per shop keyed
// by its manager id; purchases, buy-and-use and the get-and-use of speed-up
// goods; the grow-up plans and the city grow plan. The server decides every
// price, limit and result; the manager only relays them, and refuses two
// purchases itself: VIP experience at the top VIP level, and a buy-and-use
// into a full store. Screens hear module events: {"ADD", managerID} when a
// shop's data arrived, {"CHANGE", managerID, shopID} after a purchase,
// {"CHANGE", managerID} after a get-and-use, and {"ANSWER", managerID} after
// every purchase's answer, good or bad (a screen enables its buy button
// again).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/shop/ShopCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/TimerItem.h"
#include "platform/core/Subscription.h"

namespace varo {

class ShopItem {
public:
    using Goods = ShopCmd::ShopGoods;
    using GoodsMap = std::map<int64_t, std::vector<Goods>>;  // detail tab -> goods in reply order

    explicit ShopItem(int64_t managerID) : managerID_(managerID) {}
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;
    ~ShopItem() { DestroyItem(); }

    // Takes a data, buy or get-and-use reply: the goods by tab, the open
    // period, and the open state (closed for Err_Shop_Close, keeping its time
    // left; otherwise open with its countdown restarted).
    void InitShop(const ShopCmd::ShopData& reply);
    // Starts the countdown of the open time; at 0 the shop asks again.
    void InitOpenTime(const ShopCmd::ShopData& reply);
    bool getShopOpen() const { return open_; }
    int64_t getOpenLastTime() const { return *remaining_; }
    // Asks the server for the shop's data.
    void GetInfo() const;
    // False when the shop refused the purchase itself (nothing sent).
    bool Buy(int64_t shopID, int64_t count, bool use) const;
#ifdef VARO_DEVELOPER_BUILD
    void ReqAddItem(const std::vector<std::pair<int64_t, int64_t>>& goods) const;
#endif
    // Stops the countdown without asking again.
    void DestroyItem();

    int64_t managerID() const { return managerID_; }
    const GoodsMap& itemlist() const { return itemlist_; }
    const std::string& beginTime() const { return beginTime_; }
    const std::string& endTime() const { return endTime_; }
    bool countdownRunning() const { return timer_ && timer_->isRunning(); }

private:
    int64_t managerID_ = 0;
    GoodsMap itemlist_;
    std::string beginTime_;
    std::string endTime_;
    bool open_ = false;
    std::shared_ptr<int64_t> remaining_ = std::make_shared<int64_t>(0);
    std::unique_ptr<TimerItem> timer_;
};

class ShopMgr : public Manager, public WithModuleEvent {
public:
    // ---- module events (addModuleEventListener) ----
    // A shop's goods changed: its data came in (`op` WholeDefine::
    // OperateType ADD) or a purchase or use was taken (`op` CHANGE, with the
    // goods bought in `shopID`, 0 for a use).
    struct ShopChanged {
        std::string op;
        int64_t managerID = 0;
        int64_t shopID = 0;
    };
    // A purchase or use in shop `managerID` was answered, either way.
    struct PurchaseAnswered {
        int64_t managerID = 0;
    };
    // A purchase or claim of the city grow plan was answered, either way
    // (after the plan's record and its view event on a good answer).
    struct CityGrowPlanAnswered {
        int64_t err = 0;
    };

    // The shops the start-up sequence asks for, in order, one every kReqInterval.
    static const std::vector<int64_t>& startupShops();
    static constexpr double kReqInterval = 0.1;
    // The VIP experience goods that the top VIP level may not buy.
    static const std::vector<int64_t>& vipExperienceGoods();
    // Seconds a discount shop is not announced again after it was.
    static constexpr double kExtraShopSpan = 18000;

    using GrowPlanData = ShopCmd::GrowPlanList;
    struct GrowUpData {
        GrowPlanData data;
        bool isActive = false;
    };

    // ---- named events (addEventListener) ----
    // The growth plan changed.
    struct GrowUpPlanRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_growup_plan_refresh;
    };
    // The city growth plan changed.
    struct CityGrowPlanRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_City_Grow_Plan;
    };

    explicit ShopMgr(const plat::Record& properties);
    ~ShopMgr() override;

    // The start-up sequence: the shops of startupShops(), one per tick.
    void InitShop();
    void stopTimer();
    bool startupRunning() const { return reqShopHandle_.active(); }
    // Puts the shop in the list when missing and asks for its data.
    void ReqShopInfo(std::optional<int64_t> managerID);

    // The shop's goods by tab; nothing for a shop not in the list.
    const ShopItem::GoodsMap* GetShopInfo(int64_t managerID) const;
    const std::map<int64_t, std::unique_ptr<ShopItem>>& GetAllShopInfo() const { return shoplist_; }
    bool GetShopOpen(int64_t managerID) const;
    int64_t GetShopOpenLastTime(int64_t managerID) const;
    // The discount shop to announce now and its buff id, or {false, 0}.
    std::pair<bool, int64_t> isExtraShopOpen();
    // The discount shop due now without recording its five-hour trigger:
    // the trigger key and the buff id. stampExtraShop(key) records it once
    // its prompt is shown.
    struct ExtraShopDue {
        std::string triggerKey;
        int64_t buffID = 0;
    };
    std::optional<ExtraShopDue> extraShopDue() const;
    static void stampExtraShop(const std::string& triggerKey);

    // Buys count of the goods; with `use` also uses them. The caller started
    // the waiting indicator; every refusal and every answer stops it.
    void BuyInShop(int64_t managerID, int64_t shopID, int64_t count, bool use = false);
    // Buys count of a speed-up goods and uses them on the queue of timeID.
    void GetAndUse(int64_t shopID, int64_t timeID, int64_t count);
    // Purchases sent whose answer has not come.
    int purchasesOut() const { return purchasesOut_; }
#ifdef VARO_DEVELOPER_BUILD
    void AddItem(const std::vector<std::pair<int64_t, int64_t>>& goods);
#endif

    void BuyGrowUpPlan(int64_t shopID);
    void GetGrowUpPlanContent();
    void GetGrowUpPlanReward(int64_t shopID);
    const GrowUpData& getGrowUpData() const { return growUp_; }
    bool checkIsPassed() const;
    bool isGrowUpDataActive() const;

    // A castle-level gift that may be taken now, or nothing.
    std::optional<ShopCmd::ShopGoods> isHaveLVGift() const;

    void GetCityGrowPlan();
    void BuyCityGrowPlan(int64_t growID);
    void ClaimCityGrowPlan(int64_t growID, int64_t cityLv);
    // The city grow plan; nothing before the manager's first game start or data.
    const std::optional<ShopCmd::CityGrowPlan>& GetCityGrowPlanList() const { return cityGrowPlan_; }

    // The amount of the first price entry of the goods in any loaded shop.
    std::optional<double> getGoodsPriceByShopID(int64_t shopID) const;

    void Refresh() override;

private:
    void reqShopDataRsp(const ShopCmd::ShopData& reply);
    void buyRsp(const ShopCmd::ShopData& reply);
    void getAndUseRsp(const ShopCmd::ShopData& reply);
    void growUpRsp(const GrowPlanData& reply, bool purchase);
    void cityGrowPlanDataRsp(const ShopCmd::CityGrowPlan& reply);
    void cityGrowPlanChangeRsp(const ShopCmd::CityGrowPlan& reply, bool purchase);
    void answered(int64_t managerID);
    ShopItem* shop(int64_t managerID) const;

    std::map<int64_t, std::unique_ptr<ShopItem>> shoplist_;
    size_t reqShopIndex_ = 0;
    plat::Subscription reqShopHandle_;
    GrowUpData growUp_;
    std::optional<ShopCmd::CityGrowPlan> cityGrowPlan_;
    int purchasesOut_ = 0;
};

}  // namespace varo
