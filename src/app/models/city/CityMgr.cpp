/*
 * Owns the city records and passes the server's data, the replies and the screens' requests to
 * them. Full loads and update pushes come in by takeStoreEntry, single messages by the reply rows
 * set up in the constructor. Most requests go to the current city and are dropped without one.
 * Replies mostly report errors, while new state comes in separate pushes that change the records
 * first and raise events afterwards. All cities share the manager's building queue book, so a city
 * is emptied with Refresh before it is dropped. The cabinet and tech-card lists kept here also
 * feed the bonus totals.
 */
#include "app/models/city/CityMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/NamedItems.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

using ErrDefine::Err_None;

// The function is made on first use, so setHeroStars may be called at any point of the start-up.
// It is returned by reference for the setter to replace, and getAddBuff tests whether one is set.
std::function<int64_t(int64_t)>& heroStars() {
    static std::function<int64_t(int64_t)> fn;
    return fn;
}
// An empty result means that the card's level is not known, and such a card adds no bonus.
std::function<std::optional<int64_t>(ObjectIdPair)>& cardLevel() {
    static std::function<std::optional<int64_t>(ObjectIdPair)> fn;
    return fn;
}

// The tutorial steps that wait for a building of their type.
std::optional<int64_t> guideOf(int64_t type) {
    namespace g = WholeDefine::guideID;
    namespace b = Build_Cate;
    // Built once, on the first call. A type that is not in the table has no tutorial step and
    // gives nothing.
    static const std::map<int64_t, int64_t> guides = {
        {b::Build_Barrack, g::op_BuildBarrack},
        {b::Build_Institute, g::op_BuildAcademy},
        {b::Build_ArmouredBase, g::op_BuildArmor},
        {b::Build_Smithy, g::op_BuildForge},
        {b::Build_Airport, g::op_BuildAirfield},
        {b::Build_Quarry, g::op_BuildStone},
        {b::Build_Loggingfield, g::op_Loggingfield},
        {b::Build_Storehouse, g::op_Storehouse},
        {b::Build_Farm, g::op_BuildFarm},
    };
    auto it = guides.find(type);
    if (it == guides.end()) return std::nullopt;
    return it->second;
}

// The code's own tip, or the tip of a text key of the city's own.
void handleError(int64_t err, std::optional<std::string> key = std::nullopt, const I18nVars& vars = {}) {
    // A given key chooses the text, with vars filled into it; without one the code alone decides.
    if (key)
        ErrHandle::HandleKey(static_cast<int>(err), *key, vars);
    else
        ErrHandle::Handle(static_cast<int>(err));
}

// Gives nothing for a code without a text of the city's own, which makes handleError use the
// code's general tip. A lack of resources reads differently for building and upgrading.
std::optional<std::string> buildErrorKey(int64_t err, bool upgrade) {
    if (err == ErrDefine::Err_Building_Queue_Is_Full) return "tip_error_buildqueue_is_full";
    if (err == ErrDefine::Err_Resource)
        return upgrade ? "tip_error_upgrade_resource_lack" : "tip_error_build_resource_lack";
    return std::nullopt;
}

}  // namespace

