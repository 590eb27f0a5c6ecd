/*
 * Puts on stage what the registry's factories made and ties the toolkit's hooks to the same screen
 * stack. installScreenHost makes showRegistered the registry's host; that function branches on the
 * entry's kind and leaves screens to pushScreen. The stack is fetched through
 * gNavigationController at each use and never kept, so each path can handle its absence at that
 * moment.
 */
#include "app/scenes/ScreenHost.h"

#include "app/controllers/AppScenes.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/scenes/MainLayer.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {

bool pushScreen(const ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record& args) {
    auto screen = std::dynamic_pointer_cast<UIViewController>(node);
    if (!screen) {
        plat::logErrorf("ScreenHost: \"{}\" is registered as a screen but is not one", entry.name);
        return false;
    }
    auto stack = gNavigationController();
    if (!stack) {
        plat::logErrorf("ScreenHost: no screen stack to push \"{}\" onto (the main scene is not up)", entry.name);
        return false;
    }
    screen->setScreenName(entry.name);
    // The building is set before the push, so the screen already knows it when the stack receives
    // it. ObjectID decides: with it alone PrivateID becomes 0, and without it the building is left
    // untouched.
    if (auto* building = dynamic_cast<SimpleControllerBase*>(screen.get());
        building && args.is_object() && args.contains("ObjectID"))
        building->setBuildingID(plat::field<int64_t>(args, "ObjectID", 0), plat::field<int64_t>(args, "PrivateID", 0));
    std::optional<std::string> keys = screenArg(args, "keys");
    stack->pushViewController(screen, plat::field<bool>(args, "animated", false),
                              plat::field<bool>(args, "isRoot", false), std::move(keys));
    return true;
}

// The openers' stack moves, recorded as the stand-in records them.
class StackNavigator : public Navigator {
public:
    void popToRootViewController() override {
        steps_.push_back("popToRoot");
        functionCommon::popToMain();
    }
    void gotoWorldMapPos(std::optional<MapPoint> tile) override {
        auto stack = gNavigationController();
        // With no stack the base class handles the move, and this class records no "worldMap"
        // step.
        if (!stack) return Navigator::gotoWorldMapPos(tile);
        steps_.push_back("worldMap");
        stack->gotoWorldMapPos(tile);
    }
};

}  // namespace

bool showRegistered(const ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record& args) {
    switch (entry.kind) {
        case ScreenKind::Scene: {
            auto scene = std::dynamic_pointer_cast<plat::Scene>(node);
            if (!scene) return false;
            // The made node goes along with the name, so the scene builder need not make a second
            // one. True means that the change was requested; enterScene's outcome does not come
            // back here.
            app::enterScene(entry.name, scene);
            return true;
        }
        case ScreenKind::Screen:
            return pushScreen(entry, node, args);
        case ScreenKind::Window:
            return functionCommon::addWidgetToCurWindow(node, entry.options.zOrder);
        case ScreenKind::Overlay:
            return node != nullptr;  // it put itself on the scene
    }
    // Reached only by a kind value outside the four cases above, each of which returns.
    return false;
}

void installScreenHost() {
    ScreenRegistry::global().setHost(showRegistered);
    setNavigator(std::make_unique<StackNavigator>());
    functionCommon::setPopToRoot([] {
        // The stack is looked up when the hook runs, not when it is installed, so the hook may be
        // set before a stack exists; without one it does nothing.
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
    });
    functionCommon::setWaitingLayer(
        {[] { WaitingView::starWaitingNoIndicator(); }, [] { WaitingView::stopWaiting(); }});
}

}  // namespace varo
