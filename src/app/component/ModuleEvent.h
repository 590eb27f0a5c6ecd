#pragma once
// One list of listeners per manager. A dispatch calls the listeners in no
// defined order; a listener that returns false stops it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/Event.h"

namespace varo {

// Listeners of ModuleEvent and IDEvent: false stops the dispatch. A listener
// that returns nothing never stops it.
using StoppingListener = std::function<bool(plat::Event&)>;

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

struct ListenerEntry {
    StoppingListener listener;
    std::string tag;
};

// The counter behind a handle's decimal text; none for other text.
std::optional<uint64_t> handleNumber(const plat::ListenerHandle& handle);
// Calls the entries in handle order until one returns false (then false).
bool dispatchEntries(std::map<uint64_t, ListenerEntry>& entries, plat::Event& event);

// Handles are the decimal text of a counter incremented before each
// addition, never reused.
class ListenerList {
public:
    plat::ListenerHandle add(StoppingListener listener, const std::string& tag);
    std::optional<plat::ListenerHandle> remove(const plat::ListenerHandle& handle);
    std::optional<plat::ListenerHandle> removeByTag(const std::string& tag);
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    // Calls the listeners; false when one of them stopped the dispatch.
    bool dispatch(plat::Event& event);

private:
    std::map<uint64_t, ListenerEntry> entries_;  // keyed by the counter
    uint64_t handleIndex_ = 0;
    friend class IDEvent;
};

class ModuleEvent {
public:
    static constexpr const char* kName = "app.component.ModuleEvent";
    explicit ModuleEvent(const void* owner) : owner_(owner) {}

    template <class F>
    plat::ListenerHandle addModuleEventListener(F&& listener, const std::string& tag = {}) {
        return add(asStoppingListener(std::forward<F>(listener)), tag);
    }
    void dispatchModuleEvent(plat::Event& event);
    void dispatchModuleEvent(plat::Event&& event) { dispatchModuleEvent(event); }
    std::optional<plat::ListenerHandle> removeModuleEventListener(const plat::ListenerHandle& handle);
    std::optional<plat::ListenerHandle> removeModuleEventListenerByTag(const std::string& tag);
    void removeAllModuleEventListeners();
    size_t moduleEventListenerCount() const { return listeners_.size(); }
    void setDebugEnabled(bool enabled) { debug_ = enabled; }

private:
    plat::ListenerHandle add(StoppingListener listener, const std::string& tag);

    const void* owner_;
    ListenerList listeners_;
    bool debug_ = false;
};

// Mixin that gives a manager the ModuleEvent operations, made through the
// component registry under ModuleEvent::kName.
class WithModuleEvent {
public:
    explicit WithModuleEvent(const void* owner);

    template <class F>
    plat::ListenerHandle addModuleEventListener(F&& listener, const std::string& tag = {}) {
        return moduleEvent_->addModuleEventListener(std::forward<F>(listener), tag);
    }
    void dispatchModuleEvent(plat::Event& event) { moduleEvent_->dispatchModuleEvent(event); }
    void dispatchModuleEvent(plat::Event&& event) { moduleEvent_->dispatchModuleEvent(event); }
    std::optional<plat::ListenerHandle> removeModuleEventListener(const plat::ListenerHandle& h) {
        return moduleEvent_->removeModuleEventListener(h);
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
