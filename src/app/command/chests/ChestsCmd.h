#pragma once
// The chest and M-VIP command module: the player's chests and the
// operations on them (open, activate, open at once, discard, buy the sixth
// slot), and the M-VIP event's data and the purchase of a level's pack. An
// operation's reply carries only its error code: what changed arrives as
// the next data reply.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"

namespace plat {
class CommandMessage;
}

namespace varo::ChestsCmd {

// A goods id and an amount.
struct Pair {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const Pair&) const = default;
};

struct DropChest {
    int64_t chestID = 0;  // 0: an empty slot
    int64_t countdown = 0;
    bool isActivate = false;
    bool isUnlock = false;
    int64_t lockState = 0;  // 1: a VIP level opens it, 2: diamonds buy it
    bool operator==(const DropChest&) const = default;
};

struct TempChest {
    int64_t chestID = 0;
    int64_t countdown = 0;
    bool operator==(const TempChest&) const = default;
};

struct ChestData {
    int64_t freeCountDown = 0;
    int64_t freeChestNum = 0;
    int64_t coolingCountDown = 0;
    int64_t integralChest = 0;
    int64_t integralChestNum = 0;
    std::vector<DropChest> DropChestList;
    std::vector<TempChest> tempChestList;
};

// The answer of a chest or an M-VIP operation.
struct Operated {
    int64_t err = 0;
};

struct Benefit {
    int64_t addPropertyID = 0;
    double value = 0;  // a fraction: 0.05 is 5 %
};

struct MvipLevel {
    int64_t lv = 0;
    int64_t exp = 0;
    std::vector<Pair> cond;  // the pack's price: the last pair counts
    std::vector<Pair> reward;
    std::vector<Benefit> benefit;
};

struct MvipTier {
    int64_t exp = 0;
    std::vector<Pair> reward;
};

struct MvipRankTier {
    int64_t rankMax = 0;
    std::vector<Pair> reward;
};

struct MvipTime {
    int64_t remaining = 0;
    std::string beginTime, endTime;
};

struct MvipData {
    int64_t id = 0;
    bool open = false;
    int64_t lv = 0;
    int64_t exp = 0;
    MvipTime timeInfo;
    std::vector<MvipLevel> mvipLevelList;
    std::vector<int64_t> gotLevelRewardList;
    std::vector<MvipTier> mvipEndedRewardList;
    std::vector<MvipRankTier> mvipRankRewardList;
};

// Registers the descriptor list "Chests".
void registerallpbfiles();

void sendChestsData();
// The operations that name no slot (the free box, the point box).
void sendGetSystemChests(int64_t kind);
// The operations on a slot or a place: `index` is its number less one.
void sendGetUserChests(int64_t kind, int64_t index);
void sendRequestMVipData();
void sendMVipOpreate(int64_t type, int64_t level);

std::optional<ChestData> readChestsData(plat::CommandMessage& message);
std::optional<Operated> readGetChests(plat::CommandMessage& message);
std::optional<MvipData> readRequestMVipData(plat::CommandMessage& message);
std::optional<Operated> readMVipOpreate(plat::CommandMessage& message);

extern const CmdReply<ChestData> ChestsDataBack;
extern const CmdReply<Operated> ChestOperateBack;
extern const CmdReply<MvipData> MVipDataBack;
extern const CmdReply<Operated> MVipOperateBack;

}  // namespace varo::ChestsCmd
