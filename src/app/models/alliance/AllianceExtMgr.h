#pragma once
// Everything the server tells the client about the own alliance beyond
// membership: help requests (the members' and the player's own), gifts with
// their countdowns, the member currencies, the badge change, message
// boards, invitation candidates, member cities, battle statistics, resource
// aid, the shop stock and wish marks, the fortress shop, declared battles
// with their countdowns, welfare and activeness rewards, and the alliance
// science with the donation cool-down. Stored as it arrives; the server
// decides every outcome.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/TimerItem.h"

namespace varo {

class AllianceExtMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    using HelpRow = AllianceLogicCmd::HelpRow;
    using BoardMessage = AllianceLogicCmd::BoardMessage;
    using MemberCity = AllianceLogicCmd::MemberCity;
    using BattleInfo = AllianceLogicCmd::BattleInfo;
    using ResourceHelp = AllianceLogicCmd::ResourceHelp;
    using KeyValue = AllianceLogicCmd::KeyValue;
    using Mark = AllianceLogicCmd::Mark;
    using FortressItem = AllianceLogicCmd::FortressItem;
    using WelfareReward = AllianceLogicCmd::WelfareReward;
    using Technology = AllianceLogicCmd::Technology;

    // ---- module events (addModuleEventListener) ----
    // The marks (`managerID` ALLIANCE_FUND_SHOP_ITME, `type` CHANGE or
    // REFRESHLIST) or the stock (ALLIANCE_LOYALTY_SHOP_ITEM, CHANGE) were stored.
    struct ShopChanged {
        std::string type;
        int64_t managerID = 0;
    };
    // The member cities were stored (`type` "cityList").
    struct CityListChanged {
        std::string type = "cityList";
    };

    // A gift with its countdown (none for a gift expired on arrival).
    struct Gift {
        int64_t index = 0;
        std::vector<KeyValue> reward;
        std::shared_ptr<TimeInfo> timeInfo;
        std::unique_ptr<TimerItem> Timer;
    };
    // A joined army of a rally.
    struct RallyArmy {
        AllianceLogicCmd::Army data;
        std::shared_ptr<TimeInfo> timeInfo;
        bool arrive = false;
    };
    // A rally as stored: its countdown record, whether it was fighting on
    // arrival, its armies and their troops.
    struct Rally {
        AllianceLogicCmd::Rally data;
        std::shared_ptr<TimeInfo> timeInfo;
        bool inBattle = false;
        int64_t curTroopCount = 0;
        std::vector<RallyArmy> armyList;
    };

