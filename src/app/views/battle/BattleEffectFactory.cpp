/*
 * Plays the battle's one-shot armature effects. Every public function picks a name, a movement and
 * a placement and hands them to make, which loads the armature, places it, starts it and arranges
 * its removal. Nothing is kept here between calls: the parent owns the running effect, so removing
 * the parent ends it as well.
 */
#include "app/views/battle/BattleEffectFactory.h"

#include "app/Mgr.h"
#include "app/models/battle/BattleBlockItf.h"
#include "app/models/battle/RoundMgr.h"
#include "app/views/battle/BattleDefine.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"

namespace varo::BattleEffectFactory {

namespace {

// Where an effect goes on its parent; without a position the armature keeps the one it was created
// with.
struct Placement {
    int z = 0;
    plat::Vec2 anchor{0.5f, 0.5f};
    std::optional<plat::Vec2> position;
    float scale = 1;
};

// Made, told to go when its movement completes, placed and played when the
// parent is still there.
plat::Armature::Ptr make(plat::Node* parent, const std::string& name, const std::string& movement, const Placement& p,
                         bool hideFirst = false) {
    // The armature's data has to be registered before create can find it by name.
    plat::ArmatureDataManager::shared().addArmatureFileInfo(name + ".json");
    auto armature = plat::Armature::create(name);
    armature->getAnimation().setMovementEventCallFunc(
        [hideFirst](plat::Armature& a, plat::MovementEventType type, const std::string&) {
            // Only completion removes the effect, so a movement that loops would stay on the
            // parent. An armature already taken off its parent is left alone.
            if (type != plat::MovementEventType::Complete || !a.getParent()) return;
            if (hideFirst) a.setVisible(false);
            a.removeFromParent();
        });
    // Without a parent the armature is returned unplaced and unplayed, so callers can still use
    // the result.
    if (!parent) return armature;
    armature->setAnchorPoint(p.anchor);
    if (p.position) armature->setPosition(*p.position);
    armature->setScale(p.scale);
    armature->getAnimation().play(movement);
    parent->addChild(armature, p.z);
    return armature;
}

}  // namespace

void createBattleBeginEffect(plat::Node* parent) {
    const auto& t = BattleDefine::tables();
    make(parent, "VS", "Animation1", {10, {0.5f, 0.5f}, plat::Vec2{t.W / 2, t.H / 2}, 0.8f});
    BattleTrace::note("VS");
}

void createHongzhajiEffect(plat::Node* parent, plat::Vec2 offset, const std::string& direction) {
    auto a = make(parent, "hongzhaji" + direction, "attack", {200, {0.5f, 0.5f}, offset, 1}, true);
    const auto& ids = mgr<RoundMgr>().getCurAttackFeijiID();
    // One bone per aircraft, three at the most: two ids fill shadow1 and shadow2 and leave shadow3
    // as drawn. A bone the armature lacks is skipped.
    for (size_t k = 0; k < ids.size() && k < 3; ++k)
        if (plat::Bone* bone = a->getBone("shadow" + std::to_string(k + 1))) {
            // The picture is added as display 1, so the bone must be switched to that index before
            // it shows.
            bone->addDisplay({"#" + std::to_string(ids[k]) + "_shadow.png", {60, 40}}, 1);
            bone->changeDisplayWithIndex(1, true);
        }
}

// Anchor and offset are mirrored between the sides. The effect is drawn at 0.8 of the block's
// scale, so 0.7 becomes 0.56.
void createFeijiDeadEffect(plat::Node* parent, float scale, int64_t side) {
    const bool atk = side == 0;
    make(parent, "feijisiwangbaozha", "Animation1",
         {200, atk ? plat::Vec2{0, 0} : plat::Vec2{1, 1}, atk ? plat::Vec2{160, 120} : plat::Vec2{-160, -120},
          scale * 0.8f});
}

void createTankCheZheEffect(plat::Node* parent, plat::Vec2 position, const std::string& direction, float scale,
                            plat::Vec2 anchor) {
    // Any direction other than _down takes the second movement.
    make(parent, "Fxchezhe", direction == "_down" ? "Fxchezhe_CX" : "Fxchezhe_CS", {200, anchor, position, scale});
}

void createTaiTanZouLuEffect(plat::Node* parent) {
    make(parent, "taitanzoulu", "Animation1", {10, {0.5f, 0.5f}, std::nullopt, 1});
}

void createTankMoveEffect(plat::Node* parent, const std::string& direction) {
    // Any direction other than _up counts as down, for the movement and the offset alike.
    const bool up = direction == "_up";
    make(parent, "tankepiguyanchen", up ? "yanchenchaoshang" : "yanchenchaoxia",
         {10, {0.5f, 0.5f}, up ? plat::Vec2{-10, -10} : plat::Vec2{10, 10}, 0.8f});
}

void createTankBattleEffect(plat::Node* parent, float scale) {
    make(parent, "houzuoliyancheng", "Animation1", {0, {0.5f, 0.5f}, std::nullopt, scale});
}

void createCommonTroopAttackEffect(plat::Node* parent, int z, const std::string& armature,
                                   const std::string& animation) {
    // An empty animation name falls back to the same movement as the default argument.
    make(parent, armature, animation.empty() ? "Animation1" : animation, {z, {0.5f, 0.5f}, std::nullopt, 1});
}

}  // namespace varo::BattleEffectFactory
