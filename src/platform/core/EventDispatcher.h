#pragma once
// The named-event dispatcher carried by every model. Names match without
// regard to case; handles are the decimal text of one counter, never reused.
// A listener stops a dispatch by calling stop() on the event.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Event.h"

namespace plat {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    explicit EventDispatcher(const void* owner = nullptr) : owner_(owner) {}
    void setOwner(const void* owner) { owner_ = owner; }

    // Asserts that the name is not empty.
    ListenerHandle addEventListener(const std::string& name, Listener listener, const std::string& tag = {});
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    // Calls only the most recently added listener of the event's name.
    void dispatchEventToLast(Event& event);
    void removeEventListener(const ListenerHandle& handle);
    void removeEventListenersByTag(const std::string& tag);
    void removeEventListenersByName(const std::string& name);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& name) const;

private:
    struct Entry {
        Listener listener;
        std::string tag;
        uint64_t order = 0;
    };
    static std::string upper(const std::string& s);

    const void* owner_;
    // name (upper case) -> handle -> entry
    std::map<std::string, std::map<std::string, Entry>> listeners_;
    uint64_t handleIndex_ = 0;
};

}  // namespace plat
