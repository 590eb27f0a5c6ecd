/*
 * Keeps the last reported state of one campaign zone and supplies its ids when a battle is sent.
 */
#include "app/models/campaign/BarrierItem.h"

namespace varo {

void BarrierItem::apply(const PVECmd::ZoneState& record, int64_t chapterID) {
    zoneID_ = record.zoneID;
    rewardList_ = record.rewardList;
    troopList_ = record.troopList;
    monsterID_ = record.monsterID;
    open_ = record.open;
    cross_ = record.cross;
    starNum_ = record.starNum;
    remainNum_ = record.remainNum;
    chapterID_ = chapterID;
    // Must follow the copies above, as it reads both fields; the corrected number is what
    // ChapterItem::getStarCount adds up.
    if (cross_ && starNum_ == 0) starNum_ = 3;
}

void BarrierItem::fight(bool isSweep, const ObjectIdPair& heroID, const KeyValueList& troop,
                        const std::optional<ObjectIdPair>& titanID) const {
    PVECmd::sendZoneBattle(chapterID_, zoneID_, isSweep, heroID, troop, titanID);
}

}  // namespace varo
