/*
 * Builds engine actions for pop-ups, scene changes and frame effects and runs them on the nodes
 * concerned. A sliding pop-up ties three things together: its own movement, a shade found again
 * through the node's extra data, and the waiting layer, which is started with the slide and
 * stopped by its last step. Frame effects first collect loaded frame names and then loop them on a
 * sprite. The waiting callbacks are the only state kept in this code.
 */
#include "app/controllers/NodeActions.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "app/util/functionCommon/GameRules.h"
#include "app/widgets/NodeEx.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"

namespace varo::functionCommon {

namespace {

WaitingLayer& waiting() {
    static WaitingLayer layer;
    return layer;
}
void startWaitingNoIndicator() {
    // Working on a copy lets the callback replace the waiting layer while it runs.
    if (auto f = waiting().starWaitingNoIndicator) f();
}
void stopWaiting() {
    if (auto f = waiting().stopWaiting) f();
}

plat::Size visibleSize() { return plat::Director::shared().getVisibleSize(); }

plat::FinitePtr call(std::function<void()> fn) { return plat::CallFunc::create(std::move(fn)); }

// The dark layers behind sliding pop-ups, by pop-up.
std::weak_ptr<plat::Node>& shadeOf(plat::Node& node) { return NodeEx::data(node).blackBackground; }

// A weak reference: the scene owns the shade, and a shade already destroyed simply locks to null.
bool frameLoaded(const std::string& name) {
    return plat::SpriteFrameCache::shared().getSpriteFrameByName(name) != nullptr;
}

// The frame of one number; empty for a pattern that is not one.
std::string frameName(const std::string& pattern, int number) {
    auto names = plat::numberedFrames(pattern, number, 1);
    return names.empty() ? std::string() : names.front();
}

}  // namespace

void setWaitingLayer(WaitingLayer layer) { waiting() = std::move(layer); }

// The child list is copied before the walk, so changes to the tree do not disturb the loop. The
// maker is called once per node because an action instance drives one target at a time; an empty
// maker starts nothing.
void runObjAction(plat::Node& node, const ActionMaker& maker) {
    auto kids = node.getChildren();
    for (auto& c : kids) runObjAction(*c, maker);
    plat::logDebug("functionCommon.runObjAction");
    if (maker) node.runAction(maker());
}

void stopObjActions(plat::Node& node) {
    node.enumerate([](plat::Node& n) {
        n.stopAllActions();
        return true;
    });
}

void setObjOpacity(plat::Node& node, uint8_t opacity) {
    node.enumerate([opacity](plat::Node& n) {
        n.setOpacity(opacity);
        return true;
    });
}

plat::Action* delayrunAction(plat::Node& node, double seconds, std::function<void()> callback) {
    return node.runAction(
        plat::Sequence::create({plat::DelayTime::create(seconds), plat::CallFunc::create(std::move(callback))}));
}

void runSlideDownAction(plat::Node& node, bool withBackground) {
    plat::logDebug("----unSlideDownAction------");
    // The resting place is read before the node is moved, as every later step is measured from it.
    // The caller must therefore have placed the node where it should settle.
    const float x = node.getPositionX(), y = node.getPositionY();
    node.setPosition(x, y + visibleSize().height);
    // The three moves take 0.3 + 0.1 + 0.1 = 0.5 s, as long as the shade's fade-in. Stopping the
    // node's actions earlier would also drop the stopWaiting call at the end.
    node.runAction(plat::Sequence::create({plat::MoveTo::create(kSlideFall, {x, y - kSlideOvershoot}),
                                           plat::MoveTo::create(kSlideBounce, {x, y + kSlideRebound}),
                                           plat::MoveTo::create(kSlideBounce, {x, y}), call(stopWaiting)}));
    if (withBackground) addBlackBackground(node);
    startWaitingNoIndicator();
}

void runSlideUpAction(plat::Node& node, std::function<void()> finished) {
    plat::logDebug("----runSlideUpAction------");
    const float x = node.getPositionX(), y = node.getPositionY();
    // The finished callback runs before the waiting ends, so whatever it does still happens under
    // the waiting layer. The shade fades on its own actions meanwhile, in 0.2 s against the
    // slide's 0.4 s.
    node.runAction(plat::Sequence::create({plat::MoveTo::create(kSlideBounce, {x, y - kSlideOvershoot}),
                                           plat::MoveTo::create(kSlideFall, {x, y + visibleSize().height}),
                                           call([finished = std::move(finished)] {
                                               if (finished) finished();
                                               stopWaiting();
                                           })}));
    RemoveBlackBackground(node);
    startWaitingNoIndicator();
}

void addBlackBackground(plat::Node& node) {
    auto shade = plat::LayerColor::create({0, 0, 0, 0}, visibleSize());
    // The shade takes every touch, so nothing beneath the pop-up reacts.
    NodeEx::setTouchEnabled(*shade, true);
    NodeEx::addTouchEventListener(*shade, {});
    addWidgetToCurWindow(shade, node.getLocalZOrder() - 1);
    // Remembered so that RemoveBlackBackground can find this shade from the pop-up alone.
    shadeOf(node) = shade;
    shade->runAction(plat::FadeTo::create(kShadeFadeIn, kShadeOpacity));
}

void RemoveBlackBackground(plat::Node& node) {
    auto shade = shadeOf(node).lock();
    if (!shade) return;
    // Forgetting the shade at once makes a second call return early instead of starting another
    // fade.
    shadeOf(node).reset();
    // A fade-in may still be running and would otherwise work against the fade-out.
    shade->stopAllActions();
    shade->runAction(plat::Sequence::create({plat::FadeTo::create(kShadeFadeOut, 0), plat::RemoveSelf::create()}));
}

void runChangeSenceAction(std::function<void()> middle) {
    const plat::Size v = visibleSize();
    // The anchor is the image's top edge. The upper cloud hangs down from its position, while the
    // flipped one extends upwards from it, so resting at the visible height and at 0 they reach in
    // from both edges.
    auto cloud = [&](float y, bool flipped) {
        auto c = factory::newImageView("cloud.png");
        c->setAnchorPoint({0.5f, 1});
        c->setTouchEnabled(true);
        if (flipped) c->setScaleY(-1);
        c->setPosition(v.width / 2, y);
        addWidgetToCurWindow(c, kCloudZ);
        return c;
    };
    // The clouds stay in the scene, off screen, afterwards.
    auto top = cloud(v.height + kCloudOffset, false);
    // Only this cloud carries the callback, so it runs once, 0.3 + 0.4 / 2 = 0.5 s after the
    // start.
    runMoveAndBackAction(*top, {v.width / 2, v.height}, kCloudMove, kCloudPause, std::move(middle));
    auto bottom = cloud(-kCloudOffset, true);
    runMoveAndBackAction(*bottom, {v.width / 2, 0}, kCloudMove, kCloudPause);
}

void runMoveAndBackAction(plat::Node& node, plat::Vec2 position, double moveTime, double pause,
                          std::function<void()> pauseCallback) {
    // Home is wherever the node stands at the call, so a call made during another move would
    // return it to that point in between.
    const plat::Vec2 home = node.getPosition();
    // The pause is split around the callback, which keeps the total the same: 0.4 becomes 0.2, the
    // call, 0.2. With no pause the callback runs between the two moves.
    plat::FinitePtr wait =
        pauseCallback ? plat::Sequence::create({plat::DelayTime::create(pause / 2), call(std::move(pauseCallback)),
                                                plat::DelayTime::create(pause / 2)})
                      : plat::DelayTime::create(pause);
    node.runAction(
        plat::Sequence::create({plat::MoveTo::create(moveTime, position), wait, plat::MoveTo::create(moveTime, home)}));
}

// The steps are absolute scales taken from the scale at the call: 1.0 goes to 1.15, 1.05 and 1.1.
// The node stays 0.1 above where it began.
void runScaleAndBackAction(plat::Node& node) {
    const float s = node.getScale();
    node.runAction(plat::Sequence::create({plat::ScaleTo::create(kBounceStep, s + 0.15f),
                                           plat::ScaleTo::create(kBounceStep, s + 0.05f),
                                           plat::ScaleTo::create(kBounceStep, s + 0.1f)}));
}

void addHighLightSprite(plat::Node& node, const std::string& image, double time) {
    auto flash = plat::Sprite::create(image);
    const plat::Size s = node.getContentSize();
    flash->setPosition(s.width / 2, s.height / 2);
    // Black adds nothing under additive blending, so the sprite appears and vanishes without a
    // jump. The default time gives a flash of 0.4 s.
    flash->setColor({0, 0, 0});
    flash->setAdditiveBlending(true);
    node.addChild(flash);
    flash->runAction(plat::Sequence::create({plat::TintTo::create(time, {244, 244, 244}),
                                             plat::TintTo::create(time, {0, 0, 0}), plat::RemoveSelf::create()}));
}

// Expects first within 1..count, as count is subtracted at most once. With first 4 and count 5 the
// numbers are 4, 5, 1, 2, 3. One missing frame discards the whole list.
std::optional<std::vector<std::string>> randomFrames(const std::string& pattern, int first, int count) {
    std::vector<std::string> frames;
    for (int i = 1; i <= count; ++i) {
        int n = first + i - 1;
        if (n > count) n -= count;
        const std::string name = frameName(pattern, n);
        if (!frameLoaded(name)) {
            plat::logError("functionCommon.randomFrames() - invalid frame, name " + name);
            return std::nullopt;
        }
        frames.push_back(name);
    }
    return frames;
}

std::optional<std::vector<std::string>> newFrames(const std::string& pattern, int first, int count, bool reversed,
                                                  bool randomStart) {
    int start = first, last = first + count - 1;
    // Numbers are taken modulo first + count. With first 0, count 4 and a random start of 2, the
    // loop runs from 2 to 3 + 2 = 5 and yields 2, 3, 0, 1; reversed, it yields 1, 0, 3, 2.
    const int wrap = first + count;
    if (randomStart && last >= first) {
        start = std::uniform_int_distribution<int>(first, last)(randomGenerator());
        last += start;
    }
    int step = 1;
    if (reversed) {
        std::swap(start, last);
        step = -1;
    }
    std::vector<std::string> frames;
    // Avoids a modulo by zero in the loop below.
    if (wrap == 0) return frames;
    for (int n = start; step > 0 ? n <= last : n >= last; n += step) {
        const std::string name = frameName(pattern, std::abs(n % wrap));
        if (!frameLoaded(name)) {
            plat::logError("functionCommon.newFrames() - invalid frame, name " + name);
            return std::nullopt;
        }
        frames.push_back(name);
    }
    return frames;
}

plat::Sprite::Ptr addEffect(const EffectParams& p) {
    // The sheet has to be loaded first, because randomFrames rejects names missing from the frame
    // cache.
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(p.strRes + ".plist", p.strRes + ".png");
    // Also protects the distribution below, whose lower bound 1 must not exceed its upper bound.
    if (p.imgNum <= 0) return nullptr;
    const int start = std::uniform_int_distribution<int>(1, p.imgNum)(randomGenerator());
    auto frames = randomFrames(p.imgName + "%02d.png", start, p.imgNum);
    if (!frames || frames->empty()) return nullptr;
    auto sprite = plat::Sprite::create("#" + frames->front());
    sprite->setPosition(p.pos);
    plat::Animation animation;
    animation.frames = *frames;
    animation.delayPerUnit = kEffectFrame;
    sprite->runAction(plat::RepeatForever::create(plat::Animate::create(animation)));
    // Without a layer the sprite has no parent yet, and the caller has to add the returned sprite
    // to the scene.
    if (p.effectLayer) {
        p.effectLayer->addChild(sprite);
        p.effectLayer->setVisible(true);
    }
    if (p.effectTable) p.effectTable->push_back(sprite);
    if (p.scale) {
        sprite->setScaleX(p.scale->x);
        sprite->setScaleY(p.scale->y);
    }
    return sprite;
}

void removeEffect(plat::Node* effectLayer, std::vector<plat::Sprite::Ptr>* effectTable) {
    // Without a list nothing happens at all, so the layer is not hidden either.
    if (!effectTable) return;
    for (auto& s : *effectTable)
        if (s) s->removeFromParent(true);
    if (effectLayer) effectLayer->setVisible(false);
}

// The node's running actions end here, and its opacity stays at 0 until someone restores it. The
// returned sprite is a child at the centre of the node's content and loops until its actions are
// stopped.
plat::Sprite::Ptr widgetPlayAnimation(plat::Node& node, const std::string& frameName,
                                      const plat::Animation& animation) {
    node.stopAllActions();
    auto sprite = plat::Sprite::create("#" + frameName);
    sprite->setAnchorPoint({0.5f, 0.5f});
    const plat::Size s = node.getContentSize();
    sprite->setPosition(s.width / 2, s.height / 2);
    node.addChild(sprite);
    node.setOpacity(0);
    sprite->runAction(plat::RepeatForever::create(plat::Animate::create(animation)));
    return sprite;
}

// Rounds down: (0, 0) to (3, 4) gives 5, and (0, 0) to (1, 1) gives 1. The subtraction is done in
// double.
int getPosDistance(plat::Vec2 a, plat::Vec2 b) {
    return static_cast<int>(std::floor(std::hypot(double(b.x) - a.x, double(b.y) - a.y)));
}

plat::Vec2 getMidpoint(plat::Vec2 a, plat::Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

std::vector<int> randomIndex(int n, std::optional<int> k) {
    // Asking for more than n gives all n numbers, and a negative k or n gives none. The inner max
    // keeps clamp's upper bound from falling below its lower one.
    const int picks = std::clamp(k.value_or(n), 0, std::max(n, 0));
    std::vector<int> left;
    for (int i = 1; i <= n; ++i) left.push_back(i);
    std::vector<int> drawn;
    for (int i = 1; i <= picks; ++i) {
        // The range shrinks with the numbers left. For n = 3, drawing position 2 takes 2 and
        // leaves 1, 3; position 2 of those then takes 3. Erasing each pick is what rules out
        // repeats.
        const int r = std::uniform_int_distribution<int>(1, n + 1 - i)(randomGenerator());
        drawn.push_back(left[size_t(r - 1)]);
        left.erase(left.begin() + (r - 1));
    }
    return drawn;
}

}  // namespace varo::functionCommon
