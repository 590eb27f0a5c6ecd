// Hero, equipment and gem, tech-card and titan lookups over the shipped
// tables: the level curve, ransom bands, suit tiers, fusion chances, the
// checks of the card tables and the reform steps.
#include "app/config/lookups/LookupFixture.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/config/ltable/TaiTanLT.h"

namespace {

using lookups::near;
using varo::ltable::AmountMap;

// Looks up heroes, suits, gems, tech cards and titans by id and level, and checks both the answer
// and what comes back when there is none. Rules that take their rows as arguments, such as
// levelForExperience, suitBonus and checkTables, also run on small tables written here, which
// keeps their edge cases apart from the shipped data. What a miss returns differs by lookup: 0, an
// empty map or list, or nullopt, some with a log line. A LogCapture is therefore opened before the
// call whose line is checked.
TEST(HeroLookups, TheLevelCurve) {
    namespace h = varo::HeroLT;
    struct Case {
        double exp;
        int64_t level;
    } cases[] = {{0, 1}, {9999, 1}, {10000, 2}, {29999, 2}, {30000, 3}, {1e12, 69}};
    // The experience is a running total: 10000 reaches level 2 and 20000 more, 30000 in all,
    // reaches level 3. Anything past the end of the curve stays at the top level, 69.
    for (const auto& c : cases) EXPECT_EQ(h::GetHeroLv(c.exp), c.level) << c.exp;
    // The steps add up to exactly 60000, yet the level stays at 3: the number of entries is also
    // the highest level, so the last step opens no fourth one.
    EXPECT_EQ(h::levelForExperience({10000, 20000, 30000}, 60000), 3);  // the top of a short curve
    // This is the total needed to reach a level from the start, hence 0 for level 1.
    EXPECT_EQ(h::GetHeroExpByLv(3), 30000);
    EXPECT_EQ(h::GetHeroExpByLv(1), 0);
    EXPECT_EQ(h::getHeroMaxLevel(), 69);
    plat::LogCapture log;
    // 70 is one past the top level: the experience falls back to 0 with a log line, while the
    // reward is absent.
    EXPECT_EQ(h::GetHeroExp(70), 0);
    EXPECT_TRUE(log.contains("英雄等级越界Lv=70"));
    EXPECT_EQ(h::GetHeroReward(70), std::nullopt);
}

TEST(HeroLookups, RansomBandsAndFees) {
    namespace h = varo::HeroLT;
    // Neighbouring rows with the same money join into one band. Levels 6 and 12 join although no
    // row lies between them, so the band runs from 6 to 12.
    auto bands = h::ransomBands({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 300}, {12, 300}});
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].beginLv, 1);
    EXPECT_EQ(bands[0].endLv, 5);
    EXPECT_EQ(bands[1].Money, 300);
    EXPECT_EQ(bands[1].endLv, 12);
    EXPECT_EQ(h::getBlackmailMoneyByLevel(3), 100);
    // Levels below the first band and above the last cost 0.
    EXPECT_EQ(h::getBlackmailMoneyByLevel(0), 0);
    EXPECT_EQ(h::getBlackmailMoneyByLevel(999), 0);
    struct Fee {
        int64_t num;
        double fee;
    } fees[] = {{1, 0.1}, {2, 0.15}, {3, 0.25}, {4, 0}};
    for (const auto& f : fees) EXPECT_EQ(h::getBlackmailFeeByNum(f.num), f.fee) << f.num;
}

