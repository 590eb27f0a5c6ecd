#include "app/views/city/people/PeopleTripManager.h"

#include <algorithm>

namespace varo {

PeopleTripManager::PeopleTripManager(std::shared_ptr<PeopleBase> people, std::vector<TripPoint> trip,
                                     std::function<void(float)> callBack)
    : people_(std::move(people)), tripList_(std::move(trip)), callBack_(std::move(callBack)) {
    people_->setCallBack([this] { step(); });
    step();
}

PeopleTripManager::~PeopleTripManager() {
    // The model may outlive the trip (a view still holding it): it must not
    // call back into a trip that is gone.
    people_->setCallBack({});
}

void PeopleTripManager::step() {
    if (tripList_.empty()) return;
    if (flag_) {
        --index_;
        if (index_ <= 1) flag_ = false;
    } else {
        ++index_;
        if (index_ >= tripList_.size()) flag_ = true;
    }
    // A one-point route stays on its point.
    index_ = std::clamp<size_t>(index_, 1, tripList_.size());
    const TripPoint& point = tripList_[index_ - 1];
    if (point.type_ == "walk") {
        PeoplePoint target{point.x, point.y, std::nullopt};
        // Turned one way on the way out, the other way back.
        if (point.rotation) target.rotation = flag_ ? *point.rotation : -*point.rotation;
        people_->walk(target);
    } else if (point.type_ == "work") {
        people_->work({point.x, point.y, std::nullopt});
    } else {
        people_->operate();
    }
    if (callBack_) callBack_(point.y);
}

}  // namespace varo
