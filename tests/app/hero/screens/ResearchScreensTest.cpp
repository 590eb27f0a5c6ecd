// The research screens over the demo account (50001 at level 2 researching
// on timer 7301 with 5400 of its 7200 s left, 50002 at level 1, 51000
// reported at level 0, 50027 at its top level 10, every other technology
// locked): the institute's bar and tiles, the trees' cells and edges, the
// top level's information window and the research level screen.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/kit/techtree/TechContentView.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/research/TechnologyItem.h"
#include "app/support/HandedReplies.h"
#include "app/support/ReadingMirror.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/research/TechCommonViewController.h"
#include "app/views/research/TechController.h"
#include "app/views/research/TechnologyUpgradeViewController.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using plat::Record;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace QT = varo::WholeDefine::QueueType;

std::string researchText(const varo::WidgetStore& w, const char* name) {
    auto* t = w.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}

class ResearchScreensTest : public HeroScreensFixture {
protected:
    std::shared_ptr<varo::TechController> institute() {
        auto screen = open(varo::TechController::create());
        kit.advance(0.6);  // the view's opening, which then makes the tiles
        return screen;
    }
    std::shared_ptr<varo::TechCommonViewController> tree(size_t position) {
        return open(varo::TechCommonViewController::create(position));
    }
    void endResearch() {
        pushAndWait({{"cmd", "CMD_STORE_HOUSE"},
                     {"action", "STC_USE_UPDATE_OBJECT_BACK"},
                     {"pbtype", "tutorial.StoreHouseMsg"},
                     {"record",
                      {{"item", Record::array({{{"objectid", {{"ObjectID", 50001}, {"PrivateID", 0}}},
                                                {"Count", 1},
                                                {"technologyData", {{"lv", 3}, {"state", 1}}}}})}}}});
    }
};

// ---- the institute ----

TEST_F(ResearchScreensTest, TheBarShowsTheRunningResearchAndFollowsOnlyTheResearchQueue) {
    auto screen = institute();
    EXPECT_EQ(screen->title(), varo::DescriptionLT::GetName(20009));
    ASSERT_TRUE(screen->barShown());
    const auto& w = screen->widgets();
    EXPECT_EQ(researchText(w, "lab_des"),
              varo::i18nText("tech_researching", {{"name", varo::DescriptionLT::GetName(50001)}}));
    EXPECT_EQ(researchText(w, "lab_time"), "01:30:00");
    EXPECT_FLOAT_EQ(w.get<plat::ui::LoadingBar>("loading_time")->getPercent(), 25);
    const auto& tiles = screen->view()->tiles();
    ASSERT_EQ(tiles.size(), 5u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tiles[i]->gearTurning());
        EXPECT_EQ(tiles[i]->researching(), i == 2);  // the army tile
    }
    kit.advance(60);
    EXPECT_EQ(researchText(w, "lab_time"), "01:29:00");

    // Queue news of other kinds change nothing.
    varo::TimeQueueMgr::announce(varo::WholeDefine::OperateType::REMOVE, QT::BuildingProQue, 7301);
    EXPECT_TRUE(screen->barShown());
    endResearch();
    EXPECT_FALSE(screen->barShown());
    for (auto* tile : tiles) {
        EXPECT_FALSE(tile->gearTurning());
        EXPECT_FALSE(tile->researching());
    }
}

// The running research's strip reads from the right in Arabic: its line
// from the right, its bar filling from the right, the buttons at the left.
TEST_F(ResearchScreensTest, TheRunningResearchsStripReadsFromTheRightInArabic) {
    testutil::expectTurnedOverInArabic([&] { return institute(); },
                                       {"lab_des", "loading_time", "lab_time", "btn_accelerate", "btn_research_cancel"},
                                       "panel_bottom");
}

TEST_F(ResearchScreensTest, TheResearchGuideStartsOnceTheTilesAreIn) {
    namespace G = varo::WholeDefine::guideID;
    auto& guides = mgr<varo::GuideMgr>();
    for (bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "a role that finished the guide" : "a role without the guide");
        Record list = Record::array({Record{{"step", G::op_ResearchTechnology}, {"state", finished}}});
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_GUILD, gc::STC_GUILD_UPDATE_STEP_BACK, "tutorial.StepStatePB",
                                        {{"stepstate", list}}));
        auto screen = open(varo::TechController::create());
        kit.advance(0.2);  // still opening: no tile to point at yet
        EXPECT_EQ(guides.curGuideID(), 0);
        kit.advance(0.4);
        ASSERT_EQ(screen->view()->tiles().size(), 5u);
        EXPECT_EQ(guides.curGuideID(), finished ? 0 : G::op_ResearchTechnology);
        // The bar was started before the guide: the research still shows.
        EXPECT_TRUE(screen->barShown());
        guides.ExitGuide();
        screen->removeFromParent();
    }
}

