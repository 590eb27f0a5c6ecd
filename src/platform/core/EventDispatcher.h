#pragma once
// The typed-event dispatcher carried by every model (and the director): the
// listeners of each event struct (see Event.h), called in registration
// order; a listener that returns false stops the dispatch. Every event it
// carries has a name (NamedEvent). Handles are the decimal text of one
// counter for all events, never reused; a registration ends with its
// Subscription. A dispatch to any number of listeners allocates nothing.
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
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener of E, or of the event its one parameter names when E is
    // left out.
    template <class E = void, class F>
    Subscription addEventListener(F&& listener, std::string tag = {}) {
        using Ev = EventOf<E, F>;
        static_assert(NamedEvent<Ev>, "an event of a model's dispatcher has a `name`");
        return add(eventTypeId<Ev>(), typedListener<Ev>(std::forward<F>(listener)).fn, std::move(tag));
    }
    template <NamedEvent E>
    void dispatchEvent(const E& event) {
        dispatch(eventTypeId<E>(), &event, false);
    }
    // Calls only the most recently added listener of E.
    template <NamedEvent E>
    void dispatchEventToLast(const E& event) {
        dispatch(eventTypeId<E>(), &event, true);
    }
    void removeEventListenersByTag(std::string_view tag);
    // Every listener of E.
    template <class E>
    void removeEventListeners() {
        removeAllOf(eventTypeId<E>());
    }
    void removeAllEventListeners();
    template <class E>
    bool hasEventListener() const {
        return heard(eventTypeId<E>());
    }
    // Listeners of every event (long-run checks that nothing is registered
    // twice).
    size_t listenerCount() const;

private:
    using Listeners = ListenerList<std::function<bool(const void*)>>;
    // An event's list stays once made: a dispatch may be walking it when it
    // is emptied.
    using ByType = std::unordered_map<EventTypeId, Listeners>;

    Subscription add(EventTypeId type, std::function<bool(const void*)> fn, std::string tag);
    void dispatch(EventTypeId type, const void* event, bool lastOnly);
    void removeAllOf(EventTypeId type);
    bool heard(EventTypeId type) const;

    ByType listeners_;
    uint64_t handleIndex_ = 0;
};

}  // namespace plat
