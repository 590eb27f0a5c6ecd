#include "app/models/city/CityItem.h"

namespace varo {

void CityItem::setBuilding(int64_t type, int64_t privateID, int64_t level) {
    if (level <= 0)
        buildings_.erase({type, privateID});
    else
        buildings_[{type, privateID}] = level;
}

std::pair<int64_t, BuildingID> CityItem::GetBuildingLevel(int64_t type) const {
    std::pair<int64_t, BuildingID> best{0, {type, 0}};
    for (auto it = buildings_.lower_bound({type, INT64_MIN}); it != buildings_.end() && it->first.first == type; ++it) {
        if (it->second > best.first) best = {it->second, {type, it->first.second}};
    }
    return best;
}

std::optional<BuildingID> CityItem::GetBuildingLessThanLv(int64_t type, int64_t level) const {
    std::optional<BuildingID> found;
    int64_t foundLevel = 0;
    for (auto it = buildings_.lower_bound({type, INT64_MIN}); it != buildings_.end() && it->first.first == type; ++it) {
        if (it->second < level && (!found || it->second > foundLevel)) {
            found = BuildingID{type, it->first.second};
            foundLevel = it->second;
        }
    }
    return found;
}

std::vector<int64_t> CityItem::buildingLevels(int64_t type) const {
    std::vector<int64_t> levels;
    for (auto it = buildings_.lower_bound({type, INT64_MIN}); it != buildings_.end() && it->first.first == type; ++it)
        levels.push_back(it->second);
    return levels;
}

std::optional<double> CityItem::resource(int64_t goodsID) const {
    auto it = resources_.find(goodsID);
    if (it == resources_.end()) return std::nullopt;
    return it->second;
}

}  // namespace varo
