/*
 * Drives scene changes through app::enterScene and checks who may enter the main scene, when, and
 * how often. The login and foreground layers each wait for two things, the data and the textures,
 * in either order, and only the pair moves them on. A change is counted at once, but the running
 * scene is replaced in the next frame, so the tests step a frame before they look at it. The later
 * tests follow the record of layouts and sheets, which is written on one main scene entry and
 * loaded ahead on the next, and the cleanup of screens that outlive the registry.
 */
#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/kit/screen/MainSceneFiles.h"
#include "app/kit/screen/SharedSheets.h"
#include "app/kit/window/ScreenTipWindow.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/scenes/EnterForegroundLayer.h"
#include "app/scenes/GameTopScenes.h"
#include "platform/core/Paths.h"
#include "platform/ui/LayoutReader.h"

using namespace varo;
using views_test::ViewsTest;
using Status = Global::gameStatusEnum;

namespace {

class ScenesTest : public ViewsTest {
protected:
    // Stays false until a probe placed by watchOldScene hears its cleanup, so it means nothing in
    // a test that never calls that method.
    bool oldSceneCleaned = false;
    // A node on the scene the test kit started with, recording its cleanup.
    void watchOldScene() {
        auto probe = plat::Node::create();
        // The probe owns its own subscription, so the listener, which captures the fixture, lasts
        // no longer than the node.
        probe->own(probe->addNodeEventListener([this](plat::NodeEvent e) {
            if (e == plat::NodeEvent::Cleanup) oldSceneCleaned = true;
        }));
        running()->addChild(probe);
    }
    // Matches the first batch alone, as "step 10" and "step 11" do not contain "step 0". The count
    // is therefore the number of times the main scene's requests were started.
    size_t mainSceneSteps() const { return log.count("functionCommon:RequestMainSceneData step 0"); }
    // Sends only the event that says the textures are in; nothing is loaded, unlike loadTextures,
    // which steps frames so that a running load can finish.
    void texturesAnnounced() { viewEvent(varo::ViewEvents::LoadMainSceneTexture{}); }
    void loadTextures() { kit.stepFrames(120); }
};

TEST_F(ScenesTest, EnteringASceneReplacesTheRunningSceneAndCleansTheOldOneUp) {
    watchOldScene();
    plat::Scene* old = running();
    app::enterScene("LoginScene");
    // functionCommon::runningScene() gives the new scene before any frame has passed, while
    // running() is compared with the old one only after a frame.
    EXPECT_EQ(functionCommon::runningScene()->getName(), "LoginScene");
    kit.stepFrames(1);
    EXPECT_NE(running(), old);
    EXPECT_EQ(runningName(), "LoginScene");
    EXPECT_TRUE(oldSceneCleaned);
    EXPECT_TRUE(kit.find("LoginLayer"));
    EXPECT_EQ(app::runningSceneName(), "LoginScene");
}

TEST_F(ScenesTest, EachSceneSetsItsFlags) {
    // Starts from the opposite value, so the true read below can only come from entering the login
    // scene.
    global().btnStatus = false;
    enter("LoginScene");
    EXPECT_TRUE(global().btnStatus);
    enter("EnterForegroundScene");
    EXPECT_FALSE(global().btnStatus);
    enter("MainScene");
    EXPECT_TRUE(global().btnStatus);
    EXPECT_EQ(global().gameStatus, Status::Home);
    EXPECT_TRUE(kit.find("MainLayer"));
}

TEST_F(ScenesTest, AnUnknownSceneNameKeepsTheRunningScene) {
    enter("LoginScene");
    enter("NoSuchScene");
    EXPECT_EQ(runningName(), "LoginScene");
    EXPECT_TRUE(log.contains("no scene named NoSuchScene"));
}

TEST_F(ScenesTest, TheMainSceneStopsTheLoadingScreen) {
    LoadingIndicatorLayer::show();
    enter("MainScene");
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_FALSE(kit.find("LoadingIndicatorLayer"));
}

// The login layer enters the main scene once both are in, in either order.
class LoginLayerOrderTest : public ScenesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoginLayerOrderTest, DataAndTexturesInEitherOrderEnterTheMainSceneOnce) {
    enter("LoginScene");
    // The tests compare against a count taken here, as entering the login scene has already added
    // to it.
    const int changes = app::sceneChangeCount();
    const bool dataFirst = GetParam();
    if (dataFirst)
        dataReady();
    else
        texturesAnnounced();
    // One half alone must neither change the scene nor start the requests.
    EXPECT_EQ(app::sceneChangeCount(), changes);
    EXPECT_EQ(mainSceneSteps(), 0u);
    if (dataFirst)
        texturesAnnounced();
    else
        dataReady();
    // The change is counted and the first batch is out before a frame is stepped; only the scene's
    // name needs the frame below.
    EXPECT_EQ(app::sceneChangeCount(), changes + 1);
    EXPECT_EQ(mainSceneSteps(), 1u);
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    // The login layer went with its scene, and its listeners with it.
    dataReady();
    texturesAnnounced();
    // Both halves have now been sent a second time, which would make a second change if the login
    // layer still listened.
    EXPECT_EQ(app::sceneChangeCount(), changes + 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, LoginLayerOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DataFirst" : "TexturesFirst"; });

TEST_F(ScenesTest, TheMainSceneRequestsGoOutInTwelveBatchesUpToTwoPointTwoSeconds) {
    enter("LoginScene");
    dataReady();
    texturesAnnounced();
    // Without a number the pattern matches every batch, so this count is how many have gone out so
    // far.
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 1u);
    EXPECT_TRUE(log.contains("step 0: ShopMgr:InitShop, AllianceBaseMgr:Init"));
    // The counts fit batches 0.2 seconds apart, starting at 0: step 10 is due at 2.0 and step 11
    // at 2.2. After 2.1 seconds, steps 0 to 10 make eleven, and the next 0.2 seconds reach 2.3 and
    // bring the twelfth.
    kit.advance(2.1);
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 11u);
    kit.advance(0.2);
    EXPECT_EQ(log.count("functionCommon:RequestMainSceneData step"), 12u);
    EXPECT_TRUE(log.contains("step 11: MailMgr:ReqMailList(3)"));
}

