// The rules the alliance screens apply before they show or send: tables of
// cases over the header name, the welfare count, the join list's paging
// and kept place, the name and tag checks, the badge picker's wrap and the
// card's join button.
#include <gtest/gtest.h>

#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/AllianceViewController.h"

namespace alliancescreens {
namespace {

using namespace varo::alliancescreens;

// Calls the rule functions directly with plain values, with no scene, fixture or server behind
// them. Most cases loop over a small local table and print the inputs on failure, so a broken row
// names itself. Where a rule may decline, as with the kept scroll place or a tag, an empty
// optional stands for that in the table.
TEST(AllianceScreenRules, HeaderNameAndWelfareCount) {
    EXPECT_EQ(taggedName("ABC", "Lions"), "(ABC)Lions");
    // Three login rewards with one taken, two activeness rewards, none of
    // loyalty: 4, and 5 while the full reward is ready.
    const std::vector<bool> collected{true, false, false, false, false};
    EXPECT_EQ(welfareCount(collected, 0), 5);
    EXPECT_EQ(welfareCount(collected, 1), 4);
    EXPECT_EQ(welfareCount(collected, 2), 4);
    EXPECT_EQ(welfareCount({}, 2), 0);
}

TEST(AllianceScreenRules, PagesAndTheKeptPlace) {
    EXPECT_EQ(pageRows(0).start, 0);
    EXPECT_EQ(pageRows(0).stop, 99);
    // Pages hold 100 rows and both ends are inclusive, so page 1 starts right after row 99 and no
    // row is asked for twice.
    EXPECT_EQ(pageRows(1).start, 100);
    EXPECT_EQ(pageRows(1).stop, 199);
    struct Case {
        size_t pre, now;
        std::optional<float> offset;
    };
    // The offset is the number of added rows times the row height of 280: from 100 to 160 rows
    // gives -16800. A first page, an unchanged list and a shrunken one have no place to keep.
    for (const Case& c : {Case{100, 160, -60 * 280.f}, Case{0, 100, std::nullopt}, Case{100, 100, std::nullopt},
                          Case{120, 100, std::nullopt}, Case{1, 2, -280.f}}) {
        EXPECT_EQ(keptOffset(c.pre, c.now), c.offset) << c.pre << " -> " << c.now;
    }
}

TEST(AllianceScreenRules, NameChecksInOrder) {
    struct Case {
        std::string typed;
        NameCheck::Outcome outcome;
        std::string sent;
    };
    // Sixteen characters but 48 bytes in UTF-8: the name passes uncut, so the limit counts
    // characters and not bytes.
    const std::string sixteenWide = "一二三四五六七八九十一二三四五六";
    // White space is refused with the text left as typed, while an overlong name is no error:
    // twenty letters are cut to the first sixteen and asked about.
    for (const Case& c : {Case{"", NameCheck::Empty, ""}, Case{"Red Lions", NameCheck::WhiteSpace, "Red Lions"},
                          Case{"Red\tLions", NameCheck::WhiteSpace, "Red\tLions"},
                          Case{"Abcdefghijklmnopqrst", NameCheck::Ask, "Abcdefghijklmnop"},
                          Case{sixteenWide, NameCheck::Ask, sixteenWide}, Case{"L", NameCheck::Ask, "L"}}) {
        const auto got = checkName(c.typed);
        EXPECT_EQ(got.outcome, c.outcome) << c.typed;
        EXPECT_EQ(got.text, c.sent) << c.typed;
    }
}

TEST(AllianceScreenRules, TagsAreThreeLettersOrDigits) {
    struct Case {
        std::string typed;
        std::optional<std::string> asked;
    };
    // "a-1" has the right length but is refused, not reduced to "a1"; the filters below are
    // separate helpers that do drop characters.
    for (const Case& c : {Case{"ABC", "ABC"}, Case{"a-1", std::nullopt}, Case{"a b", std::nullopt}, Case{"A1b", "A1b"},
                          Case{"", std::nullopt}, Case{"ab", std::nullopt}}) {
        EXPECT_EQ(tagToAsk(c.typed), c.asked) << c.typed;
    }
    EXPECT_EQ(digitsOnly("12a3"), "123");
    EXPECT_EQ(lettersAndDigits("a_b"), "ab");
    EXPECT_TRUE(hasWhiteSpace("a\fb"));
    EXPECT_TRUE(hasWhiteSpace("a\vb"));
    EXPECT_FALSE(hasWhiteSpace("ab"));
}

TEST(AllianceScreenRules, ThePickerWrapsAtBothEnds) {
    struct Case {
        // A function pointer lets one table cover both steppers, whose ranges differ.
        int64_t (*step)(int64_t, int);
        int64_t from;
        int by;
        int64_t to;
    };
    // Badges run from 2000 to 2044 and flags from 1000 to 1014. The last row starts outside the
    // badge range: 999 + 1 is still below it and lands on 2000.
    for (const Case& c : {Case{stepBadge, 2044, 1, 2000}, Case{stepBadge, 2000, -1, 2044},
                          Case{stepBadge, 2015, 1, 2016}, Case{stepFlag, 1014, 1, 1000}, Case{stepFlag, 1000, -1, 1014},
                          Case{stepFlag, 1003, 1, 1004}, Case{stepBadge, 999, 1, 2000}}) {
        EXPECT_EQ(c.step(c.from, c.by), c.to) << c.from << " " << c.by;
    }
    EXPECT_EQ(defaultBadge(false), 2015);
    EXPECT_EQ(defaultBadge(true), 2016);
}

TEST(AllianceScreenRules, TheCardsJoinButtonUsesTheCapByLevel) {
    struct Case {
        bool inAlliance, applied;
        int64_t headCount;
        std::optional<int64_t> level;
        bool enabled;
    };
    // Without a level the cap is 80, so 79 may join and 80 may not. At level 2 there is still room
    // at 80 but none at 84. The last two rows have only 10 members, so membership or a pending
    // application alone shuts the button.
    for (const Case& c : {Case{false, false, 79, std::nullopt, true}, Case{false, false, 80, std::nullopt, false},
                          Case{false, false, 80, 2, true}, Case{false, false, 84, 2, false},
                          Case{true, false, 10, 2, false}, Case{false, true, 10, 2, false}}) {
        EXPECT_EQ(cardJoinEnabled(c.inAlliance, c.applied, c.headCount, c.level), c.enabled)
            << c.headCount << " at level " << c.level.value_or(-1);
    }
}

TEST(AllianceScreenRules, TheMenuScrollBringsTheRowToTheTop) {
    // 13 rows of 100 in a view of 500: the first row on top at 500 - 1300.
    EXPECT_FLOAT_EQ(varo::AllianceViewController::offsetFor(1, 500, 1300, 13), -800);
    // Each row further down adds its height of 100: -800 + 7 x 100 = -100.
    EXPECT_FLOAT_EQ(varo::AllianceViewController::offsetFor(8, 500, 1300, 13), -100);
}

}  // namespace
}  // namespace alliancescreens
