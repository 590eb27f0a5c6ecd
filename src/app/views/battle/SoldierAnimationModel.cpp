/*
 * Draws infantry and titans from the frames of one sheet per model and direction. init resolves
 * the model id and its table row, and the other methods build their frame names from these.
 * Walking and dying play on the body sprite itself, while an attack hides it behind a temporary
 * sprite.
 */
#include "app/views/battle/SoldierAnimationModel.h"

#include "app/constant/whole/Troops.h"
#include "app/views/battle/BattleDefine.h"
#include "app/views/battle/BattleEffectFactory.h"
#include "platform/engine/Action.h"

namespace varo {

namespace {
using BattleDefine::AnimationFrameRate;
constexpr int kWalkTag = 1;
}  // namespace

std::shared_ptr<SoldierAnimationModel> SoldierAnimationModel::create(int64_t troopID, int64_t side, int64_t maxHp,
                                                                     bool withBar, float ax, float ay) {
    // The fields are set before init runs, because init already needs side, direction, anchor and
    // maximum for the sheet name, the sprites and the bar.
    return plat::makeNode<SoldierAnimationModel>(plat::beforeInit([&](SoldierAnimationModel& m) {
                                                     m.side_ = side;
                                                     m.dir_ = side == 0 ? "_up" : "_down";
                                                     m.maxHp_ = m.leftCount_ = maxHp;
                                                     m.anchor_ = {ax, ay};
                                                 }),
                                                 troopID, withBar);
}

// Model 83000 on side 0 walks with "83000_move_up_000.png" and on.
std::vector<std::string> SoldierAnimationModel::frames(const TroopModelDefine::Part& p) const {
    return partFrames(std::to_string(modelID_) + p.nameSuffix + dir_, p.framesNum);
}

void SoldierAnimationModel::init(int64_t troopID, bool withBar) {
    const bool titanTroop = troopID >= 24000 && troopID <= 24100;
    modelID_ = TroopModelDefine::modelIdFor(
        troopID, true, titanTroop ? std::optional<int64_t>(WholeDefine::TroopType::TaiTan) : std::nullopt);
    titan_ = modelID_ == TroopModelDefine::kTitan;
    // The row needs a move part, since the body is created from its first frame without a check;
    // the soldier rows have one.
    row_ = TroopModelDefine::find(modelID_);
    const std::string own = std::to_string(modelID_) + dir_;
    loadSheet(own, own);
    auto shadow = plat::Sprite::create("#270_shadow.png", {40, 16});
    if (!titan_) {
        shadow->setScale(1.8f);
        shadow->setPosition(0, side_ == 0 ? 55 : 45);
    }
    addChild(shadow, 0);
    shadow_ = shadow.get();
    if (titan_) BattleEffectFactory::createTaiTanZouLuEffect(this);
    auto body = plat::Sprite::create("#" + frames(*row_->move).front(), {40, 60});
    body->setAnchorPoint(anchor_);
    addChild(body, 9);
    body_ = body.get();
    flashList_.emplace_back(body_, body_->getSpriteFrameName());
    if (withBar) {
        // A node of its own lets toDead take away the whole bar in one call.
        auto layer = plat::Node::create();
        addChild(layer, 100);
        barLayer_ = layer.get();
        addBar(*layer, 0, 70, 100);
    }
    setScale(0.9f);
}

void SoldierAnimationModel::toMove() {
    if (!body_) return;
    // Without this, a second call would leave two walks running on the same sprite.
    body_->stopAllActions();
    auto walk = plat::RepeatForever::create(plat::Animate::create({frames(*row_->move), 0.1}));
    walk->setTag(kWalkTag);
    body_->runAction(walk);
}

void SoldierAnimationModel::toAttack() {
    if (!body_ || !row_->attack) return;
    const int n = row_->attack->framesNum;
    // The body is hidden while the shot sprite stands in for it, and its walk goes on unseen. The
    // callback shows it again just before the shot removes itself.
    body_->setVisible(false);
    auto shot = plat::Sprite::create("#" + frames(*row_->attack).front(), {40, 60});
    shot->setAnchorPoint(anchor_);
    addChild(shot, 9);
    plat::Sprite* body = body_;
    shot->runAction(plat::Sequence::create({plat::Animate::create({frames(*row_->attack), AnimationFrameRate * n / 2}),
                                            plat::CallFunc::create([body] { body->setVisible(true); }),
                                            plat::RemoveSelf::create()}));
    if (row_->attackEffect) {
        const int f = row_->attackEffect->framesNum;
        auto fire = plat::Sprite::create("#" + frames(*row_->attackEffect).front(), {30, 30});
        fire->setAnchorPoint(anchor_);
        // A titan's fire is drawn behind the shot at z 9, a soldier's in front of it.
        addChild(fire, titan_ ? 8 : 20);
        fire->runAction(
            plat::Sequence::create({plat::Animate::create({frames(*row_->attackEffect), AnimationFrameRate * f / 2}),
                                    plat::RemoveSelf::create()}));
    }
}

void SoldierAnimationModel::beAttack(int64_t loss) {
    flash(0.1);
    const float h = BattleDefine::tables().H;
    // A centred anchor puts the number at (-50, 25). Other anchors shift it with the drawn body:
    // an x anchor of 0.25 adds 160, giving 110.
    showLoss(loss, {-50 + (0.5f - anchor_.x) * 640, 25 + (0.5f - anchor_.y) * h / 2}, 0.5);
}

// Shadow and bar go at once, and resetting hasBar_ and red_ makes a later showLoss return before
// it touches the removed bar. The model removes itself after 0.6 seconds, when the body's move
// ends.
void SoldierAnimationModel::toDead() {
    if (!body_) return;
    body_->stopAllActions();
    if (shadow_) shadow_->removeFromParent();
    shadow_ = nullptr;
    if (barLayer_) barLayer_->removeFromParent();
    barLayer_ = nullptr;
    red_ = nullptr;
    hasBar_ = false;
    // The body slides the way its side's ground scrolls: down and left for side 0, up and right
    // for side 1.
    const float s = side_ == 0 ? -1.0f : 1.0f;
    if (row_->dead)
        body_->runAction(plat::Animate::create({frames(*row_->dead), AnimationFrameRate * row_->dead->framesNum}));
    runAction(plat::Sequence::create({plat::DelayTime::create(0.6), plat::RemoveSelf::create()}));
    body_->runAction(plat::MoveBy::create(0.6, {50 * s, 39 * s}));
}

}  // namespace varo
