#pragma once
// The model base of managers, items, the connection and the game top object:
// built from a property record (each property X kept in a field X_ by the
// derived class) and carrying a typed-event dispatcher for its named events.
#include <string>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "platform/core/RecordFwd.h"

namespace plat {

class Model {
public:
    // Without properties: no id.
    Model();
    explicit Model(const Record& properties);
    virtual ~Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const std::string& id() const { return id_; }

    // The listener of E (or of the event it takes) is heard until the
    // subscription ends.
    template <class E = void, class F>
    Subscription addEventListener(F&& listener, std::string tag = {}) {
        return events_.addEventListener<E>(std::forward<F>(listener), std::move(tag));
    }
    template <NamedEvent E>
    void dispatchEvent(const E& event) {
        events_.dispatchEvent(event);
    }
    EventDispatcher& events() { return events_; }

    // Holds the subscription for this model's life: how a manager ties its
    // listeners, reply rows and timers to itself.
    void own(Subscription s) { owned_ += std::move(s); }

protected:
    std::string id_;

private:
    EventDispatcher events_;
    Subscriptions owned_;
};

}  // namespace plat
