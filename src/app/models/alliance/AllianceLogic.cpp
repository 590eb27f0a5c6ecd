/*
 * Decides which rank may carry out which alliance operation, turns flag and badge ids into an
 * emblem, and answers small questions about members and pending lists. A rights check finds the
 * operation's row in a fixed table, tests the operator's rank against it and then, where the row
 * asks for it, the target's rank; the rights matrix runs the same check for each rank and
 * operation. Emblem ids are filled in and corrected before frame names are built from them. The
 * member and list lookups read what AllianceBaseMgr hands back, so their answers depend on what it
 * holds at that moment.
 */
#include "app/models/alliance/AllianceLogic.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/constant/macros.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/GameRules.h"
#include "platform/engine/Sprite.h"

namespace varo::AllianceLogic {

namespace {

// One row of the rights table. Ranks below vice president hold none of the listed operations, so
// the row only has to say whether the vice president shares the president's right.
struct Right {
    std::string_view operation;
    bool manager;  // the president holds every right of the table
    bool junior;   // the target must rank below the operator
};

// GetAllianceGift has no entry: every rank holds it.
const std::vector<Right>& rights() {
    namespace Op = Operation;
    static const std::vector<Right> table = {
        {Op::Invite, true, false},
        {Op::CancelInvite, true, false},
        {Op::RejectApply, true, false},
        {Op::ApproveApply, true, false},
        {Op::AppointPresident, false, true},
        {Op::AppointManager, false, true},
        {Op::AppointElite, true, true},
        {Op::AppointMember, true, true},
        {Op::Remove, true, true},
        {Op::ModifyLabel, false, false},
        {Op::ModifyDescription, true, false},
        {Op::AddToBlackList, true, true},
        {Op::RemoveFromBlackList, true, true},
        {Op::OpenAutoRecruit, false, false},
        {Op::CloseAutoRecruit, false, false},
        {Op::SetBadge, false, false},
        {Op::Dismiss, false, false},
        {Op::UseAllianceFundShop, true, false},
        {Op::RemoveReview, true, false},
        {Op::StartZergInvade, true, false},
        {Op::bulidTurret, true, false},
    };
    return table;
}

const Right* rightOf(std::string_view operation) {
    // A linear search over the static table, so the returned pointer stays valid after the call.
    for (const auto& r : rights())
        if (r.operation == operation) return &r;
    return nullptr;
}

std::optional<bool> inRange(double id, int64_t begin, int64_t end) {
    // The finite test is needed for infinity, which equals its own floor and would otherwise pass
    // as a whole number. 1003.5 gives nothing, not false.
    if (!std::isfinite(id) || std::floor(id) != id) return std::nullopt;
    return id >= static_cast<double>(begin) && id <= static_cast<double>(end);
}

int64_t randomIn(int64_t begin, int64_t end) {
    // Both ends can be drawn, and begin must not exceed end.
    std::uniform_int_distribution<int64_t> pick(begin, end);
    return pick(functionCommon::randomGenerator());
}

}  // namespace

std::optional<std::string_view> PosNumToString(int64_t position) {
    switch (position) {
        case PositionNum::AORG_APOS_NONE:
            return "none";
        case PositionNum::AORG_APOS_MEMBER:
            return "member";
        case PositionNum::AORG_APOS_ELITE:
            return "elite";
        case PositionNum::AORG_APOS_VICEPRESIDENT:
            return "manager";
        case PositionNum::AORG_APOS_PRESIDENT:
            return "president";
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> PositionToRank(std::string_view name) {
    // Relies on the rank ids being consecutive, 2508 to 2512: "elite" is found at 2510. A rank
    // added outside these bounds would not be found.
    for (int64_t p = PositionNum::AORG_APOS_NONE; p <= PositionNum::AORG_APOS_PRESIDENT; ++p)
        if (PosNumToString(p) == name) return p;
    return std::nullopt;
}

const std::vector<std::string_view>& operations() {
    namespace Op = Operation;
    // A new operation belongs here and, if restricted, in the rights table too. Left out here it
    // is absent from the matrix; left out of the table it is allowed to every rank.
    static const std::vector<std::string_view> all = {
        Op::Invite,
        Op::CancelInvite,
        Op::RejectApply,
        Op::ApproveApply,
        Op::AppointPresident,
        Op::AppointManager,
        Op::AppointElite,
        Op::AppointMember,
        Op::Remove,
        Op::ModifyLabel,
        Op::ModifyDescription,
        Op::AddToBlackList,
        Op::RemoveFromBlackList,
        Op::OpenAutoRecruit,
        Op::CloseAutoRecruit,
        Op::SetBadge,
        Op::Dismiss,
        Op::GetAllianceGift,
        Op::UseAllianceFundShop,
        Op::RemoveReview,
        Op::StartZergInvade,
        Op::bulidTurret,
    };
    return all;
}

bool operationPositionCheck(std::string_view operation, std::optional<int64_t> operatorpos,
                            std::optional<int64_t> objectpos) {
    const Right* right = rightOf(operation);
    if (!right) return true;
    // A missing operator rank becomes 0, which matches no rank and so holds no listed right.
    const int64_t op = operatorpos.value_or(0);
    const bool holds =
        op == PositionNum::AORG_APOS_PRESIDENT || (op == PositionNum::AORG_APOS_VICEPRESIDENT && right->manager);
    if (!holds) return false;
    if (!objectpos || !right->junior) return true;
    // Strictly lower, so equals cannot act on each other: a vice president (2511) may remove an
    // elite (2510) but not another vice president.
    return *objectpos < op;
}

std::vector<PositionLimit> GetLimitByPosition() {
    std::vector<PositionLimit> out;
    for (int64_t p = PositionNum::AORG_APOS_PRESIDENT; p >= PositionNum::AORG_APOS_NONE; --p) {
        PositionLimit limit{p, {}};
        // No target rank is passed, so the matrix shows a right as held even where a particular
        // target would be refused.
        for (std::string_view op : operations()) limit.limit[std::string(op)] = operationPositionCheck(op, p);
        out.push_back(std::move(limit));
    }
    return out;
}

int64_t GetMemberLimit(std::optional<int64_t> scienceLv, const std::string& position) {
    return static_cast<int64_t>(AllianceLT::GetAllianceMembeCount(scienceLv, position));
}

// True means the id lies inside the range: 1014 gives true, 1015 false.
std::optional<bool> isFlagIllegal(double flagid) { return inRange(flagid, kFlagBegin, kFlagEnd); }
std::optional<bool> isBadgeIllegal(double iconid) { return inRange(iconid, kBadgeBegin, kBadgeEnd); }

Badge badgeOf(std::optional<int64_t> flag_id, std::optional<int64_t> badge_id) {
    // Each call without an id draws anew, so a caller that needs the same emblem again must keep
    // the returned ids.
    int64_t flag = flag_id ? *flag_id : randomIn(kFlagBegin, kFlagEnd);
    int64_t badge = badge_id ? *badge_id : randomIn(kBadgeBegin, kBadgeEnd);
    // Corrected before the names and the visibility are worked out: badge 2050 becomes 2000, which
    // shows its flag, while a valid 2015 hides it.
    if (badge < kBadgeBegin || badge > kBadgeEnd) badge = kBadgeBegin;
    if (flag < kFlagBegin || flag > kFlagEnd) flag = kFlagBegin;
    return {flag, badge, std::to_string(flag) + ".png", std::to_string(badge) + ".png", badge <= kBadgeInternal};
}

BadgeImage getAllianceBadgeImage(std::optional<int64_t> flag_id, std::optional<int64_t> badge_id) {
    const Badge b = badgeOf(flag_id, badge_id);
    auto layer = std::make_shared<plat::Node>();
    auto flag = plat::Sprite::create();
    // The flag's frame must load even when the flag will be hidden, since the badge is added only
    // inside this branch.
    if (flag->setSpriteFrame(b.flagFrame)) {
        flag->setVisible(b.flagVisible);
        layer->addChild(flag);
        auto badge = plat::Sprite::create();
        badge->setSpriteFrame(b.badgeFrame);
        layer->addChild(badge, 1);
    }
    // The ids are those after drawing and correction, and are returned even when the layer stays
    // empty.
    return {layer, b.flagId, b.badgeId};
}

const MemberList* GetAllianceMemberList(std::optional<int64_t> aid) {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(aid);
    // Null covers both a missing alliance row and a row without a member list; an empty list still
    // gives a pointer. The caller does not own it.
    return got && got.value->memberlist ? &*got.value->memberlist : nullptr;
}

std::vector<const AllianceBaseCmd::PlayerRow*> GetMembersByPost(int64_t post, const MemberList* memberlist) {
    std::vector<const AllianceBaseCmd::PlayerRow*> out;
    if (memberlist)
        for (const auto& m : *memberlist)
            if (m->post == post) out.push_back(m.get());
    return out;
}

// An id of zero or below counts as having no alliance.
bool CheckCurrPlayerInAlliance() { return mgr<AllianceBaseMgr>().GetAllianceID() > 0; }

namespace {
std::vector<int64_t> pidsOf(const std::optional<std::vector<AllianceBaseMgr::PlayerRow>>& list) {
    std::vector<int64_t> out;
    // A missing list and an empty one both come out as an empty vector.
    if (list)
        for (const auto& r : *list) out.push_back(r.pid);
    return out;
}
}  // namespace

std::vector<int64_t> GetAllianceApplyList() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo();
    return got ? pidsOf(got.value->applylist) : std::vector<int64_t>{};
}

std::vector<int64_t> GetAllianceInviteList() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo();
    return got ? pidsOf(got.value->invitelist) : std::vector<int64_t>{};
}

bool CheckAllianceIsInApplyList(int64_t aid) {
    const auto* list = mgr<AllianceBaseMgr>().cachedApplyList();
    // False also means that no list is cached, so it does not prove that no application exists.
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const auto& a) { return a.aid == aid; });
}

