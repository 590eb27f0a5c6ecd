// The build picker on the screen test kit over the shipped tables and a
// city of the test's making: the inner and outer lists by slot tag, the
// first selection, a turn back to the same cell, the buttons per verdict,
// the price shown against the instant cost, the gold design's diamond page,
// what the two actions send (once), the tutorial's highlighted button and
// the move back on close.
#include <gtest/gtest.h>

#include <optional>

#include "app/building/pick/BuildPickFixture.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/city/CityCmd.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/kit/building/BuildingCellLayer.h"
#include "app/kit/lists/CircleScroll.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/building/build/BuildingListController.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using namespace buildpick_test;
using varo::BuildingListController;
namespace BL = varo::BuildingLogic;
namespace gc = varo::globalcmd;

// The type ids fall in two groups here: the 200xx types are opened on slots tagged below 2000, the
// 210xx types on slots from 2000 up. A farm asked for on an inner slot is therefore not in the
// list, which the first selection test relies on.
constexpr int64_t kCastle = 20000, kBarrack = 20002, kPrison = 20005, kGold = 21004, kFarm = 21000;

// CmdPB is reached through static calls, so its state is shared by every test in the process. The
// fixture plugs a recording connection into it, and the tests then read back what a tap sent
// instead of talking to a server.
class BuildPickerTest : public BuildPickTest {
public:
    // The reset comes first, so nothing an earlier test left in CmdPB mixes with the new
    // connection. Registering the message files is needed before modesSent can decode a body by
    // its message name. The castle stands as instance 1 at level 10, the starting city for each
    // test.
    BuildPickerTest() {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CityCmd::registerallpbfiles();
        stand(kCastle, 1, 10);
    }
    // A destructor's body runs before the members are destroyed, so CmdPB is reset while the
    // connection whose address it was given still exists.
    ~BuildPickerTest() override { varo::CmdPB::reset(); }

    // Half a second of kit time passes before the screen is returned, so the tests look at it
    // after its opening steps. Set up the city before this call: a later change to the stock
    // reaches the buttons only through an event.
    std::shared_ptr<BuildingListController> open(int64_t tag, std::optional<int64_t> type = std::nullopt) {
        auto screen = kit.show(BuildingListController::create({tag, type}));
        kit.advance(0.5);
        return screen;
    }
    // A missing widget, or one that is not a text, reads as an empty string rather than crashing
    // the test.
    static std::string label(const BuildingListController& s, const char* name) {
        auto* t = s.widgets().get<plat::ui::Text>(name);
        return t ? t->getString() : std::string();
    }
    // Gives the ids in the order the logic lists them for the current city. Take it after
    // setResources, because what can be built now decides which type comes first.
    static std::vector<int64_t> listed(bool inner) {
        std::vector<int64_t> out;
        for (const auto& e : BL::GetCreateBuildingList(inner)) out.push_back(e.BuildID);
        return out;
    }
    // Returns one production mode for each create request, in sending order, so a single
    // comparison checks both how many went out and of which kind. The method is const, so each
    // message is copied before its body is read. A body without the field counts as mode 0, and a
    // failed decode is reported without stopping the loop.
    std::vector<int64_t> modesSent() const {
        std::vector<int64_t> out;
        for (auto m : connection.sent) {
            if (m.Action() != uint32_t(gc::CTS_CREATE_BUILDING)) continue;
            plat::Record body;
            EXPECT_TRUE(varo::CmdPB::decode("tutorial.BuildingDataPB", m.ReadBinary(), body));
            out.push_back(plat::field<int64_t>(body, "productionMode", 0));
        }
        return out;
    }

    // Messages pile up here for the whole test. A test that loops over several actions must clear
    // the sent list itself before it counts again.
    commandtest::RecordingConnection connection;
};

