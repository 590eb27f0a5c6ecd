/*
 * Plays the rounds prepared by FightMgr, step by step, on the blocks the view has added.
 * HandleARoundData takes the next step, fits its losses to the blocks, lets the ground slide if
 * needed and sends the actions to the blocks. The lead action of a step carries the duty to go on,
 * and the way back is nextStepAfter or blockDeadAfter. When no round is left, control returns to
 * FightMgr::exitBattleScene. Refresh ends all of this by moving generation_ on.
 */
#include "app/models/battle/RoundMgr.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/constant/BattleRecordKinds.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/models/battle/FightMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
namespace TT = WholeDefine::TroopType;
namespace AC = BattleActionClass;
constexpr int kGroundTag = 100;
constexpr double kStartDelay = 4.0;
constexpr double kVanishedDelay = 1.0;

bool isFiveCate(int64_t c) {
    return c == TT::Infantry || c == TT::Cavalry || c == TT::Ranged || c == TT::Trap || c == TT::TaiTan;
}
}  // namespace

// Each delayed call goes through here, so that it is dropped both when pending_ is cleared and
// when the generation has changed since it was scheduled.
void RoundMgr::after_(double delay, std::function<void()> fn) {
    const uint64_t gen = generation_;
    pending_ += plat::sharedScheduler().performWithDelay(
        [this, gen, fn = std::move(fn)] {
            if (gen == generation_) fn();
        },
        delay);
}

// Round 0 with action 1 and an empty record makes the first HandleARoundData open round 1.
void RoundMgr::Start() {
    allRoundData = mgr<FightMgr>().GetCustomRoundData();
    curRoundNum = 0;
    curRoundRecord.clear();
    curRoundActionNum = 1;
    after_(kStartDelay, [this] { HandleARoundData(); });
}

void RoundMgr::Refresh() {
    ++generation_;
    pending_.clear();
    allRoundData.clear();
    curRoundNum = 0;
    curRoundRecord.clear();
    curRoundActionNum = 1;
    for (auto* list : {&atkBlock, &defBlock}) {
        // The list is emptied before the blocks are removed, so anything Remove sets off finds no
        // block there.
        const auto blocks = std::move(*list);
        list->clear();
        for (const auto& b : blocks) b->Remove();
    }
    curRoundActionCate.clear();
    curAttackFeijiID.clear();
    isNeedMoveToGroundTroop = false;
}

void RoundMgr::AddAtkBlock(const std::vector<BattleBlockPtr>& blocks) {
    atkBlock.insert(atkBlock.end(), blocks.begin(), blocks.end());
}
void RoundMgr::AddDefBlock(const std::vector<BattleBlockPtr>& blocks) {
    defBlock.insert(defBlock.end(), blocks.begin(), blocks.end());
}

void RoundMgr::nextStepAfter(double delay) {
    after_(delay, [this] { HandleARoundData(); });
}

// The pointer is used as an identity and not followed: blockDead compares it with the listed
// blocks and does nothing if none matches.
void RoundMgr::blockDeadAfter(const BattleBlockItf* block, double delay, bool nextStep) {
    after_(delay, [this, block, nextStep] {
        blockDead(block);
        if (nextStep) HandleARoundData();
    });
}

void RoundMgr::HandleARoundData() {
    // Both counters start at 1, so after a round of two steps the number is 3 and the next round
    // is opened.
    if (curRoundActionNum > curRoundRecord.size()) {
        ++curRoundNum;
        // Past the last round the record stays empty, which ends the replay of this record below.
        curRoundRecord = curRoundNum <= allRoundData.size() ? allRoundData[curRoundNum - 1] : std::vector<Step>{};
        curRoundActionNum = 1;
        if (curRoundRecord.empty()) {
            // Nothing may call this record's end twice.
            ++generation_;
            pending_.clear();
            mgr<FightMgr>().exitBattleScene(false, false);
            return;
        }
    }
    // A copy, because the losses are rewritten for display.
    Step step = curRoundRecord[curRoundActionNum - 1];
    ResetARoundData(step, curRoundActionCate);
    // Counted before the step is played, so a call back during the play already finds the
    // following step.
    ++curRoundActionNum;
    ActionPrepare_(step);
}

