#pragma once
// The titan command module: the titan list, reform, skill upgrade and
// experience requests and their replies (the skill-point resets are sent
// elsewhere; their answers are read here). A titan's repair is not in this
// group: it is a troop cure of the barracks (TroopCmd).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::TaiTanCmd {

// A titan's state as the server keeps it, whole numbers but for the reform
// factors; `skills` holds {skill id, level} in the server's order.
struct TitanData {
    int64_t lv = 0;
    int64_t exp = 0;
    int64_t hpSum = 0;
    int64_t state = 0;
    int64_t reformNum = 0;
    double groundAtkBuff = 0;
    double skyAtkBuff = 0;
    double hpAtkBuff = 0;
    int64_t skillPoint = 0;
    std::vector<std::pair<int64_t, int64_t>> skills;
    bool operator==(const TitanData&) const = default;
};

// One titan in a reply to a reform, skill, reset or experience request.
struct TitanReply {
    int64_t err = 0;
    ObjectIdPair titanID;
    TitanData data;
};

struct TitanEntry {
    ObjectIdPair titanID;
    TitanData data;
};
// The player's titans (no error code travels with it).
struct TitanList {
    std::vector<TitanEntry> titanList;
};

// A purchase of experience items: the shop row and how many.
struct ExpPurchase {
    int64_t key = 0;
    int64_t num = 0;
};

// Registers the descriptor files of the key "Titan".
void registerallpbfiles();

// Carries no body at all.
void sendReqAllTaiTanData();
// Reforms the titan by one step.
void sendReqRepairTaiTan(ObjectIdPair titanID);
// Raises one skill by one level: the skill alone, no level.
void sendReqUpgradeSkill(ObjectIdPair titanID, int64_t skillID);
// `count` items from the bag (1 when not given), or with a purchase the
// purchase's number bought and used at once (no item then).
void sendReqAddTaiTanExp(ObjectIdPair titanID, ObjectIdPair propID, std::optional<ExpPurchase> purchase,
                         std::optional<int64_t> count);

std::optional<TitanList> readReqAllTaiTanData(plat::CommandMessage& message);
std::optional<TitanReply> readReqRepairTaiTan(plat::CommandMessage& message);
std::optional<TitanReply> readReqUpgradeSkill(plat::CommandMessage& message);
std::optional<TitanReply> readReqAddTaiTanExp(plat::CommandMessage& message);
std::optional<TitanReply> readReqRetTaiTanSkill(plat::CommandMessage& message);

extern const CmdReply<TitanList> TitanListBack;
extern const CmdReply<TitanReply> ReformBack;
extern const CmdReply<TitanReply> UpgradeSkillBack;
extern const CmdReply<TitanReply> AddExpBack;
extern const CmdReply<TitanReply> ResetSkillBack;
extern const CmdReply<TitanReply> BuyResetSkillBack;

}  // namespace varo::TaiTanCmd
