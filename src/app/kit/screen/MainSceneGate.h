#pragma once
// The wait of the login and foreground layers before the main scene: the
// start-of-play data ready ("DATALOADMGR_GAME_DATAREADY_EVENT") and the main
// textures loaded, in either order. Once both are in the action runs and the
// marks are cleared, so each filling fires once.
#include <functional>

#include "platform/core/Subscription.h"

namespace varo {

class MainSceneGate {
public:
    explicit MainSceneGate(std::function<void()> whenBothIn) : whenBothIn_(std::move(whenBothIn)) {}
    MainSceneGate(const MainSceneGate&) = delete;
    MainSceneGate& operator=(const MainSceneGate&) = delete;

    // Hears the data-ready event of the registry's "DataLoadMgr"; `onData`
    // runs first on each event (the login layer's own steps).
    void listenForDataReady(std::function<void()> onData = {});
    void stopListening();
    void markDataReady();
    void markTexturesLoaded();
    bool dataReady() const { return data_; }
    bool texturesLoaded() const { return textures_; }

private:
    void check();

    std::function<void()> whenBothIn_;
    bool data_ = false;
    bool textures_ = false;
    plat::Subscription dataHandle_;
};

// Loads the main scene's texture groups ("general" and "main") behind the
// loading screen, which shows the percent loaded while it is up. `shown` tells whether the
// asker is still on screen: a load that ends after it left reports nothing.
void loadMainSceneTextures(std::function<bool()> shown, std::function<void()> done);

}  // namespace varo
