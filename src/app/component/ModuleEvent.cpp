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

std::optional<uint64_t> handleNumber(const plat::ListenerHandle& handle) {
    if (handle.empty() || handle.size() > 20) return std::nullopt;
    uint64_t n = 0;
    for (char c : handle) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    return n;
}

std::optional<plat::ListenerHandle> ListenerList::remove(const plat::ListenerHandle& handle) {
    auto n = handleNumber(handle);
    if (!n || !entries_.erase(*n)) return std::nullopt;
    return handle;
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

bool dispatchEntries(std::map<uint64_t, ListenerEntry>& entries, plat::Event& event) {
    // Listeners may add or remove entries while the dispatch runs; one
    // removed before its turn is not called. Each listener runs from a copy,
    // since it may remove itself, and the next entry is found after the call.
    auto it = entries.begin();
    while (it != entries.end()) {
        const uint64_t key = it->first;
        StoppingListener fn = it->second.listener;
        if (!fn(event)) return false;
        it = entries.upper_bound(key);
    }
    return true;
}

bool ListenerList::dispatch(plat::Event& event) { return dispatchEntries(entries_, event); }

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
