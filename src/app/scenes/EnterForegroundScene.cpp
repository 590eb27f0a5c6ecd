/*
 * Builds the foreground scene, clearing the shared btnStatus flag before its layer is created, and
 * registers a factory for the scene that ignores the record it receives.
 */
#include "app/scenes/EnterForegroundScene.h"
#include "app/controllers/ScreenRegistry.h"

#include "app/constant/global.h"
#include "app/scenes/EnterForegroundLayer.h"

namespace varo {

void EnterForegroundScene::build() {
    setName(kName);
    global().btnStatus = false;
    addChild(EnterForegroundLayer::create());
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    EnterForegroundScene::kName, ScreenKind::Scene,
    [](const plat::Record&) { return std::make_shared<EnterForegroundScene>(); }};
}  // namespace

}  // namespace varo
