/*
 * Builds the battlefield as two halves of moving ground, fills each with its side's troop groups
 * and shifts the defender's groups when the fight turns to the city defences. init lays out the
 * node tree, starts the scroll timer and subscribes to the battle events; from then on the timer
 * drives scrollStep. The defender's groups get a tag when they are created, and BattleGroundMove
 * finds them by it, so CreateDefArmyLayer has to run before a slide can happen. removeUpdate ends
 * the layer's work by dropping listeners and timer before it leaves its parent.
 */
#include "app/views/battle/BattleMapLayer.h"

#include "app/Mgr.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/battle/RoundMgr.h"
#include "app/models/gViewEvent.h"
#include "app/views/battle/BattleDefine.h"
#include "app/views/battle/BattleEffectFactory.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/ClippingNode.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
namespace TT = WholeDefine::TroopType;
// One step moves a tile 415/120, about 3.46, sideways and 267/120, about 2.23, vertically, so 120
// steps, two seconds at 60 a second, shift the ground by 415 and 267.
constexpr float OVERLAP_RECT_X_1 = 415, OVERLAP_RECT_Y_1 = 267, MAP_STEP_MOVE = 120;
// Draws a 934 by 600 tile at about 1250 by 803. The start positions and wrap limits of the scroll
// fit this size, so they have to change with it.
constexpr float kTileScale = 91.0f / 68.0f;
// Drift delays indexed by an entry's place in its group; SingleBattleArmy takes 0.5 for an entry
// past the tenth.
const std::vector<double> kAtkDrift = {0, 0, 0, 0.2, 0.5, 1, 0.9, 0.6, 0.8, 0};
const std::vector<double> kDefDrift = {0, 0, 0, 0.1, 0.4, 1, 0.6, 0.9, 0.8, 0};
}  // namespace

std::shared_ptr<BattleMapLayer> BattleMapLayer::create() { return plat::makeNode<BattleMapLayer>(); }

void BattleMapLayer::init() {
    const auto& t = BattleDefine::tables();
    const float W = t.W, H = t.H;
    setContentSize({W, H});
    setTouchEnabled(true);
    setSwallowTouches(true);
    auto holder = plat::Node::create();
    addChild(holder);
    auto up = plat::Node::create();
    holder->addChild(up, 1, 10);
    up_ = up.get();
    auto tileAt = [&](plat::Node& parent, plat::Vec2 anchor, plat::Vec2 at, int z) {
        auto s = plat::Sprite::create("battleMapBG_2.png", {934, 600});
        s->setAnchorPoint(anchor);
        s->setScale(kTileScale);
        s->setPosition(at);
        parent.addChild(s, z);
        return s.get();
    };
    tiles_[1][0] = tileAt(*up, {1, 1}, {432, H - 134}, 31);
    tiles_[1][1] = tileAt(*up, {1, 1}, {1057, H + 270}, 32);
    // Scaled by 2 the stencil measures 640 by 698, and its anchor lies 537 above the bottom edge.
    auto stencil = plat::Sprite::create("battleStenic.png", {320, 349});
    stencil->setScale(2);
    stencil->setAnchorPoint({0.5f, 537.0f / 698.0f});
    stencil->setPosition(W / 2, H / 2 - 10);
    auto clip = plat::ClippingNode::create(stencil);
    clip->setAnchorPoint({0, 0});
    clip->setInverted(false);
    clip->setAlphaThreshold(0);
    // The lower half hangs under the clip, so its ground, groups and bombing effect show only
    // inside the stencil. At z 20 it covers the upper half at z 1, and the frame at 120 covers
    // both.
    holder->addChild(clip, 20, 20);
    auto down = plat::Node::create();
    clip->addChild(down);
    down_ = down.get();
    tiles_[0][0] = tileAt(*down, {0, 0}, {-415, -267}, 61);
    tiles_[0][1] = tileAt(*down, {0, 0}, {210, 137}, 62);
    auto frame = plat::Sprite::create("#battleClip.png", {W, H});
    frame->setPosition(W / 2, H / 2 + 8);
    holder->addChild(frame, 120);

    // The scroll is a global timer of fixed steps: a ground gone with its
    // scene finds no tiles and does nothing until the stop event.
    mapMoveHandle_ = plat::sharedScheduler().schedule([this](double) { scrollStep(); }, 1.0 / 60);
    auto& bus = gViewEvent();
    listeners_ += bus.addEventListener<ViewEvents::BattleShake>([this] { startShakeScreen(); });
    listeners_ += bus.addEventListener<ViewEvents::BattleFeijiAttackFormAtk>([this] { addAtkBeFeijiAttack(); });
    listeners_ += bus.addEventListener<ViewEvents::BattleFeijiAttackFormDef>([this] { addDefBeFeijiAttack(); });
    listeners_ += mgr<FightMgr>().addEventListener<FightMgr::BattleUpdateMapMoveToStop>([this] { removeUpdate(); });
}

