#pragma once
// The troop command module: training, dismissal, healing, a titan's repair,
// unlocking or upgrading a troop kind, intensifying it and resetting that,
// the lists of running trainings and healings, and the server's pushes when
// one ends or the troop counts change. Every reply reports only its error
// code; the new state always comes by push.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"
#include "app/command/troops/TroopData.h"

namespace varo::TroopCmd {

// The answer to a request: 0 is success.
struct ErrReply {
    int64_t err = 0;
};

// One running training of troops or traps; `timeID` is the id of its record.
struct ProductQueue {
    int64_t timeID = 0;
    TroopAmounts troop;
    TimeInfo timeInfo;
    ObjectIdPair city;
};
struct ProductList {
    std::vector<ProductQueue> troopProductList;
};
struct ProductFinish {
    int64_t timeID = 0;
};

// One running healing or titan repair.
struct CureQueue {
    TimeInfo timeInfo;
    TroopAmounts troop;
    ObjectIdPair city;
};
struct CureList {
    std::vector<CureQueue> cureTroopList;
};
struct CureFinish {
    TimeInfo timeInfo;
};

// The troop centre of one city: its troops by state and its armies.
struct TroopCenter {
    ObjectIdPair cityID;
    std::vector<TroopStateGroup> troopData;
    std::vector<CityArmy> armyList;
};

// Registers the descriptor files of the key "Troop" (once per run).
void registerallpbfiles();

void sendReqTroopProduct(const TroopAmounts& troop, const ObjectIdPair& city, int64_t productionMode);
void sendReqProductInfo();
void sendCureTroop(const TroopAmounts& troop, const ObjectIdPair& city, int64_t productionMode);
void sendRepairTaiTan(const TroopAmounts& troop, const ObjectIdPair& city, int64_t productionMode,
                      const ObjectIdPair& titanID, int64_t titanLv);
void sendReqCureList();
// Unlocks a locked troop kind or upgrades an unlocked one.
void sendUnlockTroop(int64_t troopID);
void intensiveTroop(int64_t troopID, bool isAuto, int64_t count);
void resetIntensiveTroop(int64_t troopID);
void sendDismissTroop(const TroopAmounts& troop, const ObjectIdPair& city);

std::optional<ErrReply> readReqTroopProduct(plat::CommandMessage& message);
std::optional<ProductList> readReqProductInfo(plat::CommandMessage& message);
std::optional<ProductFinish> readTroopProductFinish(plat::CommandMessage& message);
std::optional<ErrReply> readCureTroop(plat::CommandMessage& message);
std::optional<CureFinish> readCureTroopFinish(plat::CommandMessage& message);
std::optional<CureList> readReqCureList(plat::CommandMessage& message);
std::optional<ErrReply> readUnlockTroop(plat::CommandMessage& message);
std::optional<ErrReply> readUseIntensiveItemPB(plat::CommandMessage& message);
std::optional<ErrReply> readDismissTroop(plat::CommandMessage& message);
std::optional<TroopCenter> readUpdateTroopData(plat::CommandMessage& message);

extern const CmdReply<ErrReply> ProductTroopBack;
extern const CmdReply<ProductList> ProductInfoBack;
extern const CmdReply<ProductFinish> ProductFinishPush;
extern const CmdReply<ErrReply> CureTroopBack;  // healing and titan repair
extern const CmdReply<CureFinish> CureFinishPush;
extern const CmdReply<CureList> CureListBack;
extern const CmdReply<ErrReply> UnlockTroopBack;
extern const CmdReply<ErrReply> IntensiveTroopBack;
extern const CmdReply<ErrReply> ResetIntensiveTroopBack;
extern const CmdReply<ErrReply> DismissTroopBack;
extern const CmdReply<TroopCenter> UpdateTroopCenterPush;

}  // namespace varo::TroopCmd
