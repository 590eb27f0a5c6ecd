#include "app/scenes/MainSceneGate.h"

#include "app/ModuleMgr.h"
#include "app/models/DataLoadMgr.h"

namespace varo {

void MainSceneGate::listenForDataReady(std::function<void()> onData) {
    stopListening();
    dataHandle_ = gModuleMgr()
                      .sharedMgr("DataLoadMgr")
                      .addEventListener(DataLoadMgr::GAMEDATAREADY, [this, onData = std::move(onData)](plat::Event&) {
                          if (onData) onData();
                          markDataReady();
                      });
}

void MainSceneGate::stopListening() {
    if (dataHandle_.empty()) return;
    // After a registry reset there is nothing left to remove.
    if (gModuleMgr().hasMgr("DataLoadMgr")) gModuleMgr().sharedMgr("DataLoadMgr").removeEventListener(dataHandle_);
    dataHandle_.clear();
}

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
    data_ = textures_ = false;
    auto action = whenBothIn_;  // the action may destroy this gate with its layer
    if (action) action();
}

}  // namespace varo
