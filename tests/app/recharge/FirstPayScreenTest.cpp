// The recharge screen over the demo account: its rows in order with their
// icon tiers, one page per timed pack filled one every 0.1 s, the
// countdowns, a buy from a row or a page going out once, a bought-up row
// doing nothing, and a credit that renders rows and pages again by
// position.
#include <optional>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Shops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/recharge/RechargeFixture.h"
#include "app/support/OpenScreen.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/views/recharge/FirstPayLayer.h"
#include "app/views/recharge/RechargeVoucherLayer.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/engine/Label.h"

namespace recharge {
namespace {

using plat::Record;

plat::Node* findIn(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = findIn(child.get(), name)) return found;
    }
    return nullptr;
}
std::string textIn(plat::Node* node, const std::string& name) {
    auto* label = dynamic_cast<plat::Label*>(findIn(node, name));
    return label ? label->getString() : "(none)";
}

class FirstPayScreenTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        plat::bridge::setStore(store);
        loadDemoCity();
        varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
        auto& recharge = varo::mgr<varo::RechargeMgr>();
        recharge.ReqRechargeList();
        ASSERT_TRUE(stepUntil([&] { return recharge.isRechargeDataBack(); }));
    }
    void TearDown() override {
        kit.scene().removeAllChildren();
        plat::bridge::setStore(nullptr);
    }
    std::shared_ptr<varo::FirstPayLayer> open() {
        return testutil::openAsTheStackDoes(kit, varo::FirstPayLayer::create(), 0, 0);
    }
    void pushRows(const Record& rows) {
        bool in = false;
        auto sub = varo::mgr<varo::RechargeMgr>().addModuleEventListener(
            [&](const varo::RechargeMgr::RechargeChanged&) { in = true; });
        push({{"cmd", "CMD_SHOP_MODULE"},
              {"action", "STC_RECHARGE_LIST_BACK"},
              {"pbtype", "tutorial.RechargeListPB"},
              {"record", {{"first", true}, {"lv", 1}, {"exp", 10}, {"rechargeData", rows}}}});
        ASSERT_TRUE(stepUntil([&] { return in; }));
    }
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
};

TEST_F(FirstPayScreenTest, TheFixedPacksAreListedByKindAndAmountWithTheirTiers) {
    auto screen = open();
    const auto& recharge = varo::mgr<varo::RechargeMgr>();
    const auto fixed = recharge.getBottomRechargeData();
    ASSERT_FALSE(fixed.empty());
    const auto rows = varo::FirstPayLayer::listRows(fixed);
    ASSERT_EQ(screen->cells().size(), rows.size());
    // Each pack's page stands on its background stretched to the page.
    auto* page = screen->findDescendantByName("FirstPay");
    ASSERT_TRUE(page && page->getChildByName("img_DownBg"));
    testutil::expectNineSlicedAt(*page->getChildByName("img_DownBg"), page->getContentSize());
    int64_t lastSort = 0, lastAmount = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& shown = screen->cells()[i]->row();
        EXPECT_EQ(shown.kind, rows[i].kind);
        EXPECT_EQ(shown.tier, rows[i].tier);
        if (shown.kind != varo::WholeDefine::rechargeType::normal) continue;
        ASSERT_TRUE(shown.pack);
        const int64_t sort = shown.pack->sort, amount = shown.pack->toAmount;
        EXPECT_TRUE(sort > lastSort || (sort == lastSort && amount >= lastAmount)) << "by kind, then amount";
        lastSort = sort;
        lastAmount = amount;
        const bool bonus = shown.pack->scalesAmount > 0;
        EXPECT_EQ(textIn(screen->cells()[i], "lab_diamond_num"), std::to_string(amount) + (bonus ? "+" : ""));
        EXPECT_EQ(findIn(screen->cells()[i], "img_hot")->isVisible(), bonus);
    }
}

TEST_F(FirstPayScreenTest, PagesFillOneEveryTenthOfASecondAndTheirCountdownsTick) {
    auto screen = open();
    const auto packs = varo::mgr<varo::RechargeMgr>().getTopRechargeData();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(screen->pageCount(), 2u);
    EXPECT_EQ(screen->dotCount(), 2u);
    EXPECT_EQ(screen->markedPage(), 1);
    ASSERT_EQ(screen->pages().size(), 2u);
    ASSERT_TRUE(screen->pages()[0]);
    EXPECT_FALSE(screen->pages()[1]) << "the second page waits its turn";
    EXPECT_EQ(textIn(screen->pages()[0], "lab_timeData"), "00:00:00") << "until the first tick";
    kit.advance(0.15);
    ASSERT_TRUE(screen->pages()[1]);
    kit.advance(1.0);
    EXPECT_NE(textIn(screen->pages()[0], "lab_timeData"), "00:00:00");
    // The featured pack has 3 to buy; the builder's pack is bought up.
    EXPECT_EQ(textIn(screen->pages()[0], "lab_getNum"), "Limit 3/3 on first purchase");
    auto* buyFeatured = dynamic_cast<varo::UIButton*>(findIn(screen->pages()[0], "btn_recharge"));
    auto* buyBoughtUp = dynamic_cast<varo::UIButton*>(findIn(screen->pages()[1], "btn_recharge"));
    ASSERT_TRUE(buyFeatured && buyBoughtUp);
    EXPECT_TRUE(buyFeatured->isButtonEnabled());
    EXPECT_FALSE(buyBoughtUp->isButtonEnabled());
}

