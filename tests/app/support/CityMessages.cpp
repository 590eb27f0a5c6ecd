/*
 * Builds the nested records of city pushes, with the command, action and message type given by
 * name. The city is fixed, so a caller supplies only the entries or the troop counts.
 */
#include "app/support/CityMessages.h"

namespace testutil {

using plat::Record;

Record buildingPush(Record entries) {
    return {{"cmd", "CMD_CITY_MODULE"},
            {"action", "STC_UPDATE_BUILDING_DATA"},
            {"pbtype", "tutorial.CityDataPB"},
            {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"BuildingList", std::move(entries)}}}};
}

Record buildingEntry(const char* operation, int64_t type, int64_t instance, int64_t lv, int64_t tag, Record more) {
    Record e = {{"operation", operation},
                {"buildingID", {{"ObjectID", type}, {"PrivateID", instance}}},
                {"mapBlock", {{"lv", lv}, {"posInfo", {{"x", tag}}}}}};
    // Merged last, so a field given in more wins over the one set above.
    e.update(more);
    return e;
}

Record idleTroopsPush(const std::vector<std::pair<int64_t, int64_t>>& troops) {
    Record idle = Record::array();
    for (auto [id, count] : troops) idle.push_back({{"troopID", id}, {"count", count}});
    Record groups = Record::array();
    // All troops share one group of state 1. Without troops no group is added, and troopData goes
    // out as an empty array.
    if (!idle.empty()) groups.push_back({{"state", 1}, {"troopData", idle}});
    return {{"cmd", "CMD_TROOP_MODULE"},
            {"action", "STC_UPDATE_TROOP_CENTER"},
            {"pbtype", "tutorial.CityDataPB"},
            {"record", {{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}}, {"troopData", groups}}}};
}

}  // namespace testutil
