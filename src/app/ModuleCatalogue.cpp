/*
 * Stores the makers of managers, modules and core objects, and one language hook, in a
 * process-wide catalogue. Registration objects hand their makers to global() from their
 * constructors, and a registry later reads them through the lookups. The lookups return pointers
 * into vectors, so a pointer holds only until the next entry of that kind is added.
 */
#include "app/ModuleCatalogue.h"

#include <algorithm>

#include "app/Manager.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

template <class Entries, class Key>
auto findIn(const Entries& entries, Key key, auto field) -> const typename Entries::value_type* {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return field(e) == key; });
    return it == entries.end() ? nullptr : &*it;
}

// True means the name is still free and the caller may go on.
bool refuseTwice(bool taken, std::string_view what, std::string_view name) {
    if (taken) plat::logErrorf("ModuleCatalogue: {} \"{}\" is registered twice; the first one stays", what, name);
    return !taken;
}

}  // namespace

ModuleCatalogue& ModuleCatalogue::global() {
    // Built on the first call, so a registration object can use it before main, whatever order the
    // files' statics are set up in.
    static ModuleCatalogue catalogue;
    return catalogue;
}

bool ModuleCatalogue::addManager(std::string name, std::type_index type, ManagerFactory make) {
    // Both checks come before the first write, so a refused manager leaves no half entry in either
    // map.
    if (!refuseTwice(manager(name) != nullptr, "manager", name)) return false;
    if (!refuseTwice(managerOf(type) != nullptr, "manager type of", name)) return false;
    // The place is the size before push_back: the third manager gets 2 in both maps. Places stay
    // right when the vector grows and moves its entries, which pointers would not.
    managerByName_.emplace(name, managers_.size());
    managerByType_.emplace(type, managers_.size());
    managers_.push_back({std::move(name), type, std::move(make)});
    return true;
}

bool ModuleCatalogue::addModule(std::string path, ModuleFactory make) {
    if (!refuseTwice(module(path) != nullptr, "module", path)) return false;
    // The lambda keeps its own copy of path, because the next line moves the original away.
    if (!make) make = [path] { return std::make_shared<std::string>(path); };
    modules_.push_back({std::move(path), std::move(make)});
    return true;
}

bool ModuleCatalogue::addCoreObject(std::string id, ObjectFactory make) {
    if (!refuseTwice(coreObject(id) != nullptr, "core object", id)) return false;
    objects_.push_back({std::move(id), std::move(make)});
    return true;
}

bool ModuleCatalogue::setLanguageHook(LanguageHook hook) {
    if (!refuseTwice(bool(languageHook_), "language hook", "")) return false;
    languageHook_ = std::move(hook);
    return true;
}

const ModuleCatalogue::ManagerEntry* ModuleCatalogue::manager(std::string_view name) const {
    auto it = managerByName_.find(name);
    return it == managerByName_.end() ? nullptr : &managers_[it->second];
}

const ModuleCatalogue::ManagerEntry* ModuleCatalogue::managerOf(std::type_index type) const {
    auto it = managerByType_.find(type);
    return it == managerByType_.end() ? nullptr : &managers_[it->second];
}

const ModuleCatalogue::ModuleEntry* ModuleCatalogue::module(std::string_view path) const {
    return findIn(modules_, path, [](const ModuleEntry& e) -> std::string_view { return e.path; });
}

const ModuleCatalogue::ObjectEntry* ModuleCatalogue::coreObject(std::string_view id) const {
    return findIn(objects_, id, [](const ObjectEntry& e) -> std::string_view { return e.id; });
}

ModuleRegistration::ModuleRegistration(std::string path, ModuleFactory make) {
    ModuleCatalogue::global().addModule(std::move(path), std::move(make));
}

ModuleRegistration::ModuleRegistration(std::string path, std::function<void()> load) {
    // load runs on each call of the maker, so an unload followed by an include sets the module up
    // again.
    ModuleFactory make = [path, load = std::move(load)] {
        load();
        return std::make_shared<std::string>(path);
    };
    ModuleCatalogue::global().addModule(std::move(path), std::move(make));
}

CoreObjectRegistration::CoreObjectRegistration(std::string id, ObjectFactory make) {
    ModuleCatalogue::global().addCoreObject(std::move(id), std::move(make));
}

LanguageHookRegistration::LanguageHookRegistration(LanguageHook hook) {
    ModuleCatalogue::global().setLanguageHook(std::move(hook));
}

}  // namespace varo
