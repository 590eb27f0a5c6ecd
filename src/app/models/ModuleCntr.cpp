/*
 * Runs the start of play when the "gametop" object reports a game start. RefreshGame first resets
 * the managers and the trigger, then sets the player id and fires "gamestart", whose handler
 * FirstBatchData creates the managers it needs and sends the first requests.
 */
#include "app/models/ModuleCntr.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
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
    // The managers are refreshed before the id is set and the first data is asked for, so the
    // refresh cannot wipe either of them.
    trigger_.refreshEventsTrigger();
    mgr<PlayerMgr>().SetPayerid(playerid);
    trigger_.notifyEvent("gamestart");
    functionCommon::requestStoreProducts();
    mgr<PlayerMgr>().SetToken();
}

void ModuleCntr::FirstBatchData() {
    InitMgr();
    mgr<PlayerMgr>().PlayerProperty();
    mgr<ItemCenter>().ReqInitGameData();
}

// The results are dropped: each mgr call is made just so that the manager exists before the first
// requests go out.
void ModuleCntr::InitMgr() { mgr<OtherMgr>(), mgr<DataLoadMgr>(), mgr<AllianceExtMgr>(); }

namespace {
const CoreObjectRegistration VARO_UNIQUE_NAME(registration){
    "modulecontroller", [](ModuleMgr&) {
        return std::make_shared<ModuleCntr>(plat::Record{{"id", "modulecontroller"}});
    }};
}  // namespace

}  // namespace varo
