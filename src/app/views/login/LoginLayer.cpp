#include "app/views/login/LoginLayer.h"

#include "app/constant/ViewEventEnum.h"
#include "app/scenes/AppScenes.h"
#include "app/util/MainSceneRequests.h"
#include "app/util/gViewEvent.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<LoginLayer> LoginLayer::create() { return std::shared_ptr<LoginLayer>(new LoginLayer()); }

LoginLayer::LoginLayer() : gate_([this] { enterMainScene(); }) {
    setName("LoginLayer");
    setContentSize(plat::Director::shared().getWinSize());
    gate_.listenForDataReady();
    own(gViewEvent().addEventListener(ViewEventEnum::event_load_main_scene_texture,
                                      [this](plat::Event&) { gate_.markTexturesLoaded(); }));
}

void LoginLayer::enterMainScene() {
    functionCommon::RequestMainSceneData();
    app::enterScene("MainScene");
}

void LoginLayer::onCleanup() { gate_.stopListening(); }

}  // namespace varo
