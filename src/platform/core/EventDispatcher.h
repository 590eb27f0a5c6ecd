#pragma once
// The named-event dispatcher carried by every model. Names match without
// regard to case: each is folded once, when its first listener registers,
// and a dispatch finds it without folding or allocating. Listeners of a name
// are called in registration order; one stops a dispatch by calling stop()
// on the event. Handles are the decimal text of one counter for all names,
// never reused; a registration ends with its Subscription.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/core/ListenerList.h"

namespace plat {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    explicit EventDispatcher(const void* owner = nullptr) : owner_(owner) {}
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    void setOwner(const void* owner) { owner_ = owner; }

    // Asserts that the name is not empty.
    Subscription addEventListener(std::string_view name, Listener listener, std::string tag = {});
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    // Calls only the most recently added listener of the event's name.
    void dispatchEventToLast(Event& event);
    void removeEventListenersByTag(std::string_view tag);
    void removeEventListenersByName(std::string_view name);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view name) const;
    // Listeners registered under every name (long-run checks that nothing
    // is registered twice).
    size_t listenerCount() const;

private:
    // Hash and equality of names without regard to ASCII case, usable with a
    // string_view key.
    struct FoldedHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Listeners = ListenerList<Listener>;
    // Folded name -> its listeners. A name's list stays once made: a dispatch
    // may be walking it when it is emptied.
    using ByName = std::unordered_map<std::string, Listeners, FoldedHash, FoldedEqual>;

    // The list of the event's name and that name folded, when it has listeners.
    ByName::iterator heardName(const Event& event);
    void prepare(Event& event, const std::string& folded) const;

    const void* owner_;
    ByName listeners_;
    uint64_t handleIndex_ = 0;
};

}  // namespace plat
