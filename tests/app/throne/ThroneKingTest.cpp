// What the king does with the throne: the bomb launcher's inputs, checks
// and launch, and the title list browsed and conferred, over the demo
// account with the player crowned.
#include <gtest/gtest.h>

#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/OpenScreen.h"
#include "app/throne/CrownedFixture.h"
#include "app/util/I18n.h"
#include "app/views/throne/LauncherBombWindow.h"
#include "app/views/throne/TitleListController.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace {

using thronetest::kThrone;
using varo::LauncherBombWindow;
using varo::mgr;
namespace gc = varo::globalcmd;

// The player is already crowned here, and the windows are driven through their own methods and not
// by walking the map. Some tests wait for real requests and answers, others dispatch a block event
// or build a title cell by hand to reach a state directly.
class ThroneKingTest : public thronetest::CrownedFixture {
protected:
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }
    // The window is made for the throne's own point, whose block decides whether the bomb can be
    // launched.
    std::shared_ptr<LauncherBombWindow> bomb() {
        auto w = LauncherBombWindow::create(kThrone);
        kit.show(w);
        return w;
    }
    // The old text is cleared first, as typing would add to it. The ASSERT for a missing box
    // leaves only this helper, not the test that called it.
    void type(plat::ui::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->setText("");
        box->beginEditing();
        kit.keyboard().type(text);
        kit.keyboard().dismiss();
    }
    size_t launches() const { return receivedFor(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_NWEPONE).size(); }
};

TEST_F(ThroneKingTest, TheBoxesKeepDigitsAndTheChecksGoXThenYAndSendNothingOnAFault) {
    auto w = bomb();
    ASSERT_TRUE(w->canLaunch());
    EXPECT_TRUE(w->widgets().get("panel_bottom")->isVisible());
    // Characters that are no digits are dropped one by one and the rest is kept, so "1.5" becomes
    // 15 and not 1.
    type(w->inputX(), "12a");
    EXPECT_EQ(w->inputX()->getText(), "12");
    type(w->inputX(), "1.5");
    EXPECT_EQ(w->inputX()->getText(), "15");
    struct Case {
        const char *x, *y, *message;
    };
    // 350 is the highest value let through: with it in x and nothing in y, the message is about
    // the empty y. 0 passes as well, as "0" with "351" is refused for its y.
    const Case cases[] = {
        {"351", "0", "content_input_limit"}, {"", "0", "content_input_nil"},
        {"351", "", "content_input_limit"},  // x first: y is not looked at
        {"350", "", "content_input_nil"},    {"0", "351", "content_input_limit"},
    };
    // The same window goes through all the faults, and this count must not have moved at the end.
    const size_t before = launches();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + "," + c.y);
        type(w->inputX(), c.x);
        type(w->inputY(), c.y);
        w->btnLauncher();
        EXPECT_EQ(w->message(), varo::i18nText(c.message));
        EXPECT_FALSE(w->isClosed());
    }
    // Gives a request sent by mistake the time to arrive; compared at once, the count could match
    // too early.
    kit.advance(1);
    EXPECT_EQ(launches(), before);
    // A good tile: the line clears, the bomb goes with x and y, the window closes.
    type(w->inputX(), "120");
    type(w->inputY(), "95");
    w->btnLauncher();
    EXPECT_TRUE(w->isClosed());
    ASSERT_TRUE(waitForRequests(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_NWEPONE, before + 1));
    // The newest body is the one this launch sent, decoded to check that x and y were not swapped.
    const auto sent = sentBodies(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_NWEPONE, "tutorial.PosStruct").back();
    EXPECT_EQ(sent.value("x", 0), 120);
    EXPECT_EQ(sent.value("y", 0), 95);
    // Its answer asks the throne's block again and says it went.
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tips.tips.back().content, varo::i18nText("launcher_bomb_success"));
}

TEST_F(ThroneKingTest, ACoolDownHidesTheInputsUntilItEndsAndThenAsksTheBlockAgain) {
    varo::CountdownGroup group;
    // A copy of the throne's block. The cool-down is written into the copy, and the manager's own
    // block stays ready to launch.
    varo::BlockRow row = mgr<varo::WorldMapMgr>().GetPointData(kThrone)->data();
    row.throneData->isCanUseNWeapon = false;
    row.throneData->leftNWeaponCoolTime = 3;
    // Opened before the event goes out, so the window has to switch from inputs to bar while it is
    // on screen.
    auto w = bomb();
    mgr<varo::WorldMapMgr>().dispatchEvent(
        varo::WorldMapMgr::ThroneBlockUpdate{std::make_shared<varo::BlockData>(row, group)});
    EXPECT_FALSE(w->canLaunch());
    EXPECT_FALSE(w->widgets().get("panel_bottom")->isVisible());
    ASSERT_NE(w->bar(), nullptr);
    EXPECT_TRUE(w->bar()->isVisible());
    // Counted before the clock moves, so the request that the end of the cool-down sets off is the
    // one waited for.
    const size_t asked = receivedFor(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA).size();
    // One second past the three of the cool-down.
    kit.advance(4);
    EXPECT_TRUE(w->canLaunch());
    EXPECT_TRUE(w->widgets().get("panel_bottom")->isVisible());
    EXPECT_TRUE(waitForRequests(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_MAPDATA, asked + 1));
}

