#pragma once
// The city command module: the building, rename, prison, bunker and cabinet
// requests of the city, the titan tech-card equip request whose slots the
// city keeps, and the replies and pushes the city manager hears.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"
#include "platform/core/RecordFwd.h"

namespace varo::CityCmd {

// A resource id or troop id with an amount.
struct Amount {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const Amount&) const = default;
};
using AmountList = std::vector<Amount>;

// Where a block stands; a building's `x` is the slot tag of the city ground.
using BlockPos = MapPoint;

// A city's block on the kingdom map, or a building's block in its city.
struct MapBlock {
    BlockPos posInfo;
    int64_t lv = 0;
    int64_t blockState = 0;  // StateDefine::BlockState
    bool operator==(const MapBlock&) const = default;
};

// A turret's hit points and its repair queue.
struct BatteryData {
    int64_t buildHp = 0;
    TimeInfo repairTime;
    bool operator==(const BatteryData&) const = default;
};

// One building: its whole state in a city load or a push entry, its error
// code in a reply.
struct BuildingData {
    ObjectIdPair buildingID;
    MapBlock mapBlock;
    TimeInfo timeInfo;
    AmountList resource;                     // the stored output
    std::optional<BatteryData> batteryData;  // only when the entry carries it
    int64_t productionMode = 0;
    std::string operation;  // in a push: "ADD", "CHANGE" or "REMOVE"
    int64_t err = 0;
    bool operator==(const BuildingData&) const = default;
};

struct Prisoner {
    int64_t index = 0;  // what the requests name the prisoner by
    ObjectIdPair heroID;
    int64_t playerID = 0;
    int64_t heroLv = 0;
    int64_t blackmail = 0;
    int64_t blackmailNum = 0;
    TimeInfo executedTime;  // until the prisoner may be executed
    TimeInfo releaseTime;   // until the prisoner goes free
    bool operator==(const Prisoner&) const = default;
};

struct PrisonData {
    TimeInfo timeInfo;  // the execution bonus, running while time is left
    std::vector<Prisoner> prisonData;
    bool operator==(const PrisonData&) const = default;
};

struct TroopCount {
    int64_t troopID = 0;
    int64_t count = 0;
    int64_t lv = 0;
    bool operator==(const TroopCount&) const = default;
};
// The troops of a city in one state (StateDefine::TroopState).
struct TroopStateGroup {
    int64_t state = 0;
    std::vector<TroopCount> troopData;
    bool operator==(const TroopStateGroup&) const = default;
};

struct CityPosition {
    int64_t position = 0;  // WholeDefine::City_Position
    std::vector<ObjectIdPair> heroID;
    bool operator==(const CityPosition&) const = default;
};

// A city: as the store house hands it over, and as the building, state and
// prison pushes carry it.
struct CityData {
    ObjectIdPair cityID;
    MapBlock mapBlock;
    std::vector<BuildingData> BuildingList;
    PrisonData prisonData;
    std::vector<TroopStateGroup> troopData;
    AmountList resourceList;  // of cityResource
    std::vector<CityPosition> positionList;
    bool operator==(const CityData&) const = default;
};

struct CityResource {
    ObjectIdPair cityID;
    AmountList resourceList;
};
// A resource push: new totals per city and what was just gained.
struct CityDataList {
    std::vector<CityResource> cityDataList;
    AmountList addResourceList;
};

struct NameReply {
    ObjectIdPair objectID;
    std::string nameStr;
    int64_t err = 0;
};

struct PrisonReply {
    int64_t index = 0;
    ObjectIdPair cityID;
    int64_t err = 0;
};

struct BunkerData {
    ObjectIdPair cityID;
    int64_t err = 0;
    TimeInfo timeInfo;  // the protection's time record
    AmountList troopList;
};

struct CabinetSingle {
    int64_t cabinetID = 0;
    ObjectIdPair heroID;
    int64_t err = 0;
    bool operator==(const CabinetSingle&) const = default;
};

struct CardSlot {
    int64_t slotID = 0;
    ObjectIdPair cardID;
    bool operator==(const CardSlot&) const = default;
};

struct CabinetData {
    std::vector<CabinetSingle> cabinet;
    std::vector<CardSlot> equipList;
};

struct TitanTechCardEquip {
    int64_t type = 0;  // 0 equip, 1 take off
    ObjectIdPair targetID;
    ObjectIdPair cardID;
    int64_t slotID = 0;
    int64_t err = 0;
};

