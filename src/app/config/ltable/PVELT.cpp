/*
 * Builds one index of zones, chapters, star rewards and the vitality figure on first use, and
 * answers lookups from it. Each zone is stored once in a deque; the zone map and the chapters hold
 * pointers to it, which stay valid for the run. Chapter unlocking is derived from the second
 * number of a zone's UnlockCond, read in one direction by getCondChapterID and in the other by
 * getUnlockChapterID. Zones that drop an item are searched on request and cached per item.
 */
#include "app/config/ltable/PVELT.h"

#include <deque>

#include "platform/core/Log.h"

namespace varo::PVELT {
namespace {

struct Index {
    // byZone and the chapters point into this deque, so an Index may be moved but not copied: a
    // copy's pointers would still lead to the old zones. A vector would break them as it grows.
    std::deque<Zone> zones;  // stable addresses, table order
    std::unordered_map<int64_t, const Zone*> byZone;
    std::map<int64_t, Chapter> chapters;
    std::map<int64_t, std::vector<CrossReward>> cross;
    std::vector<FullStarTier> fullStar;
    double vitality = 0;
};

Index build() {
    Index i;
    for (const config::Row& row : config::loadTable("L_ZoneChapter").rows()) {
        auto zone = ltable::wholeCell(row, "ZoneID");
        auto chapter = ltable::wholeCell(row, "ChapterID");
        if (!zone || !chapter) {
            plat::logError(row.describe("ZoneID", "a zone needs ZoneID and ChapterID; skipped"));
            continue;
        }
        i.zones.push_back({row, *zone, *chapter, decodeBaseReward(ltable::cellOrNull(row, "BaseReward"))});
        const Zone* z = &i.zones.back();
        // For a repeated ZoneID the last row wins here, while zones and the chapter's list keep
        // both.
        i.byZone[*zone] = z;
        // One figure serves the whole table: the last row with a readable Vitality sets it, and it
        // stays 0 when there is none.
        if (auto v = ltable::numberCell(row, "Vitality")) i.vitality = *v;
        // The first zone of a chapter creates it, so a chapter in this map has at least one zone.
        Chapter& c = i.chapters[*chapter];
        c.ChapterID = *chapter;
        c.Zones.push_back(z);
    }
    for (const config::Row& row : config::loadTable("L_CrossReward").rows()) {
        auto chapter = ltable::wholeCell(row, "ChapterID");
        if (!chapter) continue;
        i.cross[*chapter].push_back({row, *chapter, ltable::numberCell(row, "StarNum").value_or(0),
                                     GeneralLogic::ResultToMap(ltable::cellOrNull(row, "CrossReward"))});
    }
    for (const config::Row& row : config::loadTable("L_FullStarReward").rows())
        i.fullStar.push_back({ltable::wholeCell(row, "Index").value_or(0),
                              GeneralLogic::ArrToMap(ltable::cellOrNull(row, "ChapterStar")),
                              GeneralLogic::ArrToMap(ltable::cellOrNull(row, "Reward"))});
    plat::logDebug("PVELT.ZoneChapterByChapter " + std::to_string(i.chapters.size()) + " chapters");
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

// Silent on an unknown id; only getZoneInfoByZoneID adds a log line.
const Zone* zoneOf(int64_t zoneID) {
    auto it = index().byZone.find(zoneID);
    return it == index().byZone.end() ? nullptr : it->second;
}

std::optional<int64_t> unlockSecond(const Zone& z) {
    // Fewer than two numbers means that the zone names no chapter to unlock it.
    std::vector<int64_t> cond = z.row.integers("UnlockCond");
    if (cond.size() < 2) return std::nullopt;
    return cond[1];
}

}  // namespace

// Flattens a list of reward lists into one, in order: lists of two and one entries give three. A
// cell that is not an array gives no rewards.
std::vector<GeneralLogic::KeyValueRate> decodeBaseReward(const plat::Record& baseReward) {
    std::vector<GeneralLogic::KeyValueRate> out;
    if (!baseReward.is_array()) return out;
    for (const plat::Record& list : baseReward) {
        auto part = GeneralLogic::ResultToMap(list);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

const Zone* getZoneInfoByZoneID(int64_t zoneID) {
    const Zone* z = zoneOf(zoneID);
    if (!z) plat::logInfo("PVELT.getZoneInfoByZoneID id错误");
    return z;
}

std::vector<const Zone*> getZoneListByChapterID(int64_t chapterID) {
    auto it = index().chapters.find(chapterID);
    return it == index().chapters.end() ? std::vector<const Zone*>{} : it->second.Zones;
}

const std::map<int64_t, Chapter>& getChapterList() { return index().chapters; }

int64_t getCondChapterID(int64_t chapterID) {
    auto it = index().chapters.find(chapterID);
    if (it == index().chapters.end()) return 0;
    for (const Zone* z : it->second.Zones) {
        auto second = unlockSecond(*z);
        // The number counts only if it is a known chapter; otherwise the next zone is tried. If a
        // zone of chapter 4 has 3 as its second number, chapter 4 gives 3.
        if (second && index().chapters.count(*second)) return *second;
    }
    return 0;
}

// The reverse search: in that example chapter 3 gives 4. The first matching zone in table order
// decides.
int64_t getUnlockChapterID(int64_t chapterID) {
    for (const Zone& z : index().zones)
        if (unlockSecond(z) == chapterID) return z.ChapterID;
    return 0;
}

double getBuyVitalityCount() { return index().vitality; }

// Null means either an unknown zone or a zone without the cell.
const plat::Record* getEnterCond(int64_t zoneID) {
    const Zone* z = zoneOf(zoneID);
    return z ? z->row.cell("EnterCond") : nullptr;
}

const plat::Record* getUnlockCond(int64_t zoneID) {
    const Zone* z = zoneOf(zoneID);
    return z ? z->row.cell("UnlockCond") : nullptr;
}

std::optional<double> getExploreNum(int64_t zoneID) {
    const Zone* z = zoneOf(zoneID);
    return z ? ltable::numberCell(z->row, "exploreNum") : std::nullopt;
}

const std::map<int64_t, std::vector<int64_t>>& getChapterIDZoneIDByDropItemID(int64_t itemID) {
    static std::unordered_map<int64_t, std::map<int64_t, std::vector<int64_t>>> cache;
    // An item that no zone drops is cached too, as an empty map, so it is searched once.
    // References to cached maps survive later insertions, since an unordered_map does not move its
    // elements.
    auto [it, added] = cache.try_emplace(itemID);
    if (!added) return it->second;
    for (const auto& [chapter, c] : index().chapters)
        for (const Zone* z : c.Zones)
            for (const auto& reward : z->Reward)
                if (reward.key == itemID) it->second[chapter].push_back(z->ZoneID);
    return it->second;
}

const std::map<int64_t, std::vector<CrossReward>>& getCrossReward() { return index().cross; }
const std::vector<FullStarTier>& getFullStarRewardList() { return index().fullStar; }

std::optional<int64_t> getChapterIdByZoneID(int64_t zoneID) {
    const Zone* z = zoneOf(zoneID);
    if (!z) return std::nullopt;
    return z->ChapterID;
}

}  // namespace varo::PVELT
