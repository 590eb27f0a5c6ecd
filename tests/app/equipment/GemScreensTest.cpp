// The gem-socket screen and its two socket screens on the screen test kit
// over the demo account (1030000_2 holds 75000 and 75005 in sockets 1 and 2,
// socket 3 empty; 1230000_5 reports no socket; one primary removal tool,
// 102011, in the bag): the socket buttons, the locked socket, the property
// block redrawn once per update with the suit rows kept, the break asked
// first, and the four removal rows with their limits and purchases.
#include <gtest/gtest.h>

#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/kit/award/ObjectIconView.h"
#include "app/kit/award/ObjectInfoSimpleView.h"
#include "app/logic/ShopLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/equipment/GemScreens.h"
#include "app/views/equipment/SimpleObjInfoWindow.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::i18nText;
using varo::ObjectIdPair;
namespace gc = varo::globalcmd;

// Gives an empty string for a missing button or label, so a comparison fails with a readable text
// and does not crash.
std::string titleOf(varo::UIPushButton* b) {
    auto* label = b ? b->getButtonLabel() : nullptr;
    return label ? label->getString() : std::string();
}

class GemScreensTest : public testutil::ScreenFixture {
protected:
    // Every test starts from the demo account's loaded city; the pieces, sockets and tools that
    // the tests name come from there.
    void SetUp() override { loadDemoCity(); }
    std::shared_ptr<varo::SettingGemsViewController> sockets(ObjectIdPair piece) {
        return testutil::openAsTheStackDoes(kit, varo::SettingGemsViewController::create(piece));
    }
};

// The titles in the cases are text keys and are compared after translation. A filled socket offers
// to take the gem out, the empty socket 3 to set one, and both kinds are enabled.
TEST_F(GemScreensTest, SocketButtonsFollowTheSocketsAndAnUnreportedOneIsLocked) {
    auto screen = sockets({1030000, 2});
    struct Case {
        int socket;
        const char* title;
        bool enabled;
    };
    for (const Case& c :
         {Case{1, "btn_unequip", true}, Case{2, "btn_unequip", true}, Case{3, "btn_setting_gems", true}}) {
        EXPECT_EQ(titleOf(screen->socketButton(c.socket)), i18nText(c.title)) << c.socket;
        EXPECT_EQ(screen->socketButton(c.socket)->isButtonEnabled(), c.enabled) << c.socket;
    }
    auto bare = sockets({1230000, 5});
    // The piece reports no sockets at all, so all three buttons are locked; an empty socket that
    // is reported stays enabled, as socket 3 above.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(bare->socketButton(k)->isButtonEnabled()) << k;
}

TEST_F(GemScreensTest, AnInlayRedrawsThePropertyBlockOnceAndKeepsTheSuitRows) {
    auto screen = sockets({1030000, 2});
    // The screen builds its block when it opens, so the counter is read first and the test looks
    // at the difference.
    const size_t blocks = screen->propertyBlocksBuilt();
    const size_t suit = screen->suitRows();
    varo::mgr<varo::EquipCardMgr>().InlayGem({1030000, 2}, {75011, 0}, 3);
    ASSERT_TRUE(stepUntil([&] { return screen->propertyBlocksBuilt() > blocks; }));
    // The wait ends at the first redraw. The extra frames give a second one time to show up, which
    // the exact count below would then catch.
    kit.stepFrames(3);
    EXPECT_EQ(screen->propertyBlocksBuilt(), blocks + 1);
    EXPECT_EQ(screen->suitRows(), suit);
}

TEST_F(GemScreensTest, BreakingAsksFirstAndOnlyTheConfirmationSends) {
    auto screen = sockets({1230000, 5});
    // Only asks the player. After a few frames no break request may have reached the server.
    screen->decompositionButtonCallBack();
    kit.stepFrames(3);
    EXPECT_TRUE(receivedFor(gc::CMD_EQUIP_CARD, gc::CTS_BREAK_EQUIP).empty());
    // Stands for the player's confirmation, and is the call that sends the request.
    screen->destroyEquip();
    ASSERT_TRUE(waitForRequests(gc::CMD_EQUIP_CARD, gc::CTS_BREAK_EQUIP, 1));
}

