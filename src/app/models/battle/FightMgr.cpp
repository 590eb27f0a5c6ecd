/*
 * Takes a battle the server computed, checks it, and turns one record at a time into the blocks,
 * steps and winner that the battle view and RoundMgr read. A pushed battle enters through
 * InitArmyData, a campaign one through beforeFight and InitArmyData_PVE; both roads meet in
 * takeBattle_ and enterBattleScene_. When a record has been played, RoundMgr calls
 * exitBattleScene, which either reads the next record or leads to End_. Pending callbacks hold the
 * counter they were made under, generation_ for a battle and road_ for a campaign approach, and
 * stop once it has moved on.
 */
#include "app/models/battle/FightMgr.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/BattleRecordKinds.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/models/battle/RoundMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/resmgr/ResLoadMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
namespace TT = WholeDefine::TroopType;
namespace AC = BattleActionClass;

// A local static is built on first use, so views can be installed during load whatever the order
// in which files are initialised.
FightMgr::Views& views() {
    static FightMgr::Views v;
    return v;
}

constexpr int kBattleZ = 1024;
const std::vector<std::string> kBattleGroup = {"battle"};

// A row's category for the blocks: 24000 is the titan, else the troop table's.
std::optional<int64_t> rowCate(int64_t troopID) {
    if (troopID == 24000) return TT::TaiTan;
    return BarracksLogic::GetTroopInhibitInfo(troopID).Cate;
}

bool knownTroop(int64_t troopID) {
    return (troopID >= 24000 && troopID <= 24100) || BarracksLogic::GetTroopInhibitInfo(troopID).Cate.has_value();
}

// A troop without a power in the table counts as 0 and sorts last. The product is taken in double,
// so a large count cannot overflow an integer.
double strength(const BattleArmyRow& r) { return TroopLT::GetPower(r.troopID).value_or(0) * double(r.count); }

// Every sum the replay makes (the sides' totals, a category's hidden rows,
// a step's merged actions, the losses a round spreads) adds counts or
// values of the battle: when all of them together fit, each sum does.
bool sumsFit(const Battle& battle) {
    // Both sums run over all records together. Values are added by magnitude, so 5 and -7 count as
    // 12 and a later partial sum cannot exceed what was checked; INT64_MIN is refused because it
    // has no positive counterpart.
    int64_t counts = 0, values = 0;
    for (const auto& record : battle.records)
        for (const auto& entry : record.BattleRecordList) {
            for (const auto& row : entry.armyDataList)
                if (row.count > 0 && !plat::addChecked(counts, row.count)) return false;
            for (const auto& part : entry.roundData)
                for (const auto& a : part.recordList)
                    if (a.value == INT64_MIN || !plat::addChecked(values, a.value < 0 ? -a.value : a.value))
                        return false;
        }
    return true;
}
}  // namespace

static FightMgr::CampaignResultView& campaignResultView() {
    static FightMgr::CampaignResultView v;
    return v;
}

void FightMgr::installViews(Views v) { views() = std::move(v); }
void FightMgr::installCampaignResultView(CampaignResultView view) { campaignResultView() = std::move(view); }

// Starts a new road: the moved-on road_ makes the callbacks of an earlier one stale. The view
// opens from goFight_, which is called both here when the textures are in and by InitArmyData_PVE
// when the result is in, in either order.
void FightMgr::beforeFight(std::function<void()> covered) {
    isFailed_ = false;
    loadFinish_ = false;
    onRoad_ = true;
    const uint64_t road = ++road_;
    auto behindTheClouds = [this, road, covered = std::move(covered)] {
        // Runs before the road check, so the caller's screen is cleared even when a newer road has
        // taken over meanwhile.
        if (covered) covered();
        if (road != road_) return;
        // Refused before the clouds closed: nothing to load for.
        if (isFailed_) {
            goFight_();
            return;
        }
        mgr<ResLoadMgr>().setTexture(kBattleGroup, [this, road] {
            if (road != road_) return;
            loadFinish_ = true;
            goFight_();
        });
    };
    if (views().showCloud)
        views().showCloud(std::move(behindTheClouds));
    else
        behindTheClouds();
}

// If the textures are still loading, only the flag is set here, and the load's own callback
// reaches goFight_, which then drops the road.
void FightMgr::PVEBattleFailed() {
    mgr<ResLoadMgr>().unloadTexture(kBattleGroup);
    isFailed_ = true;
    // Textures already in: nothing more will report, so the reset is now.
    if (loadFinish_) {
        // Cleared first, so goFight_ does not unload the group a second time.
        loadFinish_ = false;
        goFight_();
    }
}

