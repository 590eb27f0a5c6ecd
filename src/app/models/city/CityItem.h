#pragma once
// One city as the server last sent it: its buildings by type and instance,
// its resources, its block on the world map, its troops as sent, the heroes
// of its posts, its prison and its locked ground areas. Filled only from
// server data through the city manager; screens, rules and the city scene
// read it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/city/CityCmd.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/general/TimerItem.h"

namespace varo {

using BuildingID = ObjectIdPair;

// A hero held in the city's prison. The two seconds fields are counted
// down once a second from what the server sent.
struct Prisoner {
    int64_t captorID = 0;  // the hero's owner
    int64_t heroObjectID = 0;
    int64_t executeRemaining = 0;  // until the prisoner may be executed
    int64_t releaseRemaining = 0;  // until the prisoner goes free
    int64_t index = 0;             // what the requests name the prisoner by
    ObjectIdPair heroID{};
    int64_t heroLv = 0;
    int64_t blackmail = 0;
    int64_t blackmailNum = 0;
    // The whole spans of the two countdowns, for the screens' bars.
    int64_t executeInterval = 0;
    int64_t releaseInterval = 0;
};

struct PrisonData {
    TimeInfo timeInfo;  // the execution bonus, running while time is left
    std::vector<Prisoner> prisoners;
};

// The slot tags of the city ground that are still locked.
struct TagAreaData {
    std::vector<int64_t> lockTagList;
};

class CityItem {
public:
    using Buildings = std::map<int64_t, std::map<int64_t, std::unique_ptr<BuildingItem>>>;

    // `book`, `repairs`: the queue books of the buildings and of the turret
    // repairs (none: queues are only announced).
    explicit CityItem(ObjectIdPair id, TimeQueueBook* book = nullptr, TimeQueueBook* repairs = nullptr);
    // A city of the kind `cityID` (instance 0), with no queue book.
    explicit CityItem(int64_t cityID = 0) : CityItem(ObjectIdPair{cityID, 0}) {}
    // A copy holds the same buildings at the same levels and the same
    // amounts, without queues or countdowns (for setting up a city whole).
    CityItem(const CityItem& other);
    CityItem& operator=(const CityItem& other);
    // Leaves the queue books alone: the city manager calls Refresh before it
    // drops a city.
    ~CityItem() = default;

    // The kind of the city, which the queue lists match queues by.
    int64_t cityID() const { return id_.ObjectID; }
    ObjectIdPair id() const { return id_; }

    // ---- what the server sent ----
    CityCmd::MapBlock mapBlock_;
    std::vector<CityCmd::TroopStateGroup> troopDate_;
    // Post -> the heroes appointed to it.
    std::map<int64_t, std::vector<ObjectIdPair>> positionList_;
    bool isKillHero_ = false;

    const Buildings& BuildingList() const { return buildings_; }

    // ---- queries ----
    int64_t GetCityBlockState() const { return mapBlock_.blockState; }
    int64_t GetCityLevel() const { return mapBlock_.lv; }
    // The highest level among the instances of the type and that instance;
    // 0 and {type, 0} when none is above level 0.
    std::pair<int64_t, BuildingID> GetBuildingLevel(int64_t type) const;
    bool IsBuildingExist(int64_t type) const { return GetBuildingLevel(type).first > 0; }
    // The lowest level above 0 and its instance; 0 and {type, 0} for none.
    std::pair<int64_t, BuildingID> GetBuildingLevel_Lowest(int64_t type) const;
    // The highest-level instance above level 0 whose level is still below
    // `level`; nothing when none is.
    std::optional<BuildingID> GetBuildingLessThanLv(int64_t type, int64_t level) const;
    // The level of every building of the type, in instance order.
    std::vector<int64_t> buildingLevels(int64_t type) const;
    BuildingItem* GetBuilding(ObjectIdPair id) const;
    int64_t GetBuildingResource(int64_t type, int64_t instance, int64_t resourceID) const;
    // The amount of a city resource (food, wood, stone, ore, silver), which
    // may be fractional; nothing when none has arrived.
    std::optional<double> resource(int64_t goodsID) const;
    std::optional<double> GetResourceCount(int64_t goodsID) const;
    // March and healing room of the built instances of a type.
    double GetMarchSize(int64_t type) const;
    double GetHealSize(int64_t type) const;
    // The sum of the bonus property over the benefits of every building at
    // its level.
    double GetPercentage(int64_t addid) const;
    std::vector<ObjectIdPair> GetHeroListByPosition(int64_t post) const;
    std::vector<ObjectIdPair> GetHeroListByPositions(const std::vector<int64_t>& posts) const;
    std::vector<ObjectIdPair> GetHeroList() const;
    bool isTagLock(int64_t tag) const;

