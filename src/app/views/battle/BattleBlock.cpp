/*
 * Runs one troop entry on the battlefield, from its models through attacks and losses to death.
 * ToAttack, ToBlood and ToDead each wait for the block's stagger, then animate the models, play
 * the sound of the troop category and, when nextStep is set, have RoundMgr continue after a delay.
 * Losses travel to the side panels as gViewEvent events, not by direct calls. createBlock has to
 * run first: without layer_ these methods do nothing, and Remove brings the block back to that
 * state.
 */
#include "app/views/battle/BattleBlock.h"

#include "app/Mgr.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/models/battle/RoundMgr.h"
#include "app/models/gViewEvent.h"
#include "app/views/battle/BattleAnimationModel.h"
#include "app/views/battle/BattleDefine.h"
#include "app/views/battle/BattleEffectFactory.h"
#include "app/views/battle/SoldierAnimationModel.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {

namespace {
namespace TT = WholeDefine::TroopType;
constexpr int kModelZ = 100;
constexpr int kExplosionZ = 120;
}  // namespace

// A troop without a known category counts as infantry, which shows three models where the others
// show one. The stagger comes from the side's table by cell: in cell 2 an attacker waits 0.4 s and
// a defender 0. A cell without a row does not wait.
BattleBlock::BattleBlock(const Params& p) : p_(p) {
    cate_ = BlockStanceRule::GetArmyCate(p.troopID).value_or(TT::Infantry);
    showNum_ = cate_ == TT::Infantry ? 3 : 1;
    const auto& delays =
        p.side == 0 ? BattleDefine::tables().BlockActionDelay_Atk : BattleDefine::tables().BlockActionDelay_Def;
    auto it = delays.find(int(p.cell));
    actionDelayTime_ = it == delays.end() ? 0 : it->second;
}

BattleBlock::~BattleBlock() = default;

// An empty key plays nothing; soundOf gives empty keys for a type that has no row.
void BattleBlock::sound_(const std::string& key) const {
    if (!key.empty()) functionCommon::playSoundDeffect(key);
}

plat::Node::Ptr BattleBlock::createBlock() {
    layer_ = factory::newLayer();
    const auto& offsets =
        p_.side == 0 ? BattleDefine::tables().MyBattleBlockPosition : BattleDefine::tables().EnemyBattleBlockPosition;
    // The offset tables hold three places, so showNum_ must not go above 3. A single model takes
    // the first place.
    for (int i = 1; i <= showNum_; ++i) {
        std::shared_ptr<BattleUnitModel> model;
        if (cate_ == TT::Infantry || cate_ == TT::TaiTan)
            model = SoldierAnimationModel::create(p_.troopID, p_.side, p_.count, i == 3, p_.apos.x, p_.apos.y);
        else
            model = BattleAnimationModel::create(p_.troopID, p_.side, p_.count, p_.apos.x, p_.apos.y);
        model->setAnchorPoint(p_.apos);
        // The block's scale multiplies the scale the model was created with, and the offsets below
        // shrink or grow by the same factor so the formation keeps its shape.
        model->setScale(model->getScale() * p_.modelScale);
        const plat::Vec2 o = offsets[i - 1];
        model->setPosition(o.x * p_.modelScale, o.y * p_.modelScale);
        layer_->addChild(model, kModelZ);
        model->toMove();
        // These are bare pointers: the layer owns the models, so the list must not outlive it.
        allNode_.push_back(model.get());
    }
    layer_->setPosition(p_.pos);
    if (cate_ == TT::Cavalry) RandMove();
    return layer_;
}

void BattleBlock::RandMove() {
    if (!layer_) return;
    const float d = p_.side == 0 ? 1.0f : -1.0f;
    driftStart_ = layer_->scheduleOnce(
        plat::weakly(this,
                     [d](BattleBlock& self) {
                         // The layer may have been released by Remove while the block object
                         // itself lives on.
                         if (!self.layer_) return;
                         self.layer_->runAction(plat::RepeatForever::create(plat::Sequence::create(
                             {plat::MoveBy::create(1.2, {20 * d, 12 * d}),
                              plat::MoveBy::create(2.0, {-20 * d, -12 * d}), plat::DelayTime::create(1.0)})));
                     }),
        p_.driftDelay);
}

void BattleBlock::ToAttack(bool nextStep, bool attackOnce, bool hitBack) {
    if (!layer_) return;
    // A block without a stagger acts in the step's own frame.
    if (actionDelayTime_ <= 0) return attackNow_(nextStep, attackOnce, hitBack);
    staggers_ += layer_->scheduleOnce(
        plat::weakly(this, [nextStep, attackOnce,
                            hitBack](BattleBlock& self) { self.attackNow_(nextStep, attackOnce, hitBack); }),
        actionDelayTime_);
}

