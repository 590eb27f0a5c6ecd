#pragma once
// The alliance's rules: the five ranks, the operations that need a right and
// the rights of each rank, the rule on the rank of an operation's target,
// the member caps, the flag and badge ranges and the emblem built from them,
// and small lookups over the lists the membership manager caches. No state
// of its own; the lookups that need an uncached row let the manager ask.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/alliance/AllianceBaseCmd.h"

namespace plat {
class Node;
}

namespace varo::AllianceLogic {

// Ranks; a higher id is the more senior rank.
namespace PositionNum {
inline constexpr int64_t AORG_APOS_NONE = 2508;
inline constexpr int64_t AORG_APOS_MEMBER = 2509;
inline constexpr int64_t AORG_APOS_ELITE = 2510;
inline constexpr int64_t AORG_APOS_VICEPRESIDENT = 2511;
inline constexpr int64_t AORG_APOS_PRESIDENT = 2512;
}  // namespace PositionNum

// "none", "member", "elite", "manager", "president"; nothing for another id.
std::optional<std::string_view> PosNumToString(int64_t position);
std::optional<int64_t> PositionToRank(std::string_view name);

// The texts by which requests and the rights screen name an operation.
namespace Operation {
inline constexpr std::string_view Invite = "invite";
inline constexpr std::string_view CancelInvite = "cancelinvite";
inline constexpr std::string_view RejectApply = "rejectapply";
inline constexpr std::string_view ApproveApply = "approveapply";
inline constexpr std::string_view AppointPresident = "appointpresident";
inline constexpr std::string_view AppointManager = "appointmanager";
inline constexpr std::string_view AppointElite = "appointelite";
inline constexpr std::string_view AppointMember = "appointmember";
inline constexpr std::string_view Remove = "remove";
inline constexpr std::string_view ModifyLabel = "modifylabel";
inline constexpr std::string_view ModifyDescription = "modifydescription";
inline constexpr std::string_view AddToBlackList = "addtoblacklist";
inline constexpr std::string_view RemoveFromBlackList = "removefromblacklist";
inline constexpr std::string_view OpenAutoRecruit = "openautorecruit";
inline constexpr std::string_view CloseAutoRecruit = "closeautorecruit";
inline constexpr std::string_view SetBadge = "setbadge";
inline constexpr std::string_view Dismiss = "dismiss";
inline constexpr std::string_view GetAllianceGift = "getalliancegift";
inline constexpr std::string_view UseAllianceFundShop = "usealliancefundshop";
inline constexpr std::string_view RemoveReview = "removereview";
inline constexpr std::string_view StartZergInvade = "startzerginvade";
inline constexpr std::string_view bulidTurret = "bulidTurret";
}  // namespace Operation
// Every operation text, in the table's order.
const std::vector<std::string_view>& operations();

// Whether a member of `operatorpos` may do `operation` (to a member of
// `objectpos`, when given). An operation without a rights entry is allowed
// to every rank; one whose target must be junior needs a strictly lower
// target rank.
bool operationPositionCheck(std::string_view operation, std::optional<int64_t> operatorpos,
                            std::optional<int64_t> objectpos = std::nullopt);

// The rights matrix, president first.
struct PositionLimit {
    int64_t position = 0;
    std::map<std::string, bool, std::less<>> limit;
};
std::vector<PositionLimit> GetLimitByPosition();

// A member cap of the member-science level ("HeadCount" unless named):
// 80 + 2 x level for the head count of levels 1 to 10, 80 without a level.
int64_t GetMemberLimit(std::optional<int64_t> scienceLv, const std::string& position = "HeadCount");

// The flag (background) and badge ranges; badges above `internal_id` are
// drawn without their flag.
inline constexpr int64_t kFlagBegin = 1000, kFlagEnd = 1014;
inline constexpr int64_t kBadgeBegin = 2000, kBadgeEnd = 2044, kBadgeInternal = 2014;
// Whether the number is a whole number within the range; nothing when it is
// not a whole number.
std::optional<bool> isFlagIllegal(double flagid);
std::optional<bool> isBadgeIllegal(double iconid);

// The emblem's frames: a missing id drawn at random from its range, one
// out of its range replaced by the range's first id. The only way the game
// names a flag or badge frame.
struct Badge {
    int64_t flagId = 0;
    int64_t badgeId = 0;
    std::string flagFrame;  // "1003.png"
    std::string badgeFrame;
    bool flagVisible = true;
};
Badge badgeOf(std::optional<int64_t> flag_id, std::optional<int64_t> badge_id);
// A node with the flag under the badge (z order 1); empty when the flag's
// frame is missing.
struct BadgeImage {
    std::shared_ptr<plat::Node> layer;
    int64_t flagId = 0;
    int64_t badgeId = 0;
};
BadgeImage getAllianceBadgeImage(std::optional<int64_t> flag_id, std::optional<int64_t> badge_id);

// The member list of an alliance (the own when absent); nothing while it
// is not cached (the manager then asks for it).
using MemberList = std::vector<std::shared_ptr<AllianceBaseCmd::PlayerRow>>;
const MemberList* GetAllianceMemberList(std::optional<int64_t> aid = std::nullopt);
// The members of that rank, in list order; nothing without a list.
std::vector<const AllianceBaseCmd::PlayerRow*> GetMembersByPost(int64_t post, const MemberList* memberlist);

// Membership tests and lookups over the membership manager's cache.
bool CheckCurrPlayerInAlliance();
std::vector<int64_t> GetAllianceApplyList();
std::vector<int64_t> GetAllianceInviteList();
bool CheckAllianceIsInApplyList(int64_t aid);
bool CheckAllianceBlockList(int64_t aid, std::optional<int64_t> pid = std::nullopt);

// The name of the language value (macros' LanguageType); "ENGLISH" for a
// value that names none.
std::string getAllianceLanguageByValue(int64_t value);

// The four texts a player without an alliance is shown.
const std::vector<std::string>& GetJoinAllianceBenfit();

}  // namespace varo::AllianceLogic
