/*
 * Checks the node tree: life-cycle hooks, scene changes, draw order, lookups, coordinate spaces,
 * cascading colour and opacity, and which subtrees a visitor reaches. Probe nodes write their
 * hooks into a journal, and small visitors record what a visit hands them, so the tests compare
 * whole sequences and not single flags. Tests that need a running scene, timers or actions create
 * a ScreenKit and move time by frames or seconds, while the purely structural ones build detached
 * trees. The last two tests cover subtrees outside a visitor's view, first that they are skipped
 * and then that their looping work is held.
 */
#include <gtest/gtest.h>

#include "platform/engine/Action.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
// Records every life-cycle hook into one shared journal.
class Probe : public Node {
public:
    Probe(std::string id, std::vector<std::string>& journal) : id_(std::move(id)), journal_(journal) {}
    // The id doubles as the node's name, so journal entries and name lookups agree.
    static std::shared_ptr<Probe> make(const std::string& id, std::vector<std::string>& j) {
        auto p = std::make_shared<Probe>(id, j);
        p->setName(id);
        return p;
    }

protected:
    void onEnter() override { journal_.push_back(id_ + ":enter"); }
    void onExit() override { journal_.push_back(id_ + ":exit"); }
    void onCleanup() override { journal_.push_back(id_ + ":cleanup"); }

private:
    std::string id_;
    // Held by reference, so the journal must outlive each probe writing to it. A probe still on
    // stage when the kit is torn down writes its exit and cleanup at that point.
    std::vector<std::string>& journal_;
};

// Notes each node in the order the visit draws it, with its opacity at the same index in the
// second list.
class RecordingVisitor : public NodeVisitor {
public:
    void drawNode(const Node& n, const AffineTransform&, uint8_t opacity) override {
        names.push_back(n.getName());
        opacities.push_back(opacity);
    }
    std::vector<std::string> names;
    std::vector<int> opacities;
};

using Journal = std::vector<std::string>;
}  // namespace

TEST(NodeLifeCycle, EnterAndExitReachTheWholeSubtreeParentFirst) {
    Journal j;  // outlives the kit, which cleans the probes up
    testkit::ScreenKit kit;
    auto parent = Probe::make("p", j);
    parent->addChild(Probe::make("c", j));
    EXPECT_TRUE(j.empty()) << "nothing enters before the subtree joins the running scene";
    kit.show(parent);
    EXPECT_EQ(j, (Journal{"p:enter", "c:enter"}));
    j.clear();
    parent->removeFromParent(true);
    // The two steps do not interleave: the whole subtree exits before the first node is cleaned
    // up.
    EXPECT_EQ(j, (Journal{"p:exit", "c:exit", "p:cleanup", "c:cleanup"}));
}

