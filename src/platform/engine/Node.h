#pragma once
// The scene node: a tree of shared nodes with local z order, names, tags,
// transforms, visibility, opacity and tint (cascading where a node asks), a
// life cycle (enter, exit, cleanup) with listeners, touch claiming and
// takeover, key handling and per-node timers and actions.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ListenerList.h"
#include "platform/core/Scheduler.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Touch.h"

namespace plat {

class Action;
class NodeVisitor;
class Sprite;
class Scale9Sprite;
class Label;
class LayerGradient;
class DrawNode;
class FilteredSprite;
class ParticleSystem;
class ProgressTimer;
class TMXLayer;
class ClippingNode;

enum class NodeEvent { Enter, Exit, EnterTransitionFinish, ExitTransitionStart, Cleanup };

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;
    // Returns true on Began to claim the touch.
    using TouchHandler = std::function<bool(const Touch&, TouchPhase)>;
    // Returns false on Began or Moved to keep that event from the descendant.
    using CaptureHandler = std::function<bool(const Touch&, TouchPhase)>;
    // Returns true when it handled the key: the key goes no further.
    using KeyHandler = std::function<bool(int code, bool pressed)>;
    using NodeEventHandler = std::function<void(NodeEvent)>;

    static Ptr create() { return std::make_shared<Node>(); }
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree ---
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int localZOrder);
    void addChild(const Ptr& child, int localZOrder, int tag);
    void addChild(const Ptr& child, int localZOrder, const std::string& name);
    // Removal with cleanup stops the subtree's actions and timers; without
    // it the subtree keeps its state and can be added again.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    // Children in draw order: local z order, then order of arrival.
    const std::vector<Ptr>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    Ptr childPtr(const Node* child) const;
    // Depth first, the node itself first, children in draw order.
    Node* findDescendantByName(const std::string& name);
    Node* findDescendantByTag(int tag);
    // Every node of the subtree, depth first; return false to stop.
    bool enumerate(const std::function<bool(Node&)>& visit);

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    uint64_t getOrderOfArrival() const { return arrival_; }

    // --- placing ---
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    // A node that ignores its anchor for placing puts its lower-left corner
    // at its position (scenes and layers).
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // The node and all its ancestors are visible.
    bool isEffectivelyVisible() const;

    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    // Opacity after the cascade of every ancestor that cascades. Nodes do not
    // cascade unless asked (a fade of a whole tree sets each node).
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // The tint; its alpha is always 255 (opacity is set apart).
    Color getColor() const { return color_; }
    virtual void setColor(Color c) { color_ = c.opaque(); }
    // Colour after the tint of every ancestor that cascades its colour.
    Color getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- transforms ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // In the parent's space.
    Rect getBoundingBox() const;
    // In world space, the node and every visible descendant.
    Rect getCascadeBoundingBox() const;

    // --- life cycle ---
    bool isRunning() const { return running_; }
    // Called by the tree; subclasses redefine the hooks below.
    void enterTree();
    void exitTree();
    void cleanupTree();
    // Listeners of the life-cycle events, called in the order they were
    // added and heard until their subscription ends; a listener may end
    // itself or others while it runs.
    Subscription addNodeEventListener(NodeEventHandler h);
    // Holds the subscription until this node's cleanup (or its destruction):
    // how a screen ties its listeners and timers to its own life.
    void own(Subscription s) { owned_ += std::move(s); }

    // --- data of a higher layer ---
    // One object that a layer above the engine keeps on the node (the game's
    // node extensions); it lives and dies with the node.
    class Extension {
    public:
        virtual ~Extension() = default;
    };
    Extension* getExtension() const { return extension_.get(); }
    void setExtension(std::unique_ptr<Extension> e) { extension_ = std::move(e); }

    // --- draw order ---
    // Visits the visible subtree in draw order: children below zero, the
    // node itself, the other children. A kind that wraps its subtree (a
    // stencil, a parallax holder) redefines it and calls this one.
    virtual void visit(NodeVisitor& visitor, const AffineTransform& parentToWorld, uint8_t parentOpacity) const;
    void visit(NodeVisitor& visitor) const;
    // A clipping node limits drawing and touches of its subtree to this
    // rectangle (node space); nullptr when it does not clip.
    virtual const Rect* clipRect() const { return nullptr; }
    // A rectangle (node space) that holds all its subtree draws, for a kind
    // that knows one: a visitor whose view misses it skips the subtree, so
    // that a frame's work follows what is in view. nullptr: always visited.
    virtual const Rect* visitBox() const { return nullptr; }
    // Draws this node alone: each kind of node hands itself to the visitor's
    // member for that kind; a plain node calls drawNode.
    virtual void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const;

    // --- touch and keys ---
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    // A multi-touch node may hold several touches at once.
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
    bool isMultiTouchEnabled() const { return multiTouch_; }
    void setTouchHandler(TouchHandler h) { touchHandler_ = std::move(h); }
    void setTouchCaptureHandler(CaptureHandler h) { captureHandler_ = std::move(h); }
    bool hasCaptureHandler() const { return bool(captureHandler_); }
    bool captureTouch(const Touch& t, TouchPhase p) { return captureHandler_ ? captureHandler_(t, p) : true; }
    // The hit test of the dispatcher: own content box, or the cascade box.
    void setHitTestCascade(bool on) { hitCascade_ = on; }
    virtual bool hitTest(Vec2 world) const;
    // Default: the touch handler; true on Began claims the touch.
    virtual bool onTouch(const Touch& t, TouchPhase phase);
    // Asked on each move of a touch that a descendant holds: a container
    // that answers true (a drag of its own, past its threshold) takes the
    // touch over. The descendant then gets Cancelled, and this node Began at
    // the start point followed by the move.
    virtual bool takesOverTouch(const Touch&) { return false; }
    void setKeypadHandler(KeyHandler h) { keyHandler_ = std::move(h); }
    bool hasKeypadHandler() const { return bool(keyHandler_); }
    // True when the node handled the key.
    bool onKey(int code, bool pressed) { return keyHandler_ && keyHandler_(code, pressed); }

    // --- actions ---
    Action* runAction(const std::shared_ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    void pauseActionsAndTimers();
    void resumeActionsAndTimers();

    // --- timers bound to the node ---
    // On the frame loop's scheduler with the node as their owner: paused
    // while the node is off stage (that time does not count: a timer comes
    // back with the time it had left), cancelled at its cleanup or when its
    // subscription ends. The caller keeps the subscription, or hands it to
    // own() when the timer lives as long as the node. A call holds the node,
    // so a callback may capture `this` and remove its own node.
    // Per frame, lower priority first.
    Subscription scheduleUpdate(Scheduler::UpdateFn fn, int priority = 0);
    // Every `interval` seconds, with the time since the last call.
    Subscription schedule(Scheduler::UpdateFn fn, double interval);
    // Once, `delay` seconds from now (the next frame for 0).
    Subscription scheduleOnce(std::function<void()> fn, double delay);
    void unscheduleAll();

protected:
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onExit() {}
    virtual void onCleanup() {}

private:
    void insertChild(const Ptr& child, int z);
    void detachChild(size_t index, bool cleanup);
    void emit(NodeEvent e);
    Subscription bindTimer(Subscription s);
    // Holds (or lets go) the animations of the subtree: its looping actions
    // and per-frame updates (a box out of a drawing visitor's view).
    void holdOutOfView(bool held) const;
    void holdOwn(bool held) const;

    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    std::string name_;
    int tag_ = -1;
    int localZ_ = 0;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    Color color_;

    bool running_ = false;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool multiTouch_ = false;
    bool hitCascade_ = false;
    // Drawn state, not the node's own: its box was out of view at the last
    // visit, and its animations are held so.
    mutable bool boxOut_ = false;
    mutable bool held_ = false;
    TouchHandler touchHandler_;
    CaptureHandler captureHandler_;
    KeyHandler keyHandler_;
    // Made on the first listener: most nodes have none.
    std::unique_ptr<ListenerList<NodeEventHandler>> nodeEventListeners_;
    uint64_t nodeEventHandleIndex_ = 0;
    Subscriptions owned_;
    // Last, so that it goes first: what it holds may end subscriptions of
    // this node.
    std::unique_ptr<Extension> extension_;
};

