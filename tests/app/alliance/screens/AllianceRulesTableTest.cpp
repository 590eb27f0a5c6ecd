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

// The count is the number of uncollected entries, plus one when the second argument is 0. Four
// entries are false here, so 0 gives 5 while 1 and 2 both give 4. An empty list with 2 counts
// nothing.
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

// Pages are numbered from zero and both ends are inclusive, so page n runs from n * 100 to n * 100
// + 99 and neighbours share no row.
TEST(AllianceScreenRules, PagesAndTheKeptPlace) {
    EXPECT_EQ(pageRows(0).start, 0);
    EXPECT_EQ(pageRows(0).stop, 99);
    EXPECT_EQ(pageRows(1).start, 100);
    EXPECT_EQ(pageRows(1).stop, 199);
    struct Case {
        size_t pre, now;
        std::optional<float> offset;
    };
    // An offset comes back only when a list that already had rows has grown: 280 for each added
    // row, negated, so 100 to 160 gives -16800. A first load, an unchanged count and a shrunken
    // list give nullopt, which tells the caller there is no place to keep.
    for (const Case& c : {Case{100, 160, -60 * 280.f}, Case{0, 100, std::nullopt}, Case{100, 100, std::nullopt},
                          Case{120, 100, std::nullopt}, Case{1, 2, -280.f}}) {
        EXPECT_EQ(keptOffset(c.pre, c.now), c.offset) << c.pre << " -> " << c.now;
    }
    // From the list's top (offset -148 for three rows in a 692 view) the
    // first row stays where it was.
    EXPECT_EQ(keptOffset(3, 6, -148.f), -148.f - 3 * 280.f);
}

TEST(AllianceScreenRules, NameChecksInOrder) {
    struct Case {
        std::string typed;
        NameCheck::Outcome outcome;
        std::string sent;
    };
    // Sixteen characters but 48 bytes in UTF-8. It must come back uncut, which pins the limit to
    // characters and not bytes.
    const std::string sixteenWide = "一二三四五六七八九十一二三四五六";
    // White space refuses a name and hands the text back as typed. A name that is too long is not
    // refused: the twenty letters are cut to the first sixteen and asked about. One letter is
    // enough, so there is no lower limit beyond not being empty.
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
    // The letter case is kept, as A1b shows. Three typed characters are not enough when one of
    // them is a hyphen or a space.
    for (const Case& c : {Case{"ABC", "ABC"}, Case{"a-1", std::nullopt}, Case{"a b", std::nullopt}, Case{"A1b", "A1b"},
                          Case{"", std::nullopt}, Case{"ab", std::nullopt}}) {
        EXPECT_EQ(tagToAsk(c.typed), c.asked) << c.typed;
    }
    // The two filters drop what does not belong and keep the rest in order; they don't reject the
    // text.
    EXPECT_EQ(digitsOnly("12a3"), "123");
    EXPECT_EQ(lettersAndDigits("a_b"), "ab");
    // Form feed and vertical tab count as white space too, not just the space and the tab.
    EXPECT_TRUE(hasWhiteSpace("a\fb"));
    EXPECT_TRUE(hasWhiteSpace("a\vb"));
    EXPECT_FALSE(hasWhiteSpace("ab"));
}

TEST(AllianceScreenRules, ThePickerWrapsAtBothEnds) {
    struct Case {
        // A function pointer lets one table drive both steppers, whose ranges are 2000 to 2044 for
        // badges and 1000 to 1014 for flags.
        int64_t (*step)(int64_t, int);
        int64_t from;
        int by;
        int64_t to;
    };
    // The last case starts outside the range: 999 plus 1 lands on the first badge, 2000, and not
    // on 1000, so an unknown id still leads to one that exists.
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
    // The cap itself counts as full: without a level 79 heads leave room and 80 do not. At level
    // 2, 80 still fit and 84 do not. Membership or a pending application disables the button even
    // at 10 heads.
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
    // Rows are numbered from one and each is 1300 / 13 = 100 high, so row 8 lies seven rows
    // further on: -800 + 700 = -100.
    EXPECT_FLOAT_EQ(varo::AllianceViewController::offsetFor(8, 500, 1300, 13), -100);
}

