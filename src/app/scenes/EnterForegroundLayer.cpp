#include "app/scenes/EnterForegroundLayer.h"

#include "app/Mgr.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/GameTopLink.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/models/MainSceneRequests.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<EnterForegroundLayer> EnterForegroundLayer::create() { return plat::makeNode<EnterForegroundLayer>(); }

EnterForegroundLayer::EnterForegroundLayer() : gate_([this] { enterMainScene(); }) {
    setName("EnterForegroundLayer");
    setContentSize(plat::Director::shared().getWinSize());
}

void EnterForegroundLayer::init() {
    gate_.listenForDataReady();
    startGameOnGameTop();
    // A node's own timer: leaving the scene before it fires cancels it.
    own(scheduleOnce([this] { loadTextures(); }, kTextureDelay));
    own(scheduleOnce([this] { giveUp(); }, kLoginTimeout));
}

void EnterForegroundLayer::giveUp() {
    plat::logWarn("EnterForegroundLayer: the login did not bring the game back; back to the login scene");
    if (!gameTopIdle()) {
        // The game top answers a lost login itself: tip and login scene.
        reportServerDisconnected();
        return;
    }
    // A refused login: the game top has shown its tip, which goes along to
    // the login scene.
    LoadingIndicatorLayer::stop();
    reloadLoginSceneOnGameTop();
}

void EnterForegroundLayer::loadTextures() {
    LoadingIndicatorLayer::Params params;
    params.text = i18nText("loading_texture");
    LoadingIndicatorLayer::start(params);
    loadMainSceneTextures(plat::weakly(this, [](EnterForegroundLayer& layer) { return layer.isRunning(); }),
                          plat::weakly(this, [](EnterForegroundLayer& layer) { layer.gate_.markTexturesLoaded(); }));
}

void EnterForegroundLayer::enterMainScene() {
    app::enterScene("MainScene");
    functionCommon::RequestMainSceneData();
}

void EnterForegroundLayer::onCleanup() { gate_.stopListening(); }

}  // namespace varo