// The attack itself, after any stagger. The models animate first, then the category decides the
// movement, effects and sound of the whole block.
void BattleBlock::attackNow_(bool nextStep, bool attackOnce, bool hitBack) {
    BattleTrace::note("attack", p_.side, p_.cell, p_.troopID);
    // A model that has already left the layer is passed over.
    for (auto* m : allNode_)
        if (m->getParent()) m->toAttack();
    const bool atk = p_.side == 0;
    const float d = atk ? 1.0f : -1.0f;
    switch (cate_) {
        case TT::Infantry:
        case TT::TaiTan:
            sound_(BattleDefine::soundOf(cate_).attack);
            break;
        case TT::Ranged:
            // When a side has nothing but air forces, this flight is left out along with its
            // sounds and the attack event. The models' own animation and the request for the next
            // step still happen.
            if (!mgr<BlockStanceRule>().isOnlyHaveAirForces(p_.side)) {
                sound_(BattleDefine::soundOf(TT::Ranged).move);
                // The return goes to this stored position in no time at all, so the block is back
                // in its exact place whatever the flight did. With W 640 and H 960 the outward
                // flight is (496, 480) for an attacker and the reverse for a defender.
                const plat::Vec2 home = p_.pos;
                std::vector<plat::FinitePtr> steps = {plat::MoveBy::create(
                    0.8, {0.775f * BattleDefine::tables().W * d, 0.5f * BattleDefine::tables().H * d})};
                if (attackOnce) {
                    // Sent when the 0.8 s flight ends. Just the block asked with attackOnce sends
                    // it, so several aircraft blocks in a step need not start several bombing
                    // runs.
                    steps.push_back(plat::CallFunc::create([atk] {
                        if (atk)
                            gViewEvent().dispatchEvent(ViewEvents::BattleFeijiAttackFormAtk{});
                        else
                            gViewEvent().dispatchEvent(ViewEvents::BattleFeijiAttackFormDef{});
                    }));
                    // Timed from the start of the flight: 1.8 s for an attacker, 2.1 s for a
                    // defender. Held in later_ so that Remove can stop it.
                    later_ += layer_->scheduleOnce(
                        [] { functionCommon::playSoundDeffect(BattleDefine::soundOf(TT::Ranged).attack); },
                        0.8 + (atk ? 1.0 : 1.3));
                }
                steps.push_back(plat::DelayTime::create(0.8));
                steps.push_back(plat::MoveTo::create(0, home));
                layer_->runAction(plat::Sequence::create(std::move(steps)));
            }
            break;
        case TT::Cavalry: {
            // The recoil delay is looked up by troop id; a missing row or an unset value gives 0.1
            // s.
            const auto tune = BattleDefine::tables().tanks.find(p_.troopID);
            const double delay = tune != BattleDefine::tables().tanks.end() && tune->second.recoilDelay
                                     ? *tune->second.recoilDelay
                                     : 0.1;
            // This troop has neither the recoil nor the dust effect, but its shot is still heard
            // below.
            if (p_.troopID != 83002) {
                const auto& recoils =
                    atk ? BattleDefine::tables().TankAttackRecoil_Atk : BattleDefine::tables().TankAttackRecoil_Def;
                auto r = recoils.find(int(p_.cell));
                const plat::Vec2 by = r == recoils.end() ? plat::Vec2{} : r->second;
                // A quick kick and a slow return by the same distance. An attacker in cell 2 jumps
                // by (-36, -21) in 0.05 s and takes 0.8 s to come back. A cell without a recoil
                // row, such as 10, stays in place.
                layer_->runAction(
                    plat::Sequence::create({plat::DelayTime::create(delay), plat::MoveBy::create(0.05, by),
                                            plat::MoveBy::create(0.8, {-by.x, -by.y})}));
                BattleEffectFactory::createTankBattleEffect(layer_.get(), p_.modelScale);
            }
            // The shot sounds as the kick ends, 0.15 s in with the default delay.
            later_ += layer_->scheduleOnce(
                [] { functionCommon::playSoundDeffect(BattleDefine::soundOf(TT::Cavalry).attack); }, delay + 0.05);
            break;
        }
        case TT::Trap: {
            const plat::Vec2 by = atk ? plat::Vec2{-10, -10} : plat::Vec2{10, 10};
            layer_->runAction(
                plat::Sequence::create({plat::MoveBy::create(0.1, by), plat::MoveBy::create(0.1, {-by.x, -by.y})}));
            // A city defence with a sound row of its own uses it; one without, such as 87000,
            // falls back to the row of the Trap type.
            const BattleDefine::Sound& own = BattleDefine::soundOf(p_.troopID);
            sound_(own.attack.empty() ? BattleDefine::soundOf(TT::Trap).attack : own.attack);
            break;
        }
        default:
            break;
    }
    // The delay counts from here, after the stagger: 1.6 s for a hit back, otherwise 0.8 s for an
    // attacker and 0.5 s for a defender.
    if (nextStep)
        mgr<RoundMgr>().nextStepAfter(hitBack ? 1.6
                                              : (atk ? BattleDefine::ActionDelay : BattleDefine::AttackDelay + 0.1));
}

