// The troop choice's totals row and the troop rows' level labels in both
// reading directions, by the widgets' boxes on the screen: "count/limit"
// reads left to right everywhere, the caption and icon follow the language,
// and a row's level stays inside its row beside the name, before the
// upkeep.
#include <gtest/gtest.h>

#include "app/bunker/BunkerFixture.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/kit/heroes/GainCell.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/support/ReadingMirror.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/bunker/BunkerResLayer.h"
#include "app/views/bunker/BunkerTroopLayer.h"
#include "app/views/troops/CountSlider.h"
#include "app/views/troops/EliteTroopInfoLayer.h"
#include "app/views/troops/TroopInfoWin.h"
#include "app/views/troops/overview/ArmyDetailsControll.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

namespace fc = varo::functionCommon;

plat::Rect worldBox(const plat::Node& n) {
    const plat::Size s = n.getContentSize();
    const plat::Vec2 a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

struct Lang {
    const char* name;
    int64_t kind;
    bool arabic;
};
const Lang kLangs[] = {{"en", varo::LanguageType::ENGLISH, false}, {"ar", varo::LanguageType::ARABIC, true}};

class ReadingDirectionTest : public bunkertest::BunkerFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    void TearDown() override { play(varo::LanguageType::ENGLISH); }
    static void play(int64_t kind) {
        fc::setGameLanguage(static_cast<int>(kind));
        fc::setMultiLanguagePostfix();
    }
};

TEST_F(ReadingDirectionTest, TheCountAndItsLimitReadLeftToRightAndTheCaptionFollowsTheLanguage) {
    setIdleTroops({{80000, 100}});
    for (const Lang& lang : kLangs) {
        SCOPED_TRACE(lang.name);
        play(lang.kind);
        auto layer = open(varo::BunkerTroopLayer::create({2, 43200, true, {}}));
        const auto& w = layer->widgets();
        const plat::Rect caption = worldBox(*w.get("lab_pop")), icon = worldBox(*w.get("img_population"));
        const plat::Rect count = worldBox(*w.get("lab_troop_count")), limit = worldBox(*w.get("lab_troop_limit_count"));
        EXPECT_NEAR(count.maxX(), limit.minX(), 0.5f) << "the limit right after the count";
        if (lang.arabic) {
            EXPECT_LE(icon.maxX(), caption.minX());
            EXPECT_LE(limit.maxX(), icon.minX());
        } else {
            EXPECT_LE(caption.maxX(), icon.minX());
            EXPECT_LE(icon.maxX(), count.minX());
        }
        EXPECT_GE(std::min(caption.minX(), count.minX()), 0);
        EXPECT_LE(std::max(caption.maxX(), limit.maxX()), layer->getContentSize().width);
        layer->removeFromParent();
    }
}

TEST_F(ReadingDirectionTest, ATroopRowsLevelStandsBesideItsNameInsideTheRow) {
    setIdleTroops({{80000, 100}, {81000, 20}});
    for (const Lang& lang : kLangs) {
        SCOPED_TRACE(lang.name);
        play(lang.kind);
        auto screen = open(varo::ArmyDetailsControll::create());
        ASSERT_FALSE(screen->cells().empty());
        for (auto* cell : screen->cells()) {
            auto* name = cell->widgets().get<plat::ui::Text>("lab_army_name");
            auto* level = cell->findDescendantByName("lab_level");
            ASSERT_TRUE(name && level);
            const plat::Rect row = worldBox(*cell), n = worldBox(*name), l = worldBox(*level);
            EXPECT_GE(l.minX(), row.minX()) << "the level inside the row";
            const plat::Rect upkeep = worldBox(*cell->widgets().get("img_res"));
            if (lang.arabic) {
                EXPECT_LE(l.maxX(), n.minX()) << "the level before the name, read from the right";
                EXPECT_GE(std::min(l.minX(), n.minX()), upkeep.maxX()) << "both end before the upkeep's icon";
            } else {
                EXPECT_GE(l.minX(), n.maxX()) << "the level after the name";
                EXPECT_LE(std::max(l.maxX(), n.maxX()), upkeep.minX()) << "both end before the upkeep's icon";
            }
        }
        screen->removeFromParent();
    }
}