    // ---- named events (addEventListener) ----
    // The help list changed (also emptied by the alliance manager when the
    // own alliance is dissolved).
    struct AllianceHelpListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_helplist;
    };
    struct AllianceGiftListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_giftlist;
    };
    // The welfare data (no code) or a claim (its code) was answered.
    struct AlliancePayBack {
        static constexpr std::string_view name = ViewEventEnum::event_alliance_pay_back;
        std::optional<int64_t> isCanGet;
    };
    struct DeclareDataBack {
        static constexpr std::string_view name = ViewEventEnum::event_declaredata_back;
    };
    // The badge change was accepted.
    struct SetAllianceBadgeSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_set_alliancebadge_success;
    };
    // A board page or a deletion was answered (`eventType` "delete" with the
    // ids deleted).
    struct MessageBoardRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_message_board;
        std::string eventType;
        std::vector<int64_t> messageList;
    };
    // A post was taken.
    struct LeaveMessageBoardSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_leave_message_board_success;
    };
    // A post was refused: the input keeps its text and may post again.
    struct LeaveMessageBoardRefused {
        static constexpr std::string_view name = ViewEventEnum::event_leave_message_board_refused;
    };
    struct NeighborListRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_neighbor_list;
    };
    struct AllianceBattleInfoRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_alliance_battle_info;
        int64_t aid = 0;
    };
    // The resource-aid list was stored (empty after a failure).
    struct AllianceResNeedReceive {
        static constexpr std::string_view name = ViewEventEnum::event_alliance_res_need_receive;
    };
    struct PlayerResNeedReceive {
        static constexpr std::string_view name = ViewEventEnum::event_player_res_need_receive;
    };
    // A fortress shop purchase: the row's new count (nothing without a row).
    struct PurchaseFortressShop {
        static constexpr std::string_view name = ViewEventEnum::event_Purchase_Fortress_Shop;
        int64_t shopID = 0;
        std::optional<int64_t> count;
    };
    // One own rally of new declared-battle data.
    struct DeclareDataChange {
        static constexpr std::string_view name = ViewEventEnum::event_declaredata_change;
        int64_t declareID = 0;
    };
    // The opening of a rally slot was answered (`err`, 0 when taken); the
    // slot itself shows with the next declared battles.
    struct OpenHelpSlotAnswered {
        static constexpr std::string_view name = "ALLIANCE_OPEN_HELP_SLOT_ANSWERED_EVENT";
        int64_t err = 0;
    };
    // An activeness push: the points and the reward list it carried (empty
    // when it carried none; the stored list then stays).
    struct AllianceActivityPointUpdate {
        static constexpr std::string_view name = ViewEventEnum::event_update_alliance_activity_point;
        int64_t point = 0;
        std::vector<WelfareReward> reward;
    };
    // The server answered the clearing of the donation cool-down (`err`, 0
    // when cleared).
    struct DonateCoolTimeAnswered {
        static constexpr std::string_view name = "ALLIANCE_DONATE_COOL_TIME_ANSWERED_EVENT";
        int64_t err = 0;
    };
    struct AllianceScienceDonateRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_alliance_science_donate_refresh;
    };
    struct AllianceScienceTimeRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_alliance_science_time_refresh;
        bool isBuffActive = false;
        int64_t techID = 0;
    };

    explicit AllianceExtMgr(const plat::Record& properties);
    ~AllianceExtMgr() override;

    // ---- help ----
    void GetAllianceHelpList();
    void GetAllianceAcceptHelp(int64_t playerid, int64_t timeid);
    void AcceptAllAllianceHelp();
    void GetAllianceRequestHelp(int64_t timeid, int64_t type);
    void GetAllianceRequestHelpList();
    const std::vector<HelpRow>& AllianceHelpList() const { return helplist_; }
    void setAllianceHelpListNull() { helplist_.clear(); }
    bool TimeInfoInRequestHelpList(int64_t timeID) const { return requesthelplist_.count(timeID) != 0; }
    // For tests of other features: the own requests as if a list said so.
    void SetRequestHelpList(const std::set<int64_t>& timeIDs);

    // ---- gifts and currencies ----
    void ReqAllianceGiftList();
    void ReqGetAllianceGift(int64_t index);
    void UseAllianceLoyalty();
    const std::vector<Gift>& GetAllianceGiftList() const { return giftList_; }
    std::string_view SetAllianceBadge(int64_t topUrl, int64_t bottomUrl);

    // ---- message boards ----
    void LoadAllianceMessageBoard(int64_t begin, std::optional<int64_t> aid = std::nullopt);
    void LeaveAllianceMessage(const std::string& content, std::optional<int64_t> aid = std::nullopt);
    void DelAllianceMessage(int64_t messageid);
    std::vector<BoardMessage> AllianceMessageList(std::optional<int64_t> aid = std::nullopt) const;
    const BoardMessage* getMsgByMID(int64_t aid, int64_t mid) const;
    std::optional<int64_t> getMIDByIndex(int64_t aid, int64_t index) const;
    std::optional<int64_t> getIndexByMID(int64_t aid, int64_t mid) const;
    const BoardMessage* getMsgByIndex(int64_t aid, int64_t index) const;
    const BoardMessage* getPreMsg(int64_t aid, int64_t mid) const;
    const BoardMessage* getNextMsg(int64_t aid, int64_t mid) const;

    // ---- candidates, member cities, statistics, resource aid ----
    void ReqNeighborList();
    const std::vector<int64_t>* GetNeighborList() const { return neighborList_ ? &*neighborList_ : nullptr; }
    void AllianceSupportList();
    const std::vector<MemberCity>& GetAllMemberCityList() const { return cityList_; }
    void RequestAllianceBattleInfo(std::optional<int64_t> aid = std::nullopt);
    const BattleInfo* GetBattleInfoList(std::optional<int64_t> aid = std::nullopt) const;
    void AllianceResList();
    void AlliancePlayerRequestResList(int64_t playerID, const std::vector<int64_t>& reslist);
    const std::vector<ResourceHelp>& resList() const { return resList_; }
    const ResourceHelp* getResourceHelpStateByPlayerID(int64_t playerID) const;
    int64_t getHelpResEndTimeByPlayerID(int64_t playerID) const;
    int64_t getRequestResHelpRemainSeconds() const;

    // ---- shops ----
    void RequestAllianceShop();
    void MarkFeavesShopItem(int64_t key);
    void CancleMarkFeavesShopItem(int64_t key);
    void GetAllianceShopItem(int64_t itemkey, int64_t count);
    const std::vector<KeyValue>& AllianceShopItemList() const { return shopItemList_; }
    const std::map<int64_t, Mark>& favesMarkList() const { return favesMarkList_; }
    // A purchase, mark or unmark is out: the shop pop-ups hold their buttons.
    bool shopRequestOut() const { return shopRequestsOut_ > 0; }
    void ReqFortressShopList();
    void ReqFortressShopItem(int64_t shopID, int64_t count);
    const std::map<int64_t, FortressItem>& getFortressShopList() const { return fortressShopList_; }
    const FortressItem* getFortressShopIDList(int64_t shopID) const;

    // ---- declared battles ----
    void AllianceDeclareBattleData();
    void OpenHelpSlot();
    const std::vector<Rally>& declareList() const { return declareList_; }
    const std::vector<Rally>& beDeclareList() const { return beDeclareList_; }

    // ---- welfare ----
    void GetAlliancePay();
    void GetAlliancePayReward(int64_t index, int64_t rewardType);
    int64_t GetmenberCount() const { return loginPeopleCount_; }
    const std::vector<WelfareReward>& getLoginRewadList() const { return alliancePayReward_; }
    int64_t getAlliancePayPoint() const { return alliancePayPoint_; }
    const std::vector<WelfareReward>& getAllianceActivityRewadList() const { return allianceActivityPoint_; }
    int64_t getAllianceloyalPoint() const { return allianceloyalPoint_; }
    const std::vector<WelfareReward>& getAllianceloyalRewardList() const { return allianceloyalReward_; }
    const std::optional<WelfareReward>& getAllianceFullrewardList() const { return allianceFullReward_; }
    // 0 the box may be claimed, 1 claimed, 2 not every track completed.
    int64_t getAllianceFullReaward() const;

    // ---- science ----
    void getAllianceScienceList();
    void getAllianceDonateCoolTime();
    void getAllianceActivityList(int64_t techID, int64_t lv, int64_t type);
    const std::vector<Technology>& getAllianceTechList() const { return technologyList_; }
    const std::vector<Technology>& getAllianceTechDonateList() const { return donateList_; }
    int64_t getAllianceTechTimer() const;
    std::optional<bool> getAllianceDonateIsMaxTime() const;
    std::optional<int64_t> getTurretMaxLv() const;
    std::optional<int64_t> getChamberMaxLv() const;
    // Builds an alliance map building at `point`, paid as `costType`
    // (turretCreateType); the new block comes with the map's updates.
    void ReqCreateFort(int64_t allianceID, const MapPoint& point, int64_t costType);

    void clearData() override;
    void Refresh() override { clearData(); }

