#pragma once
// The module registry: modules by short name, the named core objects, the
// managers created once on first use (by type, with mgr<T>()), the refresh
// and server-switch resets, the language reload and the local game state.
// What it makes comes from the registrations in each file
// (app/ModuleCatalogue.h); a registry's own registrations come first, which
// is how tests put fakes in place.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/Manager.h"
#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "platform/core/RecordFwd.h"

namespace varo {

class ModuleMgr {
public:
    using ModuleFactory = varo::ModuleFactory;
    using ManagerFactory = varo::ManagerFactory;
    using ObjectFactory = varo::ObjectFactory;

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
    // The manager of type T, the one way to reach a manager: made on first
    // use, with the property record {id = the name its type registered with}.
    // A type that registered no name, or a maker that made something other
    // than a T, is a programming error.
    template <class T>
    T& mgr() {
        return *static_cast<T*>(managerOfType(typeid(T), [](Manager& m) -> void* { return dynamic_cast<T*>(&m); }));
    }
    // mgr<T>() without the type: the manager as `cast` gives it (a T*).
    void* managerOfType(std::type_index type, void* (*cast)(Manager&));
    // Tests: the maker of a manager name, used before the catalogue's. A fake
    // must be of the type that mgr<T>() asks for (or derive from it).
    void registerManager(const std::string& name, ManagerFactory factory);
    // Tests: the manager under a registry name, made as mgr<T>() makes it:
    // for one fake standing in for many managers (the resets' name tables).
    Manager& mgrNamedForTests(const std::string& name) { return managerNamed(name); }
    // Tests: the names of the managers made so far, in the order they were made.
    std::vector<std::string> managerNames() const;
    // The name a manager type registered with (logs); a type that registered
    // none is a programming error.
    static const std::string& managerName(std::type_index type);

    // --- view interfaces the program hands to the game code ---------------
    // The models reach the screens only through interfaces (the login's
    // LoginViews); the program provides them before init(), and the core
    // object factories read them. Not owned.
    template <class T>
    void provide(T* views) {
        provided_[typeid(T)] = views;
    }
    template <class T>
    T* provided() const {
        auto it = provided_.find(typeid(T));
        return it == provided_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- life cycle ----------------------------------------------------------
    void init();
    void RefreshAllMgr();
    void RefreshCrossSeverMgr();
    // Sets the language (through the hook the application installs), reloads
    // the language-dependent modules and refreshes the to-do and chat managers.
    void reloadLanguageVersion(int language);
    // Replaces the registered language hook (tests).
    void setLanguageHook(std::function<void(int language)> hook) { languageHook_ = std::move(hook); }

    // --- local game state ("localdata.varo") -----------------------------
    plat::Record& getGameState();
    bool saveGameState();

    static constexpr const char* kGameStateFile = "localdata.varo";
    // The settings key of the signing phrase, and its default.
    static constexpr const char* kGameStatePhraseKey = "GameStatePhrase";
    static constexpr const char* kGameStatePhraseDefault = "Varo-localdata-2026!";

private:
    // Made on first use from the name's maker. The resets walk their fixed
    // tables of names through it.
    Manager& managerNamed(const std::string& name);
    std::string resolvePath(const std::string& name) const;
    // WholeDefine.City_Position_Name from the texts of the current language
    // (the module the text layer registers).
    void rebuildCityPositionNames();
    const ModuleFactory* moduleFactory(const std::string& path) const;

    std::map<std::string, std::string> nametopath_;
    std::map<std::string, ModuleFactory> moduleFactories_;
    std::map<std::string, std::shared_ptr<void>> loaded_;
    std::map<std::string, std::shared_ptr<void>> objects_;
    std::vector<std::string> objectOrder_;
    std::map<std::string, ObjectFactory> objectFactories_;
    std::map<std::string, ManagerFactory> managerFactories_;
    std::map<std::string, std::shared_ptr<Manager>> mgrs_;
    std::vector<std::string> mgrOrder_;
    // What mgr<T>() found, as a T*: a later call is one lookup, no cast.
    std::unordered_map<std::type_index, void*> byType_;
    std::function<void(int)> languageHook_;
    std::map<std::type_index, void*> provided_;
    // Read on first use (a pointer, so that this header needs the record's
    // name only).
    std::unique_ptr<plat::Record> gameData_;
};

// The program's one registry.
ModuleMgr& gModuleMgr();
// A fresh registry for tests.
void resetModuleMgrForTests();
// Tests that make a game per run: the registry and what it holds go now, and
// the next one is made on first use; freshModuleMgrForTests then makes none
// unless that one was already used.
void dropModuleMgrForTests();
void freshModuleMgrForTests();

}  // namespace varo
