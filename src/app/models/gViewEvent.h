#pragma once
// The program-wide bus of named view events. Names match without regard to
// case; a listener stops a dispatch by calling stop() on the event.
#include <memory>
#include <unordered_map>

#include "app/Manager.h"

namespace varo {

class ViewEventBus : public Manager {
public:
    explicit ViewEventBus(const plat::Record& properties);

    // Adds the view's listener for `event_back` when the view exists (an
    // empty subscription otherwise); the view holds it until its cleanup.
    // An `event_back` that names a view (its field "view", as the back-key
    // rule sends it) reaches that view's listeners only; one that names
    // none reaches every view.
    plat::Subscription addBackEventView(const void* view, plat::EventDispatcher::Listener listener);
    // The view holds a back listener now.
    bool hearsBackEvent(const void* view) const;
    // Sends `event_back` to that view's listeners alone.
    void dispatchBackEventTo(const void* view);
    // Keeps every registration.
    void Refresh() override {}

private:
    // View -> the number of its back listeners; each listener holds a mark
    // that counts it while it is registered.
    using BackViews = std::unordered_map<const void*, int>;
    std::shared_ptr<BackViews> backViews_;
};

// The bus, created on first use through the registry ("gViewEvent").
ViewEventBus& gViewEvent();

}  // namespace varo
