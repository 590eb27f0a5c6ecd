#pragma once
// The one layer of the login scene. For now it waits for the start-of-play
// data and the main textures (announced by the enter-game view), then fires
// the staged main-scene requests and enters the main scene.
#include <memory>

#include "app/scenes/MainSceneGate.h"
#include "platform/engine/Node.h"

namespace varo {

class LoginLayer : public plat::Node {
public:
    static std::shared_ptr<LoginLayer> create();
    const MainSceneGate& gate() const { return gate_; }

protected:
    void onCleanup() override;

private:
    LoginLayer();
    void enterMainScene();

    MainSceneGate gate_;
};

}  // namespace varo
