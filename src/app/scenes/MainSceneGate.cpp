/*
 * Waits for two signals, the game data and the textures, in either order, and runs one stored
 * action when the second of them comes in.
 */
#include "app/scenes/MainSceneGate.h"

#include "app/ModuleMgr.h"
#include "app/models/DataLoadMgr.h"

namespace varo {

void MainSceneGate::listenForDataReady(std::function<void()> onData) {
    dataHandle_ = gModuleMgr()
                      .sharedMgr("DataLoadMgr")
                      .addEventListener(DataLoadMgr::GAMEDATAREADY, [this, onData = std::move(onData)](plat::Event&) {
                          if (onData) onData();
                          markDataReady();
                      });
}

void MainSceneGate::stopListening() { dataHandle_.cancel(); }

void MainSceneGate::markDataReady() {
    data_ = true;
    check();
}

void MainSceneGate::markTexturesLoaded() {
    textures_ = true;
    check();
}

void MainSceneGate::check() {
    if (!data_ || !textures_) return;
    // Both flags drop before the action runs, so a repeated data event alone does not run it
    // again.
    data_ = textures_ = false;
    auto action = whenBothIn_;  // the action may destroy this gate with its layer
    if (action) action();
}

}  // namespace varo