TEST(NodeLifeCycle, DetachWithoutCleanupKeepsActionsAndTimersForReAdding) {
    Journal j;  // outlives the kit, which cleans the probes up
    testkit::ScreenKit kit;
    auto node = Probe::make("n", j);
    kit.show(node);
    int ticks = 0;
    Subscription tick = node->schedule([&](double) { ++ticks; }, 0.5);
    node->runAction(MoveBy::create(1.0, {100, 0}));
    kit.advance(0.5);
    EXPECT_EQ(ticks, 1);
    // Half of a one-second move by 100 gives 50.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    std::shared_ptr<Node> holder = node;  // a holder keeps the detached node alive
    node->removeFromParent(false);
    EXPECT_EQ(j, (Journal{"n:enter", "n:exit"})) << "no cleanup on a plain detach";
    kit.advance(2.0);
    EXPECT_EQ(ticks, 1) << "timers pause while detached";
    EXPECT_FLOAT_EQ(node->getPositionX(), 50) << "actions pause while detached";

    kit.show(holder);
    // This half second completes both: the timer reaches its second interval, and the move covers
    // its remaining 50.
    kit.advance(0.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(j.back(), "n:enter");
}

TEST(NodeLifeCycle, CleanupStopsActionsAndTimersForGood) {
    testkit::ScreenKit kit;
    auto node = Node::create();
    kit.show(node);
    int ticks = 0;
    Subscription tick = node->schedule([&](double) { ++ticks; }, 0.1);
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Back on stage, anything merely paused would resume, so ticks and rotation staying at 0 show
    // that the cleanup ended them.
    kit.show(node);
    kit.advance(1.0);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
}

TEST(NodeLifeCycle, ReplacingTheSceneCleansTheOldOneUpOnTheNextFrame) {
    Journal j;  // outlives the kit, which cleans the probes up
    testkit::ScreenKit kit;
    auto old = Scene::create();
    old->addChild(Probe::make("old", j));
    Director::shared().replaceScene(old);
    // A replacement takes effect on a frame, so one is stepped to make the first scene the running
    // one.
    kit.stepFrames(1);
    ASSERT_EQ(Director::shared().getRunningScene(), old.get());
    j.clear();
    auto next = Scene::create();
    next->addChild(Probe::make("new", j));
    Director::shared().replaceScene(next);
    EXPECT_TRUE(j.empty()) << "the change waits for the next frame";
    kit.stepFrames(1);
    // The old scene is exited and cleaned up completely before the new one enters.
    EXPECT_EQ(j, (Journal{"old:exit", "old:cleanup", "new:enter"}));
}

TEST(NodeTree, EqualZKeepsInsertionOrderAndDrawOrderPutsNegativeZBelowTheParent) {
    auto root = Node::create();
    root->setName("root");
    auto add = [&](const char* name, int z) {
        auto n = Node::create();
        n->setName(name);
        root->addChild(n, z);
        return n;
    };
    add("a", 0);
    add("b", -1);
    add("c", 0);
    auto d = add("d", 5);
    add("e", -1);
    RecordingVisitor v;
    root->visit(v);
    // Children below zero are drawn first, then the parent, then the rest by z. Equal z keeps
    // insertion order, as with b before e and a before c.
    EXPECT_EQ(v.names, (std::vector<std::string>{"b", "e", "root", "a", "c", "d"}));

    d->setLocalZOrder(0);  // a reorder counts as a new arrival among equals
    RecordingVisitor v2;
    root->visit(v2);
    EXPECT_EQ(v2.names, (std::vector<std::string>{"b", "e", "root", "a", "c", "d"}));
    // The z given is the one the node already has, yet the call still counts as a new arrival and
    // moves it behind c and d.
    root->getChildByName("a")->setLocalZOrder(0);
    RecordingVisitor v3;
    root->visit(v3);
    EXPECT_EQ(v3.names, (std::vector<std::string>{"b", "e", "root", "c", "d", "a"}));
}

TEST(NodeTree, InvisibleSubtreesAreNotVisitedAndOpacityCascadesWhereAsked) {
    auto root = Node::create();
    root->setName("root");
    root->setOpacity(128);
    EXPECT_FALSE(root->isCascadeOpacityEnabled()) << "a fade of a tree sets each node; nothing cascades by default";
    root->setCascadeOpacityEnabled(true);
    auto child = Node::create();
    child->setName("child");
    child->setOpacity(128);
    root->addChild(child);
    auto hidden = Node::create();
    hidden->setName("hidden");
    hidden->setVisible(false);
    // If the hidden subtree were visited, this unnamed child would add an empty name to the list.
    hidden->addChild(Node::create());
    root->addChild(hidden);
    RecordingVisitor v;
    root->visit(v);
    EXPECT_EQ(v.names, (std::vector<std::string>{"root", "child"}));
    // 128 * 128 / 255 is about 64.25, kept as 64.
    EXPECT_EQ(v.opacities[1], 64);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The displayed opacity follows the switch at once, and the child shows its own 128 again.
    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST(NodeTree, LookupsByNameAndTagSearchDepthFirst) {
    auto root = Node::create();
    auto first = Node::create();
    auto grand = Node::create();
    grand->setName("x");
    grand->setTag(7);
    first->addChild(grand);
    auto second = Node::create();
    second->setName("x");
    second->setTag(7);
    root->addChild(first);
    root->addChild(second);
    // The grandchild wins although a direct child has the same name, because the first branch is
    // searched to its bottom before the second child is looked at.
    EXPECT_EQ(root->findDescendantByName("x"), grand.get());
    EXPECT_EQ(root->findDescendantByTag(7), grand.get());
    EXPECT_EQ(root->getChildByName("x"), second.get()) << "a direct child lookup skips grandchildren";
    EXPECT_EQ(root->getChildByTag(7), second.get());
    EXPECT_EQ(root->getChildByName("none"), nullptr);
}

TEST(NodeTree, TransformsConvertBetweenSpaces) {
    auto parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(5, 5);
    parent->addChild(child);
    // The anchor (5, 10) of the child sits at (5, 5) of the parent.
    Vec2 w = child->convertToWorldSpace({5, 10});
    // The parent's scale applies to the child's position before its own offset is added: 100 + 2 *
    // 5 = 110 and 200 + 2 * 5 = 210.
    EXPECT_FLOAT_EQ(w.x, 110);
    EXPECT_FLOAT_EQ(w.y, 210);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
    // The box is in the parent's space, so the parent's scale does not show: 5 - 5 = 0, 5 - 10 =
    // -5, and the width stays 10.
    Rect box = child->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 0);
    EXPECT_FLOAT_EQ(box.minY(), -5);
    EXPECT_FLOAT_EQ(box.size.width, 10);
    child->setRotation(90);  // clockwise: +x becomes -y
    // The point lies (5, 0) from the anchor, and a clockwise quarter turn makes that (0, -5). In
    // the parent it is then at (5, 0), which scales and shifts to (110, 200).
    Vec2 r = child->convertToWorldSpace({10, 10});
    EXPECT_NEAR(r.x, 110, 1e-3);
    EXPECT_NEAR(r.y, 200, 1e-3);
}

TEST(NodeTree, DetachedNodeStaysAliveWhileHeldAndDiesWithItsLastHolder) {
    std::weak_ptr<Node> watch;
    {
        auto root = Node::create();
        auto child = Node::create();
        watch = child;
        root->addChild(child);
        child.reset();
        EXPECT_FALSE(watch.expired()) << "the parent holds its child";
        // The copy takes a share of ownership, so the child survives being removed from its
        // parent.
        auto holder = root->getChildren().front();
        root->removeAllChildren();
        EXPECT_FALSE(watch.expired());
        // A removed child must not keep pointing at its former parent, which may be destroyed
        // before it.
        EXPECT_EQ(holder->getParent(), nullptr);
    }
    EXPECT_TRUE(watch.expired());
}

TEST(NodeTree, AddingAChildThatHasAParentMovesIt) {
    auto a = Node::create(), b = Node::create(), c = Node::create();
    a->addChild(c);
    b->addChild(c);
    // The second addChild takes the node out of its first parent, so a node is never listed under
    // two.
    EXPECT_EQ(a->getChildrenCount(), 0u);
    EXPECT_EQ(c->getParent(), b.get());
}

TEST(NodeTree, ColourCascadesOnlyFromAncestorsThatCascadeIt) {
    auto parent = Node::create();
    parent->setColor({128, 255, 0});
    auto child = Node::create();
    child->setColor({255, 128, 255});
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 128, 255}));
    parent->setCascadeColorEnabled(true);
    // Each channel is multiplied and divided by 255: 128 * 255 / 255 = 128, 255 * 128 / 255 = 128,
    // and 0 * 255 / 255 = 0.
    EXPECT_EQ(child->getDisplayedColor(), (Color{128, 128, 0}));
}

