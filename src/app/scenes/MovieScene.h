#pragma once
// "MovieScene": the demo city (MovieLayer) at home, the loading screen
// stopped. No road of the game enters it; the screen registry can.
#include "app/scenes/AppScene.h"

namespace varo {

class MovieScene : public AppScene {
public:
    static constexpr const char* kName = "MovieScene";
    void build() override;
};

}  // namespace varo