// Meeting point of the two halves of a campaign start. The call that comes first finds the battle
// or the textures missing and returns; the second one opens the view.
void FightMgr::goFight_() {
    if (isFailed_) {
        // A load that ran on past the refusal leaves nothing behind.
        if (loadFinish_) mgr<ResLoadMgr>().unloadTexture(kBattleGroup);
        onRoad_ = false;
        Refresh();
        return;
    }
    // The BattleLayer test keeps a repeated call from opening a second view over the first.
    if (!battle_ || !pveData_ || !loadFinish_ || BattleLayer) return;
    onRoad_ = false;
    // The layer goes into the scene before the clouds open, so the old screen is not uncovered in
    // between.
    enterBattleScene_();
    if (views().hideCloud) views().hideCloud();
}

bool FightMgr::InitArmyData_PVE(const Battle& battle, PVECmd::ZoneBattleResult result) {
    if (battle_) return InitArmyData(battle);  // refused and logged there
    if (!onRoad_) {
        // A result without the campaign's road (no clouds asked for): it
        // loads its textures with the loading screen like a pushed battle.
        pveData_ = std::move(result);
        // pveData_ is already set at this point, so it is in place whenever the load opens the
        // view. On refusal it is taken back, since prepearBackToMainScene_ and End_ treat a battle
        // with pveData_ as a campaign battle.
        if (InitArmyData(battle)) return true;
        pveData_.reset();
        return false;
    }
    if (!takeBattle_(battle)) {
        // The clouds must not stay over a battle that will never show.
        onRoad_ = false;
        // Makes a texture load still under way end without effect, as its callback compares this
        // number.
        ++road_;
        mgr<ResLoadMgr>().unloadTexture(kBattleGroup);
        Refresh();
        if (views().hideCloud) views().hideCloud();
        return false;
    }
    pveData_ = std::move(result);
    // Opens the view now if the textures are in; otherwise the load callback of beforeFight does
    // it.
    goFight_();
    return true;
}
const FightMgr::Views& FightMgr::installedViews() { return views(); }

bool FightMgr::InitArmyData(const Battle& battle) {
    if (!takeBattle_(battle)) return false;
    // Read after takeBattle_, which moves the generation on; a number taken earlier would make
    // both callbacks below stale from the start.
    const uint64_t gen = generation_;
    auto& loader = mgr<ResLoadMgr>();
    loader.setTexture(
        kBattleGroup,
        [this, gen] {
            if (gen == generation_ && battle_ && !BattleLayer) enterBattleScene_();
        },
        [gen, this](int loaded, int total) {
            // A total of 0 would divide by zero in the percentage. With 3 of 12 files loaded the
            // screen shows 3 * 100 / 12 = 25.
            if (gen != generation_ || total <= 0 || !views().showLoading) return;
            views().showLoading(loaded * 100 / total);
        });
    return true;
}

// All checks come before the first assignment, so a refused battle leaves the model as it was.
bool FightMgr::takeBattle_(const Battle& battle) {
    if (battle_) {
        plat::logWarnf("FightMgr: a battle is already {}; the new one is not shown",
                       fightViewRunning ? "on screen" : "loading");
        return false;
    }
    for (const auto& record : battle.records)
        for (const auto& entry : record.BattleRecordList)
            for (const auto& row : entry.armyDataList)
                if (row.count > 0 && !knownTroop(row.troopID)) {
                    plat::logWarnf("FightMgr: the battle names the unknown troop {}; it is not shown", row.troopID);
                    return false;
                }
    if (!sumsFit(battle)) {
        plat::logWarn("FightMgr: the battle's counts add up beyond 64 bits; it is not shown");
        return false;
    }
    battle_ = battle;
    // A newer-form battle without records is one empty record.
    if (battle_->records.empty()) battle_->records.emplace_back();
    ++generation_;
    // The older form gets 0, so exitBattleScene finds no further record (1 < 0 is false) and
    // closes after the first. A newer battle of three records gets 3 and goes on while curRecord_
    // is 1 or 2.
    recordCount_ = battle.newerForm ? int(battle_->records.size()) : 0;
    curRecord_ = 1;
    computeTotals_();
    readCurrentRecord_();
    return true;
}

