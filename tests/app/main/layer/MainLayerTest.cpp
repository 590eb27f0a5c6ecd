// The main layer: its furniture in construction order at its z orders and
// places, the screen stack coming and going, the city/world halves, the
// weather and memory timers, the officer level-up window, and nothing left
// pointing at a main layer that was cleaned up.
#include "app/main/layer/MainLayerFixture.h"

#include "app/constant/global.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/main/header/MainHeaderLayer.h"
#include "app/views/main/resource/ResourceBarLayer.h"
#include "app/views/main/side/MainLayerBtnManager.h"
#include "app/views/main/side/SideButtons.h"
#include "app/views/main/startup/HeroLevelUpInfo.h"
#include "app/views/queue/AllTimeQueueView.h"
#include "app/views/worldmap/position/WorldHeaderLayer.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using namespace varo;
using mainlayer_test::MainLayerTest;

namespace {

// The stack tells screens apart by their class: one class per name.
template <char C>
class Plain : public SimpleControllerBase {
public:
    explicit Plain(std::string name) { setName(std::move(name)); }
};

std::shared_ptr<UIViewController> screenNamed(const std::string& name) {
    switch (name.front()) {
        case 'A':
            return std::make_shared<Plain<'A'>>(name);
        case 'B':
            return std::make_shared<Plain<'B'>>(name);
        default:
            return std::make_shared<Plain<'H'>>(name);
    }
}

int indexOf(const plat::Node& parent, const plat::Node* child) {
    const auto& children = parent.getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child) return int(i);
    return -1;
}

void levelUp(int64_t hero, const std::string& type = "LEVELUP") {
    mgr<HeroMgr>().dispatchModuleEvent(HeroMgr::HeroChanged{type, hero});
}

}  // namespace

TEST_F(MainLayerTest, TheFurnitureStandsAtItsZOrdersAndPlacesInConstructionOrder) {
    const auto win = plat::Director::shared().getWinSize();
    auto& m = main();
    EXPECT_EQ(gMainLayer(), &m);
    EXPECT_TRUE(global().inMainCity);
    const float headerHeight = m.layerHeader()->getContentSize().height;
    struct Place {
        const char* what;
        plat::Node* node;
        int z;
        float x, y;
    };
    const Place places[] = {
        {"city", m.layerMainCity(), 0, 0, 10},
        {"queues panel", static_cast<plat::Node*>(m.allTimeQueueView()), 1, 0,
         win.height - AllTimeQueueView::kTopOffset},
        {"task strip", m.taskStrip(), 1, 0, 200},
        {"header", m.layerHeader(), 2, 0, win.height - headerHeight + 15},
        {"resource bar", static_cast<plat::Node*>(m.resourceBar()), 3, 130, win.height - 141},
        {"bottom bar", static_cast<plat::Node*>(m.layerBottom()), 4, 0, 0},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(p.node, nullptr);
        EXPECT_EQ(p.node->getParent(), &m);
        EXPECT_EQ(p.node->getLocalZOrder(), p.z);
        EXPECT_FLOAT_EQ(p.node->getPositionX(), p.x);
        EXPECT_FLOAT_EQ(p.node->getPositionY(), p.y);
    }
    EXPECT_FLOAT_EQ(m.allBottomHeigh(), m.layerBottom()->allBottomHeigh());
    EXPECT_GT(m.allBottomHeigh(), 0);
    ASSERT_NE(m.btnManager(), nullptr);
    for (plat::Node* panel :
         {m.btnManager()->leftBottomPanel(), m.btnManager()->rightTopPanel(), m.btnManager()->rightBottomPanel()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getParent(), &m);
        EXPECT_EQ(panel->getLocalZOrder(), MainLayer::kSideButtonsZ);
    }
    // Equal z orders: the one made later covers the one made earlier.
    EXPECT_LT(indexOf(m, static_cast<plat::Node*>(m.allTimeQueueView())), indexOf(m, m.taskStrip()));
    // The empty stack waits outside, remembering where it goes.
    EXPECT_EQ(stack().getParent(), nullptr);
    EXPECT_EQ(stack().oldParent(), &m);
    EXPECT_EQ(stack().mainLayer(), &m);
    EXPECT_EQ(m.mapLayer(), m.layerMainCity());
    EXPECT_TRUE(m.isShow());
}