// The page dots follow the pack pages, which run left to right in Arabic
// too: the first at the left, the red dot on the shown pack's.
TEST_F(FirstPayScreenTest, ThePageDotsRunAsThePagesInArabicToo) {
    testutil::expectKeptInArabic([&] { return open(); }, {"img_dot_1", "img_dot_2", "img_dot_red"}, "dot_strip");
}

// A first-purchase row's limit line stands between the tier's icon and the
// button in every language ("Лимит первой покупки" ran onto the icon).
TEST_F(FirstPayScreenTest, TheLimitLineKeepsClearOfTheIconAndTheButton) {
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto screen = open();
        size_t checked = 0;
        for (auto* cell : screen->cells()) {
            const plat::Node* limit = cell->getChildByName("lab_limit");
            const plat::Node* icon = cell->getChildByName("img_icon");
            const plat::Node* button = cell->getChildByName("btn_recharge");
            if (!limit || !limit->isVisible() || !icon || !button) continue;
            const plat::Rect line = testutil::drawnBox(*limit);
            EXPECT_TRUE(testutil::apart(line, testutil::drawnBox(*icon)));
            EXPECT_TRUE(
                testutil::apart(line, testutil::drawnPicture(dynamic_cast<const varo::UIPushButton&>(*button))));
            ++checked;
        }
        EXPECT_GT(checked, 0u);
        screen->removeFromParent();
    });
}

// A pack's row reads from the right in Arabic: the tier's icon and the hot
// mark at the right, the amount with its gold icon after it leftwards, the
// price button at the left.
TEST_F(FirstPayScreenTest, APacksRowReadsFromTheRightInArabic) {
    std::optional<varo::FirstPayCell::Row> bonus;
    auto screen = open();
    for (auto* cell : screen->cells())
        if (!bonus && cell->row().pack && cell->row().pack->scalesAmount > 0) bonus = cell->row();
    screen->removeFromParent();
    ASSERT_TRUE(bonus) << "no pack with a first-purchase bonus";
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::FirstPayCell::create(*bonus)); },
        {"img_icon", "img_hot", "lab_diamond_num", "Image_16", "lab_limit", "lab_extra", "btn_recharge"});
}

// A pack's page reads from the right in Arabic as its rows do: the value,
// the amount with its gold icon, the countdown, the limit and the button at
// the mirror images of their places.
TEST_F(FirstPayScreenTest, APacksPageReadsFromTheRightInArabic) {
    const auto packs = varo::mgr<varo::RechargeMgr>().getTopRechargeData();
    ASSERT_EQ(packs.size(), 2u);
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack->id);
        testutil::expectTurnedOverInArabic(
            [&] { return kit.show(varo::FirstPay::create(pack)); },
            {"lab_pecent", "lab_bigPrice", "img_diamond", "lab_timeData", "btn_recharge", "lab_getNum"});
    }
}

// The pager's title names the shown pack's event, and every style keeps the
// countdown inside its page and below the title, in every played language
// (it lay on the Russian title; in the right-hand styles it ran past the
// page's edge).
TEST_F(FirstPayScreenTest, TheTitleNamesThePackAndTheCountdownKeepsInsideThePageInEveryStyle) {
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string& language) {
        auto screen = open();
        auto* title = dynamic_cast<plat::Label*>(screen->findDescendantByName("lab_pager_title"));
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->getString().empty()) << language << ": the starter pack's event has a name";
        const plat::Rect titleBox = testutil::drawnBox(*title);
        for (int64_t event : {200, 203, 210, 999999}) {
            SCOPED_TRACE(event);
            auto pack = std::make_shared<varo::RechargeCmd::RechargeRow>(*screen->pages()[0]->row());
            pack->timeInfo = varo::RechargeCmd::PackTime{3600 * 30, event};
            auto page = varo::FirstPay::create(pack);
            screen->pages()[0]->getParent()->addChild(page);
            page->refershTime();
            const plat::Rect time = testutil::drawnBox(*findIn(page.get(), "lab_timeData"));
            const plat::Rect frame = testutil::drawnBox(*page);
            EXPECT_GE(time.minX(), frame.minX()) << language;
            EXPECT_LE(time.maxX(), frame.maxX()) << language;
            EXPECT_TRUE(testutil::apart(time, titleBox)) << language;
            page->removeFromParent();
        }
        screen->removeFromParent();
    });
}

