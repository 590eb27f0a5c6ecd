/*
 * Builds one battle unit out of layered sprites, as its model's row in TroopModelDefine describes,
 * and plays its moving, firing, being hit and dying. create stores side, direction, health and
 * anchor before init runs, because init derives frame names and positions from them. init adds the
 * layers as children and keeps plain pointers to them; a null pointer means the model has no such
 * part, which the later actions test for. Dying hides the layers and then removes the whole node.
 */
#include "app/views/battle/BattleAnimationModel.h"

#include "app/constant/whole/Troops.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/views/battle/BattleDefine.h"
#include "app/views/battle/BattleEffectFactory.h"
#include "platform/engine/Action.h"

namespace varo {

namespace {
namespace TT = WholeDefine::TroopType;
using BattleDefine::AnimationFrameRate;
}  // namespace

std::shared_ptr<BattleAnimationModel> BattleAnimationModel::create(int64_t troopID, int64_t side, int64_t maxHp,
                                                                   float ax, float ay) {
    return plat::makeNode<BattleAnimationModel>(plat::beforeInit([&](BattleAnimationModel& m) {
                                                    m.side_ = side;
                                                    // Side 0 uses the "_up" pictures, any other side the
                                                    // "_down" ones.
                                                    m.dir_ = side == 0 ? "_up" : "_down";
                                                    m.maxHp_ = m.leftCount_ = maxHp;
                                                    m.anchor_ = {ax, ay};
                                                }),
                                                troopID);
}

// Model 12 on side 0 with the suffix "_a" gives "12_up_a"; partFrames makes the single frame names
// from it.
std::string BattleAnimationModel::framePrefix(const TroopModelDefine::Part& p) const {
    return std::to_string(modelID_) + dir_ + p.nameSuffix;
}

// Adds a part standing on its first frame, or returns null if the row has none. The returned
// pointer is not owning: the node's child list keeps the sprite alive. Only parts marked
// isComponent flash with the body when hit.
plat::Sprite* BattleAnimationModel::part(const std::optional<TroopModelDefine::Part>& p, const std::string& prefix,
                                         int z, bool twoDigits) {
    if (!p) return nullptr;
    auto s = plat::Sprite::create("#" + partFrames(prefix, 1, twoDigits).front());
    s->setAnchorPoint(anchor_);
    addChild(s, z);
    if (p->isComponent) flashList_.emplace_back(s.get(), s->getSpriteFrameName());
    return s.get();
}

void BattleAnimationModel::init(int64_t troopID) {
    cate_ = BlockStanceRule::GetArmyCate(troopID).value_or(TT::Infantry);
    modelID_ = TroopModelDefine::modelIdFor(troopID, false, cate_);
    // The category first helps to pick the model, then is taken again from the model picked; a
    // model without one keeps the troop's category.
    cate_ = BlockStanceRule::GetArmyCate(modelID_).value_or(cate_);
    row_ = TroopModelDefine::find(modelID_);
    const auto& t = BattleDefine::tables();
    const std::string own = std::to_string(modelID_) + dir_;
    // Some models draw from a sheet with another name. The sheet is loaded before any sprite is
    // made, as the sprites below ask for its frames by name.
    auto shared = t.NeedChangeModelIDTable.find(own);
    loadSheet(own, shared == t.NeedChangeModelIDTable.end() ? own : shared->second);
    order_ = side_ == 0 ? row_->order_up : row_->order_down;
    const bool atk = side_ == 0;
    const auto tune = t.tanks.find(modelID_);
    if ((cate_ == TT::Cavalry || cate_ == TT::Trap) && row_->isNeedShadow && tune != t.tanks.end()) {
        const auto& rut = atk ? tune->second.rutAtk : tune->second.rutDef;
        if (rut) {
            auto holder = plat::Sprite::create();
            addChild(holder, 0);
            // The marks are shifted by 120 on both axes, in opposite directions for the two sides:
            // a rut at (200, 150) lands at (80, 30) for side 0 and at (320, 270) for the other.
            const plat::Vec2 at = atk ? plat::Vec2{rut->x - 120, rut->y - 120} : plat::Vec2{rut->x + 120, rut->y + 120};
            BattleEffectFactory::createTankCheZheEffect(holder.get(), at, dir_, rut->scale,
                                                        atk ? plat::Vec2{1, 1} : plat::Vec2{0, 0});
        }
    }
    if (row_->isNeedShadow) {
        if (cate_ == TT::Cavalry) {
            // Cavalry models share one shadow picture, moved only if the tuning table has a place
            // for this side.
            auto s = plat::Sprite::create("#271_shadow.png", {60, 30});
            if (tune != t.tanks.end())
                if (const auto& at = atk ? tune->second.shadowAtk : tune->second.shadowDef) s->setPosition(*at);
            addChild(s, 0);
            shadow_ = s.get();
        } else if (cate_ == TT::Ranged) {
            auto s = plat::Sprite::create("#" + std::to_string(modelID_) + "_shadow.png", {60, 40});
            // The negative scale turns the picture half round for side 0, so one picture serves
            // both directions.
            s->setScale(atk ? -6.0f : 6.0f);
            s->setPosition(atk ? plat::Vec2{280, 170} : plat::Vec2{-50, -150});
            addChild(s, 0);
            shadow_ = s.get();
        }
    }
    // A model with an animated body starts on its first frame; the others have a single still
    // picture.
    auto body = plat::Sprite::create(
        "#" + (row_->model ? partFrames(framePrefix(*row_->model), 1).front() : own + "_model.png"), {80, 60});
    body->setAnchorPoint(anchor_);
    addChild(body, 9);
    body_ = body.get();
    flashList_.emplace_back(body_, body_->getSpriteFrameName());
    // The body's centre, seen from the node's origin. With anchor y 0.25 and a height of 200, cy
    // is 50 and the bar sits at 50 + 100 + 8 = 158.
    const plat::Size size = body_->getContentSize();
    const float cx = -(anchor_.x - 0.5f) * size.width, cy = -(anchor_.y - 0.5f) * size.height;
    // Centred over the body's top, whatever the picture's size: offsets
    // fixed for one art's size left the bars apart from their units.
    addBar(*this, cx, cy + size.height / 2 + kBarGap, 100);
    if (row_->move) move_ = part(row_->move, framePrefix(*row_->move), order_.move);
    // Shares the layer of the first moving part, but its frames are numbered with two digits, here
    // and in toMove.
    if (row_->move1) move1_ = part(row_->move1, framePrefix(*row_->move1), order_.move, true);
    if (row_->moveEffect && (cate_ == TT::Cavalry || cate_ == TT::Ranged)) {
        // These names put the suffix before the direction and leave out the model's id, so
        // framePrefix does not fit.
        moveEffect_ = part(row_->moveEffect, row_->moveEffect->nameSuffix + dir_, order_.moveEffect);
    }
    if (row_->attack) attack_ = part(row_->attack, framePrefix(*row_->attack), order_.attack);
    if (row_->attackEffect) {
        fire_ = part(row_->attackEffect, framePrefix(*row_->attackEffect), order_.attackEffect);
        // Stays hidden until toAttack shows it for the length of one shot.
        fire_->setVisible(false);
    }
    // The crater waits hidden beneath the body, and toDead reveals it.
    if (cate_ == TT::Cavalry) {
        auto crater = plat::Sprite::create("#tankCrater.png", {80, 40});
        crater->setAnchorPoint(anchor_);
        crater->setVisible(false);
        addChild(crater, 1);
        crater_ = crater.get();
    }
    if (cate_ != TT::Ranged) BattleEffectFactory::createTankMoveEffect(this, dir_);
    if (moveEffect_ && row_->isNeedMoveEffect) {
        const auto& p = *row_->moveEffect;
        // Runs from creation on, whether or not toMove is called. The length grows with the frame
        // count, so each frame lasts AnimationFrameRate.
        moveEffect_->runAction(plat::RepeatForever::create(
            plat::Animate::create({partFrames(p.nameSuffix + dir_, p.framesNum), AnimationFrameRate * p.framesNum})));
    }
}

void BattleAnimationModel::toMove() {
    auto loop = [](plat::Sprite* s, const std::vector<std::string>& frames, int n) {
        if (s) s->runAction(plat::RepeatForever::create(plat::Animate::create({frames, AnimationFrameRate * n})));
    };
    // Without a moving part the body itself is animated, or stays still if it has no frames; with
    // one, the body is left alone.
    if (!row_->move) {
        if (row_->model)
            loop(body_, partFrames(framePrefix(*row_->model), row_->model->framesNum), row_->model->framesNum);
        return;
    }
    loop(move_, partFrames(framePrefix(*row_->move), row_->move->framesNum), row_->move->framesNum);
    if (row_->move1)
        loop(move1_, partFrames(framePrefix(*row_->move1), row_->move1->framesNum, true), row_->move1->framesNum);
}

void BattleAnimationModel::toAttack() {
    if (attack_ && row_->attack)
        attack_->runAction(plat::Animate::create({partFrames(framePrefix(*row_->attack), row_->attack->framesNum),
                                                  AnimationFrameRate * row_->attack->framesNum}));
    if (fire_ && row_->attackEffect) {
        const int n = row_->attackEffect->framesNum;
        // A shot still playing is stopped first, otherwise its final Hide would blank the new one
        // midway.
        fire_->stopAllActions();
        fire_->runAction(plat::Sequence::create(
            {plat::Show::create(),
             plat::Animate::create({partFrames(framePrefix(*row_->attackEffect), n), AnimationFrameRate * n}),
             plat::Hide::create()}));
    }
}

void BattleAnimationModel::beAttack(int64_t loss) {
    flash(0.2);
    // The number is placed from the anchor: (0.5, 0.5) gives (-100, 25), and (0, 0) gives (60,
    // 145).
    showLoss(loss, {(0.5f - anchor_.x) * 320 - 100, 25 + (0.5f - anchor_.y) * 240}, 0.3);
}

void BattleAnimationModel::toDead() {
    for (plat::Sprite* s : {move_, move1_, fire_, attack_, moveEffect_, shadow_, body_})
        if (s) s->setVisible(false);
    // The bar's nodes are removed, not hidden, so the pointers to them are cleared at the same
    // time.
    for (plat::Node* n : barParts_) n->removeFromParent();
    barParts_.clear();
    red_ = nullptr;
    hasBar_ = false;
    if (cate_ == TT::Cavalry && crater_) {
        crater_->setVisible(true);
        // The node outlives its hidden layers by 1.3 seconds, just as long as the crater takes to
        // fade. Aircraft go at once, and the rest after one second.
        runAction(plat::Sequence::create({plat::DelayTime::create(1.3), plat::RemoveSelf::create()}));
        crater_->runAction(plat::FadeTo::create(1.3, 0));
    } else if (cate_ == TT::Ranged) {
        runAction(plat::RemoveSelf::create());
    } else {
        runAction(plat::Sequence::create({plat::DelayTime::create(1.0), plat::RemoveSelf::create()}));
    }
}

}  // namespace varo
