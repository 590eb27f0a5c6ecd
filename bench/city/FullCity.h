#pragma once
// The benches' own city: 30001/1 made current, with (when asked) a building
// on each of the ground's 47 slots, of a type that may stand there.
#include <cstdint>
#include <vector>

#include "app/Mgr.h"
#include "app/models/city/CityMgr.h"

namespace benchcity {

inline int64_t typeFor(int64_t tag, int64_t n) {
    if (tag == 1001) return 20000;
    if (tag == 1002) return 20001;
    if (tag < 2000) return 20002 + n % 16;
    return 21000 + n % 5;
}

inline void fillCity(bool buildings) {
    auto& cities = varo::mgr<varo::CityMgr>();
    cities.SetCurrentCityItem(varo::CityItem(varo::ObjectIdPair{30001, 1}));
    if (!buildings) return;
    std::vector<varo::CityCmd::BuildingData> list;
    int64_t n = 0;
    auto add = [&](int64_t tag) {
        varo::CityCmd::BuildingData b;
        b.buildingID = {typeFor(tag, n), 100 + n};
        b.mapBlock.lv = 1 + n % 20;
        b.mapBlock.posInfo.x = tag;
        b.operation = "ADD";
        list.push_back(b);
        ++n;
    };
    for (int64_t tag = 1001; tag <= 1025; ++tag) add(tag);
    for (int64_t tag = 2001; tag <= 2022; ++tag) add(tag);
    cities.GetCurrentCityItem()->UpdateBuildinds(list);
}

}  // namespace benchcity