TEST(NodeTree, CascadeBoundingBoxCoversVisibleDescendantsInWorldSpace) {
    auto root = Node::create();
    root->setPosition(100, 100);
    root->setContentSize({10, 10});
    auto far = Node::create();
    far->setPosition(50, 0);
    far->setContentSize({10, 20});
    root->addChild(far);
    auto hidden = Node::create();
    hidden->setPosition(-500, -500);
    hidden->setContentSize({1, 1});
    hidden->setVisible(false);
    root->addChild(hidden);
    // The far child covers x 150 to 160 and y 100 to 120, and joined with the root's own square
    // that gives 60 by 20. The hidden child, had it counted, would pull the corner down to -400.
    EXPECT_EQ(root->getCascadeBoundingBox(), Rect(100, 100, 60, 20));
    root->setHitTestCascade(true);
    // The point lies in the far child but outside the root's own 10 by 10, so only the cascading
    // test can hit it.
    EXPECT_TRUE(root->hitTest({155, 115}));
    root->setHitTestCascade(false);
    EXPECT_FALSE(root->hitTest({155, 115}));
}

TEST(NodeLifeCycle, ASceneSupersededBeforeItWasShownIsCleanedUpAndNeverEntered) {
    Journal j;
    testkit::ScreenKit kit;
    auto first = Scene::create(), second = Scene::create();
    first->addChild(Probe::make("first", j));
    second->addChild(Probe::make("second", j));
    int firstTimer = 0;
    // The timer belongs to a scene that has not entered yet. It must end with that scene's cleanup
    // and not merely wait.
    Subscription timer = first->scheduleOnce([&] { ++firstTimer; }, 0.1);
    Director::shared().replaceScene(first);
    EXPECT_EQ(Director::shared().getPendingScene(), first.get());
    Director::shared().replaceScene(second);
    // The first scene gets a cleanup with neither enter nor exit, since it was never on stage.
    EXPECT_EQ(j, (Journal{"first:cleanup"})) << "cleaned up at once";
    // One second is far more than the timer's 0.1 s, so a surviving timer would have had time to
    // fire.
    kit.advance(1);
    EXPECT_EQ(Director::shared().getRunningScene(), second.get());
    EXPECT_EQ(j, (Journal{"first:cleanup", "second:enter"}));
    EXPECT_EQ(firstTimer, 0);
    EXPECT_EQ(Director::shared().getPendingScene(), nullptr);
}