TEST_F(MainLayerTest, TheStackAttachesAtZSixWithItsFirstScreenAndLeavesWhenEmptied) {
    auto& m = main();
    ASSERT_TRUE(m.initNavigationController(screenNamed("Barracks")));
    EXPECT_EQ(stack().getParent(), &m);
    EXPECT_EQ(stack().getLocalZOrder(), MainLayer::kStackZ);
    EXPECT_FALSE(m.isShow());
    // The same class again is refused and changes nothing.
    EXPECT_FALSE(m.initNavigationController(screenNamed("Barracks")));
    EXPECT_EQ(stack().viewControllers().size(), 1u);
    // Another pushed over it, then one through the opener: only that one.
    stack().pushViewController(screenNamed("Academy"), true);
    ASSERT_EQ(stack().viewControllers().size(), 2u);
    EXPECT_TRUE(m.initNavigationController(screenNamed("Hospital")));
    ASSERT_EQ(stack().viewControllers().size(), 1u);
    EXPECT_EQ(stack().topViewController()->getName(), "Hospital");
    EXPECT_TRUE(m.isViewRepeat(*screenNamed("Hospital")));

    m.popToRootScene();
    kit.stepFrames(1);
    EXPECT_EQ(stack().getParent(), nullptr);
    EXPECT_TRUE(m.isShow());
    EXPECT_TRUE(m.layerMainCity()->isVisible());
    EXPECT_FALSE(m.isViewRepeat(*screenNamed("Hospital")));
}

TEST_F(MainLayerTest, AScreenCoversTheBarsAndTheEmptiedStackBringsThemBackAsTheyWere) {
    auto& m = main();
    m.taskStrip()->setVisible(false);  // hidden before: stays hidden
    std::vector<plat::Node*> bars = {m.layerHeader(), m.resourceBar(), m.layerBottom(), m.allTimeQueueView()};
    ASSERT_TRUE(m.initNavigationController(screenNamed("Barracks")));
    EXPECT_TRUE(m.barsCovered());
    for (plat::Node* bar : bars) EXPECT_FALSE(bar->isVisible()) << bar->getName();
    EXPECT_TRUE(m.layerMainCity()->isVisible()) << "the city stays, for the screens that show a building on it";
    // A second screen over the first changes nothing.
    stack().pushViewController(screenNamed("Academy"), true);
    for (plat::Node* bar : bars) EXPECT_FALSE(bar->isVisible()) << bar->getName();

    m.popToRootScene();
    kit.stepFrames(1);
    EXPECT_FALSE(m.barsCovered());
    for (plat::Node* bar : bars) EXPECT_TRUE(bar->isVisible()) << bar->getName();
    EXPECT_FALSE(m.taskStrip()->isVisible());
}

// The side buttons hidden while the city zooms to a slot, then a screen
// pushed over it; the leaving screen zooms the city back and shows them:
// they stay hidden under the screen and stand on the city once it goes.
TEST_F(MainLayerTest, SideButtonsShownUnderAScreenStandOnTheCityOnceItGoes) {
    auto& m = main();
    m.hideMainLayerBtn(false);
    ASSERT_TRUE(m.initNavigationController(screenNamed("Barracks")));
    m.hideMainLayerBtn(true);
    EXPECT_FALSE(m.btnManager()->rightTopPanel()->isVisible()) << "not over the screen";
    EXPECT_FALSE(m.btnManager()->leftBottomPanel()->isVisible());
    m.popToRootScene();
    kit.stepFrames(1);
    EXPECT_TRUE(m.btnManager()->rightTopPanel()->isVisible());
    EXPECT_TRUE(m.btnManager()->leftBottomPanel()->isVisible());

    // And hidden under a screen, they stay hidden once it goes.
    ASSERT_TRUE(m.initNavigationController(screenNamed("Barracks")));
    m.hideMainLayerBtn(false);
    m.popToRootScene();
    kit.stepFrames(1);
    EXPECT_FALSE(m.btnManager()->rightTopPanel()->isVisible());
    EXPECT_FALSE(m.btnManager()->leftBottomPanel()->isVisible());
}