TEST_F(ThroneKingTest, TheTitlesStandInTwentyRowsWithTheirHoldersAndTheKingsTax) {
    // With the holder's record in the cache first, this test does not depend on the order in which
    // the answers come. The test after this one covers that order.
    ASSERT_TRUE(cached(5004));
    auto screen = testutil::openAsTheStackDoes(kit, varo::TitleListController::create(std::nullopt));
    // The rows get their holders only with the list's answer, so everything below waits until
    // title 910 has a name.
    ASSERT_TRUE(stepUntil([&] {
        for (const auto& r : screen->source()->rows())
            if (r.titleID == 910 && r.playerName) return true;
        return false;
    }));
    const auto& rows = screen->source()->rows();
    ASSERT_EQ(rows.size(), 20u);
    auto& table = *screen->table();
    // The first row is a low one of 61 with no title cell's height; the titles start at row 1 with
    // the king's, 900, at 160.
    EXPECT_EQ(screen->source()->cellSizeForTable(table, 0).first, 61);
    EXPECT_EQ(screen->source()->cellSizeForTable(table, 1).first, 160);
    EXPECT_EQ(rows[1].titleID, 900);
    // Searches by title and not by position, and takes only rows of cell type 2. The row is
    // returned as a copy, so the cells made from it do not depend on the list.
    const auto row = [&](int64_t titleID) {
        for (const auto& r : rows)
            if (r.cellType == 2 && r.titleID == titleID) return r;
        return varo::thronevalues::TitleEntry{};
    };
    EXPECT_EQ(row(910).playerName, std::optional<std::string>("Aldric"));
    EXPECT_FALSE(row(901).playerName);
    // The king's row: the tax, and the tax button while browsing.
    auto king = varo::TitleDataCell::create(row(900));
    EXPECT_EQ(king->widgets().get<plat::ui::Text>("lab_tax")->getString(),
              varo::i18nText("throne_textTax", {{"num", 10}}));
    EXPECT_TRUE(king->widgets().get("btn_details")->isVisible());
    EXPECT_EQ(king->widgets().get<varo::UIButton>("btn_details")->getButtonLabel()->getString(),
              varo::i18nText("tax_title_str"));
    king->btnDetails();
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(varo::ScreenRegistry::global().opened()[0].name, "RankDetailLayer");
    // A cell reused from a level-3 title for a level-2 one shows the first effect.
    auto cell = varo::TitleDataCell::create(row(909));
    EXPECT_EQ(cell->shownEffect(), 2);
    cell->refresh(row(908));
    EXPECT_EQ(cell->shownEffect(), 1);
}

// A holder not cached when the list comes in: the lookup's answer comes
// before the holder's record, and the name shows once the record is in.
TEST_F(ThroneKingTest, AHoldersNameShowsOnceItsRecordComesAfterTheLookupsAnswer) {
    // The case only counts if the record is not there yet, so that is checked before the list is
    // opened.
    ASSERT_FALSE(mgr<varo::OtherMgr>().GetPlayerDataNotRequest(5004));
    auto screen = testutil::openAsTheStackDoes(kit, varo::TitleListController::create(std::nullopt));
    EXPECT_TRUE(stepUntil([&] {
        for (const auto& r : screen->source()->rows())
            if (r.titleID == 910 && r.playerName == std::optional<std::string>("Aldric")) return true;
        return false;
    }));
}

TEST_F(ThroneKingTest, ConferringSendsThePlayerAndTheTitleAndTheHolderThenShows) {
    ASSERT_TRUE(cached(5003));
    // The player id turns the list from browsing to conferring; the tests above pass nullopt to
    // browse.
    auto screen = testutil::openAsTheStackDoes(kit, varo::TitleListController::create(5003));
    ASSERT_TRUE(waitForRequests(gc::CMD_WORLD_MAP_MODULE, gc::CTS_REQUEST_THRONE_WAR_TITLE_LIST, 1));
    varo::thronevalues::TitleEntry vacant;
    // The search copies the row out as soon as title 901 is listed without a holder, and that copy
    // is used for the cell below.
    ASSERT_TRUE(stepUntil([&] {
        for (const auto& r : screen->source()->rows())
            if (r.cellType == 2 && r.titleID == 901 && !r.playerName) vacant = r;
        return vacant.titleID == 901;
    }));
    // The row carries the chosen player's id in mType, which is how a cell knows whom to confer
    // on.
    EXPECT_EQ(vacant.mType, 5003);
    auto cell = varo::TitleDataCell::create(vacant);
    auto* button = cell->widgets().get<varo::UIButton>("btn_details");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isButtonEnabled());
    // The king's own row has no button while conferring.
    varo::thronevalues::TitleEntry kingRow = vacant;
    // The copy keeps mType at 5003, so this is still conferring, and only the title and its holder
    // differ.
    kingRow.titleID = 900;
    kingRow.playerName = "Aurelia";
    EXPECT_FALSE(varo::TitleDataCell::create(kingRow)->widgets().get("btn_details")->isVisible());
    cell->btnDetails();
    ASSERT_TRUE(waitForRequests(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_CONFER_THRONE_WAR_TITLE, 1));
    const auto sent =
        sentBodies(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_CONFER_THRONE_WAR_TITLE, "tutorial.AllianceThroneWarPB")
            .back();
    EXPECT_EQ(sent.value("playerID", 0), 5003);
    EXPECT_EQ(sent.value("titleID", 0), 901);
    // The tapped cell was made apart from the screen, yet the name must appear in the screen's own
    // rows: the list is brought up to date by the answer and not by the cell.
    ASSERT_TRUE(stepUntil([&] {
        for (const auto& r : screen->source()->rows())
            if (r.titleID == 901 && r.playerName == std::optional<std::string>("Isolde")) return true;
        return false;
    }));
}

}  // namespace
