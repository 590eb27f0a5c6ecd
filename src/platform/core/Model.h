#pragma once
// The model base of managers, items, the connection and the game top object:
// built from a property record (each property X kept in a field X_ by the
// derived class) and carrying a named-event dispatcher.
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Record.h"

namespace plat {

class Model {
public:
    explicit Model(const Record& properties = Record::object());
    virtual ~Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const std::string& id() const { return id_; }

    ListenerHandle addEventListener(const std::string& name, EventDispatcher::Listener listener,
                                    const std::string& tag = {}) {
        return events_.addEventListener(name, std::move(listener), tag);
    }
    void dispatchEvent(Event& event) { events_.dispatchEvent(event); }
    void dispatchEvent(Event&& event) { events_.dispatchEvent(event); }
    void removeEventListener(const ListenerHandle& handle) { events_.removeEventListener(handle); }
    EventDispatcher& events() { return events_; }

protected:
    std::string id_;

private:
    EventDispatcher events_;
};

}  // namespace plat
