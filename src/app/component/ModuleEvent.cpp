#include "app/component/ModuleEvent.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace varo {

bool dispatchStopping(StoppingListeners& listeners, plat::Event& event) {
    return listeners.dispatch([&event](StoppingListeners::Entry& e) { return e.fn(event); });
}

plat::Subscription ModuleEvent::add(StoppingListener listener, std::string tag) {
    if (debug_) plat::logInfof("ModuleEvent: add listener {} tag \"{}\"", listenerHandleIndex_ + 1, tag);
    return listeners_.add(++listenerHandleIndex_, std::move(listener), std::move(tag));
}

void ModuleEvent::dispatchModuleEvent(plat::Event& event) {
    event.target = owner_;
    if (debug_) plat::logInfof("ModuleEvent: dispatch {}", event.data.dump());
    if (!dispatchStopping(listeners_, event) && debug_) plat::logInfo("ModuleEvent: dispatch stopped");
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
