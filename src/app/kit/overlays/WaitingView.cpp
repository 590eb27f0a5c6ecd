/*
 * Keeps one overlay for waits that may overlap. Each start adds a numbered entry to starts_, with
 * its own timeout if automatic closing is on; a stop or a timeout takes one entry away, and the
 * overlay hides when none is left. The static calls reach the overlay through ensure(), which
 * makes it on demand, and onCleanup() lets go of it when it leaves the scene.
 */
#include "app/kit/overlays/WaitingView.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace {
// The module's reference to the one overlay; the scene owns it.
WaitingView* gWaiting = nullptr;
}  // namespace

WaitingView::WaitingView() {
    setName("WaitingView");
    setContentSize(plat::Director::shared().getWinSize());
    // Taps go on to what lies beneath.
    setTouchEnabled(true);
    setSwallowTouches(false);
}

WaitingView& WaitingView::ensure() {
    if (gWaiting) return *gWaiting;
    std::shared_ptr<WaitingView> view(new WaitingView());
    // A new overlay shows until the call that made it hides it.
    if (functionCommon::addWidgetToCurWindow(view, kZOrder)) gWaiting = view.get();
    // Without a scene the overlay lives for this call only.
    static std::shared_ptr<WaitingView> sceneless;
    // gWaiting stays null on this path, so isWaiting() remains false and pendingStarts() 0 even
    // after a start.
    if (!gWaiting) {
        sceneless = view;
        return *sceneless;
    }
    return *gWaiting;
}

WaitingView* WaitingView::current() { return gWaiting; }
// Visibility alone is not enough: an overlay just made by setWaitingTime() is visible but has no
// start pending.
bool WaitingView::isWaiting() { return gWaiting && gWaiting->isVisible() && !gWaiting->starts_.empty(); }
size_t WaitingView::pendingStarts() { return gWaiting ? gWaiting->starts_.size() : 0; }
plat::Node* WaitingView::spinner() { return gWaiting ? gWaiting->spinner_.lock().get() : nullptr; }

// A given time stays for later starts: after one with 5 seconds, a start without a time also gets
// 5. The entry goes into the list before armTimeout(), which looks it up by its number.
void WaitingView::begin(std::optional<double> seconds) {
    if (seconds) timeout_ = *seconds;
    setVisible(true);
    const uint64_t id = ++nextStart_;
    starts_.push_back({id, {}});
    armTimeout(id);
}

void WaitingView::armTimeout(uint64_t start) {
    // Read only as a start begins; switching automatic closing off later leaves timeouts already
    // armed running.
    if (!autoStop_) return;
    auto it = std::find_if(starts_.begin(), starts_.end(), [&](const Start& s) { return s.id == start; });
    if (it == starts_.end()) return;
    // A global timer: it runs whether the overlay shows or not.
    it->timeout = plat::sharedScheduler().performWithDelay(
        [start] {
            // The timer carries a number, not a pointer, and asks for the overlay when it fires,
            // as the overlay may have left with its scene by then.
            if (gWaiting) gWaiting->finish(start);
        },
        timeout_);
}

// Ends one wait only: with starts 1 and 2 pending, the timeout of 1 leaves the overlay up for 2.
void WaitingView::finish(uint64_t start) {
    std::erase_if(starts_, [&](const Start& s) { return s.id == start; });
    if (starts_.empty()) hideWait();
}

void WaitingView::hideWait() {
    starts_.clear();
    setVisible(false);
    // A spinner on a button is not the overlay's child, so hiding the overlay would leave it
    // turning.
    removeSpinner();
}

// There is one spinner at a time: a new start takes it from the earlier button, even if that wait
// is still pending. It sits at the middle of the button, (100, 40) on one of 200 x 80, or of the
// window without a button.
void WaitingView::showSpinnerOn(plat::Node* button) {
    removeSpinner();
    auto spinner = plat::Sprite::create(kSpinner, {64, 64});
    spinner->setName("waiting_spinner");
    spinner->setScale(kSpinnerScale);
    spinner->setAnchorPoint({0.5f, 0.5f});
    spinner->runAction(plat::RepeatForever::create(plat::RotateBy::create(1, kSpinnerDegreesPerSecond)));
    if (button) {
        const auto size = button->getContentSize();
        spinner->setPosition(size.width / 2, size.height / 2);
        button->addChild(spinner);
    } else {
        const auto win = plat::Director::shared().getWinSize();
        spinner->setPosition(win.width / 2, win.height / 2);
        addChild(spinner);
    }
    spinner_ = spinner;
}

void WaitingView::removeSpinner() {
    // The button carrying it may have gone meanwhile.
    if (auto spinner = spinner_.lock()) spinner->removeFromParent(true);
    spinner_.reset();
}

void WaitingView::startWaiting(plat::Node* button, std::optional<double> seconds) {
    auto& view = ensure();
    // Position and size are set on every start because startWaitingCustom() may have left the
    // shared overlay on a smaller area.
    view.setPosition(0, 0);
    view.setContentSize(plat::Director::shared().getWinSize());
    view.begin(seconds);
    view.showSpinnerOn(button);
}

// Leaves a spinner from an earlier start where it is.
void WaitingView::starWaitingNoIndicator(std::optional<double> seconds) {
    auto& view = ensure();
    view.setPosition(0, 0);
    view.setContentSize(plat::Director::shared().getWinSize());
    view.begin(seconds);
}

void WaitingView::startWaitingFullWindow(std::optional<double> seconds) {
    auto& view = ensure();
    view.setPosition(0, 0);
    view.setContentSize(plat::Director::shared().getWinSize());
    view.begin(seconds);
}

void WaitingView::startWaitingCustom(std::optional<double> seconds, const Rect& rect) {
    auto& view = ensure();
    const auto win = plat::Director::shared().getWinSize();
    // Each missing part falls back by itself: a rect with only y 100 keeps x 0 and the full window
    // size, moved up by 100.
    view.setPosition(rect.x.value_or(0), rect.y.value_or(0));
    view.setContentSize({rect.width.value_or(win.width), rect.height.value_or(win.height)});
    view.begin(seconds);
}

// Drops the oldest start, whichever caller stops: with 1 and 2 pending, 2 remains with its own
// timeout. A stop too many just hides the overlay, including one that ensure() has made for this
// very call.
void WaitingView::stopWaiting() {
    auto& view = ensure();
    if (!view.starts_.empty()) view.starts_.erase(view.starts_.begin());
    if (view.starts_.empty()) view.hideWait();
}

// Affects starts made from now on; timeouts already armed keep their length. Without a value
// nothing happens, and no overlay is made.
void WaitingView::setWaitingTime(std::optional<double> seconds) {
    if (seconds) ensure().timeout_ = *seconds;
}

void WaitingView::setAutoClose(bool on) { ensure().autoStop_ = on; }

void WaitingView::onCleanup() {
    starts_.clear();
    spinner_.reset();
    // A view made without a scene was never stored here, so its cleanup must not clear the
    // reference to another.
    if (gWaiting == this) gWaiting = nullptr;
}

namespace {
// The spinner at the screen centre, for the 15 s of a request's wait.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"WaitingView", ScreenKind::Overlay,
                                                        [](const plat::Record&) -> std::shared_ptr<plat::Node> {
                                                            WaitingView::startWaiting();
                                                            auto* view = WaitingView::current();
                                                            return view ? view->shared_from_this() : nullptr;
                                                        }};
}  // namespace

}  // namespace varo
