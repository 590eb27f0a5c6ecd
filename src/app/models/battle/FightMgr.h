#pragma once
// The battle replay model: takes a battle the server computed, turns each
// record into blocks, formation, steps, winner and health totals, opens
// the battle view over the running scene, carries it from record to record
// and closes it. It holds one battle at a time: a battle handed over while
// one loads or plays is dropped with a log line (its report stays in the
// mail). Every delay it schedules carries the battle's generation, so that
// nothing pending at an end runs into a later battle.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/battle/BattleRecordData.h"
#include "app/command/campaign/PVECmd.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class FightMgr : public Manager {
public:
    // ---- named events (addEventListener) ----
    // A campaign battle's replay closed.
    struct ZoneBattleFinish {
        static constexpr std::string_view name = ViewEventEnum::event_zone_battle_finish;
        bool isWin = false;
        int64_t starNum = 0;
        int64_t monsterID = 0;
    };
    // The next record of a battle of several records begins.
    struct StartNewBattle {
        static constexpr std::string_view name = ViewEventEnum::event_start_new_battle;
    };
    // The battle ends: first the ground goes (BattleUpdateMapMoveToStop),
    // then the side layers (BattleEndCleanup).
    struct BattleUpdateMapMoveToStop {
        static constexpr std::string_view name = ViewEventEnum::event_battle_update_map_move_to_stop;
    };
    struct BattleEndCleanup {
        static constexpr std::string_view name = ViewEventEnum::event_battle_end_cleanup;
    };
    explicit FightMgr(const plat::Record& properties) : Manager(properties) {}

    using Step = std::vector<BattleAction>;
    using Round = std::vector<Step>;

    // What the battle view gives the model (installed by the view at load).
    struct Views {
        std::function<plat::Node::Ptr()> makeBattleLayer;
        std::function<void(int percent)> showLoading;
        std::function<void()> stopLoading;
        std::function<void()> stopMusic;
        // The cloud transition: `covered` runs once the clouds cover the screen.
        std::function<void(std::function<void()> covered)> showCloud;
        std::function<void()> hideCloud;
    };
    static void installViews(Views views);
    static const Views& installedViews();
    // The campaign's result panel (installed by the campaign screens at
    // load): shows the result and calls `close` once when it is closed.
    using CampaignResultView = std::function<void(const PVECmd::ZoneBattleResult& result, std::function<void()> close)>;
    static void installCampaignResultView(CampaignResultView view);

    // The campaign's road into a battle, right after its request: the clouds
    // close, `covered` runs (the march screen goes), the battle textures load
    // behind them; the view opens once both they and the result are in.
    void beforeFight(std::function<void()> covered);
    // The campaign's request was refused: the textures go and the battle on
    // its way is dropped (the caller hides the clouds and shows the error).
    void PVEBattleFailed();
    // A campaign battle with its result: replayed like any battle, it ends
    // with the result panel and then tells the zones screen the outcome.
    bool InitArmyData_PVE(const Battle& battle, PVECmd::ZoneBattleResult result);
    bool loadFinish() const { return loadFinish_; }
    bool isFailed() const { return isFailed_; }
    const std::optional<PVECmd::ZoneBattleResult>& pveData() const { return pveData_; }

    // The army push: one record of the older form.
    bool InitArmyData(const BattleRecordList& record) { return InitArmyData(Battle{{record}, false}); }
    // Any battle, in the form it states. False (logged) when it is not taken.
    bool InitArmyData(const Battle& battle);
    // The end of a record (false, false), the skip button (false, true), a
    // scene reload (true, false). Nothing without a battle.
    void exitBattleScene(bool isFromBackGround, bool isInitiativeExit);

    bool isFightViewRunning() const { return fightViewRunning; }
    // A battle is loading or on screen.
    bool hasBattle() const { return battle_.has_value(); }
    plat::Node* getBattleLayer() const { return BattleLayer.get(); }
    const std::vector<BattleArmyRow>& GetAtkArmyData() const { return atkArmyList__; }
    const std::vector<BattleArmyRow>& GetDefArmyData() const { return defArmyList__; }
    const std::vector<Round>& GetCustomRoundData() const { return allRound_final; }
    int GetTroopBlockNum(int64_t troopID, int64_t side) const;
    bool isArmyShow(int64_t side, int64_t troopID) const;
    int64_t GetWinArmy() const { return winArmy; }
    int64_t calcAtkHP() const { return totalAtkHP; }
    int64_t calcDefHP() const { return totalDefHP; }
    int newBattleRecordRoundNum() const { return recordCount_; }
    int curNewBattleRecordRoundNum() const { return curRecord_; }
    bool willEndBattle() const { return willEndBattle_; }
    uint64_t generation() const { return generation_; }

    // Reads one record: blocks, formation, steps, winner.
    void AllRoundData(const BattleRecordList& record);
    void Refresh() override;

private:
    void clearRecord_();
    void HandleArmyList_(const std::vector<BattleArmyRow>& rows, int64_t side);
    void deadArmyAttack_(BattleRecordEntry& entry);
    void cutRounds_(const BattleRecordEntry& entry);
    void HandleRoundDataThird_();
    void readCurrentRecord_();
    void computeTotals_();
    void enterBattleScene_();
    bool takeBattle_(const Battle& battle);
    void goFight_();
    void HaiYouShui_();
    void prepearBackToMainScene_(bool isFromBackGround, bool isInitiativeExit);
    void End_(bool isFromBackGround);

    // Battle level.
    std::optional<Battle> battle_;
    std::optional<PVECmd::ZoneBattleResult> pveData_;
    int recordCount_ = 0;
    int curRecord_ = 1;
    plat::Node::Ptr BattleLayer;
    bool fightViewRunning = false;
    bool willEndBattle_ = false;
    plat::Subscription endBattleDelay;
    uint64_t generation_ = 0;
    // The campaign road: its textures are in, its request was refused, a
    // road was started (its textures are on their way or in).
    bool loadFinish_ = false;
    bool isFailed_ = false;
    bool onRoad_ = false;
    uint64_t road_ = 0;  // moves on with each road, so an old load's end is ignored
    // Record level.
    std::vector<BattleArmyRow> atkArmyList_, defArmyList_;
    std::vector<BattleArmyRow> atkArmyList__, defArmyList__;
    std::set<std::pair<int64_t, int64_t>> deadList;
    std::vector<Round> allRound_final;
    int64_t winArmy = -1;
    int64_t totalAtkHP = 0, totalDefHP = 0;
};

}  // namespace varo
