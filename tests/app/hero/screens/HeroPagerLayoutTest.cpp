// The hero detail pager over the demo heroes (eight, sorted by stars; hero
// 10000 wears piece 1000001 in its first slot): a sideways drag over the
// figure slides to the next page with wrap (leftward to the next), a slow
// short drag slides back, a single hero keeps its page; the buttons turn at
// once; the worn piece shows as its
// equipment cell with its level (the unlocked page's without); and a screen lower than 960 shrinks the
// figures and the slots' panel; the bottom row's buttons carry their captions.
#include <cmath>
#include <set>
#include <string>

#include "app/hero/screens/HeroScreensFixture.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/items/EquipCell.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/hero/HeroLockView.h"
#include "app/views/hero/HeroUnlockView.h"
#include "app/views/hero/HeroViewController.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/page/UIPageViewEx.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace heroscreens {
namespace {

class HeroPagerLayoutTest : public HeroScreensFixture {};

// Every page of the demo's heroes, in each language: the rename button, where
// the hero has one, lies past the name plate's end and the state.
TEST_F(HeroPagerLayoutTest, TheRenameButtonStandsBesideTheNamePlateAndTheStateInsideTheScreen) {
    testutil::useShippedTexts();
    const float screen = plat::Director::shared().getWinSize().width;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto pager = open(varo::HeroViewController::create());
        size_t renamed = 0;
        for (size_t page = 1; page <= pager->heroes().size(); ++page, pager->next()) {
            SCOPED_TRACE(page);
            auto* rename = dynamic_cast<varo::UIPushButton*>(kit.find("btn_change_name"));
            if (!rename || !rename->isVisible()) continue;
            ++renamed;
            const plat::Rect button = testutil::drawnPicture(*rename);
            const plat::Rect plate = testutil::drawnPicture(pager->widgets().require<varo::UIPushButton>("btn_lab"));
            const plat::Rect state = testutil::drawnBox(pager->widgets().require("lab_state"));
            EXPECT_GE(plate.size.width, 200) << "the plate drawn at its width";
            EXPECT_LE(button.size.width, 80) << "the frame drawn at the icon's scale";
            EXPECT_GE(button.minX(), plate.maxX()) << "beside the plate, not across its end";
            EXPECT_GE(button.minX(), state.maxX()) << "after the state";
            EXPECT_LE(button.maxX(), screen);
        }
        EXPECT_GT(renamed, 0u);
        kit.scene().removeAllChildren();
    });
}

// Every page of the demo's heroes, in each language: the name plate holds
// the name and the state, however long the name runs.
TEST_F(HeroPagerLayoutTest, TheNamePlateHoldsTheNameAndTheStateInEachLanguage) {
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto pager = open(varo::HeroViewController::create());
        for (size_t page = 1; page <= pager->heroes().size(); ++page, pager->next()) {
            SCOPED_TRACE(page);
            const plat::Rect plate = testutil::drawnPicture(pager->widgets().require<varo::UIPushButton>("btn_lab"));
            for (const char* label : {"lab_name", "lab_state"}) {
                const plat::Rect text = testutil::drawnBox(pager->widgets().require(label));
                EXPECT_TRUE(testutil::within(plate, text)) << label << " " << text.minX() << ".." << text.maxX()
                                                           << " on " << plate.minX() << ".." << plate.maxX();
            }
        }
        kit.scene().removeAllChildren();
    });
}