TEST_F(FirstPayScreenTest, ARowBuysOnceAndABoughtUpRowDoesNothing) {
    auto screen = open();
    varo::FirstPayCell* open = nullptr;
    varo::FirstPayCell* full = nullptr;
    for (auto* cell : screen->cells()) {
        const auto& pack = cell->row().pack;
        if (!pack || !pack->limitData) continue;
        if (pack->limitData->count < pack->limitData->maxCount && !open) open = cell;
        if (pack->limitData->count >= pack->limitData->maxCount && !full) full = cell;
    }
    ASSERT_TRUE(open);
    if (full) {
        full->tapButton();
        ASSERT_TRUE(handleRepliesSoFar());
        EXPECT_TRUE(store->purchases.empty());
    }
    // The demo's bag holds a usable voucher: the row opens the choice first,
    // and nothing is charged until that window buys.
    auto& screens = varo::ScreenRegistry::global();
    screens.clearOpened();
    open->tapButton();
    ASSERT_FALSE(screens.opened().empty());
    EXPECT_EQ(screens.opened().back().name, "RechargeVoucherLayer");
    EXPECT_EQ(screens.opened().back().args.value("id", int64_t(0)), open->row().pack->id);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(store->purchases.empty());
    auto choice = varo::RechargeVoucherLayer::create(open->row().pack, {});
    choice->buy();
    choice->buy();
    ASSERT_TRUE(stepUntil([&] { return store->purchases.size() == 1; }));
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(store->purchases.size(), 1u) << "one purchase out at a time";
    EXPECT_EQ(receivedFor(varo::globalcmd::CMD_GAME_MOREMONEY, varo::globalcmd::CTS_REQUEST_USE_VOUCHER).size(), 1u);
}

TEST_F(FirstPayScreenTest, ACreditRendersRowsAndPagesAgainByPosition) {
    const Record limit = {{"count", 0}, {"maxCount", 1}};
    const Record wide =
        Record::array({row(123001, false, 4.99, 600, 0, {{"count", 0}, {"maxCount", 3}}, 3600, 1),
                       row(123002, false, 9.99, 1300, 0, limit, 3600), row(123101, true, 0.99, 66, 0, limit),
                       row(123102, true, 4.99, 330, 0, limit), row(123103, true, 9.99, 700, 0, limit)});
    const Record narrow = Record::array({row(123001, false, 4.99, 600, 0, {{"count", 1}, {"maxCount", 3}}, 3600, 1),
                                         row(123101, true, 0.99, 66, 0, limit)});
    const auto& recharge = varo::mgr<varo::RechargeMgr>();
    pushRows(wide);
    auto screen = open();
    kit.advance(0.3);
    ASSERT_EQ(screen->pageCount(), 2u);
    const size_t rowsBefore = screen->cells().size();
    ASSERT_EQ(rowsBefore, varo::FirstPayLayer::listRows(recharge.getBottomRechargeData()).size());
    auto* firstCell = screen->cells().front();

    // Fewer fixed packs and one timed pack: surplus rows and trailing pages go.
    pushRows(narrow);
    varo::mgr<varo::RechargeMgr>().dispatchEvent(varo::RechargeMgr::RefreshRechargePerson{});
    EXPECT_EQ(screen->pageCount(), 1u);
    EXPECT_EQ(screen->dotCount(), 1u);
    EXPECT_EQ(screen->markedPage(), 1);
    EXPECT_EQ(textIn(screen->pages()[0], "lab_getNum"), "Limit 2/3 on first purchase");
    const size_t rowsAfter = screen->cells().size();
    EXPECT_EQ(rowsAfter, varo::FirstPayLayer::listRows(recharge.getBottomRechargeData()).size());
    EXPECT_LT(rowsAfter, rowsBefore);
    ASSERT_FALSE(screen->cells().empty());
    EXPECT_EQ(screen->cells().front(), firstCell) << "cells are kept by position";

    // More packs again: rows are made and appended, no page is added.
    pushRows(wide);
    varo::mgr<varo::RechargeMgr>().dispatchEvent(varo::RechargeMgr::RefreshRechargePerson{});
    EXPECT_EQ(screen->cells().size(), rowsBefore);
    EXPECT_EQ(screen->pageCount(), 1u);
}

TEST_F(FirstPayScreenTest, WithNoTimedPackThereIsNoPageNorDot) {
    pushRows(Record::array({row(123101, true, 0.99, 66, 6, {{"count", 0}, {"maxCount", 1}})}));
    auto screen = open();
    EXPECT_EQ(screen->pageCount(), 0u);
    EXPECT_EQ(screen->dotCount(), 0u);
    EXPECT_EQ(findIn(screen.get(), "lab_pager_title"), nullptr);
    varo::mgr<varo::RechargeMgr>().dispatchEvent(varo::RechargeMgr::RefreshRechargePerson{});
    EXPECT_EQ(screen->dotCount(), 0u);
    EXPECT_FALSE(screen->cells().empty());
}

}  // namespace
}  // namespace recharge
