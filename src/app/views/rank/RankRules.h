#pragma once
// The rules of the ranking screens that do not draw: which lists hold
// alliance rows, the menu's entries per tab, how a row's rank, value,
// position and heraldry show, and the row parameters built from a list row.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/rank/RankCmd.h"

namespace varo::rank {

// The star-field lists of the alliance tab and of the person tab.
inline constexpr int64_t kStarFieldAlliance = 18;
inline constexpr int64_t kStarFieldPerson = 19;
inline constexpr float kRowHeight = 104;
inline constexpr const char* kSheet = "ranktp";

// Alliance lists draw alliance rows; every other list draws player rows.
bool isAllianceList(int64_t rankingType);

// One entry of the rankings menu.
struct MenuEntry {
    const char* title;
    const char* icon;
    int64_t rankingType;
};
// The entries shown on a tab, in order (the castle-level entry only on the
// person tab).
std::vector<MenuEntry> menuEntries(bool personTab);

// The value column: a win-rate fraction as a whole percentage rounded half
// up, any other score as it comes.
std::string scoreText(int64_t rankingType, double score);
// The medal sprite of ranks 1 to 3; none for other ranks (the number shows).
std::optional<std::string> medalOf(int64_t rank);

// The parameters of one row.
struct RowParam {
    int64_t rType = 0;
    int64_t id = 0, rank = 0;
    double power = 0;
    int64_t headImage = 0;
    std::string name, allianceTag;
    int64_t allianceHeadCount = 0, allianceTechnologyLv = 0;
    bool isAutoJoin = false;
    int64_t allHeraldryBottom = 0, allHeraldryTop = 0;
    int64_t cityX = 0, cityy = 0;
    int64_t kingdom = 0;
    std::string kingdomName;
};
RowParam rowParamOf(const RankCmd::Row& row, int64_t rankingType, std::string kingdomName);

// Whether a player row shows its position and arrow: only in the own
// kingdom and never in the lucky-draw list; in the throne-war kills list
// exactly for a king, whatever the kingdom.
bool showsPosition(int64_t rankingType, int64_t rowKingdom, int64_t ownKingdom);
bool showsArrow(int64_t rankingType, int64_t rowKingdom, int64_t ownKingdom, bool isKing);
// A tap on the name acts only for a row of the own kingdom.
bool nameTapOpens(int64_t rowKingdom, int64_t ownKingdom);
// The tile to jump to; none without a usable position.
bool canGoTo(int64_t x, int64_t y);

// The flag and badge of an alliance row: ids outside their range become the
// first id of the range; a badge above the internal id is drawn alone.
struct Heraldry {
    int64_t flag = 0, badge = 0;
    bool badgeAlone = false;
    float scale = 0.8f;
};
Heraldry heraldryOf(int64_t flag, int64_t badge);

}  // namespace varo::rank

namespace varo::rank {
// The ranking sprite sheet comes with the ranking art; without it the rows
// draw their stand-ins.
void loadSheet();
void unloadSheet();
}  // namespace varo::rank