TEST(NodeLifeCycle, NodeEventListenersAreCalledInOrderAndMayEndThemselves) {
    testkit::ScreenKit kit;
    auto n = Node::create();
    std::vector<std::string> heard;
    // Declared ahead of the listeners because the first callback captures the second subscription
    // by reference and cancels it.
    plat::Subscription first, second, third;
    first = n->addNodeEventListener([&](NodeEvent e) {
        heard.push_back(e == NodeEvent::Enter ? "1:enter" : "1:other");
        if (e == NodeEvent::Enter) second.cancel();  // ended before its turn
    });
    second = n->addNodeEventListener([&](NodeEvent e) {
        if (e == NodeEvent::Enter) heard.push_back("2:enter");
    });
    third = n->addNodeEventListener([&](NodeEvent e) {
        if (e == NodeEvent::Exit) heard.push_back("3:exit");
    });
    // Handles are text that counts from 1 in the order the listeners were added.
    EXPECT_EQ(first.handle(), "1");
    EXPECT_EQ(second.handle(), "2");
    kit.show(n);
    // Cancelled right after the show, so the "1:other" expected below must come from an event that
    // follows Enter while the node is being shown.
    first.cancel();
    n->removeFromParent();
    EXPECT_EQ(heard, (std::vector<std::string>{"1:enter", "1:other", "3:exit"}));
    EXPECT_FALSE(second.active());
    EXPECT_TRUE(third.active());
}

