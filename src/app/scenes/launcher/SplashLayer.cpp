/*
 * Shows the logo on white, then runs the optional callback and removes itself. Each stage sets a
 * one-shot timer for the next, so the whole takes two seconds, or four on iOS, where the logo
 * waits for the first timer.
 */
#include "app/scenes/launcher/SplashLayer.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/Launcher.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"

namespace varo {

std::shared_ptr<SplashLayer> SplashLayer::create(std::function<void()> callback) {
    return plat::makeNode<SplashLayer>(std::move(callback));
}

void SplashLayer::init(std::function<void()> callback) {
    callback_ = std::move(callback);
    setName(kName);
    setContentSize(plat::Director::shared().getVisibleSize());
    // Touches are seen and passed on.
    setTouchEnabled(true);
    setSwallowTouches(false);
    if (platformKind() == "ios") {
        // The platform's video player plays the intro; the logo follows
        // after two seconds whatever the video's length.
        plat::logInfof("splash: playing {}", kVideo);
        own(scheduleOnce([this] { showSplash(); }, kVideoSeconds));
        return;
    }
    showSplash();
}

void SplashLayer::showSplash() {
    const plat::Size size = getContentSize();
    addChild(plat::LayerColor::create({255, 255, 255, 255}, size));
    auto logo = plat::Sprite::create(kLogo, {300, 300});
    logo->setAnchorPoint({0.5f, 0.5f});
    logo->setPosition(size.width / 2, size.height / 2);
    addChild(logo);
    // Borrowed from the child list, which holds the sprite; showsLogo() merely tests it for null.
    logo_ = logo.get();
    own(scheduleOnce(
        [this] {
            // The callback comes first and the removal last: leaving the parent may release the
            // last reference to this layer, so no member may be used after it.
            if (callback_) callback_();
            removeFromParent();
        },
        kLogoSeconds));
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(kRegistration){
    SplashLayer::kName, ScreenKind::Window,
    [](const plat::Record&) -> std::shared_ptr<plat::Node> { return SplashLayer::create(); }};
}  // namespace

}  // namespace varo
