// The rules the tech-card screens share: benefit and percent texts, the
// name that shrinks and then is cut, the fuse chances, the draw prices and
// refusals, and where the draw result display deals its cards.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/whole/Quality.h"
#include "app/models/techcard/ScienceCardItem.h"
#include "app/support/ShownToPlayer.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardRules.h"
#include "app/views/techcard/ScienceConvertController.h"
#include "app/views/techcard/ScienceFuseController.h"
#include "app/views/techcard/ScienceIntensifyController.h"

namespace sciencecard {
namespace {

using namespace varo::sciencecard;
namespace C = varo::WholeDefine::Colors;

class ScienceCardRulesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the texts are in place before any body runs.
    // The expected strings with words of their own, such as "Cross-server" and "Max level", depend
    // on it.
    ScienceCardRulesTest() { testutil::useShippedTexts(); }
};

TEST_F(ScienceCardRulesTest, PercentsAndBenefitsAreWrittenShortest) {
    struct Case {
        double value;
        std::optional<std::string> cross;
        const char* text;
    } cases[] = {
        {0.018, std::nullopt, "Attack+1.8%"},
        {0.03, std::nullopt, "Attack+3%"},
        {0.1, std::string("0%"), "Attack+10%"},
        {0.05, std::string("2%"), "Attack+5%,Cross-server+2%"},
    };
    // The cross-server share comes in already written as a percent text, and "0%" is dropped just
    // like a missing one: 0.1 with "0%" reads "Attack+10%" with no second part.
    for (const auto& c : cases) EXPECT_EQ(benefitText("Attack", c.value, c.cross), c.text) << c.value;
    EXPECT_EQ(percentText(0.112), "11.2%");
    EXPECT_EQ(percentText(0.008), "0.8%");
}

TEST_F(ScienceCardRulesTest, ANameShrinksFrom22To18AndIsThenCutAt286) {
    // Ten points a character at size 22, less at the smaller sizes.
    auto measure = [](const std::string& text, float size) { return double(text.size()) * 10.0 * size / 22.0; };
    // The limits follow from measure: 28 characters at 22 are 280 wide and fit in 286. 29 are 290
    // at 22 but about 277 at 21. 34 are about 294 at 19 and 278 at 18. 40 are still about 327 at
    // 18, the smallest size, so that name is cut.
    struct Case {
        size_t length;
        float size;
        bool cut;
    } cases[] = {{28, 22, false}, {29, 21, false}, {31, 20, false}, {33, 19, false}, {34, 18, false}, {40, 18, true}};
    for (const auto& c : cases) {
        const auto fitted = fitName(std::string(c.length, 'a'), measure);
        EXPECT_EQ(fitted.size, c.size) << c.length;
        // The length test comes first because substr throws when its start lies past the end of
        // the text.
        EXPECT_EQ(fitted.text.size() > 4 && fitted.text.substr(fitted.text.size() - 4) == " ...", c.cut) << c.length;
        // The limit holds for the cut name too, with its " ..." counted in the width.
        EXPECT_LE(measure(fitted.text, fitted.size), kNameWidth) << c.length;
    }
}

// A name one line does not hold goes on two at 22, broken at the space that
// leaves the first line fullest; where two lines do not hold it either, it
// shrinks on one line as before.
TEST_F(ScienceCardRulesTest, ANameTooLongForOneLineTakesTwoAt22BrokenAtASpace) {
    auto measure = [](const std::string& text, float size) { return double(text.size()) * 10.0 * size / 22.0; };
    const std::string a(10, 'a'), b(10, 'b'), c(20, 'c'), d(25, 'd'), e(30, 'e');
    // At ten points a character, a + " " + b is 210 wide and fits one line. Adding c makes 420, so
    // c goes to the second line. In the fourth row the fullest first line is "a b", which leaves
    // "b c" at 310, over 286. In the last row e alone is 300.
    struct Case {
        std::string name;
        std::string text;  // empty: cut
        float size;
        int lines;
    } cases[] = {
        {a + " " + b, a + " " + b, 22, 1},
        {a + " " + b + " " + c, a + " " + b + "\n" + c, 22, 2},
        {c + " " + d, c + "\n" + d, 22, 2},
        {a + " " + b + " " + b + " " + c, "", 18, 1},  // the second line would not hold
        {e + " " + a, "", 18, 1},                      // no first line would hold
    };
    for (const auto& k : cases) {
        const auto fitted = fitName(k.name, measure);
        EXPECT_EQ(fitted.size, k.size) << k.name;
        EXPECT_EQ(fitted.lines, k.lines) << k.name;
        if (!k.text.empty()) {
            EXPECT_EQ(fitted.text, k.text);
        } else {
            // Both rows without an expected text are cut: their 53 and 41 characters still measure
            // about 434 and 335 at size 18.
            EXPECT_EQ(fitted.text.substr(fitted.text.size() - 4), " ...") << k.name;
        }
    }
}

TEST_F(ScienceCardRulesTest, TheFuseChancesFollowTheTickedColours) {
    // Builds the card through setScienceCardData from a store entry of level 1 with no experience,
    // so that the card fills its own fields from the entry.
    auto card = [](int64_t kind, int64_t instance) {
        auto c = std::make_shared<varo::ScienceCardItem>();
        varo::itemcentercmd::StoreEntry e;
        e.objectid = {kind, instance};
        e.Count = 1;
        e.titanTechCardData = {1, 0};
        c->setScienceCardData(e);
        return c;
    };
    // Instances count up from 1, so eight cards of one kind are still eight different cards.
    auto ticked = [&](std::vector<int64_t> kinds) {
        std::vector<varo::SelectRecordPtr> out;
        int64_t n = 0;
        for (int64_t k : kinds) {
            auto r = std::make_shared<varo::SelectRecord>();
            r->cardItem = card(k, ++n);
            r->isSelect = true;
            out.push_back(r);
        }
        return out;
    };
    // The four chances of each row with cards add up to 100%, for example 15.8 + 20 + 22 + 42.2.
    // With nothing ticked all four are 0%.
    struct Case {
        std::vector<int64_t> kinds;
        std::vector<std::string> texts;  // white, green, blue, purple
    } cases[] = {
        {std::vector<int64_t>(8, 140000), {"11.2%", "80%", "8%", "0.8%"}},
        {std::vector<int64_t>(4, 142000), {"0%", "0%", "60%", "40%"}},
        {{140000, 140001, 141000, 141001, 142000, 142001, 142002, 142003}, {"15.8%", "20%", "22%", "42.2%"}},
        {{}, {"0%", "0%", "0%", "0%"}},
    };
    for (const auto& c : cases) {
        const auto rate = varo::ScienceFuseController::chances(ticked(c.kinds));
        std::vector<std::string> texts;
        // The lookup with at() throws on a missing colour, so chances() must give an entry for all
        // four colours, even for an empty list.
        for (int64_t colour : {C::WHITE, C::GREEN, C::BLUE, C::PURPLE}) texts.push_back(percentText(rate.at(colour)));
        EXPECT_EQ(texts, c.texts) << c.kinds.size();
    }
    // These are the limits the fuse screen keeps to: its button needs four cards and a ninth tick
    // is refused.
    EXPECT_EQ(varo::ScienceCardLT::getMinAddCardNum(), 4);
    EXPECT_EQ(varo::ScienceCardLT::getMostAddCardNum(), 8);
}

TEST_F(ScienceCardRulesTest, TheDrawOptionsPriceAndRefuse) {
    const auto& options = drawOptions();
    // An ASSERT, since the loop and the cases below index four options.
    ASSERT_EQ(options.size(), 4u);
    // A tenfold draw costs nine single ones: 3600 is 9 x 400 and 450000 is 9 x 50000.
    const double prices[4] = {400, 3600, 50000, 450000};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(varo::ScienceCardLT::getLotteryCost(options[i].kind, options[i].times), prices[i]) << i;
    // The option counts from 1. The card limit looks at the cards held before the draw, so 300
    // cards may still draw ten. The row with 301 has silver to spare, which leaves the limit as
    // the only reason to refuse. A free draw covers the single diamond draw alone.
    struct Case {
        const char* what;
        int option;
        int64_t cards, free, diamonds, silver;
        std::optional<DrawRefusal> refusal;
    } cases[] = {
        {"300 cards still draw", 4, 300, 0, 0, 450000, std::nullopt},
        {"301 cards draw nothing", 3, 301, 0, 0, 1000000, DrawRefusal::CardLimit},
        {"a free draw ignores the diamonds", 1, 10, 1, 0, 0, std::nullopt},
        {"the tenfold diamond draw still charges", 2, 10, 1, 400, 0, DrawRefusal::Diamonds},
        {"no free draw: the single diamond draw charges", 1, 10, 0, 399, 0, DrawRefusal::Diamonds},
        {"silver exactly the price", 3, 10, 0, 0, 50000, std::nullopt},
        {"silver short", 4, 10, 0, 0, 449999, DrawRefusal::Silver},
    };
    for (const auto& c : cases) {
        const auto& o = options[size_t(c.option - 1)];
        EXPECT_EQ(
            drawRefusal(o, c.cards, c.free, varo::ScienceCardLT::getLotteryCost(o.kind, o.times), c.diamonds, c.silver),
            c.refusal)
            << c.what;
    }
}

TEST_F(ScienceCardRulesTest, TheResultGridPutsCardOneInCellTwoAndDealsByColumns) {
    // Cells count from 1 in rows of three. Card 1 stands alone in the middle of the top row as
    // column 0, and each later card n takes cell n + 2 and column (n - 2) % 3 + 1. Card 9 goes to
    // cell 11, column 2.
    struct Case {
        int card, cell, column;
    } cases[] = {{1, 2, 0}, {2, 4, 1}, {3, 5, 2}, {4, 6, 3}, {5, 7, 1}, {8, 10, 1}, {9, 11, 2}, {10, 12, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(resultCell(c.card), c.cell) << c.card;
        EXPECT_EQ(resultColumn(c.card), c.column) << c.card;
    }
}

TEST_F(ScienceCardRulesTest, TheStrengthenDisplayShowsTheWholeWorthAndAFullBarAtMost) {
    auto card = [](int64_t kind, int64_t lv, int64_t exp) {
        auto c = std::make_shared<varo::ScienceCardItem>();
        varo::itemcentercmd::StoreEntry e;
        e.objectid = {kind, 1};
        e.Count = 1;
        e.titanTechCardData = {lv, exp};
        c->setScienceCardData(e);
        return c;
    };
    using S = varo::ScienceIntensifyController;
    // The text keeps the whole worth while the bar stops at 100: 5 + 10 of 10 would be 150. In the
    // third row 20 + 60 of 360 is 22.2, shown as 22. A worth of 0 adds no brackets, and without a
    // target the texts are empty and the bar is at 0.
    struct Case {
        std::shared_ptr<varo::ScienceCardItem> target;
        double worth;
        const char *level, *exp;
        float percent;
    } cases[] = {
        {card(140000, 1, 5), 10, "1", "5/10(+10)", 100},
        {card(140000, 2, 10), 0, "2", "10/50", 20},
        {card(142000, 3, 20), 60, "3", "20/360(+60)", 22},
        {card(141000, 10, 0), 0, "10", "Max level", 100},
        {nullptr, 0, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto d = S::displayOf(c.target.get(), c.worth);
        EXPECT_EQ(d.level, c.level);
        EXPECT_EQ(d.exp, c.exp);
        EXPECT_EQ(d.percent, c.percent) << c.exp;
    }
}

TEST_F(ScienceCardRulesTest, AConversionAsksFirstForPurpleOrEquippedCards) {
    using S = varo::ScienceConvertController;
    // The first argument stands for equipped cards and the second for purple ones, as the two
    // middle lines show. Both together have a text of their own, and with neither there is no key
    // and so no question.
    EXPECT_EQ(S::confirmKey(true, true), "convert_check_width_purple_equip");
    EXPECT_EQ(S::confirmKey(true, false), "convert_check_equip");
    EXPECT_EQ(S::confirmKey(false, true), "convert_check_purple");
    EXPECT_EQ(S::confirmKey(false, false), "");
}

}  // namespace
}  // namespace sciencecard
