#include "app/kit/screen/OpenByName.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Log.h"

namespace varo::playerscreens {

bool openByName(const std::string& name, const plat::Record& args) {
    if (!ScreenRegistry::global().find(name)) {
        plat::logWarnf("player screens: no screen {} in this client", name);
        return false;
    }
    return ScreenRegistry::global().open(name, args);
}

void openRecharge() {
    static constexpr const char* kRecharge = "FirstPayLayer";
    if (functionCommon::getLayerIsOpend(kRecharge)) return;
    auto stack = gNavigationController();
    if (!stack) {
        plat::logError("gNavigationController  layer is nil!!!!");
        return;
    }
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(ScreenRegistry::global().make(kRecharge)))
        stack->pushViewController(screen, true, false, std::string(kRecharge));
}

}  // namespace varo::playerscreens