TEST_F(GemScreensTest, RemovalRowsTakeGemsUpToTheirLevelAndBuyAToolNotHeld) {
    struct Level {
        int64_t level;
        std::vector<bool> enabled;  // free, 120024 (2), 120025 (4), 120026 (7)
    };
    // A row is enabled while the gem's level does not exceed its limit: level 3 is above 2 and
    // shuts only 120024, level 5 also shuts 120025, level 8 shuts all three tools. Free removal
    // has no such limit.
    for (const Level& c : {Level{1, {true, true, true, true}}, Level{3, {true, false, true, true}},
                           Level{5, {true, false, false, true}}, Level{8, {true, false, false, false}}}) {
        std::vector<bool> enabled;
        for (const auto& row : varo::gemdown::rows(c.level)) enabled.push_back(row.enabled);
        EXPECT_EQ(enabled, c.enabled) << c.level;
    }
    const auto rows = varo::gemdown::rows(1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].limit, 2);
    EXPECT_EQ(rows[2].limit, 4);
    EXPECT_EQ(rows[3].limit, 7);
    // `buy` depends on the bag: the demo account holds the primary tool, so that row uses it,
    // while 120026 would have to be bought.
    EXPECT_FALSE(rows[1].buy) << "the primary tool is held";
    EXPECT_TRUE(rows[3].buy);

    struct Use {
        size_t row;
        bool buy;
        int64_t shopID;  // 0: none sent
    };
    // Counts the requests over the whole loop, as the received ones are never cleared; each use
    // must add exactly one.
    size_t sent = 0;
    // The held tool comes first, then the bought one, then the free way, so a body that wrongly
    // kept the purchase of the second use would show in the third.
    for (const Use& u : {Use{1, false, 0}, Use{3, true, 120026}, Use{0, false, 0}}) {
        auto list =
            testutil::openAsTheStackDoes(kit, varo::GemDownItemsController::create({1030000, 2}, {75000, 0}, 1));
        list->use(u.row);
        ASSERT_TRUE(waitForRequests(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_DOWN_EQUIP_CARD, ++sent));
        const auto bodies = sentBodies(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_DOWN_EQUIP_CARD, "tutorial.EquipCard");
        ASSERT_EQ(bodies.size(), sent);
        const Record& body = bodies.back();
        // The field may be left out of the body when nothing is bought, so a missing `buy` reads
        // as false, and a missing `shopID` as 0 below.
        EXPECT_EQ(body.value("buy", false), u.buy) << u.row;
        EXPECT_EQ(body.contains("shopID") ? body["shopID"].get<int64_t>() : 0, u.shopID) << u.row;
        // The type sent is the row's index plus one: free is 1 and 120026, in row 3, is 4.
        EXPECT_EQ(body["gemDownType"], static_cast<int64_t>(u.row + 1)) << u.row;
    }
}

TEST_F(GemScreensTest, ToolRowsWearTheGemsColourAndBuyAndUseShowsThePriceWithoutATitle) {
    // The price is the main shop's, as the start of play loads it.
    auto& shops = varo::mgr<varo::ShopMgr>();
    shops.ReqShopInfo(2500);
    // Opening the list before the goods are known would show no real price, so the test waits for
    // them first.
    ASSERT_TRUE(stepUntil([] { return varo::ShopLogic::GetInfoByShopID(120026).has_value(); }));
    auto list = testutil::openAsTheStackDoes(kit, varo::GemDownItemsController::create({1030000, 2}, {75000, 0}, 1));
    const std::string gemFrame = varo::functionCommon::getQualityFrame1(75000);
    struct Case {
        size_t row;
        const char* frame;  // nullptr: the gem's colour
        const char* title;  // nullptr: the held count's "Use"
        bool priced;
    };
    const Case cases[] = {
        {0, "frame_blue_1.png", "Free", false},
        {1, nullptr, nullptr, false},  // 120024 held
        {3, nullptr, "", true},        // 120026 not held: bought and used at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto* button = list->rowButton(c.row);
        ASSERT_NE(button, nullptr);
        // The button's parent is the row's cell, where the frame and the price label are looked up
        // by name.
        plat::Node* cell = button->getParent();
        auto* frame = dynamic_cast<plat::ui::ImageView*>(cell->getChildByName("img_frame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getImage(), c.frame ? std::string(c.frame) : gemFrame);
        ASSERT_NE(button->getButtonLabel(), nullptr);
        EXPECT_EQ(button->getButtonLabel()->getString(),
                  c.title ? std::string(c.title) : varo::i18nText("items_lab_use"));
        auto* price = dynamic_cast<plat::ui::Text*>(cell->getChildByName("lab_gold"));
        // A missing label and a hidden one both count as showing no price, which the unpriced rows
        // rely on.
        EXPECT_EQ(price && price->isVisible(), c.priced);
        if (c.priced) {
            const auto goods = varo::ShopLogic::GetInfoByShopID(120026);
            ASSERT_TRUE(goods);
            int64_t gold = 0;
            for (const auto& cond : goods->cond)
                if (cond.key == varo::objectCateID::GOLD) gold = static_cast<int64_t>(cond.value);
            // Makes sure that a gold price was really found; otherwise the label would be compared
            // with the starting value 0.
            EXPECT_GT(gold, 0);
            EXPECT_EQ(price->getString(), std::to_string(gold));
        }
    }
}

TEST_F(GemScreensTest, AListOpenedBeforeTheShopCameReadsItsBuyAndUsePriceWhenItComes) {
    // The rest only means something if the list opens without the goods; a shop loaded earlier
    // would hide a missing refresh.
    ASSERT_FALSE(varo::ShopLogic::GetInfoByShopID(120026)) << "the main shop has not come yet";
    auto list = testutil::openAsTheStackDoes(kit, varo::GemDownItemsController::create({1030000, 2}, {75000, 0}, 1));
    auto* price = dynamic_cast<plat::ui::Text*>(list->rowButton(3)->getParent()->getChildByName("lab_gold"));
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->isVisible());
    // Until the goods arrive the label is already visible and shows 0, as there is no price to
    // read yet.
    EXPECT_EQ(price->getString(), "0");
    varo::mgr<varo::ShopMgr>().ReqShopInfo(2500);
    ASSERT_TRUE(stepUntil([] { return varo::ShopLogic::GetInfoByShopID(120026).has_value(); }));
    const auto goods = varo::ShopLogic::GetInfoByShopID(120026);
    int64_t gold = 0;
    for (const auto& cond : goods->cond)
        if (cond.key == varo::objectCateID::GOLD) gold = static_cast<int64_t>(cond.value);
    ASSERT_GT(gold, 0);
    // `price` was fetched before the shop came and the list was not opened again, so the new price
    // must have been written into the label already on screen.
    EXPECT_EQ(price->getString(), std::to_string(gold));
}

TEST_F(GemScreensTest, TheObjectWindowDrawsTheIconBesideTheNameInsideItself) {
    auto window = varo::SimpleObjInfoWindow::create(i18nText("gem"), 75000);
    kit.scene().addChild(window, varo::SimpleObjInfoWindow::kZOrder);
    kit.stepFrames(2);
    auto* view = window->infoView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->icon(), nullptr);
    auto* image = view->icon()->object();
    ASSERT_NE(image, nullptr);
    // Visibility is set per node, so a visible image under a hidden parent would not be drawn. The
    // walk goes up to the root to rule that out.
    for (const plat::Node* n = image; n; n = n->getParent()) ASSERT_TRUE(n->isVisible()) << n->getName();
    EXPECT_EQ(image->getImage(), "#75000.png");
    const plat::Rect icon = testutil::drawnBox(*image);
    const plat::Rect frame = testutil::drawnBox(*view->icon()->frame());
    const plat::Rect panel = testutil::drawnBox(*view);
    // An icon with no size would pass the two containment checks below, so a minimum width is
    // asked for first.
    EXPECT_GT(icon.size.width, 40);
    EXPECT_TRUE(testutil::within(frame, icon)) << "the icon in its frame";
    EXPECT_TRUE(testutil::within(panel, frame)) << "the frame in the view";
    auto* name = view->nameLabel();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(testutil::apart(frame, testutil::drawnBox(*name))) << "beside the name";
}

