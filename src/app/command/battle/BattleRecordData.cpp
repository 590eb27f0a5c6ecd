/*
 * Copies decoded records into typed battle data from the outside in: newerFormOf reads each record
 * through recordOf, which reads each entry through entryOf and its actions through actionOf. Order
 * is kept at each level, since the replay depends on it.
 */
#include "app/command/battle/BattleRecordData.h"

#include "app/command/RecordFields.h"

namespace varo {

namespace {
using plat::Record;

// Filled by position, so this order must match BattleAction's members.
BattleAction actionOf(const Record& r) {
    return {wholeField(r, "actionCate"), plat::field<bool>(r, "actionTogether", false),
            wholeField(r, "armyCate"),   wholeField(r, "troopID"),
            wholeField(r, "line"),       wholeField(r, "targetTroopID"),
            wholeField(r, "targetLine"), wholeField(r, "value")};
}

// Begin, round and end entries all take this one path, so look at battleCate before relying on
// winArmy or the lists.
BattleRecordEntry entryOf(const Record& r) {
    BattleRecordEntry e;
    e.battleCate = wholeField(r, "battleCate");
    e.round = wholeField(r, "round");
    e.winArmy = wholeField(r, "winArmy");
    for (const auto& a : listField(r, "armyDataList"))
        e.armyDataList.push_back({wholeField(a, "armyCate"), wholeField(a, "troopID"), wholeField(a, "count"),
                                  wholeField(a, "line"), wholeField(a, "state")});
    for (const auto& p : listField(r, "roundData")) {
        BattleRoundPart part{wholeField(p, "battleCate"), {}};
        for (const auto& a : listField(p, "recordList")) part.recordList.push_back(actionOf(a));
        e.roundData.push_back(std::move(part));
    }
    return e;
}
}  // namespace

bool BattleRecordList::hasDefender() const {
    // This names the member, which hides the struct's own name. C++ forbids such a member once the
    // struct declares a constructor, so adding one means renaming it.
    for (const auto& entry : BattleRecordList)
        for (const auto& row : entry.armyDataList)
            if (row.armyCate != 0) return true;
    return false;
}

namespace BattleRecordRead {

BattleRecordList recordOf(const Record& body) {
    BattleRecordList record;
    record.atkPlayerID = wholeField(body, "atkPlayerID");
    record.defPlayerID = wholeField(body, "defPlayerID");
    for (const auto& entry : listField(body, "BattleRecordList")) record.BattleRecordList.push_back(entryOf(entry));
    return record;
}

Battle newerFormOf(const Record& body) {
    Battle battle;
    // Set even when the list is empty; the form does not depend on the record count.
    battle.newerForm = true;
    for (const auto& r : listField(body, "battleRecordListPB")) battle.records.push_back(recordOf(r));
    return battle;
}

}  // namespace BattleRecordRead

}  // namespace varo
