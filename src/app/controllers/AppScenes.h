#pragma once
// app:enterScene: replaces the running scene with a new scene of a name
// ("LoginScene", "EnterForegroundScene", "MainScene"). The start-up code
// installs the builder of each scene; without one the change is logged and
// only the name is kept, which is all the headless session needs.
#include <functional>
#include <memory>
#include <string>

namespace plat {
class Scene;
}  // namespace plat

namespace varo::app {

// `made` is the scene when the caller made it already (the screen
// registry's open), else null.
using SceneBuilder = std::function<void(const std::string& name, const std::shared_ptr<plat::Scene>& made)>;

void setSceneBuilder(SceneBuilder builder);
void enterScene(const std::string& name);
// As enterScene, with the scene of that name already made.
void enterScene(const std::string& name, const std::shared_ptr<plat::Scene>& made);
// The name of the scene entered last (empty before the first).
const std::string& runningSceneName();
// How many scene changes happened (tests).
int sceneChangeCount();
void resetScenesForTests();

// Makes `scene` the scene the game shows from now on. The director swaps it
// in at the start of the next frame, cleaning the old one up (and at once a
// scene entered before and never shown).
void replaceRunningScene(const std::shared_ptr<plat::Scene>& scene);

}  // namespace varo::app
