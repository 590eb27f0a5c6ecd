#pragma once
// The server's timed events and the feature's global services: the player's
// and the alliance's event lists with a countdown per event, the comment-star
// event, the game notices with their marquee and chat lines, and the server
// clock with a timer at the server's midnight. The server decides every
// state; the manager keeps what the replies say and counts down locally.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/activity/ServerClock.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimerItem;

class ActivityMgr : public Manager, public WithModuleEvent {
public:
    using PrizeTier = ActivityCmd::PrizeTier;
    using GameNotice = ActivityCmd::GameNotice;

    // A reward tier as the manager keeps it: `activation` is the points
    // needed (the server's PrizeID).
    struct Tier {
        int64_t activation = 0;
        std::vector<ActivityCmd::Goods> reward;
        bool IsClaimed = false;
    };

    // One event record, shared with the screens that show it; `remaining`
    // counts down once a second, 0 means over.
    struct Event {
        int64_t actID = 0;
        int64_t titleID = 0;
        int64_t remaining = 0;
        int64_t activation = 0;
        std::vector<int64_t> taskGroup;
        std::vector<Tier> claimPrizeGroup;  // ascending by activation
        bool isRechargeAct = false;         // the total-recharge event (task 4089)
        int64_t actType = 0;                // WholeDefine::soloType, set by the list it stands in
    };
    using EventPtr = std::shared_ptr<Event>;

    // A kingdom chat line made from a notice of type 2.
    struct ChatNoticeLine {
        int64_t allianceID = 0;
        int64_t allianceName = 0;
        int64_t alliancePost = 0;
        int64_t chatType = 0;
        std::string original;
        std::string content;
        bool isTranslate = false;
        std::vector<std::string> table_content;
        int64_t iconID = 777;
        int64_t messageId = 0;
        std::string name;
        int64_t playerID = 0;
        std::string sendTime;
        int64_t throneID = 0;
        int64_t vipActivation = 0;
        int64_t vipLevel = 0;
        bool isSys = true;
    };

    static constexpr int64_t kTotalRechargeTask = 4089;
    static constexpr const char* kNoticeKey = "gameNoticePop";

    // ---- named events (addEventListener) ----
    // A player or alliance event list came in (`soloType`:
    // WholeDefine::soloType, Solo_Player or Solo_Alliance; the comment-star
    // reply also sends Solo_Alliance).
    struct SoloEventData {
        static constexpr std::string_view name = ViewEventEnum::event_solo_event_data;
        int64_t soloType = 0;
    };
    // Right after the player list (the total-recharge screen).
    struct TotalRechargeRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_total_recharge_refresh;
        int64_t soloType = 0;
    };

    explicit ActivityMgr(const plat::Record& properties);
    ~ActivityMgr() override;

    void Refresh() override;
    void clearData() override;

    // ---- requests ----
    // Solo_Player, Solo_Alliance or Comment_Star; any other kind asks nothing.
    void RequestData(int64_t soloType);
    void RequestSoloEvent();
    void RequestAllianceSoloEvent();
    void RequestCommentStarActivityData();
    // The game notices, then the server time.
    void RequestGameNotice();
    void RequestServerTime();
    void RequestCommentStarReward();
    void RequestFaceBookReawrd();
    void RequestVKontakteReward();

    // ---- events ----
    // The records with time left: the player's, then the alliance's.
    std::vector<EventPtr> getActivityList() const;
    EventPtr getActivityDataByID(int64_t actID) const;
    int64_t getRemainTimeByID(int64_t actID) const;
    int64_t GetRemainTime() const;
    int64_t GetActivation(int64_t actID) const;
    std::vector<Tier> GetRewardList(int64_t actID) const;
    std::vector<int64_t> GetTaskList(int64_t actID) const;
    EventPtr getRechargeAct(std::optional<int64_t> goodsID = std::nullopt) const;
    bool isContainItem(int64_t goodsID) const { return getRechargeAct(goodsID) != nullptr; }
    bool GetCommentStarStatus() const { return isCommentStar_; }

    // ---- notices ----
    const std::vector<GameNotice>& getGameNotice() const { return noticeList_; }
    const std::vector<ChatNoticeLine>& getChatNotice() const { return chatNotice_; }
    bool isNeedPopNotice() const { return popNotcieView_; }
    // The pop-up was shown: the titles are stored as seen.
    void setPopNoticeSwitchOff();

    // ---- the server clock ----
    int64_t getServerTimeSeconds() const;
    std::string getServerTimeStr() const;
    bool isServerTimeBack() const { return clock_.isBack(); }
    // The seconds the midnight timer was armed with (0: none armed).
    int64_t midnightTimerSeconds() const { return midnightSeconds_; }

    // Replies as the connection hands them (public for tests that feed them).
    void RequestSoloEventRsp(const ActivityCmd::EventList& reply);
    void RequestAllianceSoloEventRsp(const ActivityCmd::EventList& reply);
    void RequestCommentStarActivityDataRsP(const ActivityCmd::EventExist& reply);
    void RequestGameNoticeRsp(const ActivityCmd::GameNoticeList& reply);
    void MarqueeRsp(const ActivityCmd::GameNoticeList& reply);
    void RequestServerTimeRsp(const ActivityCmd::ServerTime& reply);

private:
    struct Held {
        EventPtr event;
        std::unique_ptr<TimerItem> timer;
    };
    static void stopTimers(std::vector<Held>& list);
    void takeList(std::vector<Held>& list, const std::vector<ActivityCmd::EventRecord>& records, bool player);
    EventPtr find(int64_t actID) const;
    void handMarquee(const std::string& content, bool fromPush);
    void onMidnight();

    std::vector<Held> soloEvent_;
    std::vector<Held> allianceSoloEvent_;
    bool isCommentStar_ = false;
    std::vector<GameNotice> noticeList_;
    std::vector<ChatNoticeLine> chatNotice_;
    bool popNotcieView_ = false;
    std::optional<std::string> keyStr_;
    std::optional<std::string> oldMarqueeContent_;
    ServerClock clock_;
    plat::Subscription refreshTimer_;
    int64_t midnightSeconds_ = 0;
};

}  // namespace varo