// Totals for the whole battle, taken once from the opening entries. If the attacker stands with
// 500 in each of three records and the defenders with 100, 200 and 300, the result is 500 against
// 600: the same attackers are not counted again, while each record's defenders are.
void FightMgr::computeTotals_() {
    totalAtkHP = totalDefHP = 0;
    for (size_t i = 0; i < battle_->records.size(); ++i)
        for (const auto& entry : battle_->records[i].BattleRecordList) {
            if (entry.battleCate != Battle_Rule::BattleRule_BattleBegin) continue;
            for (const auto& row : entry.armyDataList) {
                if (row.count <= 0) continue;
                if (row.armyCate == 0) {
                    // The older form counts its one record; the newer the first.
                    if (i == 0) totalAtkHP += row.count;
                } else {
                    totalDefHP += row.count;
                }
            }
        }
}

void FightMgr::readCurrentRecord_() {
    // curRecord_ counts from 1, the vector from 0.
    const size_t index = size_t(curRecord_ - 1);
    if (battle_ && index < battle_->records.size()) AllRoundData(battle_->records[index]);
}

// The readers append to these lists, so this must run before another record is read or the blocks
// and rounds of both would mix. A winArmy of -1 stands for no winner read yet.
void FightMgr::clearRecord_() {
    atkArmyList_.clear();
    defArmyList_.clear();
    atkArmyList__.clear();
    defArmyList__.clear();
    deadList.clear();
    allRound_final.clear();
    winArmy = -1;
}

void FightMgr::AllRoundData(const BattleRecordList& recordIn) {
    // Worked on as a copy, because deadArmyAttack_ rewrites the action lists while battle_ keeps
    // the record as it came.
    BattleRecordList record = recordIn;
    deadList.clear();
    for (auto& entry : record.BattleRecordList) {
        if (entry.battleCate == Battle_Rule::BattleRule_BattleBegin) {
            for (const auto& row : entry.armyDataList) {
                if (row.count <= 0) continue;
                (row.armyCate == 0 ? atkArmyList_ : defArmyList_).push_back(row);
            }
            // The blocks must be built before AllocationStance, which forms its groups from them.
            HandleArmyList_(atkArmyList_, 0);
            HandleArmyList_(defArmyList_, 1);
            auto& stance = mgr<BlockStanceRule>();
            stance.clean();
            stance.AllocationStance();
        } else if (entry.battleCate == Battle_Rule::BattleRule_BattleEnd) {
            winArmy = entry.winArmy;
        } else {
            // Dead troops are filtered before the rounds are cut, so their later actions do not
            // become steps. deadList lasts for the whole record: a death in one entry also
            // silences the troop in the entries after it.
            deadArmyAttack_(entry);
            cutRounds_(entry);
        }
    }
    HandleRoundDataThird_();
}

// Builds the blocks of one side, category by category in the order listed. Infantry, cavalry and
// ranged troops fill exactly three blocks each when present, whatever the number of rows; titans
// and city defences get one block per row. RoundMgr relies on these numbers when it spreads
// losses.
void FightMgr::HandleArmyList_(const std::vector<BattleArmyRow>& rows, int64_t side) {
    std::vector<int64_t> cates = {TT::Infantry, TT::Cavalry, TT::Ranged, TT::TaiTan};
    if (side != 0) cates.push_back(TT::Trap);
    auto& blocks = side == 0 ? atkArmyList__ : defArmyList__;
    for (int64_t cate : cates) {
        std::vector<BattleArmyRow> of;
        for (const auto& r : rows)
            if (rowCate(r.troopID) == cate) of.push_back(r);
        if (of.empty()) continue;
        if (cate == TT::TaiTan || cate == TT::Trap) {
            blocks.insert(blocks.end(), of.begin(), of.end());
            continue;
        }
        auto byStrength = [](const BattleArmyRow& a, const BattleArmyRow& b) { return strength(a) > strength(b); };
        if (of.size() == 1) {
            BattleArmyRow b = of[0];
            // One troop fills all three blocks: a count of 100 gives 33, 33 and 33, and the
            // remainder is left off the blocks.
            b.count = of[0].count / 3;
            blocks.insert(blocks.end(), 3, b);
        } else if (of.size() == 2) {
            // Of two troops the stronger takes the first and third block, each with its full
            // count. The sort is stable, so equal strength keeps the order of the record.
            std::stable_sort(of.begin(), of.end(), byStrength);
            blocks.push_back(of[0]);
            blocks.push_back(of[1]);
            blocks.push_back(of[0]);
        } else if (of.size() == 3) {
            blocks.insert(blocks.end(), of.begin(), of.end());
        } else {
            std::stable_sort(of.begin(), of.end(), byStrength);
            // From four troops on, the three strongest are shown and carry the rest. With 20
            // hidden they gain 6, 6 and 20 / 3 + 20 % 3 = 8, so no unit is lost. A hidden troop
            // has no block of its own, and GetTroopBlockNum gives 0 for it.
            int64_t hidden = 0;
            for (size_t i = 3; i < of.size(); ++i) hidden += of[i].count;
            for (int i = 0; i < 3; ++i) {
                BattleArmyRow b = of[size_t(i)];
                b.count += hidden / 3 + (i == 2 ? hidden % 3 : 0);
                blocks.push_back(b);
            }
        }
    }
}

