#pragma once
// The newcomer events: five goal ladders (login days, power, castle level,
// total recharge, campaign zones) that the server reports as one list. The
// manager keeps the last list by kind in display order, derives the login
// countdown and the shared countdown of the other ladders from the server
// clock, and claims one goal's reward at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/activity/NewhandActCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimerItem;

class NewhandActMgr : public Manager, public WithModuleEvent {
public:
    using Record = NewhandActCmd::EventRecord;
    // A login record carries its goal (`locValue`) besides the server's fields.
    struct Goal : Record {
        int64_t locValue = 0;
    };
    struct Kind {
        std::vector<Goal> itemList;  // display order
    };

    // ---- named events (addEventListener) ----
    // A list was applied, also an empty one.
    struct ViewRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_Newhand_View_Refresh;
    };
    // The server answered a claim (`err`, 0 when taken; the new state comes
    // with the push).
    struct ClaimAnswered {
        static constexpr std::string_view name = "NEWHANDACTMGR_CLAIM_ANSWERED";
        int64_t id = 0;
        int64_t err = 0;
    };

    explicit NewhandActMgr(const plat::Record& properties);
    ~NewhandActMgr() override;

    void Refresh() override;

    void ReuqstNewPlayerActData();
    void ReuqstNewPlayerReward(int64_t id);
    // Sets the request behind the call name "NewhandActMgr:ReuqstNewPlayerActData"
    // (the main scene's schedule, the server's midnight); set at load.
    static void setRequestHook();
    // A claim awaits its answer: the claim buttons stay off meanwhile.
    bool claimOut() const { return claimOut_; }

    const std::map<int64_t, Kind>& getNewhandDataList() const { return eventList_; }
    // The kind's entry; an empty one when the kind has none.
    const Kind& getNewhandEventByType(int64_t kind) const;
    static int64_t getNewhandTitleID(int64_t kind);
    static std::string getNewhandTitleName(int64_t kind);
    bool isAllReceiveByType(int64_t kind) const;
    int64_t getActRemainSeconds(int64_t kind) const;
    int64_t getActRemainTime() const;
    bool isEventEnd() const;
    bool isEventAct() const { return isDataBack_; }
    // Re-requests of the server time since the last Refresh.
    int64_t serverTimeRequests() const { return requestCount_; }

    // Replies as the connection hands them (public for tests that feed them).
    void ReuqstNewPlayerActDataRsp(const NewhandActCmd::EventList& reply);
    void SynNewPlayerEventRsp(const NewhandActCmd::EventList& reply);
    void ReuqstNewPlayerRewardRsp(const NewhandActCmd::EventList& reply);

    // The display order of a kind's records (login: the goals of its rows).
    static std::vector<Goal> ordered(int64_t kind, std::vector<Goal> records);
    // The login ladder's seconds left: (last goal - cur) days plus the rest
    // of the server day given as "hh:mm:ss" time of day; none (-1) when cur
    // is past the last day or the last day is taken.
    static int64_t loginRemaining(int64_t cur, int64_t lastGoal, bool lastTaken, int64_t secondsOfDay);

    static constexpr int64_t kMaxTimeRequests = 12;
    static constexpr double kTimeRequestAfter = 2.0;

private:
    void dealWidthNewPlayerActData(const NewhandActCmd::EventList& reply);
    void createActivityTimer();
    void createTimer();
    void stopTimers();

    std::map<int64_t, Kind> eventList_;
    bool isDataBack_ = false;
    bool claimOut_ = false;
    std::shared_ptr<int64_t> loginLeft_ = std::make_shared<int64_t>(0);
    std::shared_ptr<int64_t> actLeft_ = std::make_shared<int64_t>(0);
    std::unique_ptr<TimerItem> loginTimer_;
    std::unique_ptr<TimerItem> actTimer_;
    plat::Subscription wait_;
    int64_t waitStart_ = 0;
    int64_t requestCount_ = 0;
};

}  // namespace varo
