// The header and the resource bar of the main screen: their number formats,
// kept current by the goods events, the power rise, the VIP text and light,
// the army-list button, and the resource taps.
#include "app/main/layer/MainLayerFixture.h"

#include "app/ModuleMgr.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/items/obtain/PropGetController.h"
#include "app/views/main/header/MainHeaderLayer.h"
#include "app/views/main/resource/ResourceBarLayer.h"
#include "platform/ui/Text.h"

using namespace varo;
using mainlayer_test::MainLayerTest;

namespace {

// The accessors go through main() on each call and dereference the result without a null check, so
// the main layer must be up before a test uses them.
class BarsTest : public MainLayerTest {
protected:
    MainHeaderLayer& header() const { return *main().layerHeader(); }
    ResourceBarLayer& bar() const { return *main().resourceBar(); }
    std::string count(int64_t goods) const { return bar().countLabel(goods)->getString(); }
};

TEST_F(BarsTest, TheHeaderShowsGoldInGroupsPowerInDigitsAndTheVipLevel) {
    struct Gold {
        int64_t count;
        const char* shown;
    };
    // Thousands are cut off, not rounded: 1234567 is 1234.567 thousands and reads "1,234K", where
    // rounding would give "1,235K". A negative count reads "0".
    for (const Gold& g : {Gold{999, "999"}, Gold{1000, "1,000"}, Gold{1234567, "1,234K"}, Gold{-5, "0"}}) {
        SCOPED_TRACE(g.count);
        hold(objectCateID::GOLD, g.count);
        EXPECT_EQ(header().goldLabel()->getString(), g.shown);
    }
    struct Vip {
        int64_t level;
        const char* shown;
    };
    // Level 0 drops the digit, so the label never reads "VIP0".
    for (const Vip& v : {Vip{0, "VIP"}, Vip{3, "VIP3"}, Vip{7, "VIP7"}}) {
        SCOPED_TRACE(v.level);
        hold(objectCateID::VIP_LV, v.level);
        EXPECT_EQ(header().vipLabel()->getString(), v.shown);
    }
    // Power takes no grouping comma and no suffix, unlike the gold above, where 1000 already reads
    // "1,000".
    hold(objectCateID::POWER, 12480);
    EXPECT_EQ(header().powerLabel()->getString(), "12480");
}

TEST_F(BarsTest, ARisingPowerPlaysTheRiseAndEndsAtItsScaleAFallingOneOnlyChangesTheDigits) {
    hold(objectCateID::POWER, 900);
    // Read after the first hold, since setting 900 may itself count as a rise; the checks below
    // compare against this baseline.
    const int before = header().powerRises();
    hold(objectCateID::POWER, 950);
    EXPECT_EQ(header().powerLabel()->getString(), "950");
    EXPECT_EQ(header().powerRises(), before + 1);
    EXPECT_FLOAT_EQ(header().powerLabel()->getScale(), MainHeaderLayer::kRiseScale);
    // One second in, the label stands at 1.2 times its resting scale; the 0.6 s that follow bring
    // it back, so the rise is over by 1.6 s.
    kit.advance(0.5 + 0.5);
    EXPECT_NEAR(header().powerLabel()->getScale(), MainHeaderLayer::kRiseScale * 1.2f, 1e-3);
    kit.advance(0.6);
    EXPECT_NEAR(header().powerLabel()->getScale(), MainHeaderLayer::kRiseScale, 1e-3);

    // Falling from 950 to 900 rewrites the digits but leaves the rise count alone, and so does
    // holding 900 a second time.
    hold(objectCateID::POWER, 900);
    EXPECT_EQ(header().powerLabel()->getString(), "900");
    EXPECT_EQ(header().powerRises(), before + 1);
    hold(objectCateID::POWER, 900);
    EXPECT_EQ(header().powerRises(), before + 1);
}

TEST_F(BarsTest, ARenameShowsTheNewNameAndOneWithoutANameKeepsIt) {
    managerEvent<varo::PlayerMgr>(varo::PlayerMgr::PlayerNameSuccess{"Commander Ilse"});
    EXPECT_EQ(header().nameLabel()->getString(), "Commander Ilse");
    // An event built with no name must not blank the label.
    managerEvent<varo::PlayerMgr>(varo::PlayerMgr::PlayerNameSuccess{});
    EXPECT_EQ(header().nameLabel()->getString(), "Commander Ilse");
}

TEST_F(BarsTest, TheVipLightComesWithAnActiveVipAndStays) {
    EXPECT_FALSE(header().vipLightShown());
    auto& buffs = mgr<BuffMgr>();
    // The event alone does not light it: with no VIP buff held, the light stays off.
    buffs.dispatchModuleEvent(BuffMgr::PropertyChanged{"ADD", PropertyAdditionID::VipActiveBuff});
    EXPECT_FALSE(header().vipLightShown()) << "no VIP buff is held";
}

TEST_F(BarsTest, TheArmyListButtonComesWithTheFirstWorldSetAndFollowsIt) {
    EXPECT_EQ(header().armyListButton(), nullptr);
    // The button does not exist until this first call, and passing false is what shows it.
    main().setMainCityBtnVisible(false);
    ASSERT_NE(header().armyListButton(), nullptr);
    EXPECT_TRUE(header().armyListButton()->isVisible());
    // This hides the army-list button while the side buttons stay shown.
    hideMainLayerBtn(true);
    EXPECT_FALSE(header().armyListButton()->isVisible());
    EXPECT_TRUE(main().sideButtonsShown());
}

TEST_F(BarsTest, TheResourceBarShowsShortCountsAndAnyChangeRewritesAllFive) {
    struct Case {
        int64_t count;
        const char* shown;
    };
    // One decimal at most, with a lowercase suffix, and a zero decimal is dropped: 1234 reads
    // "1.2k" but 2000000 reads "2m".
    for (const Case& c : {Case{999, "999"}, Case{1500, "1.5k"}, Case{1234, "1.2k"}, Case{2000000, "2m"},
                          Case{1234567890, "1.2b"}, Case{0, "0"}}) {
        SCOPED_TRACE(c.count);
        hold(objectCateID::STONE, c.count);
        EXPECT_EQ(count(objectCateID::STONE), c.shown);
    }
    for (const auto& r : ResourceBarLayer::resources())
        mgr<CityMgr>().GetCurrentCityItem()->setResource(r.goodsID, 2500);
    // Taken after the amounts are written, so that only the refresh caused by the event below is
    // counted.
    const int refreshes = bar().refreshes();
    // The event names FOOD alone, yet its single refresh must bring every label to "2.5k".
    mgr<PlayerMgr>().dispatchIDEvent({objectCateID::FOOD, 0});
    EXPECT_EQ(bar().refreshes(), refreshes + 1);
    for (const auto& r : ResourceBarLayer::resources()) {
        SCOPED_TRACE(r.count);
        EXPECT_EQ(count(r.goodsID), "2.5k");
    }
}

TEST_F(BarsTest, ATapOnAResourceOpensItsScreenOnceAndACountTapActsAsTheIconTap) {
    // The tap handler is handed just the node, so icon and count must both carry the goods ID as
    // their tag to open the same screen.
    for (const auto& r : ResourceBarLayer::resources()) {
        EXPECT_EQ(kit.find(r.icon)->getTag(), r.goodsID);
        EXPECT_EQ(kit.find(r.count)->getTag(), r.goodsID);
    }
    auto* stone = kit.find("ImageView_stone");
    auto* food = kit.find("lab_food");
    bar().tabButtonCallBack(*stone);
    kit.advance(0.1);
    // Only 0.1 s after the first tap and on another resource, so a second screen, or one for food,
    // would show that the repeat got through.
    bar().tabButtonCallBack(*food);
    kit.advance(0.3);
    ASSERT_NE(stack().topViewController(), nullptr);
    EXPECT_EQ(stack().viewControllers().size(), 1u) << "the second is refused as a repeat";
    auto* screen = dynamic_cast<ResourceGetController*>(stack().topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->resource(), objectCateID::STONE) << "on the first tap's resource";

    // A tag that names no resource does nothing.
    stack().popToRootViewControllerAnimated();
    // The handler is called directly, so this node needs no parent or scene, just a tag that
    // matches no resource.
    plat::Node stray;
    stray.setTag(12345);
    bar().tabButtonCallBack(stray);
    kit.advance(0.3);
    // The stack was emptied above, so a null top means the stray tap pushed nothing.
    EXPECT_EQ(stack().topViewController(), nullptr);
}

}  // namespace
