#pragma once
// The check of the shipped data tables, run once at start-up: every table
// must parse, and the tables whose shape a feature relies on (the tech-card
// tables, the speed-up prices, the building levels, the recommendation
// orders, the shop registry, the fortress shop run, the word lists) are
// checked for it. A broken table is reported once and only its feature is
// switched off; play goes on.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace varo::TableChecks {

// The features a broken table can switch off.
inline constexpr std::string_view kTechCards = "titan tech cards";
inline constexpr std::string_view kInstantFinish = "instant finish for gold";
inline constexpr std::string_view kBuildings = "buildings";
inline constexpr std::string_view kRecommendedTasks = "recommended tasks";
inline constexpr std::string_view kShops = "shops";
inline constexpr std::string_view kFortressShop = "fortress shop";
inline constexpr std::string_view kWordFilters = "word filters";

struct Problem {
    std::string table;
    std::string what;
};
struct Report {
    std::vector<Problem> problems;
    std::set<std::string, std::less<>> featuresOff;
};

// Checks every shipped table; nothing is logged.
Report checkAll();
// checkAll once, with each problem logged once; later calls give that report.
const Report& runAtStartUp();
bool featureOn(std::string_view feature);

}  // namespace varo::TableChecks