private:
    int64_t ownID() const;
    int64_t ownAlliance() const;

    void helpListRsp(const AllianceLogicCmd::HelpList& r);
    void requestHelpListRsp(const AllianceLogicCmd::HelpList& r);
    void giftListRsp(const AllianceLogicCmd::GiftList& r);
    void stopGifts();
    void currencyRsp(const AllianceLogicCmd::Currency& r, bool checkErr);
    void setCurrency(int64_t key, int64_t value);
    void badgeRsp(const AllianceBaseCmd::Reply& r);
    void boardRsp(const AllianceLogicCmd::Board& r);
    void addMsgList(int64_t aid, const std::vector<BoardMessage>& list);
    void removeMsgList(int64_t aid, const std::vector<BoardMessage>& list);
    void resListRsp(const AllianceLogicCmd::ResourceList& r, bool own);
    void storeResList(const AllianceLogicCmd::ResourceList& r);
    void UpdateAllianceShopData(const AllianceLogicCmd::Shop& r, const std::string& eventType);
    void shopAnswered();
    void declareRsp(const AllianceLogicCmd::Declares& r);
    void StopDecAllTime();
    void welfareRsp(const AllianceLogicCmd::Welfare& r);
    void payRewardRsp(const AllianceLogicCmd::Welfare& r);
    void setDonateTime(const AllianceLogicCmd::DonateTime& t);
    void stopDonateTime();

    std::vector<HelpRow> helplist_;
    std::map<int64_t, HelpRow> requesthelplist_;
    std::vector<Gift> giftList_;

    struct BoardStore {
        std::map<int64_t, BoardMessage> msgData;
        std::vector<int64_t> msgList;  // ids, the largest first
    };
    std::map<int64_t, BoardStore> messageList_;
    const BoardStore* board(int64_t aid) const;

    std::optional<std::vector<int64_t>> neighborList_;
    std::vector<MemberCity> cityList_;
    std::map<int64_t, BattleInfo> battleInfoList_;
    std::vector<ResourceHelp> resList_;
    std::optional<int64_t> requestResHelpTime_;
    std::optional<ResourceHelp> playerReuqestHelpResData_;

    std::vector<KeyValue> shopItemList_;
    int shopRequestsOut_ = 0;
    std::map<int64_t, Mark> favesMarkList_;
    std::map<int64_t, FortressItem> fortressShopList_;

    std::vector<Rally> declareList_, beDeclareList_;
    std::vector<std::unique_ptr<TimerItem>> decTimeList_;

    int64_t loginPeopleCount_ = 0;
    std::vector<WelfareReward> alliancePayReward_, allianceActivityPoint_, allianceloyalReward_;
    std::optional<WelfareReward> allianceFullReward_;
    int64_t alliancePayPoint_ = 0;
    int64_t allianceloyalPoint_ = 0;
    bool isCompleteActiveness_ = false, isCompleteLogin_ = false, isCompleteLoyal_ = false, getFullreward_ = false;
    int64_t rewardType_ = 0;

    std::vector<Technology> technologyList_, donateList_;
    std::shared_ptr<int64_t> techRemaining_;
    std::unique_ptr<TimerItem> techTimer_;
    bool isMaxTime_ = false;
};

}  // namespace varo