TEST(HeroLookups, StarsPiecesTalentsAndSkills) {
    namespace h = varo::HeroLT;
    plat::LogCapture log;
    // The second argument is the star the hero has now, and the answer is the pieces for the next
    // one.
    EXPECT_EQ(h::getPiece(10000, 0), 50);  // star 1 unlocks the hero
    EXPECT_EQ(h::getPiece(10000, 4), 220);
    EXPECT_EQ(h::getPiece(10000, 5), 0);  // the top star
    EXPECT_TRUE(log.contains("数据错误"));
    EXPECT_EQ(h::getPieceIDByHeroID(10000), 58000);
    EXPECT_EQ(h::getHeroIDByPieceID(58000), 10000);
    EXPECT_EQ(h::getHeroIDByTalentID(59800), 10000);
    EXPECT_EQ(h::getHeroTalent(10000)->at(59103).star, 1);
    EXPECT_EQ(h::GetHeros(99), std::nullopt);
    // An entry with amount 0 is kept in the map, so code that reads a cost must expect zero
    // amounts.
    EXPECT_EQ(h::GetHeroSkillResearchCond(53000, 1), (AmountMap{{363, 1}, {53000, 0}}));
    EXPECT_EQ(h::GetHeroSkillResearchCond(53000, 99), AmountMap{});
    EXPECT_EQ(h::GetHeroSkillResult(53000, 1), (AmountMap{{417, 0.01}}));
    // An unknown skill has no result at all, whereas a missing research level above gives an empty
    // cost.
    EXPECT_EQ(h::GetHeroSkillResult(1, 1), std::nullopt);
    EXPECT_EQ(h::GetUnlockCond(53000, 0), (AmountMap{{351, 1}}));
    EXPECT_TRUE(h::GetUnlockCond(1, 0).empty());
    auto tree = h::GetHeroSkillList(10000);
    // Stops the test here if the skill is missing, before at() would throw on the next line.
    ASSERT_TRUE(tree.count(53000));
    EXPECT_EQ(tree.at(53000).MaxLv_, h::GetHeroSkillMaxLv(53000));
}

TEST(SuitTiers, ThePiecesWornReachATierAndTheTiersBelowIt) {
    namespace e = varo::EquipGemLT;
    // Each row holds the pieces needed, the property and its bonus. Two rows share the tier of 6,
    // so both must be added when it is reached.
    const std::vector<varo::GeneralLogic::KeyNumRate> property{
        {2, 421, 0.01}, {4, 402, 0.05}, {6, 404, 0.05}, {6, 403, 0.05}};
    struct Case {
        int64_t pieces;
        AmountMap bonus;
    } cases[] = {
        {1, {}},
        {2, {{421, 0.01}}},
        {3, {{421, 0.01}}},
        {5, {{402, 0.05}, {421, 0.01}}},
        {6, {{402, 0.05}, {403, 0.05}, {404, 0.05}, {421, 0.01}}},
        {7, {{402, 0.05}, {403, 0.05}, {404, 0.05}, {421, 0.01}}},
    };
    // Every row whose count is reached adds its bonus: 5 pieces take the rows for 2 and 4, and 7
    // pieces give the same as 6.
    for (const auto& c : cases) EXPECT_EQ(e::suitBonus(c.pieces, property), c.bonus) << c.pieces;
    EXPECT_EQ(e::GetSuitAddPropertyBy(3, 351000), (AmountMap{{421, 0.01}}));  // the shipped suit
    EXPECT_TRUE(e::GetSuitAddPropertyBy(6, 1).empty());
}

