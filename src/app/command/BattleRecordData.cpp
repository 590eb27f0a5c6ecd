/*
 * Converts decoded battle records into plain structs, from the whole battle down to single
 * actions. Each level reads its own numbers and hands its nested lists to the level below, keeping
 * the server's order.
 */
#include "app/command/BattleRecordData.h"

#include "app/command/RecordFields.h"

namespace varo {

namespace {
using plat::Record;
// An absent number reads as 0, so callers can't tell it from a 0 that was sent.
int64_t num(const Record& r, const char* key) { return plat::field<int64_t>(r, key, 0); }

// Filled by position: the order here must follow the members of BattleAction, as most are plain
// numbers that would swap unnoticed.
BattleAction actionOf(const Record& r) {
    return {num(r, "actionCate"), plat::field<bool>(r, "actionTogether", false),
            num(r, "armyCate"),   num(r, "troopID"),
            num(r, "line"),       num(r, "targetTroopID"),
            num(r, "targetLine"), num(r, "value")};
}

BattleRecordEntry entryOf(const Record& r) {
    BattleRecordEntry e;
    e.battleCate = num(r, "battleCate");
    e.round = num(r, "round");
    e.winArmy = num(r, "winArmy");
    for (const auto& a : listField(r, "armyDataList"))
        e.armyDataList.push_back(
            {num(a, "armyCate"), num(a, "troopID"), num(a, "count"), num(a, "line"), num(a, "state")});
    for (const auto& p : listField(r, "roundData")) {
        // The part starts with an empty action list, filled by the loop below before the part is
        // moved into the entry.
        BattleRoundPart part{num(p, "battleCate"), {}};
        for (const auto& a : listField(p, "recordList")) part.recordList.push_back(actionOf(a));
        e.roundData.push_back(std::move(part));
    }
    return e;
}
}  // namespace

// One row with a nonzero armyCate in any entry is enough. Rows of 0, 0, 1 give true; a row without
// the field counts as 0, and no rows give false.
bool BattleRecordList::hasDefender() const {
    for (const auto& entry : BattleRecordList)
        for (const auto& row : entry.armyDataList)
            if (row.armyCate != 0) return true;
    return false;
}

namespace BattleRecordRead {

BattleRecordList recordOf(const Record& body) {
    BattleRecordList record;
    record.atkPlayerID = num(body, "atkPlayerID");
    record.defPlayerID = num(body, "defPlayerID");
    for (const auto& entry : listField(body, "BattleRecordList")) record.BattleRecordList.push_back(entryOf(entry));
    return record;
}

// Each listed element has the shape recordOf reads. An empty list still gives a battle marked
// newerForm, with no records.
Battle newerFormOf(const Record& body) {
    Battle battle;
    battle.newerForm = true;
    for (const auto& r : listField(body, "battleRecordListPB")) battle.records.push_back(recordOf(r));
    return battle;
}

}  // namespace BattleRecordRead

}  // namespace varo
