#pragma once
// The host of the screen registry: what a registered factory made goes where
// its kind says. A scene replaces the running scene (app::enterScene); a
// screen is pushed on gNavigationController (after popping to the root when
// the arguments say "isRoot"; "keys" names it in the record of open screens;
// "ObjectID" and "PrivateID" set the building of a SimpleControllerBase); a
// window is added over the running scene at its registered z order. The
// navigator of the openers, the pop-to-main hook and the waiting layer of the
// toolkit go through the same stack and views.
#include <memory>

#include "app/controllers/ScreenRegistry.h"

namespace varo {

// Installs the host, the navigator, the pop-to-main hook and the waiting
// layer; the start-up calls it with the scene builders.
void installScreenHost();
// The host's one step; false (logged) when the node could not be shown.
bool showRegistered(const ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record& args);

}  // namespace varo
