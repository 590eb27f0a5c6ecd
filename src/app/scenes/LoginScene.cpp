#include "app/scenes/LoginScene.h"

#include "app/constant/global.h"
#include "app/views/login/LoginLayer.h"

namespace varo {

void LoginScene::build() {
    setName(kName);
    global().btnStatus = true;
    addChild(LoginLayer::create());
}

}  // namespace varo
