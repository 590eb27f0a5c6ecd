/*
 * Answers the ranking screens' questions from plain values: the list type, the kingdoms and a
 * row's ids decide which texts, images and links show. The functions keep no state between calls;
 * only loadSheet and unloadSheet reach outside, into the shared sprite frame cache. rowParamOf
 * passes the heraldry ids on as parsed, and heraldryOf is what brings them into range.
 */
#include "app/views/rank/RankRules.h"

#include <cmath>
#include <cstdlib>

#include "app/constant/whole/Rankings.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo::rank {

namespace {
namespace rl = WholeDefine::RankingListType;

// The alliance flag and badge ranges.
constexpr int64_t kFlagBegin = 1000, kFlagEnd = 1014;
constexpr int64_t kBadgeBegin = 2000, kBadgeEnd = 2044, kBadgeInternal = 2014;

// Takes the text only when all of it is one decimal number: empty text or "12a" gives 0. Zero lies
// below both heraldry ranges, so heraldryOf turns it into the first ids, 1000 and 2000.
int64_t rankNumberOf(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' ? v : 0;
}
}  // namespace

// The range test relies on the numbering of the list types: any type numbered between RL_PowerRank
// and RL_RatioRank counts as an alliance list.
bool isAllianceList(int64_t t) {
    return (t >= rl::RL_PowerRank && t <= rl::RL_RatioRank) || t == rl::RL_THRONE_WAR_WIN_AID ||
           t == rl::PL_THRONE_WAR_HONOR;
}

std::vector<MenuEntry> menuEntries(bool personTab) {
    // The entries from kill to win rate are counted up from the base, so the alliance types and
    // the person types must keep this same order without gaps.
    const int64_t base = personTab ? rl::RL_PowerRank_PID : rl::RL_PowerRank;
    std::vector<MenuEntry> entries = {
        {"rank_power", "rank_power.png", base},
        {"rank_kill", "rank_kill_army.png", base + 1},
        {"rank_destroy", "rank_destroy_city.png", base + 2},
        {"rank_attack", "rank_attack.png", base + 3},
        {"rank_win", "rank_war_win.png", base + 4},
        {"rank_winrate", "rank_war_winrate.png", base + 5},
        {"starfield_rank", "rank_war_winrate.png", personTab ? kStarFieldPerson : kStarFieldAlliance},
    };
    if (personTab) entries.push_back({"rank_base_level", "rank_destroy_city.png", rl::RL_CITY_LEVEL});
    return entries;
}

// Adding 0.5 before the floor does the rounding: 0.125 becomes 12.5, then 13, and shows as "13%".
std::string scoreText(int64_t rankingType, double score) {
    if (rankingType == rl::RL_RatioRank || rankingType == rl::RL_RatioRank_PID)
        return std::to_string(static_cast<long long>(std::floor(score * 100 + 0.5))) + "%";
    return functionCommon::plainNumberText(score);
}

std::optional<std::string> medalOf(int64_t rank) {
    if (rank < 1 || rank > 3) return std::nullopt;
    return "icon_rank_" + std::to_string(rank) + ".png";
}

RowParam rowParamOf(const RankCmd::Row& row, int64_t rankingType, std::string kingdomName) {
    RowParam p;
    p.rType = rankingType;
    p.id = row.id;
    p.rank = row.ranking;
    p.power = row.score;
    p.headImage = row.icon;
    p.name = row.name;
    p.allianceTag = row.allianceTag;
    p.allianceHeadCount = row.allianceHeadCount;
    p.allianceTechnologyLv = row.allianceTechnologyLv;
    p.isAutoJoin = row.isAutoJoin;
    p.allHeraldryBottom = rankNumberOf(row.allHeraldryBottom);
    p.allHeraldryTop = rankNumberOf(row.allHeraldryTop);
    p.cityX = row.cityx;
    p.cityy = row.cityy;
    p.kingdom = row.kingdom;
    p.kingdomName = std::move(kingdomName);
    return p;
}

bool showsPosition(int64_t rankingType, int64_t rowKingdom, int64_t ownKingdom) {
    return rankingType != rl::RL_LuckyDraw_Count && rowKingdom == ownKingdom;
}

// The throne-war kills list is tested first, because there being king replaces the kingdom test.
bool showsArrow(int64_t rankingType, int64_t rowKingdom, int64_t ownKingdom, bool isKing) {
    if (rankingType == rl::RL_THRONE_WAR_KILLS_PID) return isKing;
    return showsPosition(rankingType, rowKingdom, ownKingdom);
}

bool nameTapOpens(int64_t rowKingdom, int64_t ownKingdom) { return rowKingdom == ownKingdom; }

bool canGoTo(int64_t x, int64_t y) { return x >= 0 && y >= 0; }

Heraldry heraldryOf(int64_t flag, int64_t badge) {
    Heraldry h;
    // Both ends belong to a range: flag 1014 stays, 1015 becomes 1000.
    h.flag = flag >= kFlagBegin && flag <= kFlagEnd ? flag : kFlagBegin;
    h.badge = badge >= kBadgeBegin && badge <= kBadgeEnd ? badge : kBadgeBegin;
    // Tested on the corrected badge, so an id out of range is not drawn alone: 2014 gives scale
    // 0.8, 2015 gives 0.6.
    h.badgeAlone = h.badge > kBadgeInternal;
    h.scale = h.badgeAlone ? 0.6f : 0.8f;
    return h;
}

}  // namespace varo::rank

#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo::rank {

namespace {
constexpr const char* kSheetFile = "ranktp.plist";
constexpr const char* kSheetTexture = "ranktp.png";
}  // namespace

void loadSheet() {
    if (plat::FileUtils::shared().isFileExist(kSheetFile))
        plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheetFile, kSheetTexture);
}

void unloadSheet() {
    if (plat::FileUtils::shared().isFileExist(kSheetFile))
        plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheetFile);
}

}  // namespace varo::rank
