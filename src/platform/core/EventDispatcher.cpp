#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Assert.h"

namespace plat {

std::string EventDispatcher::upper(const std::string& s) {
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::toupper(c); });
    return r;
}

ListenerHandle EventDispatcher::addEventListener(const std::string& name, Listener listener, const std::string& tag) {
    check(!name.empty(), "EventDispatcher:addEventListener() - invalid eventName");
    ++handleIndex_;
    ListenerHandle handle = std::to_string(handleIndex_);
    listeners_[upper(name)][handle] = Entry{std::move(listener), tag, handleIndex_};
    return handle;
}

void EventDispatcher::dispatchEvent(Event& event) {
    const std::string key = upper(event.name());
    auto it = listeners_.find(key);
    if (it == listeners_.end() || it->second.empty()) return;
    event.data["name"] = key;
    event.target = owner_;
    // Copy the handles first: listeners may add or remove entries. An entry
    // removed before its turn is skipped.
    std::vector<std::string> handles;
    for (auto& [h, e] : it->second) handles.push_back(h);
    for (auto& h : handles) {
        auto lit = listeners_.find(key);
        if (lit == listeners_.end()) break;
        auto eit = lit->second.find(h);
        if (eit == lit->second.end()) continue;
        event.tag = eit->second.tag;
        Listener fn = eit->second.listener;
        fn(event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchEventToLast(Event& event) {
    const std::string key = upper(event.name());
    auto it = listeners_.find(key);
    if (it == listeners_.end() || it->second.empty()) return;
    auto last = std::max_element(it->second.begin(), it->second.end(),
                                 [](auto& a, auto& b) { return a.second.order < b.second.order; });
    event.data["name"] = key;
    event.target = owner_;
    event.tag = last->second.tag;
    Listener fn = last->second.listener;
    fn(event);
}

void EventDispatcher::removeEventListener(const ListenerHandle& handle) {
    for (auto& [name, entries] : listeners_)
        if (entries.erase(handle)) return;
}

void EventDispatcher::removeEventListenersByTag(const std::string& tag) {
    for (auto& [name, entries] : listeners_) std::erase_if(entries, [&](auto& kv) { return kv.second.tag == tag; });
}

void EventDispatcher::removeEventListenersByName(const std::string& name) { listeners_.erase(upper(name)); }

void EventDispatcher::removeAllEventListeners() { listeners_.clear(); }

bool EventDispatcher::hasEventListener(const std::string& name) const {
    auto it = listeners_.find(upper(name));
    return it != listeners_.end() && !it->second.empty();
}

}  // namespace plat
