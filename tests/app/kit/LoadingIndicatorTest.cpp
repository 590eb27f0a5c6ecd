/*
 * Drives the loading screen through its static calls and checks what a player would see on the
 * running scene. Data reaches the screen as events: module notices and the item data event light
 * numbered dots, while start() carries the title, percentage and tip settings. The dots are read
 * both through the static dots() and as sprite frames, because their state can still be read after
 * the screen is gone. Tests therefore show the screen before sending events, and look at parent
 * nodes, positions and texts to tell one screen from two.
 */
#include "app/kit/overlays/LoadingIndicatorLayer.h"

#include "app/constant/ViewEventEnum.h"
#include "app/kit/ViewsFixture.h"
#include "app/models/general/ItemCenter.h"
#include "platform/engine/Sprite.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

class LoadingIndicatorTest : public ViewsTest {
protected:
    void notice(const std::string& moduleName) { viewEvent(varo::ViewEvents::InitNotice{moduleName}); }
    void itemsReady() { gModuleMgr().mgr<varo::ItemCenter>().dispatchEvent(ItemCenter::DataReady{}); }
    std::string dotFrame(int dot) { return kit.as<plat::Sprite>("dot_" + std::to_string(dot)).getSpriteFrameName(); }
    // Dots are numbered 1 to 7 but stored from 0, so lit({1, 4}) sets entries 0 and 3. A number
    // outside 1 to 7 would write past the array.
    std::array<bool, 7> lit(std::initializer_list<int> dots) {
        std::array<bool, 7> out{};
        for (int d : dots) out[d - 1] = true;
        return out;
    }
};

TEST_F(LoadingIndicatorTest, ShownOnTheRunningSceneAtItsZOrderWithSevenGreyDots) {
    LoadingIndicatorLayer::show();
    auto* layer = LoadingIndicatorLayer::current();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getParent(), running());
    EXPECT_EQ(layer->getLocalZOrder(), LoadingIndicatorLayer::kZOrder);
    for (int dot = 1; dot <= 7; ++dot) EXPECT_EQ(dotFrame(dot), "icon_dot_gray1.png") << dot;
    EXPECT_EQ(LoadingIndicatorLayer::dots(), lit({}));
}