// The description reads from where its language starts a line: in Arabic it
// is right-aligned and ends where the name ends, in English both start at
// one left edge.
TEST_F(GemScreensTest, TheObjectWindowsTextStartsWhereItsLanguageReads) {
    // Both languages run through the same steps; only the expected alignment and the edge compared
    // differ.
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        varo::functionCommon::setGameLanguage(arabic ? varo::LanguageType::ARABIC : varo::LanguageType::ENGLISH);
        // Called after each change of language, before the window is created, so that the window
        // is built under the new setting.
        varo::functionCommon::setMultiLanguagePostfix();
        auto window = varo::SimpleObjInfoWindow::create(i18nText("gem"), 75000);
        kit.scene().addChild(window, varo::SimpleObjInfoWindow::kZOrder);
        kit.stepFrames(2);
        auto* name = window->infoView()->nameLabel();
        auto* desc = window->infoView()->descLabel();
        ASSERT_NE(name, nullptr);
        ASSERT_NE(desc, nullptr);
        // An empty description would make the comparison of edges meaningless.
        ASSERT_FALSE(desc->getString().empty());
        EXPECT_EQ(desc->label().getHorizontalAlignment(),
                  arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
        const plat::Rect nameBox = testutil::drawnBox(*name), descBox = testutil::drawnBox(*desc);
        if (arabic) {
            EXPECT_NEAR(descBox.maxX(), nameBox.maxX(), 1) << "one right edge";
        } else {
            EXPECT_NEAR(descBox.minX(), nameBox.minX(), 1) << "one left edge";
        }
        EXPECT_TRUE(testutil::apart(testutil::drawnBox(*window->infoView()->icon()->frame()), descBox));
        // Takes the window off the scene before the next language opens its own.
        window->removeFromParent();
    }
    // The language is global and the loop ends in Arabic, so it is set back for the tests that
    // follow.
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

TEST_F(GemScreensTest, TheGemChoiceSendsNothingWithoutAChosenGem) {
    auto choice = testutil::openAsTheStackDoes(kit, varo::SelectGemController::create({1030000, 2}, 3));
    // The button is enabled from the start, so it is `confirm` itself that must refuse while no
    // gem is chosen.
    EXPECT_TRUE(choice->confirmButton()->isButtonEnabled());
    choice->confirm();
    kit.stepFrames(3);
    EXPECT_TRUE(receivedFor(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_EQUIP_CARD).empty());
    choice->choose({75011, 0});
    // The same screen, after the refused confirm, sends its request once a gem is chosen. This
    // also shows that the empty result above was not due to requests going unseen.
    choice->confirm();
    ASSERT_TRUE(waitForRequests(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_EQUIP_CARD, 1));
}

}  // namespace