// Shows a loss and reports it to the side's panel, which does the subtraction. The loss is passed
// on unchanged, so the panel's special meaning of -1 applies here too. The next step follows after
// 0.5 s for the attacker's block and 0.9 s for the defender's.
void BattleBlock::ToBlood(int64_t loss, bool nextStep) {
    if (!layer_) return;
    auto bleed = plat::weakly(this, [loss, nextStep](BattleBlock& self) {
        BattleTrace::note("loss", self.p_.side, self.p_.cell, self.p_.troopID);
        self.sound_(BattleDefine::soundOf(self.cate_).beAttacked);
        if (self.p_.side == 0)
            gViewEvent().dispatchEvent(ViewEvents::BattleUpdateHpAtk{loss});
        else
            gViewEvent().dispatchEvent(ViewEvents::BattleUpdateHpDef{loss});
        for (auto* m : self.allNode_)
            if (m->getParent()) m->beAttack(loss);
        if (nextStep)
            mgr<RoundMgr>().nextStepAfter(self.p_.side == 0 ? BattleDefine::AttackDelay + 0.1
                                                            : BattleDefine::ActionDelay + 0.1);
        // Vehicles alone shake the view when hit.
        if (self.cate_ == TT::Cavalry) gViewEvent().dispatchEvent(ViewEvents::BattleShake{});
    });
    // The same callable serves both cases, so a block without a stagger bleeds within this call.
    if (actionDelayTime_ <= 0) return bleed();
    staggers_ += layer_->scheduleOnce(std::move(bleed), actionDelayTime_);
}

// Waits 0.2 s longer than the stagger, so a death asked for together with a loss plays after it:
// in a cell with a 0.4 s stagger the loss comes at 0.4 s and the death at 0.6 s.
void BattleBlock::ToDead(bool nextStep) {
    if (!layer_) return;
    staggers_ += layer_->scheduleOnce(
        plat::weakly(this,
                     [nextStep](BattleBlock& self) {
                         if (!self.layer_) return;
                         BattleTrace::note("death", self.p_.side, self.p_.cell, self.p_.troopID);
                         self.sound_(BattleDefine::soundOf(self.cate_).dead);
                         if (self.cate_ == TT::Cavalry || self.cate_ == TT::Trap) {
                             // The sheet has to be loaded before the sprite and the animation can
                             // find its frames by name. Eight frames of 0.125 s make a burst of
                             // one second, after which the sprite removes itself.
                             plat::SpriteFrameCache::shared().addSpriteFramesWithFile("TankDeadEffect.plist");
                             auto boom = plat::Sprite::create("#Tank_dead_001.png", {80, 80});
                             boom->setPosition(0, 40);
                             self.layer_->addChild(boom, kExplosionZ);
                             boom->runAction(plat::Sequence::create(
                                 {plat::Animate::create(plat::Animation{
                                      plat::numberedFrames("Tank_dead_%03d.png", 1, 8), 0.125, false, 1}),
                                  plat::RemoveSelf::create()}));
                         } else if (self.cate_ == TT::Ranged) {
                             BattleEffectFactory::createFeijiDeadEffect(self.layer_.get(), self.p_.modelScale,
                                                                        self.p_.side);
                         }
                         for (auto* m : self.allNode_)
                             if (m->getParent()) m->toDead();
                         // Set before RoundMgr is told, so GetBlockIsDead already answers true
                         // during the closing delay.
                         self.isDead = true;
                         mgr<RoundMgr>().blockDeadAfter(&self, BattleDefine::ActionDelay, nextStep);
                     }),
        0.2 + actionDelayTime_);
}

// Pending work is cancelled before the models and the layer go, so no delayed action meets a
// half-removed block. A second call finds no layer and changes nothing more.
void BattleBlock::Remove() {
    staggers_.clear();
    driftStart_.cancel();
    later_.clear();
    isDead = true;
    allNode_.clear();
    if (layer_) {
        layer_->removeFromParent();
        layer_.reset();
    }
}

}  // namespace varo
