#pragma once
// One cached map block: the row the server last sent for its position and
// the countdowns it started over the row's time records (its marches, the
// gathering, the throne's wars). Its countdowns run in the manager's one
// countdown group, so a thousand cached marches cost one timer.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/player/OtherCmd.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/queue/CountdownGroup.h"

namespace varo {

// Block kinds (`cate` of a row) and march kinds (`cate` of a march).
namespace MapBlockCate = WholeDefine::MapBlockCate;
namespace BattleQueue_Cate = WholeDefine::BattleQueue_Cate;

// A block kind this client knows.
inline bool knownBlockCate(int64_t cate) {
    using namespace MapBlockCate;
    return (cate >= Block_err && cate <= SuburbsBlock) || (cate >= Block_Ldle && cate <= block_turret);
}

// The highest tile coordinate of a kingdom's map (351 by 351 tiles).
inline constexpr int64_t kMapMaxTile = 350;

class BlockData {
public:
    using Timers = std::vector<std::shared_ptr<TimeInfo>>;

    // Keeps the row and starts its countdowns in `countdown`.
    BlockData(BlockRow row, CountdownGroup& countdown);
    BlockData(const BlockData&) = delete;
    BlockData& operator=(const BlockData&) = delete;

    const BlockRow& data() const { return data_; }
    BlockRow& data() { return data_; }

    // ---- timers ----
    const Timers& getTimer() const { return timer_; }
    void StopAllTimer();
    // Settles the countdowns of the block this one replaces: those whose
    // time id this block counts too run on to their end (a march line may
    // still show the old row), the others stop.
    void refreshTimer(const Timers& old);
    // The amount gathered by now: it rises from the row's amount at
    // maxGather / interval per second while the gathering runs.
    double gatheredResource() const;
    // The bombardment cool-down; remaining 0 when none runs.
    const std::shared_ptr<TimeInfo>& bombTimInfo() const { return bombTimInfo_; }
    bool bombTimerRunning() const { return bombRunning_; }
    // Seconds of the throne's war countdown; 0 when none runs.
    int64_t getThroneRemainSeconds() const;

    // ---- plain getters ----
    int64_t GetBlockCate() const { return data_.cate; }
    int64_t GetBlockID() const { return data_.blockID; }
    const MapPoint& GetPoint() const { return data_.point; }
    double GetProgress() const { return data_.progress; }
    std::pair<int64_t, int64_t> GetLastResource() const { return data_.lastResource; }
    int64_t GetMonsterTime() const { return data_.monsterRemaining; }
    std::vector<int64_t> GetMonsterReward() const;
    const std::optional<ThroneInfo>& getThroneData() const { return data_.throneData; }
    const std::optional<FortressRecord>& getFortressID() const { return data_.fortressData; }

    // ---- owner and protection (through the other-player cache) ----
    // The owner's id and record; no record while the cache lacks it (the
    // player is then asked for once).
    std::pair<int64_t, std::shared_ptr<OtherCmd::PlayerData>> GetBlongPlayer() const;
    // The owner's city id and record, when the block names a city.
    std::pair<ObjectIdPair, std::shared_ptr<OtherCmd::CityData>> GetCityData() const;
    // The owner's alliance; 0 without owner or while the record is not cached.
    int64_t GetAllianceID() const;
    // A player's city whose city record is cached and shielded.
    bool CheckProtection() const;

    // ---- march lists ----
    const std::vector<MarchEntry>& GetOutArmyList() const { return data_.battleList; }
    const std::vector<MarchEntry>& GetArriveArmyList() const { return data_.atkList; }
    // Own leaving, then own arriving marches; with `withDeclares` the own
    // declared battles that still have time left.
    std::vector<MarchEntry> GetBattleQueue(bool withDeclares) const;
    std::vector<MarchEntry> GetThroneBattleQueue() const;
    std::vector<MarchEntry> GetFortressBattleQueue() const { return GetThroneBattleQueue(); }
    // The own marches for the army lists (kind filter, head counts), then
    // every own declared battle.
    std::vector<MarchEntry> getArmyList() const;
    std::vector<MarchEntry> getThroneArmyList() const;
    std::vector<MarchEntry> getFortressArmyList() const { return getThroneArmyList(); }

    // ---- stationed armies as march-like records ----
    std::optional<MarchEntry> GetGatherResourceData() const;
    MarchEntry BeStationedData() const;
    std::vector<MarchEntry> getThroneArmyData() const;
    std::vector<MarchEntry> getFortressArmyData() const;

    static bool isOwn(int64_t playerID);

private:
    void InitData();
    void startTimer(const std::shared_ptr<TimeInfo>& record);
    std::optional<MarchEntry> getArmyDataByCate(const MarchEntry& row) const;
    MarchEntry getDeclareData(const MarchEntry& row) const;

    BlockRow data_;
    CountdownGroup* countdown_;
    Timers timer_;
    int64_t gatherStartRemaining_ = 0;
    std::shared_ptr<TimeInfo> bombTimInfo_ = std::make_shared<TimeInfo>();
    bool bombRunning_ = false;
    bool warRunning_ = false;
};

// The head count of an army of the player's army list; 0 when not held.
int64_t armyTroopCount(int64_t armyID);

}  // namespace varo