// The tags sit on both sides of the border: 1999 still opens the inner list and 2000 already the
// outer one.
TEST_F(BuildPickerTest, TheSlotTagChoosesTheSideAndEveryListedTypeGetsACellLockedWhileItCannotBeBuilt) {
    struct Case {
        int64_t tag;
        bool inner;
    } cases[] = {{1001, true}, {1999, true}, {2000, false}, {2022, false}};
    setResources(1000);  // the barracks and a few others may be built now, most may not
    for (const auto& c : cases) {
        auto screen = open(c.tag);
        EXPECT_EQ(screen->isInner(), c.inner) << c.tag;
        // The expected list is computed from the same city the screen has just read, so order, ids
        // and lock flags can be compared entry by entry without naming the shipped types.
        const auto expected = BL::GetCreateBuildingList(c.inner);
        // The sizes are asserted, not just expected, because the loop below looks up a cell for
        // each expected entry.
        ASSERT_EQ(screen->cellListItem().size(), expected.size()) << c.tag;
        ASSERT_EQ(screen->wheel()->items().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // The screen numbers its cells from 1 while the vector counts from 0, so entry 0 is
            // compared with key 1.
            EXPECT_EQ(screen->cellListItem().at(int(i + 1)), expected[i].BuildID) << c.tag << " at " << i + 1;
            auto* cell = screen->cellOf(expected[i].BuildID);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->isLock(), !expected[i].isCanCreate) << expected[i].BuildID;
            EXPECT_EQ(cell->picture()->isVisible(), expected[i].isCanCreate);
        }
        clearScene();
    }
    // If both sides gave the same list, the comparisons above would pass whichever side the tag
    // chose.
    EXPECT_NE(listed(true), listed(false));
}

// A type that is not in the slot's list is not an error: the screen falls back to cell 1, just as
// when no type was asked for.
TEST_F(BuildPickerTest, TheFirstSelectionIsTheAskedTypeWhenListedElseTheFirstCell) {
    setResources(1000);
    const auto inner = listed(true);
    // Turns a type into its cell number, counted from 1: a type at offset 0 gives 1. A type that
    // is not listed would give the size plus 1, which is no cell, so use this only for listed
    // types.
    const auto at = [&](int64_t type) { return int(std::find(inner.begin(), inner.end(), type) - inner.begin()) + 1; };
    struct Case {
        const char* what;
        std::optional<int64_t> asked;
        int index;
    } cases[] = {
        {"nothing asked", std::nullopt, 1},
        {"the castle is never listed", kCastle, 1},
        {"an outer type on an inner slot", kFarm, 1},
        {"a listed type", kPrison, at(kPrison)},
    };
    for (const auto& c : cases) {
        // Closing the previous case's screen recorded a move back. Clearing the calls makes the
        // front entry the first move of the screen opened next.
        camera.calls.clear();
        auto screen = open(1005, c.asked);
        ASSERT_TRUE(screen->index()) << c.what;
        EXPECT_EQ(*screen->index(), c.index) << c.what;
        EXPECT_EQ(screen->oid(), inner[size_t(c.index - 1)]) << c.what;
        // The preview names the slot tag and then the selected type, so a preview of the asked
        // type instead of the fallback would show up here.
        EXPECT_EQ(camera.calls.front(), "preview 1005 " + std::to_string(screen->oid())) << c.what;
        EXPECT_EQ(label(*screen, "lab_name"), varo::DescriptionLT::GetName(screen->oid()));
        clearScene();
    }
    // On a list where some types may be built now, the first cell is one of them.
    ASSERT_FALSE(BL::GetCreateBuildingList(true).empty());
    EXPECT_TRUE(BL::GetCreateBuildingList(true).front().isCanCreate);
}

TEST_F(BuildPickerTest, TheSelectedCellStandsWhollyInsideTheWheelsView) {
    setResources(1000);
    auto screen = open(1005, kBarrack);
    auto* cell = screen->cellOf(kBarrack);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getContentSize(), (plat::Size{130, 130})) << "the cell's own size, not its layout's design size";
    auto* wheel = screen->wheel();
    // Two opposite corners of the cell go through world space into the wheel's own space. The view
    // is an upright rectangle, so if both corners are inside it, an unrotated cell is inside as a
    // whole.
    const plat::Vec2 lo = wheel->convertToNodeSpace(cell->convertToWorldSpace({0, 0}));
    const plat::Vec2 hi = wheel->convertToNodeSpace(cell->convertToWorldSpace({130, 130}));
    const plat::Rect view = wheel->rectSize();
    EXPECT_TRUE(view.containsPoint(lo) && view.containsPoint(hi))
        << lo.x << "," << lo.y << " .. " << hi.x << "," << hi.y;
}

