#include "app/scenes/SceneBuilders.h"

#include "app/logic/ErrHandle.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/EnterForegroundScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/WindowView/ScreenTipWindow.h"
#include "platform/core/Log.h"

namespace varo {

std::shared_ptr<AppScene> makeScene(const std::string& name) {
    if (name == LoginScene::kName) return std::make_shared<LoginScene>();
    if (name == MainScene::kName) return std::make_shared<MainScene>();
    if (name == EnterForegroundScene::kName) return std::make_shared<EnterForegroundScene>();
    plat::logErrorf("app:enterScene: no scene named {}", name);
    return nullptr;
}

void installSceneBuilders(const GameTopLink& link) {
    setGameTopLink(link);
    ErrHandle::setTipWindow(&screenTipWindow());
    app::setSceneBuilder([](const std::string& name) {
        auto scene = makeScene(name);
        if (!scene) return;
        // Tips first: a scene skipped within this frame is cleaned up with
        // whatever is still on it.
        screenTipWindow().carryOpenTipsTo(*scene);
        app::replaceRunningScene(scene);
        scene->build();
    });
}

}  // namespace varo
