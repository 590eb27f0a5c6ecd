#pragma once
// The world map command module: map blocks, scouting, city moves, nearby
// searches, the throne's requests, fortresses, turrets, super resources and
// the boss. Paired send and read functions; no state.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::WorldMapCmd {

// The boss of the boss event when none is named.
inline constexpr int64_t kDefaultBossBlockID = 30900;
// The most blocks a map message may list (the block cache's bound too); a
// larger one is refused before it is decoded.
inline constexpr size_t kMostBlocks = 6000;

struct MapData {
    int64_t err = 0;
    std::vector<BlockRow> blockData;
};

struct PlayerPoints {
    std::vector<MapPoint> pointList;
};

struct MoveCity {
    int64_t err = 0;
    bool randMove = false;
    ObjectIdPair cityID;
    MapPoint target;
    MapPoint out;
};

// Scouting and the newbie tiles: an error code and a point.
struct PointReply {
    int64_t err = 0;
    MapPoint point;
};

struct ThroneReply {
    int64_t err = 0;
    TroopList npcTroopList;
    std::vector<ThroneArmyRow> throneArmyData;
    int64_t occupantKingID = 0;
    int64_t status = 0;
    std::string throneDeclaration;
    // The scouted building (`throneID`) or guardian block (`otherThroneID`);
    // 0 when the reply names none.
    int64_t throneID = 0;
    int64_t otherThroneID = 0;
};

struct TitleReply {
    int64_t err = 0;
    KeyValueList titleList;           // player id, title id
    std::optional<int64_t> taxCount;  // none when the reply carried no count
    int64_t titleID = 0;
};

struct FortressList {
    int64_t err = 0;
    std::vector<FortressRecord> fortressList;
};

struct FortressReply {
    int64_t err = 0;
    FortressRecord fortress;
    TroopList npcTroopList;
};

struct TurretList {
    int64_t err = 0;
    std::vector<BlockRow> turretList;
};

struct TurretReply {
    int64_t err = 0;
    TroopList npcTroopList;
    int64_t turretID = 0;  // 0 when the reply names none
};

struct ErrReply {
    int64_t err = 0;
};

// Registers the descriptor files of the keys "WorldMap" and "Investigate"
// (and "AllianceLogic", which holds the title and tax messages).
void registerallpbfiles();

// ---- requests ----
void sendReqMapData(const MapPoint& point);
// A centre of the map view: x and y only.
void sendReqMapDataXY(int64_t x, int64_t y);
void sendMoveCity(const ObjectIdPair& cityID, bool randMove, const std::optional<MapPoint>& target);
void sendInvestigate(const MapPoint& point, const ObjectIdPair& cityID);
void sendReqPlayerPoint();
void sendCancelAllDecBattle(int64_t declareBattleID);
void sendCreateNewResource(const ObjectIdPair& cityID);
void sendCreateNewMonster(const ObjectIdPair& cityID);
void sendGetThroneArmyInfo(int64_t throneID);
void sendGetInvestigateThroneArmyInfo(int64_t throneID, const ObjectIdPair& cityID);
void sendGetInvestigateNpcArmyInfo(int64_t blockID, const ObjectIdPair& cityID);
void sendMoveToOtherThrone(int64_t throneID, int64_t armyID, int64_t otherThroneID);
void sendLauncherBomb(const MapPoint& point);
void sendBattleNoticeUpdate(const std::string& text);
void sendReqThroneWarTitleList();
void sendConferThroneWarTitle(int64_t playerID, int64_t titleID);
void sendThroneWarTax(int64_t playerID);
void sendNearbyMonster(const MapPoint& point);
void sendNearbyResource(const MapPoint& point);
void sendAllianceRequestFortressData();
void sendFortressArmyInfo(int64_t fortressID);
void sendInvestigateFortressArmyInfo(int64_t fortressID, const ObjectIdPair& cityID);
void sendDonateFortress(int64_t fortressID, int64_t level, int64_t donateType);
void sendFortressAllPointData();
void sendBossPoint(int64_t blockID = kDefaultBossBlockID);
void sendTurretList();
void sendTurretInfoList(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);
void sendChamberRes(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);
void sendLookChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);
void sendInvestChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);

// ---- replies and pushes, by the pair they arrive on ----
extern const CmdReply<MapData> ReqMapDataBack;
extern const CmdReply<MapData> UpdateMapData;
extern const CmdReply<MoveCity> MoveCityBack;
extern const CmdReply<PointReply> InvestigateBack;
extern const CmdReply<PlayerPoints> ReqPlayerPointBack;
extern const CmdReply<ErrReply> CancelAllDecBattleBack;
extern const CmdReply<PointReply> CreateNewResourceBack;
extern const CmdReply<PointReply> CreateNewMonsterBack;
extern const CmdReply<ThroneReply> GetThroneArmyInfoBack;
extern const CmdReply<ThroneReply> MoveToOtherThroneBack;
extern const CmdReply<TitleReply> ThroneWarTitleListBack;
extern const CmdReply<TitleReply> ConferThroneWarTitleBack;
extern const CmdReply<TitleReply> ThroneWarTaxBack;
extern const CmdReply<TitleReply> LauncherBombBack;
extern const CmdReply<ThroneReply> BattleNoticeUpdateBack;
extern const CmdReply<MapData> NearbyMonsterBack;
extern const CmdReply<MapData> NearbyResourceBack;
extern const CmdReply<FortressList> AllianceRequestFortressDataBack;
extern const CmdReply<FortressReply> FortressArmyInfoBack;
extern const CmdReply<FortressReply> DonateFortressBack;
extern const CmdReply<MapData> NoticeFortressInfo;
extern const CmdReply<FortressList> FortressAllPointDataBack;
extern const CmdReply<PointReply> BossPointBack;
extern const CmdReply<TurretList> TurretListBack;
extern const CmdReply<TurretReply> CreateTurretBack;
extern const CmdReply<TurretReply> TurretInfoListBack;
extern const CmdReply<ErrReply> CreateChamberBack;
extern const CmdReply<ErrReply> ChamberResBack;
extern const CmdReply<PointReply> InvestChamberBack;

}  // namespace varo::WorldMapCmd
