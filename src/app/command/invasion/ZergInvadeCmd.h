#pragma once
// The alliance invasion's command module: the event's data, the open
// request, and the wave record.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::ZergInvadeCmd {

struct Goods {
    int64_t key = 0;
    int64_t value = 0;
};

struct Prize {
    int64_t activationAlliance = 0;
    int64_t activationPlayer = 0;
    std::vector<Goods> reward;
    bool IsClaimed = false;
};

// The event's data; an open reply carries `error` alone.
struct ZergTask {
    int64_t error = 0;
    int64_t status = 0;  // WholeDefine::ZergInvadeState
    int64_t remainingTime = 0;
    int64_t activationAlliance = 0;
    int64_t activationPlayer = 0;
    std::vector<Prize> claimPrize;
    int64_t actID = 0;
};

struct BattleData {
    int64_t stage = 0;
    int64_t index = 0;
    TimeInfo readyTimeInfo;
    bool isWin = false;
};

// Registers the descriptor files of the key "ZergTask".
void registerallpbfiles();
void sendRequestZergData();
void sendRequestOpenZerg();
void sendZergInvadeTimesState();
std::optional<ZergTask> readZergTaskPB(plat::CommandMessage& message);
std::optional<BattleData> readZergBattleDataPB(plat::CommandMessage& message);

extern const CmdReply<ZergTask> ZergDataBack;
extern const CmdReply<ZergTask> OpenZergBack;
extern const CmdReply<BattleData> ZergBattleBack;

}  // namespace varo::ZergInvadeCmd