// A feature's way in from the main scene is a button it declares for a side
// column in its own files: the column stands it after its own buttons, in
// the declared order, and a tap on it reaches the feature.
TEST_F(MainLayerTest, AButtonAFeatureDeclaresStandsInItsColumnAndTakesATap) {
    std::vector<std::string> tapped;
    const auto maker = [&](std::string name) {
        return [&tapped, name](const PartArgs& args) -> std::shared_ptr<plat::Node> {
            auto button = plat::ui::Button::create();
            button->ignoreContentAdaptWithSize(false);
            button->setContentSize({args.size.width * 0.8f, args.size.height * 0.8f});
            button->addClickEventListener([&tapped, name](plat::ui::Widget&) { tapped.push_back(name); });
            return button;
        };
    };
    {
        SideButtonRegistration later{sidecolumn::kRightTop, 1002, "LaterButton", maker("later")};
        SideButtonRegistration notes{sidecolumn::kRightTop, 1001, "NotesButton", maker("notes")};
        SideButtonRegistration left{sidecolumn::kLeftBottom, 1, "LeftButton", maker("left")};
        SideButtonRegistration none{sidecolumn::kRightTop, 1003, "NoButton",
                                    [](const PartArgs&) { return std::shared_ptr<plat::Node>(); }};
        enter("MainScene");
        auto* manager = main().btnManager();
        plat::Node* top = manager->rightTopPanel();
        plat::Node* notesButton = top->getChildByName("NotesButton");
        plat::Node* laterButton = top->getChildByName("LaterButton");
        plat::Node* leftButton = manager->leftBottomPanel()->getChildByName("LeftButton");
        ASSERT_NE(notesButton, nullptr);
        ASSERT_NE(laterButton, nullptr);
        ASSERT_NE(leftButton, nullptr);
        EXPECT_EQ(top->getChildByName("NoButton"), nullptr) << "a maker that made nothing is left out";
        const plat::Node* secretary = top->getChildByName("SecretaryButton");
        ASSERT_NE(secretary, nullptr);
        EXPECT_LT(notesButton->getPositionY(), secretary->getPositionY()) << "below the column's own";
        EXPECT_LT(laterButton->getPositionY(), notesButton->getPositionY()) << "in the declared order";
        EXPECT_GT(leftButton->getPositionY(), 0) << "above the activity button";
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*notesButton)));
        kit.advance(0.3);
        EXPECT_EQ(tapped, std::vector<std::string>{"notes"});
    }
    // The registrations ended with their scope: a new main scene has none.
    enter("MainScene");
    EXPECT_EQ(main().btnManager()->rightTopPanel()->getChildByName("NotesButton"), nullptr);
}

TEST_F(MainLayerTest, TheRightColumnStartsBelowTheResourceBar) {
    auto& m = main();
    const plat::Rect bar = m.resourceBar()->getBoundingBox();
    plat::Node* column = m.btnManager()->rightTopPanel();
    ASSERT_NE(column, nullptr);
    // Its top edge (anchored at its top right) no higher than the bar's foot.
    EXPECT_LE(column->getPositionY(), bar.minY() + 0.5f);
}

TEST_F(MainLayerTest, AStackEmptiedInTheWorldViewLeavesTheCityHidden) {
    auto& m = main();
    m.enterWorldMap(MapPoint{1, 40, 50});
    m.initNavigationController(screenNamed("Barracks"));
    m.popToRootScene();
    kit.stepFrames(1);
    EXPECT_FALSE(m.layerMainCity()->isVisible());
    EXPECT_FALSE(m.isShow());
}

