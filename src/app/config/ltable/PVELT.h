#pragma once
// The single-player campaign: zones grouped into chapters, the star rewards
// of each chapter, the full-star rewards over several chapters, the vitality
// of a purchase and the zones that drop an item.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::PVELT {

using ltable::AmountMap;

struct Zone {
    config::Row row;
    int64_t ZoneID = 0;
    int64_t ChapterID = 0;
    std::vector<GeneralLogic::KeyValueRate> Reward;  // every triplet of every BaseReward list
};
struct Chapter {
    int64_t ChapterID = 0;
    std::vector<const Zone*> Zones;  // table order
};
struct CrossReward {
    config::Row row;
    int64_t ChapterID = 0;
    double StarNum = 0;
    std::vector<GeneralLogic::KeyValueRate> CrossReward;
};
struct FullStarTier {
    int64_t index = 0;
    AmountMap ChapterStar;
    AmountMap Reward;
};

const Zone* getZoneInfoByZoneID(int64_t zoneID);
std::vector<const Zone*> getZoneListByChapterID(int64_t chapterID);
const std::map<int64_t, Chapter>& getChapterList();
int64_t getCondChapterID(int64_t chapterID);    // 0 when none
int64_t getUnlockChapterID(int64_t chapterID);  // 0 when none
double getBuyVitalityCount();
const plat::Record* getEnterCond(int64_t zoneID);
const plat::Record* getUnlockCond(int64_t zoneID);
std::optional<double> getExploreNum(int64_t zoneID);
// Chapter -> its zones that drop the item; cached per item (the same map on
// a second call).
const std::map<int64_t, std::vector<int64_t>>& getChapterIDZoneIDByDropItemID(int64_t itemID);
const std::map<int64_t, std::vector<CrossReward>>& getCrossReward();
const std::vector<FullStarTier>& getFullStarRewardList();
std::optional<int64_t> getChapterIdByZoneID(int64_t zoneID);
// Every triplet of every list of a BaseReward cell, in order.
std::vector<GeneralLogic::KeyValueRate> decodeBaseReward(const plat::Record& baseReward);

}  // namespace varo::PVELT