// Selecting the current cell again has to be a no-op, or each small turn of the wheel that ends
// where it began would move the camera and rebuild the rows.
TEST_F(BuildPickerTest, TurningBackToTheSelectedCellChangesNothing) {
    setResources(1000);
    auto screen = open(1005, kBarrack);
    const int index = *screen->index();
    auto* list = screen->widgets().get<plat::ui::ListView>("list_condition");
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->getItems().empty());
    // The row's address stands for its identity: the same pointer at the front afterwards means
    // the list kept its rows.
    const plat::Node* firstRow = list->getItems().front().get();
    // Opening the screen has already made a preview, so the later checks compare with this count
    // and not with zero.
    const size_t previews = camera.count("preview");
    screen->selectItem(index);
    EXPECT_EQ(camera.count("preview"), previews) << "no new preview";
    EXPECT_EQ(list->getItems().front().get(), firstRow) << "the conditions were not rebuilt";
    // Picks a cell sure to differ from the selected one: from 1 it goes to 2, from any other to 1.
    // This needs a list of at least two.
    screen->selectItem(index == 1 ? 2 : 1);
    EXPECT_EQ(camera.count("preview"), previews + 1);
    EXPECT_NE(screen->oid(), kBarrack);
}

// The build button is on only for state 0. The instant button is also on for state 2, a full
// queue, and state 3, short resources, since paying gets past both. State 1, a missing
// prerequisite, turns both off.
TEST_F(BuildPickerTest, TheButtonsFollowTheVerdictAndThePriceIsTheInstantCost) {
    struct Case {
        const char* what;
        std::function<void(BuildPickerTest&)> setup;
        int64_t type;
        int64_t state;
        bool build, instant;
    } cases[] = {
        {"everything met", [](BuildPickerTest& t) { t.setResources(1000); }, kBarrack, 0, true, true},
        {"a prerequisite missing: the prison's drawing", [](BuildPickerTest& t) { t.setResources(1000); }, kPrison, 1,
         false, false},
        {"two builds running",
         [](BuildPickerTest& t) {
             // Resources are plentiful here, so the two running barracks are the only thing that
             // can hold up a third.
             t.setResources(1000);
             t.stand(kBarrack, 7, 2, 100, 1011);
             t.stand(kBarrack, 8, 3, 200, 1012);
         },
         kBarrack, 2, false, true},
        {"resources short", [](BuildPickerTest& t) { t.setResources(10); }, kBarrack, 3, false, true},
        {"a locked type selected shows its conditions",
         [](BuildPickerTest& t) {
             // Both the resources and the drawing are short in this case, yet the expected state
             // is 1 and not 3: a missing prerequisite outranks missing resources.
             t.setResources(10);
             t.hold(102018, 0);
         },
         kPrison, 1, false, false},
    };
    for (const auto& c : cases) {
        // A new city drops the buildings of the case before, so the two running builds do not fill
        // the queue in the cases after them. The castle goes with them and has to be stood again.
        varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(1));
        stand(kCastle, 1, 10);
        c.setup(*this);
        const auto check = BL::IsCanUpgradeBuilding(c.type);
        // Makes sure the setup really led to the intended verdict before the buttons are judged by
        // it.
        ASSERT_EQ(check.state, c.state) << c.what;
        auto screen = open(1005, c.type);
        EXPECT_EQ(screen->buildButton()->isButtonEnabled(), c.build) << c.what;
        EXPECT_EQ(screen->instantButton()->isButtonEnabled(), c.instant) << c.what;
        // The price is read from the same check that gave the verdict, under key 342, and goes
        // through the screen's number format, so the test holds whatever the tables charge.
        EXPECT_EQ(label(*screen, "lab_dm_count"),
                  varo::functionCommon::convertkDecimalStyle(check.record.InstantCraft.at(342)))
            << c.what;
        EXPECT_EQ(label(*screen, "lab_time"), varo::buildscreens::timeText(check.record.RealTime)) << c.what;
        // Prerequisites and resources get one row each, met or not.
        EXPECT_EQ(screen->conditionRows(), check.record.Preposition.size() + check.record.ResourceCond.size())
            << c.what;
        clearScene();
    }
}