// The queue base works on the same book that AddCityItemByCityID gives to the cities, so both
// sides see the same entries.
CityMgr::CityMgr(const plat::Record& properties)
    : Item(properties),
      WithModuleEvent(this),
      WithIDEvent(this),
      QueueHolder({&buildingQueues_}, {.offersRemoval = false, .endsOnZero = true}) {
    using namespace CityCmd;
    // The queue rows' free finish is the city's VIP speed-up.
    own(QueueRequests::setFreeFinish([this](int64_t type, int64_t instance) { SpeedUpUpgradeByVip(type, instance); }));
    // Each row ties one server message to the method that handles it. The handlers capture this,
    // so the rows must not outlive the manager.
    own(addReplyRows({
        replyRow(CreateBuildingBack, [this](const BuildingData& r) { CreateBuildingRsp(r); }),
        replyRow(UpgradeBuildingBack, [this](const BuildingData& r) { UpgradeBuildingRsp(r); }),
        replyRow(DemolishBuildingBack, [this](const BuildingData& r) { DemolishBuildingRsp(r); }),
        replyRow(UpdateBuildingData, [this](const CityData& r) { UpdateBuildingDateRsp(r); }),
        replyRow(UpdateCityResourceData, [this](const CityDataList& r) { UpdateCityResourceRsp(r); }),
        replyRow(ChangeCityNameBack, [this](const NameReply& r) { ChangeCityNameRsp(r); }),
        replyRow(ReleaseHeroBack, [this](const PrisonReply& r) { ReleaseHeroRsp(r); }),
        replyRow(ExecutedHeroBack, [this](const PrisonReply& r) { ExecuteHeroRsp(r); }),
        replyRow(UpdatePrisonData, [this](const CityData& r) { UpdatePrisonDataRsp(r); }),
        // A broken reply still ends the wait.
        replyRow(
            SpeedUpByVipBack, [this](const BuildingData& r) { SpeedUpByVipRsp(r); }, [] { Feedback::stopWaiting(); }),
        replyRow(UpdateCityState, [this](const CityData& r) { UpdateCityStateRsp(r); }),
        replyRow(
            CollectGoldBack, [this](const BuildingData& r) { GetBuildingResourceRsp(r); },
            [] { Feedback::stopWaiting(); }),
        replyRow(RequestProtectTroopBack, [this](const BunkerData& r) { RequestProtectTroopRsp(r); }),
        replyRow(GetProtectTroopBack, [this](const BunkerData& r) { GetProtectTroopInfoRsp(r); }),
        replyRow(AppointmentCabinetBack, [this](const CabinetSingle& r) { AppointmentCabinetRsp(r); }),
        replyRow(CancelCabinetBack, [this](const CabinetSingle& r) { CanleCabinetRsp(r); }),
        replyRow(RequestCabinetDataBack, [this](const CabinetData& r) { reqCabinetDataRsp(r); }),
        replyRow(UnlockCabinetBack, [this](const CabinetSingle& r) { UnlockCabinetRsp(r); }),
        replyRow(TitanTechCardEquipBack, [this](const TitanTechCardEquip& r) { taitanTechBack(r); }),
    }));
    CityCmd::registerallpbfiles();
    // An accepted cancel of the bunker's protection: its state is asked
    // again, as the server sends no state of its own after a cancel.
    own(addEventListener([this](const BunkerStateRefresh& e) {
        const int64_t timeID = e.timeID;
        // An event without a queue id is passed over. GetProtectTroopInfoRsp raises this event as
        // well, and asking again on each one would turn request and reply into a loop.
        if (timeID == 0) return;
        const CityItem* city = GetCurrentCityItem();
        if (!city) return;
        // Without a built bunker the id has instance 0, for which GetBuilding quietly returns
        // null. Hence the check of the pointer below, and not of the level.
        const BuildingItem* bunker = city->GetBuilding(city->GetBuildingLevel(Build_Cate::Build_Bunker).second);
        if (bunker && bunker->bunkerTimeID() == timeID) GetProtectTroopInfo();
    }));
    // The cabinet and the tech cards add to the bonus totals; the bound
    // functions find the manager anew, so they never outlive it.
    auto& buffs = mgr<BuffMgr>();
    buffs.bindBonusSource(BonusSource::CabinetHeroes,
                          [](int64_t addid, const HeroIdList&) { return mgr<CityMgr>().getAddBuff(addid); });
    buffs.bindBonusSource(BonusSource::TitanCards,
                          [](int64_t addid, const HeroIdList&) { return mgr<CityMgr>().getTaitanAddBuff(addid); });
    Refresh();
}

// The records go without touching the queue books: the turret manager's
// may be gone already.
CityMgr::~CityMgr() = default;

void CityMgr::clearData() {
    // The ids are noted before the book is emptied, since the announcements at the end still need
    // them.
    std::vector<int64_t> running;
    buildingQueues_.forEach([&](const QueueEntry& e) { running.push_back(e.timeID()); });
    for (auto& [kind, cities] : citys_)
        for (auto& [instance, city] : cities) city->Refresh();
    citys_.clear();
    buildingQueues_.clear();
    cabinetList.clear();
    taitanTechList.clear();
    protectRequestOut_ = false;
    // The queue views drop what they show; the next load announces anew.
    for (int64_t id : running)
        TimeQueueMgr::announce(WholeDefine::OperateType::REMOVE, WholeDefine::QueueType::BuildingProQue, id);
}

