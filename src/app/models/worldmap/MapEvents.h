/*
 * Payload types for the events that the map managers hand to dispatchEvent. An event struct
 * carries its name as a compile-time constant, so the type alone picks the name it is sent under,
 * and TroopListInfo is a nameless base for the scouting results. Structs without data fields are
 * bare signals: the sender updates its own state first, and a receiver reads that state from the
 * manager. The others carry copies of rows, points and ids, except the throne block, which is
 * shared with the cache as const.
 */
#pragma once
// The view events of the world map and of the armies, sent on gViewEvent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/constant/ViewEventEnum.h"

namespace varo {

class BlockData;

namespace ViewEvents {

// ---- the block cache ----

// Map data came in: the points that hold something or just became empty.
struct WorldmapData {
    static constexpr std::string_view name = ViewEventEnum::event_worldmap_data;
    // The kingdom is already filled in. An empty tile is listed only if the cache held something
    // there before, and a point dropped by the cache bound before the announcement is taken out.
    // The list may be empty, and may name a point twice when one body carried it twice.
    std::vector<MapPoint> pointList;
};
// A march left a block's lists.
struct MarchStop {
    static constexpr std::string_view name = ViewEventEnum::event_march_stop;
    // Sent when the queue id is missing from the block's new list and also from the current city's
    // outgoing list.
    int64_t armyID = 0;
    int64_t queueID = 0;
};
// A throne building or guardian block came, before it enters the cache.
struct ThroneBlockUpdate {
    static constexpr std::string_view name = ViewEventEnum::event_throne_block_update;
    // The same object that the cache takes next, so a receiver that keeps the pointer keeps the
    // block alive after the cache has dropped it.
    std::shared_ptr<const BlockData> blockData;
};

// ---- scouting, moves, searches, the throne ----

struct InvestigateSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_investigate_success;
    MapPoint point;
};
struct MoveCity {
    static constexpr std::string_view name = ViewEventEnum::event_move_city;
    ObjectIdPair cityID;
    MapPoint point;
    MapPoint fromPoint;
};
// Troops found by scouting: the server's guards (mType NPC) or players'
// armies (mType Player).
struct TroopListInfo {
    // troopEvent fills one of the two lists and leaves the other empty. mType Player with no
    // armies means that the reply named no troops.
    int64_t mType = 0;
    KeyValueList npcTroops;
    std::vector<ThroneArmyRow> armies;
};
struct ThroneInvestSuccess : TroopListInfo {
    static constexpr std::string_view name = ViewEventEnum::event_throne_invest_success;
};
struct ThroneGetinfoSuccess {
    static constexpr std::string_view name = ViewEventEnum::event_throne_getinfo_success;
    int64_t occupantKingID = 0;
    int64_t status = 0;
};
// Also sent when scouting a fortress or a turret is refused, after the error itself was handled.
struct ThroneInvestLost {
    static constexpr std::string_view name = ViewEventEnum::event_throne_invest_lost;
};
struct ThroneTitleRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_throne_Title_refresh;
    std::optional<int64_t> titleID;
};
struct UpdateBattleNotice {
    static constexpr std::string_view name = ViewEventEnum::event_update_battle_notice;
    std::string contentStr;
};
struct FindMonsterRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_find_monster_refresh;
    std::vector<BlockRow> monsterList;
};
struct FindResourceRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_find_resource_refresh;
    std::vector<BlockRow> resourceList;
};

// ---- fortresses, turrets, the boss ----

struct IncreaseFortress {
    static constexpr std::string_view name = ViewEventEnum::event_Increase_Fortress;
    int64_t fortressID = 0;
};
struct LegionFortress {
    static constexpr std::string_view name = ViewEventEnum::event_Legion_Fortress;
    // Sent for each record of the alliance's list, and for a map row whose occupant is the
    // player's alliance.
    int64_t fortressID = 0;
};
struct AgainFortressArmy {
    static constexpr std::string_view name = ViewEventEnum::event_Again_Fortress_Army;
    int64_t fortressID = 0;
};
struct LoseFortress {
    static constexpr std::string_view name = ViewEventEnum::event_Lose_Fortress;
    int64_t fortressID = 0;
    // Taken from the incoming record. The fortress is already erased when this is sent, so
    // GetAllianceFortressData gives null for its id.
    bool isInProtected = false;
};
// Sent for a successful donation, whether or not the level rose. The values are those of the
// reply, while the kept record holds the higher of both levels.
struct GradeFortressUp {
    static constexpr std::string_view name = ViewEventEnum::event_Grade_Fortress_Up;
    int64_t curExp = 0;
    int64_t fortressID = 0;
    int64_t lv = 0;
};
struct MapFortress {
    static constexpr std::string_view name = ViewEventEnum::event_Map_Fortress;
    BlockRow blockData;
};
struct InvestigateFortressArmyInfo : TroopListInfo {
    static constexpr std::string_view name = ViewEventEnum::event_Investigate_Fortress_ArmyInfo;
    int64_t fortressID = 0;  // the fortress scouted, 0 when the reply names none
};
// Sent for an empty reply too, in which case the former list still stands.
struct FortressPoint {
    static constexpr std::string_view name = ViewEventEnum::event_fortress_point;
};
struct GetAllianceTurretList {
    static constexpr std::string_view name = ViewEventEnum::event_get_alliance_turret_list;
};
struct TurretInvestInfoRefresh : TroopListInfo {
    static constexpr std::string_view name = ViewEventEnum::event_turret_invest_info_refresh;
};
struct UpdateBossPoint {
    static constexpr std::string_view name = ViewEventEnum::event_update_boss_point;
};

// ---- armies and march skins ----

struct ArmyDataRefresh {
    static constexpr std::string_view name = ViewEventEnum::event_army_data_refresh;
};
struct MarchSpeedup {
    static constexpr std::string_view name = ViewEventEnum::event_march_speedup;
    int64_t queueID = 0;
    MarchEntry armyData;
};
struct CallbackArmy {
    static constexpr std::string_view name = ViewEventEnum::event_callback_army;
    int64_t armyID = 0;
    int64_t queueID = 0;
};
struct MarchAppearanceDataBack {
    static constexpr std::string_view name = ViewEventEnum::event_march_appearance_data_back;
};

}  // namespace ViewEvents

}  // namespace varo