TEST_F(ScenesTest, ASceneSkippedWithinOneFrameIsCleanedUpAndHearsNothing) {
    app::enterScene("LoginScene");
    // No frame passes between the two calls, so the login scene has been made but never gets to
    // run.
    app::enterScene("EnterForegroundScene");
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "EnterForegroundScene");
    const int changes = app::sceneChangeCount();
    // These two signals would take a live login layer into the main scene; the unchanged count
    // shows that the skipped one is no longer listening.
    texturesAnnounced();
    dataReady();
    EXPECT_EQ(app::sceneChangeCount(), changes);
}

TEST_F(ScenesTest, TheForegroundSceneLogsInAgainLoadsTexturesBehindTheLoadingScreenAndEntersTheMainScene) {
    // The status starts as EnterForeground so that the Home read at the end is known to come from
    // the main scene.
    global().gameStatus = Status::EnterForeground;
    enter("EnterForegroundScene");
    EXPECT_EQ(startGames, 1);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    // Stops 0.02 seconds short of the delay, where the loading screen must still be hidden.
    kit.advance(EnterForegroundLayer::kTextureDelay - 0.02);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    // Allows up to five frames for the timer to fire, as the moment it falls due need not match a
    // frame exactly. The assertion after the loop catches a timer that never fires.
    for (int frame = 0; frame < 5 && !LoadingIndicatorLayer::isShown(); ++frame) kit.stepFrames(1);
    ASSERT_TRUE(LoadingIndicatorLayer::isShown());
    EXPECT_EQ(kit.text("lab_title"), "Loading textures");
    kit.stepFrames(3);
    EXPECT_NE(kit.text("lab_title").find("Loading "), std::string::npos);
    EXPECT_GT(LoadingIndicatorLayer::current()->percent(), 0.f);
    loadTextures();
    // The textures are in, but without the data the layer must stay where it is.
    EXPECT_EQ(runningName(), "EnterForegroundScene");
    dataReady();
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    EXPECT_EQ(global().gameStatus, Status::Home);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_EQ(mainSceneSteps(), 1u);
}

