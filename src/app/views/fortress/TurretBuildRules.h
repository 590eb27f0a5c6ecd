#pragma once
// What building an alliance turret on the map needs, from the values the
// build screen reads each time it draws its selection: the three condition
// rows (fund, fortress level, count) and whether each build button may be
// used. No widgets, so the screen and its tests share one answer.
#include <cstdint>
#include <string>
#include <vector>

namespace varo::turretbuild {

inline constexpr int64_t kTurretID = 59010;
inline constexpr int64_t kMinFortressLevel = 3;

struct Values {
    double fund = 0;         // the alliance's fund, 0 while not at hand
    int64_t fortressLv = 0;  // the highest level of the alliance's fortresses
    int64_t limit = 0;       // turrets allowed at that level
    int64_t built = 0;       // the alliance's turrets now
    double fundCost = 0;
    double goldCost = 0;
};

struct Row {
    int tag = 0;  // 1 fund, 2 fortress level, 3 count
    std::string icon;
    bool met = false;
    std::string textKey;  // the count and the fund rows' numbers come with it
};

struct Gate {
    std::vector<Row> rows;
    bool fundButton = false;
    bool goldButton = false;
};

Gate evaluate(const Values& v);

}  // namespace varo::turretbuild
