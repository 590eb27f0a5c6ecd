#pragma once
// "MainScene": the loading screen goes, taps are handled, the main layer is
// added, and the player is at home.
#include "app/scenes/AppScene.h"

namespace varo {

class MainScene : public AppScene {
public:
    static constexpr const char* kName = "MainScene";
    void build() override;
};

}  // namespace varo