// The layouts and shared sheets the main layer asks for are kept in the
// writable folder; the next entry's loading steps parse and load them a share
// a step, so the frame that builds the layer parses none of them again, and
// the sheets held ahead go back to the views' own count once it is built.
TEST_F(ScenesTest, TheMainLayersFilesAreKeptAndTheNextEntrysLoadingStepsLoadThemAhead) {
    using mainSceneFiles::Entry;
    // A reference to the reader's shared store, so clearing it and reading its counts below act on
    // what the loading steps and the main layer really use.
    auto& layouts = plat::ui::LayoutReader::shared().parsedFiles();
    // Both the entries in memory and the file on disk have to go, or the record read below could
    // be left from an earlier entry.
    mainSceneFiles::reset();
    std::remove(mainSceneFiles::recordPath().c_str());
    // Two buildings are put into the city before the scene is entered, so that the main layer has
    // building sheets to ask for and the record holds sheets as well as layouts.
    mgr<CityMgr>().SetCurrentCityItem(CityItem(1));
    for (auto [type, slot] : {std::pair{Build_Cate::Build_Villa, 1021}, {Build_Cate::Build_Embassy, 1017}}) {
        auto item = std::make_unique<BuildingItem>(ObjectIdPair{type, 1});
        item->mapBlock_.lv = 3;
        item->mapBlock_.posInfo.x = slot;
        mgr<CityMgr>().GetCurrentCityItem()->SaveBuilding(ObjectIdPair{type, 1}, std::move(item));
    }
    enter("MainScene");
    std::string text;
    ASSERT_TRUE(plat::readFile(mainSceneFiles::recordPath(), text));
    const std::vector<Entry> kept = mainSceneFiles::recorded();
    // For each recorded sheet, how many users it has while the main layer stands. The second entry
    // must come back to the same numbers.
    std::map<std::string, int> users;
    size_t layoutCount = 0;
    for (const auto& e : kept) {
        if (e.kind == Entry::Kind::Sheet) users[e.name] = sharedSheets::users(e.name);
        // The comparison adds 1 for a layout and 0 for a sheet.
        layoutCount += e.kind == Entry::Kind::Layout;
    }
    EXPECT_GT(layoutCount, 3u);
    EXPECT_FALSE(users.empty()) << "the buildings' sheets";

    // As at the next run: the record is read again, nothing is parsed yet.
    global().gameStatus = Status::EnterForeground;
    enter("EnterForegroundScene");
    // Cleared only after the foreground scene is in, so files parsed during the scene change are
    // not counted as the work of its loading steps.
    mainSceneFiles::reset();
    layouts.clear();
    // After the reset this comes from the file again, so the comparison also covers writing and
    // reading the record.
    ASSERT_EQ(mainSceneFiles::recorded(), kept);
    // Stops at the first frame that has parsed anything, which is the moment when a load done all
    // at once would show the full count.
    for (int frame = 0; frame < 60 && layouts.files() == 0; ++frame) kit.stepFrames(1);
    EXPECT_GT(layouts.files(), 0u);
    EXPECT_LT(layouts.files(), layoutCount) << "a share a step, not all at once";
    loadTextures();
    EXPECT_GE(layouts.files(), layoutCount);
    // The main layer is gone and the next one is not built yet, so the single user is the hold
    // taken by the loading steps.
    for (const auto& [sheet, n] : users) EXPECT_EQ(sharedSheets::users(sheet), 1) << sheet;
    // files() tells how many are held and parses() how often one was parsed. An unchanged parses()
    // across the build shows that the layer was served from the store.
    const size_t parsesAhead = layouts.parses();
    dataReady();
    kit.stepFrames(1);
    ASSERT_EQ(runningName(), "MainScene");
    EXPECT_EQ(layouts.parses(), parsesAhead);
    // A hold that was not given back would show here as one too many: a sheet with 2 users on the
    // first entry would have 3.
    for (const auto& [sheet, n] : users) EXPECT_EQ(sharedSheets::users(sheet), n) << sheet;
    EXPECT_EQ(mainSceneFiles::recorded(), kept);
}

// The record lies in a writable folder: lines of other kinds, names that
// leave the search path and broken lines are left out.
TEST_F(ScenesTest, AMainSceneRecordKeepsOnlyLayoutsAndSheetsWithPlainNames) {
    using mainSceneFiles::Entry;
    // Of the eight lines the first two survive. The others fail by an unknown kind, a path going
    // up, an absolute path, an empty name, a missing tab and a control character. In the last line
    // the escape ends before the n, which is no hex digit, so the name holds the single byte 1.
    ASSERT_TRUE(plat::writeFileAtomic(mainSceneFiles::recordPath(),
                                      "layout\tmain_header.json\n"
                                      "sheet\tbuild.plist\n"
                                      "script\trun.lua\n"
                                      "layout\t../../etc/passwd\n"
                                      "sheet\t/etc/passwd\n"
                                      "layout\t\n"
                                      "no tab at all\n"
                                      "sheet\tbad\x01name.plist\n"));
    // Entries already in memory would hide the file just written.
    mainSceneFiles::reset();
    EXPECT_EQ(mainSceneFiles::recorded(),
              (std::vector<Entry>{{Entry::Kind::Layout, "main_header.json"}, {Entry::Kind::Sheet, "build.plist"}}));
    // Drops this test's entries from memory, so the next reader does not start from them.
    mainSceneFiles::reset();
}