TEST_F(MainLayerTest, TheWorldHalfHidesTheCityFurnitureAndTheCityHalfBringsItBack) {
    auto& m = main();
    m.chooseToRain();
    ASSERT_TRUE(m.isRaining());
    ASSERT_TRUE(m.rainTimerRunning());

    m.enterWorldMap(MapPoint{1, 40, 50});
    EXPECT_FALSE(global().inMainCity);
    EXPECT_FALSE(m.isRaining()) << "the world shows no rain";
    EXPECT_FALSE(m.rainTimerRunning());
    EXPECT_FALSE(m.layerMainCity()->isVisible());
    EXPECT_FALSE(m.isShow());
    ASSERT_NE(m.positionBar(), nullptr);
    EXPECT_TRUE(m.positionBar()->isVisible());
    EXPECT_EQ(m.positionBar()->getLocalZOrder(), MainLayer::kPositionBarZ);
    EXPECT_FLOAT_EQ(m.positionBar()->getPositionY(), 172);
    EXPECT_FALSE(m.taskStrip()->isVisible());
    EXPECT_FALSE(m.sideButtonsShown());
    EXPECT_FALSE(m.btnManager()->rightTopPanel()->isVisible());
    ASSERT_NE(m.layerWorldMap(), nullptr);
    EXPECT_EQ(m.mapLayer(), m.layerWorldMap());
    EXPECT_EQ(m.layerWorldMap()->getLocalZOrder(), MainLayer::kCityZ);
    ASSERT_NE(m.miniMapButton(), nullptr);
    EXPECT_TRUE(m.miniMapButton()->isVisible());
    {
        // The button and what it draws lie inside the screen, at its left edge.
        const plat::Node& mini = *m.miniMapButton();
        const plat::Size size = mini.getContentSize();
        EXPECT_GT(size.width, 0);
        EXPECT_NEAR(mini.convertToWorldSpace({0, 0}).x, 0, 0.5f);
        for (const auto& part : mini.getChildren()) {
            const plat::Size s = part->getContentSize();
            EXPECT_GE(part->convertToWorldSpace({0, 0}).x, -0.5f) << part->getName();
            EXPECT_LE(part->convertToWorldSpace({s.width, 0}).x, size.width + 0.5f) << part->getName();
        }
    }
    ASSERT_NE(m.layerHeader()->armyListButton(), nullptr);
    EXPECT_TRUE(m.layerHeader()->armyListButton()->isVisible());
    EXPECT_EQ(m.worldTilePos()->x, 40);
    m.setPosLabel(40, 50);
    EXPECT_EQ(kit.text("lab_pos"), "K:" + std::to_string(mgr<PlayerMgr>().GetKingdom()) + " X:40 Y:50");

    plat::Node* bar = m.positionBar();
    m.enterMainCity();
    EXPECT_TRUE(global().inMainCity);
    EXPECT_TRUE(m.layerMainCity()->isVisible());
    EXPECT_TRUE(m.isShow());
    EXPECT_FALSE(m.positionBar()->isVisible());
    EXPECT_TRUE(m.taskStrip()->isVisible());
    EXPECT_TRUE(m.sideButtonsShown());
    EXPECT_TRUE(m.btnManager()->rightTopPanel()->isVisible());
    EXPECT_FALSE(m.miniMapButton()->isVisible());
    EXPECT_FALSE(m.layerHeader()->armyListButton()->isVisible());
    EXPECT_EQ(m.layerWorldMap(), nullptr);
    EXPECT_EQ(m.mapLayer(), m.layerMainCity());
    // A fresh rain period: no rain before it has run in full. The toggle
    // kept its state, so its first tick ends the rain that was taken away
    // and the next one starts it.
    ASSERT_TRUE(m.rainTimerRunning());
    const double period = m.rainPeriod();
    kit.advance(period - 1);
    EXPECT_FALSE(m.isRaining());
    kit.advance(1.5);
    EXPECT_FALSE(m.isRaining());
    kit.advance(period);
    EXPECT_TRUE(m.isRaining());

    plat::Node* miniMap = m.miniMapButton();
    m.enterWorldMap(std::nullopt);
    EXPECT_EQ(m.positionBar(), bar) << "the position bar is made once";
    EXPECT_EQ(m.miniMapButton(), miniMap);
}

