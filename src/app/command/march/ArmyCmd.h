#pragma once
// The army command module: marches, rallies, the army list, speed-ups,
// recalls, trade marches and the battle record pushed after a fight.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/battle/BattleRecordData.h"
#include "app/command/cmdbase.h"
#include "app/command/march/ArmyData.h"

namespace varo::ArmyCmd {

struct ArmyList {
    std::vector<ArmyData> armyList;
};

struct ErrReply {
    int64_t err = 0;
};

struct SpeedUpBack {
    int64_t err = 0;
    int64_t queueID = 0;
    MarchEntry armyData;
};

struct BackCityBack {
    int64_t err = 0;
    int64_t armyID = 0;
    int64_t queueID = 0;
};

// The battle record pushed after a fight (the older form: one record).
using BattleRecord = BattleRecordList;

// What a march carries; each field left empty stays out of the message.
struct March {
    std::optional<ObjectIdPair> heroID;
    KeyValueList troop;
    std::optional<MapPoint> targetPos;
    int64_t cate = 0;
    std::optional<int64_t> playerID;
    std::optional<ObjectIdPair> cityID;
    KeyValueList resource;
    std::optional<int64_t> declareID;
    std::optional<ObjectIdPair> titanID;
};

// Registers the descriptor files of the key "Army".
void registerallpbfiles();

void sendRequertToBattle(const March& march);
void sendRequertAllianceDecBattle(const std::optional<ObjectIdPair>& heroID, const KeyValueList& troop,
                                  const MapPoint& atkPos, const MapPoint& defPos, int64_t time,
                                  const std::optional<ObjectIdPair>& titanID);
void sendRequestArmyList();
void sendQueueSpeedUp(int64_t armyID, int64_t queueID, int64_t itemID, bool isbuy, std::optional<int64_t> shopID);
void sendBackCityArmy(int64_t armyID);
void sendRequertBusiness(const MapPoint& targetPos, int64_t playerID, const KeyValueList& resource, int64_t cate);

std::optional<ArmyList> readRequestArmyList(plat::CommandMessage& message);

extern const CmdReply<ErrReply> ReqToBattleBack;
extern const CmdReply<ErrReply> DeclareBattleBack;
extern const CmdReply<ArmyList> RequestArmyListBack;
extern const CmdReply<ArmyData> AddArmy;
extern const CmdReply<ArmyData> BackCityArmy;
extern const CmdReply<SpeedUpBack> QueueSpeedUpBack;
extern const CmdReply<BackCityBack> BackCityArmyBack;
extern const CmdReply<ErrReply> BusinessBack;
extern const CmdReply<BattleRecord> FightRecordBack;

}  // namespace varo::ArmyCmd