// ---- city records ----

CityItem* CityMgr::GetCityItemByCityID(ObjectIdPair id) const {
    // Looks up without creating anything. The city stays owned by the manager, and the pointer
    // ends with ReduceCityItemByCityID or clearData.
    auto kind = citys_.find(id.ObjectID);
    if (kind == citys_.end()) return nullptr;
    auto city = kind->second.find(id.PrivateID);
    return city == kind->second.end() ? nullptr : city->second.get();
}

// Null also when an id is set but its city has been dropped, so callers have to check even after a
// load.
CityItem* CityMgr::GetCurrentCityItem() const {
    return currentCityID_ ? GetCityItemByCityID(*currentCityID_) : nullptr;
}

int64_t CityMgr::GetCastleLevel() const {
    const CityItem* city = GetCurrentCityItem();
    // 0 stands for no current city as well as for no built castle.
    return city ? city->GetBuildingLevel(Build_Cate::Build_Castle).first : 0;
}

CityItem& CityMgr::AddCityItemByCityID(ObjectIdPair id) {
    // A known city is returned as it is, so calling this twice loses no data.
    if (CityItem* city = GetCityItemByCityID(id)) return *city;
    // The repair book is fetched before the map gets its new slot, so nothing that runs during
    // this lookup can meet a null city.
    TimeQueueBook* repairs = &mgr<BuildingBattryMgr>().repairQueues();
    auto& slot = citys_[id.ObjectID][id.PrivateID];
    slot = std::make_unique<CityItem>(id, &buildingQueues_, repairs);
    return *slot;
}

// Drops one city, stopping its timers first. The current id is left alone: if it named this city,
// GetCurrentCityItem returns null from now on.
void CityMgr::ReduceCityItemByCityID(ObjectIdPair id) {
    auto kind = citys_.find(id.ObjectID);
    if (kind == citys_.end()) return;
    auto city = kind->second.find(id.PrivateID);
    if (city == kind->second.end()) return;
    city->second->Refresh();
    kind->second.erase(city);
    // Kinds without cities are not kept in the map.
    if (kind->second.empty()) citys_.erase(kind);
}

size_t CityMgr::GetNumberOfCity() const {
    size_t n = 0;
    // Cities are stored by kind and instance: two of one kind and one of another make 3.
    for (const auto& [kind, cities] : citys_) n += cities.size();
    return n;
}

void CityMgr::SetCityPos(ObjectIdPair cityID, const MapPoint& position) {
    CityItem* city = GetCityItemByCityID(cityID);
    if (!city) {
        plat::logWarnf("CityMgr:SetCityPos - city {}-{} is not known", cityID.ObjectID, cityID.PrivateID);
        return;
    }
    // Changes the stored position alone and raises no event.
    city->mapBlock_.posInfo = position;
}

std::optional<MapPoint> CityMgr::GetCurrentCityPos() const {
    const CityItem* city = GetCurrentCityItem();
    if (!city) return std::nullopt;
    return city->mapBlock_.posInfo;
}

void CityMgr::SetCurrentCityItem(const CityItem& city) {
    // The old record is destroyed here, so the argument has to be a separate city and not the
    // stored one.
    ReduceCityItemByCityID(city.id());
    // The new record is made with the manager's books and then filled. The assignment keeps those
    // books, so the buildings belong to the queues even if the source had none.
    AddCityItemByCityID(city.id()) = city;
    SetCurrentCityID(city.id());
}

// A queue that a building of the current city runs is updated through that building, which keeps
// its time info in step with the book. Everything else is left to the base class. The two ways
// exclude each other, so a record is never applied twice.
void CityMgr::UpdateTimeQueue(const TimeInfo& record) {
    CityItem* city = GetCurrentCityItem();
    if (city && buildingQueues_.contains(record.timeID)) {
        bool matched = false;
        // Looks through the building list first, as UpdateBuildQueue does not tell whether it
        // found a match.
        for (const auto& [type, instances] : city->BuildingList())
            for (const auto& [instance, b] : instances) matched = matched || b->timeInfo().timeID == record.timeID;
        if (matched) {
            city->UpdateBuildQueue(record);
            return;
        }
    }
    // A queue of the book that no building of the current city runs.
    QueueHolder::UpdateTimeQueue(record);
}

