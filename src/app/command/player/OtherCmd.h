#pragma once
// The other-players command module: the request for a player by id, and the
// pushes of player records and city records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/cmdbase.h"

namespace varo::OtherCmd {

// The public record of a player, as other players see it.
struct PlayerData {
    int64_t playerID = 0;
    std::string playerName;
    int64_t icon = 0;  // the avatar index
    int64_t power = 0;
    int64_t kills = 0;
    int64_t kingdom = 0;
    int64_t aid = 0;  // the alliance; 0 for none
    std::string allianceName;
    std::string allianceTay;  // the alliance's short sign
    bool InAlliance = false;
    int64_t alliancePost = 0;
    int64_t AllHeraldryTop = 0;
    int64_t AllHeraldryBottom = 0;
    int64_t vipLv = 0;
    int64_t vipBuff = 0;  // 1 while VIP is active
    int64_t marchIcon = 0;
    int64_t throneTitleID = 0;
    int64_t AllianceLoyalty = 0;
    int64_t BattleWin = 0;
    int64_t BattleLost = 0;
    int64_t AttackWin = 0;
    int64_t AttackLost = 0;
    int64_t DefenseWin = 0;
    int64_t DefenseLost = 0;
    double BattleRatio = 0;
    int64_t TroopSkilled = 0;
    int64_t TroopsLost = 0;
    int64_t CityDestroy = 0;
    int64_t CityLost = 0;
    int64_t KillMonster = 0;
};

// The public record of a player's city.
struct CityData {
    int64_t playerID = 0;
    ObjectIdPair cityID;
    std::string cityName;
    MapPoint point;
    int64_t cityLv = 0;
    int64_t surFace = 0;  // the appearance; 0: the picture of its level
    int64_t cityState = 0;
    int64_t warFree = 0;  // not 0 while the peace shield holds
    int64_t embassyMarchSize = 0;
    int64_t embassyCapacity = 0;  // the free troop room of the embassy
};

struct PersonInfo {
    int64_t err = 0;
    int64_t playerID = 0;
};
struct PlayerList {
    std::vector<PlayerData> listData;
};
struct CityList {
    std::vector<CityData> listData;
};

// Registers the descriptor files of the key "Notity".
void registerallpbfiles();

void sendGetPlayerByID(int64_t playerID);
std::optional<PersonInfo> readGetPlayerByID(plat::CommandMessage& message);
std::optional<PlayerList> readPlayerData(plat::CommandMessage& message);
std::optional<CityList> readCityData(plat::CommandMessage& message);

extern const CmdReply<PersonInfo> GetPlayerByIDBack;
extern const CmdReply<PlayerList> PlayerDataPush;
extern const CmdReply<CityList> CityDataPush;

}  // namespace varo::OtherCmd
