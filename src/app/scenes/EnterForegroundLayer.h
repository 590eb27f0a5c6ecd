#pragma once
// The layer of the foreground scene: starts the login again with the
// remembered server and account, loads the texture groups "general" and
// "main" behind the loading screen, and enters the main scene once the data
// and the textures are both in.
#include <memory>

#include "app/kit/screen/MainSceneGate.h"
#include "platform/engine/Node.h"

namespace varo {

class EnterForegroundLayer : public plat::Node {
public:
    static constexpr double kTextureDelay = 0.1;
    // A login that has not reached the main scene by then (refused, or
    // stuck) goes back to the login scene with a tip: this scene takes no
    // taps, so the player has no other way out.
    static constexpr double kLoginTimeout = 20;

    static std::shared_ptr<EnterForegroundLayer> create();
    const MainSceneGate& gate() const { return gate_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EnterForegroundLayer();
    void init();
    void loadTextures();
    void enterMainScene();
    void giveUp();

    MainSceneGate gate_;
};

}  // namespace varo
