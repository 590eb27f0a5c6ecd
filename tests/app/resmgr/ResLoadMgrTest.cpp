/*
 * Drives ResLoadMgr frame by frame against a temporary resource folder. Group loads through
 * setTexture are spread over frames and report progress and a finish, while atlas sets, monster
 * sheets and layouts load within the call. The tests write small sheets where they need frames to
 * look up, then check the shared sprite frame and texture caches as well as the callbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/resmgr/ResLoadMgr.h"
#include "platform/core/Assert.h"
#include "platform/core/Record.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/testkit/ScreenKit.h"

using namespace varo;
namespace fs = std::filesystem;

namespace {
class ResLoadMgrTest : public ::testing::Test {
protected:
    // Declared before dir, which is built from its writable folder; members are initialised in the
    // order of declaration.
    plat::testkit::ScreenKit kit;
    ResLoadMgr mgr{plat::Record{{"id", "ResLoadMgr"}}};
    std::vector<std::pair<int, int>> progress;
    int finished = 0;
    fs::path dir = fs::path(kit.writableFolder()) / "res";

    void SetUp() override { plat::FileUtils::shared().addSearchPath(dir.string(), true); }
    // Creates the folder on first use, as SetUp only adds its path to the search paths.
    void write(const std::string& name, const std::string& content) {
        fs::create_directories(dir);
        std::ofstream(dir / name) << content;
    }
    // Records each progress call and counts the finishes; tests that need callbacks of their own
    // call setTexture directly.
    void start(std::vector<std::string> groups) {
        mgr.setTexture(
            groups, [this] { ++finished; }, [this](int cur, int total) { progress.emplace_back(cur, total); });
    }
};
}  // namespace

// The two groups share one running count: 4 entries of general and 22 of main make 26. The finish
// comes once, and the manager is idle afterwards.
TEST_F(ResLoadMgrTest, GeneralAndMainReportProgressOneToTwentySixThenFinish) {
    start({"general", "main"});
    kit.stepFrames(200);
    ASSERT_EQ(progress.size(), 26u);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(progress[i], std::make_pair(i + 1, 26));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mgr.isLoading());
}

// The map group has 3 entries, so the counts stop at 3 after frame 4 and the finish shows in frame
// 5.
TEST_F(ResLoadMgrTest, OneFileAtATimeTheNextStartedInTheFrameOfTheCompletion) {
    start({"map"});
    std::vector<size_t> perFrame, finishedBy;
    for (int f = 0; f < 6; ++f) {
        kit.stepFrames(1);
        perFrame.push_back(progress.size());
        finishedBy.push_back(static_cast<size_t>(finished));
    }
    // Frame 1 starts entry 1, frame 2 completes it and starts entry 2, ...:
    // one completion a frame, never two, and no frame without one.
    EXPECT_EQ(perFrame, (std::vector<size_t>{0, 1, 2, 3, 3, 3}));
    EXPECT_EQ(finishedBy, (std::vector<size_t>{0, 0, 0, 0, 1, 1}))
        << "the finish follows on the frame after the last completion";
}

// Here setTexture is entered again from inside its own progress callback. The outer load must stop
// there: one progress call, no finish, while battle runs through its 6 entries.
TEST_F(ResLoadMgrTest, AProgressListenerThatStartsAnotherLoadEndsTheFirst) {
    int battleProgress = 0, battleFinished = 0;
    mgr.setTexture(
        {"map"}, [this] { ++finished; },
        [&](int cur, int) {
            progress.emplace_back(cur, 3);
            if (cur == 1)
                mgr.setTexture(
                    {"battle"}, [&] { ++battleFinished; }, [&](int, int) { ++battleProgress; });
        });
    kit.stepFrames(30);
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(battleProgress, 6);
    EXPECT_EQ(battleFinished, 1);
}

// With nothing to report, the finish still waits for the next frame, so a caller never hears it
// from inside setTexture.
TEST_F(ResLoadMgrTest, LoginAloneFinishesOnTheNextFrameWithoutProgress) {
    start({"login"});
    EXPECT_EQ(finished, 0);
    kit.stepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(progress.empty());
}

TEST_F(ResLoadMgrTest, ASecondLoadReplacesTheFirstWhoseCallbacksNeverRun) {
    int firstFinished = 0, firstProgress = 0;
    mgr.setTexture(
        {"main"}, [&] { ++firstFinished; }, [&](int, int) { ++firstProgress; });
    // Three frames leave main partway through its 22 entries, so a first load that went on would
    // show up in the counts below.
    kit.stepFrames(3);
    const int before = firstProgress;
    start({"battle"});
    kit.stepFrames(50);
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(firstProgress, before);
    EXPECT_EQ(progress.size(), 6u);
    EXPECT_EQ(progress.front(), std::make_pair(1, 6));
    EXPECT_EQ(finished, 1);
}

// The assertion comes out of setTexture itself, before any frame is stepped.
TEST_F(ResLoadMgrTest, AnUnknownGroupIsAProgrammingError) {
    EXPECT_THROW(start({"nosuchgroup"}), plat::AssertionFailure);
}

TEST_F(ResLoadMgrTest, GroupEntriesNameTheirSheetsAndTextures) {
    auto& main = ResLoadMgr::imageResource("main");
    EXPECT_EQ(main.size(), 22u);
    EXPECT_EQ(main.front(), (ResLoadMgr::Entry{"item.plist", "item.pvr.ccz"}));
    EXPECT_EQ(main[16], (ResLoadMgr::Entry{"heroViewEffect.plist", "heroViewEffect.png"}));
    // The repeated entry is kept and counts towards the 22, so removing it would change the
    // progress total too.
    EXPECT_EQ(main[17], main[1]) << "scienceCard twice";
    EXPECT_EQ(main.back(), (ResLoadMgr::Entry{"equipment3.plist", "equipment3.pvr.ccz"}));
    EXPECT_EQ(ResLoadMgr::imageResource("general")[2].texture, "scale9Sprite.png");
    EXPECT_EQ(ResLoadMgr::imageResource("battle")[0].texture, "BattleLayer.png");
}

TEST_F(ResLoadMgrTest, UnloadingAGroupRemovesItsFramesAndTextures) {
    // A sheet is a JSON record of frame names and rectangles; the frame name is what the cache is
    // asked for.
    write("throne.plist", R"({"frames": {"throne_a.png": [0, 0, 10, 10]}})");
    start({"general"});
    // More than enough for general's 4 entries at one a frame.
    kit.stepFrames(20);
    ASSERT_NE(plat::SpriteFrameCache::shared().getSpriteFrameByName("throne_a.png"), nullptr);
    mgr.unloadTexture({"general"});
    EXPECT_EQ(plat::SpriteFrameCache::shared().getSpriteFrameByName("throne_a.png"), nullptr);
    EXPECT_EQ(plat::TextureCache::shared().getTextureForKey("throne.pvr.ccz"), nullptr);
}

// No frame is stepped between a call and its check, so both directions must work at once. Unlike
// an unknown group, an unknown set is ignored without an assertion.
TEST_F(ResLoadMgrTest, AtlasSetsLoadAndUnloadAtOnceAndUnknownSetsDoNothing) {
    write("recharge.plist", R"({"frames": {"pay.png": [0, 0, 10, 10]}})");
    mgr.loadUITexturePacker("rechargetp");
    EXPECT_NE(plat::SpriteFrameCache::shared().getSpriteFrameByName("pay.png"), nullptr);
    mgr.unloadUITexturePacker("rechargetp");
    EXPECT_EQ(plat::SpriteFrameCache::shared().getSpriteFrameByName("pay.png"), nullptr);
    mgr.loadUITexturePacker("nosuchset");
    mgr.unloadUITexturePacker("nosuchset");
    EXPECT_EQ(ResLoadMgr::uitp("launchertp")->size(), 5u);
}

TEST_F(ResLoadMgrTest, DeletingTheMonsterCacheRemovesBothSheetsAndALaterLoadLoadsAgain) {
    write("1001.plist", R"({"frames": {"m1001_0.png": [0, 0, 10, 10]}})");
    write("1002.plist", R"({"frames": {"m1002_0.png": [0, 0, 10, 10]}})");
    EXPECT_EQ(mgr.LoadMonster(1001), std::make_pair(std::string("1001.plist"), std::string("1001.pvr.ccz")));
    // A second monster does not push out the first: both sheets stay cached until
    // DeleteMonsterCache.
    mgr.LoadMonster(1002);
    auto& frames = plat::SpriteFrameCache::shared();
    ASSERT_NE(frames.getSpriteFrameByName("m1001_0.png"), nullptr);
    ASSERT_NE(frames.getSpriteFrameByName("m1002_0.png"), nullptr);
    mgr.DeleteMonsterCache();
    EXPECT_EQ(frames.getSpriteFrameByName("m1001_0.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("m1002_0.png"), nullptr);
    // Deleting must also forget that 1001 was loaded; otherwise this call could skip the work and
    // leave its frame missing.
    mgr.LoadMonster(1001);
    EXPECT_NE(frames.getSpriteFrameByName("m1001_0.png"), nullptr);
}

TEST_F(ResLoadMgrTest, TheWidgetPoolLoadsALayoutOnceAndKeepsTheSameTree) {
    write("cell.json", R"({"root": {"type": "Layout", "name": "cell"}})");
    auto a = mgr.getJsonNode("cell.json");
    fs::remove(dir / "cell.json");  // a second load would now find nothing
    auto b = mgr.getJsonNode("cell.json");
    // Compares the pointers: both callers hold the same tree, so a change made through one shows
    // in the other.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->getName(), "cell");
    mgr.removeJsonNode("cell.json");
    EXPECT_EQ(mgr.jsonPoolSize(), 0u);
    // Neither file was written; whatever the pool keeps for them, the purge must leave it empty.
    mgr.getJsonNode("x.json");
    mgr.getJsonNode("y.json");
    mgr.purgeJsonNodePool();
    EXPECT_EQ(mgr.jsonPoolSize(), 0u);
}
