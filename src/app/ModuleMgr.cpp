/*
 * Makes and owns the program's modules, core objects and managers, each found by name, and keeps
 * the saved game state. A maker registered on the registry itself wins over one in the
 * ModuleCatalogue. Modules load on include() and managers on first request, while init() builds
 * the core objects in a fixed order. Creation order is recorded for managers and core objects, and
 * the destructor walks it backwards. Language changes and server switches run through here as
 * fixed sequences over the same lookups.
 */
#include "app/ModuleMgr.h"

#include "app/component/CMPEventsTrigger.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "platform/core/Assert.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/store/GameStateStore.h"
#include "platform/store/Settings.h"

namespace varo {
namespace {

// Holds the program's registry. The pointer can be empty after dropModuleMgrForTests(), so
// gModuleMgr() checks it on each call.
std::unique_ptr<ModuleMgr>& instance() {
    static std::unique_ptr<ModuleMgr> m = std::make_unique<ModuleMgr>();
    return m;
}

// Short names whose module is not simply the last path component's folder.
const std::vector<std::pair<std::string, std::string>>& coreNames() {
    static const std::vector<std::pair<std::string, std::string>> names = [] {
        std::vector<std::pair<std::string, std::string>> n = {
            {"scheduler", "platform.scheduler"},
            {"emitter", "applib.eventemitter.emitter"},
            {"protobuf", "applib.pbuf.protobuf"},
            {"objectCateID", "app.constant.objectCate"},
        };
        for (const char* s : {"gViewEvent", "koreanFunction", "dorvikFunction", "WappierSDK"})
            n.emplace_back(s, std::string("app.util.") + s);
        for (const char* s : {"ErrDefine", "globalcmd", "StateDefine", "WholeDefine", "global", "Build_Cate",
                              "SpecialItem", "PropertyAdditionID", "macros"})
            n.emplace_back(s, std::string("app.constant.") + s);
        for (const char* s : {"pbfiles",       "cmdbase",       "itemcentercmd",  "logincmd",         "citybuildingcmd",
                              "TechnologyCmd", "TroopCmd",      "ShopCmd",        "EquipCardCmd",     "TaskCmd",
                              "HeroCmd",       "TimeUpdateCmd", "BuffCmd",        "AllianceLogicCmd", "AllianceBaseCmd",
                              "WorldMapCmd",   "OtherCmd",      "ArmyCmd",        "PlayerCmd",        "RankCmd",
                              "ChatCmd",       "MailCmd",       "EmbassyCmd",     "CommentCmd",       "RechargeCmd",
                              "GuideCmd",      "HttpCmd",       "ActivityCmd",    "NewhandActCmd",    "TaiTanCmd",
                              "ZergInvadeCmd", "ChestsCmd",     "ScienceCardCmd", "BuildBartteryCmd"})
            n.emplace_back(s, std::string("app.command.") + s);
        for (const char* s : {"ErrHandle", "ItemLibClassify", "GeneralLogic", "TechnologyLogic"})
            n.emplace_back(s, std::string("app.logic.") + s);
        for (const char* s : {"DescriptionLT", "MoreInfoDescLT", "TechConfig"})
            n.emplace_back(s, std::string("app.config.ltable.") + s);
        return n;
    }();
    return names;
}

}  // namespace

// A reference from here does not outlive a reset or a drop of the registry, so call again rather
// than keep it across one.
ModuleMgr& gModuleMgr() {
    auto& m = instance();
    if (!m) m = std::make_unique<ModuleMgr>();
    return *m;
}

// The new registry is built first and put in place before the old one is destroyed, so a manager
// that calls gModuleMgr() from its destructor reaches the new one.
void resetModuleMgrForTests() { instance() = std::make_unique<ModuleMgr>(); }

void dropModuleMgrForTests() {
    // Moved out first: a manager that asks for the registry as it goes finds
    // a new one, which the next fresh start replaces.
    auto old = std::move(instance());
    old.reset();
}

void freshModuleMgrForTests() {
    // After a drop the holder is empty and is left so; the next gModuleMgr() call makes the
    // registry.
    if (instance()) resetModuleMgrForTests();
}

ModuleMgr::ModuleMgr() {
    // The fixed names go in first. The emplace below never overwrites, so they win over catalogue
    // modules with the same last component, and among catalogue modules the earliest wins.
    for (auto& [name, path] : coreNames()) nametopath_[name] = path;
    for (const auto& module : ModuleCatalogue::global().modules()) {
        // For "app.command.logincmd" the last dot is at 11, so the short name is "logincmd". A
        // path without a dot is its own short name.
        auto dot = module.path.rfind('.');
        std::string shortName = dot == std::string::npos ? module.path : module.path.substr(dot + 1);
        nametopath_.emplace(std::move(shortName), module.path);
    }
}

ModuleMgr::~ModuleMgr() {
    // Newest first, and managers before core objects, so a manager can still use the connection or
    // the game top while it is destroyed.
    for (auto it = mgrOrder_.rbegin(); it != mgrOrder_.rend(); ++it) mgrs_.erase(*it);
    for (auto it = objectOrder_.rbegin(); it != objectOrder_.rend(); ++it) objects_.erase(*it);
}

// --- modules ----------------------------------------------------------------

void ModuleMgr::registerModule(const std::string& path, ModuleFactory factory) {
    // A second registration of a path replaces the maker, but a module already loaded stays as it
    // is until unloadModule().
    moduleFactories_[path] = std::move(factory);
    // A module is also found by its last path component, unless a fixed
    // short name already says where that name leads.
    auto dot = path.rfind('.');
    std::string shortName = dot == std::string::npos ? path : path.substr(dot + 1);
    if (!nametopath_.count(shortName)) nametopath_[shortName] = path;
}

// A name without an entry comes back unchanged, which lets callers pass either a short name or a
// full path.
std::string ModuleMgr::resolvePath(const std::string& name) const {
    auto it = nametopath_.find(name);
    return it != nametopath_.end() ? it->second : name;
}

const ModuleMgr::ModuleFactory* ModuleMgr::moduleFactory(const std::string& path) const {
    if (auto f = moduleFactories_.find(path); f != moduleFactories_.end()) return &f->second;
    const auto* registered = ModuleCatalogue::global().module(path);
    return registered ? &registered->make : nullptr;
}

bool ModuleMgr::hasModule(const std::string& nameOrPath) const {
    return moduleFactory(resolvePath(nameOrPath)) != nullptr;
}

std::shared_ptr<void> ModuleMgr::include(const std::string& name) {
    const std::string path = resolvePath(name);
    // The cache is keyed by the resolved path, so "DescriptionLT" and
    // "app.config.ltable.DescriptionLT" give the same object and the maker runs once.
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
    const ModuleFactory* factory = moduleFactory(path);
    plat::check(factory != nullptr, "include() - module \"{}\" not found", name);
    auto module = (*factory)();
    // Stored only after the maker returns. A maker must not include its own module, as it would
    // not be found in loaded_ and the load would start over.
    loaded_[path] = module;
    return module;
}

// Unlike resolvePath(), this tells the caller when a name has no entry, by returning nullopt.
std::optional<std::string> ModuleMgr::getfullname(const std::string& name) const {
    auto it = nametopath_.find(name);
    if (it == nametopath_.end()) return std::nullopt;
    return it->second;
}

// Drops only the registry's reference: code that still holds the shared_ptr keeps the old module
// object. Unloading something that is not loaded does nothing.
void ModuleMgr::unloadModule(const std::string& nameOrPath) { loaded_.erase(resolvePath(nameOrPath)); }

bool ModuleMgr::isLoaded(const std::string& nameOrPath) const { return loaded_.count(resolvePath(nameOrPath)) != 0; }

// --- core objects -------------------------------------------------------------

void ModuleMgr::setObject(const std::string& id, std::shared_ptr<void> object) {
    // An id is set once and never replaced, which also keeps objectOrder_ free of duplicates.
    plat::check(!objects_.count(id), "gModuleMgr.setObject() - id \"{}\" already exists", id);
    objects_[id] = std::move(object);
    objectOrder_.push_back(id);
}

std::shared_ptr<void> ModuleMgr::getObjectPtr(const std::string& id) const {
    auto it = objects_.find(id);
    // While init() runs, a core object's maker can reach only the ids made before it; asking for a
    // later one fails here.
    plat::check(it != objects_.end(), "gModuleMgr.getObject() - id \"{}\" not exists", id);
    return it->second;
}

void ModuleMgr::registerCoreObject(const std::string& id, ObjectFactory factory) {
    // Only stores the maker. It must be registered before init(), which is where core objects are
    // made.
    objectFactories_[id] = std::move(factory);
}

// --- managers -------------------------------------------------------------------

void ModuleMgr::registerManager(const std::string& name, ManagerFactory factory) {
    managerFactories_[name] = std::move(factory);
}

// The cast is done by the caller's function because only it knows T. The void* must come from a
// T*, not a Manager*, for the static_cast in mgr<T>() to be valid; the two addresses can differ
// under multiple inheritance.
void* ModuleMgr::managerOfType(std::type_index type, void* (*cast)(Manager&)) {
    if (auto it = byType_.find(type); it != byType_.end()) return it->second;
    const std::string& name = managerName(type);
    void* made = cast(managerNamed(name));
    plat::check(made != nullptr, "gModuleMgr.mgr() - \"{}\" is not of the requested type", name);
    // Later calls for this type skip the name lookup and the dynamic_cast. The pointer does not
    // own the manager; mgrs_ does.
    byType_[type] = made;
    return made;
}

void* detail::managerOfType(std::type_index type, void* (*cast)(Manager&)) {
    return gModuleMgr().managerOfType(type, cast);
}

Manager& ModuleMgr::managerNamed(const std::string& name) {
    if (auto it = mgrs_.find(name); it != mgrs_.end()) return *it->second;
    ManagerFactory factory;  // a copy: the constructor may register further managers
    if (auto f = managerFactories_.find(name); f != managerFactories_.end())
        factory = f->second;
    else if (const auto* registered = ModuleCatalogue::global().manager(name))
        factory = registered->make;
    plat::check(bool(factory), "gModuleMgr.mgr() - no maker of \"{}\"", name);
    // The constructor may ask for other managers and so re-enter this function, which is why mgrs_
    // is searched again below instead of reusing the first result.
    auto mgr = factory(plat::Record{{"id", name}});
    plat::check(mgr != nullptr, "gModuleMgr.mgr() - \"{}\" was not created", name);
    // A constructor that asked for its own manager already stored one.
    if (auto it = mgrs_.find(name); it != mgrs_.end()) return *it->second;
    mgrs_[name] = mgr;
    // Recorded after construction. If A's constructor asks for B, the order is B, A, and the
    // destructor then removes A while B still exists.
    mgrOrder_.push_back(name);
    return *mgr;
}

std::vector<std::string> ModuleMgr::managerNames() const { return mgrOrder_; }

// The type is looked up in the catalogue only. A maker given to registerManager() can replace how
// a manager is made, but mgr<T>() still needs the type registered in the catalogue to learn its
// name.
const std::string& ModuleMgr::managerName(std::type_index type) {
    const auto* registered = ModuleCatalogue::global().managerOf(type);
    plat::check(registered != nullptr, "gModuleMgr.mgr() - no manager registered for type {}", type.name());
    return registered->name;
}

// --- life cycle -------------------------------------------------------------------

void ModuleMgr::init() {
    // 1-2: the loader is this object; the emitter and the constant tables.
    for (const char* name :
         {"emitter", "objectCateID", "PropertyAdditionID", "Build_Cate", "WholeDefine", "global", "DescriptionLT"})
        if (hasModule(name)) include(name);
    // The one text-built member of the constant tables, in the language of now.
    rebuildCityPositionNames();

    // 3: the event components; ours replace any earlier registration. Object
    // events by category resolve an object id through the item libraries.
    auto& components = plat::ComponentRegistry::shared();
    // The component makers receive the owner as an untyped pointer and build a new component on
    // each call.
    components.registerComponent(IDEvent::kName, [](const void* owner) { return std::make_shared<IDEvent>(owner); });
    components.registerComponent(ModuleEvent::kName,
                                 [](const void* owner) { return std::make_shared<ModuleEvent>(owner); });
    components.registerComponent(CMPEventsTrigger::kName,
                                 [](const void* owner) { return std::make_shared<CMPEventsTrigger>(owner); });
    // Not guarded by hasModule() like the tables above: without this module the check in include()
    // fails.
    include("ItemLibClassify");

    // 4: the named core objects, in this order: the login controller looks
    // up the game top, and the command layer needs the connection first.
    for (const char* id : {"emitter", "svrconn", "CmdPB", "gametop", "modulecontroller", "playerRecord"}) {
        // The registry's own maker comes first, then the catalogue's. An id with neither is
        // skipped, except the emitter, which falls back to a plain Model. As the emitter is
        // therefore always set, a second init() on the same registry fails the check in
        // setObject().
        if (auto f = objectFactories_.find(id); f != objectFactories_.end()) {
            setObject(id, f->second(*this));
        } else if (const auto* registered = ModuleCatalogue::global().coreObject(id)) {
            setObject(id, registered->make(*this));
        } else if (std::string(id) == "emitter") {
            setObject(id, std::make_shared<plat::Model>());
        }
    }
}

void ModuleMgr::RefreshAllMgr() {
    // The managers that exist when the pass starts.
    const std::vector<std::string> names = mgrOrder_;
    // Works on the copy because a Refresh() may create managers, which appends to mgrOrder_ and
    // could invalidate its iterators. Managers made that way are not refreshed in this pass.
    for (auto& name : names) {
        plat::logInfof("mgrname={}", name);
        mgrs_.at(name)->Refresh();
    }
}

namespace {

// The server-switch reset, step by step in its fixed order; each manager is
// created first if it does not exist yet. The view bus's step tells every
// screen that the alliance has changed.
struct SwitchStep {
    // The call is a pointer to a virtual method of Manager, so the manager's own override runs.
    const char* manager;
    void (Manager::*call)();
};
// The order matters: the view bus comes last, so screens react only after the managers above have
// dropped the old server's data. Most managers use clearData; DataLoadMgr and ItemMgr go through
// Refresh instead.
constexpr SwitchStep kServerSwitchReset[] = {
    {"DataLoadMgr", &Manager::Refresh},       {"BuffMgr", &Manager::clearData},
    {"TaskMgr", &Manager::clearData},         {"ArmyMgr", &Manager::clearData},
    {"WorldMapMgr", &Manager::clearData},     {"GuideMgr", &Manager::clearData},
    {"AllianceBaseMgr", &Manager::clearData}, {"AllianceExtMgr", &Manager::clearData},
    {"ChatMgr", &Manager::clearData},         {"ItemMgr", &Manager::Refresh},
    {"PVEMgr", &Manager::clearData},          {"OtherMgr", &Manager::clearData},
    {"CityMgr", &Manager::clearData},         {"ActivityMgr", &Manager::clearData},
    {"gViewEvent", &Manager::clearData},
};

}  // namespace

void ModuleMgr::RefreshCrossSeverMgr() {
    // Every name in the table needs a maker, or the check in managerNamed() stops the sequence at
    // that step.
    for (const auto& step : kServerSwitchReset) (managerNamed(step.manager).*step.call)();
}

void ModuleMgr::reloadLanguageVersion(int language) {
    // The language must be set before the modules below build their text. A hook on this registry
    // replaces the catalogue's; the two are never both run.
    if (languageHook_)
        languageHook_(language);
    else if (const auto& hook = ModuleCatalogue::global().languageHook())
        hook(language);
    for (const char* name : {"DescriptionLT", "MoreInfoDescLT", "TechConfig"}) {
        // Without the unload, include() would return the cached module and its index would stay in
        // the previous language.
        unloadModule(name);
        if (hasModule(name)) include(name);
    }
    // Comes after the reload, so that a Refresh() which reads these texts gets the new ones.
    // Either manager is created here if it does not exist yet.
    for (const char* name : {"ToDoMgr", "ChatMgr"}) managerNamed(name).Refresh();
    // The language screen's own step after the reload; every language change
    // comes through here.
    rebuildCityPositionNames();
}

void ModuleMgr::rebuildCityPositionNames() {
    // Unloaded first so that include() really builds the names again. The module is required: this
    // short name is not among the fixed ones, so it must come from a registration.
    unloadModule("CityPositionNames");
    include("CityPositionNames");
}

// --- game state -------------------------------------------------------------------

namespace {

// Loading and saving both take the phrase from here, so the two stores are set up alike as long as
// the setting does not change in between.
std::string gameStatePhrase() {
    return plat::Settings::shared().getString(ModuleMgr::kGameStatePhraseKey, ModuleMgr::kGameStatePhraseDefault);
}

}  // namespace

plat::Record& ModuleMgr::getGameState() {
    // The file is read once per registry. Callers change the record through the returned
    // reference, and saveGameState() writes what it then holds.
    if (gameData_) return *gameData_;
    plat::GameStateStore store;
    plat::Record loaded = plat::Record::object();
    store.init(
        [&](const plat::GameStateStore::StoreEvent& e) -> plat::Record {
            if (e.name == "init") {
                plat::logInfof("game state file {}", e.fileName);
            } else if (e.name == "load") {
                if (e.errorCode != 0) {
                    plat::logInfof("game state errorcode={}", e.errorCode);
                    // A failed load counts as an empty state. That empty record is cached as well,
                    // so later calls do not try the file again.
                    loaded = plat::Record::object();
                } else {
                    loaded = e.values;
                }
            }
            return plat::Record::object();
        },
        kGameStateFile, gameStatePhrase());
    store.load();
    // Takes what the load event left in loaded, so the event has to arrive before load() returns;
    // with no event the state is the empty record set above.
    gameData_ = std::make_unique<plat::Record>(std::move(loaded));
    return *gameData_;
}

bool ModuleMgr::saveGameState() {
    // A copy taken at the time of the call. If getGameState() has not run yet, this is an empty
    // record and not what the file holds.
    plat::Record values = gameData_ ? *gameData_ : plat::Record::object();
    plat::GameStateStore store;
    store.init(
        [&](const plat::GameStateStore::StoreEvent& e) -> plat::Record {
            if (e.name == "init") {
                plat::logInfof("game state file {}", e.fileName);
                return plat::Record::object();
            }
            // Any event other than "init" is taken as the request for the data to write, and the
            // listener's return value supplies it.
            plat::logInfo("game state saved file");
            return values;
        },
        kGameStateFile, gameStatePhrase());
    return store.save();
}

}  // namespace varo