TEST_F(ResearchScreensTest, TheGearTurnsOnceEveryTenSecondsAndAnUnlistedResearchAnimatesTheFirstTile) {
    auto screen = institute();
    auto* tile = screen->view()->tiles()[0];
    tile->stopGearAction();
    tile->startGearAction();
    tile->startGearAction();  // a second start keeps one steady turn
    const float start = tile->gear()->getRotation();
    kit.advance(5);
    EXPECT_NEAR(tile->gear()->getRotation() - start, 180, 1);
    screen->view()->stopResearchAction();
    screen->view()->startResearchAction(99999);
    EXPECT_TRUE(screen->view()->tiles()[0]->researching());
    EXPECT_FALSE(screen->view()->tiles()[2]->researching());
}

TEST_F(ResearchScreensTest, CancellingAsksFirstAndSendsTheResearchTimer) {
    auto screen = institute();
    screen->btnCancel();
    ASSERT_NE(kit.find("cancel_window"), nullptr);
    EXPECT_TRUE(receivedFor(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL).empty());
    auto* window = dynamic_cast<varo::SimpleWindow*>(kit.find("cancel_window"));
    ASSERT_NE(window, nullptr);
    window->leftBtnCallback();
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL).empty(); }));
    const auto bodies = sentBodies(gc::CMD_TIMEUPDATE_MODULE, gc::CTS_TIME_CANCEL, "tutorial.TimeInfoPB");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(plat::field<int64_t>(bodies[0], "timeID", 0), 7301);
    // The bar goes when the server's answer removes the research's record.
    EXPECT_TRUE(stepUntil([&] { return !screen->barShown(); }));
}

// ---- the trees ----

TEST_F(ResearchScreensTest, ATreePutsEachTechnologyInItsSlotAndLightsOnlyItsOwnUnlockedPrerequisites) {
    auto screen = tree(3);  // the army
    auto* view = screen->content();
    ASSERT_NE(view, nullptr);
    struct Case {
        size_t position;
        int64_t id;
        bool unlocked;
    } cells[] = {{1, 50000, false}, {2, 50001, true}, {3, 50002, true}, {4, 50003, false}};
    for (const Case& c : cells) {
        SCOPED_TRACE(c.position);
        auto* cell = view->cellAt(c.position);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->record().ObjectID_, c.id);
        EXPECT_EQ(cell->widgets().get("img_tech_lock")->isVisible(), !c.unlocked);
        EXPECT_EQ(cell->icon()->isVisible(), c.unlocked);
        // The box keeps its frame's picture under the icon, locked or not,
        // and holds one icon (and a running research's light) on it.
        auto* frame = cell->widgets().get<plat::ui::ImageView>("img_bg");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->imageSprite(), nullptr);
        EXPECT_EQ(frame->imageSprite()->getParent(), frame);
        EXPECT_EQ(frame->getImage(), "#tech_cell_bg.png");
        EXPECT_EQ(cell->icon()->getParent(), frame);
        EXPECT_EQ(frame->getChildrenCount(), cell->animating() ? 3u : 2u);
    }
    EXPECT_TRUE(view->cellAt(2)->animating());  // 50001 researches
    // The edge into a technology is lit while it is unlocked; the institute
    // level of the first technology draws none.
    EXPECT_EQ(view->edge(1, 2), true);
    EXPECT_EQ(view->edge(2, 3), true);
    EXPECT_EQ(view->edge(3, 4), false);
    for (size_t a = 0; a <= 18; ++a) EXPECT_EQ(view->edge(a, 1), std::nullopt) << a;
    EXPECT_EQ(view->treeDrop(), 0);
    // The lines of a lit and of a dim edge are stretched along the layout's
    // run, not their pictures scaled whole to it.
    for (const char* line : {"img_line_1_2_1", "img_line_3_4_1"}) {
        SCOPED_TRACE(line);
        auto* part = view->tree().get(line);
        ASSERT_NE(part, nullptr);
        testutil::expectNineSlicedAt(*part, part->getContentSize());
    }
}

