#pragma once
// The player's armies by army id, and the one door through which marches,
// rallies, speed-ups, recalls and trade marches are sent. Where a march
// stands on the map is the world map's; this keeps hero, troops, titan and
// carried resources. Two guards of its own: a minimum interval between two
// reinforcements and between two trade marches, on the device clock.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "app/Manager.h"
#include "app/command/MapBlockRow.h"
#include "app/command/march/ArmyCmd.h"
#include "app/command/march/ArmyData.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"

namespace varo {

class ArmyMgr : public Manager, public WithModuleEvent {
public:
    // ---- named events (addEventListener) ----
    // The server answered a recall (`err`, 0 when taken).
    struct RecallAnswered {
        static constexpr std::string_view name = "ARMYMGR_RECALL_ANSWERED_EVENT";
        int64_t armyID = 0;
        int64_t err = 0;
    };
    // The server answered a trade (`err`, 0 when taken).
    struct BusinessAnswered {
        static constexpr std::string_view name = "ARMYMGR_BUSINESS_ANSWERED_EVENT";
        int64_t err = 0;
    };
    // The army list came in.
    struct ArmyDataRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_army_data_refresh;
    };
    // A march's speed-up was taken (`armyData`: its new record).
    struct MarchSpeedup {
        static constexpr std::string_view name = ViewEventEnum::event_march_speedup;
        int64_t queueID = 0;
        MarchEntry armyData;
    };
    // A recall was taken: the march `queueID` turns back.
    struct CallbackArmy {
        static constexpr std::string_view name = ViewEventEnum::event_callback_army;
        int64_t armyID = 0;
        int64_t queueID = 0;
    };

    explicit ArmyMgr(const plat::Record& properties);

    // ---- requests ----
    void ReqToBattle(const ArmyCmd::March& march);
    void ReqAllianceDecBattle(const std::optional<ObjectIdPair>& heroID, const KeyValueList& troop,
                              const MapPoint& defPos, int64_t time, const std::optional<ObjectIdPair>& titanID);
    void ReqArmyList();
    void ReqSpeedUpBattleQueue(int64_t armyID, int64_t queueID, int64_t itemID, bool isbuy,
                               std::optional<int64_t> shopID);
    void ReqCallBackArmy(int64_t armyID);
    // A recall of the army was sent and its answer has not come (a game
    // start forgets it).
    bool recallOut(int64_t armyID) const { return recallsOut_.count(armyID) > 0; }
    // False when refused at once (a trade sent within the interval); the
    // answer of one sent comes as BusinessAnswered.
    bool ReqBusiness(const MapPoint& targetPos, int64_t playerID, const KeyValueList& resource, int64_t cate);

    // ---- the armies ----
    const std::map<int64_t, ArmyData>& GetArmyList() const { return armies_; }
    const ArmyData* GetArmyData(int64_t armyID) const;
    // 0 for an army not held.
    int64_t GetArmyTroopCount(int64_t armyID) const;
    // Troop rows into the arms display order (unknown kinds first).
    KeyValueList SortArmyTrooplist(KeyValueList list) const;
    const std::optional<ArmyCmd::BattleRecord>& GetCurBattleRecord() const { return curBattleRecord_; }

    void SaveIsFromSearch(std::optional<bool> flag);
    void SaveIsFromSearchPoint(const MapPoint& point);
    bool isFromSearch() const { return isFromSearch_; }

    // The server-switch reset: the armies belong to the server left behind.
    void clearData() override;
    void Refresh() override;

    // The device-clock seconds from which the next reinforcement and trade
    // march may go.
    int64_t helpTime() const { return helpTime_; }
    int64_t resourceTime() const { return resourceTime_; }

private:
    void ReqToBattleRsp(const ArmyCmd::ErrReply& reply);
    void ReqAllianceDecBattleRsp(const ArmyCmd::ErrReply& reply);
    void ReqArmyListRsp(const ArmyCmd::ArmyList& reply);
    void AddArmyRsp(const ArmyData& army);
    void BackCityArmyRsp(const ArmyData& army);
    void ReqSpeedUpBattleQueueRsp(const ArmyCmd::SpeedUpBack& reply);
    void ReqCallBackArmyRsp(const ArmyCmd::BackCityBack& reply);
    void ReqBusinessRsp(const ArmyCmd::ErrReply& reply);
    void FightRecord(const ArmyCmd::BattleRecord& record);

    std::map<int64_t, ArmyData> armies_;
    std::set<int64_t> recallsOut_;
    int64_t helpTime_ = 0;
    int64_t resourceTime_ = 0;
    bool isFromSearch_ = false;
    std::optional<MapPoint> isFromSearchPoint_;
    std::optional<ArmyCmd::BattleRecord> curBattleRecord_;
};

}  // namespace varo
