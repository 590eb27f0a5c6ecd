#pragma once
// The record of one technology: level, state, whether the server reported
// it, its top level and the time record of its research (while it runs, the
// very record of the research queue, counted down in place).
#include <cstdint>
#include <memory>

#include "app/command/TimeInfo.h"

namespace varo {

class TechnologyItem {
public:
    explicit TechnologyItem(int64_t technologyID);
    TechnologyItem(const TechnologyItem&) = delete;
    TechnologyItem& operator=(const TechnologyItem&) = delete;

    // Researches the next level in the way given (a production mode).
    void Research(int64_t researchWay) const;
    bool running() const { return timeInfo_ && timeInfo_->remaining > 0; }

    int64_t ObjectID_ = 0;
    int64_t PrivateID_ = 0;
    int64_t lv_ = 0;
    int64_t state_ = 0;
    std::shared_ptr<TimeInfo> timeInfo_ = std::make_shared<TimeInfo>();
    bool UnLock_ = false;
    int64_t MaxLv_ = 0;
};

}  // namespace varo