// What a renderer (or a test) does with the visited tree. Each node kind
// calls its own member; those not overridden fall back to drawNode, so a
// visitor that only counts or outlines nodes overrides drawNode alone.
// `opacity` is the node's displayed opacity.
class NodeVisitor {
public:
    virtual ~NodeVisitor() = default;
    virtual void drawNode(const Node&, const AffineTransform&, uint8_t) {}
    virtual void drawSprite(const Sprite& s, const AffineTransform& t, uint8_t opacity);
    virtual void drawScale9Sprite(const Scale9Sprite& s, const AffineTransform& t, uint8_t opacity);
    virtual void drawLabel(const Label& l, const AffineTransform& t, uint8_t opacity);
    // A solid rectangle of the node's space in a colour (already tinted):
    // colour layers and panel backgrounds.
    virtual void drawFill(const Node& n, const Rect& local, Color color, const AffineTransform& t, uint8_t opacity);
    virtual void drawGradient(const LayerGradient& g, const AffineTransform& t, uint8_t opacity);
    virtual void drawShapes(const DrawNode& d, const AffineTransform& t, uint8_t opacity);
    // Falls back to drawSprite (unfiltered).
    virtual void drawFilteredSprite(const FilteredSprite& s, const AffineTransform& t, uint8_t opacity);
    virtual void drawParticles(const ParticleSystem& p, const AffineTransform& t, uint8_t opacity);
    virtual void drawProgressTimer(const ProgressTimer& p, const AffineTransform& t, uint8_t opacity);
    virtual void drawTileLayer(const TMXLayer& l, const AffineTransform& t, uint8_t opacity);
    virtual void pushClip(const Rect&) {}
    virtual void popClip() {}
    // Whether a rectangle of the world lies wholly outside what the visitor
    // looks at (a node's visit box): its subtree is then not visited.
    virtual bool outOfView(const Rect&) const { return false; }
    // A visitor that draws every frame holds the animations of a boxed
    // subtree while it is out of view, and lets them go when it is back.
    virtual bool holdsOutOfView() const { return false; }
    // A stencil clipping node's children are drawn between these two; a
    // visitor that masks draws the node's stencil with `t` at the end. Those
    // that do not mask see the children plainly.
    virtual void beginStencil(const ClippingNode&, const AffineTransform&) {}
    virtual void endStencil(const ClippingNode&, const AffineTransform&) {}
};