// Lower tiles run down and left, upper tiles up and right. A tile that has run out goes back to
// the start point of its half, so two tiles are enough for an endless ground.
void BattleMapLayer::scrollStep() {
    const float H = BattleDefine::tables().H;
    for (auto& half : tiles_)
        for (auto* s : half)
            if (!s) return;
    const float dx = OVERLAP_RECT_X_1 / MAP_STEP_MOVE, dy = OVERLAP_RECT_Y_1 / MAP_STEP_MOVE;
    for (auto* s : tiles_[0]) s->setPosition(s->getPositionX() - dx, s->getPositionY() - dy);
    for (auto* s : tiles_[1]) s->setPosition(s->getPositionX() + dx, s->getPositionY() + dy);
    for (int k : {1, 0}) {
        plat::Sprite* s = tiles_[0][k];
        // From (210, 137) a tile passes x -920 after 327 steps but y -666 only after 361, so y
        // decides. It has then travelled its own drawn height, 803.
        if (s->getPositionY() <= -666 && s->getPositionX() <= -920) s->setPosition(210, 137);
    }
    for (int k : {0, 1}) {
        plat::Sprite* s = tiles_[1][k];
        if (s->getPositionY() >= H + 670 || s->getPositionX() >= 1679) {
            s->setPosition(432, H - 134);
            // The tile put back goes under the other: when tile 0 wraps it gets 31 and tile 1 gets
            // 32, the same order as in init.
            tiles_[1][0]->setLocalZOrder(k == 0 ? 31 : 32);
            tiles_[1][1]->setLocalZOrder(k == 0 ? 32 : 31);
        }
    }
}

void BattleMapLayer::CreateAtkArmyLayer() {
    // A record's group layers replace the emptied ones of the record before.
    for (auto& g : atkGroups_)
        if (auto n = g.lock()) n->removeFromParent();
    atkGroups_.clear();
    const auto& t = BattleDefine::tables();
    const auto& stance = mgr<BlockStanceRule>();
    const auto order = stance.GetAtkBlockDefine();
    for (size_t k = 0; k < order.size(); ++k) {
        // Two layer positions are used, so a third group would share the second one's place. The z
        // values from 71 up keep the groups above the tiles at 61 and 62.
        auto g = SingleBattleArmy::create(t.pos_atk_layer[std::min<size_t>(k, 1)], stance.GetArmyByCate(0, order[k]),
                                          kAtkDrift, 0, int(k) + 1);
        down_->addChild(g, 70 + int(k) + 1);
        atkGroups_.push_back(g);
    }
}