// ---- the store house ----

void CityMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) {
    // An update push changes a city that is already known and is ignored for others. Any other
    // source counts as a load: it adds the city and makes it the current one.
    if (source == Source::UpdatePush)
        UpdateData(entry.objectid, entry.cityData);
    else
        AddData(entry.objectid, entry.cityData);
}

void CityMgr::AddData(ObjectIdPair id, const CityCmd::CityData& data) {
    // City and current id have to be in place before UpdateData, which returns at once for an
    // unknown city and passes troops on only for the current one.
    AddCityItemByCityID(id);
    SetCurrentCityID(id);
    UpdateData(id, data);
    dispatchEvent(InitDataSuccess{});
}

void CityMgr::UpdateData(ObjectIdPair id, const CityCmd::CityData& data) {
    CityItem* city = GetCityItemByCityID(id);
    if (!city) return;
    // The block and the troops are replaced as sent, even where the new values are empty.
    city->mapBlock_ = data.mapBlock;
    city->troopDate_ = data.troopData;
    // The prison goes in first and raises its events right away, at a time when buildings and
    // amounts are still the old ones.
    city->SetPrisonData(data.prisonData);
    city->SetBuildingList(data.BuildingList);
    city->SetResourceList(data.resourceList);
    // Posts are merged and not replaced: a post that is not in the data keeps its heroes, while an
    // entry with an empty list clears its post.
    for (const auto& post : data.positionList) city->positionList_[post.position] = post.heroID;
    // The troop model counts the troops of the current city.
    if (GetCurrentCityID() == id) mgr<BarracksMgr>().UpdateData(data.troopData);
    // Comes last, so that listeners find the whole city updated.
    dispatchCityEvent(id);
}

void CityMgr::dispatchCityEvent(ObjectIdPair cityID) { dispatchObjectIDEvent(CityChanged{cityID}); }

// ---- requests ----

void CityMgr::CreateBuilding(int64_t type, int64_t tag, int64_t mode) {
    // Without a current city the request is dropped without a message; the other building requests
    // below do the same.
    if (const CityItem* city = GetCurrentCityItem()) city->CreateBuilding(type, tag, mode);
}

void CityMgr::UpgradeBuilding(int64_t type, int64_t instance, int64_t mode) {
    // Also sends nothing when the current city has no such building. The result of the city's
    // method is not passed on to the caller.
    if (const CityItem* city = GetCurrentCityItem()) city->UpgradeBuilding({type, instance}, mode);
}

void CityMgr::DemolishBuilding(int64_t type, int64_t instance, int64_t mode) {
    if (const CityItem* city = GetCurrentCityItem()) city->DemolishBuilding({type, instance}, mode);
}

void CityMgr::SpeedUpUpgradeByVip(int64_t type, int64_t instance) {
    if (const CityItem* city = GetCurrentCityItem()) city->SpeedUpUpgradeByVip({type, instance});
}

void CityMgr::ChangeCityName(int64_t type, int64_t instance, const std::string& name) {
    // Type and instance name the city to rename here, not a building.
    if (const CityItem* city = GetCurrentCityItem()) city->ChangeCityName({type, instance}, name);
}

void CityMgr::sendGetBuildingResource(int64_t type, int64_t instance) {
    // Goes straight to the server and needs no current city or stored building.
    CityCmd::sendGetBuildingResource(type, instance);
}

void CityMgr::ReleaseHero(int64_t index, std::optional<ObjectIdPair> cityID) {
    CityItem* city = GetCurrentCityItem();
    if (!city) return;
    // Without a city id the prisoner is looked for in the current city.
    city->ReqReleaseHero(cityID.value_or(city->id()), index);
}

void CityMgr::ExecuteHero(int64_t index, std::optional<ObjectIdPair> cityID) {
    CityItem* city = GetCurrentCityItem();
    if (!city) return;
    // Marks the current city, so that its next prison record opens the bonus window, even when
    // cityID names another one.
    city->ReqExecuteHero(cityID.value_or(city->id()), index);
    // Counted when the request goes out, whatever the server answers.
    mgr<DataAnalysisMgr>().KillPrisoner();
}

