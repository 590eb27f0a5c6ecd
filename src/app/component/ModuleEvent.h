#pragma once
// One list of listeners per manager, called in registration order; a
// listener that returns false stops the dispatch. A manager's module events
// are structs it declares (see platform/core/Event.h); a listener hears one
// of them and is heard until its subscription ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/ListenerList.h"

namespace varo {

// Listeners of ModuleEvent and IDEvent, each with its event's type.
using TypedListeners = plat::ListenerList<plat::TypedListener>;

// Calls the listeners of that event type until one returns false (then
// false); the others are passed over.
bool dispatchTyped(TypedListeners& listeners, plat::EventTypeId type, const void* event);

class ModuleEvent {
public:
    static constexpr const char* kName = "app.component.ModuleEvent";
    explicit ModuleEvent(const void* /*owner*/ = nullptr) {}

    // Handles are the decimal text of a counter incremented before each
    // addition ("1", "2", ...), never reused. E may be left out when the
    // listener takes the event.
    template <class E = void, class F>
    plat::Subscription addModuleEventListener(F&& listener, std::string tag = {}) {
        using Ev = plat::EventOf<E, F>;
        static_assert(!plat::NamedEvent<Ev>, "a named event goes to the model's addEventListener");
        return add(plat::typedListener<Ev>(std::forward<F>(listener)), std::move(tag));
    }
    template <class E>
    void dispatchModuleEvent(const E& event) {
        static_assert(!plat::NamedEvent<E>, "a named event goes to the model's dispatchEvent");
        dispatch(plat::eventTypeId<E>(), &event);
    }
    // The handle of the oldest listener with the tag, removed.
    std::optional<plat::ListenerHandle> removeModuleEventListenerByTag(const std::string& tag);
    void removeAllModuleEventListeners();
    size_t moduleEventListenerCount() const { return listeners_.size(); }
    void setDebugEnabled(bool enabled) { debug_ = enabled; }

private:
    plat::Subscription add(plat::TypedListener listener, std::string tag);
    void dispatch(plat::EventTypeId type, const void* event);

    TypedListeners listeners_;
    uint64_t listenerHandleIndex_ = 0;
    bool debug_ = false;
};

// Mixin that gives a manager the ModuleEvent operations, made through the
// component registry under ModuleEvent::kName.
class WithModuleEvent {
public:
    explicit WithModuleEvent(const void* owner);

    template <class E = void, class F>
    plat::Subscription addModuleEventListener(F&& listener, std::string tag = {}) {
        return moduleEvent_->addModuleEventListener<E>(std::forward<F>(listener), std::move(tag));
    }
    template <class E>
    void dispatchModuleEvent(const E& event) {
        moduleEvent_->dispatchModuleEvent(event);
    }
    std::optional<plat::ListenerHandle> removeModuleEventListenerByTag(const std::string& tag) {
        return moduleEvent_->removeModuleEventListenerByTag(tag);
    }
    void removeAllModuleEventListeners() { moduleEvent_->removeAllModuleEventListeners(); }
    ModuleEvent& moduleEvents() { return *moduleEvent_; }

private:
    std::shared_ptr<ModuleEvent> moduleEvent_;
};

}  // namespace varo
