/*
 * Fills a ModuleMgr with makers for the client's managers, text modules and core objects. The
 * lambdas given here run later: when a manager is first asked for, when a module is included, or
 * when init() reaches a core object. Some makers lean on that timing, as the command layer looks
 * up the connection while it is being made.
 */
#include "app/AppModules.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/MoreInfoDescLT.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ModuleCntr.h"
#include "app/models/PlayerRecord.h"
#include "app/models/StartOfPlayManagers.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/general/CmdPB.h"
#include "app/models/general/GameLoginCntr.h"
#include "app/models/general/GameTop.h"
#include "app/models/general/Svrconn.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/scenes/GameTopLink.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/gViewEvent.h"

namespace varo {
namespace {

// "CmdPB" names the command layer, which is module state, not an instance.
struct CommandLayerBinding {};

// Gives a maker that passes the property record to T's constructor; the result converts to the
// shared_ptr<Manager> the registry stores.
template <class T>
ModuleMgr::ManagerFactory make() {
    return [](const plat::Record& p) { return std::make_shared<T>(p); };
}

// The object-text lookups build their index in the current language when
// they are loaded; the language change loads them again.
void registerTextModules(ModuleMgr& registry) {
    registry.registerModule("app.config.ltable.DescriptionLT", [] {
        // The index lives in DescriptionLT itself, so the int returned is a placeholder. After
        // unloadModule() the next include() runs init() again.
        DescriptionLT::init();
        return std::make_shared<int>(0);
    });
    registry.registerModule("app.config.ltable.MoreInfoDescLT", [] {
        MoreInfoDescLT::init();
        return std::make_shared<int>(0);
    });
    // Runs before the registry loads the text modules again, so that their init() finds the new
    // language already set.
    registry.setLanguageHook([](int language) {
        functionCommon::setGameLanguage(language);
        functionCommon::setMultiLanguagePostfix();
    });
}

}  // namespace

void registerAppModules(ModuleMgr& registry, GameTopViews* views) {
    registerTextModules(registry);
    registerStartOfPlayManagers(registry);
    registerHttpNetManagers(registry);
    registerResLoadMgr(registry);
    registry.registerManager("gViewEvent", make<ViewEventBus>());
    registry.registerManager("DataLoadMgr", make<DataLoadMgr>());
    registry.registerManager("PlayerMgr", make<PlayerMgr>());
    registry.registerManager("DataAnalysisMgr", make<DataAnalysisMgr>());

    registry.registerCoreObject("svrconn", [](ModuleMgr&) {
        return std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}});
    });
    registry.registerCoreObject("CmdPB", [](ModuleMgr& m) {
        // getObject() fails its check if "svrconn" is not there yet, so this relies on init()
        // making the connection first.
        CmdPB::setSvrConn(&m.getObject<Svrconn>("svrconn"));
        return std::make_shared<CommandLayerBinding>();
    });
    registry.registerCoreObject("gametop", [views](ModuleMgr&) {
        auto top = std::make_shared<GameTop>(plat::Record{{"id", "GameTop"}}, views);
        // The screens reach the game top through this link.
        GameTop* raw = top.get();
        // The link holds a plain pointer and does not keep the game top alive; the registry owns
        // it through the returned shared_ptr.
        setGameTopLink({[raw] { raw->StartGame(); }, [raw] { raw->logincntr().serverDisconnected(); }});
        return top;
    });
    registry.registerCoreObject("modulecontroller", [](ModuleMgr&) {
        return std::make_shared<ModuleCntr>(plat::Record{{"id", "modulecontroller"}});
    });
    registry.registerCoreObject("playerRecord", [](ModuleMgr&) { return std::make_shared<PlayerRecord>(); });
}

GameTop& gametop() { return gModuleMgr().getObject<GameTop>("gametop"); }

}  // namespace varo
