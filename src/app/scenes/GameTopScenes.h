#pragma once
// The start-up's one call: the scene builders, the screens' tip window and
// the link to the registry's game top ("gametop"). Header-only so that the
// screens library does not link the game top that links it.
#include "app/ModuleMgr.h"
#include "app/models/general/GameLoginCntr.h"
#include "app/models/general/GameTop.h"
#include "app/scenes/SceneBuilders.h"

namespace varo {

inline GameTopLink gameTopLinkOfRegistry() {
    return {[] { gModuleMgr().getObject<GameTop>("gametop").StartGame(); },
            [] { gModuleMgr().getObject<GameTop>("gametop").logincntr().serverDisconnected(); }};
}

inline void installSceneBuilders() { installSceneBuilders(gameTopLinkOfRegistry()); }

}  // namespace varo
