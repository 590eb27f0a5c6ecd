#pragma once
// The tap helpers every screen attaches its callbacks with. Three kinds of
// touchable things meet here: engine widgets (a touch listener with began,
// moved, ended and canceled), the toolkit's buttons (clicks) and scene-graph
// nodes (node touch events with the previous position). While
// global().btnStatus is false no helper calls a callback or plays a sound.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Geometry.h"

namespace plat {
class Node;
}
namespace plat::ui {
class Widget;
}

namespace varo {
class UIButton;
}

namespace varo::functionCommon {

// A tap's sound, played just before its callback: the click sound
// (WholeDefine::Sound::BUTTON_COMMON) unless told otherwise, none, or a
// sound key.
class TapSound {
public:
    TapSound() = default;
    TapSound(std::string_view key) : key_(std::string(key)) {}
    TapSound(const char* key) : key_(std::string(key)) {}
    TapSound(int64_t key) : key_(std::to_string(key)) {}
    static TapSound none() {
        TapSound s;
        s.silent_ = true;
        return s;
    }
    void play() const;
    // The key that plays, or nothing for none.
    std::optional<std::string> key() const;

private:
    std::optional<std::string> key_;
    bool silent_ = false;
};

// Rule A: a tap on an engine widget (no more than four move events between
// the finger going down and up) calls callback(widget). Switches the
// widget's touch on; replaces its touch listener. Not an engine widget:
// nothing.
using WidgetCallback = std::function<void(plat::ui::Widget&)>;
void registerWidgetTouchEventListener(plat::Node* widget, WidgetCallback callback, TapSound sound = {});
// Rule B: as rule A, the callback at most once per more than one whole
// wall-clock second; the sound plays on every counted tap.
void registerWidgetTouchEventListenerOnceSeconds(plat::Node* widget, WidgetCallback callback, TapSound sound = {});
// Rule C: as rule A, with no move event at all.
void registerWidgetTouchEventListenerWithNoMove(plat::Node* widget, WidgetCallback callback, TapSound sound = {});
// Rule D: as rule A, leaving the touch switch as it is; the callback gets
// the touch-end position.
void registerWidgetTouchEventListenerWithPoint(plat::Node* widget,
                                               std::function<void(plat::ui::Widget&, plat::Vec2)> callback,
                                               TapSound sound = {});
// Rule E: every click of a toolkit button calls callback(button). An absent
// button or callback is printed and registers nothing.
void registerButtonEvent(UIButton* button, std::function<void(UIButton&)> callback, TapSound sound = {});
// Rule F: the touch of a node: callback(node) on the chosen phase ("ended"
// by default, or "began"); for "ended", a move step of 5 units or more in x
// or y cancels the tap. Switches the node's touch on; the node claims the
// touches that begin on it.
void addWidgetTouchEventListener(plat::Node* node, std::function<void(plat::Node&)> callback,
                                 std::string eventName = "ended", TapSound sound = {});

// The most move events a tap may have.
inline constexpr int kTapMaxMoves = 4;
// The step, in x or y, that makes a node's touch a drag.
inline constexpr float kNodeDragStep = 5;

}  // namespace varo::functionCommon
