#pragma once
// The view class behind each type string of a figure (matched exactly).
#include <functional>
#include <memory>
#include <string>

#include "app/kit/people/PeopleView.h"

namespace varo::PeopleFactory {

inline constexpr const char* type_recorder = "recorder";
inline constexpr const char* type_man = "cityman";
inline constexpr const char* type_woman = "citywoman";
inline constexpr const char* type_prowlcar = "ProwlCar";
inline constexpr const char* type_tank = "Tank";
inline constexpr const char* type_prisoner = "Prisoner";
inline constexpr const char* type_prisoner_2 = "Prisoner2";
inline constexpr const char* type_miner = "Miner";
inline constexpr const char* type_rockman = "Rockman";
inline constexpr const char* type_helicopter = "Helicopter";
inline constexpr const char* type_Plane = "Plane";
inline constexpr const char* type_Bird = "Bird";
inline constexpr const char* type_Dragon = "Dragon";
inline constexpr const char* type_Activity = "TankActivity";
inline constexpr const char* type_appearance_1 = "AppearanceTitan";
inline constexpr const char* type_appearance_2 = "AppearancePlane";
inline constexpr const char* type_appearance_3 = "AppearanceTank";
inline constexpr const char* type_appearance_4 = "AppearanceHelicopter";

// A new view of the type's class on the model; null (and a log line) for a
// type outside the table.
PeopleView::Ptr createPeople(const std::string& type, std::shared_ptr<PeopleBase> people);
// The event tank (type_Activity) is the own city's view, with its pop-up and
// its tap: the city installs its maker at load.
void setActivityMaker(std::function<PeopleView::Ptr(std::shared_ptr<PeopleBase>)> maker);

}  // namespace varo::PeopleFactory
