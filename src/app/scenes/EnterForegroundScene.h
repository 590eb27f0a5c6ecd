#pragma once
// "EnterForegroundScene": taps are ignored while its layer logs in again
// after a return from the background with the connection lost.
#include "app/scenes/AppScene.h"

namespace varo {

class EnterForegroundScene : public AppScene {
public:
    static constexpr const char* kName = "EnterForegroundScene";
    void build() override;
};

}  // namespace varo