void CityMgr::RequestProtectTroop(int64_t option, const CityCmd::AmountList& troops,
                                  const std::optional<CityCmd::AmountList>& resources) {
    const CityItem* city = GetCurrentCityItem();
    if (!city) return;
    // Marks a protection request as under way. It is set only when something is really sent, and
    // is taken back by the reply, accepted or refused, or by clearData.
    protectRequestOut_ = true;
    city->ReqProtectTroop(option, troops, resources);
}

void CityMgr::GetProtectTroopInfo() {
    if (const CityItem* city = GetCurrentCityItem()) city->GetProtectTroopInfoData();
}

// ---- replies and pushes ----

void CityMgr::CreateBuildingRsp(const CityCmd::BuildingData& reply) {
    // Goes out for acceptance and refusal alike and before any tip, so a waiting screen hears of
    // both.
    dispatchEvent(BuildAnswer{reply.err});
    const int64_t type = reply.buildingID.ObjectID;
    if (reply.err != Err_None) {
        // This text needs the building's name filled in; the other codes go through buildErrorKey.
        if (reply.err == ErrDefine::Err_Building_OnlyOne)
            handleError(reply.err, "tip_error_building_is_onlyone", {{"buildName", DescriptionLT::GetName(type)}});
        else
            handleError(reply.err, buildErrorKey(reply.err, false));
        return;
    }
    // The tutorial moves on only after an accepted request. The building itself is not stored here
    // but comes with the building push.
    if (auto guide = guideOf(type)) mgr<GuideMgr>().dispatchModuleEvent(GuideMgr::BuildFinished{*guide});
}

void CityMgr::UpgradeBuildingRsp(const CityCmd::BuildingData& reply) {
    // The screens get the answer in either case. An accepted upgrade changes no record here.
    dispatchEvent(BuildAnswer{reply.err});
    if (reply.err != Err_None) handleError(reply.err, buildErrorKey(reply.err, true));
}

void CityMgr::DemolishBuildingRsp(const CityCmd::BuildingData& reply) {
    // An accepted demolition is silent. Among the refusals a full queue has a text of its own, and
    // the rest use the code's tip.
    if (reply.err == Err_None) return;
    handleError(reply.err, reply.err == ErrDefine::Err_Building_Queue_Is_Full
                               ? std::optional<std::string>("tip_error_buildqueue_is_full")
                               : std::nullopt);
}

void CityMgr::UpdateBuildingDateRsp(const CityCmd::CityData& push) {
    // An unknown city is added here, unlike in the resource and state pushes, which skip it. It
    // does not become the current city.
    CityItem& city = AddCityItemByCityID(push.cityID);
    city.UpdateBuildinds(push.BuildingList);
    // Every entry is in the records before the first listener hears one.
    for (const auto& entry : push.BuildingList) dispatchModuleEvent(BuildingChanged{entry.operation, entry.buildingID});
}

// Carries two different things: the new totals of the cities, which are stored, and the gains,
// which are only shown and announced. Adding the gains to the stored amounts would count them
// twice.
void CityMgr::UpdateCityResourceRsp(const CityCmd::CityDataList& push) {
    for (const auto& entry : push.cityDataList)
        if (CityItem* city = GetCityItemByCityID(entry.cityID)) city->SetResourceList(entry.resourceList);
    // A push without gains shows no toast and raises no event.
    if (push.addResourceList.empty()) return;
    PopInfo toast;
    toast.kind = PopInfoKind::GetItem;
    ResourceGain gains;
    for (const auto& a : push.addResourceList) {
        // The toast and the event get the same pairs: the first for display, the second for
        // listeners.
        toast.goods.push_back({a.key, a.value});
        gains.gains.push_back({a.key, a.value});
    }
    Feedback::setPopInfo(toast);
    // The gains have an event of their own: the healing screens' event is
    // not theirs.
    dispatchEvent(gains);
}

void CityMgr::ChangeCityNameRsp(const CityCmd::NameReply& reply) {
    if (reply.err != Err_None) {
        handleError(reply.err);
        return;
    }
    // The displayed name lives in the player's record at OtherMgr. It is written before the event,
    // so listeners that read it get the new name. Without such a record the event and the toast
    // still go out.
    if (auto record = mgr<OtherMgr>().GetCityData(mgr<PlayerMgr>().GetPlayerid(), reply.objectID))
        record->cityName = reply.nameStr;
    dispatchModuleEvent(CityRenamed{reply.nameStr});
    PopInfo toast;
    toast.kind = PopInfoKind::ChangeName;
    toast.objectid = SpecialItem::CITY_CHANGE_NAME;
    toast.name = reply.nameStr;
    Feedback::setPopInfo(toast);
}

