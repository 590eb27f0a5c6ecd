#include "app/kit/screen/MainSceneGate.h"

#include "app/Mgr.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/screen/MainSceneFiles.h"
#include "app/models/DataLoadMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Assert.h"

namespace varo {

void MainSceneGate::listenForDataReady(std::function<void()> onData) {
    dataHandle_ = mgr<DataLoadMgr>().addEventListener<DataLoadMgr::GameDataReady>([this, onData = std::move(onData)] {
        if (onData) onData();
        markDataReady();
    });
}

void MainSceneGate::stopListening() { dataHandle_.cancel(); }

void MainSceneGate::markDataReady() {
    data_ = true;
    check();
}

void MainSceneGate::markTexturesLoaded() {
    textures_ = true;
    check();
}

void MainSceneGate::check() {
    if (!data_ || !textures_) return;
    data_ = textures_ = false;
    auto action = whenBothIn_;  // the action may destroy this gate with its layer
    if (action) action();
}

void loadMainSceneTextures(std::function<bool()> shown, std::function<void()> done) {
    mgr<ResLoadMgr>().setTexture(
        {"general", "main"},
        [shown, done] {
            if (shown() && done) done();
        },
        [shown](int loaded, int total) {
            if (!shown()) return;
            // The main layer's own files, a share a step.
            mainSceneFiles::loadAhead(loaded, total);
            // Updates the loading screen, never raises it again after a
            // refused login took it down.
            if (!LoadingIndicatorLayer::isShown()) return;
            const int percent = total > 0 ? loaded * 100 / total : 0;
            LoadingIndicatorLayer::Params params;
            params.text = i18nText("tip_loading") + std::to_string(percent) + "%";
            params.provalue = percent;
            LoadingIndicatorLayer::start(params);
        });
}

}  // namespace varo
