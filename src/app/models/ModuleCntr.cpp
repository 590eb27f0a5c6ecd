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
    trigger_.setupEventsTrigger({{{"gamestart"}, [this](std::string_view) { FirstBatchData(); }}});
    own(gModuleMgr().getObject<GameTop>("gametop").addEventListener(
        [this](const GameTop::GameStart& e) { RefreshGame(e.playerid); }));
}

void ModuleCntr::RefreshGame(int64_t playerid) {
    plat::logInfof("ModuleCntr:RefreshGame playerid={}", playerid);
    gModuleMgr().RefreshAllMgr();
    trigger_.refreshEventsTrigger();
    gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").SetPayerid(playerid);
    trigger_.notifyEvent("gamestart");
    functionCommon::requestStoreProducts();
    gModuleMgr().sharedMgr<PlayerMgr>("PlayerMgr").SetToken();
}

void ModuleCntr::FirstBatchData() {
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
