#include "platform/core/EventDispatcher.h"

#include <cctype>

#include "platform/core/Assert.h"

namespace plat {
namespace {

char folded(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string_view nameOf(const Event& event) {
    if (!event.data.is_object()) return {};
    auto it = event.data.find("name");
    if (it == event.data.end() || !it->is_string()) return {};
    return it->get_ref<const std::string&>();
}

}  // namespace

size_t EventDispatcher::FoldedHash::operator()(std::string_view s) const {
    // FNV-1a over the folded characters.
    uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(folded(c))) * 1099511628211ull;
    return static_cast<size_t>(h);
}

bool EventDispatcher::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

Subscription EventDispatcher::addEventListener(std::string_view name, Listener listener, std::string tag) {
    check(!name.empty(), "EventDispatcher:addEventListener() - invalid eventName");
    auto it = listeners_.find(name);
    if (it == listeners_.end()) {
        std::string key(name);
        for (char& c : key) c = folded(c);
        it = listeners_.try_emplace(std::move(key)).first;
    }
    return it->second.add(++handleIndex_, std::move(listener), std::move(tag));
}

EventDispatcher::ByName::iterator EventDispatcher::heardName(const Event& event) {
    auto it = listeners_.find(nameOf(event));
    return it != listeners_.end() && !it->second.empty() ? it : listeners_.end();
}

void EventDispatcher::prepare(Event& event, const std::string& folded) const {
    // The name is given back folded, in place where it can be.
    auto& name = event.data["name"];
    if (name.is_string())
        name.get_ref<std::string&>() = folded;
    else
        name = folded;
    event.target = owner_;
}

void EventDispatcher::dispatchEvent(Event& event) {
    auto it = heardName(event);
    if (it == listeners_.end()) return;
    prepare(event, it->first);
    it->second.dispatch([&event](Listeners::Entry& e) {
        event.tag = e.tag;
        e.fn(event);
        return !event.isStopped();
    });
}

void EventDispatcher::dispatchEventToLast(Event& event) {
    auto it = heardName(event);
    if (it == listeners_.end()) return;
    prepare(event, it->first);
    Listeners::Entry* last = it->second.newest();
    it->second.dispatch([&event, last](Listeners::Entry& e) {
        if (&e != last) return true;
        event.tag = e.tag;
        e.fn(event);
        return false;
    });
}

void EventDispatcher::removeEventListenersByTag(std::string_view tag) {
    for (auto& [name, list] : listeners_) list.removeTagged(tag);
}

void EventDispatcher::removeEventListenersByName(std::string_view name) {
    if (auto it = listeners_.find(name); it != listeners_.end()) it->second.clear();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [name, list] : listeners_) list.clear();
}

bool EventDispatcher::hasEventListener(std::string_view name) const {
    auto it = listeners_.find(name);
    return it != listeners_.end() && !it->second.empty();
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto& [name, list] : listeners_) n += list.size();
    return n;
}

}  // namespace plat
