#include "app/models/general/TimerItem.h"

#include <limits>

#include <cmath>

#include "platform/core/FrameLoop.h"

namespace varo {

namespace {
// Frame times add up in binary fractions: a clock that has reached a whole
// second by steps of 1/60 may read a hair below it.
constexpr double kClockEpsilon = 1e-6;
// A false given-time callback is tried again this many seconds later.
constexpr int64_t kRetryStep = 5;
}  // namespace

TimerItem::~TimerItem() { release(); }

int64_t TimerItem::deviceSecond() {
    return static_cast<int64_t>(std::floor(plat::FrameLoop::shared().wallTime() + kClockEpsilon));
}

int64_t TimerItem::stopTimeAfter(int64_t now, int64_t remaining) {
    if (remaining <= 0) return now;
    if (remaining > std::numeric_limits<int64_t>::max() - now) return std::numeric_limits<int64_t>::max();
    return now + remaining;
}

void TimerItem::start(std::shared_ptr<TimeInfo> record, std::vector<MovingField> moving) {
    record_ = std::move(record);
    if (!record_) record_ = std::make_shared<TimeInfo>();
    startCounting(std::shared_ptr<int64_t>(record_, &record_->remaining), std::move(moving));
}

void TimerItem::start(std::shared_ptr<int64_t> remaining, std::vector<MovingField> moving) {
    record_.reset();
    if (!remaining) remaining = std::make_shared<int64_t>(0);
    startCounting(std::move(remaining), std::move(moving));
}

void TimerItem::startCounting(std::shared_ptr<int64_t> remaining, std::vector<MovingField> moving) {
    remaining_ = std::move(remaining);
    const int64_t now = deviceSecond();
    stoptime_ = stopTimeAfter(now, *remaining_);
    moving_.clear();
    for (auto& field : moving) {
        if (!field.value) continue;
        const double stopValue = *field.value + static_cast<double>(stoptime_ - now) * field.rate;
        moving_.push_back({std::move(field), stopValue});
    }
    release();
    timer_ = plat::sharedScheduler().schedule([this](double) { onInterval(); }, 1.0);
}

void TimerItem::release() { timer_.cancel(); }

void TimerItem::stop() {
    release();
    // The callback may drop this countdown: nothing is touched after it.
    if (Callback callback = callback_) callback();
}

void TimerItem::removeTime() { release(); }

void TimerItem::writeMoving(int64_t now) {
    // Written on the last tick too, so a late tick carries a field past its
    // stop value by the late seconds times the rate.
    for (auto& m : moving_) *m.field.value = m.stopValue - static_cast<double>(stoptime_ - now) * m.field.rate;
}

bool TimerItem::tick() {
    const int64_t now = deviceSecond();
    const bool up = now >= stoptime_;
    *remaining_ = up ? 0 : stoptime_ - now;
    writeMoving(now);
    if (!up) return false;
    stop();
    return true;
}

void TimerItem::onInterval() { tick(); }

void TimerItemExtend::addDispatcherByGivenTime(int64_t seconds, std::function<bool()> fn) {
    const int64_t left = remaining();
    givenDispatherRemainSeconds_ = left < seconds ? left - kRetryStep : seconds;
    givenDispatherCallBack_ = givenDispatherRemainSeconds_ > 0 ? std::move(fn) : nullptr;
}

void TimerItemExtend::onInterval() {
    if (tick()) return;  // the ending tick calls no given-time function
    if (!givenDispatherCallBack_ || remaining() >= givenDispatherRemainSeconds_) return;
    std::function<bool()> fn = givenDispatherCallBack_;
    if (fn())
        givenDispatherCallBack_ = nullptr;
    else
        givenDispatherRemainSeconds_ -= kRetryStep;
}

}  // namespace varo