// Turns troop losses into losses per block and notes the categories under siege, which hitBack_
// reads. A troop on three blocks that loses 100 shows 34 on each, rounded up and at least 1.
// Losses of troops without a block are pooled by category and passed to the troops that have one.
void RoundMgr::ResetARoundData(Step& step, std::vector<int64_t>& siegeTargetCates) {
    siegeTargetCates.clear();
    for (const auto& a : step)
        if (a.actionCate == ActionCate::A_Siege)
            if (auto c = BlockStanceRule::GetArmyCate(a.targetTroopID)) siegeTargetCates.push_back(*c);
    const FightMgr& fight = mgr<FightMgr>();
    std::map<int64_t, int64_t> hidden;
    for (auto& a : step) {
        if (!AC::isLoss(a.actionCate)) continue;
        const int n = fight.GetTroopBlockNum(a.troopID, a.armyCate);
        if (n == 2 || n == 3) {
            a.value = std::max<int64_t>(1, int64_t(std::ceil(double(a.value) / n)));
        } else if (n == 0) {
            if (auto c = BlockStanceRule::GetArmyCate(a.troopID); c && isFiveCate(*c)) hidden[*c] += a.value;
        }
    }
    // A second pass, since a hidden troop's loss may stand behind that of a visible one. Each
    // single block takes a third: a pool of 10 adds 3, and a pool of 2 is lifted to 3 and adds 1,
    // so a small loss still shows.
    for (auto& a : step) {
        if (!AC::isLoss(a.actionCate) || fight.GetTroopBlockNum(a.troopID, a.armyCate) != 1) continue;
        const auto c = BlockStanceRule::GetArmyCate(a.troopID);
        if (!c || !isFiveCate(*c)) continue;
        int64_t h = hidden[*c];
        if (h > 0 && h < 3) h = 3;
        a.value += h / 3;
    }
}

// Decides from the lead action alone whether the ground slides before the step runs. That needs a
// city defence in the battle, a target with a category and a striking action; otherwise the step
// runs at once.
void RoundMgr::ActionPrepare_(const Step& step) {
    curAttackFeijiID.clear();
    if (step.empty()) {
        prepareRunAction(step);
        return;
    }
    const BattleAction& a = step.front();
    const auto target = BlockStanceRule::GetArmyCate(a.targetTroopID);
    const auto& stance = mgr<BlockStanceRule>();
    BattleGroundItf* ground = nullptr;
    if (plat::Node* layer = mgr<FightMgr>().getBattleLayer())
        ground = dynamic_cast<BattleGroundItf*>(layer->getChildByTag(kGroundTag));
    // Without a ground the step is run directly, so the replay goes on in either case.
    auto slide = [&](int64_t cate) {
        if (ground)
            ground->BattleGroundMove(cate, step);
        else
            prepareRunAction(step);
    };
    if (!stance.isHaveCityDefense().first || !target) {
        prepareRunAction(step);
        return;
    }
    const bool striking = AC::isStriking(a.actionCate);
    if (a.armyCate != 0) {
        const auto own = BlockStanceRule::GetArmyCate(a.troopID);
        if (!striking || stance.isOnlyHaveCityDefense()) {
            prepareRunAction(step);
        } else if (own == TT::Trap) {
            // A strike by the city defences in round 1 leaves a note that the ground has to move
            // again for the next strike of a defending troop; that strike uses the note up.
            if (curRoundNum == 1) isNeedMoveToGroundTroop = true;
            slide(TT::Trap);
        } else if (isNeedMoveToGroundTroop) {
            isNeedMoveToGroundTroop = false;
            slide(own.value_or(TT::Infantry));
        } else {
            prepareRunAction(step);
        }
        return;
    }
    if (striking)
        slide(*target);
    else
        prepareRunAction(step);
}