// The bottom row in each language: a captioned button carries its caption
// as its title, drawn on its picture (a long word shrunk to it), and no
// caption stands under a bare frame; the talent button, which has no
// caption, is the talent picture alone. The titled buttons share one frame
// and one title size.
TEST_F(HeroPagerLayoutTest, TheBottomRowsButtonsCarryTheirCaptionsOnThemInEachLanguage) {
    testutil::useShippedTexts();
    struct Captioned {
        const char* button;
        const char* caption;
        const char* key;
    };
    const Captioned row[] = {{"btn_boost", "lab_property", "hero_property"},
                             {"btn_skillpoint", "lab_skillpoint", "hero_skill_title"},
                             {"btn_list", "lab_list", "more_help_rank"},
                             {"btn_medal", "lab_medal", "wall_medal"}};
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto pager = open(varo::HeroViewController::create());
        std::set<std::string> frames;
        std::set<float> titleScales;
        for (const Captioned& c : row) {
            SCOPED_TRACE(c.button);
            const auto& button = pager->widgets().require<varo::UIPushButton>(c.button);
            const auto* title = button.getButtonLabel();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getString(), varo::i18nText(c.key));
            EXPECT_TRUE(testutil::within(testutil::drawnPicture(button), testutil::drawnBox(*title)))
                << "the title on its button";
            EXPECT_FALSE(pager->widgets().require(c.caption).isVisible()) << "no caption apart from its button";
            ASSERT_FALSE(button.sprites().empty());
            frames.insert(button.sprites().front()->getSpriteFrameName());
            titleScales.insert(title->getScale());
        }
        EXPECT_EQ(frames.size(), 1u) << "one frame across the row: no button's mark lies under its title";
        EXPECT_EQ(titleScales.size(), 1u) << "the titles at one size";
        const auto& talent = pager->widgets().require<varo::UIPushButton>("btn_more");
        EXPECT_TRUE(!talent.getButtonLabel() || talent.getButtonLabel()->getString().empty());
        ASSERT_FALSE(talent.sprites().empty());
        EXPECT_EQ(talent.sprites().front()->getSpriteFrameName(), "btn_talent.png");
        kit.scene().removeAllChildren();
    });
}

TEST_F(HeroPagerLayoutTest, ASidewaysDragOverTheFigureTurnsThePageWithWrap) {
    auto pager = open(varo::HeroViewController::create());
    ASSERT_EQ(pager->heroes().size(), 13u);
    ASSERT_NE(kit.find("pageview_hero"), nullptr);
    struct Step {
        const char* what;
        plat::Vec2 drag;
        size_t page;
    };
    const Step steps[] = {
        {"leftward: the next hero", {-120, 0}, 2},
        {"rightward: back", {120, 0}, 1},
        {"rightward on the first: the last", {120, 10}, 13},
        {"leftward on the last: the first", {-120, -10}, 1},
        {"up and down: no turn", {-5, 90}, 1},
        {"too short: no turn", {-20, 0}, 1},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(kit.drag("pageview_hero", s.drag)) << s.what;
        kit.advance(varo::UIPageViewEx::kSlideSeconds + 0.05);
        EXPECT_EQ(pager->current(), s.page) << s.what;
    }
    kit.scene().removeAllChildren();

    auto single = open(varo::HeroViewController::create(std::nullopt, varo::ObjectIdPair{10001, 1}));
    ASSERT_TRUE(kit.drag("pageview_hero", {-120, 0}));
    kit.advance(varo::UIPageViewEx::kSlideSeconds + 0.05);
    EXPECT_EQ(single->currentHero().ObjectID, 10001) << "one hero keeps its page";
}

TEST_F(HeroPagerLayoutTest, ASwipeSlidesToTheNextPageWhileTheButtonsTurnAtOnce) {
    auto pager = open(varo::HeroViewController::create(13));
    auto* view = pager->pages();
    ASSERT_TRUE(view);
    kit.advance(0.2);  // the first figure comes a moment later
    const float width = view->getViewRect().size.width;
    ASSERT_GT(width, 200);
    auto* last = view->getPage(13);
    auto* first = view->getPage(1);
    ASSERT_TRUE(kit.drag("pageview_hero", {-120, 0}));
    EXPECT_FLOAT_EQ(last->getPositionX(), -120) << "the page follows the finger";

    // Half the slide: both pages on their way, the last one shrinking, the
    // page still the last hero's.
    kit.advance(varo::UIPageViewEx::kSlideSeconds / 2);
    EXPECT_LT(last->getPositionX(), -120 - 0.25f * (width - 120));
    EXPECT_GT(last->getPositionX(), -width + 0.25f * (width - 120));
    EXPECT_NEAR(first->getPositionX(), last->getPositionX() + width, 0.01) << "the first page comes in beside it";
    EXPECT_TRUE(first->isVisible());
    EXPECT_LT(view->getPageItem(13)->getScale(), 1);
    EXPECT_EQ(pager->current(), 13u);
    pager->next();
    EXPECT_EQ(pager->current(), 13u) << "a button waits for the slide's end";

    // The end: past the last page is the first, its hero's figure made.
    kit.advance(varo::UIPageViewEx::kSlideSeconds / 2 + 0.05);
    EXPECT_FLOAT_EQ(first->getPositionX(), 0);
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(pager->current(), 1u);
    EXPECT_EQ(view->getCurPageIdx(), 1);
    EXPECT_FALSE(view->getPageItem(1)->getChildren().empty()) << "its figure";

    // The buttons turn at once, without a slide.
    pager->previous();
    EXPECT_EQ(pager->current(), 13u);
    EXPECT_EQ(view->getCurPageIdx(), 13);
    EXPECT_FLOAT_EQ(last->getPositionX(), 0);
    EXPECT_FLOAT_EQ(view->getPageItem(13)->getScale(), 1);
    pager->next();
    EXPECT_EQ(pager->current(), 1u) << "and take the next turn straight after";
}

