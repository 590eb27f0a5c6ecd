/*
 * Wraps one cached map row and runs countdowns over the time records inside it. The constructor
 * stores the row and InitData starts the countdowns its block kind calls for; the group and the
 * row share the same record objects, so getters read the current remaining time straight from the
 * row. When a newer row replaces a block, refreshTimer on the new block settles the old one's
 * countdowns. The march and army getters build filtered copies, mostly of the player's own
 * entries, and owner details come from the other-player cache.
 */
#include "app/models/worldmap/BlockData.h"

#include <algorithm>
#include <set>

#include "app/Mgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"

namespace varo {

namespace bq = BattleQueue_Cate;

int64_t armyTroopCount(int64_t armyID) { return mgr<ArmyMgr>().GetArmyTroopCount(armyID); }

// The check against 0 keeps an entry without a player from matching while the player's own id
// reads 0.
bool BlockData::isOwn(int64_t playerID) { return playerID != 0 && playerID == mgr<PlayerMgr>().GetPlayerid(); }

// The group is kept by pointer and must outlive the block's timer calls. Destroying the block does
// not touch the group, so its countdowns need StopAllTimer, or refreshTimer on the block that
// replaces it.
BlockData::BlockData(BlockRow row, CountdownGroup& countdown) : data_(std::move(row)), countdown_(&countdown) {
    InitData();
}

// The same shared record goes to the group and into timer_, the list that StopAllTimer and
// refreshTimer work from.
void BlockData::startTimer(const std::shared_ptr<TimeInfo>& record) {
    countdown_->start(record);
    timer_.push_back(record);
}

void BlockData::InitData() {
    using namespace MapBlockCate;
    if (data_.cate == Block_Resources && data_.gatherData && data_.gatherData->armyInfo.playerID > 0) {
        // Taken before the countdown starts to lower it; gatheredResource measures the elapsed
        // time from this value.
        gatherStartRemaining_ = data_.gatherData->timeInfo->remaining;
        startTimer(data_.gatherData->timeInfo);
    }
    for (auto& m : data_.atkList) startTimer(m.timeInfo);
    for (auto& m : data_.battleList) startTimer(m.timeInfo);
    // A declaration whose time is up gets no countdown. GetBattleQueue leaves it out as well,
    // while getArmyList still lists it.
    for (auto& m : data_.declareList)
        if (m.timeInfo->remaining > 0) startTimer(m.timeInfo);
    const bool throneKind =
        data_.cate == Block_Throne || data_.cate == Block_ThroneBarracks || data_.cate == Block_Throne_NPC;
    if (throneKind && data_.throneData) {
        ThroneInfo& t = *data_.throneData;
        if (t.warTimeInfo && t.warTimeInfo->remaining > 0) {
            startTimer(t.warTimeInfo);
            // Set only here and not cleared when the war ends; getThroneRemainSeconds then simply
            // reads what remains on the record.
            warRunning_ = true;
        }
        if (t.addHonorTimeInfo && t.addHonorTimeInfo->remaining > 0) startTimer(t.addHonorTimeInfo);
        // The full cool-down length is stored even when no cool-down runs.
        bombTimInfo_->interval = t.totalNWeaponCoolTime;
        if (t.leftNWeaponCoolTime > 0) {
            bombTimInfo_->remaining = t.leftNWeaponCoolTime;
            startTimer(bombTimInfo_);
            bombRunning_ = true;
        }
    }
}

void BlockData::StopAllTimer() {
    // timer_ itself is not emptied, so getTimer still returns the records afterwards.
    for (const auto& record : timer_) countdown_->remove(record.get());
}

// Called on the new block with the old block's getTimer(). If the old one counts ids 4 and 7 and
// this one 7 and 9, the old 4 stops and the old 7 runs on beside the new 7. Ids decide what stays,
// but removal goes by object, so this block's own records are not touched.
void BlockData::refreshTimer(const Timers& old) {
    std::set<int64_t> counted;
    for (const auto& record : timer_) counted.insert(record->timeID);
    for (const auto& record : old)
        if (!counted.contains(record->timeID)) countdown_->remove(record.get());
}

double BlockData::gatheredResource() const {
    if (!data_.gatherData) return 0;
    const GatherData& g = *data_.gatherData;
    // A record without a whole time has no rate: the amount stays as sent.
    if (g.timeInfo->interval <= 0 || data_.gatherData->armyInfo.playerID <= 0) return static_cast<double>(g.resource);
    // With 100 in the row, maxGather 600 and interval 300, the rate is 2 per second. If 200
    // seconds remained at the start and 150 remain now, 50 have passed and the result is 100 + 2 *
    // 50 = 200.
    const double rate = static_cast<double>(g.maxGather) / static_cast<double>(g.timeInfo->interval);
    // Held at 0 in case the record now has more time left than at the start, which would otherwise
    // lower the amount.
    const int64_t elapsed = std::max<int64_t>(0, gatherStartRemaining_ - g.timeInfo->remaining);
    return static_cast<double>(g.resource) + rate * static_cast<double>(elapsed);
}

int64_t BlockData::getThroneRemainSeconds() const {
    // The pointers are tested along with the flag because data() lets callers change the row after
    // the countdown began.
    if (!warRunning_ || !data_.throneData || !data_.throneData->warTimeInfo) return 0;
    return data_.throneData->warTimeInfo->remaining;
}

std::vector<int64_t> BlockData::GetMonsterReward() const {
    std::vector<int64_t> ids;
    for (const auto& [key, value] : data_.reward) ids.push_back(key);
    return ids;
}

std::pair<int64_t, std::shared_ptr<OtherCmd::PlayerData>> BlockData::GetBlongPlayer() const {
    // An id of 0 or below is handed back as it is, without asking the cache.
    if (data_.playerID <= 0) return {data_.playerID, nullptr};
    return {data_.playerID, mgr<OtherMgr>().GetPlayerData(data_.playerID)};
}

std::pair<ObjectIdPair, std::shared_ptr<OtherCmd::CityData>> BlockData::GetCityData() const {
    if (data_.cityID.ObjectID <= 0) return {data_.cityID, nullptr};
    return {data_.cityID, mgr<OtherMgr>().GetCityData(data_.playerID, data_.cityID)};
}

int64_t BlockData::GetAllianceID() const {
    if (data_.playerID <= 0) return 0;
    auto player = mgr<OtherMgr>().GetPlayerData(data_.playerID);
    return player ? player->aid : 0;
}

bool BlockData::CheckProtection() const {
    if (data_.cate != MapBlockCate::Block_City || data_.playerID <= 0) return false;
    auto city = mgr<OtherMgr>().GetCityData(data_.playerID, data_.cityID);
    // The result is dropped on purpose: the call makes the cache ask for the missing owner. Until
    // the city record is there, the block counts as unprotected.
    if (!city) mgr<OtherMgr>().GetPlayerData(data_.playerID);
    return city && city->warFree > 0;
}

// The entries are copies, but each still shares its time record with the row, so the remaining
// time in a returned list keeps counting down.
std::vector<MarchEntry> BlockData::GetBattleQueue(bool withDeclares) const {
    std::vector<MarchEntry> out;
    for (const auto& m : data_.battleList)
        if (isOwn(m.armyInfo.playerID)) out.push_back(m);
    for (const auto& m : data_.atkList)
        if (isOwn(m.armyInfo.playerID)) out.push_back(m);
    if (withDeclares)
        for (const auto& m : data_.declareList)
            if (isOwn(m.armyInfo.playerID) && m.timeInfo->remaining > 0) out.push_back(m);
    return out;
}

std::vector<MarchEntry> BlockData::GetThroneBattleQueue() const {
    std::vector<MarchEntry> out;
    for (const auto& m : data_.battleList)
        if (isOwn(m.armyInfo.playerID)) out.push_back(m);
    return out;
}

// Works as a filter as well as a head count: a kind not listed gives nothing and drops out of the
// army lists. BattleQueue_AllianceBattle is one of those; its countdown is shown through the
// declaration instead, see getDeclareData. The count is written to a copy, not to the cached row.
std::optional<MarchEntry> BlockData::getArmyDataByCate(const MarchEntry& row) const {
    switch (row.cate) {
        case bq::BattleQueue_Battle:
        case bq::BattleQueue_BackCity:
        case bq::BattleQueue_Help:
        case bq::BattleQueue_AllianceHelp:
        case bq::BattleQueue_Business:
        case bq::BattleQueue_FortressStationed: {
            MarchEntry counted = row;
            counted.peopleCount = armyTroopCount(row.armyInfo.armyID);
            return counted;
        }
        default:
            return std::nullopt;
    }
}

// Before the battle begins the declaration keeps its own countdown. Afterwards it takes the one of
// the leaving alliance march with the same declareID, or keeps its own if there is none.
MarchEntry BlockData::getDeclareData(const MarchEntry& row) const {
    MarchEntry out = row;
    if (!row.beginBattle) return out;
    for (const auto& m : data_.battleList)
        if (m.declareID == row.declareID && m.cate == bq::BattleQueue_AllianceBattle) {
            out.timeInfo = m.timeInfo;  // the march's live countdown
            break;
        }
    return out;
}

std::vector<MarchEntry> BlockData::getArmyList() const {
    std::vector<MarchEntry> out;
    for (const auto* list : {&data_.battleList, &data_.atkList})
        for (const auto& m : *list)
            if (isOwn(m.armyInfo.playerID))
                if (auto row = getArmyDataByCate(m)) out.push_back(std::move(*row));
    // Declarations skip the kind filter and get no head count.
    for (const auto& m : data_.declareList)
        if (isOwn(m.armyInfo.playerID)) out.push_back(getDeclareData(m));
    return out;
}

// Reads the leaving marches alone; arriving marches and declarations are not part of this list.
std::vector<MarchEntry> BlockData::getThroneArmyList() const {
    std::vector<MarchEntry> out;
    for (const auto& m : data_.battleList)
        if (isOwn(m.armyInfo.playerID))
            if (auto row = getArmyDataByCate(m)) out.push_back(std::move(*row));
    return out;
}

// Ownership is not checked here, unlike in the throne and fortress lists, so a caller that wants
// only the player's own gathering must test armyInfo.playerID.
std::optional<MarchEntry> BlockData::GetGatherResourceData() const {
    if (!data_.gatherData) return std::nullopt;
    MarchEntry m;
    m.armyInfo = data_.gatherData->armyInfo;
    m.timeInfo = data_.gatherData->timeInfo;
    m.cate = bq::BattleQueue_GatherResource;
    m.target = data_.gatherData->resourcePoint;
    m.peopleCount = armyTroopCount(m.armyInfo.armyID);
    return m;
}

// Built from the block's own army and position, with no ownership check. No time record is filled
// in, so the row has no countdown to show.
MarchEntry BlockData::BeStationedData() const {
    MarchEntry m;
    m.target = data_.point;
    m.armyInfo = data_.armyInfo;
    m.cate = bq::BattleQueue_BeStationed;
    m.peopleCount = armyTroopCount(m.armyInfo.armyID);
    return m;
}

namespace {
// Shared by the throne and fortress lists, which differ in the march kind passed in. The block's
// position serves as the target.
MarchEntry stationedRow(const ThroneArmyRow& row, const MapPoint& point, int64_t cate) {
    MarchEntry m;
    m.target = point;
    m.armyInfo = {row.armyID, row.playerID, row.cityID};
    m.cate = cate;
    m.peopleCount = armyTroopCount(row.armyID);
    return m;
}
}  // namespace

std::vector<MarchEntry> BlockData::getThroneArmyData() const {
    std::vector<MarchEntry> out;
    if (!data_.throneData) return out;
    for (const auto& row : data_.throneData->throneArmyData)
        if (isOwn(row.playerID)) {
            out.push_back(stationedRow(row, data_.point, bq::BattleQueue_BeStationed));
            // Set on the stored row, since stationedRow does not know which building the army
            // stands in.
            out.back().throneId = data_.throneData->throneID;
        }
    return out;
}

// Follows getThroneArmyData but marks each row with the fortress id and the fortress kind, which
// getArmyDataByCate accepts, unlike BattleQueue_BeStationed.
std::vector<MarchEntry> BlockData::getFortressArmyData() const {
    std::vector<MarchEntry> out;
    if (!data_.fortressData) return out;
    for (const auto& row : data_.fortressData->fortressArmyData)
        if (isOwn(row.playerID)) {
            out.push_back(stationedRow(row, data_.point, bq::BattleQueue_FortressStationed));
            out.back().fortressID = data_.fortressData->fortressID;
        }
    return out;
}

}  // namespace varo
