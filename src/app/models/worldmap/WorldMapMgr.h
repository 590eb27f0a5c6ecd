#pragma once
// The client's cache of the world map: the blocks the server listed around
// the points asked for, the player's own points, the rule that turns the
// map view's centre into requests, and the march lists the army screens and
// the time queues read. Beside it the requests of scouting, city moves,
// nearby searches and the throne (WorldMapRequests.cpp), and the fortress,
// turret and boss data (WorldMapFortress.cpp). Its first load is complete
// when both the blocks around the player's city and the player's points
// are in. A large body is stored over several frames, at most
// kBlocksPerFrame rows a frame, the newest body first.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Manager.h"
#include "app/command/MapBlockRow.h"
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/Svrconn.h"
#include "app/command/worldmap/WorldMapCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/general/TimerItem.h"
#include "app/models/queue/CountdownGroup.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/worldmap/BlockData.h"
#include "platform/core/RecordFwd.h"

namespace varo {

class WorldMapMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // A block was stored at `point`.
    struct BlockChanged {
        std::string type;  // "CHANGE"
        MapPoint point;
    };

    // The rows of map data stored in one frame: a body of 9,400 blocks then
    // takes some 30 frames, none of which goes past its budget.
    static constexpr size_t kBlocksPerFrame = 300;
    // The rows that may wait to be stored: past them, the oldest bodies'
    // rest goes (a flood handed in faster than it is stored would otherwise
    // wait whole, decoded). Three full bodies at once still wait whole.
    static constexpr size_t kMostWaitingRows = 4 * WorldMapCmd::kMostBlocks;