TEST_F(MainLayerTest, TheRainTimerDrawsItsPeriodAndEachTickToggles) {
    auto& m = main();
    ASSERT_TRUE(m.rainTimerRunning());
    EXPECT_GE(m.rainPeriod(), MainLayer::kRainShortest);
    EXPECT_LE(m.rainPeriod(), MainLayer::kRainLongest);
    EXPECT_EQ(m.rainPeriod(), double(int(m.rainPeriod()))) << "whole seconds";
    m.startRainTime();  // running: keeps its period
    const double period = m.rainPeriod();
    kit.advance(period + 0.1);
    EXPECT_TRUE(m.isRaining());
    kit.advance(period);
    EXPECT_FALSE(m.isRaining());
    m.stopRainTime();
    kit.advance(2 * MainLayer::kRainLongest);
    EXPECT_FALSE(m.isRaining());
}

TEST_F(MainLayerTest, TheMemoryCheckReleasesOnlyAboveItsLimit) {
    auto& m = main();
    int64_t used = 0;
    m.setMemoryMeter([&used] { return used; });
    struct Case {
        int64_t kb;
        int releases;
    };
    const Case cases[] = {{0, 0}, {60000, 0}, {60001, 1}, {250000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kb);
        used = c.kb;
        kit.advance(MainLayer::kMemoryCheckPeriod);
        EXPECT_EQ(m.memoryReleases(), c.releases);
    }
}

