// What the player sees around a move to another server: the clouds while it
// runs, the screens back to the root when it ends or fails, the world map of
// the new server once its data is in, and the city deaf to its managers
// while they are cleared and filled again.
#include <optional>

#include "app/controllers/UINavigationController.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "platform/core/UniqueName.h"

namespace varo {

namespace {

void crossSwitchPopToRoot() {
    if (auto nav = gNavigationController()) nav->popToRootViewControllerAnimated();
}

plat::Subscriptions crossSwitchScreens(CountryIntrusionMgr& intrusion) {
    using M = CountryIntrusionMgr;
    plat::Subscriptions subs;
    subs += intrusion.addEventListener<M::CoverUp>([] { CloudLayer::show(); });
    subs += intrusion.addEventListener<M::SwitchOver>([] {
        CloudLayer::hideForce();
        crossSwitchPopToRoot();
    });
    subs += intrusion.addEventListener<M::Leaving>([] {
        if (auto nav = gNavigationController()) nav->removeMainCityEvent();
    });
    subs += intrusion.addEventListener<M::ToWorld>([] {
        crossSwitchPopToRoot();
        // The cover that is up goes once the map shows.
        if (auto* main = mainScreen())
            main->gotoWorldMapPos(std::nullopt, true);
        else
            CloudLayer::hideForce();
        // Dropped once: a new game start that ends here never dropped them.
        if (auto nav = gNavigationController()) {
            nav->removeMainCityEvent();
            nav->addMainCityEvent();
        }
    });
    return subs;
}

const bool VARO_UNIQUE_NAME(crossSwitchInstalled) = [] {
    CountryIntrusionMgr::setScreenSide(&crossSwitchScreens);
    return true;
}();

}  // namespace

}  // namespace varo
