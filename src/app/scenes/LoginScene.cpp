/*
 * Builds the login scene, setting the btnStatus flag that EnterForegroundScene clears before
 * creating the layer, and registers its factory by name.
 */
#include "app/scenes/LoginScene.h"
#include "app/controllers/ScreenRegistry.h"

#include "app/constant/global.h"
#include "app/views/login/LoginLayer.h"

namespace varo {

void LoginScene::build() {
    setName(kName);
    global().btnStatus = true;
    addChild(LoginLayer::create());
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    LoginScene::kName, ScreenKind::Scene, [](const plat::Record&) { return std::make_shared<LoginScene>(); }};
}  // namespace

}  // namespace varo