TEST_F(HeroPagerLayoutTest, AWornPieceShowsAsItsEquipmentCellWithItsLevel) {
    auto pager = open(varo::HeroViewController::create(std::nullopt, varo::ObjectIdPair{10000, 1}));
    auto* head = pager->widgets().get("img_head");
    ASSERT_TRUE(head);
    auto* cell = dynamic_cast<varo::EquipCell*>(head->getChildByName("equip"));
    ASSERT_TRUE(cell) << "the worn piece's cell";
    ASSERT_TRUE(cell->piece());
    EXPECT_EQ(*cell->piece(), (varo::ObjectIdPair{1000001, 1}));
    EXPECT_LE(cell->getContentSize().width * cell->getScale(), head->getContentSize().width + 0.5f)
        << "fitted into the slot";
    auto* level = cell->findDescendantByName("lab_equip_level");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->isVisible());
    EXPECT_FALSE(cell->isTouchEnabled()) << "the slot takes the tap";
    auto* cloth = pager->widgets().get("img_cloth");
    ASSERT_TRUE(cloth);
    EXPECT_EQ(cloth->getChildByName("equip"), nullptr) << "an empty slot shows its picture alone";
}

TEST_F(HeroPagerLayoutTest, TheUnlockedPageShowsTheCellWithoutItsLevel) {
    auto page = kit.show(varo::HeroUnlockView::create({10000, 1}));
    auto* slot = page->findDescendantByName("img_equip_1");
    ASSERT_TRUE(slot);
    auto* cell = dynamic_cast<varo::EquipCell*>(slot->getChildByName("equip"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell->piece(), (varo::ObjectIdPair{1000001, 1}));
    auto* level = cell->findDescendantByName("lab_equip_level");
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->isVisible()) << "the unlocked page shows no level or worn mark";
}

// The skill points' badge sits on the skill button's upper right corner, at
// the button's full size and at the smaller one of a 960 screen.
TEST_F(HeroPagerLayoutTest, TheUnlockedPagesSkillBadgeSitsOnTheSkillButtonsCorner) {
    constexpr float kBadgeRadius = 18;
    for (float height : {960.f, 1136.f})
        testutil::atScreenHeight(height, [&] {
            auto page = kit.show(varo::HeroUnlockView::create({10000, 1}));
            auto* badge = dynamic_cast<varo::BadgeLayer*>(page->findDescendantByName("skill_badge"));
            ASSERT_NE(badge, nullptr) << "the demo's hero 10000 has skill points";
            ASSERT_NE(badge->countLabel(), nullptr);
            auto* skill = dynamic_cast<varo::UIPushButton*>(page->findDescendantByName("btn_skill"));
            ASSERT_NE(skill, nullptr);
            const plat::Rect count = testutil::drawnBox(*badge->countLabel()), button = testutil::drawnPicture(*skill);
            EXPECT_NEAR(count.minX() + count.size.width / 2, button.maxX(), kBadgeRadius)
                << "at the button's right edge";
            EXPECT_NEAR(count.minY() + count.size.height / 2, button.maxY(), kBadgeRadius) << "at the button's top";
            kit.scene().removeAllChildren();
        });
}