bool CheckAllianceBlockList(int64_t aid, std::optional<int64_t> pid) {
    const auto* a = mgr<AllianceBaseMgr>().cachedAlliance(aid);
    if (!a || !a->blacklist) return false;
    // Without a pid the question is about the current player.
    const int64_t who = pid.value_or(mgr<PlayerMgr>().GetPlayerid());
    return std::any_of(a->blacklist->begin(), a->blacklist->end(), [&](const auto& r) { return r.pid == who; });
}

std::string getAllianceLanguageByValue(int64_t value) {
    // A language without a row here is reported as ENGLISH.
    static const std::vector<std::pair<int64_t, const char*>> names = {
        {LanguageType::ENGLISH, "ENGLISH"},     {LanguageType::CHINESE, "CHINESE"},
        {LanguageType::FRENCH, "FRENCH"},       {LanguageType::ITALIAN, "ITALIAN"},
        {LanguageType::GERMAN, "GERMAN"},       {LanguageType::SPANISH, "SPANISH"},
        {LanguageType::DUTCH, "DUTCH"},         {LanguageType::RUSSIAN, "RUSSIAN"},
        {LanguageType::KOREAN, "KOREAN"},       {LanguageType::JAPANESE, "JAPANESE"},
        {LanguageType::HUNGARIAN, "HUNGARIAN"}, {LanguageType::PORTUGUESE, "PORTUGUESE"},
        {LanguageType::ARABIC, "ARABIC"},       {LanguageType::NORWEGIAN, "NORWEGIAN"},
        {LanguageType::POLISH, "POLISH"},       {LanguageType::TURKEY, "TURKEY"},
        {LanguageType::VIETNAM, "VIETNAM"},     {LanguageType::THAILAND, "THAILAND"},
        {LanguageType::PERSIAN, "PERSIAN"},
    };
    for (const auto& [v, name] : names)
        if (v == value) return name;
    // A name, like every other answer, so that the text it goes into shows a language.
    return "ENGLISH";
}

const std::vector<std::string>& GetJoinAllianceBenfit() {
    // The strings are handed out as they stand, with no text lookup here.
    static const std::vector<std::string> texts = {
        "alliance_can_get_alliance_task", "alliance_can_buy_allianceshop_items", "alliance_can_get_alliancemember_help",
        "alliance_can_get_firstrecharge_freegipt"};
    return texts;
}

}  // namespace varo::AllianceLogic