TEST(NodeTree, EachNodeKindHandsItselfToItsOwnVisitorMember) {
    // A visitor that draws sprites and labels only; the rest reaches drawNode.
    struct KindVisitor : NodeVisitor {
        std::vector<std::string> seen;
        // The fallback: node kinds whose own member this visitor does not override end up here.
        void drawNode(const Node& n, const AffineTransform&, uint8_t) override {
            seen.push_back("node:" + n.getName());
        }
        void drawSprite(const Sprite& s, const AffineTransform&, uint8_t) override {
            seen.push_back("sprite:" + s.getName());
        }
        void drawLabel(const Label& l, const AffineTransform&, uint8_t) override {
            seen.push_back("label:" + l.getName());
        }
        void drawFill(const Node& n, const Rect& r, Color c, const AffineTransform&, uint8_t) override {
            // Width and green are written out to show that the layer passes its own size and
            // colour along.
            seen.push_back("fill:" + n.getName() + ":" + std::to_string(int(r.size.width)) + ":" + std::to_string(c.g));
        }
    };
    testkit::ScreenKit kit;
    auto root = Node::create();
    root->setName("root");
    // The nodes are added through the base pointer, so the choice of visitor member has to come
    // from the node itself.
    auto add = [&](Node::Ptr n, const char* name) {
        n->setName(name);
        root->addChild(n);
    };
    add(Sprite::create("a.png", {10, 10}), "sprite");
    add(Scale9Sprite::create("b.png", {}, {20, 20}), "nine");
    add(Label::createWithSystemFont("hi", "", 20), "label");
    add(LayerColor::create({10, 20, 30, 255}, {40, 40}), "layer");
    add(DrawNode::create(), "shapes");
    add(LayerGradient::create({0, 0, 0, 255}, {255, 255, 255, 255}, {5, 5}), "gradient");
    KindVisitor v;
    root->visit(v);
    EXPECT_EQ(v.seen, (std::vector<std::string>{"node:root", "sprite:sprite", "sprite:nine", "label:label",
                                                "fill:layer:40:20", "node:shapes", "node:gradient"}))
        << "a nine-slice sprite is a sprite to a visitor that does not draw it apart";
}

namespace {
// A node that says where its subtree draws: its own square.
class BoxedNode : public Node {
public:
    // The pointer refers to the node's own member and is valid only as long as the node lives. The
    // box is in the node's local space and reaches the view test already moved to its place.
    const Rect* visitBox() const override { return &box_; }

private:
    Rect box_{0, 0, 100, 100};
};
}  // namespace

// A visit follows the view: a subtree whose box the visitor's view misses
// is not visited at all (nor its children); moving the holder (a map's
// camera) brings others in; a node without a box is always visited.
TEST(NodeTree, SubtreesOutOfTheVisitorsViewAreNotVisited) {
    struct ViewVisitor : NodeVisitor {
        Rect view{0, 0, 300, 300};
        int visited = 0;
        void drawNode(const Node&, const AffineTransform&, uint8_t) override { ++visited; }
        // The comparisons are strict, so a box that only touches the edge is still in view. That
        // is why block 3, starting at 300, counts against a view ending at 300.
        bool outOfView(const Rect& w) const override {
            return w.maxX() < view.minX() || w.minX() > view.maxX() || w.maxY() < view.minY() || w.minY() > view.maxY();
        }
    };
    auto camera = Node::create();
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            auto block = std::make_shared<BoxedNode>();
            block->setPosition(float(i) * 100, float(j) * 100);
            block->addChild(Node::create());  // its picture
            camera->addChild(block);
        }
    }
    // It stands far outside the view, but having no box it cannot be ruled out and is visited each
    // time.
    auto unboxed = Node::create();
    unboxed->setPosition(5000, 5000);
    camera->addChild(unboxed);
    // A fresh visitor for each camera position keeps the counts apart.
    const auto visits = [&](Vec2 at) {
        camera->setPosition(at);
        ViewVisitor v;
        camera->visit(v, AffineTransform::identity(), 255);
        return v.visited;
    };
    // The camera, the unboxed node, and two nodes for each block in view.
    EXPECT_EQ(visits({0, 0}), 2 + 2 * 16) << "blocks 0-3 by 0-3 touch the view";
    // Block 8 now spans -50 to 50 and block 9 spans 50 to 150, while block 7 ends at -50 and is
    // out. Two columns by two rows make four blocks.
    EXPECT_EQ(visits({-850, -850}), 2 + 2 * 4) << "blocks 8-9 by 8-9";
    EXPECT_EQ(visits({2000, 0}), 2) << "none in view";
    // Columns 2 to 5 are in view: column 2 spans -50 to 50 and column 5 spans 250 to 350. The rows
    // are 0 to 3 as before.
    EXPECT_EQ(visits({-250, 0}), 2 + 2 * 4 * 4);
}

