#include "app/models/alliance/embassy/EmbassyMgr.h"

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/whole/Modules.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/Log.h"

namespace varo {

EmbassyMgr::EmbassyMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    using namespace EmbassyCmd;
    own(addReplyRows({
        replyRow(RequestEmbassyListBack, [this](const EmbassyList& r) { EmbassyListRsp(r); }),
        replyRow(DisbandEmbassyArmyBack, [this](const EmbassyList& r) { disbandEmbassyArmyRsp(r); }),
    }));
    registerallpbfiles();
}

void EmbassyMgr::RequestEmbassyList() { EmbassyCmd::sendRequestEmbassyList(); }

void EmbassyMgr::DisbandEmbassyArmy(int64_t playerID) { EmbassyCmd::sendDisbandEmbassyArmy(playerID); }

void EmbassyMgr::EmbassyListRsp(const EmbassyCmd::EmbassyList& reply) {
    UpdataEmbassyData(reply.cityID, reply.embassyDetailList);
}

void EmbassyMgr::disbandEmbassyArmyRsp(const EmbassyCmd::EmbassyList& reply) {
    // The list changes with the next list reply, which the city's troop push brings.
    plat::logInfof("EmbassyMgr: disband answered for city {} ({}), {} entries", reply.cityID.ObjectID,
                   reply.cityID.PrivateID, reply.embassyDetailList.size());
}

void EmbassyMgr::UpdataEmbassyData(const ObjectIdPair& cityID, EmbassyData embassyData) {
    embassy_[cityID.ObjectID][cityID.PrivateID] = std::move(embassyData);
    dispatchModuleEvent(EmbassyChanged{std::string(WholeDefine::OperateType::CHANGE), cityID});
}

const EmbassyMgr::EmbassyData* EmbassyMgr::GetEmbassyData(const ObjectIdPair& cityID) const {
    auto city = embassy_.find(cityID.ObjectID);
    if (city == embassy_.end()) return nullptr;
    auto record = city->second.find(cityID.PrivateID);
    return record == city->second.end() ? nullptr : &record->second;
}

const EmbassyMgr::EmbassyData* EmbassyMgr::GetCurrentEmbassyData() const {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city ? GetEmbassyData(city->id()) : nullptr;
}

double EmbassyMgr::GetReinforceTroopUpKeep() const {
    const EmbassyData* record = GetCurrentEmbassyData();
    if (!record) return 0;
    double total = 0;
    for (const auto& entry : *record) {
        if (!entry.isArrived) continue;  // on the way: no upkeep yet
        for (const auto& troop : entry.troopDataList)
            total += double(troop.count) * TroopLT::GetUpKeep(troop.troopID, troop.lv);
    }
    return total;
}

void EmbassyMgr::Refresh() { embassy_.clear(); }

int64_t embassyPopulation(const EmbassyCmd::EmbassyDetail& entry) {
    double total = 0;
    for (const auto& troop : entry.troopDataList) total += TroopLT::GetPopulation(troop.troopID) * double(troop.count);
    return static_cast<int64_t>(total);
}

namespace {
const ManagerRegistration<EmbassyMgr> VARO_UNIQUE_NAME(registration){"EmbassyMgr"};

// The main scene's schedule asks for the embassy once.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    functionCommon::setFirstRequestHook("EmbassyMgr:RequestEmbassyList",
                                        [] { mgr<EmbassyMgr>().RequestEmbassyList(); });
    return true;
}();
}  // namespace

}  // namespace varo
