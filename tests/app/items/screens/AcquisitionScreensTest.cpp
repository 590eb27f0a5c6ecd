// The screens that get more of a lacking good, headless on the screen test
// kit over the shipped tables: a shop table's rows added one per 0.03 s,
// what a tap on a purchase cell or an owned-goods cell does by the count
// held, and the resource screen's owned chests that leave the list when
// used up.
#include <gtest/gtest.h>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/items/obtain/PropGetController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Text.h"

namespace {

using namespace varo;
constexpr auto Create = ItemMgr::IfMissing::Create;

class AcquisitionScreens : public views_test::ViewsTest {
protected:
    AcquisitionScreens() {
        TextCatalogue::shared().reset();
        testutil::useShippedTexts();
        functionCommon::setGameLanguage(LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
        ScreenRegistry::global().clearOpened();
        // The real item centre: a use goes to the (unconnected) command layer.
        gModuleMgr().registerManager("ItemCenter",
                                     [](const plat::Record& p) { return std::make_shared<ItemCenter>(p); });
    }
    ~AcquisitionScreens() override { ScreenRegistry::global().clearOpened(); }
    void hold(int64_t objectId, int64_t count) { mgr<ItemMgr>().AddItem({objectId, 0}, count, Create); }
    // The item window's type of the last open, or 0.
    static int64_t windowType() {
        const auto& opened = ScreenRegistry::global().opened();
        if (opened.empty() || opened.back().name != "BagItemWindow") return 0;
        return plat::field<int64_t>(opened.back().args, "type", 0);
    }
};

TEST_F(AcquisitionScreens, AShopTableFillsOneRowATickAndStops) {
    auto screen = kit.show(PropGetController::create({2519, "Gems", false, {}, {}}));
    EXPECT_EQ(screen->title(), "Gems");
    kit.advance(0.035);
    EXPECT_LE(screen->cellCount(), 2u);
    kit.advance(1);
    EXPECT_EQ(screen->cellCount(), 5u);  // 126900 .. 126904
    EXPECT_FALSE(screen->filling());
    // Only the wanted rows; a shop without rows stops at its first tick.
    auto wanted = kit.show(PropGetController::create({2519, "Gems", false, {}, std::vector<int64_t>{126901, 126903}}));
    kit.advance(1);
    EXPECT_EQ(wanted->cellCount(), 2u);
    auto none = kit.show(PropGetController::create({2599, "None", false, {}, {}}));
    kit.advance(0.035);
    EXPECT_EQ(none->cellCount(), 0u);
    EXPECT_FALSE(none->filling());
}

// Each row's name stays on its line inside the row, drawn with the shipped
// fonts in the four languages: the Russian "(×3)" chest of materials ran to
// the row's edge; a name too long for its room is drawn smaller, not cut.
TEST_F(AcquisitionScreens, EveryRowsNameKeepsInsideItsRowInEveryLanguage) {
    testutil::DrawnFonts fonts;
    constexpr float kEdge = 8;
    for (int language : {LanguageType::ENGLISH, LanguageType::CHINESE, LanguageType::ARABIC, LanguageType::RUSSIAN}) {
        SCOPED_TRACE(language);
        functionCommon::setGameLanguage(language);
        functionCommon::setMultiLanguagePostfix();
        DescriptionLT::init();
        bool shrunk = false;
        for (int64_t shop : {2519, 2520}) {
            SCOPED_TRACE(shop);
            auto screen = kit.show(PropGetController::create({shop, "Chests", false, {}, {}}));
            kit.advance(1);
            ASSERT_EQ(screen->cellCount(), 5u);
            for (size_t i = 0; i < screen->cellCount(); ++i) {
                auto* name = dynamic_cast<plat::ui::Text*>(testutil::namedIn(screen->cell(i), "lab_desc"));
                auto* frame = testutil::namedIn(screen->cell(i), "img_bk");
                ASSERT_TRUE(name && frame) << i;
                SCOPED_TRACE(name->getString());
                EXPECT_FALSE(name->getString().empty());
                // Clear of the frame's edges, not touching them.
                plat::Rect room = testutil::drawnBox(*frame);
                room.origin.x += kEdge;
                room.size.width -= 2 * kEdge;
                EXPECT_TRUE(testutil::within(room, testutil::drawnBox(*name)));
                if (name->getScaleX() < 1) shrunk = true;
            }
            screen->removeFromParent();
        }
        if (language == LanguageType::RUSSIAN) {
            EXPECT_TRUE(shrunk) << "the longest Russian name needs a smaller size";
        }
    }
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
    DescriptionLT::init();
}

TEST_F(AcquisitionScreens, APurchaseCellBuysAtOnceOnlyWhenOneIsHeld) {
    auto screen = kit.show(PropGetController::create({2519, "Gems", false, {}, {}}));
    kit.advance(1);
    auto* cell = dynamic_cast<PropItemCell*>(screen->cell(0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getObjID(), 96000);
    cell->onBuy();
    EXPECT_EQ(windowType(), 3);  // none held: the window chooses the amount
    hold(96000, 1);
    mgr<BagMgr>().dispatchIDEvent({96000, 0});
    EXPECT_EQ(cell->getCount(), 1);
    ScreenRegistry::global().clearOpened();
    cell->onBuy();
    EXPECT_EQ(windowType(), 0);  // bought at once
    EXPECT_TRUE(log.contains("BuyInShop: shop 2519 is not loaded; goods 126900"));
    hold(96000, 1);
    mgr<BagMgr>().dispatchIDEvent({96000, 0});
    cell->onBuy();
    EXPECT_EQ(windowType(), 3);
}

TEST_F(AcquisitionScreens, AnOwnedChestIsUsedAtOnceOnlyWhenOneIsHeld) {
    struct Case {
        int64_t held;
        int64_t window;
    } cases[] = {{1, 0}, {3, 4}};
    for (const auto& c : cases) {
        ScreenRegistry::global().clearOpened();
        ResourceGoodsItem::Param p;
        p.owned = BagMgr::BagEntry{{90001, 0}, c.held, {}, {}};
        auto cell = kit.show(ResourceGoodsItem::create(p));
        EXPECT_EQ(cell->button()->getButtonLabel()->getString(), i18nText("items_lab_use"));
        cell->onTap();
        EXPECT_EQ(windowType(), c.window) << c.held;
    }
}

TEST_F(AcquisitionScreens, TheResourceScreenListsOwnedChestsUntilUsedUp) {
    hold(90001, 1);  // food chests no shop sells
    hold(90002, 2);
    hold(91001, 1);  // wood
    auto screen = kit.show(ResourceGetController::create(357));
    EXPECT_EQ(screen->title(), i18nText("items_type_resource"));
    kit.advance(1);
    ASSERT_EQ(screen->shownCells().size(), 2u);
    EXPECT_EQ(screen->shownCells()[0]->getItemID(), 90001);
    EXPECT_FALSE(screen->tab(357)->isButtonEnabled());
    mgr<ItemMgr>().AddItem({90001, 0}, -1);
    mgr<BagMgr>().dispatchIDEvent({90001, 0});
    ASSERT_EQ(screen->shownCells().size(), 1u);
    EXPECT_EQ(screen->shownCells()[0]->getItemID(), 90002);
    // Another tab while filling shows only that resource's chests.
    screen->selectResource(358);
    kit.advance(0.035);
    screen->selectResource(357);
    screen->selectResource(358);
    kit.advance(1);
    ASSERT_EQ(screen->shownCells().size(), 1u);
    EXPECT_EQ(screen->shownCells()[0]->getItemID(), 91001);
}

// A double tap sends one request: the button waits for the answer (here
// the time-out of the waiting indicator, as no server answers).
TEST_F(AcquisitionScreens, AButtonWaitsForItsAnswer) {
    ResourceGoodsItem::Param p;
    p.owned = BagMgr::BagEntry{{90001, 0}, 1, {}, {}};
    hold(90001, 1);
    auto cell = kit.show(ResourceGoodsItem::create(p));
    const std::string sent = "cmd=121a action=9 dropped";  // the use, with no server bound
    ASSERT_TRUE(kit.tap("btn_buy"));
    kit.advance(0.2);
    EXPECT_EQ(log.count(sent), 1u);
    EXPECT_FALSE(cell->button()->isButtonEnabled());
    kit.tap("btn_buy");
    kit.advance(0.2);
    EXPECT_EQ(log.count(sent), 1u);
    kit.advance(16);
    EXPECT_TRUE(cell->button()->isButtonEnabled());
    kit.tap("btn_buy");
    kit.advance(0.2);
    EXPECT_EQ(log.count(sent), 2u);
}

}  // namespace
