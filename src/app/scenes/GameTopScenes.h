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
    auto top = []() -> GameTop& { return gModuleMgr().getObject<GameTop>("gametop"); };
    return {[top] { top().StartGame(); }, [top] { top().logincntr().serverDisconnected(); },
            [top] { top().ReloadLoginScene(); }, [top] { return top().state() == GameTop::State::idle; }};
}

inline void installSceneBuilders() { installSceneBuilders(gameTopLinkOfRegistry()); }

}  // namespace varo