TEST_F(LoadingIndicatorTest, EachFirstDataSetLightsItsDotAndOtherNamesNone) {
    LoadingIndicatorLayer::show();
    // Five signals follow, with TaskMgr sent twice, and they light just dots 1 and 4. A repeat or
    // a name without a dot must neither light another dot nor clear one.
    itemsReady();
    notice("TaskMgr");
    notice("PlayerMgr");
    notice("EquipCardMgr");
    notice("TaskMgr");
    EXPECT_EQ(LoadingIndicatorLayer::dots(), lit({1, 4}));
    EXPECT_EQ(dotFrame(1), "icon_dot_red1.png");
    EXPECT_EQ(dotFrame(4), "icon_dot_red1.png");
    EXPECT_EQ(dotFrame(2), "icon_dot_gray1.png");
    // Five names for the five dots still grey: if two of them shared a dot, or one were ignored,
    // the full row could not be reached.
    for (const char* name : {"PVEMgr", "WorldMapMgr", "GuideMgr", "ArmyMgr", "BuffMgr"}) notice(name);
    EXPECT_EQ(LoadingIndicatorLayer::dots(), lit({1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(LoadingIndicatorTest, StartTwiceKeepsOneScreenAndTheSecondTitleAndPercentWin) {
    LoadingIndicatorLayer::start(
        {.text = "Loading textures", .provalue = 10, .showtips = std::nullopt, .withbackground = false});
    LoadingIndicatorLayer::start({.text = "Loading 40%", .provalue = 40, .showtips = false, .withbackground = false});
    size_t screens = 0;
    // Adding the comparison counts the matching children, so a screen left over from the first
    // start would give 2.
    for (const auto& child : running()->getChildren()) screens += child->getName() == "LoadingIndicatorLayer";
    EXPECT_EQ(screens, 1u);
    EXPECT_EQ(kit.text("lab_title"), "Loading 40%");
    EXPECT_FLOAT_EQ(LoadingIndicatorLayer::current()->percent(), 40.f);
    EXPECT_FALSE(kit.isShown("lab_tips"));
}

TEST_F(LoadingIndicatorTest, StopRemovesTheScreenAndItStopsListening) {
    LoadingIndicatorLayer::stop();  // nothing shown: nothing happens
    LoadingIndicatorLayer::show();
    notice("BuffMgr");
    LoadingIndicatorLayer::stop();
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_FALSE(kit.find("LoadingIndicatorLayer"));
    notice("ArmyMgr");
    // Dot 7 comes from the BuffMgr notice sent before the stop. The ArmyMgr notice sent afterwards
    // adds nothing, which shows that the listener went while the last state stayed readable.
    EXPECT_EQ(LoadingIndicatorLayer::dots(), lit({7}));
    // A new screen starts grey again.
    LoadingIndicatorLayer::show();
    EXPECT_EQ(LoadingIndicatorLayer::dots(), lit({}));
}

TEST_F(LoadingIndicatorTest, TheScreenGoesWithItsSceneAndIsForgotten) {
    LoadingIndicatorLayer::show();
    // Entering another scene takes the old one away without a call to stop(), so the screen has to
    // forget itself. The later show() must then build on the new scene rather than reuse a dead
    // layer.
    enter("LoginScene");
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    notice("GuideMgr");
    EXPECT_EQ(LoadingIndicatorLayer::dots(), lit({}));
    LoadingIndicatorLayer::show();
    EXPECT_EQ(LoadingIndicatorLayer::current()->getParent(), running());
}

TEST_F(LoadingIndicatorTest, TheBulletRidesTheBarAtItsPercentageWithItsTrailBehind) {
    LoadingIndicatorLayer::show();
    auto* layer = LoadingIndicatorLayer::current();
    auto& bar = kit.get("pro_loading");
    // The drawn width is the content width times the scale. Half of it is taken off the bar's
    // position to reach the left edge, which holds for a bar anchored at its middle.
    const float width = bar.getContentSize().width * bar.getScaleX();
    const float left = bar.getPositionX() - width / 2;
    ASSERT_TRUE(layer->bullet());
    EXPECT_EQ(layer->bullet()->getParent(), bar.getParent());
    EXPECT_FLOAT_EQ(layer->bullet()->getPositionX(), left);
    EXPECT_TRUE(kit.find("bullet_trail"));
    EXPECT_TRUE(kit.find("img_bullet"));
    LoadingIndicatorLayer::start(
        {.text = std::nullopt, .provalue = 40, .showtips = std::nullopt, .withbackground = false});
    // At 40 percent the bullet stands 0.4 of the drawn width from the left edge; a bar drawn 500
    // wide would put it 200 along.
    EXPECT_FLOAT_EQ(layer->bullet()->getPositionX(), left + width * 0.4f);
    // Without a percentage the bar and the bullet go back to the start.
    LoadingIndicatorLayer::show();
    EXPECT_FLOAT_EQ(layer->percent(), 0);
    EXPECT_FLOAT_EQ(layer->bullet()->getPositionX(), left);
}

TEST_F(LoadingIndicatorTest, OneRandomTipIsShownAndKeptThroughLaterStarts) {
    LoadingIndicatorLayer::show();
    const std::string tip = kit.text("lab_tips");
    EXPECT_FALSE(tip.empty());
    // Five more starts with 0 to 40 percent: a tip drawn anew on each start would very likely
    // differ at least once.
    for (int i = 0; i < 5; ++i)
        LoadingIndicatorLayer::start({.text = "x", .provalue = i * 10.0, .showtips = true, .withbackground = false});
    EXPECT_EQ(kit.text("lab_tips"), tip);
    EXPECT_TRUE(kit.isShown("lab_tips"));
    EXPECT_TRUE(LoadingIndicatorLayer::isLoading());
}

}  // namespace
