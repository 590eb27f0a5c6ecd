#pragma once
// What the game code's files say about themselves before main runs: each
// manager (by its registry name and its type), module (by its path) and
// named core object registers here from its own .cpp through a registration
// object, so that adding a feature touches no central list:
//
//   namespace {
//   const ManagerRegistration<PlayerMgr> VARO_UNIQUE_NAME(registration){"PlayerMgr"};
//   }
//
// The game code is linked as an object library, so no registration object is
// dropped as an unreferenced archive member. The registry (ModuleMgr) makes
// its objects from here; what a registry registers on itself (tests) comes
// first. Scenes, screens and windows register in the same way in
// app/controllers/ScreenRegistry.h.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/RecordFwd.h"
#include "platform/core/UniqueName.h"

namespace varo {

class Manager;
class ModuleMgr;

using ModuleFactory = std::function<std::shared_ptr<void>()>;
using ManagerFactory = std::function<std::shared_ptr<Manager>(const plat::Record& properties)>;
using ObjectFactory = std::function<std::shared_ptr<void>(ModuleMgr&)>;
using LanguageHook = std::function<void(int language)>;

class ModuleCatalogue {
public:
    struct ManagerEntry {
        std::string name;
        std::type_index type;
        ManagerFactory make;
    };
    struct ModuleEntry {
        std::string path;
        ModuleFactory make;
    };
    struct ObjectEntry {
        std::string id;
        ObjectFactory make;
    };

    static ModuleCatalogue& global();

    // A second entry under a taken name (or, for managers, of a taken type)
    // is refused with an error line; the first one stays.
    bool addManager(std::string name, std::type_index type, ManagerFactory make);
    bool addModule(std::string path, ModuleFactory make);
    bool addCoreObject(std::string id, ObjectFactory make);
    // Sets the language before the language-dependent modules reload. One
    // hook: the order of registrations from several files is not defined.
    bool setLanguageHook(LanguageHook hook);

    const ManagerEntry* manager(std::string_view name) const;
    const ManagerEntry* managerOf(std::type_index type) const;
    const ModuleEntry* module(std::string_view path) const;
    const ObjectEntry* coreObject(std::string_view id) const;
    const std::vector<ManagerEntry>& managers() const { return managers_; }
    const std::vector<ModuleEntry>& modules() const { return modules_; }
    const LanguageHook& languageHook() const { return languageHook_; }

private:
    std::vector<ManagerEntry> managers_;
    // Places in managers_ by name and by type: a registry looks a manager up
    // each time it makes one.
    std::map<std::string, size_t, std::less<>> managerByName_;
    std::unordered_map<std::type_index, size_t> managerByType_;
    std::vector<ModuleEntry> modules_;
    std::vector<ObjectEntry> objects_;
    LanguageHook languageHook_;
};

// A manager: created on its first mgr<T>() with the property record
// {id = name}.
template <class T>
struct ManagerRegistration {
    explicit ManagerRegistration(std::string name) {
        ModuleCatalogue::global().addManager(std::move(name), typeid(T), [](const plat::Record& properties) {
            return std::static_pointer_cast<Manager>(std::make_shared<T>(properties));
        });
    }
};

// A module by its full path ("app.command.logincmd"), also found by its last
// path component. A module that is a namespace of functions (a command
// module, a constant table) needs no factory: it loads as its path.
struct ModuleRegistration {
    explicit ModuleRegistration(std::string path, ModuleFactory make = {});
    // A namespace module that sets itself up on each load (a lookup that
    // builds its index in the current language).
    ModuleRegistration(std::string path, std::function<void()> load);
};

// A named core object, made by ModuleMgr::init in the order it fixes.
struct CoreObjectRegistration {
    CoreObjectRegistration(std::string id, ObjectFactory make);
};

struct LanguageHookRegistration {
    explicit LanguageHookRegistration(LanguageHook hook);
};

}  // namespace varo