void CityMgr::ReleaseHeroRsp(const CityCmd::PrisonReply& reply) {
    // An accepted release changes nothing here; the shorter prisoner list has to come with a
    // prison record.
    if (reply.err != Err_None) handleError(reply.err);
}

void CityMgr::ExecuteHeroRsp(const CityCmd::PrisonReply& reply) {
    // On success the flag set by ReqExecuteHero stays on, for SetPrisonData to open the bonus
    // window with the next record.
    if (reply.err == Err_None) return;
    // No execution happened: the next prison record opens no bonus window.
    if (CityItem* city = GetCurrentCityItem()) city->isKillHero_ = false;
    handleError(reply.err);
}

void CityMgr::UpdatePrisonDataRsp(const CityCmd::CityData& push) {
    // The push is applied to the current city; its own city id is not read.
    CityItem* city = GetCurrentCityItem();
    if (!city) return;
    city->SetPrisonData(push.prisonData);
    // Raised after the record has changed and in addition to the events SetPrisonData raises for
    // the single prisoners.
    dispatchEvent(PrisonDataRefresh{});
}

void CityMgr::SpeedUpByVipRsp(const CityCmd::BuildingData& reply) {
    // A refusal says why; the new time comes by the building push.
    if (reply.err != Err_None) handleError(reply.err);
    // Ends the wait after acceptance and refusal alike, or the screen would stay blocked.
    Feedback::stopWaiting();
}

void CityMgr::UpdateCityStateRsp(const CityCmd::CityData& push) {
    CityItem* city = GetCityItemByCityID(push.cityID);
    if (!city) return;
    // Replaces the city's whole block, level and position included. Buildings, resources and
    // prison stay as they are.
    city->mapBlock_ = push.mapBlock;
    dispatchCityEvent(push.cityID);
}

void CityMgr::GetBuildingResourceRsp(const CityCmd::BuildingData& reply) {
    // Only a refusal is reported. The collected amounts are not taken from this reply.
    if (reply.err != Err_None) handleError(reply.err);
    Feedback::stopWaiting();
}

void CityMgr::RequestProtectTroopRsp(const CityCmd::BunkerData& reply) {
    // Cleared first, for both outcomes, so that the state request and the listeners below find no
    // request under way.
    protectRequestOut_ = false;
    // An accepted protection: its state is asked for at once rather than
    // left to a message the server may never send.
    if (reply.err == Err_None) {
        // No event is needed on this path, because the reply to this request raises
        // BunkerStateRefresh itself.
        GetProtectTroopInfo();
        return;
    }
    handleError(reply.err);
    // The screens take their gold options back.
    dispatchEvent(BunkerStateRefresh{});
}

void CityMgr::GetProtectTroopInfoRsp(const CityCmd::BunkerData& reply) {
    if (CityItem* city = GetCurrentCityItem()) {
        // The state belongs to the highest bunker. A level of 0 means that none is built, and then
        // no timer is touched.
        const auto [level, id] = city->GetBuildingLevel(Build_Cate::Build_Bunker);
        if (level > 0)
            if (BuildingItem* bunker = city->GetBuilding(id))
                bunker->startBunkerTimer(reply.err == Err_None ? std::optional<CityCmd::BunkerData>(reply)
                                                               : std::nullopt);
    }
    // Raised even after an error or without a bunker, so the screens always get an answer to their
    // request.
    dispatchEvent(BunkerStateRefresh{});
}

// ---- cabinet posts and tech-card slots ----

void CityMgr::GetCabinetData() { CityCmd::sendCabinetData(); }

void CityMgr::reqAppointmentCabinet(int64_t post, ObjectIdPair heroID) {
    CityCmd::sendAppointmentCabinet(post, heroID);
}