// A decoded city record; the store house's read function uses it for the
// cities in its entries.
CityData cityDataOf(const plat::Record& city);

// Registers the descriptor files of the key "citybuilding" (each once).
void registerallpbfiles();

void sendCreateBuilding(int64_t type, int64_t tag, int64_t mode);
void sendUpgradeBuilding(int64_t type, int64_t instance, int64_t mode);
void sendDemolishBuilding(int64_t type, int64_t instance, int64_t mode);
void sendSpeedUpByVip(int64_t type, int64_t instance);
void sendGetBuildingResource(int64_t type, int64_t instance);
void sendChangeCityName(ObjectIdPair cityID, const std::string& name);
void sendReleaseHero(ObjectIdPair cityID, int64_t index);
void sendExecuteHero(ObjectIdPair cityID, int64_t index);
// `resources` is left out of the body when not given.
void sendProtectTroop(ObjectIdPair cityID, int64_t option, const AmountList& troops,
                      const std::optional<AmountList>& resources = std::nullopt);
void sendGetProtectTroopData(ObjectIdPair cityID);
void sendAppointmentCabinet(int64_t post, ObjectIdPair heroID);
void sendCanleCabine(int64_t post, ObjectIdPair heroID);
void sendCabinetData();
void sendUnlockCabinet(int64_t post, ObjectIdPair heroID);
void sendTaitanTech(int64_t operation, ObjectIdPair cityID, ObjectIdPair cardID, int64_t slot);
// Asks to unlock the locked area of building slots `index` (from 1); the
// reply and the push of the locked tags are the turret manager's.
void sendUnlockTagArea(int64_t index);

// One building entry of the record form a building body decodes to (the
// demo-city table holds its rows in the same form).
BuildingData buildingOfRecord(const plat::Record& entry);
std::optional<BuildingData> readCreateBuilding(plat::CommandMessage& message);
std::optional<BuildingData> readUpgradeBuilding(plat::CommandMessage& message);
std::optional<BuildingData> readDemolishBuilding(plat::CommandMessage& message);
std::optional<BuildingData> readSpeedUpByVip(plat::CommandMessage& message);
std::optional<CityData> readUpdateBuildingData(plat::CommandMessage& message);
std::optional<CityData> readUpdateCityState(plat::CommandMessage& message);
std::optional<CityData> readUpdatePrisonData(plat::CommandMessage& message);
std::optional<CityDataList> readUpdateCityResource(plat::CommandMessage& message);
std::optional<NameReply> readChangeCityName(plat::CommandMessage& message);
std::optional<PrisonReply> readReleaseHero(plat::CommandMessage& message);
std::optional<PrisonReply> readExecuteHero(plat::CommandMessage& message);
std::optional<BunkerData> readProtectTroopData(plat::CommandMessage& message);
std::optional<CabinetSingle> readAppointmentCabinet(plat::CommandMessage& message);
std::optional<CabinetSingle> readCanleCabine(plat::CommandMessage& message);
std::optional<CabinetData> readCabinetData(plat::CommandMessage& message);
std::optional<CabinetSingle> readUnlockCabinet(plat::CommandMessage& message);
std::optional<TitanTechCardEquip> readTaitanTech(plat::CommandMessage& message);

extern const CmdReply<BuildingData> CreateBuildingBack;
extern const CmdReply<BuildingData> UpgradeBuildingBack;
extern const CmdReply<BuildingData> DemolishBuildingBack;
extern const CmdReply<CityData> UpdateBuildingData;
extern const CmdReply<CityDataList> UpdateCityResourceData;
extern const CmdReply<NameReply> ChangeCityNameBack;
extern const CmdReply<PrisonReply> ReleaseHeroBack;
extern const CmdReply<PrisonReply> ExecutedHeroBack;
extern const CmdReply<CityData> UpdatePrisonData;
extern const CmdReply<BuildingData> SpeedUpByVipBack;
extern const CmdReply<CityData> UpdateCityState;
extern const CmdReply<BuildingData> CollectGoldBack;
extern const CmdReply<BunkerData> RequestProtectTroopBack;
extern const CmdReply<BunkerData> GetProtectTroopBack;
extern const CmdReply<CabinetSingle> AppointmentCabinetBack;
extern const CmdReply<CabinetSingle> CancelCabinetBack;
extern const CmdReply<CabinetData> RequestCabinetDataBack;
extern const CmdReply<CabinetSingle> UnlockCabinetBack;
extern const CmdReply<TitanTechCardEquip> TitanTechCardEquipBack;

}  // namespace varo::CityCmd
