#pragma once
// The groups of figures the city makes, and one route point.
#include <optional>
#include <string>
#include <vector>

namespace varo {

struct TripPoint {
    TripPoint(std::string type = "walk", float px = 0, float py = 0, std::optional<float> turn = std::nullopt)
        : type_(std::move(type)), x(px), y(py), rotation(turn) {}
    std::string type_;  // "walk", "work"; anything else: operate in place
    float x, y;
    std::optional<float> rotation;
};

struct PeopleGroup {
    std::string peopleType;
    int num = 1;
    std::vector<TripPoint> trip;
    std::optional<int> zOrder;  // the city uses kDefaultZOrder when none
};

namespace PeopleConfig {
inline constexpr int kDefaultZOrder = 4;
// The city's groups, in the order it makes them.
const std::vector<PeopleGroup>& groups();
}  // namespace PeopleConfig

}  // namespace varo