    // ---- named events (addEventListener) ----
    // A result window's request was answered (the throne-war tax): `errStr` is
    // the text to show; `succeeded` closes the window instead.
    struct TaxBackRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_tax_back_refresh;
        std::string errStr;
        bool succeeded = false;
    };
    // ---- map news (addEventListener) ----
    // Map data came in: the points that hold something or just became empty.
    struct WorldmapData {
        static constexpr std::string_view name = ViewEventEnum::event_worldmap_data;
        std::vector<MapPoint> pointList;
    };
    // A march left a block's lists.
    struct MarchStop {
        static constexpr std::string_view name = ViewEventEnum::event_march_stop;
        int64_t armyID = 0;
        int64_t queueID = 0;
    };
    // A throne building or guardian block came, before it enters the cache.
    struct ThroneBlockUpdate {
        static constexpr std::string_view name = ViewEventEnum::event_throne_block_update;
        std::shared_ptr<const BlockData> blockData;
    };
    // A scouting of `point` was answered.
    struct InvestigateSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_investigate_success;
        MapPoint point;
    };
    // The city `cityID` moved from `fromPoint` to `point`.
    struct MoveCity {
        static constexpr std::string_view name = ViewEventEnum::event_move_city;
        ObjectIdPair cityID;
        MapPoint point;
        MapPoint fromPoint;
    };
    // Troops found by scouting: the server's guards (mType NPC) or players'
    // armies (mType Player).
    struct TroopListInfo {
        int64_t mType = 0;
        TroopList npcTroops;
        std::vector<ThroneArmyRow> armies;
    };
    // A throne's scouting or garrison was answered: `throneID` the building
    // or guardian block the reply names, 0 when it names none.
    struct ThroneInvestSuccess : TroopListInfo {
        static constexpr std::string_view name = ViewEventEnum::event_throne_invest_success;
        int64_t throneID = 0;
    };
    // A throne's holder and state came in.
    struct ThroneGetinfoSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_throne_getinfo_success;
        int64_t occupantKingID = 0;
        int64_t status = 0;
    };
    // A scouting of a throne, fortress or turret was refused.
    struct ThroneInvestLost {
        static constexpr std::string_view name = ViewEventEnum::event_throne_invest_lost;
    };
    // The throne-war titles changed (`titleID`: the one conferred, -1 when
    // the list came in, none when the war has no winner).
    struct ThroneTitleRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_throne_Title_refresh;
        std::optional<int64_t> titleID;
    };
    // The throne-war declaration text was saved.
    struct UpdateBattleNotice {
        static constexpr std::string_view name = ViewEventEnum::event_update_battle_notice;
        std::string contentStr;
    };
    // The nearby monsters search was answered.
    struct FindMonsterRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_find_monster_refresh;
        std::vector<BlockRow> monsterList;
    };
    // The nearby resources search was answered.
    struct FindResourceRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_find_resource_refresh;
        std::vector<BlockRow> resourceList;
    };
    // The own alliance gained a fortress.
    struct IncreaseFortress {
        static constexpr std::string_view name = ViewEventEnum::event_Increase_Fortress;
        int64_t fortressID = 0;
    };
    // A fortress of the own alliance was listed or changed.
    struct LegionFortress {
        static constexpr std::string_view name = ViewEventEnum::event_Legion_Fortress;
        int64_t fortressID = 0;
    };
    // A fortress's garrison changed.
    struct AgainFortressArmy {
        static constexpr std::string_view name = ViewEventEnum::event_Again_Fortress_Army;
        int64_t fortressID = 0;
    };
    // The own alliance lost a fortress.
    struct LoseFortress {
        static constexpr std::string_view name = ViewEventEnum::event_Lose_Fortress;
        int64_t fortressID = 0;
        bool isInProtected = false;
    };
    // A fortress rose in experience or level.
    struct GradeFortressUp {
        static constexpr std::string_view name = ViewEventEnum::event_Grade_Fortress_Up;
        int64_t curExp = 0;
        int64_t fortressID = 0;
        int64_t lv = 0;
    };
    // A fortress block came with the map data.
    struct MapFortress {
        static constexpr std::string_view name = ViewEventEnum::event_Map_Fortress;
        BlockRow blockData;
    };
    // A fortress's scouting was answered.
    struct InvestigateFortressArmyInfo : TroopListInfo {
        static constexpr std::string_view name = ViewEventEnum::event_Investigate_Fortress_ArmyInfo;
        int64_t fortressID = 0;  // the fortress scouted, 0 when the reply names none
    };
    // The fortresses' points came in (the mini map marks them).
    struct FortressPoint {
        static constexpr std::string_view name = ViewEventEnum::event_fortress_point;
    };
    // The own alliance's turret list came in.
    struct GetAllianceTurretList {
        static constexpr std::string_view name = ViewEventEnum::event_get_alliance_turret_list;
    };
    // A turret's scouting was answered (`turretID` 0 when the reply names none).
    struct TurretInvestInfoRefresh : TroopListInfo {
        static constexpr std::string_view name = ViewEventEnum::event_turret_invest_info_refresh;
        int64_t turretID = 0;
    };
    // The world boss's point came in.
    struct UpdateBossPoint {
        static constexpr std::string_view name = ViewEventEnum::event_update_boss_point;
    };

    explicit WorldMapMgr(const plat::Record& properties);

    // The cache holds at most this many blocks: past it, the blocks
    // farthest from the view (or from the city) go, never the drawing
    // window nor the player's and the kingdom's marked places. A map
    // message of more blocks is not decoded at all.
    static constexpr size_t kBlockCap = WorldMapCmd::kMostBlocks;

    // ---- life cycle ----
    // The first requests: the blocks around the current city, then the
    // player's points.
    void Init();
    // Stops every block's countdowns, asks for the own alliance's fortress
    // list and empties the state of the map, the searches and the
    // fortresses. The listeners stay: the screens that hold them outlive a
    // new game start.
    void clearData() override;
    void Refresh() override { clearData(); }
    void StopAllTimer();

    // ---- lookups ----
    static std::string GetPosKey(const MapPoint& point);
    // Fills in the player's kingdom where the point has none (the caller's
    // point changes), then the cached block, or nothing.
    std::shared_ptr<BlockData> GetPointData(MapPoint& point) const;
    std::shared_ptr<BlockData> GetPointData(const MapPoint& point) const {
        MapPoint p = point;
        return GetPointData(p);
    }
    // The cached points within twice the view's extent of the centre.
    std::vector<MapPoint> GetCenterPointMapData() const;
    bool CheckInVisible(const MapPoint&) const { return true; }
    bool checkCurCity(const MapPoint& point) const;
    std::optional<MapPoint> GetCurrentCityPoint() const;
    std::optional<MapPoint> getThronePos(int64_t throneId) const;
    std::map<std::string, int64_t> getAllThornePoint() const;
    size_t blockCount() const { return mapdata_.size(); }
    // Rows of map bodies taken in but not stored yet.
    size_t pendingBlocks() const;

    // ---- requests ----
    // The map view's centre tile ({x, y}); asks for the blocks around it
    // when it lies more than half a view from the centre last asked for.
    void SetCenterPoint(const MapPoint& point);
    void RemoveCenterPoint();
    bool CheckNeedRequest() const;
    void ReqMapData(const MapPoint& point);
    void ReqPlayerPoint();
    void RemoveBlockData(const std::string& key);

    // ---- the player's points and marches ----
    const std::vector<MapPoint>& GetPlayerPointList() const { return pointList_; }
    std::vector<MarchEntry> GetCityBattleQueue(const ObjectIdPair& cityID) const;
    // Every march and stationed army of the player, highest army id first.
    std::vector<MarchEntry> GetArmyList() const;
    void GetPointArmyData(std::vector<MarchEntry>& list) const;
    std::vector<std::vector<MarchEntry>> GetAllArmyListFromThrone() const;
    std::map<int64_t, std::vector<int64_t>> GetThroneArmyIdList();
    std::vector<MarchEntry> getCurCityOutPutArmyList() const;
    // The own marches of the current city (queue type 6) in the server's
    // order, each with its city, category, target and army.
    TimeQueueBook& marchQueues() { return marches_; }
    // Counts down a march record that came outside the map data (a
    // speed-up's answer).
    void startMarchCountdown(const MarchEntry& march);

    // ---- scouting, moves, searches, the throne (WorldMapRequests.cpp) ----
    // Whether the scouting research is done, so that a plain tile may be
    // scouted.
    bool CheckCanInvestigate() const;
    void ReqInvestigate(const MapPoint& point);
    void ReqGetInvestigateThroneArmyInfo(int64_t throneID);
    void ReqGetInvestigateNpcArmyInfo(int64_t blockID);
    void ReqGetThroneArmyInfo(int64_t throneID);
    const std::vector<TroopList>& getThroneArmyInfo() const { return throneArmyList_; }
    // The last answered scouting of each kind, with its owners and the object
    // it names; none before the first answer.
    const std::optional<ThroneInvestSuccess>& scoutedThrone() const { return scoutedThrone_; }
    const std::optional<InvestigateFortressArmyInfo>& scoutedFortress() const { return scoutedFortress_; }
    const std::optional<TurretInvestInfoRefresh>& scoutedTurret() const { return scoutedTurret_; }
    bool isThroneInvest() const { return flagInfo_; }
    void ReqMoveToOtherThrone(int64_t throneID, int64_t armyID, int64_t otherThroneID);
    void ReqMoveCity(const ObjectIdPair& cityID, const MapPoint& point);
    void ReqRandomMoveCity(const ObjectIdPair& cityID);
    void ReqNearbyMonster(const MapPoint& point, int64_t kind);
    void ReqNearbyResource(const MapPoint& point, int64_t kind);
    std::vector<BlockRow> getMonsterList();
    std::vector<BlockRow> getResourceList();
    const std::vector<BlockRow>& getRefeshCreepsBlockData() const { return findCreepsBlockData_; }
    const std::vector<BlockRow>& getRefeshResBlockData() const { return findResBlockData_; }
    int64_t getMonsterRefreshTime() const { return techTimerMonster_ ? techTimerMonster_->remaining() : 0; }
    int64_t getResourceRefreshTime() const { return techTimerResource_ ? techTimerResource_->remaining() : 0; }
    void refreshMonsterList(const BlockRow& row);
    void refreshResList(const BlockRow& row);
    const std::optional<MapPoint>& getCreateResourcePoint() const { return createResourcePoint_; }
    const std::optional<MapPoint>& getCreateMonsterPoint() const { return createMonsterPoint_; }
    void ReqCancelAllDecBattle(int64_t declareID);
    void ReqThroneWarTitleList();
    void ReqConferThroneWarTitle(int64_t playerID, int64_t titleID);
    void ReqThroneWarTax(int64_t playerID);
    // The declaration is cut to its first 300 characters (code points).
    void ReqBattleNoticeUpdate(const std::string& text);
    const KeyValueList& getTitleListData() const { return titlelist_; }
    std::optional<int64_t> getPlayerIdByTitle(int64_t titleID) const;
    // The holder's name from the other-player cache (asked for when missing).
    std::optional<std::string> getPlayerNameByTitleID(int64_t titleID) const;
    // The last reply's count; 10 when that reply carried none.
    int64_t getThroneTaxCount() const { return taxCount_.value_or(10); }
    void updateThroneDataDeclartion(const std::string& text);
    void updateThroneDataMailCount();
    void setCurThronePointRecord(const MapPoint& point) { thronePoint_ = point; }
    void ReqLauncherBomb(const MapPoint& point);
    void setCurPositionRecord(const MapPoint& point) { posPoint_ = point; }
    const std::optional<MapPoint>& getCurPositionRecord() const { return posPoint_; }

    // ---- fortresses, turrets, super resources, the boss (WorldMapFortress.cpp) ----
    void ReqAllianceRequestFortressData();
    void removeFortressList() { FortressData_.clear(); }
    const std::map<int64_t, FortressRecord>& GetAllianceFortressList() const { return FortressData_; }
    const FortressRecord* GetAllianceFortressData(int64_t fortressID) const;
    int64_t GetFortressDataMaxLv() const;
    void ReqDonateFortress(int64_t fortressID, int64_t level, int64_t donateType);
    const std::map<int64_t, MapPoint>& GetMapFortressPointList() const { return mapFortressPoint_; }
    std::vector<MapPoint> getAllianceFortressPoint(int64_t allianceID) const;
    int64_t getFortressRefreshTime() const { return fortressTimer_ ? fortressTimer_->remaining() : 0; }
    void ReqFortressArmyInfo(int64_t fortressID);
    void ReqInvestigateFortressArmyInfo(int64_t fortressID);
    const std::vector<TroopList>& getFortressArmyInfo() const { return fortressInfo_; }
    void getFortressAllPointData();
    const std::vector<FortressRecord>& getAllFortressDataList() const { return allPointDataList_; }
    void ReqTurretList();
    const std::vector<BlockRow>& getAllTurretList() const { return turretList_; }
    void getTurretInfoBack(int64_t turretID, int64_t allianceID);
    const std::vector<TroopList>& getTurrretArmyInfo() const { return turretInfo_; }
    // Turret block id to its lifetime countdown.
    const std::map<int64_t, std::unique_ptr<TimerItem>>& getTurretRefreshTime() const { return turretAlltime_; }
    void getChamberRes(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);
    void getLookChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);
    void getInvestChamber(const ObjectIdPair& cityID, int64_t turretID, int64_t owner);
    void reqBossPoint(int64_t bossID = WorldMapCmd::kDefaultBossBlockID);
    const std::optional<MapPoint>& getBossPoint() const { return bossPoint_; }
    // The level of the own alliance's strongest fortress, for the building list.
    static int64_t fortressLevelOfAlliance();

