// Which voucher instance a purchase may name, and what it adds: an expired
// instance is never offered, the one that expires first is, and an
// instance without a validity after those with one.
#include <gtest/gtest.h>

#include "app/config/ltable/ObjectLT.h"
#include "app/models/shop/VoucherChoice.h"

namespace {

using varo::HeldVoucher;
using varo::TimeInfo;

std::shared_ptr<const TimeInfo> valid(int64_t remaining) {
    auto t = std::make_shared<TimeInfo>();
    t->timeID = 1;
    t->interval = 86400;
    t->remaining = remaining;
    return t;
}

TEST(VoucherChoice, TheEarliestToExpireIsOfferedAndAnExpiredOneNever) {
    struct Case {
        const char* name;
        std::vector<HeldVoucher> held;
        int64_t instance;
        int64_t count;
    };
    const std::vector<Case> cases = {
        {"the sooner of two", {{5, 1, valid(3600)}, {9, 1, valid(600)}}, 9, 2},
        {"an expired one is left out", {{5, 1, valid(3600)}, {9, 1, valid(0)}}, 5, 1},
        {"only expired ones", {{9, 2, valid(0)}}, 0, 0},
        {"no validity ranks last", {{3, 1, nullptr}, {5, 1, valid(60)}}, 5, 2},
        {"no validity alone", {{3, 4, std::make_shared<TimeInfo>()}}, 3, 4},
        {"none held", {{5, 0, valid(60)}}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto choice = varo::choiceOf(100006, 0.1, c.held, 660);
        EXPECT_EQ(choice.instance, c.instance) << c.name;
        EXPECT_EQ(choice.count, c.count) << c.name;
    }
}

TEST(VoucherChoice, TheExtraDiamondsAreTheRatioOfBaseAndBonus) {
    // A pack of 600 with a bonus of 60: 10 % gives 66, 50 % gives 330.
    EXPECT_DOUBLE_EQ(varo::choiceOf(100006, varo::ObjectLT::GetVoucherRatio(100006), {}, 660).extraDiamonds, 66);
    EXPECT_DOUBLE_EQ(varo::choiceOf(100008, varo::ObjectLT::GetVoucherRatio(100008), {}, 660).extraDiamonds, 330);
    EXPECT_DOUBLE_EQ(varo::choiceOf(1, varo::ObjectLT::GetVoucherRatio(1), {}, 660).extraDiamonds, 0);
    EXPECT_FALSE(varo::voucherExpired({1, 1, nullptr}));
    EXPECT_TRUE(varo::voucherExpired({1, 1, valid(0)}));
}

}  // namespace
