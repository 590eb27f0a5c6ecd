#pragma once
// The program-wide bus of named view events. Names match without regard to
// case; a listener stops a dispatch by calling stop() on the event.
#include "app/models/Manager.h"

namespace varo {

class ViewEventBus : public Manager {
public:
    explicit ViewEventBus(const plat::Record& properties) : Manager(properties) {}

    // Adds the listener for `event_back` when the view exists (an empty
    // subscription otherwise); the view holds it until its cleanup.
    plat::Subscription addBackEventView(const void* view, plat::EventDispatcher::Listener listener);
    // Keeps every registration.
    void Refresh() override {}
};

// The bus, created on first use through the registry ("gViewEvent").
ViewEventBus& gViewEvent();

}  // namespace varo
