#include "app/scenes/EnterForegroundLayer.h"

#include "app/ModuleMgr.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/GameTopLink.h"
#include "app/util/MainSceneRequests.h"
#include "app/views/LoadingIndicatorLayer.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<EnterForegroundLayer> EnterForegroundLayer::create() {
    std::shared_ptr<EnterForegroundLayer> layer(new EnterForegroundLayer());
    layer->init();
    return layer;
}

EnterForegroundLayer::EnterForegroundLayer() : gate_([this] { enterMainScene(); }) {
    setName("EnterForegroundLayer");
    setContentSize(plat::Director::shared().getWinSize());
}

void EnterForegroundLayer::init() {
    gate_.listenForDataReady();
    startGameOnGameTop();
    // A node's own timer: leaving the scene before it fires cancels it.
    scheduleOnce([this] { loadTextures(); }, kTextureDelay);
}

void EnterForegroundLayer::loadTextures() {
    LoadingIndicatorLayer::Params params;
    params.text = i18nText("loading_texture");
    LoadingIndicatorLayer::start(params);
    std::weak_ptr<plat::Node> weak = weak_from_this();
    // A load that ends after the scene was left reports to nobody.
    auto shown = [weak] {
        auto layer = std::static_pointer_cast<EnterForegroundLayer>(weak.lock());
        return layer && layer->isRunning() ? layer : nullptr;
    };
    gModuleMgr()
        .sharedMgr<ResLoadMgr>(ResLoadMgr::kName)
        .setTexture(
            {"general", "main"},
            [shown] {
                if (auto layer = shown()) layer->gate_.markTexturesLoaded();
            },
            [shown](int loaded, int total) {
                if (!shown()) return;
                const int percent = total > 0 ? loaded * 100 / total : 0;
                LoadingIndicatorLayer::Params params;
                params.text = i18nText("tip_loading") + std::to_string(percent) + "%";
                params.provalue = percent;
                LoadingIndicatorLayer::start(params);
            });
}

void EnterForegroundLayer::enterMainScene() {
    app::enterScene("MainScene");
    functionCommon::RequestMainSceneData();
}

void EnterForegroundLayer::onCleanup() { gate_.stopListening(); }

}  // namespace varo
