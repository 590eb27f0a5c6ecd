/*
 * Works out the seconds a march takes from the current city, using grid distance and the speed
 * bonuses in force.
 */
#include "app/models/battle/MarchTime.h"

#include <algorithm>
#include <cstdlib>

#include "app/Mgr.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/worldmap/BlockData.h"

namespace varo::MarchTime {

double GetDistance(const MapPoint& a, const MapPoint& b) {
    // From (2, 3) to (5, 1) this is 3 + 2 = 5.
    return static_cast<double>(std::llabs(a.x - b.x) + std::llabs(a.y - b.y));
}

double GetMoveTime(const std::optional<ObjectIdPair>& heroID, const MapPoint& point, int64_t battleCate) {
    // Without a current city the march is measured from a default MapPoint.
    const MapPoint home = mgr<CityMgr>().GetCurrentCityPos().value_or(MapPoint{});
    const double distance = GetDistance(home, point);
    HeroIdList heroes;
    if (heroID) heroes.push_back(*heroID);
    const int64_t property = battleCate == BattleQueue_Cate::BattleQueue_Business ? PropertyAdditionID::TradeMarchSpeed
                                                                                  : PropertyAdditionID::MarchSpeed;
    const double add = mgr<BuffMgr>().GetAdditionPercentage(property, heroes);
    // The bonus is a fraction and divides: at 0.25, a march of 100 seconds takes 80.
    const double time = distance * static_cast<double>(WholeDefine::Base_Move_Time) * 0.6 / (1 + add);
    // A march to the city's own point has distance 0 and still takes 1 second.
    return std::max(time, 1.0);
}

}  // namespace varo::MarchTime
