#pragma once
// One talent of a hero: a bonus gained at one of its five stars, passive or
// active (used by hand, then running and cooling down as the rows say).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/command/hero/HeroCmd.h"
#include "app/models/general/TimerItem.h"

namespace varo {

class TalentItem {
public:
    struct Buff {
        int64_t key = 0;  // the property
        double value = 0;
    };

    TalentItem(int64_t talentID, int64_t star);
    TalentItem(const TalentItem&) = delete;
    TalentItem& operator=(const TalentItem&) = delete;

    // Active talents are the ids 59800 to 59899.
    static bool isActiveID(int64_t talentID) { return talentID >= 59800 && talentID <= 59899; }

    // Keeps the record and counts it down from now, in place, while it has
    // time left.
    void SetTimeInfo(const TimeInfo& record);
    void StopTimer();
    void SetTalentData(const std::vector<HeroCmd::TalentBuff>& buffList);
    // The talent's value for the property; an active talent's counts only
    // while its record is of the use queue, whatever its seconds say.
    double getBuffValueByBuffID(int64_t propertyID) const;

    int64_t talentID_ = 0;
    bool activation_ = false;
    int64_t star_ = 0;
    int64_t talentType_ = 1;              // 0: active, 1: passive
    std::shared_ptr<TimeInfo> timeInfo_;  // none until a row lists the talent
    std::unique_ptr<TimerItem> timer_;
    std::vector<Buff> buffList_;
};

}  // namespace varo
