/*
 * Holds the fixed table of figure groups, built on the first call to groups() and handed out by
 * reference from then on.
 */
#include "app/views/city/people/PeopleConfig.h"

namespace varo::PeopleConfig {

namespace {
// Turns plain pairs into route points of type "walk" without a rotation: {1865, 1405} becomes
// {"walk", 1865, 1405, none}.
std::vector<TripPoint> walkTo(std::initializer_list<std::pair<float, float>> points) {
    std::vector<TripPoint> trip;
    for (auto [x, y] : points) trip.push_back({"walk", x, y, std::nullopt});
    return trip;
}
}  // namespace

const std::vector<PeopleGroup>& groups() {
    static const std::vector<PeopleGroup> table = [] {
        // The tanks drive a closed loop; the plane and the dragon come in
        // from beyond the ground's left edge.
        const auto tankLoop =
            walkTo({{1775, 2135}, {2225, 1885}, {1100, 1330}, {870, 1455}, {1970, 2010}, {1775, 2135}});
        // Each row gives type, count, route and z-order. PeopleList needs at least two points in a
        // route, or it makes no figures.
        return std::vector<PeopleGroup>{
            {"Tank", 1, tankLoop, 4},
            {"TankActivity", 1, tankLoop, 100000},
            {"citywoman", 3, walkTo({{1865, 1405}, {2290, 1140}}), 4},
            {"Prisoner2", 1, walkTo({{2770, 2510}, {2825, 2480}}), 4},
            {"Prisoner", 1, walkTo({{2570, 2575}, {2680, 2580}}), 4},
            {"Plane", 1, walkTo({{-396, 101}, {1702, 3100}}), 100000},
            {"Bird", 3, walkTo({{2937, 1193}, {1673, 2829}}), 100000},
            {"Dragon", 1, walkTo({{-305, 2625}, {3165, 249}}), 100000},
        };
    }();
    return table;
}

}  // namespace varo::PeopleConfig