// A factory's step on the new node before its init (a name, the window's
// frame, fields that init reads): `plat::beforeInit([&](T& n) { ... })`,
// given to `makeNode` ahead of init's arguments.
template <class Step>
struct BeforeInit {
    Step step;
};

template <class Step>
BeforeInit<Step> beforeInit(Step step) {
    return {std::move(step)};
}

// The constructor's arguments of a node whose class (or base) takes some,
// given to `makeNode` first: `plat::makeNode<T>(plat::constructWith(kind),
// initArgs...)`. They are kept by value until the node is made.
template <class... Args>
struct ConstructWith {
    std::tuple<Args...> args;
};

template <class... Args>
ConstructWith<std::decay_t<Args>...> constructWith(Args&&... args) {
    return {{std::forward<Args>(args)...}};
}

// The one way a node class with a two-step construction is made: the node
// (with `constructWith`'s arguments when given), then its init with the
// factory's other arguments, a `beforeInit` step first when one is given.
// The arguments are forwarded, so a moved argument is moved only by init,
// after the step. A class that keeps its constructor or init private names
// the maker its friend (`friend plat::NodeMaker;`). Every init it calls
// returns nothing: one that could fail would need its factory to say what
// the caller gets instead.
struct NodeMaker {
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        std::shared_ptr<T> node(new T());
        initialise(*node, std::forward<Args>(args)...);
        return node;
    }
    template <class T, class... Made, class... Args>
    static std::shared_ptr<T> make(ConstructWith<Made...>&& with, Args&&... args) {
        std::shared_ptr<T> node(construct<T>(std::move(with.args), std::index_sequence_for<Made...>{}));
        initialise(*node, std::forward<Args>(args)...);
        return node;
    }

private:
    template <class T, class Tuple, size_t... I>
    static T* construct(Tuple&& args, std::index_sequence<I...>) {
        return new T(std::get<I>(std::move(args))...);
    }
    template <class T, class Step, class... Args>
    static void initialise(T& node, BeforeInit<Step>&& setUp, Args&&... args) {
        setUp.step(node);
        initialise(node, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    static void initialise(T& node, Args&&... args) {
        static_assert(std::is_void_v<decltype(node.init(std::forward<Args>(args)...))>,
                      "makeNode calls an init that returns nothing");
        node.init(std::forward<Args>(args)...);
    }
};

template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
    return NodeMaker::make<T>(std::forward<Args>(args)...);
}

}  // namespace plat
