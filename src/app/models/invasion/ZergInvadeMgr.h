#pragma once
// The alliance invasion: the event's state and countdown, the points and
// reward tiers, and the wave record with its own countdown. The server
// decides every state; an announced event asks for its data again when its
// countdown ends.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/invasion/ZergInvadeCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/Record.h"

namespace varo {

class TimerItem;

class ZergInvadeMgr : public Manager, public WithModuleEvent {
public:
    static constexpr int64_t kFirstWaveID = 30600, kWaves = 25;

    // ---- named events (addEventListener) ----
    // The event's data came in, or a wave record without error.
    struct Refreshed {
        static constexpr std::string_view name = ViewEventEnum::event_zerg_invade_refresh;
    };

    explicit ZergInvadeMgr(const plat::Record& properties);
    ~ZergInvadeMgr() override;
    void Refresh() override;

    void RequestZergInvadeData();
    void RequestOpenZergInvade();
    void RequestZergBattleData();

    int64_t getActivityStatus() const { return status_; }
    int64_t getActivityRemainSeconds() const { return timeLeft_ ? *timeLeft_ : 0; }
    int64_t getWavenumberRemainSeconds() const { return readyTimeInfo_ ? readyTimeInfo_->remaining : 0; }
    int64_t getWaveStage() const { return stage_; }
    int64_t getWaveIndex() const { return index_; }
    const std::vector<ZergInvadeCmd::Prize>& getPintReachReward() const { return claimPrize_; }
    int64_t getPersonalPoints() const { return activationPlayer_; }
    int64_t getAlliancePoints() const { return activationAlliance_; }
    bool isPlayerFinish() const { return playerIsFinish_; }
    bool isWin() const { return isWin_; }
    int64_t getZergInvadeActID() const { return actID_; }
    const std::vector<int64_t>& getZergInvadeAllWaveID() const { return waveIDs_; }
    bool isZergInvadeMonsterID(int64_t id) const { return id >= kFirstWaveID && id < kFirstWaveID + kWaves; }
    // The object that names wave n (from 1).
    static int64_t waveObject(int64_t n) { return kFirstWaveID - 1 + n; }

    // Replies as the connection hands them (public for tests that feed them).
    void ZergDataRsp(const ZergInvadeCmd::ZergTask& reply);
    void OpenZergRsp(const ZergInvadeCmd::ZergTask& reply);
    void ZergBattleRsp(const ZergInvadeCmd::BattleData& reply);

private:
    void stopTimers();

    int64_t status_ = 0;
    std::shared_ptr<int64_t> timeLeft_;
    int64_t activationAlliance_ = 0, activationPlayer_ = 0, actID_ = 0;
    std::vector<ZergInvadeCmd::Prize> claimPrize_;
    int64_t stage_ = 0, index_ = 0;
    std::shared_ptr<TimeInfo> readyTimeInfo_;
    bool playerIsFinish_ = false, isWin_ = false;
    std::vector<int64_t> waveIDs_;
    std::unique_ptr<TimerItem> timer_, waveTimer_;
};

}  // namespace varo
