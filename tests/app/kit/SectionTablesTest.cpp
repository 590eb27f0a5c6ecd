// The measured section tables of the information windows, through the
// table-with-head node: blocks and their order, the level column and the
// current level carried from section to section, column fitting with the
// head's minimum, row heights, mirroring, and the batch creation on the
// manual clock.
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/tables/NewStyleTableWithHead.h"
#include "platform/engine/Sprite.h"

using namespace varo;
using views_test::CommonViewsTest;
using views_test::lineHeight;
using views_test::textWidth;
using Kind = InfoSectionBlocks::BlockKind;

namespace {

class SectionTablesTest : public CommonViewsTest {
protected:
    // Only the head, the rows and the level are filled in, so a section made here has no
    // description or sub-title block. Leaving out the level keeps currLv unset, which is how the
    // carrying cases ask for the level of an earlier section.
    static InfoSection table(std::vector<std::string> head, std::vector<TableRow> rows,
                             std::optional<TableCell> currLv = std::nullopt) {
        InfoSection s;
        for (auto& h : head) s.tbHead.push_back(InfoCell::ofText(h));
        s.tbData = std::move(rows);
        s.currLv = std::move(currLv);
        return s;
    }
    // The blocks, their sizes and their flags can be read as soon as this returns. The texts and
    // sprites inside them come later from a timer, so a test that looks at labels calls
    // createAll() first.
    std::shared_ptr<NewStyleTableWithHead> show(InfoSections info, float width = 428) {
        NewStyleTableWithHeadParam p;
        p.contentWidth = width;
        p.info = std::move(info);
        auto node = NewStyleTableWithHead::create(p);
        kit.show(node);
        return node;
    }
    static std::vector<Kind> kinds(const NewStyleTableWithHead& n) {
        std::vector<Kind> k;
        for (const auto& b : n.blocks().blocks()) k.push_back(b.kind);
        return k;
    }
    // The rows marked as current, as (section, row within the section).
    static std::vector<std::pair<size_t, size_t>> marked(const NewStyleTableWithHead& n) {
        std::vector<std::pair<size_t, size_t>> out;
        // Rows are counted separately for each section; a section seen for the first time starts
        // at 0 because the map's operator[] inserts a zero.
        std::map<size_t, size_t> rowInSection;
        for (const auto& b : n.blocks().blocks()) {
            // Heads, descriptions and sub-titles are skipped before counting, so the first row
            // under a head is row 0.
            if (b.kind != Kind::Row) continue;
            const size_t r = rowInSection[b.section]++;
            if (b.current) out.emplace_back(b.section, r);
        }
        return out;
    }
    // Entries come in batches of 50 every tenth of a second, so ten seconds is far more than the
    // small tables here need.
    void createAll() { kit.advance(10); }
    // The texts created in a block, left to right.
    static std::vector<const plat::Label*> labelsIn(const plat::Node& block) {
        std::vector<const plat::Label*> v;
        for (const auto& c : block.getChildren())
            if (auto* l = dynamic_cast<const plat::Label*>(c.get())) v.push_back(l);
        // Sorting by position makes the result independent of the order of creation, and under
        // mirroring it puts the first column last. The position is that of the anchor: the centre
        // for most cells, but the left edge for a number-aligned one.
        std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
        return v;
    }
};

// The sections run on without a gap: the first gives a description, a sub-title, a head and two
// rows, and the second, having neither description nor sub-title, starts straight with its head.
TEST_F(SectionTablesTest, BlocksStackFromTheTopInTheirOrderAndTheNodeIsExactlyAsHighAsThey) {
    InfoSection first;
    first.desc = "The farm produces food every hour.";
    first.subTitle = "Farm";
    first.tbHead = {InfoCell::ofText("Level"), InfoCell::ofText("Output")};
    first.tbData = {{1, 100}, {2, 150}};
    InfoSection second = table({"Level", "Capacity"}, {{1, 1000}, {2, 2000}, {3, 3000}});
    auto node = show({first, second}, 500);
    EXPECT_EQ(kinds(*node), (std::vector<Kind>{Kind::Description, Kind::SubTitle, Kind::Head, Kind::Row, Kind::Row,
                                               Kind::Head, Kind::Row, Kind::Row, Kind::Row}));
    float total = 0;
    float top = node->getContentSize().height;
    for (const auto& b : node->blocks().blocks()) {
        const plat::Size s = b.node->getContentSize();
        // Positions are bottom edges with y growing upwards, so a block's bottom plus its height
        // must meet the bottom of the block before it. The first block has to touch the node's
        // top.
        EXPECT_FLOAT_EQ(b.node->getPositionY() + s.height, top);
        top -= s.height;
        total += s.height;
    }
    EXPECT_FLOAT_EQ(node->getContentSize().height, total);
    EXPECT_FLOAT_EQ(node->getContentSize().width, 500);
    // Heads and rows are as wide as the node; the description is 380.
    EXPECT_FLOAT_EQ(node->blocks().blocks()[0].node->getContentSize().width, 380);
    EXPECT_FLOAT_EQ(node->blocks().blocks()[2].node->getContentSize().width, 500);
    // A row of single-line cells is one line of size 20 plus 8 of padding in all.
    EXPECT_FLOAT_EQ(node->blocks().blocks()[3].node->getContentSize().height, lineHeight(20) + 8);
}

TEST_F(SectionTablesTest, ASectionOfOnlyADescriptionShowsOnlyItsBlock) {
    InfoSection s;
    s.desc = "Troops consume food every hour.";
    auto node = show({s});
    EXPECT_EQ(kinds(*node), std::vector<Kind>{Kind::Description});
    createAll();
    auto labels = labelsIn(*node->blocks().blocks()[0].node);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "Troops consume food every hour.");
    // The label is given the block's 380 as its wrapping width, not the 428 of the table.
    EXPECT_FLOAT_EQ(labels[0]->getDimensions().width, 380);
}

