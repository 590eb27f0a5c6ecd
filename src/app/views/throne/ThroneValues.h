#pragma once
// The throne war's rules that keep no state, shared by its screens and read
// by their tests: what the throne pop-up shows for a block's war state and
// its viewer, the bomb launcher's coordinate check, the mini map's
// placements and march timings, the celebrity podium's steps, the title
// list's rows and the names of the hero figures.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::thronevalues {

// ---- the throne and barrack pop-up ----
inline constexpr int64_t kActivityClose = 0;
inline constexpr int64_t kActivityBegin = 1;

// What the state table gives for (activity state, king, time left).
struct StateLook {
    bool matched = false;      // a row of the table holds
    bool fromKing = false;     // holder labels and flags from the king's record
    bool rankingMode = false;  // the show button opens the celebrity screen ("rank_title")
};
StateLook stateLook(int64_t status, int64_t kingID, int64_t remaining);

// The time label's key: "lab_startime", "lab_notoccupand" or "goblin_shop_time".
std::string timeLabelKey(int64_t status, int64_t kingID, int64_t remaining);

struct Viewer {
    int64_t playerID = 0;
    int64_t allianceID = 0;  // 0: none
};
// The pop-up's buttons for a viewer of a block.
struct ButtonLook {
    bool scout = false, rally = false, attack = false;
    bool editShown = false;
    bool mailEnabled = false;
    bool mailCount = false;  // the mail text carries " (N)"
    const char* attackLabel = "btn_starAttack";
};
ButtonLook buttonLook(int64_t status, int64_t kingID, int64_t occupant, int64_t mailsLeft, const Viewer& viewer);

// ---- the bomb launcher ----
// The text with every character that is not a digit taken out.
std::string digitsOnly(std::string_view text);
struct CoordinateCheck {
    std::optional<int64_t> value;  // set when the text passes
    std::string message;           // the key of the failure, empty on a pass
};
CoordinateCheck checkCoordinate(std::string_view text);

// ---- the mini map ----
struct Offset {
    float x = 0, y = 0;
};
// Where the home button stands from the throne button, by the quarter of
// the kingdom the home lies in.
Offset homeOffset(int64_t hx, int64_t hy, int64_t tx, int64_t ty);
// The three army slots of a throne building (none for another id).
std::vector<Offset> armySlots(int64_t buildingID);
// The k-th idle hero's row (from 1) above the home button.
float idleHeroRise(size_t k);
// Seconds in which a march's arrows crawl one back-off: 15 / (L / interval),
// kept between 1 and 5.
double crawlSeconds(double length, double interval);
// Seconds in which a march's figure reaches its end.
double figureSeconds(double remaining);

// ---- the celebrity podium ----
// The position shown after `place` (from 1) of `count` entries; the one before.
size_t nextPlace(size_t place, size_t count);
size_t previousPlace(size_t place, size_t count);
// The side badges: the following and the preceding place, wrapping at 3.
size_t followingBadge(int64_t place);
size_t precedingBadge(int64_t place);
// A hero figure's armature name, from its integer id.
std::string heroArmature(int64_t heroID);
// The hero figure's height above the hero panel's bottom.
float heroOffset(int64_t heroID, bool lowScreen);

// ---- the king titles ----
inline constexpr float kTitleHeaderHeight = 61;
inline constexpr float kTitleRowHeight = 160;
struct DesignTitle {
    int64_t titleID = 0, buffItemID = 0, level = 0;
};
struct TitleEntry {
    int cellType = 1;  // 1: level header, 2: title row
    int64_t level = 0;
    int64_t titleID = 0, buffItemID = 0;
    std::optional<std::string> playerName;
    int64_t mType = -1;  // the player to confer on, -1 while browsing
};
std::vector<TitleEntry> titleRows(const std::vector<DesignTitle>& titles,
                                  const std::function<std::optional<std::string>(int64_t)>& holderName, int64_t mType);
// The effect armature of a title row: titles up to 908 the first one.
bool firstTitleEffect(int64_t titleID);

// ---- the king's declaration ----
inline constexpr size_t kDeclarationChars = 300;

}  // namespace varo::thronevalues
