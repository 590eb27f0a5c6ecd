#pragma once
// Drives one figure's model through its route, forwards and back, without
// end: 1, 2, ..., n, n-1, ..., 1, 2, ... Each finished step of the view
// takes the next one; after each step the step callback hears the point's y.
#include <functional>
#include <memory>
#include <vector>

#include "app/kit/people/PeopleBase.h"
#include "app/views/city/people/PeopleConfig.h"

namespace varo {

class PeopleTripManager {
public:
    // Takes the first step at once.
    PeopleTripManager(std::shared_ptr<PeopleBase> people, std::vector<TripPoint> trip,
                      std::function<void(float y)> callBack);
    ~PeopleTripManager();
    PeopleTripManager(const PeopleTripManager&) = delete;
    PeopleTripManager& operator=(const PeopleTripManager&) = delete;

    void step();
    // The route point of the current step, from 1; 0 before the first.
    size_t index() const { return index_; }
    bool comingBack() const { return flag_; }

private:
    std::shared_ptr<PeopleBase> people_;
    std::vector<TripPoint> tripList_;
    std::function<void(float)> callBack_;
    size_t index_ = 0;
    bool flag_ = false;
};

}  // namespace varo