TEST(AllianceScreenRules, TheCardsApplyButton) {
    struct Case {
        bool inAlliance, applied;
        int64_t headCount;
        std::optional<int64_t> level;
        bool autoJoin;
        bool visible, enabled;
        const char* key;
    };
    // The automatic-join flag only picks the wording while there is room; a full alliance reads
    // the same with or without it. A hidden button also has to come back disabled and with an
    // empty key.
    for (const Case& c : {
             Case{true, false, 10, 3, false, false, false, ""},                // a member sees none, anywhere
             Case{false, false, 84, 3, false, true, true, "btn_title_apply"},  // 84 against 86
             Case{false, false, 86, 3, false, true, false, "already_full"},
             Case{false, false, 79, std::nullopt, true, true, true, "alliance_join"},  // cap 80
             Case{false, false, 80, std::nullopt, true, true, false, "already_full"},
             Case{false, true, 86, 3, false, true, false, "already_apply"},  // applied wins over full
         }) {
        const auto b = applyButton(c.inAlliance, c.applied, c.headCount, c.level, c.autoJoin);
        EXPECT_EQ(b.visible, c.visible) << c.headCount;
        EXPECT_EQ(b.enabled, c.enabled) << c.headCount;
        EXPECT_EQ(b.key, c.key) << c.headCount;
    }
}

TEST(AllianceScreenRules, MemberRowsByRankAndLastLogin) {
    auto member = [](int64_t pid, int64_t post, const char* login) {
        auto m = std::make_shared<varo::AllianceBaseCmd::PlayerRow>();
        m->pid = pid;
        m->post = post;
        m->loginTime = login;
        return m;
    };
    std::vector<std::shared_ptr<varo::AllianceBaseCmd::PlayerRow>> list{
        member(1, 2509, "2026-12-30 10:00:00"), member(2, 2512, "2026-12-31 10:00:00"), member(3, 2509, "not a date"),
        member(4, 2509, "2026-12-31 09:00:00"), member(5, 2510, "2026-12-01 00:00:00")};
    const auto rows = memberRows(&list);
    // President, vice-president (none: a spacer), elite, members latest first,
    // the unreadable time last.
    std::vector<std::pair<int, int64_t>> shape;
    // Member rows are identified by their pid, headings and spacers by cellIndex. The record is
    // read for type 2 only, since the other rows stand for no member.
    for (const auto& r : rows) shape.emplace_back(r.cellType, r.cellType == 2 ? r.data->pid : r.cellIndex);
    // Each pair is the cell type and its number: 1 is a heading, 2 a member, 3 a spacer. Under
    // heading 4 the three rows of post 2509 come as 4, 1, 3.
    const std::vector<std::pair<int, int64_t>> expected{{1, 1}, {2, 2}, {1, 2}, {3, 1}, {1, 3},
                                                        {2, 5}, {1, 4}, {2, 4}, {2, 1}, {2, 3}};
    EXPECT_EQ(shape, expected);
    EXPECT_EQ(list[2]->loginTime, "not a date") << "the cached record keeps what the server sent";
    // Heights depend on the cell type alone. The ten rows above add up to 4 * 76 + 5 * 140 + 6 =
    // 1010.
    EXPECT_EQ(memberRowHeight(1), 76);
    EXPECT_EQ(memberRowHeight(2), 140);
    EXPECT_EQ(memberRowHeight(3), 6);
    // Without a list: four headings, each with its spacer.
    EXPECT_EQ(memberRows(nullptr).size(), 8u);
}

TEST(AllianceScreenRules, LastLoginOnTheServerClock) {
    // The later times are built from this parsed value, so the expected differences hold in
    // whatever time zone the text is read. Zero is the result for unreadable text, hence the
    // assertion before anything is derived from it.
    const int64_t at = loginSeconds("2026-12-31 12:00:00");
    ASSERT_GT(at, 0);
    EXPECT_EQ(loginSeconds("garbage"), 0);
    const auto threeHours = lastLogin("2026-12-31 12:00:00", at + 3 * 3600);
    EXPECT_TRUE(threeHours.known);
    EXPECT_TRUE(threeHours.recent);
    EXPECT_EQ(threeHours.elapsed, 3 * 3600);
    const auto twoDays = lastLogin("2026-12-31 12:00:00", at + 2 * 86400);
    EXPECT_FALSE(twoDays.recent);
    EXPECT_FALSE(lastLogin("not a date", at).known);
}

