/*
 * Keeps one process-wide record of the scene entered last, the number of changes and the installed
 * builder; both enterScene forms update that record first and then hand over to the builder, if
 * one is set.
 */
#include "app/controllers/AppScenes.h"

#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo::app {
namespace {
struct SceneState {
    SceneBuilder builder;
    std::string running;
    int changes = 0;
};
SceneState& state() {
    static SceneState s;
    return s;
}
}  // namespace

void setSceneBuilder(SceneBuilder builder) { state().builder = std::move(builder); }

void enterScene(const std::string& name) { enterScene(name, nullptr); }

void enterScene(const std::string& name, const std::shared_ptr<plat::Scene>& made) {
    auto& s = state();
    plat::logInfof("app:enterScene {}", name);
    s.running = name;
    ++s.changes;
    if (s.builder) {
        // Called through a copy, so that a builder which installs another one or resets the state
        // does not destroy the function while it runs.
        auto b = s.builder;
        b(name, made);
    }
}

const std::string& runningSceneName() { return state().running; }
int sceneChangeCount() { return state().changes; }
void resetScenesForTests() { state() = SceneState{}; }

void replaceRunningScene(const std::shared_ptr<plat::Scene>& scene) {
    if (scene) plat::Director::shared().replaceScene(scene);
}

}  // namespace varo::app
