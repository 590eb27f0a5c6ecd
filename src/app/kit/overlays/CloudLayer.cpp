#include "app/kit/overlays/CloudLayer.h"
#include "app/controllers/ScreenRegistry.h"

#include "app/controllers/GameTopLink.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/gViewEvent.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {
namespace {
// The module's reference to the one overlay; the scene owns it.
CloudLayer* gCloud = nullptr;
}  // namespace

CloudLayer::CloudLayer() {
    setName("CloudLayer");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    setTouchEnabled(true);
    setSwallowTouches(true);
    auto clouds = functionCommon::createArmature(kArmature);
    clouds->setPosition(win.width / 2, win.height / 2);
    armature_ = clouds.get();
    addChild(clouds, 100);
    // A back key while the view changes beneath would reach a screen that is
    // about to go.
    own(gViewEvent().addBackEventView(this, [] {}));
}

void CloudLayer::show(std::function<void()> callback) {
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet, kTexture);
    if (gCloud) {
        if (gCloud->isOpening())
            gCloud->closeAgain(std::move(callback));
        else if (callback)
            gCloud->callbacks_.push_back(std::move(callback));
        // Covered already: the step runs on the next frame.
        if (gCloud->isCovered()) gCloud->runSteps();
        return;
    }
    std::shared_ptr<CloudLayer> layer(new CloudLayer());
    if (!functionCommon::addWidgetToCurWindow(layer, kZOrder)) return;
    gCloud = layer.get();
    layer->start(std::move(callback));
}

void CloudLayer::hide() {
    if (gCloud) gCloud->stop();
}

void CloudLayer::hideForce() {
    if (gCloud) gCloud->removeLab_ = true;
}

CloudLayer* CloudLayer::current() { return gCloud; }

void CloudLayer::start(std::function<void()> callback) {
    callbacks_.clear();
    if (callback) callbacks_.push_back(std::move(callback));
    curFrame_ = 0;
    sameCount_ = 0;
    isCallFun_ = false;
    hiding_ = false;
    removeLab_ = false;
    timeValue_ = plat::FrameLoop::shared().wallTime();
    armature_->getAnimation().setFrameEventCallFunc(plat::weakly(
        this, [](CloudLayer& self, plat::Bone*, const std::string&, int frame, int) { self.FrameEvent(frame); }));
    armature_->getAnimation().play(kMovement, -1, 0);
    startTimer();
}

// Clouds that were opening close again for a new step.
void CloudLayer::closeAgain(std::function<void()> callback) {
    const bool forced = removeLab_;
    start(std::move(callback));
    removeLab_ = forced;
}

void CloudLayer::runSteps() {
    later_ = scheduleOnce(
        [this] {
            auto steps = std::move(callbacks_);
            callbacks_.clear();
            for (auto& step : steps) step();
        },
        0);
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
        if (!hiding_) armature_->getAnimation().pause();
        auto keep = shared_from_this();  // a step may remove the overlay
        auto steps = std::move(callbacks_);
        callbacks_.clear();
        for (auto& step : steps) step();
    } else if (frame == kEndFrame || frame == 0) {
        removeCloudLayer();
    }
}

void CloudLayer::stop() {
    stopTimer();
    hiding_ = true;
    armature_->getAnimation().resume();
}

void CloudLayer::removeCloudLayer() {
    stopTimer();
    armature_->getAnimation().stop();
    forget();
    auto keep = shared_from_this();
    removeFromParent(true);
}

// --- the watchdog: a one-second tick against the wall clock ---

void CloudLayer::startTimer() {
    stopTimer();
    watchdog_ = schedule([this](double) { timeCount(); }, 1.0);
}

void CloudLayer::stopTimer() { watchdog_.cancel(); }

void CloudLayer::timeCount() {
    // The ticks add up frame times: the twentieth may fall a hair short.
    if (plat::FrameLoop::shared().wallTime() - timeValue_ >= kWatchdogSeconds - kTickTolerance) {
        stopTimer();
        plat::logInfo("CloudLayer: still up after 20 s, reporting the connection lost");
        forget();
        auto keep = shared_from_this();
        reportServerDisconnected();
        // The hand-off usually replaces the scene, and the clouds with it.
        // Whatever else it led to (a tip, nothing at all), clouds it leaves
        // on the scene open once it is done rather than cover it for good.
        later_ = scheduleOnce(
            [this] {
                if (getParent() && getParent() == functionCommon::runningScene()) stop();
            },
            0);
        return;
    }
    if (isCallFun_ && removeLab_) removeCloudLayer();
}

void CloudLayer::forget() {
    if (gCloud == this) gCloud = nullptr;
}

void CloudLayer::onCleanup() {
    stopTimer();
    later_.cancel();
    if (armature_) armature_->getAnimation().stop();
    forget();
    plat::ui::Layout::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){"CloudLayer", ScreenKind::Overlay,
                                                        [](const plat::Record&) -> std::shared_ptr<plat::Node> {
                                                            CloudLayer::show();
                                                            CloudLayer* cloud = CloudLayer::current();
                                                            return cloud ? cloud->shared_from_this() : nullptr;
                                                        }};
}  // namespace

}  // namespace varo