TEST_F(SectionTablesTest, AHeadWithoutRowsSpreadsItsCellsInSlotsByTheirWidths) {
    // Widths at 24: 48, 96 and 144 of 288: slots of 1/6, 2/6 and 3/6.
    auto node = show({table({"abcd", "abcdefgh", "abcdefghijkl"}, {})}, 600);
    EXPECT_EQ(kinds(*node), std::vector<Kind>{Kind::Head});
    // Columns are fitted from the rows, so a section without rows has no widths at all; code that
    // reads columnWidths must expect an empty list.
    EXPECT_TRUE(node->blocks().sections()[0].columnWidths.empty());
    createAll();
    auto labels = labelsIn(*node->blocks().blocks()[0].node);
    ASSERT_EQ(labels.size(), 3u);
    // The slots of the 600 are 100, 200 and 300 wide and start at 0, 100 and 300. Each caption
    // sits in the middle of its slot, which gives 50, 200 and 450.
    EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 50);
    EXPECT_FLOAT_EQ(labels[1]->getPositionX(), 100 + 100);
    EXPECT_FLOAT_EQ(labels[2]->getPositionX(), 300 + 150);
    EXPECT_EQ(labels[0]->getTextColor(), macros::COLOR_GREEN);
}

// One table setup with the rows expected to be marked; the name only serves to tell the cases
// apart in a failure message.
struct MarkCase {
    const char* name;
    InfoSections info;
    std::vector<std::pair<size_t, size_t>> marked;
};

