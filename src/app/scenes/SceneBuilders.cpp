#include "app/scenes/SceneBuilders.h"

#include "app/logic/ErrHandle.h"
#include "app/scenes/AppScenes.h"
#include "app/views/ScreenRegistry.h"
#include "app/views/WindowView/ScreenTipWindow.h"
#include "platform/core/Log.h"

namespace varo {

std::shared_ptr<AppScene> makeScene(const std::string& name) {
    const ScreenEntry* entry = ScreenRegistry::global().find(name);
    auto scene = entry && entry->kind == ScreenKind::Scene
                     ? std::dynamic_pointer_cast<AppScene>(entry->make(plat::Record::object()))
                     : nullptr;
    if (!scene) plat::logErrorf("app:enterScene: no scene named {}", name);
    return scene;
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