// Drops attacks and losses of a troop that has already died on that side. The death is noted while
// walking the list, so what comes before it stays; other kinds of action are kept even afterwards.
void FightMgr::deadArmyAttack_(BattleRecordEntry& entry) {
    for (auto& part : entry.roundData) {
        std::vector<BattleAction> kept;
        for (const auto& a : part.recordList) {
            const auto key = std::make_pair(a.armyCate == 0 ? int64_t(0) : int64_t(1), a.troopID);
            const bool attackOrLoss = a.actionCate == ActionCate::A_Border || a.actionCate == ActionCate::A_Ranged ||
                                      a.actionCate == ActionCate::A_Siege || AC::isLoss(a.actionCate);
            if (attackOrLoss && deadList.count(key)) continue;
            if (AC::isDeath(a.actionCate)) deadList.insert(key);
            kept.push_back(a);
        }
        part.recordList = std::move(kept);
    }
}

// Cuts each battle part into steps that play together. An action flagged actionTogether keeps the
// step open for the next one: A (together), B, C becomes [A, B] and [C]. Moves are skipped
// together with their flag.
void FightMgr::cutRounds_(const BattleRecordEntry& entry) {
    for (const auto& part : entry.roundData) {
        if (part.battleCate != Battle_Rule::BattleRule_RoundBattle || part.recordList.empty()) continue;
        Round round;
        Step open;
        bool hasOpen = false;
        for (const auto& a : part.recordList) {
            if (AC::isMove(a.actionCate)) continue;
            open.push_back(a);
            hasOpen = true;
            if (!a.actionTogether) {
                round.push_back(std::move(open));
                // A moved-from vector has no guaranteed content, so it is emptied before it is
                // filled again.
                open.clear();
                hasOpen = false;
            }
        }
        // A last action that was still waiting for a partner closes the round as its own step.
        if (hasOpen) round.push_back(std::move(open));
        allRound_final.push_back(std::move(round));
    }
}

// Merges repeated actions of the same side, troop and kind within a step: losses of 40 and 60
// become one of 100. The first one keeps its place and its other fields, such as the target, which
// matters because RoundMgr lets the first action lead the step.
void FightMgr::HandleRoundDataThird_() {
    for (auto& round : allRound_final)
        for (auto& step : round) {
            Step merged;
            for (const auto& a : step) {
                auto same = std::find_if(merged.begin(), merged.end(), [&](const BattleAction& m) {
                    return m.armyCate == a.armyCate && m.troopID == a.troopID && m.actionCate == a.actionCate;
                });
                if (same == merged.end())
                    merged.push_back(a);
                else
                    same->value += a.value;
            }
            step = std::move(merged);
        }
}

// For infantry, cavalry and ranged troops with one row each: 3 for a troop alone in its category,
// 2 for the stronger of a pair, 1 for one of several shown, 0 for a hidden one.
int FightMgr::GetTroopBlockNum(int64_t troopID, int64_t side) const {
    const auto& blocks = side == 0 ? atkArmyList__ : defArmyList__;
    return int(
        std::count_if(blocks.begin(), blocks.end(), [&](const BattleArmyRow& b) { return b.troopID == troopID; }));
}

// Looks at the rows as received and not at the blocks, so it is also true for a troop that is
// hidden among the three strongest.
bool FightMgr::isArmyShow(int64_t side, int64_t troopID) const {
    const auto& rows = side == 0 ? atkArmyList_ : defArmyList_;
    return std::any_of(rows.begin(), rows.end(), [&](const BattleArmyRow& r) { return r.troopID == troopID; });
}

void FightMgr::enterBattleScene_() {
    if (views().stopLoading) views().stopLoading();
    if (!views().makeBattleLayer) {
        plat::logWarn("FightMgr: no battle view is installed; the battle ends");
        End_(false);
        return;
    }
    BattleLayer = views().makeBattleLayer();
    if (auto* scene = plat::Director::shared().getRunningScene(); scene && BattleLayer)
        scene->addChild(BattleLayer, kBattleZ);
    fightViewRunning = true;
}