// A row is marked when its cell under the head that is exactly the level text equals the current
// level as a number. So "2" matches 2 but "Lv.2" does not, "Level:" is no level column, and level
// 0 marks nothing even where a row holds 0. A section without a level of its own takes the last
// one given before it: after 5 in the first section, the row with 5 in the second is marked too.
TEST_F(SectionTablesTest, TheCurrentLevelIsMarkedInTheLevelColumnAndCarriedToLaterSections) {
    const std::string lv = "Level";
    const MarkCase cases[] = {
        {"the level column first", {table({lv, "Output"}, {{1, 10}, {2, 20}, {3, 30}}, 2)}, {{0, 1}}},
        {"the level column third", {table({"Troop", "Count", lv}, {{"Rifle", 5, 1}, {"Tank", 2, 4}}, 4)}, {{0, 1}}},
        {"a head that is not the level text", {table({"Level:", "Output"}, {{1, 10}, {2, 20}}, 2)}, {}},
        {"a level cell written with a prefix", {table({lv, "Output"}, {{"Lv.1", 10}, {"Lv.2", 20}}, 2)}, {}},
        {"a level cell as a text of a number", {table({lv, "Output"}, {{"1", 10}, {"2", 20}}, 2)}, {{0, 1}}},
        {"level 0", {table({lv, "Output"}, {{0, 10}, {1, 20}}, 0)}, {}},
        {"no level anywhere", {table({lv, "Output"}, {{1, 10}, {2, 20}})}, {}},
        {"carried to a later section",
         {table({lv, "Output"}, {{4, 1}, {5, 2}, {6, 3}}, 5), table({lv, "Privilege"}, {{3, "a"}, {5, "b"}})},
         {{0, 1}, {1, 1}}},
        {"replaced by a later one",
         {table({lv, "Output"}, {{4, 1}, {6, 2}}, 4), table({lv, "Output"}, {{4, 1}, {6, 2}}, 6)},
         {{0, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        auto node = show(c.info);
        EXPECT_EQ(marked(*node), c.marked) << c.name;
        // Each table is taken off the scene before the next is shown, so the cases do not pile up.
        node->removeFromParent();
    }
}

TEST_F(SectionTablesTest, AColumnNarrowerThanItsHeadTakesTheHeadsWidthAndItsShare) {
    // "abcdefghij" at 24 is 120; the column's cells are 20 wide at 20.
    auto node = show({table({"abcdefghij", "v"}, {{"ab", "abcdefgh"}, {"cd", "abcdefgh"}})});
    const auto& widths = node->blocks().sections()[0].columnWidths;
    ASSERT_EQ(widths.size(), 2u);
    // The bases are the larger of head and cells: 120 from the first head and 80 from the second
    // column's cells. The remaining 228 is split evenly, not by share of width, giving 234 and
    // 194, which add up to the full 428.
    const float spare = 428 - 120 - 80;
    EXPECT_FLOAT_EQ(widths[0], 120 + spare / 2);
    EXPECT_FLOAT_EQ(widths[1], 80 + spare / 2);
}

// Head captions that fill the table between them (long words in some
// languages) shrink to their columns and keep apart; the columns stay inside
// the table even when the heads alone are wider than it.
TEST_F(SectionTablesTest, HeadCaptionsWiderThanTheirColumnsShrinkAndKeepApartInsideTheTable) {
    struct Case {
        const char* what;
        std::vector<std::string> head;
    } cases[] = {
        {"heads that just fill the table", {"Level of it", "Output per hour", "Capacity of it"}},
        {"heads wider than the table", {"Level of the building", "Output per hour here", "Capacity of it all"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = show({table(c.head, {{1, 10, 100}, {2, 20, 200}})});
        createAll();
        const auto& widths = node->blocks().sections()[0].columnWidths;
        float sum = 0;
        for (float w : widths) sum += w;
        EXPECT_LE(sum, 428.01f);
        auto head = labelsIn(*node->blocks().blocks()[0].node);
        ASSERT_EQ(head.size(), 3u);
        float lastRight = -InfoSectionBlocks::kHeadGap / 2;  // the table's left edge, less half a gap
        for (const auto* label : head) {
            // Captions shrink by scale, which getContentSize() does not include, so the drawn
            // width is the product of the two.
            const float w = label->getContentSize().width * label->getScaleX();
            const float left = label->getPositionX() - w / 2;
            // Starting lastRight half a gap left of the table means the first caption must begin
            // at least half a gap inside it, and each later one a whole gap after its neighbour.
            // The 0.01 only absorbs float rounding.
            EXPECT_GE(left, lastRight + InfoSectionBlocks::kHeadGap - 0.01f) << label->getString();
            lastRight = left + w;
        }
        EXPECT_LE(lastRight, 428.01f);
    }
}

TEST_F(SectionTablesTest, WideCellsWrapAndMakeTheirRowTallerUnlessTheColumnsAreNumberAligned) {
    // The second column's base is the mean of 10 and 600; the spare width
    // leaves it 356.5 wide, so the 600-wide text wraps onto two lines.
    const std::string longText(60, 'x');
    // The first column's base is 20 and the second's (10 + 600) / 2 = 305, so the spare 103 adds
    // 51.5 to each: 71.5 and 356.5.
    InfoSection wrapped = table({"a", "b"}, {{"ab", "x"}, {"ab", longText}});
    auto node = show({wrapped});
    const auto& row = node->blocks().blocks()[2];
    EXPECT_FLOAT_EQ(row.node->getContentSize().height, 2 * lineHeight(20) + 8);
    createAll();
    auto labels = labelsIn(*row.node);
    ASSERT_EQ(labels.size(), 2u);
    // The short cell stays on one line and is centred in the height that the wrapped cell gave the
    // row.
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), row.node->getContentSize().height / 2);
    node->removeFromParent();

    // The flags go by column: the first stays centred and the second is number-aligned. The same
    // long text then no longer raises the row, which keeps the height of one line.
    wrapped.numAlign = {false, true};
    auto aligned = show({wrapped});
    const auto& arow = aligned->blocks().blocks()[2];
    EXPECT_FLOAT_EQ(arow.node->getContentSize().height, lineHeight(20) + 8);
    createAll();
    auto alabels = labelsIn(*arow.node);
    ASSERT_EQ(alabels.size(), 2u);
    // The aligned cell starts under the left edge of its head text.
    const auto centres = columnCentres(aligned->blocks().sections()[0].columnWidths);
    // The cell is picked by its text, because its position is a left edge and the order by
    // position compares it with a centre.
    const plat::Label* second = alabels[0]->getString() == longText ? alabels[0] : alabels[1];
    EXPECT_FLOAT_EQ(second->getPositionX(), centres[1] - textWidth("b", 24) / 2);
    EXPECT_EQ(second->getAnchorPoint(), plat::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(second->getDimensions().width, InfoSectionBlocks::kNumAlignWrap);
}

// Shading counts rows from one, so the second and fourth are shaded. With level 2 the second row
// is also the marked one and carries all three layers: band, marker and texts.
TEST_F(SectionTablesTest, EvenRowsAreShadedBehindTheTextsAndTheMarkerLiesBetweenTheBandAndTheTexts) {
    auto node = show({table({"Level", "Output"}, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}, 2)});
    createAll();
    std::vector<bool> shaded;
    for (const auto& b : node->blocks().blocks())
        if (b.kind == Kind::Row) shaded.push_back(b.shaded);
    EXPECT_EQ(shaded, (std::vector<bool>{false, true, false, true}));
    const auto& second = *node->blocks().blocks()[2].node;
    const auto& children = second.getChildren();
    ASSERT_FALSE(children.empty());
    auto* band = dynamic_cast<plat::Scale9Sprite*>(children.front().get());
    ASSERT_TRUE(band);
    // The band is wider than the 428 table: centred on 214, its 468 reach 20 past either side.
    EXPECT_EQ(band->getContentSize(), plat::Size(468, second.getContentSize().height));
    EXPECT_FLOAT_EQ(band->getPositionX(), 214);
    const plat::Scale9Sprite* marker = nullptr;
    for (const auto& c : children)
        if (auto* sprite = dynamic_cast<plat::Scale9Sprite*>(c.get()); sprite && sprite != band) marker = sprite;
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getImageName(), "#text_bk_blue.png");
    EXPECT_EQ(marker->getLocalZOrder(), InfoSectionBlocks::kMarkerZ);
    // The marked row still shows its values: its texts are drawn over the marker.
    EXPECT_GT(marker->getLocalZOrder(), band->getLocalZOrder());
    const auto texts = labelsIn(second);
    ASSERT_EQ(texts.size(), 2u);
    for (const auto* text : texts) EXPECT_GT(text->getLocalZOrder(), marker->getLocalZOrder()) << text->getString();
    InfoSection plain = table({"Level", "Output"}, {{1, 10}, {2, 20}});
    plain.hideBlankBg = true;
    auto unshaded = show({plain});
    // hideBlankBg clears the flag on the block itself, so this can be checked without waiting for
    // any sprite to be created.
    for (const auto& b : unshaded->blocks().blocks()) EXPECT_FALSE(b.shaded);
}

// A name that wraps in its column ("Пехота T1, мод. 2") keeps to the rows'
// band, which is narrower than the table: columns laid to the table's edge
// put it past the band's side.
TEST_F(SectionTablesTest, AWrappedCellKeepsToItsRowsBand) {
    // The table is 500 wide here so that its edge and the band's edge differ; the bounds below are
    // those of the band.
    auto node = show({table({"Troop", "Alive", "Wounded"},
                            {{"Infantry T1", 1200, 35}, {"Infantry T1, Mark 2 of the old guard", 640, 12}})},
                     500);
    createAll();
    const float left = (500 - InfoSectionBlocks::kBandWidth) / 2, right = left + InfoSectionBlocks::kBandWidth;
    // The head block is checked along with the rows, so captions have to keep to the band as well.
    for (const auto& b : node->blocks().blocks())
        for (const auto* text : labelsIn(*b.node)) {
            const float half = text->getContentSize().width * text->getScaleX() / 2;
            EXPECT_GE(text->getPositionX() - half, left - 0.5f) << text->getString();
            EXPECT_LE(text->getPositionX() + half, right + 0.5f) << text->getString();
        }
}

TEST_F(SectionTablesTest, ArabicMirrorsCellsAndHeadsAndKeepsBandsCentred) {
    playLanguage(LanguageType::ARABIC);
    auto node = show({table({"Level", "Output"}, {{1, 10}, {2, 20}}, 2)}, 500);
    createAll();
    // The columns lie on the band, centred in the table.
    auto centres = columnCentres(node->blocks().sections()[0].columnWidths);
    for (float& c : centres) c += (500 - InfoSectionBlocks::kBandWidth) / 2;
    auto head = labelsIn(*node->blocks().blocks()[0].node);
    ASSERT_EQ(head.size(), 2u);
    // The first column at the right.
    EXPECT_EQ(head[1]->getString(), "Level");
    EXPECT_FLOAT_EQ(head[1]->getPositionX(), 500 - centres[0]);
    auto row = labelsIn(*node->blocks().blocks()[2].node);
    EXPECT_EQ(row[1]->getString(), "2");
    EXPECT_FLOAT_EQ(row[0]->getPositionX(), 500 - centres[1]);
    // The second row is both shaded and marked, so band and marker are both looked at; 250 is the
    // middle of the 500 and mirrors onto itself.
    for (const auto& c : node->blocks().blocks()[2].node->getChildren()) {
        if (dynamic_cast<plat::Scale9Sprite*>(c.get())) {
            EXPECT_FLOAT_EQ(c->getPositionX(), 250);
        }
    }
}

TEST_F(SectionTablesTest, FiftyEntriesComeEveryTenthOfASecondAndTheFirstEmptyTickStopsTheTimer) {
    // 60 rows of two cells without bands: 120 entries.
    InfoSection s;
    s.hideBlankBg = true;
    for (int i = 0; i < 60; ++i) s.tbData.push_back({i, i * 10});
    auto node = show({s});
    EXPECT_EQ(node->blocks().entryCount(), 120u);
    struct Tick {
        double at;
        size_t created;
        bool running;
    };
    // Each sample lies just past a tick, so rounding of the clock cannot decide the outcome. The
    // third batch holds only the 20 entries left over from 120, and the timer still runs after it;
    // it stops at the fourth tick, which finds nothing to create. So isCreating() can be true when
    // everything is already there.
    const Tick ticks[] = {{0.05, 0, true}, {0.11, 50, true}, {0.21, 100, true}, {0.31, 120, true}, {0.41, 120, false}};
    double now = 0;
    for (const auto& t : ticks) {
        // The table gives times since the node was shown, while advance() takes a step: from 0.05
        // to 0.11 the clock moves by 0.06.
        kit.advance(t.at - now);
        now = t.at;
        EXPECT_EQ(node->blocks().createdCount(), t.created) << t.at;
        EXPECT_EQ(node->isCreating(), t.running) << t.at;
    }
}

TEST_F(SectionTablesTest, ANodeRemovedBeforeTheLastBatchCreatesNothingMore) {
    InfoSection s;
    s.hideBlankBg = true;
    for (int i = 0; i < 60; ++i) s.tbData.push_back({i, i});
    auto node = show({s});
    kit.advance(0.11);
    EXPECT_EQ(node->blocks().createdCount(), 50u);
    // The test still holds the node, so it is the removal from the scene that stops the timer, not
    // the node's destruction.
    node->removeFromParent();
    EXPECT_FALSE(node->isCreating());
    // A second would be time enough for the other 70 entries, so a count still at 50 shows that no
    // later tick ran.
    kit.advance(1);
    EXPECT_EQ(node->blocks().createdCount(), 50u);
}

}  // namespace
