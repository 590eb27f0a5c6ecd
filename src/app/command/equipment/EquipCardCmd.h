#pragma once
// The equipment command module (the module "EquipCardCmd"): wearing and
// taking off equipment, inlaying and removing gems, combining gems and
// materials, crafting and breaking equipment, and the list of running
// crafts (an answer and also the server's own push).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"

namespace varo::EquipCardCmd {

// (material id, count)
using Materials = std::vector<std::pair<int64_t, int64_t>>;

struct ErrReply {
    int64_t err = 0;
};
struct MergeEquipReply {
    int64_t err = 0;
    bool isInstant = false;
    int64_t reelID = 0;
};
// One running craft.
struct MergeEntry {
    int64_t timeID = 0;
    TimeInfo timeInfo;
    int64_t reelID = 0;
    ObjectIdPair city;
    Materials item;
};
struct MergeListReply {
    std::vector<MergeEntry> mergeList;
};

// A gem removal's extras: the removal kind, and the shop id when the
// removal tool is bought on the spot.
struct GemDown {
    int64_t gemDownType = 0;
    bool buy = false;
    std::optional<int64_t> shopID;
};

// Registers the descriptor files of the key "EquipCard" (once).
void registerallpbfiles();

// Wear (hero, piece, hero slot) and inlay (piece, gem, socket).
void sendReqEquipCard(const ObjectIdPair& roleID, const ObjectIdPair& equipID, int64_t index);
// Take off, or with `down` remove a gem; absent values are not sent.
void sendReqDownEquipCard(const ObjectIdPair& roleCardID, const ObjectIdPair& equipID, int64_t index,
                          const std::optional<GemDown>& down = std::nullopt);
void sendMergeGem(int64_t gemid);
void sendMergeEquip(int64_t reelID, bool isInstant, const Materials& item);
void sendBreakEquip(const ObjectIdPair& equipid);
void sendMergeEquipList();

std::optional<ErrReply> readReqEquipCard(plat::CommandMessage& message);
std::optional<ErrReply> readReqDownEquipCard(plat::CommandMessage& message);
std::optional<ErrReply> readMergeGem(plat::CommandMessage& message);
std::optional<MergeEquipReply> readMergeEquip(plat::CommandMessage& message);
std::optional<ErrReply> readBreakEquip(plat::CommandMessage& message);
std::optional<ErrReply> readBreakData(plat::CommandMessage& message);
std::optional<MergeListReply> readMergeEquipList(plat::CommandMessage& message);

extern const CmdReply<ErrReply> ReqEquipCardBack;
extern const CmdReply<ErrReply> ReqDownEquipCardBack;
extern const CmdReply<ErrReply> MergeGemBack;
extern const CmdReply<MergeEquipReply> MergeEquipBack;
extern const CmdReply<ErrReply> BreakEquipBack;
extern const CmdReply<ErrReply> BreakDataBack;             // a push
extern const CmdReply<MergeListReply> MergeEquipListBack;  // also a push

}  // namespace varo::EquipCardCmd