// The experience plus, laid out at 40 points below its picture's size, is
// its whole picture scaled to that box: nine-sliced so small, the picture
// kept only its empty corners.
TEST_F(HeroPagerLayoutTest, TheUnlockedPagesExperiencePlusShowsItsWholePicture) {
    auto& frames = plat::SpriteFrameCache::shared();
    const bool ours = !frames.isSheetLoaded("commonTP.plist");
    if (ours) {
        ASSERT_TRUE(frames.addSpriteFramesWithFile("commonTP.plist")) << "the sheet of the plus";
    }
    auto page = kit.show(varo::HeroUnlockView::create({10000, 1}));
    auto* plus = dynamic_cast<varo::UIPushButton*>(page->findDescendantByName("btn_exp_add"));
    ASSERT_NE(plus, nullptr);
    ASSERT_FALSE(plus->sprites().empty());
    const plat::Sprite& picture = *plus->sprites().front();
    ASSERT_FALSE(picture.isPlaceholder());
    EXPECT_EQ(picture.getContentSize(), picture.getNaturalSize()) << "drawn whole, not sliced";
    const plat::Rect drawn = testutil::drawnPicture(*plus);
    EXPECT_NEAR(drawn.size.width, 40, 0.5f);
    EXPECT_NEAR(drawn.size.height, 40, 0.5f);
    if (ours) frames.removeSpriteFramesFromFile("commonTP.plist");
}

// The locked page's grey figure stands inside the page clear of the name
// and the description: hung from the figure panel's top on a screen lower
// than 1136, standing on its bottom on a taller one.
TEST_F(HeroPagerLayoutTest, TheLockedPagesFigureStandsUnderTheNameAndTheDescription) {
    for (float height : {960.f, 1136.f})
        testutil::atScreenHeight(height, [&] {
            auto page = kit.show(varo::HeroLockView::create({10007, 1}));
            auto* panel = page->findDescendantByName("panel_hero");
            ASSERT_NE(panel, nullptr);
            ASSERT_FALSE(panel->getChildren().empty()) << "the grey figure";
            const plat::Rect figure = testutil::drawnBox(*panel->getChildren().back());
            ASSERT_FALSE(figure.size.empty());
            EXPECT_TRUE(testutil::within(testutil::drawnBox(*page), figure))
                << figure.minY() << ".." << figure.maxY() << " out of the page";
            for (const char* text : {"lab_name", "lab_des"}) {
                const auto* label = page->findDescendantByName(text);
                ASSERT_NE(label, nullptr);
                EXPECT_TRUE(testutil::apart(testutil::drawnBox(*label), figure)) << text;
            }
            kit.scene().removeAllChildren();
        });
}

TEST_F(HeroPagerLayoutTest, AScreenLowerThan960ShrinksTheFiguresAndTheSlotsPanel) {
    auto& director = plat::Director::shared();
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    struct Case {
        float height;
        float figure, panel;
        bool slotsOutward;
    } cases[] = {{960, 1, 1, false}, {800, 0.7f, 0.7f, true}, {1136, 1, 1, false}};
    float headXAt960 = 0, weaponXAt960 = 0;
    for (const auto& c : cases) {
        director.setFrameSize({640, c.height});
        director.setDesignResolutionSize(640, c.height, director.getResolutionPolicy());
        auto pager = open(varo::HeroViewController::create());
        kit.advance(0.2);  // the first figure comes a moment later
        EXPECT_FLOAT_EQ(pager->figureScale(), c.figure) << c.height;
        auto* up = pager->widgets().get("panel_up");
        ASSERT_TRUE(up);
        EXPECT_FLOAT_EQ(up->getScale(), c.panel) << c.height;
        auto* top = pager->widgets().get("panel_top");
        ASSERT_TRUE(top);
        EXPECT_FLOAT_EQ(top->getPositionY() + top->getContentSize().height, c.height - 105) << "under the title bar";
        const float headX = pager->widgets().get("img_head")->getPositionX();
        const float weaponX = pager->widgets().get("img_weapon")->getPositionX();
        if (c.height == 960) {
            headXAt960 = headX;
            weaponXAt960 = weaponX;
        }
        // The slot columns move 100 outward on a short screen.
        EXPECT_FLOAT_EQ(headX, headXAt960 - (c.slotsOutward ? 100 : 0)) << c.height;
        EXPECT_FLOAT_EQ(weaponX, weaponXAt960 + (c.slotsOutward ? 100 : 0)) << c.height;
        kit.scene().removeAllChildren();
    }
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

}  // namespace
}  // namespace heroscreens
