/*
 * Makes the figures of one group and gives each a trip manager that shares the figure's model. The
 * managers call back into changeOrder, which sorts the whole group by the leader's position.
 */
#include "app/views/city/people/PeopleList.h"

#include "app/kit/people/PeopleFactory.h"

namespace varo {

PeopleList::Ptr PeopleList::create(const PeopleGroup& info) {
    return plat::makeNode<PeopleList>(plat::constructWith(info));
}

PeopleList::PeopleList(PeopleGroup info) : info_(std::move(info)) { setName("PeopleList_" + info_.peopleType); }

PeopleList::~PeopleList() = default;

// Finds y on the line of the first leg. From {1865, 1405} to {2290, 1140}, figure 2 gets x 1895
// and y 1405 - 265 * 30 / 425, about 1386. A vertical leg keeps the first point's y, avoiding a
// division by zero.
PeoplePoint PeopleList::startPoint(const PeopleGroup& info, int i) {
    const TripPoint& a = info.trip[0];
    const TripPoint& b = info.trip[1];
    const float x = a.x + kSpacing * float(i - 1);
    if (b.x == a.x) return {x, a.y, std::nullopt};
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x), std::nullopt};
}

void PeopleList::init() {
    // startPoint reads the first two points unchecked.
    if (info_.trip.size() < 2) return;
    for (int i = 1; i <= info_.num; ++i) {
        auto people = std::make_shared<PeopleBase>(startPoint(info_, i));
        auto view = PeopleFactory::createPeople(info_.peopleType, people);
        if (!view) return;
        peoples_.push_back(view);
        addChild(view);
        trips_.push_back(std::make_unique<PeopleTripManager>(people, info_.trip, [this](float y) { changeOrder(y); }));
    }
}

void PeopleList::changeOrder(float targetY) {
    if (peoples_.empty()) return;
    const float y0 = peoples_.front()->getPositionY();
    // Three views get 10, 9, 8 when the target is level with or below the leader, otherwise 10,
    // 11, 12.
    const int step = targetY <= y0 ? -1 : 1;
    int z = kFrontZ;
    for (auto& view : peoples_) {
        if (view->getLocalZOrder() != z) view->setLocalZOrder(z);
        z += step;
    }
}

void PeopleList::onCleanup() {
    // The figures hear their models no more once cleaned up; the trips go
    // with them.
    plat::Node::onCleanup();
    trips_.clear();
}

}  // namespace varo
