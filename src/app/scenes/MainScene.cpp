#include "app/scenes/MainScene.h"
#include "app/controllers/ScreenRegistry.h"

#include "app/constant/global.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/screen/MainSceneFiles.h"
#include "app/scenes/MainLayer.h"
#include "app/views/city/MainCityLayer.h"

namespace varo {

void MainScene::build() {
    setName(kName);
    LoadingIndicatorLayer::stop();
    global().btnStatus = true;
    // What the layer asks for is kept for the next entry's loading steps.
    mainSceneFiles::beginRecording();
    auto layer = MainLayer::create();
    addChild(layer);
    // The city makes its views out of sight on the next frames; what they
    // ask for belongs to the record too.
    if (MainCityLayer* city = layer->layerMainCity())
        city->whenViewsMade([] { mainSceneFiles::endRecording(); });
    else
        mainSceneFiles::endRecording();
    global().gameStatus = Global::gameStatusEnum::Home;
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MainScene::kName, ScreenKind::Scene, [](const plat::Record&) { return std::make_shared<MainScene>(); }};
// The own city is the main scene's ground: --open MainCityLayer shows the
// main scene with the city of the account in it.
const ScreenRegistration VARO_UNIQUE_NAME(cityRegistration){
    "MainCityLayer", ScreenKind::Scene, [](const plat::Record&) { return std::make_shared<MainScene>(); }};
}  // namespace

}  // namespace varo
