// The battle view on demand: a sample battle of both sides, infantry,
// tanks and aircraft, city defences and a titan on the defence, played
// through the replay model as a pushed record would be.
#include "app/Mgr.h"
#include "app/constant/BattleRecordKinds.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/battle/FightMgr.h"

namespace varo {

namespace {

// Fills the action's fields by position and leaves the fifth and seventh at 0. A loss names the
// side and troop that suffer it, has target 0 and carries the amount in value.
BattleAction sampleAction(int64_t kind, bool together, int64_t side, int64_t troop, int64_t target, int64_t value = 0) {
    return {kind, together, side, troop, 0, target, 0, value};
}

BattleRecordList sampleRecord() {
    namespace AC = ActionCate;
    BattleRecordEntry begin;
    begin.battleCate = Battle_Rule::BattleRule_BattleBegin;
    // Rows are side, troop id and count, side 0 attacking. The actions below refer to troops by
    // these ids, so a troop used there has to be listed here for its side.
    begin.armyDataList = {{0, 83000, 9000}, {0, 83003, 6000}, {0, 83005, 6000}, {0, 24000, 1},   {1, 82000, 3000},
                          {1, 82002, 3000}, {1, 82004, 2},    {1, 24000, 1},    {1, 86000, 500}, {1, 86500, 500}};
    BattleRecordEntry round;
    round.round = 1;
    BattleRoundPart part{Battle_Rule::BattleRule_RoundBattle, {}};
    // Attacks are followed by the loss they cause: 83005 fires at 82002, which then loses 600 of
    // its 3000 and keeps 2400.
    part.recordList = {
        sampleAction(AC::A_Ranged, true, 0, 83005, 82002),  sampleAction(AC::A_Loss, false, 1, 82002, 0, 600),
        sampleAction(AC::A_Border, true, 1, 82000, 83000),  sampleAction(AC::A_Loss, false, 0, 83000, 0, 900),
        sampleAction(AC::A_Siege, true, 0, 83003, 86000),   sampleAction(AC::A_Loss, true, 1, 86000, 0, 200),
        sampleAction(AC::A_PersonDie, false, 1, 82004, 0),  sampleAction(AC::A_Border, true, 1, 86500, 83003),
        sampleAction(AC::A_Loss, false, 0, 83003, 0, 300),  sampleAction(AC::A_Border, true, 0, 83000, 82000),
        sampleAction(AC::A_Loss, false, 1, 82000, 0, 1200),
    };
    // Only the third part carries actions; the other three are empty.
    round.roundData = {{102, {}}, {104, {}}, part, {103, {}}};
    BattleRecordEntry end;
    end.battleCate = Battle_Rule::BattleRule_BattleEnd;
    end.winArmy = ArmyCate::AtkArmy;
    return {{begin, round, end}, 5001, 5003};
}

// args: none.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"BattleLayer", ScreenKind::Overlay, [](const plat::Record&) {
                                                            // The record is handed to FightMgr as the screen is
                                                            // built, and the node returned is an empty one, so
                                                            // what appears comes from the replay model and not
                                                            // from this node.
                                                            mgr<FightMgr>().InitArmyData(sampleRecord());
                                                            return std::make_shared<plat::Node>();
                                                        }};

}  // namespace

}  // namespace varo
