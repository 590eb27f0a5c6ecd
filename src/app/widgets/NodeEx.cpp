/*
 * Turns the engine's callbacks for a node into Event records and passes them to the listeners kept
 * in that node's NodeData. The base listener, the touch handlers, the keypad handler and the frame
 * schedule all end in EventDispatcher, which picks the list by event kind. Adding a listener
 * connects node events and touches; touch itself, keys and frames are switched on apart, by
 * setTouchEnabled, setKeypadEnabled and scheduleUpdate. Removing the last touch, key or frame
 * listener disconnects that kind again, and the cleanup event releases the whole node unless its
 * listeners are retained.
 */
#include "app/widgets/NodeEx.h"

#include <algorithm>

#include "platform/engine/Action.h"

namespace varo::NodeEx {

namespace {

// The enumerator's value is the index into NodeData::listeners, so a new kind must follow on
// without a gap and kEventKinds must grow with it.
size_t slot(EventKind kind) { return static_cast<size_t>(kind); }

// EventDispatcher compares the name with "cleanup" to decide on the release, so that spelling is
// part of the logic. A value outside the switch gives an empty name.
const char* nodeEventName(plat::NodeEvent e) {
    switch (e) {
        case plat::NodeEvent::Enter:
            return "enter";
        case plat::NodeEvent::Exit:
            return "exit";
        case plat::NodeEvent::EnterTransitionFinish:
            return "enterTransitionFinish";
        case plat::NodeEvent::ExitTransitionStart:
            return "exitTransitionStart";
        case plat::NodeEvent::Cleanup:
            return "cleanup";
    }
    return "";
}

const char* touchName(plat::TouchPhase p) {
    switch (p) {
        case plat::TouchPhase::Began:
            return "began";
        case plat::TouchPhase::Moved:
            return "moved";
        case plat::TouchPhase::Ended:
            return "ended";
        case plat::TouchPhase::Cancelled:
            return "cancelled";
    }
    return "";
}

std::string keyName(int code) {
    if (code == plat::KeyCode::Back) return "back";
    if (code == plat::KeyCode::Menu) return "menu";
    return std::to_string(code);
}

// The engine's node events reach the dispatcher through one listener per
// node, registered once.
void ensureBaseListener(plat::Node& node) {
    NodeData& d = data(node);
    // A second registration would deliver each node event twice. Once release has cancelled the
    // subscription, the next listener added registers it anew.
    if (d.baseListener.active()) return;
    plat::Node* self = &node;  // the listener lives on the node itself
    d.baseListener = node.addNodeEventListener([self](plat::NodeEvent e) {
        Event ev;
        ev.kind = EventKind::NodeEvent;
        ev.name = nodeEventName(e);
        EventDispatcher(*self, ev);
    });
}

bool dispatchTouch(plat::Node& node, EventKind kind, const plat::Touch& t, plat::TouchPhase phase) {
    Event ev;
    ev.kind = kind;
    ev.name = touchName(phase);
    ev.point = t.location;
    ev.prev = t.previous;
    // Borrowed from the engine's call: a listener that keeps a copy of the event must not follow
    // this pointer later.
    ev.touch = &t;
    return EventDispatcher(node, ev);
}

// The node has one handler per kind however many listeners it holds; the dispatcher does the
// fan-out. Each added listener sets the handler again, which restores it after dropEngineSide has
// cleared it.
void installTouch(plat::Node& node, EventKind kind) {
    plat::Node* self = &node;
    if (kind == EventKind::Touch)
        node.setTouchHandler(
            [self](const plat::Touch& t, plat::TouchPhase p) { return dispatchTouch(*self, EventKind::Touch, t, p); });
    else
        node.setTouchCaptureHandler([self](const plat::Touch& t, plat::TouchPhase p) {
            return dispatchTouch(*self, EventKind::TouchCapture, t, p);
        });
}

// The engine's side of a kind goes when its last listener goes.
void dropEngineSide(plat::Node& node, EventKind kind) {
    NodeData& d = data(node);
    switch (kind) {
        case EventKind::Keypad:
            setKeypadEnabled(node, false);
            break;
        case EventKind::EnterFrame:
            d.enterFrame.cancel();
            break;
        case EventKind::Touch:
            node.setTouchHandler({});
            node.setTouchEnabled(false);
            break;
        case EventKind::TouchCapture:
            node.setTouchCaptureHandler({});
            break;
        // The base listener stays: cleanup must still reach EventDispatcher when no listener is
        // left, or the node would not be released.
        case EventKind::NodeEvent:
            break;
    }
}

// Touch off, every listener gone, the engine's registrations dropped.
void release(plat::Node& node) {
    NodeData* d = findData(node);
    node.setTouchEnabled(false);
    if (!d) return;
    // This empties the lists but leaves lastHandle as it is. With handles 1 to 3 given out, the
    // next listener after a release gets 4, so an old handle cannot remove it by mistake.
    removeAllNodeEventListeners(node);
    node.setTouchHandler({});
    node.setTouchCaptureHandler({});
    d->baseListener.cancel();
    d->hasTable = false;
    d->nodeEventHandle.reset();
}

}  // namespace

NodeData& data(plat::Node& node) {
    if (auto* d = dynamic_cast<NodeData*>(node.getExtension())) return *d;
    auto fresh = std::make_unique<NodeData>();
    NodeData* d = fresh.get();
    node.setExtension(std::move(fresh));
    return *d;
}

NodeData* findData(const plat::Node& node) { return dynamic_cast<NodeData*>(node.getExtension()); }

// --- placing ---

plat::Vec2 anchorOf(int anchor) {
    switch (anchor) {
        case 2:
            return {0, 1};
        case 3:
            return {0.5f, 1};
        case 4:
            return {1, 1};
        case 5:
            return {0, 0.5f};
        case 6:
            return {1, 0.5f};
        case 7:
            return {0, 0};
        case 8:
            return {1, 0};
        case 9:
            return {0.5f, 0};
        default:
            return {0.5f, 0.5f};
    }
}

plat::Node& align(plat::Node& node, int anchor) {
    node.setAnchorPoint(anchorOf(anchor));
    return node;
}

plat::Node& align(plat::Node& node, int anchor, float x, float y) {
    align(node, anchor);
    node.setPosition(x, y);
    return node;
}

bool hitTest(const plat::Node& node, plat::Vec2 worldPoint, bool cascade) {
    if (cascade) return node.getCascadeBoundingBox().containsPoint(worldPoint);
    const plat::Size s = node.getContentSize();
    return plat::Rect(0, 0, s.width, s.height).containsPoint(node.convertToNodeSpace(worldPoint));
}

void removeSelf(plat::Node& node) { node.removeFromParent(true); }

// --- switches ---

plat::Node& setNodeEventEnabled(plat::Node& node, bool enabled, Listener listener) {
    NodeData& d = data(node);
    // The old handle's listener may be gone already through removeAllNodeEventListeners; as
    // numbers are not reused, removing it again does nothing.
    if (d.nodeEventHandle) removeNodeEventListener(node, *d.nodeEventHandle);
    d.nodeEventHandle.reset();
    if (enabled && listener) d.nodeEventHandle = addNodeEventListener(node, EventKind::NodeEvent, std::move(listener));
    return node;
}

void setTouchEnabled(plat::Node& node, bool enable) {
    node.setTouchEnabled(enable);
    // Even a node without listeners needs the base listener, so that cleanup switches its touch
    // off.
    if (enable) ensureBaseListener(node);
}

plat::Node& setKeypadEnabled(plat::Node& node, bool enable) {
    NodeData& d = data(node);
    // A repeated call keeps the present handler. Switching off clears the engine's handler but
    // keeps the listeners, which hear keys again once it is switched on.
    if (d.keypadEnabled == enable) return node;
    node.setKeypadHandler({});
    d.keypadEnabled = enable;
    if (enable) {
        plat::Node* self = &node;
        node.setKeypadHandler([self](int code, bool pressed) {
            // A press is nobody's: only the release is dispatched.
            if (pressed) return false;
            Event ev;
            ev.kind = EventKind::Keypad;
            ev.code = code;
            ev.key = keyName(code);
            return EventDispatcher(*self, ev);
        });
    }
    return node;
}

bool isKeypadEnabled(const plat::Node& node) {
    const NodeData* d = findData(node);
    return d && d->keypadEnabled;
}

void scheduleUpdate(plat::Node& node) {
    NodeData& d = data(node);
    plat::Node* self = &node;
    // Adding an enter-frame listener does not start this schedule, and removing the last one
    // cancels it; a listener added after that hears nothing until scheduleUpdate is called again.
    d.enterFrame = node.scheduleUpdate([self](double dt) {
        Event ev;
        ev.kind = EventKind::EnterFrame;
        ev.dt = dt;
        EventDispatcher(*self, ev);
    });
}

// --- listeners ---

Handle addNodeEventListener(plat::Node& node, EventKind kind, Listener listener, std::optional<std::string> tag,
                            int priority) {
    NodeData& d = data(node);
    d.hasTable = true;
    ensureBaseListener(node);
    ListenerRecord r;
    // One counter serves all kinds, so a handle names one listener on the node whatever its kind.
    // Counting up first means 0 is not given out.
    r.index_ = ++d.lastHandle;
    r.listener_ = std::move(listener);
    r.tag_ = std::move(tag);
    r.priority_ = priority;
    auto& list = d.listeners[slot(kind)];
    // A node has one per-frame listener: a new one replaces the old.
    if (kind == EventKind::EnterFrame && !list.empty())
        list.front() = std::move(r);
    else
        list.push_back(std::move(r));
    if (kind == EventKind::Touch || kind == EventKind::TouchCapture) installTouch(node, kind);
    return d.lastHandle;
}

void removeNodeEventListener(plat::Node& node, Handle handle) {
    NodeData* d = findData(node);
    if (!d) return;
    for (size_t k = 0; k < kEventKinds; ++k) {
        auto& list = d->listeners[k];
        auto it = std::find_if(list.begin(), list.end(), [&](const ListenerRecord& r) { return r.index_ == handle; });
        if (it == list.end()) continue;
        it->removed_ = true;
        list.erase(it);
        if (list.empty()) removeNodeEventListenersByEvent(node, static_cast<EventKind>(k));
        return;
    }
}

void removeNodeEventListenersByEvent(plat::Node& node, EventKind kind) {
    NodeData* d = findData(node);
    if (!d) return;
    auto& list = d->listeners[slot(kind)];
    for (auto& r : list) r.removed_ = true;
    list.clear();
    // Runs even when the list was empty already: asking for the touch kind on a node without touch
    // listeners still switches its touch off.
    dropEngineSide(node, kind);
}

void removeAllNodeEventListeners(plat::Node& node) {
    for (size_t k = 0; k < kEventKinds; ++k) removeNodeEventListenersByEvent(node, static_cast<EventKind>(k));
}

size_t listenerCount(const plat::Node& node, EventKind kind) {
    const NodeData* d = findData(node);
    return d ? d->listeners[slot(kind)].size() : 0;
}

// A touch is claimed when at least one listener returns true. A capture starts as true and turns
// false when a listener returns false on "began" or "moved", so without listeners it lets the
// touch through. Example: two touch listeners answer "began" with false and true; the result is
// true, and "moved" then reaches only the second.
bool EventDispatcher(plat::Node& node, const Event& event) {
    // A listener may remove the node from its parent: it lives until the end.
    auto keep = node.weak_from_this().lock();
    NodeData& d = data(node);
    const bool cleanup = event.kind == EventKind::NodeEvent && event.name == "cleanup";
    const bool touch = event.kind == EventKind::Touch;
    const bool capture = event.kind == EventKind::TouchCapture;
    const bool began = event.name == "began";
    bool result = capture;
    bool claimed = false;

    // Listeners added meanwhile wait for the next event; removed ones are
    // skipped.
    std::vector<Handle> handles;
    for (const auto& r : d.listeners[slot(event.kind)]) handles.push_back(r.index_);
    for (Handle h : handles) {
        auto& list = d.listeners[slot(event.kind)];
        auto it = std::find_if(list.begin(), list.end(), [&](const ListenerRecord& r) { return r.index_ == h; });
        if (it == list.end() || it->removed_) continue;
        // A new touch enables every listener again, including those that turned down the last one.
        if (touch && began) it->enable_ = true;
        if (!it->enable_) continue;
        Listener fn = it->listener_;  // the listener may remove itself
        const bool answer = fn ? fn(event) : false;
        if (answer) {
            claimed = true;
            continue;
        }
        if (capture && (began || event.name == "moved")) result = false;
        if (touch && began) {
            // Searched again, since fn may have added or removed listeners and so invalidated the
            // iterator.
            auto& now = d.listeners[slot(event.kind)];
            auto same = std::find_if(now.begin(), now.end(), [&](const ListenerRecord& r) { return r.index_ == h; });
            if (same != now.end()) same->enable_ = false;
        }
    }
    if (!capture) result = claimed;
    // Done after the loop, so that the listeners hear the cleanup before their lists are emptied.
    if (cleanup && !d.retainListeners) release(node);
    return result;
}

Handle addTouchEventListener(plat::Node& node, std::function<void(plat::Node&, const std::string&)> listener) {
    plat::Node* self = &node;
    return addNodeEventListener(node, EventKind::Touch, [self, listener = std::move(listener)](const Event& e) {
        if (listener) listener(*self, e.name);
        return true;
    });
}

// --- keeping across detach and attach ---

void retainNodeListeners(plat::Node& node) {
    // The mark is kept per node: a child attached later is not covered and needs a call of its
    // own.
    node.enumerate([](plat::Node& n) {
        data(n).retainListeners = true;
        return true;
    });
}

void freeNode(plat::Node& node) {
    node.enumerate([](plat::Node& n) {
        // release does not look at retainListeners, so this also empties nodes whose cleanup kept
        // everything.
        release(n);
        return true;
    });
}

}  // namespace varo::NodeEx
