// The more-information pages over the shipped tables and English texts:
// which sections each building's page has and which level they mark, the
// value forms of their cells, the live values of the barracks page, and
// the technology, titan, economy and ransom pages.
#include <gtest/gtest.h>

#include "app/city/rules/CityRulesFixture.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/util/I18n.h"

namespace cityrules {
namespace {

namespace MIL = varo::MoreInfoLogic;
namespace BC = varo::Build_Cate;
using varo::i18nText;
using varo::MoreInfoPage;
using varo::MoreInfoValue;

// A cell of the wrong kind is a non-fatal failure: the test goes on with an empty text, so one
// wrong cell doesn't hide the checks after it.
std::string text(const MoreInfoValue& cell) {
    if (const auto* t = std::get_if<std::string>(&cell)) return *t;
    ADD_FAILURE() << "a number cell where a text was expected";
    return {};
}
// The counterpart of text() for number cells. It also keeps a test honest about the form: a value
// already turned into "30%" fails here instead of being parsed.
double number(const MoreInfoValue& cell) {
    if (const auto* n = std::get_if<double>(&cell)) return *n;
    ADD_FAILURE() << "a text cell where a number was expected";
    return -1;
}
// The cell of a page, or a failure and an empty text when it has none.
MoreInfoValue at(const MoreInfoPage& page, size_t section, size_t row, size_t column) {
    // Each bound is checked before the next index uses it. The indices are unsigned, so a row
    // computed as level - 1 from level 0 wraps to a huge value and is reported here rather than
    // read out of range.
    if (section < page.size() && row < page[section].tbData.size() && column < page[section].tbData[row].size())
        return page[section].tbData[row][column];
    ADD_FAILURE() << "no cell " << section << "/" << row << "/" << column;
    return std::string();
}
std::string name(int64_t id) { return varo::DescriptionLT::GetName(id); }

class MoreInfoTest : public CityRulesFixture {};

TEST_F(MoreInfoTest, PercentFormIsTheGeneralNumberOfAHundredTimesTheFraction) {
    struct Case {
        double fraction;
        const char* shown;
    } cases[] = {{0.05, "5%"}, {0.015, "1.5%"}, {0.3, "30%"}, {1, "100%"}, {0, "0%"}, {-0.05, "-5%"}, {0.07, "7%"}};
    // Times a hundred isn't exact in binary: 0.07 gives 7.000000000000001, which has to be shown
    // as "7%". 0.015 must still keep its decimal.
    for (const auto& c : cases) EXPECT_EQ(MIL::percentText(c.fraction), c.shown) << c.fraction;
}

// Asks for each page twice, without an instance (general) and with one (own). Both must have the
// same number of sections, but only the second may mark a level, and only in the sections listed
// as marked.
TEST_F(MoreInfoTest, EveryBuildingPageHasItsSectionsAndMarksTheBuildingsLevelOnlyWithAnInstance) {
    struct Case {
        int64_t type;
        size_t sections;
        std::vector<size_t> marked;  // the sections that carry the current level
        size_t columns;              // of the first table with a head
    } cases[] = {
        {BC::Build_Castle, 1, {0}, 3},       {BC::Build_Wall, 2, {0}, 2},       {BC::Build_Hospital, 2, {0}, 2},
        {BC::Build_Embassy, 2, {0}, 2},      {BC::Build_Prison, 2, {0, 1}, 3},  {BC::Build_Villa, 2, {0}, 4},
        {BC::Build_Smithy, 1, {0}, 2},       {BC::Build_Storehouse, 2, {0}, 5}, {BC::Build_Institute, 1, {0}, 2},
        {BC::Build_HeroExpAltar, 1, {0}, 3}, {BC::Build_Altar, 1, {0}, 5},      {BC::Build_WarHalls, 2, {0}, 2},
        {BC::Build_Market, 2, {0}, 3},       {BC::Build_Farm, 1, {0}, 3},       {BC::Build_Gold, 1, {0}, 3},
        {BC::Build_Bunker, 1, {0}, 3},       {BC::Build_Battery_1, 1, {0}, 3},  {BC::Build_Battery_2, 1, {0}, 3},
        {BC::Build_HeroCemetery, 1, {}, 0},  {BC::Build_GoblinShop, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The id is the pair of type and instance, so using instance 7 for every type causes no
        // clash within the one city.
        stand(c.type, 7, 3);
        const MoreInfoPage general = MIL::GetMoreInfo(c.type);
        const MoreInfoPage own = MIL::GetMoreInfo(c.type, 7);
        ASSERT_EQ(general.size(), c.sections);
        ASSERT_EQ(own.size(), c.sections);
        for (size_t i = 0; i < c.sections; ++i) {
            EXPECT_FALSE(general[i].currLv.has_value()) << "section " << i;
            const bool marked = std::count(c.marked.begin(), c.marked.end(), i) > 0;
            // An unmarked section must have no level at all, not a zero. The prison is the one
            // case here that marks two sections.
            EXPECT_EQ(own[i].currLv, marked ? std::optional<int64_t>(3) : std::nullopt) << "section " << i;
        }
        // A case with 0 columns has no table to look at; its sections and missing marks are
        // already checked.
        if (c.columns == 0) continue;
        EXPECT_EQ(own[0].tbHead.size(), c.columns);
        EXPECT_EQ(own[0].tbHead[0].text, i18nText("level"));
        // One row per level up to the building's maximum. This and the row widths are asserted,
        // because the loop below reads the first cell of every row.
        ASSERT_EQ(own[0].tbData.size(), static_cast<size_t>(varo::BuildLT::GetBuildingMaxLevel(c.type)));
        for (const auto& row : own[0].tbData) ASSERT_EQ(row.size(), c.columns);
        // Levels count from 1 and rows from 0, so row 0 must show level 1 and the last row the
        // maximum level.
        for (size_t lv = 1; lv <= own[0].tbData.size(); ++lv) EXPECT_EQ(number(at(own, 0, lv - 1, 0)), lv);
    }
    // These types have no page at all, which is an empty list of sections rather than sections
    // without rows.
    EXPECT_TRUE(MIL::GetMoreInfo(BC::Build_Titan).empty());
    EXPECT_TRUE(MIL::GetMoreInfo(BC::Build_VacantLots).empty());

    // The single-object form has just one row and marks level 1, even though the loop above left a
    // level 3 farm standing in the city.
    const auto single = MIL::GetMoreInfoWithObject(BC::Build_Farm);
    ASSERT_EQ(single[0].tbData.size(), 1u);
    EXPECT_EQ(single[0].currLv, 1);
}

TEST_F(MoreInfoTest, TheWatchtowerMarksTheLineThatHoldsAndItsPrivilegesTheLevelItself) {
    // The first table has a line only where a range of levels begins, so level 3 falls in the line
    // starting at 1, below the next one at 5. The privileges table marks 3 itself.
    stand(BC::Build_Watchtower, 1, 3);
    const auto page = MIL::GetMoreInfo(BC::Build_Watchtower, 1);
    ASSERT_EQ(page.size(), 2u);
    std::vector<double> levels;
    for (const auto& row : page[0].tbData) levels.push_back(number(row[0]));
    EXPECT_EQ(levels, (std::vector<double>{1, 5, 9, 13, 17, 19}));
    EXPECT_EQ(page[0].currLv, 1);
    EXPECT_EQ(page[0].tbHeight, 75);
    EXPECT_EQ(page[1].currLv, 3);
    // Standing the same id again replaces the level 3 tower. Level 13 begins a line of its own, so
    // here the mark equals the level.
    stand(BC::Build_Watchtower, 1, 13);
    EXPECT_EQ(MIL::GetMoreInfo(BC::Build_Watchtower, 1)[0].currLv, 13);
    EXPECT_FALSE(MIL::GetMoreInfo(BC::Build_Watchtower)[0].currLv.has_value());
}

TEST_F(MoreInfoTest, CellsTakeTheirValueFormsAndThePrivilegesListOneLinePerBenefit) {
    // The villa's benefit is the training speed, its own column: never a
    // privilege line.
    const auto villa = MIL::GetMoreInfo(BC::Build_Villa);
    EXPECT_EQ(villa[0].tbHead[0].scale, 0.19);
    EXPECT_EQ(text(at(villa, 0, 0, 3)), "1%");
    EXPECT_TRUE(villa[1].tbData.empty());
    EXPECT_EQ(villa[1].tbHead.size(), 2u) << "title and head stay";

    // Barracks benefits begin at level 5: no row before.
    const auto barrack = MIL::GetMoreInfo(BC::Build_Barrack);
    // The privileges are the fifth and last section of the barracks page, after upkeep, troops,
    // levels and training rewards.
    const auto& privileges = barrack[4];
    ASSERT_FALSE(privileges.tbData.empty());
    EXPECT_EQ(number(at(barrack, 4, 0, 0)), 5);
    EXPECT_EQ(text(at(barrack, 4, 0, 1)), i18nText("text_moreinfo_key_value", {{"key", name(402)}, {"value", "1%"}}));

    // The prison's execution bonuses: one line per property, two decimals.
    const auto prison = MIL::GetMoreInfo(BC::Build_Prison);
    // Both properties belong to the same level and share one cell, parted by a line break.
    EXPECT_EQ(text(at(prison, 1, 0, 1)), name(421) + ":1%\n" + name(432) + ":1%");
    // Rows are levels, so the hours drop from 24 at level 1 to 23 at level 2.
    EXPECT_EQ(text(at(prison, 0, 0, 1)), "24" + i18nText("more_info_hour"));
    EXPECT_EQ(text(at(prison, 0, 1, 1)), "23" + i18nText("more_info_hour"));

    const auto storehouse = MIL::GetMoreInfo(BC::Build_Storehouse);
    // Columns 1 to 4 are headed by an icon instead of a text, taken from the consecutive ids 357
    // to 360. Column 0 is the level and is left out.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(storehouse[0].tbHead[i].text.empty());
        EXPECT_EQ(storehouse[0].tbHead[i].img, varo::DescriptionLT::GetIcon(356 + static_cast<int64_t>(i)));
    }
    EXPECT_EQ(number(at(MIL::GetMoreInfo(BC::Build_Market), 0, 0, 2)), 0.3) << "the tax as the plain fraction";

    const auto farm = MIL::GetMoreInfo(BC::Build_Farm);
    EXPECT_EQ(number(at(farm, 0, 0, 1)), 400);
    EXPECT_EQ(number(at(farm, 0, 0, 2)), 5000);

    const auto turret = MIL::GetMoreInfo(BC::Build_Battery_2);
    EXPECT_FALSE(turret[0].desc.has_value());
    EXPECT_EQ(turret[0].subTitle, name(BC::Build_Battery_2));
    EXPECT_EQ(turret[0].tbHead[2].text, i18nText("str_ground_attack_title"));
    EXPECT_FALSE(turret[0].tbHead[1].scale.has_value());
}

TEST_F(MoreInfoTest, TheCastleHeroPostCellNamesThePostOfTheLastHeroOfTheLevelsReward) {
    const auto castle = MIL::GetMoreInfo(BC::Build_Castle);
    // Takes a level as the player counts it and turns it into the zero-based row. The post is the
    // third column.
    auto postCell = [&](int64_t level) { return text(at(castle, 0, level - 1, 2)); };
    EXPECT_EQ(postCell(2), "") << "hero experience only";
    EXPECT_EQ(postCell(3), "") << "a reward that is no hero";
    const auto post = varo::HeroLT::GetHeroPost(10001);
    // Has to stop the test when it fails, since the value is dereferenced below to pick a text
    // key.
    ASSERT_TRUE(post.has_value());
    // Indexed by the numeric value of the post, so the order must follow that numbering and a new
    // post needs its key here.
    static const char* const keys[] = {"position_civilian", "position_commander", "position_aediles",
                                       "position_vindicator"};
    EXPECT_EQ(postCell(7), i18nText(keys[*post]) + "+1");
}

TEST_F(MoreInfoTest, TheBarracksPageShowsTheLiveTroopsAndTheTrainingBonusOfTheVindicators) {
    appointWithConstructionBonus();
    // The hero source adds nothing for TrainSpeed, so the 0.5 bound here is the whole training
    // bonus on the page.
    mgr<varo::BuffMgr>().bindBonusSource(varo::BonusSource::Research, [](int64_t addid, const auto&) {
        return addid == varo::PropertyAdditionID::TrainSpeed ? 0.5 : 0.0;
    });
    stand(BC::Build_Barrack, 1, 3);
    stand(BC::Build_Barrack, 2, 1);
    // A third barracks at level 0, still being built. The expected march size below sums levels 3
    // and 1 only, so this one must add nothing.
    stand(BC::Build_Barrack, 3, 0, varo::StateDefine::BlockState::UnderConstruction);
    const auto page = MIL::GetMoreInfo(BC::Build_Barrack, 1);
    ASSERT_EQ(page.size(), 5u);
    ASSERT_EQ(page[0].tbData.size(), 2u) << "no troops: both upkeep rows all the same";
    EXPECT_EQ(text(at(page, 0, 0, 0)), i18nText("text_moreinfo_barrack_armycost_army", {{"count", 0}}));
    EXPECT_TRUE(page[1].tbData.empty());
    EXPECT_EQ(page[1].tbHead.size(), 2u);
    EXPECT_EQ(page[2].currLv, 3);
    EXPECT_EQ(text(at(page, 3, 0, 0)), i18nText("text_moreinfo_barrack_reward_product_speed") + "50%");
    // Speed and time are not the same percentage: at 1.5 times the speed, training takes 1 / 1.5 =
    // 0.667 of the time, a saving of 33%.
    EXPECT_EQ(text(at(page, 3, 1, 0)), i18nText("text_moreinfo_barrack_reward_product_time") + "33%");
    // Summed over both finished barracks, although the page was asked for instance 1 alone. A
    // level without a march size counts as 0.
    const double marchSize = varo::BuildLT::GetMarchSize(BC::Build_Barrack, 3).value_or(0) +
                             varo::BuildLT::GetMarchSize(BC::Build_Barrack, 1).value_or(0);
    EXPECT_EQ(text(at(page, 3, 2, 0)), i18nText("text_moreinfo_barrack_reward_marchsize", {{"marchsize", marchSize}}));

    // Without a current city the page is built all the same, marking nothing.
    noCity();
    const auto cityless = MIL::GetMoreInfo(BC::Build_Barrack, 1);
    ASSERT_EQ(cityless.size(), 5u);
    EXPECT_FALSE(cityless[2].currLv.has_value());
    // With no city there are no barracks to sum, so the line stays and shows 0.
    EXPECT_EQ(text(at(cityless, 3, 2, 0)), i18nText("text_moreinfo_barrack_reward_marchsize", {{"marchsize", 0}}));
}

TEST_F(MoreInfoTest, TheTechnologyPageDependsOnTheTechnology) {
    const auto scouting = MIL::GetTechnologyMoreInfo(50000);
    ASSERT_EQ(scouting.size(), 1u);
    EXPECT_EQ(scouting[0].tbHeight, 75);
    EXPECT_EQ(scouting[0].tbData.size(), 10u);
    EXPECT_EQ(scouting[0].tbHead.size(), 2u);

    // An ordinary technology has its level as a number and its gain as a percent text. Only the
    // percent sign is checked, so the test doesn't depend on the exact gain in the table.
    const auto plain = MIL::GetTechnologyMoreInfo(50001);
    ASSERT_FALSE(plain[0].tbData.empty());
    EXPECT_EQ(number(at(plain, 0, 0, 0)), 1);
    ASSERT_GE(plain[0].tbData[0].size(), 2u);
    EXPECT_NE(text(at(plain, 0, 0, 1)).find('%'), std::string::npos);
    // Unlike a building page without an instance, this one does carry a level: 0, which matches no
    // row because the rows start at 1.
    EXPECT_EQ(plain[0].currLv, 0) << "nothing researched: nothing marked";

    // An id without rows still gives a section with its two-column head, so callers can read the
    // first section unchecked.
    const auto none = MIL::GetTechnologyMoreInfo(59999);
    EXPECT_TRUE(none[0].tbData.empty());
    EXPECT_EQ(none[0].tbHead.size(), 2u);
}

TEST_F(MoreInfoTest, TheTitanEconomyAndRansomPages) {
    const auto titan = MIL::GetTiTanInfoByTiTanID(24000, 2);
    // One flag per column of the four-column table; only the second is set.
    EXPECT_EQ(titan[0].numAlign, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(titan[0].currLv, 2);
    EXPECT_EQ(titan[0].tbHead.size(), 4u);
    ASSERT_EQ(titan[0].tbData.size(), 30u);
    // The cells are compared as numbers, so the literals are doubles to match that kind of cell.
    EXPECT_EQ(titan[0].tbData[0], (varo::MoreInfoRow{1.0, 5000.0, 250.0, 250.0}));

    // The 0.25 goes to hero 10002 in the Aediles post. No other bonus source is bound in this
    // test, so the first row must show exactly 25%.
    appointWithConstructionBonus(0.25);
    const auto economy = MIL::GetPlayerEconomyGainInfo();
    ASSERT_EQ(economy[0].tbData.size(), varo::EconomyAdditionID.size());
    EXPECT_EQ(text(at(economy, 0, 0, 0)), name(416));
    EXPECT_EQ(text(at(economy, 0, 0, 1)), "25%") << "the Aediles' production bonus";

    const auto ransom = MIL::getBlackMailInfo();
    ASSERT_EQ(ransom.size(), 3u);
    const auto& bands = varo::HeroLT::getBlackmailMoneyList();
    ASSERT_EQ(ransom[0].tbData.size(), bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        const auto& b = bands[i];
        // A band that covers one level, such as 5 to 5, has its own wording; a band such as 5 to 9
        // names both ends.
        const std::string expected =
            b.beginLv == b.endLv
                ? i18nText("black_mail_single_level_diamond", {{"beginLv", b.beginLv}})
                : i18nText("black_mail_section_level_diamond", {{"beginLv", b.beginLv}, {"endLv", b.endLv}});
        EXPECT_EQ(text(at(ransom, 0, i, 0)), expected);
    }
    const auto& fees = ransom[1].tbData;
    ASSERT_EQ(fees.size(), varo::HeroLT::getBlackmailFeeList().size());
    // The text keys count from 1, so row 0 uses "black_mail_success1".
    for (size_t i = 0; i < fees.size(); ++i)
        EXPECT_EQ(text(at(ransom, 1, i, 0)), i18nText("black_mail_success" + std::to_string(i + 1)));
    // The last section is a rule text only, with a description and no table head.
    EXPECT_EQ(ransom[2].desc, i18nText("black_mail_rule_content3"));
    EXPECT_TRUE(ransom[2].tbHead.empty());
}

TEST_F(MoreInfoTest, TroopGainsFollowTheTroopsCategory) {
    EXPECT_EQ(MIL::GetTroopAdditionList(80000).front(), 402);  // infantry
    EXPECT_EQ(MIL::GetTroopAdditionList(86000).size(), 6u);    // a trap
    // An id that belongs to no troop category gives an empty list rather than some default gains.
    EXPECT_TRUE(MIL::GetTroopAdditionList(1).empty());
}

}  // namespace
}  // namespace cityrules
