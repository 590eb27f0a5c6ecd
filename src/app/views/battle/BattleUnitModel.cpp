/*
 * Holds what the unit models share: loading a sheet, the health bar, the highlight flash and the
 * damage number. A model calls addBar once while it is set up and showLoss at each hit; the bar
 * pointers are plain, so a model that removes its bar early must also reset hasBar_ and red_.
 */
#include "app/views/battle/BattleUnitModel.h"

#include <algorithm>

#include "app/controllers/NodeActions.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/gViewEvent.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {

namespace {
constexpr float kUnitBarFull = 40;
constexpr int kDamageZ = 200;
}  // namespace

// With twoDigits the number follows the prefix directly, as in "x00.png", with no underscore
// between.
std::vector<std::string> partFrames(const std::string& prefix, int count, bool twoDigits) {
    return plat::numberedFrames(prefix + (twoDigits ? "%02d.png" : "_%03d.png"), 0, count);
}

void BattleUnitModel::loadSheet(const std::string& ownName, const std::string& sheet) {
    auto& frames = plat::SpriteFrameCache::shared();
    if (!frames.isSheetLoaded(sheet + ".plist")) frames.addSpriteFramesWithFile(sheet + ".plist");
    // Sent even when the sheet was loaded before, so the listener hears of each model that uses
    // it.
    gViewEvent().dispatchEvent(ViewEvents::BattleAddTpResource{ownName});
}

void BattleUnitModel::addBar(plat::Node& holder, float x, float y, int z) {
    auto back = plat::Sprite::create("#hp_backGround.png", {44, 8});
    back->setPosition(x, y);
    holder.addChild(back, z);
    // The sprite is 1 wide and anchored at its left edge, so its scale is its width, and it
    // shrinks towards the left.
    auto red = plat::Sprite::create("#hp_red.png", {1, 6});
    red->setAnchorPoint({0, 0.5f});
    red->setPosition(x - 20, y);
    // A block of a row too small to split has a maximum of 0: an empty bar.
    barTarget_ = maxHp_ > 0 ? kUnitBarFull : 0.0f;
    red->setScaleX(barTarget_);
    holder.addChild(red, z + 1);
    auto split = plat::Sprite::create("#hp_split.png", {44, 8});
    split->setPosition(x, y);
    holder.addChild(split, z + 2);
    red_ = red.get();
    barParts_ = {back.get(), red.get(), split.get()};
    hasBar_ = true;
}

void BattleUnitModel::flash(double time) {
    for (auto& [sprite, frame] : flashList_) functionCommon::addHighLightSprite(*sprite, "#" + frame, time);
}

// A hit that lands while a number is still up lowers the bar but leaves the number as it is. With
// a maximum of 3000, a loss of 600 leaves 2400 and a bar scale of 32.
void BattleUnitModel::showLoss(int64_t loss, plat::Vec2 at, double step) {
    if (!hasBar_ || loss == 0) return;
    if (!damage_) {
        auto label = plat::Label::createWithBMFont("redfont.fnt", "-" + std::to_string(loss));
        label->setAnchorPoint({0.5f, 0.5f});
        label->setScale(0.75f);
        label->setPosition(at);
        addChild(label, kDamageZ);
        damage_ = label.get();
        label->runAction(plat::Sequence::create(
            {plat::FadeTo::create(step, 255), plat::MoveBy::create(step, {0, 20}), plat::FadeTo::create(step, 0),
             plat::CallFunc::create([this] { damage_ = nullptr; }), plat::RemoveSelf::create()}));
    }
    leftCount_ = std::max<int64_t>(0, leftCount_ - loss);
    barTarget_ = maxHp_ > 0 ? float(double(leftCount_) / double(maxHp_)) * kUnitBarFull : 0.0f;
    if (red_) {
        // Stops a move still running from an earlier hit, which would otherwise pull the scale to
        // its old target.
        red_->stopAllActions();
        red_->runAction(plat::ScaleTo::create(0.5, barTarget_, 1));
    }
}

}  // namespace varo