void BattleMapLayer::CreateDefArmyLayer() {
    for (auto& g : defGroups_)
        if (auto n = g.lock()) n->removeFromParent();
    defGroups_.clear();
    const auto& t = BattleDefine::tables();
    const auto& stance = mgr<BlockStanceRule>();
    const auto order = stance.GetDefBlockDefine();
    for (size_t k = 0; k < order.size(); ++k) {
        auto g = SingleBattleArmy::create(t.pos_def_layer[std::min<size_t>(k, 1)], stance.GetArmyByCate(1, order[k]),
                                          kDefDrift, 1, int(k) + 1);
        // On this side the first group is in front: 39, then 38, still above the tiles at 31 and
        // 32. The tag sets the trap group apart from the troops for BattleGroundMove.
        up_->addChild(g, 40 - int(k) - 1, order[k] == TT::Trap ? kDefChenFangTag : kDefNormalTag);
        defGroups_.push_back(g);
    }
}

// Brings the defences or the troops into view if needed, then hands the step to RoundMgr. Going to
// the defences, their group moves from x W to 0 and the troops from 0 to -W; the way back reverses
// both. When the wanted group is already in place, or one of the two is missing, the step runs at
// once. A call during a slide returns without passing its step on.
void BattleMapLayer::BattleGroundMove(int64_t troopCate, std::vector<BattleAction> step) {
    const auto& t = BattleDefine::tables();
    const float W = t.W, H = t.H;
    if (isMapMoving_) return;
    plat::Node* city = up_->getChildByTag(kDefChenFangTag);
    plat::Node* other = up_->getChildByTag(kDefNormalTag);
    auto runNow = [&] { mgr<RoundMgr>().prepareRunAction(step); };
    if (!city || !other) return runNow();
    const bool toCity = troopCate == TT::Trap;
    const float cityX = city->getPositionX();
    if ((toCity && cityX != W) || (!toCity && cityX != 0)) return runNow();
    const plat::Vec2 by = toCity ? plat::Vec2{-W, -H / 2} : plat::Vec2{W, H / 2};
    isMapMoving_ = true;
    BattleTrace::note(toCity ? "slide to defences" : "slide to troops");
    if (other->getPositionX() == (toCity ? 0 : -W)) other->runAction(plat::MoveBy::create(1.0, by));
    city->runAction(plat::Sequence::create(
        {plat::MoveBy::create(1.0, by), plat::DelayTime::create(1.0), plat::CallFunc::create([this, step] {
             // Cleared before the step is handed on, so that a slide requested while it is being
             // prepared is not turned away.
             isMapMoving_ = false;
             mgr<RoundMgr>().prepareRunAction(step);
         })}));
}

void BattleMapLayer::startShakeScreen() {
    if (isShaking_) return;
    isShaking_ = true;
    plat::Node* scene = plat::Director::shared().getRunningScene();
    if (!scene) return;
    BattleTrace::note("shake");
    // MoveTo with fixed points brings the scene back to (0, 0) after each of the three 0.1 second
    // swings, so shakes leave no offset behind. The scene runs the action and may outlive this
    // layer, hence the weak callback.
    scene->runAction(plat::Repeat::create(
        plat::Sequence::create(
            {plat::MoveTo::create(0.05, {0, 20}), plat::MoveTo::create(0.05, {0, 0}),
             plat::CallFunc::create(plat::weakly(this, [](BattleMapLayer& layer) { layer.isShaking_ = false; }))}),
        3));
}

void BattleMapLayer::addAtkBeFeijiAttack() {
    BattleEffectFactory::createHongzhajiEffect(up_, {250, BattleDefine::tables().H / 2 + 100}, "_up");
}

void BattleMapLayer::addDefBeFeijiAttack() { BattleEffectFactory::createHongzhajiEffect(down_, {350, 350}, "_down"); }

void BattleMapLayer::removeUpdate() {
    // Leaving the parent may drop the last other reference to the layer; this one keeps it alive
    // until the function returns.
    auto keep = shared_from_this();
    listeners_.clear();
    mapMoveHandle_.cancel();
    removeFromParent();
}

}  // namespace varo