private:
    enum InitStep { MapReplyIn = 0, PlayerPointsIn = 1 };

    // ---- the cache ----
    // A body of map data waiting to be stored, from its row `next` on.
    struct PendingBody {
        uint64_t seq = 0;  // later bodies have higher numbers
        std::vector<BlockRow> rows;
        size_t next = 0;
        bool firstLoadPart = false;  // the answer to the first request
        std::vector<MapPoint> changed;
        size_t beyond = 0;   // blocks the full cache did not take
        size_t dropped = 0;  // cached blocks it let go for this body's
    };
    // The farthest farness kept when room was last made, and from where.
    struct RoomEdge {
        MapPoint middle;
        int64_t farness = 0;
    };
    void ReqPlayerPointRsp(const WorldMapCmd::PlayerPoints& reply);
    // Takes a body in and stores this frame's share of it at once.
    void takeMapData(WorldMapCmd::MapData&& reply, bool firstLoadPart);
    void storeSome();
    void storeRow(BlockRow&& row, PendingBody& body, bool ready);
    void finishBody(PendingBody& body, bool ready);
    void SaveBlockData(const MapPoint& point, const std::string& key, const std::shared_ptr<BlockData>& block,
                       std::vector<MapPoint>& changed);
    void CheckQueueRemove(const BlockData& oldBlock, const BlockData& newBlock);
    // Past the bound, drops the blocks farthest from the view, and their
    // points from what `body` announces.
    void makeRoom(PendingBody& body);
    // How far a point lies from a middle, in the view's proportions (the
    // other kingdoms farthest of all).
    static int64_t farness(const MapPoint& point, const MapPoint& middle);
    // The farness of the drawing window's edge.
    static constexpr int64_t kWindowFarness = 2 * WholeDefine::ScreenX * WholeDefine::ScreenY;
    // The places the bound never drops: the current city, the player's
    // points, the boss, the thrones and the fortresses.
    std::vector<MapPoint> markedPlaces() const;
    MapPoint viewMiddle() const;
    bool withinReachOfTheRequest(const MapPoint& point) const;
    // The cache is full and would drop this new block at once.
    bool refusedByTheBound(const MapPoint& point) const;
    void checkMarchQueue();
    void InitCompleteNotice(InitStep step);
    std::shared_ptr<BlockData> blockAt(const MapPoint& point) const;
    static bool connected();
    MapPoint withKingdom(MapPoint point) const;

    // ---- WorldMapRequests.cpp ----
    void registerRequestReplies(std::vector<Svrconn::CmdCallbackRow>& rows);
    void clearRequestState();
    void ReqInvestigateRsp(const WorldMapCmd::PointReply& reply);
    void ReqMoveCityRsp(const WorldMapCmd::MoveCity& reply);
    void ReqGetThroneArmyInfoRsp(const WorldMapCmd::ThroneReply& reply);
    void ReqMoveToOtherThroneRsp(const WorldMapCmd::ThroneReply& reply);
    void ReqThroneWarTitleListRsp(const WorldMapCmd::TitleReply& reply);
    void ReqConferThroneWarTitleRsp(const WorldMapCmd::TitleReply& reply);
    void ReqThroneWarTaxRsp(const WorldMapCmd::TitleReply& reply);
    void battleNoticeUpdateRsp(const WorldMapCmd::ThroneReply& reply);
    void LauncherBombRsp(const WorldMapCmd::TitleReply& reply);
    void reqNearbyRsp(const WorldMapCmd::MapData& reply, bool monsters);
    void offerToFinder(const BlockRow& row);

    // ---- WorldMapFortress.cpp ----
    void registerFortressReplies(std::vector<Svrconn::CmdCallbackRow>& rows);
    void clearFortressState();
    void getAllianceRequestFortressDataRsp(const WorldMapCmd::FortressList& reply);
    void getFortressArmyInfoRsp(const WorldMapCmd::FortressReply& reply);
    void GetDonateFortressBackRsp(const WorldMapCmd::FortressReply& reply);
    void reqFortressAllPointData(const WorldMapCmd::FortressList& reply);
    void getAllTurretBack(const WorldMapCmd::TurretList& reply);
    void reqTurretInfoBack(const WorldMapCmd::TurretReply& reply);
    void UpFortressData(const BlockRow& row);
    void FortressUpData(const FortressRecord& record, bool donation);
    void UpAllianceFortressData(const WorldMapCmd::FortressReply& reply);
    void initFortressTime(int64_t seconds);
    void initTurretTime(int64_t seconds, int64_t blockID);

    // Declared first: the blocks' records count in it until they go.
    CountdownGroup countdown_;
    std::map<std::string, std::shared_ptr<BlockData>> mapdata_;
    std::optional<RoomEdge> roomEdge_;
    std::optional<MapPoint> curCenterPoint_;
    std::optional<MapPoint> reqCenterPoint_;
    std::vector<MapPoint> pointList_;
    std::map<int64_t, MapPoint> thornePointList_;
    bool isinit_ = true;
    // Owed by a new manager, and by a refresh without a connection (a
    // logout): asked for with the next first request (Init).
    bool fortressListOwed_ = false;
    std::array<bool, 2> initstates_{false, false};
    std::vector<int64_t> tempTimeInfo_;  // the time ids of the march queue last seen
    std::vector<PendingBody> pending_;   // the newest last
    uint64_t bodySeq_ = 0;
    // While several bodies wait: the body that stored a key, so that an
    // older one does not write over a newer one's block.
    std::unordered_map<std::string, uint64_t> storedBy_;
    plat::Subscription storing_;
    std::map<int64_t, std::vector<int64_t>> armyIdList_;
    TimeQueueBook marches_;

    // Searches and the throne.
    int64_t mtype_ = 0;
    std::vector<BlockRow> monsterList_, resourceList_;
    std::vector<BlockRow> findCreepsBlockData_, findResBlockData_;
    std::unique_ptr<TimerItem> techTimerMonster_, techTimerResource_;
    std::optional<MapPoint> createResourcePoint_, createMonsterPoint_;
    std::vector<TroopList> throneArmyList_;
    bool flagInfo_ = false;
    KeyValueList titlelist_;
    std::optional<int64_t> taxCount_ = 0;
    std::optional<MapPoint> thronePoint_, posPoint_;

    // Fortresses, turrets, the boss.
    std::map<int64_t, FortressRecord> FortressData_;
    std::map<int64_t, MapPoint> fortressPoint_;
    std::map<int64_t, MapPoint> mapFortressPoint_;
    std::unique_ptr<TimerItem> fortressTimer_;
    std::vector<TroopList> fortressInfo_;
    std::vector<FortressRecord> allPointDataList_;
    std::vector<BlockRow> turretList_;
    std::map<int64_t, std::unique_ptr<TimerItem>> turretAlltime_;
    std::vector<TroopList> turretInfo_;
    std::optional<MapPoint> bossPoint_;
    std::optional<ThroneInvestSuccess> scoutedThrone_;
    std::optional<InvestigateFortressArmyInfo> scoutedFortress_;
    std::optional<TurretInvestInfoRefresh> scoutedTurret_;
};

}  // namespace varo
