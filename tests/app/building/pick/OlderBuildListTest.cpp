// The older build list on the screen test kit over the shipped tables and a
// city of the test's making: the barracks without a type, the grids of a
// selection, the queue row by the running builds and the extra queue, the
// speed-up of the build that ends first, the buttons per verdict with the
// single instant button when short of resources, and the gold design's cell.
#include <gtest/gtest.h>

#include "app/building/pick/BuildPickFixture.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/city/CityCmd.h"
#include "app/constant/globalcmd.h"
#include "app/models/city/BuildingLogic.h"
#include "app/views/building/build/BuildingCellView.h"
#include "app/views/building/build/BuildingListViewController.h"
#include "app/widgets/UIPushButton.h"

namespace {

using namespace buildpick_test;
using varo::BuildingCellView;
using varo::BuildingListViewController;
namespace BL = varo::BuildingLogic;
using Form = BuildingCellView::Form;

constexpr int64_t kOlderCastle = 20000, kOlderBarrack = 20002, kEmbassy = 20004;

class OlderBuildListTest : public BuildPickTest {
public:
    // The order matters as in the other fixtures: clear the shared command state, plug in the
    // connection, then register the messages. The level 10 castle gives the checks a city to work
    // on.
    OlderBuildListTest() {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CityCmd::registerallpbfiles();
        stand(kOlderCastle, 1, 10);
    }
    ~OlderBuildListTest() override { varo::CmdPB::reset(); }
    // The screen takes only the type when created. Its list comes from a second call, made after
    // it is shown, so selections and grids can be read only once this helper has returned.
    std::shared_ptr<BuildingListViewController> open(std::optional<int64_t> type = std::nullopt) {
        auto screen = kit.show(BuildingListViewController::create(type));
        screen->showBuildingList(true, 1025);
        kit.advance(0.5);
        return screen;
    }
    // A button counts as shown only if it exists, is visible and is enabled. A false answer covers
    // all three failures, which is enough to tell which buttons a player can use.
    static bool shown(const BuildingListViewController& s, const char* name) {
        auto* b = s.button(name);
        return b && b->isVisible() && b->isButtonEnabled();
    }
    // Each comparison adds 0 or 1, so other messages on the connection do not count.
    size_t creates() const {
        size_t n = 0;
        for (const auto& m : connection.sent) n += m.Action() == uint32_t(varo::globalcmd::CTS_CREATE_BUILDING);
        return n;
    }
    commandtest::RecordingConnection connection;
};

TEST_F(OlderBuildListTest, WithoutATypeTheBarracksIsSelectedAndItsGridsFollowTheCheck) {
    setResources(1000);
    auto screen = open();
    EXPECT_EQ(screen->curBuildingID(), kOlderBarrack);
    EXPECT_EQ(screen->oid(), kOlderBarrack);
    const auto check = BL::IsCanUpgradeBuilding(kOlderBarrack);
    size_t resources = 0;
    // Lines in ResourceCond whose id is not positive get no cell, so the map's size would be too
    // large for the sum below.
    for (const auto& [id, line] : check.record.ResourceCond) resources += id > 0;
    ASSERT_EQ(screen->gridCells().size(), resources + check.record.Reward.size() + check.record.Preposition.size());
    EXPECT_EQ(screen->gridCells().front()->form(), Form::Resource);
    // The cells come as resources, rewards, then prerequisite buildings. The last one is therefore
    // a building, or a reward when the type has no prerequisites.
    EXPECT_EQ(screen->gridCells().back()->form(), check.record.Preposition.empty() ? Form::Reward : Form::Building);
    EXPECT_EQ(screen->queueRow(), nullptr);
    EXPECT_TRUE(screen->widgets().get("lab_real_time")->isVisible());
}

TEST_F(OlderBuildListTest, TheQueueRowOffersTheExtraQueueOrSpeedsUpTheBuildThatEndsFirst) {
    setResources(10);  // short of resources: the row shows
    // With one build running the row offers the extra queue. Adding a second one below turns the
    // same row into the full queue form.
    stand(kOlderBarrack, 7, 2, 300, 1011);
    auto one = open(kOlderBarrack);
    ASSERT_TRUE(one->queueRow());
    EXPECT_EQ(one->queueRow()->form(), Form::ExtraQueue);
    // The queue row and the build time exclude each other, which the end of this test checks the
    // other way round.
    EXPECT_FALSE(one->widgets().get("lab_real_time")->isVisible());
    clearScene();

    stand(kOlderBarrack, 8, 3, 100, 1012);  // ends first
    auto two = open(kOlderBarrack);
    ASSERT_TRUE(two->queueRow());
    EXPECT_EQ(two->queueRow()->form(), Form::QueueFull);
    EXPECT_TRUE(two->queueRow()->button()->isVisible());
    two->queueRow()->btnGetResourceCallback();
    ASSERT_EQ(openedNames(), std::vector<std::string>{"UseItemsController"});
    const auto& args = varo::ScreenRegistry::global().opened().front().args;
    // Instance 7 has 300 left and instance 8 has 100, so the speed-up must name 8 although 7 was
    // stood first.
    EXPECT_EQ(plat::field<int64_t>(args, "PrivateID", 0), 8);

    // The barracks again once its conditions are met, after a type that
    // showed the row: no row, the build time back.
    setResources(100000);
    // An empty time info ends both builds but leaves the barracks standing. The city changes
    // without an event, so the screen does not know of it yet.
    for (int64_t instance : {7, 8}) city().GetBuilding({kOlderBarrack, instance})->SetTimeInfo(varo::TimeInfo{});
    ASSERT_EQ(BL::IsCanUpgradeBuilding(kOlderBarrack).state, 0);
    const int barracks = *two->index();
    // Leaving the barracks and coming back makes the screen build its rows anew from the changed
    // city.
    two->selectItem(barracks == 1 ? 2 : 1);
    two->selectItem(barracks);
    EXPECT_EQ(two->queueRow(), nullptr);
    EXPECT_TRUE(two->widgets().get("lab_real_time")->isVisible());
}

// Short resources replace the usual pair with one instant button, while a full queue only takes
// away the build button.
TEST_F(OlderBuildListTest, TheButtonsFollowTheVerdictAndSendOnce) {
    struct Case {
        const char* what;
        double resources;
        int running;
        bool build, fast, now;
    } cases[] = {
        {"everything met", 1000, 0, true, true, false},
        {"two builds running", 1000, 2, false, true, false},
        {"short of resources: the single instant button", 10, 0, false, false, true},
    };
    for (const auto& c : cases) {
        varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(1));
        stand(kOlderCastle, 1, 10);
        setResources(c.resources);
        // For two running builds this stands instance 7 with 100 left and instance 8 with 101,
        // each with a slot number of its own.
        for (int i = 0; i < c.running; ++i) stand(kOlderBarrack, 7 + i, 2, 100 + i, 1011 + i);
        auto screen = open(kEmbassy);
        EXPECT_EQ(shown(*screen, "btn_bulide"), c.build) << c.what;
        EXPECT_EQ(shown(*screen, "btn_bulidFast"), c.fast) << c.what;
        EXPECT_EQ(shown(*screen, "btn_upgrade_now"), c.now) << c.what;
        clearScene();
    }
    connection.sent.clear();
    // The city is still the last case's, with only 10 of each resource, so the request below goes
    // out although the ordinary build is not on offer.
    auto screen = open(kEmbassy);
    screen->btnInstantCallback();
    EXPECT_EQ(creates(), 1u);
    screen->btnInstantCallback();
    // The other instant handler is tried as well, since the request already sent has to block
    // both.
    screen->btnNowCallback();
    EXPECT_EQ(creates(), 1u) << "one tap, one request";
}

TEST_F(OlderBuildListTest, TheGoldDesignsCellOpensTheSharingRewardsOnlyOnAPhone) {
    for (bool onDesktop : {true, false}) {
        desktop = onDesktop;
        varo::ScreenRegistry::global().clearOpened();
        auto cell = kit.show(BuildingCellView::create());
        // None held and one needed, so the cell is short and shows its button on either device.
        // What the tap does is the only difference.
        cell->setBuildCondition(102016, 0, 1);
        EXPECT_EQ(cell->form(), Form::Item);
        EXPECT_TRUE(cell->isShort());
        EXPECT_TRUE(cell->button()->isVisible());
        cell->btnGetResourceCallback();
        // Both passes fit one comparison: on the desktop the list of opened screens must stay
        // empty, on a phone it must not.
        EXPECT_EQ(openedNames().empty(), onDesktop) << onDesktop;
        clearScene();
    }
}

}  // namespace
