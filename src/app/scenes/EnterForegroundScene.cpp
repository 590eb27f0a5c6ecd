#include "app/scenes/EnterForegroundScene.h"

#include "app/constant/global.h"
#include "app/scenes/EnterForegroundLayer.h"

namespace varo {

void EnterForegroundScene::build() {
    setName(kName);
    global().btnStatus = false;
    addChild(EnterForegroundLayer::create());
}

}  // namespace varo
