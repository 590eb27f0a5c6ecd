#pragma once
// "LoginScene": taps are handled; hosts the login layer.
#include "app/scenes/AppScene.h"

namespace varo {

class LoginScene : public AppScene {
public:
    static constexpr const char* kName = "LoginScene";
    void build() override;
};

}  // namespace varo
