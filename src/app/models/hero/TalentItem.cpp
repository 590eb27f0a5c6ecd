#include "app/models/hero/TalentItem.h"

#include "app/constant/whole/Queues.h"

namespace varo {

TalentItem::TalentItem(int64_t talentID, int64_t star)
    : talentID_(talentID), star_(star), talentType_(isActiveID(talentID) ? 0 : 1) {}

void TalentItem::SetTimeInfo(const TimeInfo& record) {
    StopTimer();
    timeInfo_ = std::make_shared<TimeInfo>(record);
    // A record without time left has nothing to count down.
    if (record.remaining <= 0) return;
    timer_ = std::make_unique<TimerItem>();
    timer_->start(timeInfo_);
}

void TalentItem::StopTimer() {
    if (!timer_) return;
    timer_->removeTime();
    timer_.reset();
}

void TalentItem::SetTalentData(const std::vector<HeroCmd::TalentBuff>& buffList) {
    buffList_.clear();
    for (const auto& b : buffList) buffList_.push_back({b.buffID, b.value});
}

double TalentItem::getBuffValueByBuffID(int64_t propertyID) const {
    if (talentType_ == 0) {
        if (!timeInfo_ || timeInfo_->queueCate != WholeDefine::QueueType::SkillUseProQue) return 0;
    }
    for (const auto& b : buffList_)
        if (b.key == propertyID) return b.value;
    return 0;
}

}  // namespace varo