TEST_F(BuildPickerTest, TheFoodEventRefreshesTheButtons) {
    setResources(1000);
    // Only resource 357 is lowered after all were set to 1000, so it alone keeps the button off.
    city().setResource(357, 10);
    auto screen = open(1005, kBarrack);
    EXPECT_FALSE(screen->buildButton()->isButtonEnabled());
    city().setResource(357, 1000);
    // Writing the stock does not refresh the screen. The event does, and the screen then checks
    // the city again.
    varo::mgr<varo::PlayerMgr>().dispatchObjectIDEvent(varo::PlayerMgr::GoodsChanged{{357, 0}});
    EXPECT_TRUE(screen->buildButton()->isButtonEnabled());
}

// The sharing page depends on the device and the type alone. The pass without the drawing and the
// pass with it differ only in the build button, which still follows the conditions.
TEST_F(BuildPickerTest, TheGoldMineOnAPhoneOffersTheSharingRewardsWhateverTheDrawingAndTheFood) {
    desktop = false;
    setResources(1000);
    for (int64_t held : {0, 1}) {
        hold(102016, held);
        // The registry is global and remembers the screen opened in the first pass, so it is
        // cleared to leave exactly one name for the check below.
        varo::ScreenRegistry::global().clearOpened();
        auto screen = open(2005, kGold);
        ASSERT_EQ(screen->oid(), kGold);
        EXPECT_TRUE(screen->isDiamondPage()) << held;
        EXPECT_TRUE(screen->instantButton()->isButtonEnabled());
        EXPECT_EQ(text("btn_immediately"), varo::i18nText("btn_title_getresource"));
        EXPECT_FALSE(screen->widgets().get("img_dm")->isVisible());
        EXPECT_FALSE(screen->widgets().get("lab_immediately")->isVisible());
        EXPECT_EQ(label(*screen, "lab_dm_count"), "");
        EXPECT_EQ(screen->buildButton()->isButtonEnabled(), held == 1) << "the build button follows the conditions";
        // This event makes the screen work out its buttons again, which is where the ordinary
        // instant button could replace the sharing one.
        varo::mgr<varo::PlayerMgr>().dispatchObjectIDEvent(varo::PlayerMgr::GoodsChanged{{357, 0}});
        EXPECT_TRUE(screen->isDiamondPage()) << "a food change keeps the page";
        EXPECT_EQ(text("btn_immediately"), varo::i18nText("btn_title_getresource"));
        screen->btnImmediatelyClick();
        EXPECT_EQ(openedNames(), std::vector<std::string>{"FBSharedController"});
        EXPECT_TRUE(modesSent().empty()) << "the sharing page builds nothing";
        clearScene();
    }
    // On the desktop the gold mine shows the ordinary instant button.
    desktop = true;
    hold(102016, 1);
    auto screen = open(2005, kGold);
    EXPECT_FALSE(screen->isDiamondPage());
    EXPECT_TRUE(screen->widgets().get("img_dm")->isVisible());
    EXPECT_NE(label(*screen, "lab_dm_count"), "");
}

