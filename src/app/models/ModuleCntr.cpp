#include "app/models/ModuleCntr.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/other/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/StoreProducts.h"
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
    mgr<PlayerMgr>().SetPayerid(playerid);
    trigger_.notifyEvent(plat::Event::named("gamestart"));
    functionCommon::requestStoreProducts();
    mgr<PlayerMgr>().SetToken();
}

void ModuleCntr::FirstBatchData(plat::Event&) {
    InitMgr();
    mgr<PlayerMgr>().PlayerProperty();
    mgr<ItemCenter>().ReqInitGameData();
}

void ModuleCntr::InitMgr() { mgr<OtherMgr>(), mgr<DataLoadMgr>(), mgr<AllianceExtMgr>(); }

namespace {
const CoreObjectRegistration registration{
    "modulecontroller", [](ModuleMgr&) {
        return std::make_shared<ModuleCntr>(plat::Record{{"id", "modulecontroller"}});
    }};
}  // namespace

}  // namespace varo