TEST(EquipmentLookups, RecipesSlotsGemsAndSuits) {
    namespace e = varo::EquipGemLT;
    EXPECT_EQ(e::GetMerialList(1020000), 1000000);
    // The base id answers with itself, so looking up a result again changes nothing.
    EXPECT_EQ(e::GetMerialList(1000000), 1000000);
    EXPECT_EQ(e::GetMerialList(1), std::nullopt);
    EXPECT_EQ(e::GetEquipmentSuitTypeByEquipID(1000000), e::GetEquipmentSuitType(*e::GetSuitAddProperty(1030000)));
    EXPECT_EQ(e::GetEquipTypeList(1), (std::vector<int64_t>{10012}));  // one number in the table, a list here
    EXPECT_EQ(e::GetGemMergeID(75000), 75100);
    // Follows the merges from gem to gem until one has no successor. The loop ends only if the
    // table's chain never leads back to an earlier gem.
    int64_t top = 75000;
    while (auto next = e::GetGemMergeID(top)) top = *next;
    EXPECT_EQ(e::GetGemMergeID(top), std::nullopt);
    // The addresses are compared, not the contents: both calls must hand out the same list object.
    EXPECT_EQ(&e::GetEquipmentMaxQualitySuitList(0), &e::GetEquipmentMaxQualitySuitList(0));
    const auto& tops = e::GetEquipmentMaxQualitySuitList(0);
    // front() on an empty list is undefined, so the test stops here if there are no suits.
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(varo::ltable::wholeCell(tops.front(), "SuitID"), 353000);  // the last of level 1
    EXPECT_TRUE(e::isBelongSuit(1000000, {1030000}));
    EXPECT_FALSE(e::isBelongSuit(1000000, {1}));
    plat::LogCapture log;
    EXPECT_EQ(e::GetGemLV(1), std::nullopt);
    EXPECT_TRUE(log.contains("宝石gemid=1不存在!"));
}

TEST(FusionChances, TheColoursAboveTheChosenCards) {
    namespace s = varo::ScienceCardLT;
    struct Case {
        double white, green, blue;
        double chances[4];  // white, green, blue, purple
    } cases[] = {
        {4, 0, 0, {0.556, 0.4, 0.04, 0.004}},
        {0, 2, 2, {0, 0.58, 0.2, 0.22}},
        {0, 0, 8, {0, 0, 0.2, 0.8}},
        {1, 1, 2, {0.579, 0.1, 0.11, 0.211}},
        {0, 0, 0, {0, 0, 0, 0}},
        {0, 30, 0, {0, 0, 0.7, 0.3}},  // the cap of blue by purple
    };
    // Each card gives 0.1 for the next colour, 0.01 for the one after and 0.001 for the third; the
    // lowest colour put in keeps the rest. One white, one green and two blue give green 0.1, blue
    // 0.01 + 0.1 = 0.11 and purple 0.001 + 0.01 + 0.2 = 0.211, leaving white 0.579. Thirty green
    // would give blue 3.0, so blue is cut to the 0.7 that purple's 0.3 leaves.
    for (const auto& c : cases) {
        auto rate = s::getMergeRate({{210, c.white}, {211, c.green}, {212, c.blue}, {213, 0}});
        // The colours have consecutive ids, 210 for white to 213 for purple, in the order of the
        // chances array.
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(near(rate.at(210 + i), c.chances[i]))
                << c.white << c.green << c.blue << " colour " << 210 + i << ": " << rate.at(210 + i);
    }
    EXPECT_EQ(s::getMergeRate({{213, 3}}).at(213), 0);  // purple cards fuse into nothing
}

