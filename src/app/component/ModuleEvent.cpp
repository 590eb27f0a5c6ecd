#include "app/component/ModuleEvent.h"

#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace varo {

plat::ListenerHandle ListenerList::add(StoppingListener listener, const std::string& tag) {
    ++handleIndex_;
    entries_[handleIndex_] = ListenerEntry{std::move(listener), tag};
    return std::to_string(handleIndex_);
}

std::optional<plat::ListenerHandle> ListenerList::remove(const plat::ListenerHandle& handle) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (std::to_string(it->first) == handle) {
            entries_.erase(it);
            return handle;
        }
    }
    return std::nullopt;
}

std::optional<plat::ListenerHandle> ListenerList::removeByTag(const std::string& tag) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.tag == tag) {
            std::string h = std::to_string(it->first);
            entries_.erase(it);
            return h;
        }
    }
    return std::nullopt;
}

bool ListenerList::dispatch(plat::Event& event) {
    // Listeners may remove entries while the dispatch runs; one removed
    // before its turn is not called.
    std::vector<uint64_t> keys;
    keys.reserve(entries_.size());
    for (auto& [k, e] : entries_) keys.push_back(k);
    for (uint64_t k : keys) {
        auto it = entries_.find(k);
        if (it == entries_.end()) continue;
        StoppingListener fn = it->second.listener;
        if (!fn(event)) return false;
    }
    return true;
}

plat::ListenerHandle ModuleEvent::add(StoppingListener listener, const std::string& tag) {
    auto h = listeners_.add(std::move(listener), tag);
    if (debug_) plat::logInfof("ModuleEvent: add listener {} tag \"{}\"", h, tag);
    return h;
}

void ModuleEvent::dispatchModuleEvent(plat::Event& event) {
    event.target = owner_;
    if (debug_) plat::logInfof("ModuleEvent: dispatch {}", event.data.dump());
    if (!listeners_.dispatch(event) && debug_) plat::logInfo("ModuleEvent: dispatch stopped");
}

std::optional<plat::ListenerHandle> ModuleEvent::removeModuleEventListener(const plat::ListenerHandle& handle) {
    auto r = listeners_.remove(handle);
    if (debug_ && r) plat::logInfof("ModuleEvent: remove listener {}", *r);
    return r;
}

std::optional<plat::ListenerHandle> ModuleEvent::removeModuleEventListenerByTag(const std::string& tag) {
    return listeners_.removeByTag(tag);
}

void ModuleEvent::removeAllModuleEventListeners() { listeners_.clear(); }

WithModuleEvent::WithModuleEvent(const void* owner)
    : moduleEvent_(plat::ComponentRegistry::shared().has(ModuleEvent::kName)
                       ? plat::ComponentRegistry::shared().makeAs<ModuleEvent>(ModuleEvent::kName, owner)
                       : std::make_shared<ModuleEvent>(owner)) {}

}  // namespace varo
