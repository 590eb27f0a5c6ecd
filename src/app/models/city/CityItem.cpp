/*
 * Holds one city's record and turns the server's messages into it. SetBuildingList replaces the
 * buildings whole, while UpdateBuildinds applies single additions, changes and removals. The
 * buildings share two borrowed queue books and have their timers stopped before their records are
 * dropped, because destroying a city does not clean up the books. Prison data lives in a shared
 * block whose seconds fields are counted down by timers, so the timers and the block are always
 * replaced together. The requests at the end send and store nothing, except that asking for an
 * execution sets a flag which the next prison record uses up.
 */
#include "app/models/city/CityItem.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/troops/BuildingBatteryItem.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

constexpr int kWindowZOrder = 99;

// The percentage text of a fraction: 0.05 -> "5", 0.125 -> "12.5".
std::string percentText(double fraction) {
    std::string text = std::to_string(fraction * 100);
    // std::to_string prints six decimals, so 0.125 gives "12.500000" and is cut to "12.5". A whole
    // number is cut back to its point, "10." for 0.1, which the next line removes. The point also
    // stops the trimming, so the zero of "10" survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// Both books are borrowed and handed on to the buildings made here, so they have to outlive this
// record or its last Refresh.
CityItem::CityItem(ObjectIdPair id, TimeQueueBook* book, TimeQueueBook* repairs)
    : id_(id), book_(book), repairs_(repairs) {}

// Goes through the id constructor first, so the copy starts with null books and its buildings
// enter no queue of the original's.
CityItem::CityItem(const CityItem& other) : CityItem(other.id_) { *this = other; }

// Takes over the data of the other city but keeps this record's own books.
// CityMgr::SetCurrentCityItem relies on that: the record it fills has the manager's books,
// whatever the source had.
CityItem& CityItem::operator=(const CityItem& other) {
    if (this == &other) return *this;
    Refresh();
    // The id has to be set before the buildings are made, as makeBuilding passes id_.ObjectID to
    // each of them.
    id_ = other.id_;
    mapBlock_ = other.mapBlock_;
    troopDate_ = other.troopDate_;
    positionList_ = other.positionList_;
    isKillHero_ = other.isKillHero_;
    resources_ = other.resources_;
    tagAreaData_ = other.tagAreaData_;
    for (const auto& [type, instances] : other.buildings_)
        for (const auto& [instance, b] : instances) {
            auto copy = makeBuilding(b->id(), isTurretType(type));
            // Level and the rest of the block are copied; time info and stored output are not, so
            // the copied building has no queue.
            copy->mapBlock_ = b->mapBlock_;
            buildings_[type][instance] = std::move(copy);
        }
    // Passes a copy of the prison data, so the two cities never count down the same fields.
    setPrisonData(*other.prison_);
    return *this;
}

// Turret types need the battery class, which also gets the repair book. A plain BuildingItem
// stored under a turret type would have no repair queue to run in.
std::unique_ptr<BuildingItem> CityItem::makeBuilding(ObjectIdPair id, bool turret) const {
    if (turret) return std::make_unique<BuildingBatteryItem>(id, book_, id_.ObjectID, repairs_);
    return std::make_unique<BuildingItem>(id, book_, id_.ObjectID);
}

// ---- queries ----

std::pair<int64_t, BuildingID> CityItem::GetBuildingLevel(int64_t type) const {
    std::pair<int64_t, BuildingID> best{0, {type, 0}};
    auto it = buildings_.find(type);
    if (it == buildings_.end()) return best;
    // The strict comparison keeps the first instance on a tie: levels 3, 5, 5 at instances 1, 2, 3
    // give level 5 and instance 2. A type with nothing above level 0 keeps the starting value.
    for (const auto& [instance, b] : it->second)
        if (b->level() > best.first) best = {b->level(), {type, instance}};
    return best;
}

std::pair<int64_t, BuildingID> CityItem::GetBuildingLevel_Lowest(int64_t type) const {
    // Level 0 stands for "none found yet" here, which works because unbuilt instances are skipped.
    // Levels 0, 4, 2 end with 2.
    std::pair<int64_t, BuildingID> best{0, {type, 0}};
    auto it = buildings_.find(type);
    if (it == buildings_.end()) return best;
    // Only built instances count: a first construction (level 0) is not one.
    for (const auto& [instance, b] : it->second)
        if (b->level() > 0 && (best.first == 0 || b->level() < best.first)) best = {b->level(), {type, instance}};
    return best;
}

std::optional<BuildingID> CityItem::GetBuildingLessThanLv(int64_t type, int64_t level) const {
    std::optional<BuildingID> found;
    int64_t foundLevel = 0;
    auto it = buildings_.find(type);
    if (it == buildings_.end()) return found;
    // foundLevel starts at 0, so unbuilt instances never qualify. With levels 3, 7, 9 and a limit
    // of 8 the result is the instance at 7; with a limit of 3 there is none.
    for (const auto& [instance, b] : it->second)
        if (b->level() < level && b->level() > foundLevel) {
            found = BuildingID{type, instance};
            foundLevel = b->level();
        }
    return found;
}

std::vector<int64_t> CityItem::buildingLevels(int64_t type) const {
    std::vector<int64_t> levels;
    auto it = buildings_.find(type);
    if (it != buildings_.end())
        for (const auto& [instance, b] : it->second) levels.push_back(b->level());
    return levels;
}

// The pointer stays owned by this record and dies with the building: removal, replacement,
// SetBuildingList and Refresh all end it.
BuildingItem* CityItem::GetBuilding(ObjectIdPair id) const {
    auto type = buildings_.find(id.ObjectID);
    if (type != buildings_.end()) {
        auto b = type->second.find(id.PrivateID);
        if (b != type->second.end()) return b->second.get();
    }
    // An id with a zero part is looked up quietly. GetBuildingLevel returns {type, 0} when nothing
    // is built, and callers pass that straight on.
    if (id.ObjectID != 0 && id.PrivateID != 0) plat::logInfof("CityItem: no building {}-{}", id.ObjectID, id.PrivateID);
    return nullptr;
}

// An unknown building counts as 0, so the result cannot tell it apart from an empty one.
int64_t CityItem::GetBuildingResource(int64_t type, int64_t instance, int64_t resourceID) const {
    const BuildingItem* b = GetBuilding({type, instance});
    return b ? b->GetResource(resourceID) : 0;
}

std::optional<double> CityItem::resource(int64_t goodsID) const {
    auto it = resources_.find(goodsID);
    if (it == resources_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> CityItem::GetResourceCount(int64_t goodsID) const {
    // Same lookup as resource, plus a log line when the amount is missing. Use resource where a
    // missing amount is expected.
    auto amount = resource(goodsID);
    if (!amount) plat::logInfof("CityItem: no amount of resource {} has arrived", goodsID);
    return amount;
}

double CityItem::GetMarchSize(int64_t type) const {
    double total = 0;
    // Unbuilt instances are left out, and a level without a value in the table adds 0 instead of
    // spoiling the sum.
    for (int64_t lv : buildingLevels(type))
        if (lv > 0) total += BuildLT::GetMarchSize(type, lv).value_or(0);
    return total;
}

double CityItem::GetHealSize(int64_t type) const {
    double total = 0;
    for (int64_t lv : buildingLevels(type))
        if (lv > 0) total += BuildLT::GetHealSize(type, lv).value_or(0);
    if (total == 0) return 0;
    // The heroes' bonus is a fraction on top of the base sum: a base of 200 with a bonus of 0.1
    // gives 220. A base of 0 has returned earlier, without asking for the bonus.
    return total * (1 + mgr<BuffMgr>().GetAdditionPercentageByAllHeroList(PropertyAdditionID::CureCountAdd));
}

double CityItem::GetPercentage(int64_t addid) const {
    double total = 0;
    for (const auto& [type, instances] : buildings_)
        for (const auto& [instance, b] : instances) {
            // The benefits belong to a type at a level; a building whose level has no entry adds
            // nothing.
            auto benefits = BuildLT::GetBenefits(type, b->level());
            if (!benefits) continue;
            auto it = benefits->find(addid);
            if (it != benefits->end()) total += it->second;
        }
    return total;
}

std::vector<ObjectIdPair> CityItem::GetHeroListByPosition(int64_t post) const {
    auto it = positionList_.find(post);
    return it == positionList_.end() ? std::vector<ObjectIdPair>{} : it->second;
}

std::vector<ObjectIdPair> CityItem::GetHeroListByPositions(const std::vector<int64_t>& posts) const {
    std::vector<ObjectIdPair> heroes;
    // Heroes come in the order of the posts asked for, and a post named twice gives its heroes
    // twice.
    for (int64_t post : posts) {
        auto list = GetHeroListByPosition(post);
        heroes.insert(heroes.end(), list.begin(), list.end());
    }
    return heroes;
}

std::vector<ObjectIdPair> CityItem::GetHeroList() const {
    std::vector<ObjectIdPair> heroes;
    for (const auto& [post, list] : positionList_) heroes.insert(heroes.end(), list.begin(), list.end());
    return heroes;
}

bool CityItem::isTagLock(int64_t tag) const {
    // Until the areas have been set, no tag counts as locked.
    if (!tagAreaData_) return false;
    const auto& tags = tagAreaData_->lockTagList;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// ---- changes ----

void CityItem::SetBuildingList(const std::vector<CityCmd::BuildingData>& list) {
    // The timers are stopped while the buildings still exist. After that the list is the whole
    // truth: a building it does not name is gone.
    for (auto& [type, instances] : buildings_)
        for (auto& [instance, b] : instances) b->StopTimer();
    buildings_.clear();
    for (const auto& entry : list) {
        const bool turret = isTurretType(entry.buildingID.ObjectID);
        auto b = makeBuilding(entry.buildingID, turret);
        if (turret) {
            // In a full load a turret without battery data gets a default record, unlike in
            // UpdateBuildinds, where missing data leaves the turret's values alone.
            const CityCmd::BatteryData battery = entry.batteryData.value_or(CityCmd::BatteryData{});
            b->updateCurrentHp(battery);
            b->setBatteryRepairTimer(battery.repairTime);
        }
        b->mapBlock_ = entry.mapBlock;
        b->SetTimeInfo(entry.timeInfo);
        b->SetResource(entry.resource);
        // Ownership moves into the map last, once level, queue and output are set.
        SaveBuilding(entry.buildingID, std::move(b));
    }
}

void CityItem::UpdateBuildinds(const std::vector<CityCmd::BuildingData>& list) {
    for (const auto& entry : list) {
        const ObjectIdPair id = entry.buildingID;
        if (entry.operation == "ADD") {
            // A turret comes as a turret record, as in a full load, and the
            // entry's stored output is taken with the rest.
            const bool turret = isTurretType(id.ObjectID);
            auto b = makeBuilding(id, turret);
            if (turret && entry.batteryData) {
                b->updateCurrentHp(*entry.batteryData);
                b->setBatteryRepairTimer(entry.batteryData->repairTime);
            }
            b->mapBlock_ = entry.mapBlock;
            // An addition may meet a building already stored under the id. Its timer has to stop
            // before SaveBuilding replaces and destroys it.
            if (BuildingItem* old = GetBuilding(id)) old->StopTimer();
            // The reference stays valid after the move, since only the ownership moves and not the
            // object. The building is therefore already stored when its queue is set below.
            BuildingItem& stored = *b;
            SaveBuilding(id, std::move(b));
            stored.SetTimeInfo(entry.timeInfo);
            stored.SetResource(entry.resource);
        } else if (entry.operation == "CHANGE") {
            BuildingItem* b = GetBuilding(id);
            // A change never creates a building; GetBuilding has already logged the missing id.
            if (!b) continue;
            // Turret data only when the entry carries it: a change without it
            // keeps the hit points and the repair.
            if (entry.batteryData) {
                b->updateCurrentHp(*entry.batteryData);
                b->setBatteryRepairTimer(entry.batteryData->repairTime);
            }
            b->mapBlock_ = entry.mapBlock;
            b->SetTimeInfo(entry.timeInfo);
            b->SetResource(entry.resource);
        } else if (entry.operation == "REMOVE") {
            BuildingItem* b = GetBuilding(id);
            if (!b) {
                if (!buildings_.count(id.ObjectID))
                    plat::logInfof("CityItem: a removal for building type {}, of which the city has none", id.ObjectID);
                continue;
            }
            // The last time info has to be given before the removal, as RemoveBuilding destroys
            // the record that b points to.
            b->SetTimeInfo(entry.timeInfo);
            RemoveBuilding(id);
        } else {
            plat::logWarnf("CityItem: building {}-{} with the operation \"{}\" is skipped", id.ObjectID, id.PrivateID,
                           entry.operation);
        }
    }
}

void CityItem::UpdateBuildQueue(const TimeInfo& record) {
    // The matches are gathered first and changed afterwards, so the walk over the maps is over
    // before any SetTimeInfo runs.
    std::vector<BuildingItem*> matching;
    for (auto& [type, instances] : buildings_)
        for (auto& [instance, b] : instances)
            if (b->timeInfo().timeID == record.timeID) matching.push_back(b.get());
    for (BuildingItem* b : matching) b->SetTimeInfo(record);
}

void CityItem::SetResourceList(const CityCmd::AmountList& list) {
    for (const auto& a : list) {
        // Amounts not in the list keep their value. The event follows right after its own amount,
        // so at that moment later entries of the list are not stored yet. Whole numbers up to 2^53
        // stay exact as a double.
        resources_[a.key] = static_cast<double>(a.value);
        mgr<PlayerMgr>().dispatchIDEvent({a.key, 0});
    }
}

void CityItem::SaveBuilding(ObjectIdPair id, std::unique_ptr<BuildingItem> building) {
    // Replaces and destroys whatever was stored under the id, without stopping its timer.
    buildings_[id.ObjectID][id.PrivateID] = std::move(building);
}

void CityItem::RemoveBuilding(ObjectIdPair id) {
    auto type = buildings_.find(id.ObjectID);
    // With an unknown type, b is an empty iterator that must not be compared; the test below
    // checks the type first and so never reaches it.
    auto b = type == buildings_.end() ? decltype(type->second.end()){} : type->second.find(id.PrivateID);
    if (type == buildings_.end() || b == type->second.end()) {
        plat::logInfof("CityItem: building {}-{} is not stored; nothing is removed", id.ObjectID, id.PrivateID);
        return;
    }
    b->second->StopTimer();
    type->second.erase(b);
    // An empty type is dropped, so a type found in buildings_ always has a building.
    // UpdateBuildinds relies on this when it logs a removal for a type the city lacks.
    if (type->second.empty()) buildings_.erase(type);
}

void CityItem::Refresh() {
    for (auto& [type, instances] : buildings_)
        for (auto& [instance, b] : instances) b->StopTimer();
    buildings_.clear();
    resources_.clear();
    mapBlock_ = {};
    troopDate_.clear();
    positionList_.clear();
    // The prison timers go before their data is replaced. The new block is empty and not null,
    // because the prison getters read it without a check.
    RefreshTimeItem();
    prison_ = std::make_shared<PrisonData>();
}

void CityItem::setBuilding(int64_t type, int64_t privateID, int64_t level) {
    if (level <= 0) {
        auto it = buildings_.find(type);
        // Asks first, so taking away a building that is not there leaves no log line.
        if (it != buildings_.end() && it->second.count(privateID)) RemoveBuilding({type, privateID});
        return;
    }
    BuildingItem* b = GetBuilding({type, privateID});
    if (!b) {
        auto made = makeBuilding({type, privateID}, isTurretType(type));
        // The plain pointer is taken before the ownership moves into the map, as made is null
        // afterwards.
        b = made.get();
        SaveBuilding({type, privateID}, std::move(made));
    }
    // Changes the level alone; queue, output and the rest of an existing building stay.
    b->mapBlock_.lv = level;
}

// ---- prison ----

void CityItem::RefreshTimeItem() { prisonTimers_.clear(); }

// Starts one timer for each seconds field above 0. With no bonus time and two prisoners who both
// have both times, four timers run.
void CityItem::startPrisonCountdowns() {
    RefreshTimeItem();
    auto count = [this](int64_t* field) {
        if (*field <= 0) return;  // nothing to count
        auto timer = std::make_unique<TimerItem>();
        // This pointer aims at the single field but shares ownership of the whole prison block, so
        // the field stays valid as long as a timer holds it.
        timer->start(std::shared_ptr<int64_t>(prison_, field));
        prisonTimers_.push_back(std::move(timer));
    };
    count(&prison_->timeInfo.remaining);
    // The timers point into the vector's elements. The list must not grow or shrink while they
    // run, so new prisoners come in by setPrisonData with a new block.
    for (Prisoner& p : prison_->prisoners) {
        count(&p.executeRemaining);
        count(&p.releaseRemaining);
    }
}

// The only way to exchange prison data: old timers off, new block in, new timers on. Starting
// timers before the exchange would have them count the old block.
void CityItem::setPrisonData(PrisonData prison) {
    RefreshTimeItem();
    prison_ = std::make_shared<PrisonData>(std::move(prison));
    startPrisonCountdowns();
}

void CityItem::SetPrisonData(const CityCmd::PrisonData& sent) {
    PrisonData prison;
    prison.timeInfo = sent.timeInfo;
    // The values are given by position and must follow the field order of Prisoner.
    for (const auto& e : sent.prisonData)
        prison.prisoners.push_back({e.playerID, e.heroID.ObjectID, e.executedTime.remaining, e.releaseTime.remaining,
                                    e.index, e.heroID, e.heroLv, e.blackmail, e.blackmailNum, e.executedTime.interval,
                                    e.releaseTime.interval});
    setPrisonData(std::move(prison));
    // The events come after the new data is stored, so a listener that asks for the times reads
    // the new ones.
    for (const Prisoner& p : prison_->prisoners)
        mgr<CityMgr>().dispatchEvent(CityMgr::PrisonRefreshTime{p.index, p.heroID, p.captorID});
    // Set by ReqExecuteHero and cleared here at once, so one execution opens one window. A refused
    // execution clears it in CityMgr::ExecuteHeroRsp.
    if (isKillHero_) {
        isKillHero_ = false;
        std::string list;
        // Builds one line of all bonuses: fractions of 0.05 and 0.125 show as "+5%" and "+12.5%"
        // after their names.
        for (const auto& [property, fraction] : mgr<BuffMgr>().GetExecuteBuffList()) {
            if (!list.empty()) list += "\xEF\xBC\x8C";  // a full-width comma
            list += DescriptionLT::GetName(property) + "+" + percentText(fraction) + "%";
        }
        Feedback::openWindow(VARO_SCREEN("WindowWithALabel"),
                             {{"title", i18nText("prison_kill_get_buff_title")},
                              {"text", i18nText("prison_kill_get_buff_tip") + "\n" + list}},
                             kWindowZOrder);
    }
    mgr<CityMgr>().dispatchEvent(CityMgr::ExecuteTimeRefresh{});
}

std::pair<int64_t, int64_t> CityItem::getExecutedTimeAndReleaseTimeByHeroID(ObjectIdPair heroID) const {
    // Compares the kind alone and stops at the first match. With two prisoners of one kind, the
    // lookup by index tells them apart.
    for (const Prisoner& p : prison_->prisoners)
        if (p.heroID.ObjectID == heroID.ObjectID) return {p.executeRemaining, p.releaseRemaining};
    return {0, 0};
}

std::pair<int64_t, int64_t> CityItem::getExecutedTimeAndReleaseTimeByIndex(int64_t index) const {
    for (const Prisoner& p : prison_->prisoners)
        if (p.index == index) return {p.executeRemaining, p.releaseRemaining};
    return {0, 0};
}

// ---- requests ----

void CityItem::CreateBuilding(int64_t type, int64_t tag, int64_t mode) const {
    // A record of the request only, never stored.
    BuildingItem({type, 0}).Create(tag, mode);
}

bool CityItem::UpgradeBuilding(ObjectIdPair id, int64_t mode) const {
    // The building has to be stored, because the request is sent by its own record; GetBuilding
    // logs an id that is not.
    const BuildingItem* b = GetBuilding(id);
    if (b) b->Upgrade(mode);
    return b != nullptr;
}

bool CityItem::DemolishBuilding(ObjectIdPair id, int64_t mode) const {
    const BuildingItem* b = GetBuilding(id);
    if (b) b->Demolish(mode);
    return b != nullptr;
}

bool CityItem::SpeedUpUpgradeByVip(ObjectIdPair id) const {
    const BuildingItem* b = GetBuilding(id);
    if (b) b->SpeedUpByVip();
    return b != nullptr;
}

// Sends the id it is given, which need not be this city's; the protection requests below use id_
// instead.
void CityItem::ChangeCityName(ObjectIdPair id, const std::string& name) const { CityCmd::sendChangeCityName(id, name); }

void CityItem::ReqReleaseHero(ObjectIdPair cityID, int64_t index) const { CityCmd::sendReleaseHero(cityID, index); }

void CityItem::ReqExecuteHero(ObjectIdPair cityID, int64_t index) {
    CityCmd::sendExecuteHero(cityID, index);
    // Remembers on this record that an execution was asked for, even if cityID names another city.
    // The next SetPrisonData reads it.
    isKillHero_ = true;
}

void CityItem::ReqProtectTroop(int64_t option, const CityCmd::AmountList& troops,
                               const std::optional<CityCmd::AmountList>& resources) const {
    CityCmd::sendProtectTroop(id_, option, troops, resources);
}

void CityItem::GetProtectTroopInfoData() const { CityCmd::sendGetProtectTroopData(id_); }

}  // namespace varo