// The overview's header and rows ship no right-to-left layout: in Arabic
// they stand turned over, the counts from the right, a row's picture at its
// right and its upkeep at its left.
TEST_F(ReadingDirectionTest, TheArmyOverviewReadsFromTheRightInArabic) {
    setIdleTroops({{80000, 100}});
    testutil::expectTurnedOverInArabic([&] { return open(varo::ArmyDetailsControll::create()); },
                                       {"lab_total", "lab_march", "lab_cost", "lab_wounded"}, "army_details");
    testutil::expectTurnedOverInArabic([&] { return open(varo::ArmyDetailsControll::create()); },
                                       {"img_army", "lab_army_name", "lab_army_count", "img_res", "lab_res_value"},
                                       "army_info_cell");
}

// The troop windows ship no right-to-left layout: in Arabic the picture
// stands at the right and the stat columns from it leftwards, each line
// starting at its right, as on the army overview.
TEST_F(ReadingDirectionTest, TheTroopWindowsStatColumnsReadFromTheRightInArabic) {
    setIdleTroops({{80000, 100}});
    testutil::expectTurnedOverInArabic([&] { return kit.show(varo::TroopInfoWin::create(80000), 100); },
                                       {"img_troop", "lab_sky", "lab_ground", "lab_range", "lab_oil", "lab_population",
                                        "lab_advantage", "img_skill", "lab_skill_name"},
                                       "troop_info_win");
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::EliteTroopInfoLayer::create(89000), 100); },
        {"image_troop", "lab_sky_atk", "lab_hp", "lab_upkeep", "lab_population", "lab_strongvs_line"},
        "elite_troop_info_view");
}

// The dismiss slider grows from the right in Arabic, where the window's
// columns start (its ball a third of the way from the right), and a cost
// cell reads from its icon at the right.
TEST_F(ReadingDirectionTest, TheDismissSliderAndACostCellReadFromTheRightInArabic) {
    setIdleTroops({{80000, 100}});
    testutil::expectTurnedOverInArabic(
        [&] {
            auto window = kit.show(varo::TroopInfoWin::create(80000), 100);
            window->slider()->setPercent(30);
            return window;
        },
        {"slider_dismiss"}, "troop_info_win");
    // The elite window's slider, the troop screens' own, starts at the same end.
    for (const Lang& lang : kLangs) {
        play(lang.kind);
        auto elite = kit.show(varo::EliteTroopInfoLayer::create(89000), 100);
        varo::CountSlider* slider = elite->slider();
        ASSERT_NE(slider, nullptr) << lang.name;
        const plat::Rect track = worldBox(*slider);
        const plat::Rect thumb = worldBox(*slider->thumb());
        const float start = lang.arabic ? track.maxX() : track.minX();
        EXPECT_NEAR((thumb.minX() + thumb.maxX()) / 2, start, 1) << lang.name << ": none chosen at the start";
        elite->removeFromParent();
    }
    testutil::expectTurnedOverInArabic(
        [&] {
            auto cell = varo::ResourceCell::create(varo::objectCateID::FOOD);
            cell->setNeed(45000);
            return kit.show(cell);
        },
        {"img_res", "lab_value"});
}

// A troop row of the march and bunker screens ships no right-to-left
// layout: in Arabic it stands turned over, the picture at the right and the
// count's slider growing from it (its ball a third of the way from the
// right); the bunker's payment rows likewise, each slider from its icon.
TEST_F(ReadingDirectionTest, TheTroopRowsAndThePaymentSlidersGrowFromTheRightInArabic) {
    testutil::expectTurnedOverInArabic(
        [&] {
            auto row = varo::MarchTroopCell::create({80000, 90, {}});
            row->setSliderCount(30);
            return kit.show(row);
        },
        {"img_troop", "lab_name", "lab_population", "slider_count", "edit_count", "btn_max"});
    testutil::expectTurnedOverInArabic(
        [&] {
            auto cell = varo::BunkerResCell::create(2, 43200, true);
            cell->widgets().require<plat::ui::Slider>("slider_wood").setPercent(30);
            return kit.show(cell);
        },
        {"img_stone", "slider_stone", "lab_stone_help", "img_wood", "slider_wood", "lab_wood_help", "lab_resNum",
         "lab_num"});
}

// The heroes' bonus cell of the troop window reads from the right in
// Arabic, as its table does: the hero's picture at the right, the name and
// level from it leftwards.
TEST_F(ReadingDirectionTest, TheHeroesBonusCellReadsFromTheRightInArabic) {
    testutil::expectTurnedOverInArabic([&] { return kit.show(varo::GainCell::create({}, 80000)); },
                                       {"img_icon", "lab_name", "lab_lv"});
}

}  // namespace
