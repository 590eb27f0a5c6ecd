// The area unlock screen and the building details screens on the screen
// test kit over the shipped tables and a city of the test's making: the
// area's verdict and rows, the refreshes that reach its button, the unlock
// sent once; the details screen each type gets, its name and level, the
// panel that grows with the screen, the storehouse's amounts kept from the
// opening, the demolish window at the level of the tap, and the city view
// moved onto the building and back.
#include <gtest/gtest.h>

#include "app/building/pick/BuildPickFixture.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/command/city/CityCmd.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/BuildingInfoController.h"
#include "app/kit/building/ProductionPanels.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/building/build/BuildingUnlockController.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using namespace buildpick_test;
using varo::BuildingInfoBaseController;
using varo::BuildingInfoController;
using varo::BuildingUnlockController;
namespace gc = varo::globalcmd;

class UnlockAndDetailsTest : public BuildPickTest {
public:
    // No castle is stood here, unlike in the other two fixtures. Each test stands the buildings
    // and levels it needs.
    UnlockAndDetailsTest() {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CityCmd::registerallpbfiles();
    }
    ~UnlockAndDetailsTest() override { varo::CmdPB::reset(); }
    size_t unlocksSent() const {
        size_t n = 0;
        for (const auto& m : connection.sent) n += m.Action() == uint32_t(gc::CTS_UNLOCK_TAGAREA);
        return n;
    }
    // The event only announces a change, so set the stock first. The same event turns the area
    // button off with 357 at 1 and on with it at 500000, because the screen reads the city again.
    void foodEvent() { varo::mgr<varo::PlayerMgr>().dispatchObjectIDEvent(varo::PlayerMgr::GoodsChanged{{357, 0}}); }
    commandtest::RecordingConnection connection;
};

// Each limit is tried from both sides: castle 32 fails where 33 passes, and 499999 food fails
// where exactly 500000 passes. An area without a row in the table has nothing to fail, so it is
// open even at castle level 1 with no food.
TEST_F(UnlockAndDetailsTest, TheAreaButtonIsOnExactlyWhenEveryConditionIsMet) {
    struct Case {
        const char* what;
        int64_t index;
        int64_t castle;
        double food;
        bool enabled;
        size_t rows;
    } cases[] = {
        {"castle 32: short whatever the resources", 1, 32, 600000, false, 5},
        {"castle 33, one food short", 1, 33, 499999, false, 5},
        {"castle 33 and every resource", 1, 33, 500000, true, 5},
        {"an area without a row has no conditions", 9, 1, 0, true, 0},
    };
    for (const auto& c : cases) {
        // Starting from a new city keeps the castle level of one case from reaching the next.
        varo::mgr<varo::CityMgr>().SetCurrentCityItem(varo::CityItem(1));
        stand(20000, 1, c.castle);
        setResources(500000);
        // All resources are set to the full amount first and food is then overwritten, so food is
        // the only resource that varies between the cases.
        city().setResource(357, c.food);
        auto screen = kit.show(BuildingUnlockController::create({c.index}));
        EXPECT_EQ(screen->unlockButton()->isButtonEnabled(), c.enabled) << c.what;
        EXPECT_EQ(screen->conditionRows(), c.rows) << c.what;
        EXPECT_EQ(screen->title(), varo::i18nText("unlock_blank"));
        // An area cannot be unlocked by instant payment, so that button stays hidden even when the
        // conditions are met.
        EXPECT_FALSE(screen->widgets().get("btn_immediately")->isVisible());
        clearScene();
    }
}

TEST_F(UnlockAndDetailsTest, OnlyTheFoodAndTheResourceScreensClosingRefreshTheAreaButton) {
    stand(20000, 1, 33);
    setResources(500000);
    // Only 358 is short at first, so the button's later changes can be traced to one resource at a
    // time.
    city().setResource(358, 10);
    auto screen = kit.show(BuildingUnlockController::create({1}));
    EXPECT_FALSE(screen->unlockButton()->isButtonEnabled());
    city().setResource(358, 500000);
    EXPECT_FALSE(screen->unlockButton()->isButtonEnabled()) << "wood alone refreshes nothing";
    // A player may have filled any resource on the screen that just closed, so this event makes
    // the button check all conditions again, not just food.
    viewEvent(varo::ViewEvents::CloseResourceGet{});
    EXPECT_TRUE(screen->unlockButton()->isButtonEnabled());
    city().setResource(357, 1);
    foodEvent();
    EXPECT_FALSE(screen->unlockButton()->isButtonEnabled());
    city().setResource(357, 500000);
    foodEvent();
    ASSERT_TRUE(screen->unlockButton()->isButtonEnabled());

    // The handler is called twice with no answer from the city in between, so the second call must
    // find the first request still open.
    screen->btnBuildClick();
    screen->btnBuildClick();
    EXPECT_EQ(unlocksSent(), 1u) << "one tap, one request";
    clearScene();
    EXPECT_EQ(camera.count("back"), 1u);
}

