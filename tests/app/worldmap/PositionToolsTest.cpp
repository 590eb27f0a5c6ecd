// The go-to window's reading of typed coordinates and its tips, and the
// bookmark window's proposed remarks and the remark it sends.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/views/worldmap/position/CollectCoordinateCell.h"
#include "app/views/worldmap/position/CollectCoordinateWindow.h"
#include "app/views/worldmap/position/GotoInput.h"
#include "app/views/worldmap/position/GotoPositionLayer.h"
#include "app/views/worldmap/position/WordldPositionCollect.h"
#include "app/views/worldmap/position/WorldPositionLayer.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace maptest {
namespace {

using plat::Record;
namespace gi = varo::gotoinput;
namespace mc = varo::MapBlockCate;

// A check ends in one of three ways: a value, a refusal key, or neither for an empty text, which
// leaves it to the window to choose the tip. The range is 0 to 350. Digits alone that go past it
// get the limit tip, and any other character, a minus sign included, gets the float tip. The
// number is judged by its value and not its length: "007" is 7, while "0000351" is 351 and
// refused. Twenty nines do not fit in 64 bits and must still end as over the limit, not wrap round
// to some tile.
TEST(GotoInput, ATypedCoordinateIsATileNumberOrItsTip) {
    struct Case {
        const char* typed;
        std::optional<int64_t> value;
        const char* refusal;
    } cases[] = {
        {"", std::nullopt, nullptr},
        {"0", 0, nullptr},
        {"350", 350, nullptr},
        {"007", 7, nullptr},
        {"351", std::nullopt, "content_input_limit"},
        {"0000351", std::nullopt, "content_input_limit"},
        {"99999999999999999999", std::nullopt, "content_input_limit"},
        {"12a", std::nullopt, "content_input_float"},
        {"-1", std::nullopt, "content_input_float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const gi::Checked got = gi::check(c.typed);
        EXPECT_EQ(got.value, c.value);
        // EXPECT_STREQ tells a null pointer from an empty string, so both sides turn null into ""
        // before they are compared.
        EXPECT_STREQ(got.refusal ? got.refusal : "", c.refusal ? c.refusal : "");
    }
    // Unlike check, digitsOnly refuses nothing and just drops what is not a digit, so the sign in
    // "a-7 x" is lost and 7 remains.
    EXPECT_EQ(gi::digitsOnly("12a"), "12");
    EXPECT_EQ(gi::digitsOnly("a-7 x"), "7");
}

class PositionToolsTest : public MapViewFixture {
protected:
    // The hook is static and captures this test object, so it must not outlive it. The destructor
    // puts an empty function back, or a later jump would write into a destroyed vector.
    PositionToolsTest() {
        varo::GotoPositionLayer::setJumpForTests([this](int64_t x, int64_t y) { jumps.emplace_back(x, y); });
    }
    ~PositionToolsTest() override { varo::GotoPositionLayer::setJumpForTests({}); }
    std::vector<std::pair<int64_t, int64_t>> jumps;
};

TEST_F(PositionToolsTest, TheGoToWindowJumpsOnlyWithTwoValidNumbersAndStepsAsideForItsTips) {
    struct Case {
        const char *name, *x, *y;
        // Rows without the return key never end the editing, so btnSure has to read the boxes'
        // current text by itself.
        bool pressReturn;
        std::optional<std::pair<int64_t, int64_t>> jump;
        const char* tip;
    } cases[] = {
        {"both valid, no return key", "120", "45", false, std::pair<int64_t, int64_t>{120, 45}, ""},
        {"leading zeros", "007", "0", true, std::pair<int64_t, int64_t>{7, 0}, ""},
        {"y empty", "12", "", false, std::nullopt, "content_input_nil"},
        {"351 refused, nothing moves", "351", "10", false, std::nullopt, "content_input_limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector belongs to the test and not to the case: without this, the second jump would
        // make its size 2.
        jumps.clear();
        auto window = kit.show(varo::GotoPositionLayer::create(), varo::GotoPositionLayer::kZOrder);
        ASSERT_NE(window->boxX(), nullptr);
        // replaceText passes through the box's filter as typing does, which the letter check at
        // the end of this test relies on.
        window->boxX()->replaceText(c.x);
        window->boxY()->replaceText(c.y);
        if (c.pressReturn) {
            window->boxX()->endEditing(true);
            window->boxY()->endEditing(true);
        }
        window->btnSure();
        // A jump closes the window by itself. A refusal leaves it open but hidden behind its tip,
        // so the other branch has to close it. For "12" and an empty y, x alone is valid: no jump
        // is made with half a position, and the tip is the one for a missing number.
        if (c.jump) {
            ASSERT_EQ(jumps.size(), 1u);
            EXPECT_EQ(jumps[0], *c.jump);
            EXPECT_TRUE(window->isClosed());
        } else {
            EXPECT_TRUE(jumps.empty());
            EXPECT_EQ(window->lastTip(), c.tip);
            EXPECT_TRUE(window->tipShown());
            EXPECT_FALSE(window->isVisible());
            window->closeWindow();
        }
        kit.advance(0.1);
    }
    // Typing a letter leaves the digits; the box takes three characters.
    auto window = kit.show(varo::GotoPositionLayer::create(), varo::GotoPositionLayer::kZOrder);
    window->boxX()->replaceText("12a");
    EXPECT_EQ(window->boxX()->getText(), "12");
    window->boxX()->replaceText("1234");
    // The bound is all that is held here: cutting to "123" and keeping the earlier text both
    // satisfy it.
    EXPECT_LE(window->boxX()->getText().size(), 3u);
}

TEST_F(PositionToolsTest, TheBookmarkProposesWhatStandsThereAndSendsTheRemarkTrimmedAndBounded) {
    varo::BlockRow idle, monster, other;
    idle.cate = mc::Block_Ldle;
    monster.cate = mc::Block_Monster;
    // The same blockID as the monster pushed to the map further down, so this row's default remark
    // is also the one the opened window must propose.
    monster.blockID = 30500;
    other.cate = mc::Block_Throne;
    EXPECT_EQ(varo::WordldPositionCollect::defaultRemark(idle), "Empty Tile");
    EXPECT_NE(varo::WordldPositionCollect::defaultRemark(monster), "");
    // A throne gets no proposal, so the player starts from an empty box.
    EXPECT_EQ(varo::WordldPositionCollect::defaultRemark(other), "");

    using W = varo::WordldPositionCollect;
    EXPECT_EQ(W::remarkToSend("   "), "");
    EXPECT_EQ(W::remarkToSend("  gold mine \n"), "gold mine");
    // Longer than kRemarkMax, so the cut has to happen.
    const std::string wide(200, 'a');
    EXPECT_EQ(W::remarkToSend(wide), std::string(W::kRemarkMax, 'a'));
    // Characters, not bytes: a long remark of two-byte letters is not cut mid-letter.
    std::string cyrillic;
    // Each of these letters takes two bytes in UTF-8, 200 bytes in all. Keeping kRemarkMax letters
    // gives twice that many bytes, while a cut by bytes would give only kRemarkMax.
    for (int i = 0; i < 100; ++i) cyrillic += "ж";
    EXPECT_EQ(W::remarkToSend(cyrillic).size(), W::kRemarkMax * 2);

    Record scenario = pushOnlyScenario();
    // The descriptor set goes into the scenario before connectTo receives it, as the bookmark's
    // messages are encoded with its types.
    scenario["descriptorSets"].push_back("CollectSitePB.pb");
    connectTo(scenario);
    // The block is pushed before the window is created, because rowAt reads the tile's row at that
    // moment and the proposed remark follows from it.
    pushBlocks({block(mc::Block_Monster, 102, 103, {{"blockID", 30500}})});
    auto window = kit.show(W::create(varo::TilePopup::rowAt({{"kingdom", kKingdom}, {"x", 102}, {"y", 103}})), 100);
    ASSERT_NE(window->remarkBox(), nullptr);
    EXPECT_EQ(window->remarkBox()->getText(), W::defaultRemark(monster));
    // Spaces round an overlong remark test the order of the two steps: trimming comes first.
    // Cutting first would let the two leading spaces use up two places, and only kRemarkMax - 2
    // letters would be sent.
    window->remarkBox()->setText("  " + wide + "  ");
    window->btnCollect();
    // Checked with no step in between: the window closes on the press and does not wait for the
    // server.
    EXPECT_TRUE(window->isClosed());
    ASSERT_TRUE(stepUntil(
        [&] { return !receivedFor(varo::globalcmd::CMD_GAME_INIT, varo::globalcmd::CTS_SET_COLLECT_SITE).empty(); }));
    const auto bodies =
        sentBodies(varo::globalcmd::CMD_GAME_INIT, varo::globalcmd::CTS_SET_COLLECT_SITE, "tutorial.SitePB");
    // One press sends exactly one request.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["remark"], std::string(W::kRemarkMax, 'a'));
    EXPECT_EQ(bodies[0]["pos"]["x"], 102);
    EXPECT_EQ(bodies[0]["pos"]["y"], 103);
}

TEST_F(PositionToolsTest, TheCoordinateBarWritesThePositionSpinsWhileDrawingAndOpensTheGoToWindow) {
    auto bar = kit.show(varo::WorldPositionLayer::create());
    bar->setPos(3, 120, 45);
    ASSERT_NE(bar->label(), nullptr);
    EXPECT_EQ(bar->label()->getString(), "K:3 X:120 Y:45");
    bar->startIndicator();
    // Started twice and stopped once: the indicator is a switch and not a counter, so one stop
    // hides it however many starts came before.
    bar->startIndicator();
    EXPECT_TRUE(bar->indicatorShown());
    bar->stopIndicator();
    EXPECT_FALSE(bar->indicatorShown());
    varo::ScreenRegistry::global().clearOpened();
    auto* area = bar->getChildByName("panel_touch");
    ASSERT_NE(area, nullptr);
    // A tap at the panel's place on the screen, not a direct call, so the touch area itself has to
    // be reachable.
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*area)));
    kit.advance(0.3);
    ASSERT_FALSE(varo::ScreenRegistry::global().opened().empty());
    EXPECT_EQ(varo::ScreenRegistry::global().opened().back().name, "GotoPositionLayer");
    varo::ScreenRegistry::global().clearOpened();
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

TEST_F(PositionToolsTest, TheBookmarkListShowsTheServersListAndItsRowsCutLongRemarks) {
    Record scenario = pushOnlyScenario();
    scenario["descriptorSets"].push_back("CollectSitePB.pb");
    connectTo(scenario);
    auto window = kit.show(varo::CollectCoordinateWindow::create(), 100);
    // The window asks for the list on its own when shown. The answer is pushed only after that
    // request has reached the server, as it would be in play.
    ASSERT_TRUE(stepUntil([&] {
        return !receivedFor(varo::globalcmd::CMD_GAME_INIT, varo::globalcmd::CTS_GET_COLLECT_SITE_LIST).empty();
    }));
    const std::string wide = "A remark far too long to stand in one hundred and sixty points";
    pushAndWait({{"cmd", "CMD_GAME_INIT"},
                 {"action", "STC_GET_COLLECT_SITE_LIST_BACK"},
                 {"pbtype", "tutorial.CollectSitePB"},
                 {"record",
                  {{"siteList",
                    {{{"pos", {{"x", 12}, {"y", 34}}}, {"remark", "gold"}},
                     {{"pos", {{"x", 56}, {"y", 78}}}, {"remark", wide}}}}}}},
                [&] { return window->rowCount() == 2; });
    // The rows keep the order of the server's list, so the last one is the site at (56, 78) with
    // the long remark.
    auto* second = dynamic_cast<varo::CollectCoordinateCell*>(window->list()->getItems().back().get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->returnxy(), std::make_pair(int64_t(56), int64_t(78)));
    const std::string& shown = second->shownRemark();
    // Guards the next line: on a shorter text, size() - 4 would wrap round to a huge position and
    // substr would throw.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 4), " ...");
    // The window is narrower than a row: the row, scaled to the list, keeps
    // its own size, so its buttons and texts stay within it as drawn.
    ASSERT_LT(window->list()->getContentSize().width, varo::CollectCoordinateCell::kWidth);
    // The row's rectangle is its own content size carried through its transform, scale included. A
    // box gathered from the children would grow with them and could never show one running out.
    const plat::Rect row = second->nodeToWorldTransform().applyToRect(
        {0, 0, second->getContentSize().width, second->getContentSize().height});
    for (const char* name : {"btn_goto", "btn_delete", "lab_x", "lab_y", "lab_remark"}) {
        const plat::Node* part = second->getChildByName(name);
        ASSERT_NE(part, nullptr) << name;
        const plat::Rect box = part->getCascadeBoundingBox();
        EXPECT_TRUE(box.minX() >= row.minX() && box.maxX() <= row.maxX() && box.minY() >= row.minY() &&
                    box.maxY() <= row.maxY())
            << name << " runs past its row";
    }
    // Deleting only marks the row. It leaves the list when the server's answer comes, so the count
    // is still 2.
    second->btnDelete();
    EXPECT_TRUE(second->isRmove());
    EXPECT_EQ(window->rowCount(), 2u) << "the row waits for the answer";
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// A refused removal unmarks its row, so the next success takes off the row
// it was asked for and not the refused one.
TEST_F(PositionToolsTest, ARefusedBookmarkRemovalUnmarksItsRowSoALaterRemovalDropsTheRightOne) {
    Record scenario = pushOnlyScenario();
    scenario["descriptorSets"].push_back("CollectSitePB.pb");
    connectTo(scenario);
    auto window = kit.show(varo::CollectCoordinateWindow::create(), 100);
    ASSERT_TRUE(stepUntil([&] {
        return !receivedFor(varo::globalcmd::CMD_GAME_INIT, varo::globalcmd::CTS_GET_COLLECT_SITE_LIST).empty();
    }));
    // Both answers that keep the two sites are built from this list, and the last one from its
    // first entry alone.
    const Record both = {{{"pos", {{"x", 12}, {"y", 34}}}, {"remark", "gold"}},
                         {{"pos", {{"x", 56}, {"y", 78}}}, {"remark", "wolves"}}};
    const auto answer = [](const char* action, Record record) {
        return Record{{"cmd", "CMD_GAME_INIT"},
                      {"action", action},
                      {"pbtype", "tutorial.CollectSitePB"},
                      {"record", std::move(record)}};
    };
    pushAndWait(answer("STC_GET_COLLECT_SITE_LIST_BACK", {{"siteList", both}}),
                [&] { return window->rowCount() == 2; });
    // The row is looked up again on every call, since an answer may rebuild the list and a pointer
    // kept from before could dangle. A missing row makes at() throw instead of reading past the
    // end.
    const auto row = [&](size_t i) {
        std::vector<varo::CollectCoordinateCell*> rows;
        for (const auto& item : window->list()->getItems())
            if (auto* cell = dynamic_cast<varo::CollectCoordinateCell*>(item.get())) rows.push_back(cell);
        return rows.at(i);
    };
    row(0)->btnDelete();
    ASSERT_TRUE(row(0)->isRmove());
    // The refusal carries an error and the full list. The wait ends once the first row has lost
    // its mark, and both rows must still be there.
    pushAndWait(
        answer("STC_REMOVE_COLLECT_SITE_BACK", {{"err", varo::ErrDefine::Err_Site_Not_Exsit}, {"siteList", both}}),
        [&] { return !row(0)->isRmove(); });
    EXPECT_EQ(window->rowCount(), 2u);

    // Now the other row is the one asked for. Had the first kept its mark, two rows would be
    // marked at once and the success could take off the wrong one.
    row(1)->btnDelete();
    // Record::array makes it plain that the list holds one site, where bare braces round a single
    // record could be read as that record itself.
    pushAndWait(answer("STC_REMOVE_COLLECT_SITE_BACK", {{"err", 0}, {"siteList", Record::array({both[0]})}}),
                [&] { return window->rowCount() == 1; });
    // The site left is (12, 34), the one whose removal was refused. Finding (56, 78) here would
    // mean the old mark had decided.
    EXPECT_EQ(row(0)->returnxy(), std::make_pair(int64_t(12), int64_t(34)));
}

}  // namespace
}  // namespace maptest
