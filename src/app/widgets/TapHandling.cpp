/*
 * Turns raw touches and button clicks into taps that play a sound and then call a callback. The
 * four engine-widget helpers share listen(), which counts moves from began to ended and decides
 * whether the touch was a tap. Buttons bring their own click event, and plain nodes keep a drag
 * flag in their NodeEx data. Each path tests global().btnStatus when the event arrives, not at
 * registration, so switching it takes effect on listeners already attached.
 */
#include "app/widgets/TapHandling.h"

#include <cmath>

#include "app/constant/global.h"
#include "app/constant/whole/Sound.h"
#include "app/util/functionCommon/Dump.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapOrigin.h"
#include "app/widgets/UIButton.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/Widget.h"

namespace varo::functionCommon {

namespace {

const char* phaseName(plat::ui::TouchEventType t) {
    switch (t) {
        case plat::ui::TouchEventType::Began:
            return "began";
        case plat::ui::TouchEventType::Moved:
            return "moved";
        case plat::ui::TouchEventType::Ended:
            return "ended";
        case plat::ui::TouchEventType::Canceled:
            return "canceled";
    }
    // Reached only by a value outside the four phases; the log line then ends without a phase
    // name.
    return "";
}

// Counts the moves of one touch; calls `tapped` on an ended touch that
// counts as a tap while taps are on.
struct TapCounter {
    // MoveRule::None reads this flag, MoveRule::UpToFour reads the count below.
    bool moved = false;
    int moves = 0;
};

enum class MoveRule { UpToFour, None };

// The counter sits behind a shared_ptr because the listener is stored as a copyable function whose
// captures are const: copies of it keep counting the same touch. Each registration gets its own
// counter.
void listen(plat::ui::Widget& w, MoveRule rule, std::function<void(plat::ui::Widget&)> tapped) {
    auto counter = std::make_shared<TapCounter>();
    w.addTouchEventListener(
        [counter, rule, tapped = std::move(tapped)](plat::ui::Widget& widget, plat::ui::TouchEventType type) {
            plat::logDebug(std::string("registerWidgetTouchEventListener ") + widget.getName() + " " + phaseName(type));
            switch (type) {
                case plat::ui::TouchEventType::Began:
                    counter->moved = false;
                    counter->moves = 0;
                    break;
                case plat::ui::TouchEventType::Moved:
                    ++counter->moves;
                    counter->moved = true;
                    break;
                case plat::ui::TouchEventType::Ended: {
                    // With UpToFour, 4 moves still make a tap and a fifth spoils it; with None,
                    // the first move does. Distance plays no part.
                    const bool counts = rule == MoveRule::None ? !counter->moved : counter->moves <= kTapMaxMoves;
                    if (counts && global().btnStatus) {
                        // Opened before the sound and callback and closed after them, so
                        // taporigin::current() names this widget while they run.
                        const taporigin::Scope origin(widget);
                        tapped(widget);
                    }
                    break;
                }
                // A canceled touch calls nothing, and its counts can stay because the next began
                // clears them.
                case plat::ui::TouchEventType::Canceled:
                    break;
            }
        });
}

long long wholeSeconds() { return static_cast<long long>(std::floor(plat::FrameLoop::shared().wallTime())); }

}  // namespace

std::optional<std::string> TapSound::key() const {
    // Silence is tested first, since a silent sound has no key_ and would otherwise fall through
    // to the common click.
    if (silent_) return std::nullopt;
    return key_ ? *key_ : std::string(WholeDefine::Sound::BUTTON_COMMON);
}

void TapSound::play() const {
    if (auto k = key()) playSoundDeffect(*k);
}

void registerWidgetTouchEventListener(plat::Node* widget, WidgetCallback callback, TapSound sound) {
    // The cast gives null for a null node as well as for one that is not an engine widget, so both
    // return here.
    auto* w = dynamic_cast<plat::ui::Widget*>(widget);
    if (!w) return;
    w->setTouchEnabled(true);
    listen(*w, MoveRule::UpToFour, [callback = std::move(callback), sound](plat::ui::Widget& target) {
        sound.play();
        if (callback) callback(target);
    });
}

void registerWidgetTouchEventListenerOnceSeconds(plat::Node* widget, WidgetCallback callback, TapSound sound) {
    auto* w = dynamic_cast<plat::ui::Widget*>(widget);
    if (!w) return;
    w->setTouchEnabled(true);
    listen(*w, MoveRule::UpToFour, [callback = std::move(callback), sound](plat::ui::Widget& target) {
        sound.play();
        // The mark is the widget's: every registration on it shares it.
        auto& clickTime = NodeEx::data(target).clickTime;
        const long long now = wholeSeconds();
        // Whole seconds are compared: after a call at 10.9 (kept as 10), a tap at 11.9 gives 1 and
        // is dropped, one at 12.0 gives 2 and passes. A dropped tap leaves the mark alone, so
        // steady tapping cannot postpone the next call.
        if (clickTime && now - *clickTime <= 1) return;
        clickTime = now;
        if (callback) callback(target);
    });
}

void registerWidgetTouchEventListenerWithNoMove(plat::Node* widget, WidgetCallback callback, TapSound sound) {
    auto* w = dynamic_cast<plat::ui::Widget*>(widget);
    if (!w) return;
    w->setTouchEnabled(true);
    listen(*w, MoveRule::None, [callback = std::move(callback), sound](plat::ui::Widget& target) {
        sound.play();
        if (callback) callback(target);
    });
}

void registerWidgetTouchEventListenerWithPoint(plat::Node* widget,
                                               std::function<void(plat::ui::Widget&, plat::Vec2)> callback,
                                               TapSound sound) {
    auto* w = dynamic_cast<plat::ui::Widget*>(widget);
    if (!w) return;
    listen(*w, MoveRule::UpToFour, [callback = std::move(callback), sound](plat::ui::Widget& target) {
        sound.play();
        if (callback) callback(target, target.getTouchEndPosition());
    });
}

void registerButtonEvent(UIButton* button, std::function<void(UIButton&)> callback, TapSound sound) {
    if (!button || !callback) {
        plat::Record param = plat::Record::object();
        param["button"] = button ? "a button" : "nil";
        param["callback"] = callback ? "a function" : "nil";
        printParam(param, "registerButtonEvent param error");
        return;
    }
    button->addButtonClickedEventListener([callback = std::move(callback), sound](ButtonEvent& e) {
        // Clicks do not pass through listen(), so the switch is tested here. The tap's origin is
        // already open, set by the button's dispatch.
        if (!global().btnStatus || !e.target) return;
        sound.play();
        callback(*e.target);
    });
}

void addWidgetTouchEventListener(plat::Node* node, std::function<void(plat::Node&)> callback, std::string eventName,
                                 TapSound sound) {
    if (!node) return;
    NodeEx::setTouchEnabled(*node, true);
    plat::Node* self = node;  // the listener lives on the node
    NodeEx::addNodeEventListener(
        *node, NodeEx::EventKind::Touch,
        [self, callback = std::move(callback), eventName, sound](const NodeEx::Event& e) {
            bool& bMove = NodeEx::data(*self).bMove_;
            if (eventName == "ended") {
                if (e.name == "began") {
                    bMove = false;
                } else if (e.name == "moved") {
                    // Each step is measured from the previous position, not from the start: ten
                    // steps of 4 units travel 40 and still tap, while a single step of 5 is a
                    // drag.
                    if (std::fabs(e.x() - e.prevX()) < kNodeDragStep && std::fabs(e.y() - e.prevY()) < kNodeDragStep)
                        return false;
                    bMove = true;
                } else if (e.name == "ended" && bMove) {
                    // A drag ends here without sound or callback.
                    bMove = false;
                    return false;
                }
            }
            if (e.name == eventName && global().btnStatus) {
                const taporigin::Scope origin(*self);
                sound.play();
                if (callback) callback(*self);
            }
            // Also reached at began when nothing was called, so the node claims the touch and gets
            // its later phases.
            return true;
        });
}

}  // namespace varo::functionCommon