TEST(TechCards, ChecksOfTheTablesAndTheDrawPrices) {
    namespace s = varo::ScienceCardLT;
    EXPECT_TRUE(s::usable());
    EXPECT_TRUE(s::dataCheck().fatal.empty());
    EXPECT_EQ(s::getLotteryCost(1, 10), 3600);
    // An unknown draw type costs 0 here, so the price alone does not show that a draw exists.
    EXPECT_EQ(s::getLotteryCost(7, 1), 0);
    EXPECT_EQ(s::getMinAddCardNum(), 4);
    EXPECT_EQ(s::getMostAddCardNum(), 8);
    EXPECT_EQ(s::getScienceMaxLv(1), 0);
    EXPECT_TRUE(s::getSkillList(1)->empty());
    // An unknown card gives an empty list, but a known card at a missing level gives nullopt.
    EXPECT_EQ(s::getSkillList(140000, 99), std::nullopt);
    EXPECT_EQ(s::getMaxLv(210), 10);
    using plat::Record;
    // Card 1 stands twice, under two categories.
    const Record cards = Record::parse(R"([{"CardID": 1, "Cate": 0}, {"CardID": 1, "Cate": 1}])");
    // Level 3 is left out between 2 and 4, and the empty Benefits of level 2 is allowed.
    const Record levels = Record::parse(
        R"([{"CardID": 1, "CardLv": 1, "Benefits": [402, 0.1]}, {"CardID": 1, "CardLv": 2, "Benefits": []},
            {"CardID": 1, "CardLv": 4, "Benefits": [402, 0.3]}])");
    const Record draws = Record::parse(R"([{"type": 1, "times": 1, "cond": [342, 400]}])");
    // Repeated cards and missing levels go to errors and leave fatal empty.
    auto report = s::checkTables(cards, levels, draws);
    EXPECT_EQ(
        std::count(report.errors.begin(), report.errors.end(), "L_TitanTechCard_Property数据表错误,有重复的科技卡"), 2);
    EXPECT_EQ(std::count(report.errors.begin(), report.errors.end(), "L_TitanTechCard_LevelProperty,缺少部分等级"), 1);
    EXPECT_TRUE(report.fatal.empty());
    // Broken tables are reported and switch the feature off; nothing stops.
    auto badLevels = s::checkTables(cards, Record::parse(R"([{"CardID": 1, "Benefits": [402]}])"), draws);
    // The row has no CardLv. A missing field is fatal, unlike a missing level.
    EXPECT_EQ(badLevels.fatal, (std::vector<std::string>{"L_TitanTechCard_LevelProperty,有字段为nil"}));
    // The draw is the same as the accepted one above except for its cost, 999 in place of 342.
    auto badDraws = s::checkTables(cards, levels, Record::parse(R"([{"type": 1, "times": 1, "cond": [999, 5]}])"));
    EXPECT_EQ(badDraws.fatal, (std::vector<std::string>{"抽取科技卡配置表有误"}));
}

TEST(TitanLookups, LevelsReformStepsAndSkills) {
    namespace t = varo::TaiTanLT;
    EXPECT_EQ(t::GetMaxReformNum(24000), 4);
    // Asking beyond the last reform step returns that last step, 4, not a miss.
    EXPECT_EQ(varo::ltable::wholeCell(*t::GetNextLevelBuff(24000, 5), "Num"), 4);
    // The answers keep the order of the names asked, and an unknown name leaves nullopt in its
    // place, so positions still match.
    auto stats = t::GetProperty(24000, {"HP", "GroundAttack", "SkyAttack", "NoSuchStat"}, 1);
    EXPECT_EQ(stats, (std::vector<std::optional<double>>{5000, 250, 250, std::nullopt}));
    EXPECT_EQ(t::GetBuffByReformNum(24000, {"HPBuff"}, 2), (std::vector<std::optional<double>>{1.4}));
    // An unknown reform step empties the whole list instead, so check its size before indexing.
    EXPECT_TRUE(t::GetBuffByReformNum(24000, {"HPBuff"}, 9).empty());
    EXPECT_EQ(t::GetTaiTanReformNeedDesignPage(24000, 1), (AmountMap{{102100, 10}}));
    EXPECT_EQ(t::GetSkillUpgradRes(54000, 1), AmountMap{});  // level 1 costs nothing: empty, not absent
    EXPECT_EQ(t::GetSkillUpgradRes(54000, 2), (AmountMap{{368, 1}, {341, 10000}}));
    plat::LogCapture log;
    // The top level is read from the table, so the out-of-range check still fits when levels are
    // added.
    int64_t top = t::GetMaxLevel(24000);
    EXPECT_EQ(t::GetTaiTanExp(24000, top + 1), std::nullopt);
    EXPECT_TRUE(log.contains("泰坦等级越界Lv=" + std::to_string(top + 1)));
}

}  // namespace
