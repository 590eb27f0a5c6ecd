/*
 * Opens the screen of another player's heroes and checks its paging, the details of single heroes
 * and its empty form. The screen takes its heroes from what HeroMgr has cached for that player, so
 * a test that wants heroes shown calls cacheTheStrangersHeroes before it creates the screen. The
 * last test turns that order round to show that a list arriving later does not fill a screen
 * already open.
 */
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/models/hero/HeroMgr.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/hero/OtherHeroController.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using varo::mgr;

constexpr int64_t kStranger = 5002;  // the demo's player with three heroes

class OtherHeroScreenTest : public HeroScreensFixture {
protected:
    // Sends the request and steps until the cached list holds three heroes. A failed ASSERT leaves
    // only this helper, so the tests that need heroes check the screen's own count again.
    void cacheTheStrangersHeroes() {
        auto& heroes = mgr<varo::HeroMgr>();
        heroes.ReqOtherHeroList(kStranger);
        ASSERT_TRUE(stepUntil([&] {
            auto list = heroes.GetOtherPlayerHeroList(kStranger);
            return list && list->size() == 3;
        }));
    }
    // The name must belong to a Text widget of the screen, as the result is used without a null
    // check.
    static std::string text(const varo::OtherHeroController& s, const char* name) {
        return s.widgets().get<plat::ui::Text>(name)->getString();
    }
    static std::string slotImage(const varo::OtherHeroController& s, const char* name) {
        return s.widgets().get<plat::ui::ImageView>(name)->getImage();
    }
};

TEST_F(OtherHeroScreenTest, PagesWrapBothWaysAndHideLevelAndExperience) {
    cacheTheStrangersHeroes();
    auto screen = open(varo::OtherHeroController::create(kStranger));
    ASSERT_EQ(screen->heroes().size(), 3u);
    // Pages count from 1, so with three heroes they run from 1 to 3 and never show 0.
    EXPECT_EQ(screen->current(), 1u);
    EXPECT_EQ(text(*screen, "lab_level"), "??");
    screen->previous();
    EXPECT_EQ(screen->current(), 3u) << "previous from the first shows the last";
    screen->next();
    EXPECT_EQ(screen->current(), 1u) << "next from the last shows the first";
    EXPECT_EQ(text(*screen, "lab_level"), "??");
    EXPECT_TRUE(screen->widgets().get("btn_nex")->isVisible());
    EXPECT_FALSE(screen->widgets().get("btn_skillpoint")->isVisible());
    // Each page's name plate holds its name.
    for (size_t page = 1; page <= screen->heroes().size(); ++page, screen->next()) {
        // The loop's step calls next(), so pages 1, 2 and 3 are measured in turn and the last step
        // wraps back to page 1.
        const plat::Rect plate = testutil::drawnPicture(screen->widgets().require<varo::UIPushButton>("btn_lab"));
        EXPECT_TRUE(testutil::within(plate, testutil::drawnBox(screen->widgets().require("lab_name")))) << page;
    }
    // The one button of the bottom row left carries its caption.
    const auto* title = screen->widgets().require<varo::UIButton>("btn_boost").getButtonLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), varo::i18nText("hero_property"));
    EXPECT_FALSE(screen->widgets().get("lab_property")->isVisible());
}

TEST_F(OtherHeroScreenTest, TheNameFlagPostAndEquipmentSlotsFollowTheCachedRow) {
    cacheTheStrangersHeroes();
    // 10001 carries a name its owner did not set, its post is vindicator and
    // it wears equipment in slots 1 and 4 only.
    auto screen = open(varo::OtherHeroController::create(kStranger, varo::ObjectIdPair{10001, 5}));
    // An id pair narrows the screen to that one hero, and with nothing to page to the next button
    // is hidden.
    ASSERT_EQ(screen->heroes().size(), 1u);
    EXPECT_FALSE(screen->widgets().get("btn_nex")->isVisible());
    // Without a name set by the owner, the label falls back to the configured name for the hero's
    // id.
    EXPECT_EQ(text(*screen, "lab_name"), varo::DescriptionLT::GetName(10001));
    EXPECT_EQ(text(*screen, "lab_pos"), varo::i18nText("position_vindicator"));
    EXPECT_EQ(text(*screen, "lab_pos_des"), varo::i18nText("tip_vindicator"));
    for (const char* empty : {"img_cloth", "img_trousers", "img_necklace_1", "img_necklace_2"})
        EXPECT_EQ(slotImage(*screen, empty), "frame_blue_2.png") << empty;
    // A worn slot differs in two ways: its frame picture changes and it gains a child called
    // equip.
    for (const char* worn : {"img_head", "img_weapon"}) {
        EXPECT_NE(slotImage(*screen, worn), "frame_blue_2.png") << worn;
        EXPECT_NE(screen->widgets().get(worn)->getChildByName("equip"), nullptr) << worn;
    }
    // A hero whose owner named it shows that name.
    auto named = open(varo::OtherHeroController::create(kStranger, varo::ObjectIdPair{10005, 3}));
    EXPECT_EQ(text(*named, "lab_name"), "Sabina");
}

TEST_F(OtherHeroScreenTest, NothingCachedShowsTheEmptyFormEvenWhenTheListComesLater) {
    auto screen = open(varo::OtherHeroController::create(kStranger));
    EXPECT_TRUE(screen->heroes().empty());
    EXPECT_EQ(text(*screen, "lab_name"), "");
    EXPECT_FALSE(screen->widgets().get("btn_nex")->isVisible());
    // With no heroes there is no current one to describe, so the call must return without opening
    // a window.
    screen->showProperties();
    EXPECT_EQ(kit.find("NewStyleForm"), nullptr) << "the property button does nothing";
    cacheTheStrangersHeroes();
    // The cache now holds three heroes, yet the open screen keeps the empty list it started with.
    EXPECT_TRUE(screen->heroes().empty());
}

}  // namespace