void CityMgr::reqCanleCabinet(int64_t post, ObjectIdPair heroID, std::optional<bool> refresh) {
    // Kept until CanleCabinetRsp, where it picks the event. There is one value for all posts, so a
    // second request before the reply replaces it.
    isNeedRefresh = refresh;
    CityCmd::sendCanleCabine(post, heroID);
}

void CityMgr::reqUnlockCabinet(int64_t post, ObjectIdPair heroID) { CityCmd::sendUnlockCabinet(post, heroID); }

void CityMgr::GettaitanTech(int64_t operation, ObjectIdPair cityID, ObjectIdPair cardID, int64_t slot) {
    CityCmd::sendTaitanTech(operation, cityID, cardID, slot);
}

void CityMgr::RequestUnlockIndex(int64_t index) {
    // Areas are numbered from 1; a lower index is logged and not sent.
    if (index < 1) {
        plat::logWarnf("CityMgr: no area {} to unlock", index);
        return;
    }
    CityCmd::sendUnlockTagArea(index);
}

void CityMgr::reqCabinetDataRsp(const CityCmd::CabinetData& reply) {
    // Both lists are replaced whole before BuffMgr is told, so a new count finds the heroes and
    // the cards together.
    cabinetList = reply.cabinet;
    taitanTechList = reply.equipList;
    // Both lists add to the bonus totals.
    mgr<BuffMgr>().sourceDataIn(BonusSource::CabinetHeroes);
}

void CityMgr::AppointmentCabinetRsp(const CityCmd::CabinetSingle& reply) {
    // Refusals leave the list as it was and raise no event.
    if (reply.err != Err_None) return handleError(reply.err);
    // A hero holds one post: one who moves leaves the post he held empty.
    for (auto& c : cabinetList) {
        // If hero 12 holds post 1 and is appointed to post 3, post 3 gets him and post 1 becomes
        // empty in the same pass. Heroes are compared by ObjectID, and the test for 0 keeps an
        // empty appointment from matching empty posts.
        if (c.cabinetID == reply.cabinetID)
            c.heroID = reply.heroID;
        else if (reply.heroID.ObjectID != 0 && c.heroID.ObjectID == reply.heroID.ObjectID)
            c.heroID = {};
    }
    // Sent after the whole list is consistent, so no listener sees the hero in two posts.
    dispatchEvent(CabinetAppointed{reply.cabinetID, reply.heroID});
}

void CityMgr::CanleCabinetRsp(const CityCmd::CabinetSingle& reply) {
    if (reply.err != Err_None) return handleError(reply.err);
    // The post stays in the list without a hero, because being listed is what makes it unlocked.
    for (auto& c : cabinetList)
        if (c.cabinetID == reply.cabinetID) c.heroID = {};
    // Tests whether a value was given, not whether it is true. Without one the post is emptied
    // quietly; true raises CabinetUnlockRemove and false raises CabinetCancelled.
    if (!isNeedRefresh) return;
    if (*isNeedRefresh)
        dispatchEvent(CabinetUnlockRemove{reply.cabinetID, reply.heroID});
    else
        dispatchEvent(CabinetCancelled{reply.cabinetID, reply.heroID});
}

void CityMgr::UnlockCabinetRsp(const CityCmd::CabinetSingle& reply) {
    if (reply.err != Err_None) return handleError(reply.err);
    // Prevents a second entry for a post that is already listed, which the lookups by post would
    // never reach.
    bool known = false;
    for (auto& c : cabinetList)
        if (c.cabinetID == reply.cabinetID) {
            // A post starts empty when it is unlocked, even if the list had a hero for it.
            c.heroID = {};
            known = true;
        }
    // A post unlocked just now was not in the list: it is in from now on, so
    // the cabinet screen that re-reads it takes the lock off.
    if (!known) cabinetList.push_back({reply.cabinetID, {}, 0});
    dispatchEvent(CabinetUnlocked{reply.cabinetID});
}

void CityMgr::taitanTechBack(const CityCmd::TitanTechCardEquip& reply) {
    if (reply.err != Err_None) return handleError(reply.err);
    for (auto& s : taitanTechList) {
        // Only slots that are already in the list change; an unknown slot is not added.
        if (s.slotID != reply.slotID) continue;
        if (reply.type == WholeDefine::equipment_operate::equipment)
            s.cardID = reply.cardID;
        else if (reply.type == WholeDefine::equipment_operate::remove)
            s.cardID = {};
    }
    // Raised for every accepted reply, even if no slot matched. After a removal it still carries
    // the card named by the reply, while the slot is already empty.
    dispatchEvent(TitanTechRefresh{reply.cardID, reply.type, reply.slotID});
}

