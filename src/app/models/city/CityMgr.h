#pragma once
// The player's cities: the records the server fills (from the store house
// and the city's pushes), the current city, the city's requests and the
// events the city scene and the screens redraw to. It also keeps the cabinet
// posts and titan tech-card slots, and owns the building queues (type 1) of
// every city in one book, filled by the building records.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/city/CityCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/Item.h"
#include "app/models/city/CityItem.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class CityMgr : public Item, public WithModuleEvent, public WithIDEvent, public QueueHolder, public StoreHouseOwner {
public:
    // ---- module events (addModuleEventListener) ----
    // A building was added, changed or removed (`op`: WholeDefine::
    // OperateType ADD, CHANGE or REMOVE): one per entry of a building push,
    // sent once every entry is in the records.
    struct BuildingChanged {
        std::string op;
        ObjectIdPair id;
    };
    // The current city was renamed.
    struct CityRenamed {
        std::string newName;
    };
    // ---- object event (addObjectIDEventListener / addCateIDEventListener) ----
    // A city's record changed (its data or its block state).
    struct CityChanged {
        ObjectIdPair id;
    };
    // ---- named events (addEventListener) ----
    // The city records were loaded from the store house.
    struct InitDataSuccess {
        static constexpr std::string_view name = "CITYMGR_INITDATA_SUCCESS_EVENT";
    };
    // A resource push with gains.
    struct ResourceGain {
        static constexpr std::string_view name = "CITYMGR_RESOURCE_GAIN_EVENT";
        struct Gain {
            int64_t objectid = 0;
            int64_t count = 0;
        };
        std::vector<Gain> gains;
    };
    // The server answered a build or upgrade request (`err`, 0 when taken):
    // the screens' gold buttons wait for it before they may spend again.
    struct BuildAnswer {
        static constexpr std::string_view name = "CITYMGR_BUILD_ANSWER_EVENT";
        int64_t err = 0;
    };
    // The prison record changed.
    struct PrisonDataRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_prison_data;
    };
    // One prisoner's countdowns started anew (once per prisoner of a
    // new prison record).
    struct PrisonRefreshTime {
        static constexpr std::string_view name = ViewEventEnum::event_prion_refresh_time;
        int64_t index = 0;
        ObjectIdPair heroID;
        int64_t playerID = 0;  // the captor
    };
    // The altar's execution times changed (after each prison record).
    struct ExecuteTimeRefresh {
        static constexpr std::string_view name = ViewEventEnum::enven_refresh_execute_time;
    };
    // The bunker's protection may have changed; `timeID` names a protection
    // just cancelled (0 otherwise). The barracks (the city's troops) and the
    // queue hub (a cancel) send it too, as the bunker is the city's.
    struct BunkerStateRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_bunker_state_refresh;
        int64_t timeID = 0;
    };
    // A hero took a cabinet post.
    struct CabinetAppointed {
        static constexpr std::string_view name = ViewEventEnum::event_get_appointment_cabinet_refresh;
        int64_t cabinetID = 0;
        ObjectIdPair heroID;
    };
    // A hero left a cabinet post (the cabinet screen's own request).
    struct CabinetCancelled {
        static constexpr std::string_view name = ViewEventEnum::event_get_canle_cabinet_refresh;
        int64_t cabinetID = 0;
        ObjectIdPair heroID;
    };
    // A hero left a cabinet post that is to be shown anew.
    struct CabinetUnlockRemove {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_unlock_remove;
        int64_t cabinetID = 0;
        ObjectIdPair heroID;
    };
    // A cabinet post was unlocked.
    struct CabinetUnlocked {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_unlock_herocard;
        int64_t cabinetID = 0;
    };
    // A titan tech card was put in or taken off a slot (`techType`:
    // the equipment operation).
    struct TitanTechRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_taitanTech;
        ObjectIdPair cardID;
        int64_t techType = 0;
        int64_t slotID = 0;
    };

    explicit CityMgr(const plat::Record& properties);
    ~CityMgr() override;

    // Empties every city record, the cabinet and the tech-card slots; the
    // current city id stays. Running building queues are announced removed.
    void clearData() override;
    // At every game start: the data goes, the listeners stay. The main
    // scene outlives a re-login, so its views keep hearing the manager; each
    // listener ends with its own subscription.
    void Refresh() override { clearData(); }

    // ---- city records ----
    CityItem* GetCurrentCityItem() const;
    // The current city's castle level; 0 without a city.
    int64_t GetCastleLevel() const;
    CityItem* GetCityItemByCityID(ObjectIdPair id) const;
    CityItem& AddCityItemByCityID(ObjectIdPair id);
    void ReduceCityItemByCityID(ObjectIdPair id);
    void SetCurrentCityID(ObjectIdPair id) {
        currentCityID_ = id;
        ObjectID_ = id.ObjectID;
        PrivateID_ = id.PrivateID;
    }
    // The current city's id pair; nothing before a city was loaded.
    std::optional<ObjectIdPair> GetCurrentCityID() const { return currentCityID_; }
    size_t GetNumberOfCity() const;
    // The world map's move-city reply: the city's new position.
    void SetCityPos(ObjectIdPair cityID, const MapPoint& position);
    // The map tile of the current city; nothing before the cities are in.
    std::optional<MapPoint> GetCurrentCityPos() const;
    // Makes `city` the current one (its id pair, kept whole); for setting up
    // a city directly.
    void SetCurrentCityItem(const CityItem& city);

    // A newer record of a building queue (an item speed-up).
    void UpdateTimeQueue(const TimeInfo& record) override;

    // ---- the store house's cities ----
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;
    void AddData(ObjectIdPair id, const CityCmd::CityData& data);
    void UpdateData(ObjectIdPair id, const CityCmd::CityData& data);

    // ---- requests of the current city ----
    void CreateBuilding(int64_t type, int64_t tag, int64_t mode);
    void UpgradeBuilding(int64_t type, int64_t instance, int64_t mode);
    void DemolishBuilding(int64_t type, int64_t instance, int64_t mode);
    void SpeedUpUpgradeByVip(int64_t type, int64_t instance);
    void ChangeCityName(int64_t type, int64_t instance, const std::string& name);
    void sendGetBuildingResource(int64_t type, int64_t instance);
    void ReleaseHero(int64_t index, std::optional<ObjectIdPair> cityID = std::nullopt);
    void ExecuteHero(int64_t index, std::optional<ObjectIdPair> cityID = std::nullopt);
    void RequestProtectTroop(int64_t option, const CityCmd::AmountList& troops,
                             const std::optional<CityCmd::AmountList>& resources = std::nullopt);
    void GetProtectTroopInfo();
    // A protection request is out and its answer has not come: the bunker's
    // gold options wait for it, so one tap never pays twice.
    bool protectRequestOut() const { return protectRequestOut_; }

    // ---- cabinet posts and tech-card slots ----
    void GetCabinetData();
    void reqAppointmentCabinet(int64_t post, ObjectIdPair heroID);
    void reqCanleCabinet(int64_t post, ObjectIdPair heroID, std::optional<bool> refresh = std::nullopt);
    void reqUnlockCabinet(int64_t post, ObjectIdPair heroID);
    void GettaitanTech(int64_t operation, ObjectIdPair cityID, ObjectIdPair cardID, int64_t slot);

    // ---- locked areas of building slots ----
    // Asks the server to unlock area `index` (from 1); the reply's error and
    // the new locked tags reach the turret and area manager.
    void RequestUnlockIndex(int64_t index);

    bool getUnlockCabinet(int64_t post) const;
    // The hero of a post, when it has one.
    std::optional<ObjectIdPair> getAllianceCabinetHeroList(int64_t post) const;
    struct CabinetHero {
        ObjectIdPair heroID;
        int64_t post = 0;
    };
    // The post of a hero kind, when it holds one.
    std::optional<CabinetHero> getAllianceCabinetHeroID(int64_t heroObjectID) const;
    ObjectIdPair getTaitanTechList(int64_t slot) const;
    bool getTaiTanTechCardState(int64_t slot) const;
    const std::vector<CityCmd::CardSlot>& getScienceTaitanTechList() const { return taitanTechList; }
    const std::vector<CityCmd::CabinetSingle>& cabinets() const { return cabinetList; }
    // The cabinet bonus of a property: per appointed hero, the post's bonus
    // times the hero's stars.
    double getAddBuff(int64_t propertyID) const;
    // The tech-card bonus of a property over the equipped cards held.
    double getTaitanAddBuff(int64_t propertyID) const;
    // Where the heroes' stars and the held cards' levels come from (their
    // managers bind them; until then a hero has no stars and no card is held).
    static void setHeroStars(std::function<int64_t(int64_t heroObjectID)> stars);
    static void setCardLevel(std::function<std::optional<int64_t>(ObjectIdPair cardID)> level);

    // The running building queues of every city (type 1), each with its
    // city, building and level.
    TimeQueueBook& buildingQueues() { return buildingQueues_; }

