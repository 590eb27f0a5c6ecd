#pragma once
// The player's treasure boxes and the M-VIP event, as the server last
// reported them. Chests: the free box, the point box, the drop-chest slots
// and the temporary places, each countdown counted here; an operation's
// answer is only its error code, and the new state comes as the next data
// reply (whoever asked for it). M-VIP: the last data reply whole, its levels
// by number, its countdown, the pack purchase, and the bonus the level adds
// to a property (bound into the buff total).
//
// The M-VIP getters ask for the data while none is held, but one request at
// a time: a request out is not sent again before its answer, or before its
// wait (5 s, doubling to a minute) ran out.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/TimeInfo.h"
#include "app/command/chests/ChestsCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/queue/CountdownGroup.h"
#include "platform/core/Subscription.h"

namespace varo {

class ChestsMgr : public Manager, public WithModuleEvent {
public:
    using DropChest = ChestsCmd::DropChest;
    using TempChest = ChestsCmd::TempChest;
    using Pair = ChestsCmd::Pair;

    // The free box and the point box as the last reply gave them (0 where
    // absent).
    struct FreeBox {
        int64_t freeCountDown = 0;
        int64_t freeChestNum = 0;
    };
    struct PointBox {
        int64_t coolingCountDown = 0;
        int64_t integralChest = 0;
        int64_t integralChestNum = 0;
    };
    // A point tier as the event screens list it: claimed once the player's
    // points reach it.
    struct EndedReward {
        bool IsClaimed = false;
        int64_t PrizeID = 0;
        int64_t activation = 0;
        std::vector<Pair> reward;
    };
    struct RankReward {
        int64_t ranking = 0;  // the last rank of the band
        std::vector<Pair> rewardList;
    };

    // ---- named events (addEventListener) ----
    // The server answered a chest operation (`err`, 0 when taken).
    struct ChestOperateAnswer {
        static constexpr std::string_view name = "CHESTSMGR_CHEST_OPERATE_ANSWER_EVENT";
        int64_t err = 0;
    };
    // The server answered an M-VIP pack purchase.
    struct MVipOperateAnswer {
        static constexpr std::string_view name = "CHESTSMGR_MVIP_OPERATE_ANSWER_EVENT";
        int64_t err = 0;
    };
    // The treasure boxes' data came in.
    struct TreasureBoxChestsData {
        static constexpr std::string_view name = ViewEventEnum::evetn_Treasure_Box_Chests_Data;
    };
    // Right after TreasureBoxChestsData (nothing hears it).
    struct InterimBoxChestsData {
        static constexpr std::string_view name = ViewEventEnum::evetn_Interim_Box_Chests_Data;
    };
    // An M-VIP data reply came in.
    struct MVipDataOpen {
        static constexpr std::string_view name = ViewEventEnum::event_MVip_Data_open;
    };

    // The first waits of an M-VIP data request before another may go.
    static constexpr double kMvipFirstWait = 5;
    static constexpr double kMvipLongestWait = 60;

    explicit ChestsMgr(const plat::Record& properties);

    // ---- chests ----
    void ReqChestsData();
    // One operation (WholeDefine::ChestsType); `index` is the slot or place
    // number less one, dropped for the free and the point box. A kind the
    // server does not take sends nothing (logged).
    void ReqOpenChests(int64_t kind, int64_t index);

    const FreeBox& getFreeChestList() const { return free_; }
    const PointBox& getIntegralChest() const { return point_; }
    const std::vector<DropChest>& getDropChestList() const { return drops_; }
    const std::vector<TempChest>& getTempChestList() const { return temps_; }
    // Live seconds left; 0 when none runs.
    int64_t getFreeRefreshTime() const { return secondsOf(freeTimer_); }
    int64_t getIntegralRefreshTime() const { return secondsOf(pointTimer_); }
    // By slot number (from 1) or place (1 or 2); 0 for one without a record.
    int64_t getDropRefreshTime(int64_t slot) const { return secondsAt(dropTimers_, slot); }
    int64_t getTempRefreshTime(int64_t place) const { return secondsAt(tempTimers_, place); }
    // The chests waiting for the player, from the last reply's values: the
    // free ones, the point box when its points equal the goal of the castle
    // level, the drop chests ready to open and the temporary chests with
    // time left.
    int64_t getBoxSize() const;

    // ---- M-VIP ----
    // Asks for the data unless a request is out.
    void ReqRequestMVipData();
    void ReqMVipOpreate(int64_t type, int64_t level);
    const std::optional<ChestsCmd::MvipData>& getMVipDataList() const { return mvip_; }
    // 0 (false) while no data is held, and the data is asked for.
    int64_t getMvipLV();
    int64_t getMvipExp();
    int64_t getMvipActID();
    bool isMvipOpen();
    // The level's entry; null when the last reply did not list it.
    const ChestsCmd::MvipLevel* getMVipLevelList(int64_t level) const;
    int64_t GetMVipLevelMax() const;
    // The next level (the level plus one, at most 10) and its points; 0, 0
    // when the list lacks it.
    std::pair<int64_t, int64_t> isMVipMaxLevelList(int64_t level) const;
    bool isMVipMaxLevelBuy(int64_t level) const;
    int64_t getMVipRefreshTime() const { return secondsOf(mvipTimer_); }
    std::vector<EndedReward> getMVipEndedRewardList();
    std::vector<RankReward> getMVipRankRewardList() const;
    // Task 4089 alone while the event is open and `actID` is its id.
    std::vector<int64_t> GetTaskList(int64_t actID);
    // The current level's bonus of the property, to hundredths; 0 while the
    // event is closed or at level 0.
    double GetMvipAddition(int64_t propertyID);
    // An M-VIP data request is out.
    bool mvipRequestOut() const { return mvipAsked_; }

    // The reply handlers (tests hand typed replies in).
    void ReqChestsDataRsp(const ChestsCmd::ChestData& reply);
    void ReqOpenChestsRsp(const ChestsCmd::Operated& reply);
    void ReqRequestMVipDataRsp(const ChestsCmd::MvipData& reply);
    void ReqMVipOpreateRsp(const ChestsCmd::Operated& reply);

    void clearData() override;
    void Refresh() override { clearData(); }

private:
    using Timer = std::shared_ptr<TimeInfo>;
    static int64_t secondsOf(const Timer& t) { return t ? t->remaining : 0; }
    static int64_t secondsAt(const std::map<int64_t, Timer>& timers, int64_t number);
    // Stops the old countdown and starts one of `seconds`.
    void replace(Timer& timer, int64_t seconds);
    // Asks for the M-VIP data unless a request is out (or `again`).
    void askMvip(bool again);
    bool mvipHeld();

    FreeBox free_;
    PointBox point_;
    std::vector<DropChest> drops_;
    std::vector<TempChest> temps_;
    Timer freeTimer_, pointTimer_, mvipTimer_;
    std::map<int64_t, Timer> dropTimers_, tempTimers_;

    std::optional<ChestsCmd::MvipData> mvip_;
    std::map<int64_t, ChestsCmd::MvipLevel> levels_;
    bool mvipAsked_ = false;
    double mvipWait_ = kMvipFirstWait;
    plat::Subscription mvipWaitTimer_;

    CountdownGroup countdowns_;
};

}  // namespace varo