// A visitor that draws every frame holds the animations of boxed subtrees
// out of its view: their looping actions and per-frame updates cost a frame
// no work as the camera moves, and back in view a looping action is where
// it would have been had it run. A finite action runs on out of view, and
// a visitor that does not draw every frame holds nothing.
TEST(NodeTree, AnimationsOfSubtreesOutOfADrawingViewAreHeld) {
    struct ViewVisitor : NodeVisitor {
        Rect view{0, 0, 300, 300};
        bool holds = true;
        bool outOfView(const Rect& w) const override {
            return w.maxX() < view.minX() || w.minX() > view.maxX() || w.maxY() < view.minY() || w.minY() > view.maxY();
        }
        // Only a visitor answering true here has animations held for it. Skipping subtrees does
        // not depend on this answer.
        bool holdsOutOfView() const override { return holds; }
    };
    testkit::ScreenKit kit;
    auto camera = kit.show(Node::create());
    // One round takes a second, 10 out and 10 back, so the position tells how far into the round
    // an action is.
    const auto bobbing = [] {
        return RepeatForever::create(Sequence::create({MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {-10, 0})}));
    };
    int updates = 0;
    std::vector<Node::Ptr> pictures;
    // Keeps the subscriptions alive, since an update ends when its subscription is dropped.
    std::vector<Subscription> ticking;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            auto block = std::make_shared<BoxedNode>();
            block->setPosition(float(i) * 100, float(j) * 100);
            auto picture = Node::create();
            picture->runAction(bobbing());
            ticking.push_back(picture->scheduleUpdate([&updates](double) { ++updates; }));
            block->addChild(picture);
            camera->addChild(block);
            // Kept in grid order, so block (i, j) is at index i * 10 + j.
            pictures.push_back(picture);
        }
    }
    // Outside every box, never held: the phase the others must keep.
    auto reference = Node::create();
    reference->runAction(bobbing());
    kit.scene().addChild(reference);
    // The work of the frame after a visit with the camera at `at`: the
    // actions stepped (the reference's among them) and the updates run.
    const auto frame = [&](Vec2 at, bool holds = true) {
        camera->setPosition(at);
        ViewVisitor v;
        v.holds = holds;
        camera->visit(v, AffineTransform::identity(), 255);
        updates = 0;
        kit.stepFrames(1);
        return std::pair<size_t, int>{ActionManager::shared().steppedLastUpdate(), updates};
    };
    using Work = std::pair<size_t, int>;
    // All 100 pictures plus the reference step an action, while the reference has no update of its
    // own.
    EXPECT_EQ(frame({0, 0}, false), (Work{101, 100})) << "not held by a visitor of single pictures";
    EXPECT_EQ(frame({0, 0}), (Work{17, 16})) << "blocks 0-3 by 0-3 in view";
    // Lets the bobbing run on, so the pictures in view and the held ones drift apart in phase.
    for (int n = 0; n < 36; ++n) frame({0, 0});
    EXPECT_EQ(frame({-850, -850}), (Work{5, 4})) << "blocks 8-9 by 8-9";
    EXPECT_EQ(frame({2000, 0}), (Work{1, 0})) << "none in view";
    for (int n = 0; n < 80; ++n) frame({2000, 0});
    // Back in view after 82 frames held (more than a round): where the reference is.
    EXPECT_EQ(frame({-850, -850}), (Work{5, 4}));
    Node* back = pictures[99].get();  // block 9, 9
    EXPECT_NEAR(back->getPositionX(), reference->getPositionX(), 1e-3) << "let go at the phase it would have had";
    Node* held = pictures[0].get();
    // The camera has been away from block 0, 0, so its picture still stands where it was last
    // stepped.
    EXPECT_NE(held->getPositionX(), reference->getPositionX()) << "held meanwhile";
    EXPECT_EQ(frame({0, 0}), (Work{17, 16}));
    // One visit with the block in view and one frame are enough to bring the picture to the
    // reference's phase, without replaying the frames in between.
    EXPECT_NEAR(held->getPositionX(), reference->getPositionX(), 1e-3);

    // A finite action on a block out of view runs to its end.
    Node* far = camera->getChildren()[99].get();
    far->runAction(MoveBy::create(0.25, {0, 40}));
    for (int n = 0; n < 20; ++n) frame({0, 0});
    // The action sits on the boxed node itself, which stays out of view throughout, and still
    // completes: 900 + 40 = 940.
    EXPECT_FLOAT_EQ(far->getPositionY(), 940);
}
