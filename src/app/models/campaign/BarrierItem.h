#pragma once
// One campaign zone: a battle against the server's enemies, worth 0 to 3
// stars.
#include <cstdint>
#include <optional>

#include "app/command/campaign/PVECmd.h"

namespace varo {

class BarrierItem {
public:
    // Copies the record's state; a won zone reported with 0 stars counts 3.
    void apply(const PVECmd::ZoneState& record, int64_t chapterID);
    // Sends the battle for this zone.
    void fight(bool isSweep, const ObjectIdPair& heroID, const KeyValueList& troop,
               const std::optional<ObjectIdPair>& titanID) const;
    bool isCross() const { return cross_; }
    bool isOpen() const { return open_; }

    int64_t zoneID_ = 0;
    int64_t chapterID_ = 0;
    bool open_ = false;
    bool cross_ = false;
    int64_t starNum_ = 0;
    int64_t remainNum_ = 0;
    int64_t monsterID_ = 0;
    KeyValueList rewardList_;
    KeyValueList troopList_;
};

}  // namespace varo