    // ---- changes (the city manager, the turret manager) ----
    void SetBuildingList(const std::vector<CityCmd::BuildingData>& list);
    void UpdateBuildinds(const std::vector<CityCmd::BuildingData>& list);
    void UpdateBuildQueue(const TimeInfo& record);
    // Stores the amounts and raises the player's object event of each.
    void SetResourceList(const CityCmd::AmountList& list);
    void SaveBuilding(ObjectIdPair id, std::unique_ptr<BuildingItem> building);
    void RemoveBuilding(ObjectIdPair id);
    void SetTagAreaData(TagAreaData data) { tagAreaData_ = std::move(data); }
    const std::optional<TagAreaData>& tagAreaData() const { return tagAreaData_; }
    // Stops every countdown and empties what the server sent (not the
    // tag areas and the execution flag).
    void Refresh();

    // Sets one building's level; level 0 or below takes it away.
    void setBuilding(int64_t type, int64_t privateID, int64_t level);
    void setResource(int64_t goodsID, double amount) { resources_[goodsID] = amount; }

    // ---- prison ----
    void SetPrisonData(const CityCmd::PrisonData& prison);
    void setPrisonData(PrisonData prison);
    void RefreshTimeItem();
    const PrisonData& GetPrisonData() const { return *prison_; }
    int64_t GetExecutionBuffTime() const { return prison_->timeInfo.remaining; }
    // The seconds until execution and until release of the first prisoner
    // of that hero kind; 0 and 0 for none.
    std::pair<int64_t, int64_t> getExecutedTimeAndReleaseTimeByHeroID(ObjectIdPair heroID) const;
    // The same for the prisoner that the requests name by `index`.
    std::pair<int64_t, int64_t> getExecutedTimeAndReleaseTimeByIndex(int64_t index) const;

    // ---- requests ----
    void CreateBuilding(int64_t type, int64_t tag, int64_t mode) const;
    // Each sends nothing when the building is not stored; true when sent.
    bool UpgradeBuilding(ObjectIdPair id, int64_t mode) const;
    bool DemolishBuilding(ObjectIdPair id, int64_t mode) const;
    bool SpeedUpUpgradeByVip(ObjectIdPair id) const;
    void ChangeCityName(ObjectIdPair id, const std::string& name) const;
    void ReqReleaseHero(ObjectIdPair cityID, int64_t index) const;
    void ReqExecuteHero(ObjectIdPair cityID, int64_t index);
    void ReqProtectTroop(int64_t option, const CityCmd::AmountList& troops,
                         const std::optional<CityCmd::AmountList>& resources) const;
    void GetProtectTroopInfoData() const;

private:
    std::unique_ptr<BuildingItem> makeBuilding(ObjectIdPair id, bool turret) const;
    void startPrisonCountdowns();

    ObjectIdPair id_;
    TimeQueueBook* book_;
    TimeQueueBook* repairs_;
    Buildings buildings_;
    std::map<int64_t, double> resources_;
    std::shared_ptr<PrisonData> prison_ = std::make_shared<PrisonData>();
    std::vector<std::unique_ptr<TimerItem>> prisonTimers_;
    std::optional<TagAreaData> tagAreaData_;
};

}  // namespace varo