TEST_F(MainLayerTest, LevelUpsWithinTheDelayShowOneWindowForTheLaterOfficer) {
    auto& m = main();
    levelUp(101);
    kit.advance(0.3);
    levelUp(102);
    levelUp(103, "ADD");  // not a level-up
    kit.advance(0.5);
    EXPECT_EQ(m.getChildByTag(MainLayer::kLevelUpTag), nullptr) << "0.6 s after the later one";
    kit.advance(0.2);
    auto* dialog = dynamic_cast<HeroLevelUpInfo*>(m.getChildByTag(MainLayer::kLevelUpTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->heroID(), 102);
    EXPECT_EQ(dialog->getLocalZOrder(), MainLayer::kLevelUpZ);

    // While it stands, another level-up shows no second window, not later either.
    levelUp(104);
    kit.advance(1);
    size_t dialogs = 0;
    for (const auto& child : m.getChildren()) dialogs += child->getTag() == MainLayer::kLevelUpTag;
    EXPECT_EQ(dialogs, 1u);
    m.removeChildByTag(MainLayer::kLevelUpTag);
    kit.advance(1);
    EXPECT_EQ(m.getChildByTag(MainLayer::kLevelUpTag), nullptr);

    // During a guide nothing shows.
    mgr<GuideMgr>().setCurGuideID(7);
    levelUp(105);
    kit.advance(1);
    EXPECT_EQ(m.getChildByTag(MainLayer::kLevelUpTag), nullptr);
    mgr<GuideMgr>().setCurGuideID(0);
    kit.advance(1);
    EXPECT_EQ(m.getChildByTag(MainLayer::kLevelUpTag), nullptr);
}

TEST_F(MainLayerTest, ACleanedUpMainLayerLeavesNoGlobalAndNoDelayedCallBehind) {
    auto kept = std::static_pointer_cast<MainLayer>(main().shared_from_this());
    levelUp(101);
    kit.advance(0.3);
    ASSERT_TRUE(kept->startupPending() || kept->startupShown().empty());
    kept->removeFromParent();  // with cleanup, the scene still running
    EXPECT_EQ(gMainLayer(), nullptr);
    EXPECT_EQ(gNavigationController(), nullptr);
    EXPECT_FALSE(kept->rainTimerRunning());
    EXPECT_FALSE(kept->startupPending());
    hideMainLayerBtn(false);  // no main layer: nothing to reach
    kit.advance(1);
    EXPECT_EQ(kept->getChildByTag(MainLayer::kLevelUpTag), nullptr) << "the delayed level-up was cancelled";
    levelUp(102);
    kit.advance(1);
    EXPECT_EQ(kept->getChildByTag(MainLayer::kLevelUpTag), nullptr) << "no longer listening";
}

TEST_F(MainLayerTest, ANewMainSceneTakesTheGlobalsAndTheOldOnesCleanupLeavesThemAlone) {
    enter("MainScene");
    kit.stepFrames(2);
    ASSERT_NE(gMainLayer(), nullptr);
    EXPECT_EQ(gMainLayer(), &main());
    ASSERT_NE(gNavigationController(), nullptr);
    EXPECT_EQ(gNavigationController()->mainLayer(), &main());
}

TEST_F(MainLayerTest, JumpsGoThroughTheSwitchInTheCityAndToTheMapInTheWorld) {
    auto& m = main();
    m.gotoArmyPos(55);  // the city view: nothing
    EXPECT_FALSE(m.isWorldViewType());
    EXPECT_EQ(m.layerWorldMap(), nullptr);

    m.gotoWorldMapPos(MapPoint{1, 12, 34}, true);
    for (int i = 0; i < 100 && !m.layerWorldMap(); ++i) kit.advance(0.1);
    ASSERT_NE(m.layerWorldMap(), nullptr) << "the switch ends in the world";
    EXPECT_TRUE(m.isWorldViewType());
    ASSERT_TRUE(m.worldTilePos());
    EXPECT_EQ(m.worldTilePos()->x, 12);
    EXPECT_EQ(m.layerWorldMap()->centre().x, 12);

    m.gotoWorldMapPos(MapPoint{1, 70, 80});
    m.gotoArmyPos(55);
    const auto& jumps = m.layerWorldMap()->jumps();
    ASSERT_GE(jumps.size(), 2u);
    EXPECT_EQ(jumps[jumps.size() - 2].kind, MapJump::Kind::Tile);
    EXPECT_EQ(jumps[jumps.size() - 2].tile->x, 70);
    EXPECT_EQ(jumps.back(), (MapJump{MapJump::Kind::Army, std::nullopt, 55}));
    EXPECT_EQ(kit.text("lab_pos"), "K:" + std::to_string(mgr<PlayerMgr>().GetKingdom()) + " X:70 Y:80");
}

// The header's buttons keep their order, left to right, in every language;
// in Arabic each reads from the right inside itself: "Back to Base" and the
// others show their icon right of the caption, and the home arrow points
// back that way.
TEST_F(MainLayerTest, TheWorldHeadersButtonsShowTheirIconRightOfTheCaptionInArabic) {
    std::vector<std::shared_ptr<WorldHeaderLayer>> headers;
    std::vector<bool> arrowFlipped;  // the home arrow, in English then in Arabic
    for (const char* name : {"btn_home", "btn_search", "btn_collect", "btn_full_view"}) {
        SCOPED_TRACE(name);
        testutil::expectTurnedOverInArabic(
            [&]() -> std::shared_ptr<plat::Node> {
                headers.push_back(WorldHeaderLayer::create());
                kit.scene().addChild(headers.back(), 1);
                // The button alone is looked at, its icon and caption.
                auto* button = headers.back()->getChildByName("panel_header")->getChildByName(name);
                if (!button) return nullptr;
                if (button->getName() == "btn_home") {
                    const auto* icon = dynamic_cast<const plat::ui::ImageView*>(button->getChildByName("img_icon"));
                    arrowFlipped.push_back(icon && icon->imageSprite() && icon->imageSprite()->isFlippedX());
                }
                return button->shared_from_this();
            },
            {"img_icon", "lab_title"});
    }
    EXPECT_EQ(arrowFlipped, (std::vector<bool>{false, true}));
    for (const auto& header : headers) header->removeFromParent();
}

// The header's four captions fit beside their icons at a size still read
// (12 points) in every language: the Arabic "back to base" shrank to 10.
TEST_F(MainLayerTest, TheWorldHeadersCaptionsReadBesideTheirIconsInEachLanguage) {
    testutil::useShippedTexts();
    const testutil::DrawnFonts fonts;
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto header = WorldHeaderLayer::create();
        kit.scene().addChild(header, 1);
        for (const char* name : {"btn_home", "btn_search", "btn_collect", "btn_full_view"}) {
            auto* button = plat::ui::find(*header, name);
            ASSERT_NE(button, nullptr) << name;
            auto* caption = plat::ui::find<plat::ui::Text>(*button, "lab_title");
            ASSERT_NE(caption, nullptr) << name;
            EXPECT_GE(caption->getFontSize() * caption->getScale(), 12) << name << ": " << caption->getString();
        }
        header->removeFromParent();
    });
}

