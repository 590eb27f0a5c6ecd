#pragma once
// The scenes of the start-up and login flow as the builders of
// app::enterScene, and the screens' tip window bound to the error path.
#include <memory>
#include <string>

#include "app/controllers/GameTopLink.h"
#include "app/scenes/AppScene.h"

namespace varo {

// A new scene of the name (a scene of the screen registry), not yet built;
// null for an unknown name.
std::shared_ptr<AppScene> makeScene(const std::string& name);
// Sets the game top link, binds the tip window (ErrHandle), installs the
// screen registry's host (app/scenes/ScreenHost.h) and the builder:
// each scene change moves the open tips onto the new scene, makes it the
// running one with the back-key rule, then builds it. The start-up calls the overload of
// GameTopScenes.h, which links the registry's game top.
void installSceneBuilders(const GameTopLink& link);

}  // namespace varo