bool CityMgr::getUnlockCabinet(int64_t post) const {
    // A post counts as unlocked as soon as it is listed, with or without a hero.
    return std::any_of(cabinetList.begin(), cabinetList.end(), [&](const auto& c) { return c.cabinetID == post; });
}

std::optional<ObjectIdPair> CityMgr::getAllianceCabinetHeroList(int64_t post) const {
    // A post that is empty and one that is not listed give the same result; getUnlockCabinet tells
    // them apart.
    for (const auto& c : cabinetList)
        if (c.cabinetID == post && c.heroID.ObjectID != 0) return c.heroID;
    return std::nullopt;
}

std::optional<CityMgr::CabinetHero> CityMgr::getAllianceCabinetHeroID(int64_t heroObjectID) const {
    // Empty posts hold the id 0, so without this check a search for 0 would return the first empty
    // post as a hero.
    if (heroObjectID == 0) return std::nullopt;
    for (const auto& c : cabinetList)
        if (c.heroID.ObjectID == heroObjectID) return CabinetHero{c.heroID, c.cabinetID};
    return std::nullopt;
}

// Gives a zero id for an empty slot as well as for an unknown one.
ObjectIdPair CityMgr::getTaitanTechList(int64_t slot) const {
    for (const auto& s : taitanTechList)
        if (s.slotID == slot) return s.cardID;
    return {};
}

bool CityMgr::getTaiTanTechCardState(int64_t slot) const {
    return std::any_of(taitanTechList.begin(), taitanTechList.end(),
                       [&](const auto& s) { return s.slotID == slot && s.cardID.ObjectID > 0; });
}

// Sums the posts' benefits, each multiplied by the stars of its hero: a benefit of 0.02 with a
// hero of 5 stars adds 0.1. Empty posts are skipped.
double CityMgr::getAddBuff(int64_t propertyID) const {
    double total = 0;
    for (const auto& c : cabinetList) {
        if (c.heroID.ObjectID <= 0) continue;
        // As long as no star function is set, each hero counts 0 stars and the total is 0.
        const int64_t stars = heroStars() ? heroStars()(c.heroID.ObjectID) : 0;
        total += BuildLT::getAddBuffBenefit(c.cabinetID, propertyID) * static_cast<double>(stars);
    }
    return total;
}

double CityMgr::getTaitanAddBuff(int64_t propertyID) const {
    double total = 0;
    for (const auto& s : taitanTechList) {
        // Empty slots add nothing, and neither does any card until a level function is set.
        if (s.cardID.ObjectID <= 0 || !cardLevel()) continue;
        const auto level = cardLevel()(s.cardID);
        if (!level) continue;
        // The level is already part of the table lookup, so nothing is multiplied here, unlike
        // with the stars in getAddBuff.
        total += BuildLT::getTechBuffBenifit(s.cardID.ObjectID, *level, propertyID);
    }
    return total;
}

// Replaces the function used so far; an empty one brings the cabinet's bonus back to 0. The totals
// are not counted anew by this call.
void CityMgr::setHeroStars(std::function<int64_t(int64_t)> stars) { heroStars() = std::move(stars); }

void CityMgr::setCardLevel(std::function<std::optional<int64_t>(ObjectIdPair)> level) {
    cardLevel() = std::move(level);
}

namespace {
// Runs during static initialisation and registers the manager under this name.
const ManagerRegistration<CityMgr> VARO_UNIQUE_NAME(registration){"CityMgr"};

// The main scene's schedule asks for the bunker's state and the cabinet's
// posts and card slots once.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The hooks look up the manager when they run, not here, so this line needs no manager during
    // static initialisation.
    functionCommon::setFirstRequestHook("CityMgr:GetProtectTroopInfo", [] { mgr<CityMgr>().GetProtectTroopInfo(); });
    functionCommon::setFirstRequestHook("CityMgr:GetCabinetData", [] { mgr<CityMgr>().GetCabinetData(); });
    return true;
}();
}  // namespace

}  // namespace varo