private:
    void CreateBuildingRsp(const CityCmd::BuildingData& reply);
    void UpgradeBuildingRsp(const CityCmd::BuildingData& reply);
    void DemolishBuildingRsp(const CityCmd::BuildingData& reply);
    void UpdateBuildingDateRsp(const CityCmd::CityData& push);
    void UpdateCityResourceRsp(const CityCmd::CityDataList& push);
    void ChangeCityNameRsp(const CityCmd::NameReply& reply);
    void ReleaseHeroRsp(const CityCmd::PrisonReply& reply);
    void ExecuteHeroRsp(const CityCmd::PrisonReply& reply);
    void UpdatePrisonDataRsp(const CityCmd::CityData& push);
    void SpeedUpByVipRsp(const CityCmd::BuildingData& reply);
    void UpdateCityStateRsp(const CityCmd::CityData& push);
    void GetBuildingResourceRsp(const CityCmd::BuildingData& reply);
    void RequestProtectTroopRsp(const CityCmd::BunkerData& reply);
    void GetProtectTroopInfoRsp(const CityCmd::BunkerData& reply);
    void AppointmentCabinetRsp(const CityCmd::CabinetSingle& reply);
    void CanleCabinetRsp(const CityCmd::CabinetSingle& reply);
    void reqCabinetDataRsp(const CityCmd::CabinetData& reply);
    void UnlockCabinetRsp(const CityCmd::CabinetSingle& reply);
    void taitanTechBack(const CityCmd::TitanTechCardEquip& reply);
    void dispatchCityEvent(ObjectIdPair cityID);

    TimeQueueBook buildingQueues_;  // before the cities: their records point into it
    std::map<int64_t, std::map<int64_t, std::unique_ptr<CityItem>>> citys_;
    std::optional<ObjectIdPair> currentCityID_;
    std::vector<CityCmd::CabinetSingle> cabinetList;
    std::vector<CityCmd::CardSlot> taitanTechList;
    std::optional<bool> isNeedRefresh;
    bool protectRequestOut_ = false;
};

}  // namespace varo
