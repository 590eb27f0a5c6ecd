// The older information window: every section has its sub-title band, an
// empty section says so in one row, one current level holds for the whole
// window, the sections follow one another down the scroll view, and the
// description is right-aligned in Arabic with the columns left to right.
#include "app/constant/macros.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/moreinfo/MoreInformation.h"
#include "platform/ui/ScrollView.h"

using namespace varo;
using views_test::CommonViewsTest;

namespace {

class MoreInformationTest : public CommonViewsTest {
protected:
    static InfoSection table(std::vector<TableRow> rows, std::optional<TableCell> currLv = std::nullopt) {
        InfoSection s;
        s.tbHead = {InfoCell::ofText("Level"), InfoCell::ofText("Value")};
        s.tbData = std::move(rows);
        s.currLv = std::move(currLv);
        return s;
    }
    std::shared_ptr<MoreInformation> open(InfoSections info) {
        MoreInformationParam p;
        p.title = "Altar";
        p.info = std::move(info);
        return kit.show(MoreInformation::create(p), 99);
    }
    // The rows of each section that carry the marker.
    static std::vector<std::vector<size_t>> marked(const MoreInformation& w) {
        std::vector<std::vector<size_t>> out;
        for (const auto& s : w.sections()) {
            out.emplace_back();
            for (size_t r = 0; r < s.form->rowCount(); ++r)
                if (s.form->marker(r)) out.back().push_back(r);
        }
        return out;
    }
};

TEST_F(MoreInformationTest, OneCurrentLevelHoldsForTheWholeWindow) {
    struct Case {
        const char* name;
        InfoSections info;
        double level;
        std::vector<std::vector<size_t>> marked;
    };
    const Case cases[] = {
        {"given by the first section only", {table({{1, 10}, {3, 30}}, 3), table({{3, 1}, {4, 2}})}, 3, {{1}, {0}}},
        {"the last one given wins", {table({{4, 1}, {6, 2}}, 4), table({{4, 1}, {6, 2}}, 6)}, 6, {{1}, {1}}},
        {"none given: rows of level 0", {table({{0, 1}, {1, 2}})}, 0, {{0}}},
    };
    for (const auto& c : cases) {
        auto window = open(c.info);
        EXPECT_EQ(window->currentLevel(), c.level) << c.name;
        EXPECT_EQ(marked(*window), c.marked) << c.name;
        window->closeWindow();
    }
}

TEST_F(MoreInformationTest, EverySectionHasItsSubTitleBandAndAnEmptyOneSaysSo) {
    InfoSection bare;  // neither a sub-title nor a head nor rows
    InfoSection titled = table({{1, 1234567}});
    titled.subTitle = "Bonuses";
    titled.desc = "The altar trains officers.";
    titled.tbHeight = 75;
    auto window = open({bare, titled});
    ASSERT_EQ(window->sections().size(), 2u);
    const auto& first = window->sections()[0];
    ASSERT_NE(first.subTitleBand, nullptr);
    EXPECT_EQ(first.subTitle->label()->getString(), "");
    EXPECT_EQ(first.headBand, nullptr);
    ASSERT_EQ(first.form->rowCount(), 1u);
    EXPECT_EQ(first.form->cell(0, 0)->label()->getString(), "None");

    const auto& second = window->sections()[1];
    EXPECT_EQ(second.subTitle->label()->getString(), "Bonuses");
    EXPECT_EQ(second.subTitle->label()->getTextColor(), macros::COLOR_GREEN);
    EXPECT_EQ(second.head.size(), 2u);
    EXPECT_EQ(second.head[0]->label()->getTextColor(), macros::COLOR_GREEN);
    EXPECT_EQ(second.form->cell(0, 1)->label()->getString(), "1,234,567");
    // The second section starts under the first one's last row, its rows
    // under its own head band, which sits under its sub-title band.
    EXPECT_LT(second.desc->getPositionY(), first.form->band(0)->getPositionY());
    EXPECT_LT(second.headBand->getPositionY(), second.subTitleBand->getPositionY());
    EXPECT_LT(second.form->band(0)->getPositionY() + 75, second.headBand->getPositionY() + 1);
    EXPECT_FLOAT_EQ(second.form->band(0)->getContentSize().height, 75);

    plat::ui::ScrollView* scroll = window->scrollView();
    EXPECT_EQ(scroll->getContentSize(), (plat::Size{546, 590}));
    EXPECT_EQ(scroll->getLocalZOrder(), MoreInformation::kScrollZ);
    EXPECT_EQ(kit.text("lab_title"), "Altar");
}

TEST_F(MoreInformationTest, ArabicRightAlignsTheDescriptionAndKeepsTheColumnsLeftToRight) {
    playLanguage(LanguageType::ARABIC);
    InfoSection s = table({{1, 2}});
    s.desc = "text";
    auto window = open({s});
    const auto& nodes = window->sections()[0];
    EXPECT_EQ(nodes.desc->label()->getHorizontalAlignment(), plat::TextHAlignment::Right);
    EXPECT_LT(nodes.form->cell(0, 0)->getPositionX(), nodes.form->cell(0, 1)->getPositionX());
    EXPECT_LT(nodes.head[0]->getPositionX(), nodes.head[1]->getPositionX());
}

}  // namespace
