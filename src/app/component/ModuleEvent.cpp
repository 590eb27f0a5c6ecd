/*
 * Sends an event down a listener list as a type id and an untyped pointer. dispatchTyped does the
 * matching for both ModuleEvent and IDEvent; ModuleEvent adds the handle counter, removal by tag
 * and logging around it.
 */
#include "app/component/ModuleEvent.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace varo {

bool dispatchTyped(TypedListeners& listeners, plat::EventTypeId type, const void* event) {
    // A listener of another type counts as true without being called. The type test must stay
    // first, or a callable would get a pointer to the wrong struct.
    return listeners.dispatch([type, event](TypedListeners::Entry& e) { return e.fn.type != type || e.fn.fn(event); });
}

plat::Subscription ModuleEvent::add(plat::TypedListener listener, std::string tag) {
    // The counter goes up only on the next line, hence the + 1 in the log.
    if (debug_) plat::logInfof("ModuleEvent: add listener {} tag \"{}\"", listenerHandleIndex_ + 1, tag);
    return listeners_.add(++listenerHandleIndex_, std::move(listener), std::move(tag));
}

void ModuleEvent::dispatch(plat::EventTypeId type, const void* event) {
    if (debug_) plat::logInfof("ModuleEvent: dispatch to {} listeners", listeners_.size());
    if (!dispatchTyped(listeners_, type, event) && debug_) plat::logInfo("ModuleEvent: dispatch stopped");
}

std::optional<plat::ListenerHandle> ModuleEvent::removeModuleEventListenerByTag(const std::string& tag) {
    auto h = listeners_.removeFirstTagged(tag);
    if (!h) return std::nullopt;
    if (debug_) plat::logInfof("ModuleEvent: remove listener {}", *h);
    return std::to_string(*h);
}

void ModuleEvent::removeAllModuleEventListeners() { listeners_.clear(); }

WithModuleEvent::WithModuleEvent(const void* owner)
    : moduleEvent_(plat::ComponentRegistry::shared().has(ModuleEvent::kName)
                       ? plat::ComponentRegistry::shared().makeAs<ModuleEvent>(ModuleEvent::kName, owner)
                       : std::make_shared<ModuleEvent>(owner)) {}

}  // namespace varo
