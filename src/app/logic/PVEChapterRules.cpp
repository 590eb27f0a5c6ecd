/*
 * Joins the chapters of the campaign tables with the open and cleared flags reported for them, and
 * hands the result out for one zone or as an ordered list. Both readers build a fresh map of the
 * states on each call, so a new state or a replaced source shows at the next call.
 */
#include "app/logic/PVEChapterRules.h"

#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/PVELT.h"

namespace varo::PVEChapters {
namespace {

constexpr int64_t kFirstExploreChapter = 319000;

ChapterStates& source() {
    static ChapterStates s;
    return s;
}

std::map<int64_t, ChapterState> states() {
    std::vector<ChapterState> list;
    if (source())
        list = source()();
    else
        list = mgr<PVEMgr>().chapters();
    std::map<int64_t, ChapterState> out;
    // When a chapter id comes twice, the later state wins.
    for (const ChapterState& s : list) out[s.chapterID] = s;
    return out;
}

ChapterInfo infoOf(const PVELT::Chapter& chapter, const std::map<int64_t, ChapterState>& known) {
    ChapterInfo info{chapter.ChapterID, false, false, {}};
    // A chapter with no reported state stays closed and not cleared, but still lists its zones.
    if (auto it = known.find(chapter.ChapterID); it != known.end()) {
        info.open_ = it->second.open;
        info.cross_ = it->second.cross;
    }
    for (const PVELT::Zone* z : chapter.Zones) info.zoneList_.push_back(z->ZoneID);
    return info;
}

}  // namespace

void setChapterStates(ChapterStates s) { source() = std::move(s); }

std::optional<ChapterInfo> getChapterInfoByZoneID(int64_t zoneID) {
    auto chapterID = PVELT::getChapterIdByZoneID(zoneID);
    // A zone of chapter 319000 or above gives nothing, just as an unknown zone does.
    if (!chapterID || *chapterID >= kFirstExploreChapter) return std::nullopt;
    const auto& chapters = PVELT::getChapterList();
    auto it = chapters.find(*chapterID);
    if (it == chapters.end()) return std::nullopt;
    return infoOf(it->second, states());
}

std::vector<ChapterInfo> getShowChapterList() {
    auto known = states();
    std::vector<ChapterInfo> chapters;
    for (const auto& [id, chapter] : PVELT::getChapterList())
        if (id < kFirstExploreChapter) chapters.push_back(infoOf(chapter, known));
    return PVEMgr::inShowOrder(
        std::move(chapters), [](const ChapterInfo& c) { return c.open_; },
        [](const ChapterInfo& c) { return c.cross_; });
}

}  // namespace varo::PVEChapters
