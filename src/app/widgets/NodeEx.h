#pragma once
// The game's event layer on every scene node: listener lists per event kind
// kept on the node, with handles counted from 1 on each node; one dispatcher
// that turns the engine's node, frame, touch and key events into event
// records; and a few placing conveniences (a node's timers are the node's
// own schedule and scheduleOnce). On cleanup a node drops every listener,
// unless it was marked with retainNodeListeners (screens and list items that
// are detached and attached again), which its owner frees with freeNode when
// it is done with it.
//
// The same per-node record carries the layout loader's recorded name and
// child map, and the tap helpers' marks, so that all the toolkit keeps on a
// node lives and dies with the node.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo::NodeEx {

enum class EventKind { NodeEvent, EnterFrame, Touch, TouchCapture, Keypad };
inline constexpr size_t kEventKinds = 5;

// One event as the listeners see it.
struct Event {
    EventKind kind = EventKind::NodeEvent;
    // Node events: "enter", "exit", "enterTransitionFinish",
    // "exitTransitionStart", "cleanup". Touches: "began", "moved", "ended",
    // "cancelled". Keys: empty.
    std::string name;
    double dt = 0;           // enter-frame: the frame's time step
    plat::Vec2 point, prev;  // touches: now (x, y) and at the previous event (prevX, prevY)
    const plat::Touch* touch = nullptr;
    int code = 0;     // keys: the key code
    std::string key;  // keys: "back" (6), "menu" (16) or the code as text
    float x() const { return point.x; }
    float y() const { return point.y; }
    float prevX() const { return prev.x; }
    float prevY() const { return prev.y; }
};

// A touch listener returning true on "began" claims the touch; a capture
// listener returning false on "began" or "moved" keeps the event from the
// descendants. Other kinds ignore the result.
using Listener = std::function<bool(const Event&)>;
using Handle = int;

struct ListenerRecord {
    Handle index_ = 0;
    Listener listener_;
    std::optional<std::string> tag_;
    int priority_ = 0;  // kept, not used for ordering
    bool enable_ = true;
    bool removed_ = false;
};

// What the toolkit keeps on one node.
struct NodeData : plat::Node::Extension {
    // --- the event layer ---
    bool hasTable = false;
    std::array<std::vector<ListenerRecord>, kEventKinds> listeners;
    Handle lastHandle = 0;
    plat::Subscription baseListener;
    std::optional<Handle> nodeEventHandle;  // of setNodeEventEnabled
    bool keypadEnabled = false;
    plat::Subscription enterFrame;
    bool retainListeners = false;
    bool cleaningUp = false;

    // --- the layout loader ---
    bool fromLayout = false;                                       // made by the layout loader
    std::string recordedName;                                      // the layout's name, "unknow node" when none
    std::map<std::string, std::weak_ptr<plat::Node>> subChildren;  // direct children by recorded name

    // --- the tap helpers ---
    std::optional<long long> clickTime;  // whole wall-clock seconds of the last accepted tap
    bool bMove_ = false;

    // --- the sliding pop-ups ---
    std::weak_ptr<plat::Node> blackBackground;  // the dark layer behind the pop-up
};

// The node's record, made on first use.
NodeData& data(plat::Node& node);
// Null when the node has none yet.
NodeData* findData(const plat::Node& node);

// --- placing ---
// The named alignments, numbered as the anchors of align.
enum Alignment : int {
    CENTER = 1,
    LEFT_TOP = 2,
    CENTER_TOP = 3,
    RIGHT_TOP = 4,
    CENTER_LEFT = 5,
    CENTER_RIGHT = 6,
    LEFT_BOTTOM = 7,
    RIGHT_BOTTOM = 8,
    BOTTOM_CENTER = 9,
};
// The anchor point of an alignment; an unknown number is the centre.
plat::Vec2 anchorOf(int anchor);
plat::Node& align(plat::Node& node, int anchor);
plat::Node& align(plat::Node& node, int anchor, float x, float y);
// The world point inside the node and its descendants (cascade) or the node
// alone.
bool hitTest(const plat::Node& node, plat::Vec2 worldPoint, bool cascade);
void removeSelf(plat::Node& node);

// --- switches ---
// With true, registers the listener for node events in place of one that
// this call registered before; the node's own hooks (onEnter and the others)
// run in any case. With false, removes it.
plat::Node& setNodeEventEnabled(plat::Node& node, bool enabled, Listener listener = {});
void setTouchEnabled(plat::Node& node, bool enable);
plat::Node& setKeypadEnabled(plat::Node& node, bool enable);
bool isKeypadEnabled(const plat::Node& node);
// Per frame, priority 0: dispatches the enter-frame event.
void scheduleUpdate(plat::Node& node);

// --- listeners ---
Handle addNodeEventListener(plat::Node& node, EventKind kind, Listener listener,
                            std::optional<std::string> tag = std::nullopt, int priority = 0);
void removeNodeEventListener(plat::Node& node, Handle handle);
void removeNodeEventListenersByEvent(plat::Node& node, EventKind kind);
void removeAllNodeEventListeners(plat::Node& node);
// Number of live listeners of a kind (tests).
size_t listenerCount(const plat::Node& node, EventKind kind);
// Dispatches one event to the node's listeners of its kind.
bool EventDispatcher(plat::Node& node, const Event& event);
// A touch listener that calls listener(node, event name) and claims every
// touch.
Handle addTouchEventListener(plat::Node& node, std::function<void(plat::Node&, const std::string&)> listener);

// --- keeping across detach and attach ---
void retainNodeListeners(plat::Node& node);
// The node and its descendants: touch off, every listener removed, the
// engine's touch and node-event registrations dropped.
void freeNode(plat::Node& node);

}  // namespace varo::NodeEx
