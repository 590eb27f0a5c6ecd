// The VIP screen over the demo account (VIP 3) as the player sees it: the
// level figures drawn at their pictures' own size, and the arrow between a
// level and the next turned as the rows' arrows are, and the points bar
// between its two level figures, in each played language.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/kit/bars/LoadingBarBase.h"
#include "app/support/OpenScreen.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/views/vip/VIPControllerNew.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"

namespace {

// The sheets the login screen loads for the whole run: the level figures are
// among their frames.
constexpr const char* kRunSheets[] = {"commonTP.plist", "newCommonTp.plist", "CommonPerfect.plist",
                                      "newCommonPerfect.plist", "fortressTP.plist"};

class VipScreen : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        for (const char* sheet : kRunSheets) plat::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        kit.scene().removeAllChildren();
        for (const char* sheet : kRunSheets) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(sheet);
    }
    std::shared_ptr<varo::VIPControllerNew> open() {
        auto screen = testutil::openAsTheStackDoes(kit, varo::VIPControllerNew::create());
        kit.advance(1.6);  // every page filled
        return screen;
    }
};

TEST_F(VipScreen, TheLevelFiguresShowAtTheirPicturesOwnSize) {
    auto screen = open();
    const std::pair<const char*, const char*> badges[] = {
        {"img_display_vip", "vip_num3.png"}, {"img_cup_vip", "vip_num3.png"}, {"img_next_vip", "vip_num4.png"}};
    for (const auto& [widget, picture] : badges) {
        SCOPED_TRACE(widget);
        auto* view = screen->widgets().get<plat::ui::ImageView>(widget);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getImage(), picture);
        auto frame = plat::SpriteFrameCache::shared().getSpriteFrameByName(picture);
        ASSERT_TRUE(frame && !frame->placeholder) << picture << " is drawn";
        ASSERT_NE(view->imageSprite(), nullptr);
        const plat::Rect shown = testutil::drawnBox(*view->imageSprite());
        EXPECT_NEAR(shown.size.width, frame->rect.size.width, 0.5f);
        EXPECT_NEAR(shown.size.height, frame->rect.size.height, 0.5f);
    }
}

TEST_F(VipScreen, TheArrowsAndTheBarFollowTheReadingDirection) {
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        const bool arabic = code == "ar";
        auto screen = open();
        ASSERT_NE(screen->pageLayer(3), nullptr);
        ASSERT_FALSE(screen->pageLayer(3)->cells().empty());
        // Drawn pointing right: a half turn where the lines read from the right.
        const float turn = arabic ? 180.f : 0.f;
        for (plat::Node* arrow : {screen->pageLayer(3)->cells().front()->widgets().get("img_arrow"),
                                  screen->widgets().get("img_VIP_arrow2"), screen->widgets().get("btn_VIP_arrow1")}) {
            ASSERT_NE(arrow, nullptr);
            EXPECT_EQ(arrow->getRotation(), turn) << arrow->getName();
        }
        // The next level's figure stands on the side the arrow points to.
        auto* cup = screen->widgets().get("img_cup_vip");
        auto* next = screen->widgets().get("img_next_vip");
        ASSERT_TRUE(cup && next);
        EXPECT_EQ(next->getPositionX() > cup->getPositionX(), !arabic);
        // The bar lies between its two level figures and fills from the
        // current level's.
        auto* bar = screen->widgets().get<varo::LoadingBarBase>("LoadingBar_VIP_experience");
        auto* from = screen->widgets().get("lab_VIP_grade1");
        auto* to = screen->widgets().get("lab_VIP_grade2");
        ASSERT_TRUE(bar && from && to);
        const plat::Rect box = testutil::drawnBox(*bar);
        EXPECT_EQ(box.size.width, 320.f);
        const float fromX = from->getParent()->convertToWorldSpace(from->getPosition()).x;
        const float toX = to->getParent()->convertToWorldSpace(to->getPosition()).x;
        EXPECT_LT(std::min(fromX, toX), box.minX());
        EXPECT_GT(std::max(fromX, toX), box.maxX());
        ASSERT_TRUE(bar->progressbar());
        EXPECT_EQ(bar->progressbar()->getDirection(),
                  arabic ? plat::ui::LoadingBar::Direction::Right : plat::ui::LoadingBar::Direction::Left);
        kit.scene().removeAllChildren();
    });
}

// The page dots follow the level pages, which run left to right in Arabic
// too: the first at the left, the red dot on the shown level's.
TEST_F(VipScreen, ThePageDotsRunAsThePagesInArabicToo) {
    testutil::expectKeptInArabic([&] { return open(); }, {"img_dot_1", "img_dot_2", "img_dot_5", "img_dot_red"},
                                 "panel_dots");
}

}  // namespace
