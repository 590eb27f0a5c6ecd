/*
 * Keeps named factories in a vector searched from the front, which preserves registration order
 * for names().
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>

#include "platform/core/Assert.h"

namespace plat {

ComponentRegistry& ComponentRegistry::shared() {
    static ComponentRegistry r;
    return r;
}

void ComponentRegistry::registerComponent(const std::string& name, Factory factory) {
    // Removing first keeps names unique, so make() finds the newest factory. A name registered
    // again moves to the end: A, B, then A gives B, A.
    unregisterComponent(name);
    entries_.emplace_back(name, std::move(factory));
}

void ComponentRegistry::unregisterComponent(const std::string& name) {
    std::erase_if(entries_, [&](auto& e) { return e.first == name; });
}

bool ComponentRegistry::has(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e.first == name; });
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> r;
    for (auto& e : entries_) r.push_back(e.first);
    return r;
}

std::shared_ptr<void> ComponentRegistry::make(const std::string& name, const void* owner) const {
    for (auto& e : entries_)
        if (e.first == name) return e.second(owner);
    // assertionFailed() throws and does not return, so this path needs no return value.
    assertionFailed("ComponentRegistry:make() - component \"" + name + "\" is not registered");
}

}  // namespace plat
