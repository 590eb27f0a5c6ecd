#include "app/models/ModuleCntr.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/StoreProducts.h"
#include "platform/core/Log.h"

namespace varo {

ModuleCntr::ModuleCntr(const plat::Record& properties) : plat::Model(properties), trigger_(this) {
    trigger_.setupEventsTrigger({{{"gamestart"}, [this](plat::Event& e) { FirstBatchData(e); }}});
    own(gModuleMgr().getObject<GameTop>("gametop").addEventListener(GameTop::GAMESTART,
                                                                    [this](plat::Event& e) { RefreshGame(e); }));
}

void ModuleCntr::RefreshGame(plat::Event& event) {
    const int64_t playerid = plat::field<int64_t>(event.data, "playerid", 0);
    plat::logInfof("ModuleCntr:RefreshGame playerid={}", playerid);
    gModuleMgr().RefreshAllMgr();
    trigger_.refreshEventsTrigger();
    gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").SetPayerid(playerid);
    trigger_.notifyEvent(plat::Event::named("gamestart"));
    functionCommon::requestStoreProducts();
    gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").SetToken();
}

void ModuleCntr::FirstBatchData(plat::Event&) {
    InitMgr();
    gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").PlayerProperty();
    gModuleMgr().sharedMgr<ItemCenter>("ItemCenter").ReqInitGameData();
}

void ModuleCntr::InitMgr() {
    for (const char* name : {"OtherMgr", "DataLoadMgr", "AllianceExtMgr"}) gModuleMgr().sharedMgr(name);
}

namespace {
const CoreObjectRegistration registration{
    "modulecontroller", [](ModuleMgr&) {
        return std::make_shared<ModuleCntr>(plat::Record{{"id", "modulecontroller"}});
    }};
}  // namespace

}  // namespace varo