TEST(AllianceScreenRules, ManageAndRankButtonsByRank) {
    struct Case {
        std::optional<int64_t> own;
        int64_t member;
        bool manage, up, down;
    };
    for (const Case& c : {
             Case{2512, 2509, true, true, false},
             Case{2512, 2510, true, true, true},
             Case{2512, 2511, true, false, true},
             Case{2511, 2509, true, true, false},
             Case{2511, 2510, true, false, true},
             Case{2511, 2511, false, false, false},
             Case{2511, 2512, false, true, true},  // never reached: manage is off
             Case{2510, 2509, false, true, false},
             Case{std::nullopt, 2510, false, true, true},
         }) {
        const auto own = c.own.value_or(0);
        EXPECT_EQ(mayManage(c.own, c.member), c.manage) << own << " on " << c.member;
        // These flags mean something only once mayManage has said yes. With no own rank, for
        // example, both come back true on a 2510 although managing is off. Where managing is
        // allowed, up is offered only if the next rank stays below the player's own: 2511 may
        // raise a 2509 but not a 2510.
        const auto b = rankButtons(c.own, c.member);
        EXPECT_EQ(b.up, c.up) << own << " on " << c.member;
        EXPECT_EQ(b.down, c.down) << own << " on " << c.member;
    }
    // True steps up and false steps down, within 2509 to 2511. Nothing leads to 2512, so a
    // promotion by this path cannot hand over the presidency.
    EXPECT_EQ(rankAfter(2509, true), 2510);
    EXPECT_EQ(rankAfter(2510, true), 2511);
    EXPECT_EQ(rankAfter(2511, true), std::nullopt);
    EXPECT_EQ(rankAfter(2511, false), 2510);
    EXPECT_EQ(rankAfter(2510, false), 2509);
    EXPECT_EQ(rankAfter(2509, false), std::nullopt);
}

TEST(AllianceScreenRules, ManageMenuEntriesByRank) {
    EXPECT_TRUE(manageEntries(2508).empty());
    EXPECT_TRUE(manageEntries(0).empty());
    // The comparison includes the order of the entries. For 2512 entry 12 stands between 8 and 9,
    // and 11 is absent although the lower ranks have it.
    EXPECT_EQ(manageEntries(2509), (std::vector<int>{3, 4, 11}));
    EXPECT_EQ(manageEntries(2510), (std::vector<int>{3, 4, 11}));
    EXPECT_EQ(manageEntries(2511), (std::vector<int>{1, 2, 3, 4, 6, 11}));
    EXPECT_EQ(manageEntries(2512), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10}));
}

TEST(AllianceScreenRules, TheRenameTagTable) {
    struct Case {
        const char* tag;
        RenameTag outcome;
    };
    // Length is checked before the characters and is measured in bytes. Three Chinese characters
    // take nine bytes and fail as BadLength, while a single one takes exactly three, passes the
    // length check and fails as BadChars.
    for (const Case& c :
         {Case{"abc", RenameTag::Ask}, Case{"A1z", RenameTag::Ask}, Case{"a_b", RenameTag::BadChars},
          Case{"a b", RenameTag::BadChars}, Case{"ab", RenameTag::BadLength}, Case{"a", RenameTag::BadLength},
          Case{"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", RenameTag::BadLength},
          Case{"\xe4\xb8\xad", RenameTag::BadChars}}) {
        EXPECT_EQ(renameTagCheck(c.tag), c.outcome) << c.tag;
    }
    // The own name or tag, though the server knows an alliance with it.
    EXPECT_TRUE(nameFree(true, "IWX", "IWX"));
    // A name the server knows is free only if it equals the player's own, the third argument; a
    // name it does not know is free whatever the own one is.
    EXPECT_FALSE(nameFree(true, "ABC", "IWX"));
    EXPECT_TRUE(nameFree(false, "ABC", "IWX"));
}

TEST(AllianceScreenRules, BoardTextsAreCutAtACharacterBoundary) {
    EXPECT_EQ(cutBytes(std::string(130, 'a')).size(), 120u);
    std::string wide;
    // Each character takes three bytes, so 41 of them make 123, just over the default limit of
    // 120.
    for (int i = 0; i < 41; ++i) wide += "\xe5\x86\x9b";
    EXPECT_EQ(cutBytes(wide).size(), 120u) << "forty characters of three bytes";
    // The text is five bytes long. Cutting at four would leave two bytes of the last character,
    // which is invalid UTF-8, so the cut moves back to two.
    EXPECT_EQ(cutBytes("ab\xe5\x86\x9b", 4), "ab") << "a character crossing the limit goes whole";
    EXPECT_FALSE(hasContent(" \t\n"));
    EXPECT_TRUE(hasContent(" a "));
}

}  // namespace
}  // namespace alliancescreens
