/*
 * Stops the loading indicator, sets the shared game status to Home and adds the movie layer; a
 * namespace-scope registration object lets the screen registry make the scene by name.
 */
#include "app/scenes/MovieScene.h"

#include "app/constant/global.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/scenes/MovieLayer.h"

namespace varo {

void MovieScene::build() {
    setName(kName);
    LoadingIndicatorLayer::stop();
    global().gameStatus = Global::gameStatusEnum::Home;
    addChild(MovieLayer::create());
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MovieScene::kName, ScreenKind::Scene, [](const plat::Record&) { return std::make_shared<MovieScene>(); }};
}  // namespace

}  // namespace varo