TEST_F(ResearchScreensTest, TheEconomyOrderAndTheDropOfTwoTrees) {
    struct Case {
        size_t position;
        float drop;
    } cases[] = {{1, 30}, {2, 30}, {3, 0}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        auto screen = tree(c.position);
        EXPECT_EQ(screen->content()->treeDrop(), c.drop);
        kit.scene().removeAllChildren();
    }
    auto economy = tree(2);
    const int64_t order[] = {52000, 52001, 52004, 52002, 52005, 52003, 52006, 52007, 52008};
    for (size_t k = 1; k <= std::size(order); ++k)
        EXPECT_EQ(economy->content()->cellAt(k)->record().ObjectID_, order[k - 1]);
}

TEST_F(ResearchScreensTest, AnUpdatePulsesThatTechnologyAndATapRoutesByItsLevel) {
    auto screen = tree(3);
    auto* view = screen->content();
    const int before = view->cellAt(3)->pulses();
    endResearch();
    EXPECT_EQ(view->cellAt(2)->pulses(), 1);  // 50001's own news
    EXPECT_EQ(view->cellAt(3)->pulses(), before);
    // Below the top level, locked ones too: the level screen.
    view->cellAt(3)->tap();
    view->cellAt(1)->tap();
    EXPECT_EQ(openedNames(),
              (std::vector<std::string>{"TechnologyUpgradeViewController", "TechnologyUpgradeViewController"}));
    // At the top level: the information window.
    varo::TechCellRecord top = view->cellAt(3)->record();
    top.lv_ = top.MaxLv_;
    view->cellAt(3)->resetData(top);
    // A redraw swaps the icon on the frame and keeps the frame's picture.
    EXPECT_EQ(view->cellAt(3)->widgets().require("img_bg").getChildrenCount(), 2u);
    view->cellAt(3)->tap();
    EXPECT_NE(kit.find("TechInfoLayer"), nullptr);
}

