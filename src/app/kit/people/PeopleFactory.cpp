/*
 * Makes the view for a type string by looking up a maker in a fixed table and handing it the
 * model. Most entries simply construct their class; the event tank goes through a maker that is
 * installed from outside.
 */
#include "app/kit/people/PeopleFactory.h"

#include <functional>
#include <map>

#include "app/kit/people/CarBase.h"
#include "app/kit/people/PeopleKinds.h"
#include "platform/core/Log.h"

namespace varo::PeopleFactory {

namespace {
using Maker = std::function<PeopleView::Ptr(std::shared_ptr<PeopleBase>)>;

// T must be constructible from the shared model pointer alone.
template <class T>
Maker maker() {
    return [](std::shared_ptr<PeopleBase> people) -> PeopleView::Ptr { return std::make_shared<T>(std::move(people)); };
}

// Kept inside a function so that it exists at the first call, whichever caller comes first. It is
// empty until setActivityMaker() fills it.
Maker& activityMaker() {
    static Maker made;
    return made;
}
const std::map<std::string, Maker>& table() {
    static const std::map<std::string, Maker> kinds = {
        {type_recorder, maker<Recorder>()},
        {type_man, maker<PeopleMan>()},
        {type_woman, maker<PeopleWoman>()},
        {type_prowlcar, maker<ProwlCar>()},
        {type_tank, maker<Tank>()},
        {type_prisoner, maker<PeoplePrisoner>()},
        {type_prisoner_2, maker<PeoplePrisoner2>()},
        {type_miner, maker<Miner>()},
        {type_rockman, maker<Rockman>()},
        {type_helicopter, maker<Helicopter>()},
        {type_Plane, maker<Plane>()},
        {type_Bird, maker<Bird>()},
        {type_Dragon, maker<Dragon>()},
        {type_Activity,
         [](std::shared_ptr<PeopleBase> people) -> PeopleView::Ptr {
             // The maker is read at each creation, not when the table is built, so it may be
             // installed or replaced later. Without one the result is null, with no log line.
             return activityMaker() ? activityMaker()(std::move(people)) : nullptr;
         }},
        {type_appearance_1, maker<AppearanceTitan>()},
        {type_appearance_2, maker<AppearancePlane>()},
        {type_appearance_3, maker<AppearanceTank>()},
        {type_appearance_4, maker<AppearanceHelicopter>()},
    };
    return kinds;
}
}  // namespace

void setActivityMaker(std::function<PeopleView::Ptr(std::shared_ptr<PeopleBase>)> maker) {
    activityMaker() = std::move(maker);
}

PeopleView::Ptr createPeople(const std::string& type, std::shared_ptr<PeopleBase> people) {
    auto found = table().find(type);
    // A null model is refused here too, with the same log line, even when the type is known.
    if (found == table().end() || !people) {
        plat::logErrorf("PeopleFactory: no figure of type \"{}\"", type);
        return nullptr;
    }
    return found->second(std::move(people));
}

}  // namespace varo::PeopleFactory
