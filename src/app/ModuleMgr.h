#pragma once
// The module registry: modules by short name, the named core objects, the
// managers created once on first use, the refresh and server-switch resets,
// the language reload and the local game state.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "platform/core/Assert.h"
#include "platform/core/Record.h"

namespace varo {

class ModuleMgr {
public:
    using ModuleFactory = std::function<std::shared_ptr<void>()>;
    using ManagerFactory = std::function<std::shared_ptr<Manager>(const plat::Record& properties)>;
    using ObjectFactory = std::function<std::shared_ptr<void>(ModuleMgr&)>;

    ModuleMgr();
    // Managers first, then the core objects, each newest first: later ones
    // hold on to earlier ones (the game top to the connection).
    ~ModuleMgr();
    ModuleMgr(const ModuleMgr&) = delete;
    ModuleMgr& operator=(const ModuleMgr&) = delete;

    // --- modules by short name ------------------------------------------
    void registerModule(const std::string& path, ModuleFactory factory);
    bool hasModule(const std::string& nameOrPath) const;
    // The module at the short name's path, or at the name taken as a path;
    // loaded once. A name that resolves to no module is a programming error.
    std::shared_ptr<void> include(const std::string& name);
    template <class T>
    T& includeAs(const std::string& name) {
        return *std::static_pointer_cast<T>(include(name));
    }
    std::optional<std::string> getfullname(const std::string& name) const;
    // Drops a module from the cache so that the next include loads it again.
    void unloadModule(const std::string& nameOrPath);
    bool isLoaded(const std::string& nameOrPath) const;

    // --- named core objects ----------------------------------------------
    void setObject(const std::string& id, std::shared_ptr<void> object);
    std::shared_ptr<void> getObjectPtr(const std::string& id) const;
    template <class T>
    T& getObject(const std::string& id) const {
        return *std::static_pointer_cast<T>(getObjectPtr(id));
    }
    bool hasObject(const std::string& id) const { return objects_.count(id) != 0; }
    // The factories that init() calls for the core objects, by name.
    void registerCoreObject(const std::string& id, ObjectFactory factory);

    // --- managers ----------------------------------------------------------
    void registerManager(const std::string& name, ManagerFactory factory);
    Manager& sharedMgr(const std::string& name);
    template <class T>
    T& sharedMgr(const std::string& name) {
        Manager& m = sharedMgr(name);
        T* t = dynamic_cast<T*>(&m);
        plat::check(t != nullptr, "gModuleMgr.sharedMgr() - \"{}\" is not of the requested type", name);
        return *t;
    }
    // True when a manager of that name exists or can be created.
    bool knowsMgr(const std::string& name) const {
        return mgrs_.count(name) != 0 || managerFactories_.count(name) != 0;
    }
    std::vector<std::string> managerNames() const;

    // --- life cycle ----------------------------------------------------------
    void init();
    void RefreshAllMgr();
    void RefreshCrossSeverMgr();
    // Sets the language (through the hook the application installs), reloads
    // the language-dependent modules and refreshes the to-do and chat managers.
    void reloadLanguageVersion(int language);
    void setLanguageHook(std::function<void(int language)> hook) { languageHook_ = std::move(hook); }

    // --- local game state ("localdata.varo") -----------------------------
    plat::Record& getGameState();
    bool saveGameState();

    static constexpr const char* kGameStateFile = "localdata.varo";
    // The settings key of the signing phrase, and its default.
    static constexpr const char* kGameStatePhraseKey = "GameStatePhrase";
    static constexpr const char* kGameStatePhraseDefault = "Varo-localdata-2026!";

private:
    std::string resolvePath(const std::string& name) const;

    std::map<std::string, std::string> nametopath_;
    std::map<std::string, ModuleFactory> moduleFactories_;
    std::map<std::string, std::shared_ptr<void>> loaded_;
    std::map<std::string, std::shared_ptr<void>> objects_;
    std::vector<std::string> objectOrder_;
    std::map<std::string, ObjectFactory> objectFactories_;
    std::map<std::string, ManagerFactory> managerFactories_;
    std::map<std::string, std::shared_ptr<Manager>> mgrs_;
    std::vector<std::string> mgrOrder_;
    std::function<void(int)> languageHook_;
    std::optional<plat::Record> gameData_;
};

// The program's one registry.
ModuleMgr& gModuleMgr();
// A fresh registry for tests.
void resetModuleMgrForTests();

}  // namespace varo
