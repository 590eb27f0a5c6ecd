/*
 * Turns a scene name into the running scene. The installed builder takes a scene that was already
 * made, or has makeScene look the name up, and calls build last, when the scene is already the
 * running one.
 */
#include "app/scenes/SceneBuilders.h"

#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/BackKey.h"
#include "app/kit/window/ScreenTipWindow.h"
#include "app/models/ErrHandle.h"
#include "app/scenes/ScreenHost.h"
#include "platform/core/Log.h"

namespace varo {

std::shared_ptr<AppScene> makeScene(const std::string& name) {
    const ScreenEntry* entry = ScreenRegistry::global().find(name);
    // A name registered as another kind, such as a window, counts as unknown here and gives null.
    auto scene = entry && entry->kind == ScreenKind::Scene
                     ? std::dynamic_pointer_cast<AppScene>(entry->make(plat::Record::object()))
                     : nullptr;
    if (!scene) plat::logErrorf("app:enterScene: no scene named {}", name);
    return scene;
}

void installSceneBuilders(const GameTopLink& link) {
    setGameTopLink(link);
    ErrHandle::setTipWindow(&screenTipWindow());
    installScreenHost();
    app::setSceneBuilder([](const std::string& name, const std::shared_ptr<plat::Scene>& made) {
        // When neither way yields an AppScene, the running scene stays as it is.
        auto scene = made ? std::dynamic_pointer_cast<AppScene>(made) : makeScene(name);
        if (!scene) return;
        BackKey::attachTo(*scene);
        // Tips first: a scene skipped within this frame is cleaned up with
        // whatever is still on it.
        screenTipWindow().carryOpenTipsTo(*scene);
        app::replaceRunningScene(scene);
        scene->build();
    });
}

}  // namespace varo