// A first run after install has no record of its own: the package's is
// read, checked as the writable one is; once the writable folder has one,
// it wins.
TEST_F(ScenesTest, WithoutARecordOfItsOwnTheMainSceneReadsThePackagesAndItsOwnWinsOnceKept) {
    using mainSceneFiles::Entry;
    const std::string resources = plat::resourceRoot();
    const std::string packaged = plat::writablePath() + "/package";
    plat::setResourceRoot(packaged);
    ASSERT_TRUE(plat::writeFileAtomic(mainSceneFiles::packagedRecordPath(),
                                      "layout\tmain_header.json\nsheet\tbuild.plist\nlayout\t../up.json\n"));
    // The package's record is read only while the writable folder has none.
    std::remove(mainSceneFiles::recordPath().c_str());
    mainSceneFiles::reset();
    const std::vector<Entry> fromPackage = mainSceneFiles::recorded();
    ASSERT_TRUE(plat::writeFileAtomic(mainSceneFiles::recordPath(), "layout\tresource_bar.json\n"));
    mainSceneFiles::reset();
    const std::vector<Entry> own = mainSceneFiles::recorded();
    // Both results were copied into vectors, so the root can be put back before they are compared,
    // and a failed comparison does not leave it changed for later tests.
    plat::setResourceRoot(resources);
    mainSceneFiles::reset();
    EXPECT_EQ(fromPackage,
              (std::vector<Entry>{{Entry::Kind::Layout, "main_header.json"}, {Entry::Kind::Sheet, "build.plist"}}));
    EXPECT_EQ(own, (std::vector<Entry>{{Entry::Kind::Layout, "resource_bar.json"}}));
}

// The record the build ships for the package: the demo account's entry,
// the main layer's layouts and its buildings' sheets.
TEST_F(ScenesTest, ThePackagedRecordHoldsTheMainLayersLayoutsAndSheets) {
    std::string text;
    ASSERT_TRUE(plat::readFile(mainSceneFiles::packagedRecordPath(), text)) << mainSceneFiles::packagedRecordPath();
    // Each pattern runs from the kind to the line's end, so a longer file name that merely starts
    // the same does not match.
    for (const char* line : {"layout\tchangjing.csb\n", "layout\tmain_header.json\n", "sheet\tbuild.plist\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(ScenesTest, WithoutAGameTopTheForegroundSceneSaysSoAndStillLoads) {
    setGameTopLink({});
    enter("EnterForegroundScene");
    EXPECT_TRUE(log.contains("no game top for StartGame"));
    // Half a second reaches past the texture delay: the failed login request must not keep the
    // load from starting.
    kit.advance(0.5);
    EXPECT_TRUE(LoadingIndicatorLayer::isShown());
}

TEST_F(ScenesTest, TheForegroundSceneWaitsForTheTexturesWhenTheDataComesFirst) {
    enter("EnterForegroundScene");
    // The data signal comes once and before the texture load has ended, so the layer has to
    // remember it.
    dataReady();
    kit.stepFrames(5);
    EXPECT_EQ(runningName(), "EnterForegroundScene");
    loadTextures();
    kit.stepFrames(1);
    EXPECT_EQ(runningName(), "MainScene");
    EXPECT_EQ(mainSceneSteps(), 1u);
}

TEST_F(ScenesTest, LeavingTheForegroundSceneBeforeItsTimerStartsNoTextureLoad) {
    enter("EnterForegroundScene");
    enter("LoginScene");
    // Runs well past the moment the timer would have fired. The loader is asked too, as a load
    // could run without its loading screen.
    kit.advance(1);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
    EXPECT_FALSE(gModuleMgr().mgr<ResLoadMgr>().isLoading());
}

TEST_F(ScenesTest, ATextureLoadEndingAfterTheForegroundSceneLeftEntersNothing) {
    enter("EnterForegroundScene");
    // Here the scene is left 0.2 seconds in, not at once as in the test above.
    kit.advance(0.2);
    enter("LoginScene");
    const int changes = app::sceneChangeCount();
    loadTextures();
    // The login layer is up and hears the data. The unchanged count shows that the foreground
    // scene's load does not serve it as the texture half.
    dataReady();
    EXPECT_EQ(app::sceneChangeCount(), changes);
    EXPECT_EQ(runningName(), "LoginScene");
}

// Screens hold their listeners: after the registry (and with it the view
// event bus, the data loader and the store house) is gone, a screen's
// cleanup ends its listeners quietly.
TEST_F(ScenesTest, ScreensCleanedUpAfterTheRegistryWasResetEndTheirListenersQuietly) {
    enter("LoginScene");
    LoadingIndicatorLayer::show();
    SimpleTipParam tip;
    tip.content = "The castle burns";
    ErrHandle::tipWindow()->showSimpleTip(tip, 2049);
    kit.stepFrames(1);
    // These checks make sure that all three kinds of screen are really open; otherwise the cleanup
    // below would have nothing to prove.
    ASSERT_TRUE(kit.find("LoginLayer"));
    ASSERT_TRUE(kit.find("LoadingIndicatorLayer"));
    ASSERT_FALSE(screenTipWindow().openTips().empty());
    EXPECT_TRUE(gViewEvent().events().hasEventListener<varo::ViewEvents::Back>());

    // The order is the point of the test: the registry goes first, and only then do the nodes end
    // listeners whose event sources no longer exist.
    resetModuleMgrForTests();
    running()->removeAllChildren(true);
    EXPECT_FALSE(LoadingIndicatorLayer::isShown());
}

}  // namespace
