#include "app/util/gViewEvent.h"
#include "app/ModuleCatalogue.h"

#include "app/ModuleMgr.h"

namespace varo {

plat::Subscription ViewEventBus::addBackEventView(const void* view, plat::EventDispatcher::Listener listener) {
    if (!view) return {};
    return addEventListener("event_back", std::move(listener));
}

ViewEventBus& gViewEvent() { return gModuleMgr().sharedMgr<ViewEventBus>("gViewEvent"); }

namespace {
const ManagerRegistration<ViewEventBus> registration{"gViewEvent"};
}  // namespace

}  // namespace varo