// Only the first action gets nextStep, so a step asks for its successor once. If the lead troop
// has no living block, the second action takes over the attackOnce flag, while going on stays with
// the first.
void RoundMgr::prepareRunAction(const Step& step) {
    bool leadMissing = false;
    for (size_t i = 0; i < step.size(); ++i) {
        if (i == 0) {
            leadMissing = GetAtkSingleBlockByIDAndArmyCate(step[0].troopID, step[0].armyCate).empty();
            RunAction_(step[0], true, true);
        } else if (i == 1 && leadMissing) {
            RunAction_(step[1], false, true);
        } else {
            RunAction_(step[i], false, false);
        }
    }
    // An empty step still goes on (a record can end on one).
    if (step.empty()) nextStepAfter(kVanishedDelay);
}

// Infantry, cavalry and titans answer a siege; ranged troops and city defences do not.
bool RoundMgr::hitBack_() const {
    return std::any_of(curRoundActionCate.begin(), curRoundActionCate.end(),
                       [](int64_t c) { return c == TT::Infantry || c == TT::Cavalry || c == TT::TaiTan; });
}

void RoundMgr::RunAction_(const BattleAction& action, bool nextStep, bool attackOnce) {
    const auto blocks = GetAtkSingleBlockByIDAndArmyCate(action.troopID, action.armyCate);
    const bool handled =
        AC::isAttack(action.actionCate) || AC::isLoss(action.actionCate) || AC::isDeath(action.actionCate);
    if (blocks.empty() || !handled) {
        // The replay never stalls: a lead troop without a living block, or
        // of a kind no block plays, goes on after a second.
        if (nextStep) {
            if (!handled)
                plat::logWarnf("RoundMgr: the action kind {} of troop {} is not shown", action.actionCate,
                               action.troopID);
            after_(kVanishedDelay, [this] { HandleARoundData(); });
        }
        return;
    }
    // All living blocks of the troop act, but the flags go to the first one. Otherwise a troop on
    // three blocks would call for the next step three times.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const bool first = i == 0;
        const auto& b = blocks[i];
        if (AC::isAttack(action.actionCate)) {
            if (b->GetCate() == TT::Ranged) curAttackFeijiID.push_back(action.troopID);
            b->ToAttack(first && nextStep, first && attackOnce, first && hitBack_());
        } else if (AC::isLoss(action.actionCate)) {
            // Each block gets the full value, as ResetARoundData has already divided it.
            b->ToBlood(action.value, first && nextStep);
        } else {
            b->ToDead(first && nextStep);
        }
    }
}

// Serves either side despite its name. The result is a separate list, so a block that leaves
// atkBlock or defBlock during the play does not disturb the caller's loop.
std::vector<BattleBlockPtr> RoundMgr::GetAtkSingleBlockByIDAndArmyCate(int64_t troopID, int64_t side) const {
    std::vector<BattleBlockPtr> out;
    for (const auto& b : side == 0 ? atkBlock : defBlock)
        if (b->GetID() == troopID && !b->GetBlockIsDead()) out.push_back(b);
    return out;
}

void RoundMgr::blockDead(const BattleBlockItf* block) {
    for (auto* list : {&atkBlock, &defBlock}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const BattleBlockPtr& b) { return b.get() == block; });
        if (it == list->end()) continue;
        // Held here so that the block outlives its place in the list until Remove has run.
        BattleBlockPtr b = *it;
        list->erase(it);
        b->Remove();
        return;
    }
}

namespace {
const ManagerRegistration<RoundMgr> VARO_UNIQUE_NAME(registration){"RoundMgr"};
}  // namespace

}  // namespace varo