// The information window looked at alone shows a technology as a player
// meets it: one the account holds at its top level, whose cell on its tree
// reads the same level and opens that window.
TEST_F(ResearchScreensTest, TheInformationWindowLookedAtAloneShowsATechnologyHeldAtItsTopLevel) {
    const varo::ScreenEntry* entry = varo::ScreenRegistry::global().find("TechInfoLayer");
    ASSERT_NE(entry, nullptr);
    const int64_t id = plat::field<int64_t>(entry->demoArgs(), "ObjectID", 0);
    const varo::TechnologyItem* held = mgr<varo::ResearchInstituteMgr>().technology(id);
    ASSERT_NE(held, nullptr) << id;
    ASSERT_TRUE(held->UnLock_) << id;
    ASSERT_EQ(held->lv_, held->MaxLv_) << id;
    const std::string level = std::to_string(held->MaxLv_) + "/" + std::to_string(held->MaxLv_);

    auto screen = tree(varo::TechConfig::positionOfTech(*varo::TechConfig::list(), id));
    varo::TechCell* cell = nullptr;
    for (size_t k = 1; !cell && screen->content()->cellAt(k); ++k)
        if (screen->content()->cellAt(k)->record().ObjectID_ == id) cell = screen->content()->cellAt(k);
    ASSERT_NE(cell, nullptr) << id;
    EXPECT_EQ(researchText(cell->widgets(), "lab_lv"), "(" + level + ")");
    cell->tap();
    auto* window = dynamic_cast<varo::TechInfoLayer*>(kit.find("TechInfoLayer"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(researchText(window->widgets(), "lab_level"), level);
    EXPECT_EQ(researchText(window->widgets(), "lab_desc"), varo::DescriptionLT::GetDes(id).value_or(""));
}

// ---- the level screen ----

TEST_F(ResearchScreensTest, TheLevelScreensButtonsFollowTheVerdictAndTheGold) {
    namespace OS = varo::StateDefine::OperateState;
    struct Case {
        const char* name;
        int64_t tech;
        int64_t gold;
        int64_t state;
        bool normal, instant, nowPanel;
    } cases[] = {
        {"resources short, gold enough", 50002, 1000000, OS::ResourceLack, false, true, true},
        {"resources short, no gold", 50002, 0, OS::ResourceLack, false, false, true},
        {"a missing prerequisite", 50004, 1000000, OS::PrepositionLack, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdGold(c.gold);
        auto screen = varo::TechnologyUpgradeViewController::create();
        screen->setBuildingID(c.tech, 0);
        open(screen);
        EXPECT_EQ(screen->lastCheck().state, c.state);
        EXPECT_EQ(screen->button("btn_upgrade")->isButtonEnabled(), c.normal);
        EXPECT_EQ(screen->button(c.nowPanel ? "btn_upgrade_now" : "btn_instant_build")->isButtonEnabled(), c.instant);
        EXPECT_EQ(screen->widgets().get("panel_upgrade_now")->isVisible(), c.nowPanel);
        kit.scene().removeAllChildren();
    }
}

TEST_F(ResearchScreensTest, TheLevelScreenFollowsGoldAndEveryGoodsOfItsConditions) {
    holdGold(0);
    auto screen = varo::TechnologyUpgradeViewController::create();
    screen->setBuildingID(50002, 0);
    open(screen);
    const auto& watched = screen->watchedGoods();
    EXPECT_NE(std::find(watched.begin(), watched.end(), varo::objectCateID::GOLD), watched.end());
    for (const auto& [id, line] : screen->lastCheck().record.ResourceCond)
        EXPECT_NE(std::find(watched.begin(), watched.end(), id), watched.end()) << id;
    EXPECT_FALSE(screen->button("btn_upgrade_now")->isButtonEnabled());
    addCount(varo::objectCateID::GOLD, 1000000);
    EXPECT_TRUE(screen->button("btn_upgrade_now")->isButtonEnabled());
}

// The gold price on the level screen's gold buttons reads from its icon: at
// its right in Arabic, across each button's middle.
TEST_F(ResearchScreensTest, TheGoldPriceReadsFromItsIconInArabic) {
    holdGold(1000000);
    const auto shown = [&] {
        auto screen = varo::TechnologyUpgradeViewController::create();
        screen->setBuildingID(50002, 0);
        return open(screen);
    };
    testutil::expectTurnedOverInArabic(shown, {"img_gold", "lab_gold"}, "btn_instant_build");
    testutil::expectTurnedOverInArabic(shown, {"lab_gold_now"}, "btn_upgrade_now");
}

TEST_F(ResearchScreensTest, TheLevelScreensBackdropIsStretchedToItsBox) {
    auto screen = varo::TechnologyUpgradeViewController::create();
    screen->setBuildingID(50002, 0);
    open(screen);
    auto* bg = screen->widgets().get("img_build_icon_bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_GT(bg->getContentSize().width, 100) << "the layout's box";
    testutil::expectNineSlicedAt(*bg, bg->getContentSize());
}

TEST_F(ResearchScreensTest, EachButtonSendsItsWayAndGoldHoldsUntilTheAnswer) {
    holdGold(1000000);
    struct Case {
        const char* button;
        int64_t way;
    } cases[] = {{"btn_instant_build", 1}, {"btn_upgrade_now", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto screen = varo::TechnologyUpgradeViewController::create();
        screen->setBuildingID(50002, 0);
        open(screen);
        auto* b = screen->button(c.button);
        // The research-now button lives in the panel that a shortage shows.
        if (auto* panel = screen->widgets().get("panel_upgrade_now")) panel->setVisible(true);
        b->setButtonEnabled(true);
        c.way == 1 ? screen->btnInstantCallback() : screen->btnNowCallback();
        // Another level screen opened meanwhile holds its gold buttons too.
        auto other = varo::TechnologyUpgradeViewController::create();
        other->setBuildingID(50002, 0);
        open(other);
        EXPECT_FALSE(other->button("btn_upgrade_now")->isButtonEnabled());
        ASSERT_TRUE(stepUntil([] { return mgr<varo::ResearchInstituteMgr>().researchesOut() == 0; }));
        EXPECT_TRUE(other->button("btn_upgrade_now")->isButtonEnabled());
        kit.scene().removeAllChildren();
    }
    std::vector<int64_t> ways;
    for (const auto& body : sentBodies(gc::CMD_TECHNOLOGY, gc::CTS_RESEARCH_TECHNOLOGY, "tutorial.TechnologyPB"))
        ways.push_back(plat::field<int64_t>(body, "researchWay", -1));
    EXPECT_EQ(ways, (std::vector<int64_t>{1, 2}));
}

}  // namespace