// Offering demolition has two separate parts. The castle shows the button but disabled, while the
// two turret types hide it altogether.
TEST_F(UnlockAndDetailsTest, EachTypeGetsItsDetailsScreenAndDemolishIsOfferedWhereItMayBe) {
    struct Case {
        int64_t type;
        const char* name;
        varo::DetailKind kind;
        bool demolish;  // enabled
        bool demolishShown;
    } cases[] = {
        {20002, "BarrackInfoController", varo::DetailKind::Description, true, true},
        {20000, "CastleInfoController", varo::DetailKind::Description, false, true},
        {21007, "BunkerInfoController", varo::DetailKind::Description, false, true},
        {20008, "StorehouseInfoController", varo::DetailKind::Storehouse, true, true},
        {21000, "FarmInfoController", varo::DetailKind::Panel, true, true},
        {21004, "GoldInfoController", varo::DetailKind::Panel, true, true},
        {20012, "HeroExpAltarInfoController", varo::DetailKind::Panel, false, true},
        {20020, "BatteryInfoController", varo::DetailKind::Turret, false, false},
        {20021, "BatteryInfoController", varo::DetailKind::Turret, false, false},
        {20003, "BuildingInfoBaseController", varo::DetailKind::None, true, true},
        {20016, "BuildingInfoBaseController", varo::DetailKind::None, true, true},
        {20019, "TitanInfoController", varo::DetailKind::Description, false, true},
    };
    for (const auto& c : cases) {
        stand(c.type, 1, 3);
        auto screen = kit.show(varo::BuildingInfoFactory::createInfo(c.type, 1));
        EXPECT_EQ(screen->className(), c.name) << c.type;
        // Types without a details screen of their own get the plain base controller. The cast then
        // gives null, which the next line reads as kind None.
        auto* family = dynamic_cast<BuildingInfoController*>(screen.get());
        EXPECT_EQ(family ? family->kind() : varo::DetailKind::None, c.kind) << c.type;
        EXPECT_EQ(screen->demolishButton()->isButtonEnabled(), c.demolish) << c.type;
        EXPECT_EQ(screen->demolishButton()->isVisible(), c.demolishShown) << c.type;
        EXPECT_EQ(screen->title(), varo::DescriptionLT::GetName(c.type));
        clearScene();
    }
}

TEST_F(UnlockAndDetailsTest, TheTitansHomeScreenOpensByNameWithNoMoreInfoPageToOffer) {
    stand(20019, 1, 1);
    // As the city opens a building's home screen: by name, with its id pair.
    auto screen = std::dynamic_pointer_cast<BuildingInfoBaseController>(varo::ScreenRegistry::global().make(
        VARO_SCREEN("TitanInfoController"), {{"ObjectID", 20019}, {"PrivateID", 1}}));
    ASSERT_TRUE(screen);
    kit.show(screen);
    EXPECT_EQ(screen->className(), "TitanInfoController");
    EXPECT_EQ(kit.text("lab_des"), varo::DescriptionLT::GetDes(20019).value_or(""));
    EXPECT_FALSE(screen->infoButton()->isButtonEnabled()) << "the titan has no level tables to show";
    EXPECT_FALSE(screen->demolishButton()->isButtonEnabled());
    clearScene();
    stand(20002, 1, 3);
    // The barracks is the counterpart: its info button is on, so the titan's disabled one comes
    // from its type and not from the screen in general.
    auto barracks = kit.show(varo::BuildingInfoFactory::createInfo(20002, 1));
    EXPECT_TRUE(barracks->infoButton()->isButtonEnabled());
    clearScene();
}

TEST_F(UnlockAndDetailsTest, AProductionScreenShowsTheHomeScreensPanelOfItsBuilding) {
    struct Case {
        int64_t type;
        const char* panel;
    } cases[] = {
        {21000, "FarmLayer"}, {21004, "GoldInfoLayer"}, {21001, "ResourceInfoLayer"}, {20006, "ResourceInfoLayer"}};
    for (const auto& c : cases) {
        // Instance 2 is used instead of 1, so a panel that ignored its instance and assumed the
        // first building would fail the id check below.
        stand(c.type, 2, 3);
        auto screen = kit.show(varo::BuildingInfoFactory::createInfo(c.type, 2));
        auto* list = dynamic_cast<plat::ui::ListView*>(kit.find("list_detail"));
        ASSERT_TRUE(list) << c.type;
        ASSERT_EQ(list->getItems().size(), 1u) << c.type;
        // Reading item 0 relies on the assertion above that the list holds exactly one panel.
        auto* panel = dynamic_cast<varo::ProductionPanel*>(list->getItem(0));
        ASSERT_TRUE(panel) << c.panel;
        EXPECT_EQ(panel->oid(), c.type);
        EXPECT_EQ(panel->pid(), 2);
        clearScene();
    }
}