TEST_F(MainLayerTest, TheWorldHeadersFullViewSlidesTheToolbarsAwayAndBackAndItsButtonsOpenTheirScreens) {
    auto& m = main();
    m.enterWorldMap(MapPoint{1, 40, 50});
    auto header = WorldHeaderLayer::create();
    kit.scene().addChild(header, 1);
    plat::Node* background = header->getChildByName("panel_header")->getChildByName("img_bk");
    ASSERT_NE(background, nullptr);
    const float miniMapWidth = m.miniMapButton()->getContentSize().width;

    header->fullView();
    kit.advance(MainLayer::kToolbarSlide + 0.1);
    EXPECT_EQ(header->viewType(), WorldHeaderLayer::kWorldViewFull);
    EXPECT_FALSE(background->isVisible());
    EXPECT_FALSE(m.resourceBar()->isVisible());
    EXPECT_FLOAT_EQ(m.layerBottom()->getPositionY(), -186);
    EXPECT_FLOAT_EQ(m.positionBar()->getPositionY(), 172 - 186);
    EXPECT_FLOAT_EQ(m.miniMapButton()->getPositionX(), -miniMapWidth);

    // Pressed again: the toolbar mode with the background shown.
    header->fullView();
    kit.advance(MainLayer::kToolbarSlide + 0.1);
    EXPECT_EQ(header->viewType(), WorldHeaderLayer::kWorldViewShowToolbar);
    EXPECT_TRUE(background->isVisible());
    EXPECT_TRUE(m.resourceBar()->isVisible());
    EXPECT_FLOAT_EQ(m.layerBottom()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(m.positionBar()->getPositionY(), 172);
    EXPECT_FLOAT_EQ(m.miniMapButton()->getPositionX(), 0);

    // checkWorldHide brings them back only from the full view.
    header->checkWorldHide();
    EXPECT_EQ(header->viewType(), WorldHeaderLayer::kWorldViewShowToolbar);
    header->fullView();
    header->checkWorldHide();
    kit.advance(MainLayer::kToolbarSlide + 0.1);
    EXPECT_TRUE(background->isVisible());
    EXPECT_FLOAT_EQ(m.layerBottom()->getPositionY(), 0);

    ScreenRegistry::global().clearOpened();
    header->search();
    header->collect();
    header->army();
    EXPECT_EQ(opened(), (std::vector<std::string>{"GotoPositionLayer", "CreepsAndResFindLayer", "ArmyListController"}));
    header->goHome();
    EXPECT_EQ(kit.text("lab_pos"), "K:" + std::to_string(mgr<PlayerMgr>().GetKingdom()) +
                                       " X:" + std::to_string(mgr<CityMgr>().GetCurrentCityPos()->x) +
                                       " Y:" + std::to_string(mgr<CityMgr>().GetCurrentCityPos()->y));
}
