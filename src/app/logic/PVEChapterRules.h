#pragma once
// The campaign chapters as the go actions and task openers see them: the
// chapters of the campaign tables with the state the server reported (open,
// cleared). The campaign manager's list stands behind it; a test can give
// its own states.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/models/campaign/PVEMgr.h"

namespace varo::PVEChapters {

struct ChapterInfo {
    int64_t chapterID_ = 0;
    bool open_ = false;
    bool cross_ = false;  // cleared
    std::vector<int64_t> zoneList_;
};

using ChapterStates = std::function<std::vector<ChapterState>()>;
// Replaces the campaign manager as the source of chapter states; an empty
// function puts the manager back.
void setChapterStates(ChapterStates states);

// The ordinary chapter (below 319000) that holds the zone.
std::optional<ChapterInfo> getChapterInfoByZoneID(int64_t zoneID);
// In chapter order: the open chapters not yet cleared, then the first
// chapter that is not open (the walk stops there), then the cleared ones.
std::vector<ChapterInfo> getShowChapterList();

}  // namespace varo::PVEChapters
