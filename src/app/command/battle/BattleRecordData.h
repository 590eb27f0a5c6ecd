#pragma once
// A battle record as the client reads it: the begin entry's army rows, the
// round entries with their parts and actions, the end entry's winner. A
// battle is one record (the older form, as pushed after a fight) or a list
// of records fought one after the other (the newer form).
#include <cstdint>
#include <vector>

#include "platform/core/Record.h"

namespace varo {

struct BattleArmyRow {
    int64_t armyCate = 0;
    int64_t troopID = 0;
    int64_t count = 0;
    int64_t line = 0;
    int64_t state = 0;
    bool operator==(const BattleArmyRow&) const = default;
};

struct BattleAction {
    int64_t actionCate = 0;
    bool actionTogether = false;
    int64_t armyCate = 0;
    int64_t troopID = 0;
    int64_t line = 0;
    int64_t targetTroopID = 0;
    int64_t targetLine = 0;
    int64_t value = 0;
    bool operator==(const BattleAction&) const = default;
};

struct BattleRoundPart {
    int64_t battleCate = 0;
    std::vector<BattleAction> recordList;
};

struct BattleRecordEntry {
    int64_t battleCate = 0;
    std::vector<BattleArmyRow> armyDataList;
    int64_t round = 0;
    std::vector<BattleRoundPart> roundData;
    int64_t winArmy = 0;
};

struct BattleRecordList {
    std::vector<BattleRecordEntry> BattleRecordList;
    int64_t atkPlayerID = 0;
    int64_t defPlayerID = 0;
    // True when a begin entry holds a row of the defender.
    bool hasDefender() const;
};

// A battle handed to the replay: its records and the form it came in.
struct Battle {
    std::vector<BattleRecordList> records;
    bool newerForm = false;
};

namespace BattleRecordRead {
// One record (the fields of "tutorial.BattleRecordListPB").
BattleRecordList recordOf(const plat::Record& body);
// A battle of the newer form (the field `battleRecordListPB`).
Battle newerFormOf(const plat::Record& body);
}  // namespace BattleRecordRead

}  // namespace varo
