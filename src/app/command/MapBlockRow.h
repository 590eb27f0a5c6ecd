#pragma once
// The world map's records as the server sends them: a block row with the
// marches that leave it or head for it, and the throne, fortress and turret
// records it may carry. Time records are shared: the block that stores a
// row counts them down in place, and every holder reads the same value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"

namespace varo {

// (key, value) rows: item id and amount, title id and holder.
using KeyValueList = std::vector<std::pair<int64_t, int64_t>>;

// One troop kind of an army seen on the map (a guard, a stationed army).
struct TroopEntry {
    int64_t troopID = 0;
    int64_t count = 0;
    int64_t lv = 0;
    bool operator==(const TroopEntry&) const = default;
};
using TroopList = std::vector<TroopEntry>;

// The army on a block or on a march and its owner.
struct MapArmyInfo {
    int64_t armyID = 0;
    int64_t playerID = 0;
    ObjectIdPair cityID;
    bool operator==(const MapArmyInfo&) const = default;
};

// One march as a block lists it.
struct MarchEntry {
    int64_t queueID = 0;
    MapArmyInfo armyInfo;
    MapPoint out;
    MapPoint target;
    int64_t cate = 0;
    int64_t declareID = 0;
    bool beginBattle = false;  // declardData.beginBattle
    std::shared_ptr<TimeInfo> timeInfo = std::make_shared<TimeInfo>();
    int64_t peopleCount = 0;  // filled by the block from the army list
    // Stationed armies listed as marches: the throne or fortress they are in.
    int64_t throneId = 0;
    int64_t fortressID = 0;
};

// A player's army on a throne building or in a fortress.
struct ThroneArmyRow {
    int64_t playerID = 0;
    int64_t armyID = 0;
    ObjectIdPair cityID;
    TroopList troopDataList;
};

// The gathering on a resource tile.
struct GatherData {
    MapArmyInfo armyInfo;
    std::shared_ptr<TimeInfo> timeInfo = std::make_shared<TimeInfo>();
    int64_t resource = 0;
    int64_t maxGather = 0;
    MapPoint resourcePoint;
};

// The throne, a throne barracks or the throne's guardian.
struct ThroneInfo {
    int64_t throneID = 0;
    int64_t occupant = 0;
    int64_t occupantKingID = 0;
    int64_t occupantHonor = 0;
    int64_t status = 0;
    // Absent when the row carries none.
    std::shared_ptr<TimeInfo> warTimeInfo;
    std::shared_ptr<TimeInfo> addHonorTimeInfo;
    int64_t leftNWeaponCoolTime = 0;
    int64_t totalNWeaponCoolTime = 0;
    bool isCanUseNWeapon = false;
    std::vector<ThroneArmyRow> throneArmyData;
    int64_t curThroneMailCount = 0;
    std::string throneDeclaration;
};

// An alliance fortress.
struct FortressRecord {
    int64_t fortressID = 0;
    int64_t occupant = 0;
    int64_t lv = 0;
    int64_t curExp = 0;
    std::optional<MapPoint> point;
    bool isInProtected = false;
    int64_t leftProtectedTime = 0;
    std::vector<ThroneArmyRow> fortressArmyData;
};

struct TurretInfo {
    int64_t owner = 0;
    int64_t lv = 0;
    int64_t leftTime = 0;
};

// One map block.
struct BlockRow {
    int64_t cate = 0;
    int64_t blockID = 0;
    MapPoint point;
    int64_t playerID = 0;
    ObjectIdPair cityID;
    MapArmyInfo armyInfo;
    std::vector<MarchEntry> battleList;
    std::vector<MarchEntry> atkList;
    std::vector<MarchEntry> declareList;
    std::vector<MarchEntry> beDeclareList;
    std::optional<GatherData> gatherData;
    std::pair<int64_t, int64_t> lastResource;  // resource id, amount left
    double progress = 0;
    KeyValueList reward;
    int64_t monsterRemaining = 0;  // timeInfo.remaining of a timed monster
    std::optional<ThroneInfo> throneData;
    std::optional<FortressRecord> fortressData;
    std::optional<TurretInfo> turretData;
};

}  // namespace varo