TEST_F(UnlockAndDetailsTest, TheNameReadsLevelWithoutASpaceAndTheCityZoomsOntoTheBuildingAndBack) {
    // Instance 4 and level 12 differ on purpose: the name must show the level and the camera call
    // must carry the instance, so a mix-up of the two fails.
    stand(20002, 4, 12);
    auto screen = kit.show(varo::BuildingInfoFactory::createInfo(20002, 4));
    EXPECT_EQ(kit.text("lab_name"),
              varo::i18nText("name_level", {{"name", varo::DescriptionLT::GetName(20002)}, {"level", "12"}}));
    // The whole call list is compared, so opening the screen makes this one camera move and no
    // other.
    EXPECT_EQ(camera.calls, std::vector<std::string>{"upgrade 20002 4"});
    EXPECT_EQ(kit.text("lab_des"), varo::DescriptionLT::GetDes(20002).value_or(""));
    clearScene();
    EXPECT_EQ(camera.calls.back(), "back");
}

TEST_F(UnlockAndDetailsTest, TheStorehouseKeepsItsOpeningAmountsAndTheDemolishWindowGetsTheLevelOfTheTap) {
    stand(20008, 1, 3);
    auto screen = kit.show(varo::BuildingInfoFactory::createInfo(20008, 1));
    auto* store = dynamic_cast<BuildingInfoController*>(screen.get());
    ASSERT_TRUE(store);
    // The amounts are those of level 3, the level at opening. If the table had no such row the map
    // would be empty and the lookup below would throw, which fails the test.
    const auto amounts = varo::BuildLT::GetResourceAmount(20008, 3).value_or(varo::GeneralLogic::AmountMap{});
    ASSERT_EQ(store->storedRows().size(), 4u);
    // The rows follow a fixed display order, not the order of the ids, so they are compared one by
    // one by position.
    const int64_t order[] = {359, 358, 360, 357};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(store->storedRows()[i].first, order[i]);
        EXPECT_EQ(store->storedRows()[i].second, varo::functionCommon::convertNumberWithUnit(amounts.at(order[i])));
    }
    // The upgrade finishes while the screen is open.
    city().GetBuilding({20008, 1})->mapBlock_.lv = 4;
    EXPECT_EQ(kit.text("lab_name"),
              varo::i18nText("name_level", {{"name", varo::DescriptionLT::GetName(20008)}, {"level", "3"}}));
    // The name above still reads level 3, but the tap takes the level from the city at that
    // moment, so the window must receive 4.
    screen->btnDemolishClick();
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    const auto& open = varo::ScreenRegistry::global().opened().front();
    EXPECT_EQ(open.name, "DestroyOrDeconstructWindow");
    EXPECT_EQ(plat::field<int64_t>(open.args, "lv", 0), 4);
    EXPECT_EQ(plat::field<int64_t>(open.args, "oid", 0), 20008);

    // A disabled demolish button ignores taps.
    varo::ScreenRegistry::global().clearOpened();
    stand(20000, 1, 10);
    auto castle = kit.show(varo::BuildingInfoFactory::createInfo(20000, 1));
    // The handler is called directly, past the button's own touch handling, so the handler itself
    // has to check that the button is enabled.
    castle->btnDemolishClick();
    EXPECT_TRUE(varo::ScreenRegistry::global().opened().empty());
}

// The panel is 300 high and grows by the height above 1000: at 1136 it gets 300 + 136 = 436, while
// at exactly 1000 it gets nothing extra.
TEST_F(UnlockAndDetailsTest, TheDetailsPanelGrowsOnlyOnAScreenTallerThanAThousand) {
    struct Case {
        float height;
        float panel;
    } cases[] = {{960, 300}, {1000, 300}, {1136, 436}};
    auto& director = plat::Director::shared();
    // The director is shared by all tests in the process, so both sizes are kept here and put back
    // at the end.
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    for (const auto& c : cases) {
        director.setFrameSize({640, c.height});
        // Frame and design size get the same height, so the height the screen sees is exactly the
        // one in the case. They must be set before the screen is made.
        director.setDesignResolutionSize(640, c.height, director.getResolutionPolicy());
        stand(20002, 1, 1);
        auto screen = kit.show(varo::BuildingInfoFactory::createInfo(20002, 1));
        EXPECT_EQ(screen->detailPanel()->getContentSize().height, c.panel) << c.height;
        clearScene();
    }
    // The loop uses expectations that do not leave the test on a failure, so a wrong panel height
    // still reaches this restore.
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

}  // namespace
