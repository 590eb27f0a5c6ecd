#include "app/views/CloudLayer.h"
#include "app/views/ScreenRegistry.h"

#include "app/scenes/GameTopLink.h"
#include "app/util/PopupPlacement.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {
namespace {
// The module's reference to the one overlay; the scene owns it.
CloudLayer* gCloud = nullptr;

constexpr const char* kSheet = "Cloud_Guochang0.plist";
constexpr const char* kTexture = "Cloud_Guochang0.png";
}  // namespace

CloudLayer::CloudLayer() {
    setName("CloudLayer");
    setContentSize(plat::Director::shared().getWinSize());
    setTouchEnabled(true);
    setSwallowTouches(true);
    auto clouds = plat::Sprite::create("#Cloud_Guochang.png", getContentSize());
    clouds->setName("Cloud_Guochang");
    clouds->setAnchorPoint({0, 0});
    addChild(clouds, 100);
}

void CloudLayer::show(std::function<void()> callback) {
    // An overlay already up has its frames; the sheet is read only for a new one.
    if (gCloud) return;
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet, kTexture);
    std::shared_ptr<CloudLayer> layer(new CloudLayer());
    if (!functionCommon::addWidgetToCurWindow(layer, kZOrder)) return;
    gCloud = layer.get();
    layer->start(std::move(callback));
}

void CloudLayer::hide() {
    if (gCloud) gCloud->stop();
}

CloudLayer* CloudLayer::current() { return gCloud; }

void CloudLayer::start(std::function<void()> callback) {
    callback_ = std::move(callback);
    curFrame_ = 0;
    sameCount_ = 0;
    isCallFun_ = false;
    hiding_ = false;
    timeValue_ = plat::FrameLoop::shared().wallTime();
    animationFrame_ = 0;
    playAnimation();
    startTimer();
}

// --- the animation: one frame event per animation frame, 0 to 22 ---

void CloudLayer::playAnimation() {
    if (animation_.active()) return;
    animation_ = plat::sharedScheduler().schedule([this](double) { nextFrame(); }, kFrameSeconds, this);
}

void CloudLayer::pauseAnimation() { animation_.cancel(); }

void CloudLayer::nextFrame() {
    auto keep = shared_from_this();  // the event may remove the overlay
    FrameEvent(animationFrame_);
    if (animationFrame_ < kEndFrame) ++animationFrame_;
}

void CloudLayer::FrameEvent(int frame) {
    if (frame == curFrame_) {
        if (++sameCount_ > kStuckRepeats) removeCloudLayer();
        return;
    }
    sameCount_ = 0;
    curFrame_ = frame;
    if (frame >= kCoveredFrame && !isCallFun_) {
        isCallFun_ = true;
        // After an early hide the clouds run through: they must not stay
        // closed once the watchdog is gone.
        if (!hiding_) pauseAnimation();
        if (callback_) {
            auto callback = callback_;
            callback();
        }
    } else if (frame == kEndFrame || frame == 0) {
        removeCloudLayer();
    }
}

void CloudLayer::stop() {
    stopTimer();
    hiding_ = true;
    playAnimation();
}

void CloudLayer::removeCloudLayer() {
    pauseAnimation();
    forget();
    auto keep = shared_from_this();
    removeFromParent(true);
}

// --- the watchdog: a one-second tick against the wall clock ---

void CloudLayer::startTimer() {
    stopTimer();
    watchdog_ = plat::sharedScheduler().schedule([this](double) { timeCount(); }, 1.0, this);
}

void CloudLayer::stopTimer() { watchdog_.cancel(); }

void CloudLayer::timeCount() {
    if (plat::FrameLoop::shared().wallTime() - timeValue_ < kWatchdogSeconds) return;
    stopTimer();
    plat::logInfo("CloudLayer: still up after 20 s, reporting the connection lost");
    auto keep = shared_from_this();
    forget();
    reportServerDisconnected();
    // Whatever the report led to (a tip, nothing at all), the clouds do not
    // stay closed over it; a new scene has removed them already.
    if (isRunning()) {
        hiding_ = true;
        playAnimation();
    }
}

void CloudLayer::forget() {
    if (gCloud == this) gCloud = nullptr;
}

void CloudLayer::onCleanup() {
    stopTimer();
    pauseAnimation();
    forget();
}

namespace {
const ScreenRegistration registration{"CloudLayer", ScreenKind::Overlay,
                                      [](const plat::Record&) -> std::shared_ptr<plat::Node> {
                                          CloudLayer::show();
                                          CloudLayer* cloud = CloudLayer::current();
                                          return cloud ? cloud->shared_from_this() : nullptr;
                                      }};
}  // namespace

}  // namespace varo
