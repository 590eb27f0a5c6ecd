#pragma once
// What the tile pop-ups decide without widgets: the player's relation to a
// tile's holder, the king's rights over it, which buttons each pop-up
// offers, the reward icons' places and scales and the gathering states of
// a resource tile. Tests read these tables; the pop-ups only follow them.
#include <cstdint>
#include <optional>
#include <string>

namespace varo::tilepopup {

enum class Relation { Own, Friend, Enemy };

// Own when the holder is the player; a friend when the player's alliance
// is not 0 and is the holder's; anybody else (no alliance on either side
// included) is an enemy.
Relation relationOf(int64_t holderID, int64_t holderAid);
// Friend or enemy only, for the other-city pop-up's variant.
bool isFriend(int64_t holderAid);

// The king on his own kingdom's map, over a holder of that kingdom (the
// player's own kingdom when the holder's record is not cached).
bool kingsRights(std::optional<int64_t> holderKingdom);

// The camp pop-up's buttons by relation.
struct CampButtons {
    bool data, detect, attack, collect;
    const char* attackLabel;  // null while hidden
};
CampButtons campButtons(Relation relation);

// The other-city pop-up's enabled rally and invitation.
bool rallyEnabled();
bool inviteEnabled(int64_t holderAid);

// The x of reward icon `i` (from 1) in a strip: the spacing of four icons
// of width 100 whatever the count.
inline constexpr int kRewardSlots = 4;
inline constexpr float kRewardIconWidth = 100;
inline constexpr float kRewardIconScale = 0.7f;
float rewardX(float stripLeft, float stripWidth, int i);

// The scale of a timed monster's reward icon by the category of its id.
float rewardScale(int64_t category);

// The resource tile's gathering state.
enum class Gathering { Nobody, Own, Ally, Other };
Gathering gatheringOf(int64_t gathererID, int64_t gathererAid);
struct GatherLook {
    bool attack, scout, playerInfo, bar, whiteName;
    const char* attackLabel;  // null: hidden
    const char* attackIcon;   // null: the layout's own
};
GatherLook gatherLook(Gathering state);

// The idle-tile build scroll target: (x, y + 1) on an iPad, else (x + 1, y + 2).
std::pair<int64_t, int64_t> buildScrollTile(int64_t x, int64_t y, const std::string& deviceModel);

// The city picture: the castle's model of the level, or the look's icon.
std::string cityPicture(int64_t surFace, int64_t cityLv);

}  // namespace varo::tilepopup
