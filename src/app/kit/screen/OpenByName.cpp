#include "app/kit/screen/OpenByName.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"

namespace varo::playerscreens {

bool openByName(const ScreenName& name, const plat::Record& args) {
    auto& registry = ScreenRegistry::global();
    // Noted with who asked, without the registry's error line: a tap on an
    // entry of a feature not built yet is no fault of the game.
    if (!registry.noteAsked(name)) {
        plat::logWarnf("player screens: no screen {} in this client", name.str());
        return false;
    }
    return registry.open(name, args);
}

void openRecharge() {
    static constexpr DeclaredScreen kRecharge = VARO_SCREEN("FirstPayLayer");
    if (functionCommon::getLayerIsOpend(kRecharge.name)) return;
    auto stack = gNavigationController();
    if (!stack) {
        plat::logError("gNavigationController  layer is nil!!!!");
        return;
    }
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(ScreenRegistry::global().make(kRecharge)))
        stack->pushViewController(screen, true, false, std::string(kRecharge));
}

}  // namespace varo::playerscreens