// Leaving early goes before the remaining records: a skip in record 1 of 3 closes the battle,
// while a plain end there moves to record 2. willEndBattle_ keeps a second request from starting
// the closing again.
void FightMgr::exitBattleScene(bool isFromBackGround, bool isInitiativeExit) {
    if (!battle_) return;
    if ((isInitiativeExit || isFromBackGround) && !willEndBattle_) {
        prepearBackToMainScene_(isFromBackGround, isInitiativeExit);
    } else if (curRecord_ < recordCount_) {
        HaiYouShui_();
    } else if (!willEndBattle_) {
        prepearBackToMainScene_(false, false);
    }
}

// Moves on to the next record of the same battle, so generation_ stays. The old record and
// RoundMgr's pending steps are cleared before the new one is read, and the event goes out last so
// that listeners find the new blocks and rounds.
void FightMgr::HaiYouShui_() {
    clearRecord_();
    mgr<BlockStanceRule>().clean();
    mgr<RoundMgr>().Refresh();
    ++curRecord_;
    readCurrentRecord_();
    dispatchEvent(StartNewBattle{});
}

// Starts the closing in one of three ways: at once for a scene reload, through the result panel
// for a campaign battle, or after a short delay. The losing side's health display is told first;
// with no winner read, neither is.
void FightMgr::prepearBackToMainScene_(bool isFromBackGround, bool isInitiativeExit) {
    willEndBattle_ = true;
    if (winArmy == 1)
        gViewEvent().dispatchEvent(ViewEvents::BattleUpdateHpAtk{-1});
    else if (winArmy == 0)
        gViewEvent().dispatchEvent(ViewEvents::BattleUpdateHpDef{-1});
    if (isFromBackGround) {
        End_(true);
        return;
    }
    const uint64_t gen = generation_;
    if (pveData_ && campaignResultView()) {
        // The campaign battle ends when its result panel is closed.
        // The panel may outlive this model (a new game's registry): the
        // close asks the running one.
        campaignResultView()(*pveData_, [gen] {
            auto& fight = mgr<FightMgr>();
            // The generation alone is not enough: a new model counts from 0 again and could reach
            // the same number, so it must also hold a campaign result.
            if (gen == fight.generation_ && fight.pveData_) fight.End_(false);
        });
        // No timer runs while the panel is open; stopping the rounds keeps further steps from
        // playing behind it.
        mgr<RoundMgr>().Refresh();
        return;
    }
    endBattleDelay = plat::sharedScheduler().performWithDelay(
        [this, gen] {
            if (gen == generation_) End_(false);
        },
        isInitiativeExit ? 0.5 : 2.0);
}

// Closes the battle for good. The delay is cancelled and the generation moved on first, so nothing
// pending reaches this battle again, and battle_ is emptied before the events, so listeners
// already see hasBattle() as false.
void FightMgr::End_(bool isFromBackGround) {
    endBattleDelay.cancel();
    ++generation_;
    if (views().stopMusic) views().stopMusic();
    recordCount_ = 0;
    curRecord_ = 1;
    battle_.reset();
    mgr<BlockStanceRule>().clean();
    mgr<RoundMgr>().Refresh();
    mgr<ResLoadMgr>().unloadTexture(kBattleGroup);
    dispatchEvent(BattleUpdateMapMoveToStop{});
    dispatchEvent(BattleEndCleanup{});
    // Taken out of the member, so getBattleLayer() gives null from here on while the node itself
    // lives until the end of this method.
    plat::Node::Ptr layer = std::move(BattleLayer);
    if (pveData_) {
        const auto& r = *pveData_;
        // A win reported with no stars counts three, as the campaign model counts it.
        const int64_t stars = r.win && r.starNum == 0 ? 3 : r.starNum;
        dispatchEvent(ZoneBattleFinish{r.win, stars, r.zoneID});
        if (r.win) mgr<GuideMgr>().zoneWon(r.zoneID);
        // The battle scene closed: the end of the campaign guide's last wait.
        mgr<GuideMgr>().dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_PveTwo, true});
    }
    // Must come after the campaign block, which still reads pveData_ by reference.
    Refresh();
    if (!isFromBackGround && layer) layer->removeFromParent();
}

// Resets the record and the campaign state, but not battle_, which End_ empties, nor isFailed_,
// which can still be asked after a refusal until the next beforeFight.
void FightMgr::Refresh() {
    clearRecord_();
    pveData_.reset();
    loadFinish_ = false;
    onRoad_ = false;
    willEndBattle_ = false;
    fightViewRunning = false;
}

namespace {
const ManagerRegistration<FightMgr> VARO_UNIQUE_NAME(registration){"FightMgr"};
}  // namespace

}  // namespace varo
