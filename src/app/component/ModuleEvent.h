#pragma once
// One list of listeners per manager, called in registration order; a
// listener that returns false stops the dispatch. A listener is heard until
// its subscription ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/core/ListenerList.h"

namespace varo {

// Listeners of ModuleEvent and IDEvent: false stops the dispatch. A listener
// that returns nothing never stops it.
using StoppingListener = std::function<bool(plat::Event&)>;
using StoppingListeners = plat::ListenerList<StoppingListener>;

template <class F>
StoppingListener asStoppingListener(F&& f) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, plat::Event&>, void>) {
        return [fn = std::forward<F>(f)](plat::Event& e) mutable {
            fn(e);
            return true;
        };
    } else {
        return StoppingListener(std::forward<F>(f));
    }
}

// Calls the listeners until one returns false (then false).
bool dispatchStopping(StoppingListeners& listeners, plat::Event& event);

class ModuleEvent {
public:
    static constexpr const char* kName = "app.component.ModuleEvent";
    explicit ModuleEvent(const void* owner) : owner_(owner) {}

    // Handles are the decimal text of a counter incremented before each
    // addition ("1", "2", ...), never reused.
    template <class F>
    plat::Subscription addModuleEventListener(F&& listener, std::string tag = {}) {
        return add(asStoppingListener(std::forward<F>(listener)), std::move(tag));
    }
    void dispatchModuleEvent(plat::Event& event);
    void dispatchModuleEvent(plat::Event&& event) { dispatchModuleEvent(event); }
    // The handle of the oldest listener with the tag, removed.
    std::optional<plat::ListenerHandle> removeModuleEventListenerByTag(const std::string& tag);
    void removeAllModuleEventListeners();
    size_t moduleEventListenerCount() const { return listeners_.size(); }
    void setDebugEnabled(bool enabled) { debug_ = enabled; }

private:
    plat::Subscription add(StoppingListener listener, std::string tag);

    const void* owner_;
    StoppingListeners listeners_;
    uint64_t listenerHandleIndex_ = 0;
    bool debug_ = false;
};

// Mixin that gives a manager the ModuleEvent operations, made through the
// component registry under ModuleEvent::kName.
class WithModuleEvent {
public:
    explicit WithModuleEvent(const void* owner);

    template <class F>
    plat::Subscription addModuleEventListener(F&& listener, std::string tag = {}) {
        return moduleEvent_->addModuleEventListener(std::forward<F>(listener), std::move(tag));
    }
    void dispatchModuleEvent(plat::Event& event) { moduleEvent_->dispatchModuleEvent(event); }
    void dispatchModuleEvent(plat::Event&& event) { moduleEvent_->dispatchModuleEvent(event); }
    std::optional<plat::ListenerHandle> removeModuleEventListenerByTag(const std::string& tag) {
        return moduleEvent_->removeModuleEventListenerByTag(tag);
    }
    void removeAllModuleEventListeners() { moduleEvent_->removeAllModuleEventListeners(); }
    ModuleEvent& moduleEvents() { return *moduleEvent_; }

private:
    std::shared_ptr<ModuleEvent> moduleEvent_;
};

}  // namespace varo