TEST_F(BuildPickerTest, AGoldButtonSendsOnceUntilTheCitysNextPush) {
    setResources(1000);
    struct Case {
        const char* what;
        // Holding the handler as a member pointer lets one loop body tap either button and look
        // for that button's own mode.
        void (BuildingListController::*tap)();
        int64_t mode;
    } cases[] = {
        {"build", &BuildingListController::btnBuildClick, varo::WholeDefine::ProductionMode::PM_Resources},
        {"instant", &BuildingListController::btnImmediatelyClick, varo::WholeDefine::ProductionMode::PM_Replace}};
    for (const auto& c : cases) {
        // The first pass leaves its request in the connection. Without clearing it the second pass
        // would count two.
        connection.sent.clear();
        auto screen = open(1005, kBarrack);
        ((*screen).*c.tap)();
        ((*screen).*c.tap)();
        // The third tap always goes to the instant button. In the build case it shows that one
        // request spends both buttons, not just the tapped one.
        screen->btnImmediatelyClick();
        EXPECT_EQ(modesSent(), std::vector<int64_t>{c.mode}) << c.what;
        EXPECT_FALSE(screen->buildButton()->isButtonEnabled()) << c.what;
        EXPECT_FALSE(screen->instantButton()->isButtonEnabled()) << c.what;
        // A food change does not give the spent buttons back.
        varo::mgr<varo::PlayerMgr>().dispatchObjectIDEvent(varo::PlayerMgr::GoodsChanged{{357, 0}});
        EXPECT_FALSE(screen->instantButton()->isButtonEnabled()) << c.what;
        // The city's push answers the request.
        varo::mgr<varo::CityMgr>().dispatchModuleEvent(varo::CityMgr::BuildingChanged{"ADD", {kBarrack, 9}});
        // Only the city's own building event ends the wait. It carries the new barracks, instance
        // 9, and the buttons follow the verdict again.
        EXPECT_TRUE(screen->instantButton()->isButtonEnabled()) << c.what;
        clearScene();
    }
}

// A tutorial step calls its action directly instead of going through a touch on the button, so the
// enabled check has to hold inside that action too.
TEST_F(BuildPickerTest, TheTutorialsHighlightedInstantButtonGoesThroughTheSameCheck) {
    auto& guides = varo::mgr<varo::GuideMgr>();
    std::vector<int64_t> told;
    // The listener is added before the screen opens because the guides are reported during the
    // opening. It writes into told by reference, and told is declared first so that it outlives
    // the handle.
    auto hearing =
        guides.addModuleEventListener([&](const varo::GuideMgr::GuideFinished& e) { told.push_back(e.guideID); });
    setResources(1000);
    auto prison = open(1005, kPrison);  // a prerequisite missing: both buttons off
    namespace g = varo::WholeDefine::guideID;
    // Widgets are looked up by guide and step: step 5 of this guide points at the instant button,
    // while step 4 of another, checked below, points at the build button.
    const auto* lit = guides.guideWidget(g::op_BuildBarrack, 5);
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->widget.lock().get(), prison->instantButton());
    ASSERT_TRUE(lit->action);
    lit->action(*prison->instantButton());
    EXPECT_TRUE(modesSent().empty()) << "a disabled button does nothing, highlighted or not";
    EXPECT_EQ(guides.guideWidget(g::op_Loggingfield, 4)->widget.lock().get(), prison->buildButton());
    // Comparing the whole vector fixes both the order of the eight guides and that each is
    // reported once for one opening.
    EXPECT_EQ(told, (std::vector<int64_t>{g::op_Loggingfield, g::op_BuildBarrack, g::op_BuildAirfield, g::op_MoreBuild,
                                          g::op_BuildArmor, g::op_BuildFarm, g::op_BuildStone, g::op_Storehouse}));
    clearScene();

    auto barrack = open(1005, kBarrack);
    // The widget is looked up again after the second opening, since the earlier entry belonged to
    // the closed prison screen. Two calls of the action still send one request, as with two
    // ordinary taps.
    guides.guideWidget(g::op_BuildFarm, 5)->action(*barrack->instantButton());
    guides.guideWidget(g::op_BuildFarm, 5)->action(*barrack->instantButton());
    EXPECT_EQ(modesSent(), std::vector<int64_t>{varo::WholeDefine::ProductionMode::PM_Replace});
}

TEST_F(BuildPickerTest, ClosingMovesTheCityBack) {
    setResources(1000);
    auto screen = open(1005);
    EXPECT_EQ(camera.count("back"), 0u);
    // The count goes from 0 to 1 across this one call, so it is the closing that moves the city
    // back, and only once.
    clearScene();
    EXPECT_EQ(camera.count("back"), 1u);
}

}  // namespace
