/*
 * Turns ids, alliance ids and categories into the small tables and flags that the tile pop-ups
 * draw from. The functions keep no state of their own: they read the player, alliance and buff
 * managers at the moment of the call, so an answer can change while a pop-up is open and has to be
 * asked for again. Friendship is decided in isFriend alone, which both the camp relation and the
 * gathering state build on.
 */
#include "app/views/worldmap/popups/TilePopupRules.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/objectCate.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace varo::tilepopup {

namespace {
// Looked up in BuildLT with the city's level when the city has no look of its own.
constexpr int64_t kCastle = 30000;
int64_t ownAlliance() { return mgr<AllianceBaseMgr>().GetAllianceID(); }
}  // namespace

bool isFriend(int64_t holderAid) {
    const int64_t own = ownAlliance();
    // Without the test for 0, a player and a holder who both lack an alliance would count as
    // friends.
    return own != 0 && own == holderAid;
}

Relation relationOf(int64_t holderID, int64_t holderAid) {
    // Tested before the alliance, or the player's own tile would come out as a friend's.
    if (holderID != 0 && holderID == mgr<PlayerMgr>().GetPlayerid()) return Relation::Own;
    return isFriend(holderAid) ? Relation::Friend : Relation::Enemy;
}

bool kingsRights(std::optional<int64_t> holderKingdom) {
    auto& player = mgr<PlayerMgr>();
    if (!mgr<BuffMgr>().isKing() || player.isinvadeKingdom()) return false;
    // For a king of kingdom 2, a holder from kingdom 3 gives false, and a holder without a record
    // gives true.
    return holderKingdom.value_or(player.GetKingdom()) == player.GetKingdom();
}

CampButtons campButtons(Relation relation) {
    switch (relation) {
        case Relation::Own:
            return {false, false, true, true, "btn_title_dispatch_callback"};
        case Relation::Friend:
            return {true, false, false, true, nullptr};
        case Relation::Enemy:
            break;
    }
    // Enemy leaves the switch by break, so a value outside the enum also ends in a defined result.
    return {true, true, true, true, "btn_title_attack"};
}

bool rallyEnabled() { return ownAlliance() != 0; }
// Only a holder without an alliance can be invited, and only by a player who has one.
bool inviteEnabled(int64_t holderAid) { return ownAlliance() != 0 && holderAid == 0; }

float rewardX(float stripLeft, float stripWidth, int i) {
    // Four icons and a margin of 10 are taken off the width and the rest is split into five gaps.
    // A strip 510 wide gives (510 - 400 - 10) / 5 = 20, so icon 1 is at left + 25 and icon 2 at
    // left + 145.
    const float gap = (stripWidth - kRewardSlots * kRewardIconWidth - 10) / (kRewardSlots + 1);
    return stripLeft + 5 + gap * float(i) + kRewardIconWidth * float(i - 1);
}

float rewardScale(int64_t category) {
    using namespace objectCateID;
    switch (category) {
        case EQUIPMENT:
            return 0.65f;
        case MATERIAL:
            return 0.6f;
        case BUFF_ITEM:
        case SEEP_UP_ITEM:
        case MARCH_SPEED_UP_ITME:
        case ITEM:
        case FOOD_PACKAGE:
        case WOOD_PACKAGE:
        case STONE_PACKAGE:
        case ORE_PACKAGE:
        case SLIVER_PACKAGE:
        case GOLD_PACKAGE:
        case ANOTHER_PACKAGE:
        case ALLIANCE_GIFT_PACKAGE:
        case CASINO_TOKEN_PACKAGE:
            return 0.7f;
        case LOYAL_POINT:
        case ALLIANCE_FUND:
            return 0.9f;
        default:
            return 1;
    }
}

Gathering gatheringOf(int64_t gathererID, int64_t gathererAid) {
    // An id of 0 is settled first, so an empty tile is not taken for the player's own.
    if (gathererID == 0) return Gathering::Nobody;
    if (gathererID == mgr<PlayerMgr>().GetPlayerid()) return Gathering::Own;
    return isFriend(gathererAid) ? Gathering::Ally : Gathering::Other;
}

GatherLook gatherLook(Gathering state) {
    switch (state) {
        case Gathering::Nobody:
            return {true, false, false, false, false, "btn_title_occupied", "icon_mini_occupy.png"};
        case Gathering::Own:
            // The attack button doubles as the recall button here, just as it serves to occupy a
            // free tile above.
            return {true, false, false, true, true, "btn_title_back_to_city", "icon_mini_entercity.png"};
        case Gathering::Ally:
            return {false, false, true, false, true, nullptr, nullptr};
        case Gathering::Other:
            break;
    }
    return {true, true, true, false, false, "btn_title_attack", nullptr};
}

std::pair<int64_t, int64_t> buildScrollTile(int64_t x, int64_t y, const std::string& deviceModel) {
    // The match is exact and in lower case. Tile (10, 20) gives (10, 21) for "ipad" and (11, 22)
    // for any other string.
    if (deviceModel == "ipad") return {x, y + 1};
    return {x + 1, y + 2};
}

std::string cityPicture(int64_t surFace, int64_t cityLv) {
    if (surFace == 0) return BuildLT::GetModelID(kCastle, cityLv).value_or("") + ".png";
    return DescriptionLT::GetIcon(surFace).value_or("");
}

}  // namespace varo::tilepopup
