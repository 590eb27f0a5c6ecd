// The alliance's rules: who may do what to whom, the rights matrix, the
// member caps, the emblem's frames and ranges, the language names.
#include <gtest/gtest.h>

#include "app/models/alliance/AllianceLogic.h"
#include "app/util/functionCommon/GameRules.h"

namespace alliance {
namespace {

namespace L = varo::AllianceLogic;
using namespace L::PositionNum;

// Each row gives an operation, the rank of the one acting, the rank of the one acted on, and the
// expected answer; {} means no rank was given. Removing and appointing need a target of lower
// rank: a vice-president may remove an elite but not another vice-president. StartZergInvade
// passes even with a president as target, and an operation missing from the table is allowed.
TEST(AllianceRights, TheRightsTableAndTheJuniorRule) {
    struct Case {
        std::string_view operation;
        std::optional<int64_t> op, target;
        bool allowed;
    } cases[] = {
        {L::Operation::Invite, AORG_APOS_VICEPRESIDENT, {}, true},
        {L::Operation::Invite, AORG_APOS_ELITE, {}, false},
        {L::Operation::Invite, 0, {}, false},
        {L::Operation::Invite, {}, {}, false},
        {L::Operation::GetAllianceGift, AORG_APOS_MEMBER, {}, true},
        {L::Operation::GetAllianceGift, AORG_APOS_NONE, {}, true},
        {"nosuchright", AORG_APOS_MEMBER, {}, true},
        {L::Operation::Remove, AORG_APOS_VICEPRESIDENT, AORG_APOS_VICEPRESIDENT, false},
        {L::Operation::Remove, AORG_APOS_VICEPRESIDENT, AORG_APOS_ELITE, true},
        {L::Operation::Remove, AORG_APOS_PRESIDENT, AORG_APOS_VICEPRESIDENT, true},
        {L::Operation::AppointElite, AORG_APOS_VICEPRESIDENT, AORG_APOS_VICEPRESIDENT, false},
        {L::Operation::AppointPresident, AORG_APOS_VICEPRESIDENT, AORG_APOS_MEMBER, false},
        {L::Operation::StartZergInvade, AORG_APOS_VICEPRESIDENT, AORG_APOS_PRESIDENT, true},
        {L::Operation::SetBadge, AORG_APOS_VICEPRESIDENT, {}, false},
        {L::Operation::SetBadge, AORG_APOS_PRESIDENT, {}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L::operationPositionCheck(c.operation, c.op, c.target), c.allowed)
            << c.operation << " by " << c.op.value_or(-1) << " on " << c.target.value_or(-1);
}

// Checks the matrix row by row, since callers depend on the order of ranks, from 2512 for the
// president down to 2508.
TEST(AllianceRights, TheMatrixListsEveryRankPresidentFirst) {
    auto matrix = L::GetLimitByPosition();
    std::vector<int64_t> order;
    for (const auto& m : matrix) order.push_back(m.position);
    EXPECT_EQ(order, (std::vector<int64_t>{2512, 2511, 2510, 2509, 2508}));
    // Starts at the third row, after president and vice-president. The comparison works both ways:
    // these ranks must have the gift right and must not have any other.
    for (size_t i = 2; i < matrix.size(); ++i)
        for (const auto& [op, allowed] : matrix[i].limit) EXPECT_EQ(allowed, op == "getalliancegift") << op;
    EXPECT_TRUE(matrix[1].limit.at("usealliancefundshop"));
    EXPECT_FALSE(matrix[1].limit.at("dismiss"));
    for (const auto& [op, allowed] : matrix[0].limit) EXPECT_TRUE(allowed) << op;
}

// The cap is 80 + 2 x level, so level 5 gives 80 + 10 = 90. A missing level counts as level 0.
TEST(AllianceRules, MemberCapIsEightyAndTwoALevel) {
    struct Case {
        std::optional<int64_t> level;
        int64_t cap;
    } cases[] = {{{}, 80}, {0, 80}, {1, 82}, {5, 90}, {10, 100}};
    for (const auto& c : cases) EXPECT_EQ(L::GetMemberLimit(c.level), c.cap) << c.level.value_or(-1);
}

// An id out of range falls back to the first of its range and not to the nearest: flag 999 becomes
// 1000, and badge 2050 becomes 2000 although 2044 is closer. The frame names are built from the
// corrected ids.
TEST(AllianceRules, TheEmblemsFramesAndRanges) {
    struct Case {
        int64_t flag, badge;
        int64_t flagId, badgeId;
        bool flagShown;
    } cases[] = {{999, 2050, 1000, 2000, true}, {1003, 2020, 1003, 2020, false}, {1014, 2014, 1014, 2014, true}};
    for (const auto& c : cases) {
        auto b = L::badgeOf(c.flag, c.badge);
        EXPECT_EQ(b.flagId, c.flagId);
        EXPECT_EQ(b.badgeId, c.badgeId);
        EXPECT_EQ(b.flagFrame, std::to_string(c.flagId) + ".png");
        EXPECT_EQ(b.badgeFrame, std::to_string(c.badgeId) + ".png");
        EXPECT_EQ(b.flagVisible, c.flagShown);
    }
    // Restarts the random sequence, so the fifty draws below are the same in every run.
    varo::functionCommon::resetRandomSeedForTests();
    for (int i = 0; i < 50; ++i) {
        // Without a flag or badge, both are drawn at random. The ends of the ranges, 1000 to 1014
        // and 2000 to 2044, are allowed results.
        auto drawn = L::badgeOf(std::nullopt, std::nullopt);
        EXPECT_TRUE(drawn.flagId >= 1000 && drawn.flagId <= 1014);
        EXPECT_TRUE(drawn.badgeId >= 2000 && drawn.badgeId <= 2044);
    }
    // Here true means that the id lies within the range: 1000 gives true and 1015 false. A number
    // that is not whole gives no answer at all.
    EXPECT_EQ(L::isFlagIllegal(1000.5), std::nullopt);
    EXPECT_EQ(L::isFlagIllegal(1015), false);
    EXPECT_EQ(L::isFlagIllegal(1000), true);
    EXPECT_EQ(L::isBadgeIllegal(2044), true);
}

// An unknown language value such as 99 gives the English name, but an unknown position number such
// as 2400 gives no value, so callers have to handle that case themselves.
TEST(AllianceRules, LanguageNamesFallBackToEnglishByName) {
    EXPECT_EQ(L::getAllianceLanguageByValue(7), "RUSSIAN");
    EXPECT_EQ(L::getAllianceLanguageByValue(12), "ARABIC");
    EXPECT_EQ(L::getAllianceLanguageByValue(99), "ENGLISH");
    EXPECT_EQ(L::PositionToRank("manager"), AORG_APOS_VICEPRESIDENT);
    EXPECT_EQ(L::PosNumToString(2400), std::nullopt);
}

}  // namespace
}  // namespace alliance
