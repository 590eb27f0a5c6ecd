#pragma once
// mgr<T>(): the manager of type T in the program's registry, the one way to
// reach a manager (made on first use, app/ModuleMgr.h). Most files need only
// this and not the registry's class, so a change to the registry recompiles
// the files that use it, not every file that reaches a manager.
#include <typeindex>
#include <typeinfo>

#include "app/Manager.h"

namespace varo {

namespace detail {
// The program registry's manager of the type, as `cast` gives it (a T*); made
// on first use, then looked up. A type that registered no name, or a maker
// that made something other than the type, is a programming error.
void* managerOfType(std::type_index type, void* (*cast)(Manager&));
}  // namespace detail

// The manager of type T in the program's registry.
template <class T>
T& mgr() {
    return *static_cast<T*>(detail::managerOfType(typeid(T), [](Manager& m) -> void* { return dynamic_cast<T*>(&m); }));
}

}  // namespace varo
