/*
 * Files each registration under its event type and sends dispatches, removals and queries to that
 * type's list. Only add makes a list; the rest treat a type never registered like one with no
 * listeners left.
 */
#include "platform/core/EventDispatcher.h"

namespace plat {

Subscription EventDispatcher::add(EventTypeId type, std::function<bool(const void*)> fn, std::string tag) {
    // One counter serves all types, so handles grow within each list, as its binary search needs.
    return listeners_[type].add(++handleIndex_, std::move(fn), std::move(tag));
}

void EventDispatcher::dispatch(EventTypeId type, const void* event, bool lastOnly) {
    auto it = listeners_.find(type);
    if (it == listeners_.end() || it->second.empty()) return;
    if (!lastOnly) {
        it->second.dispatch([event](Listeners::Entry& e) { return e.fn(event); });
        return;
    }
    // Goes through the list's dispatch instead of calling the entry directly, so a listener that
    // removes itself is not destroyed while it runs.
    Listeners::Entry* last = it->second.newest();
    it->second.dispatch([event, last](Listeners::Entry& e) {
        if (&e != last) return true;
        e.fn(event);
        return false;
    });
}

void EventDispatcher::removeEventListenersByTag(std::string_view tag) {
    for (auto& [type, list] : listeners_) list.removeTagged(tag);
}

void EventDispatcher::removeAllOf(EventTypeId type) {
    if (auto it = listeners_.find(type); it != listeners_.end()) it->second.clear();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : listeners_) list.clear();
}

bool EventDispatcher::heard(EventTypeId type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto& [type, list] : listeners_) n += list.size();
    return n;
}

}  // namespace plat
