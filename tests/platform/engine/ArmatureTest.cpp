// Armatures: events in frame order on the manual clock, pause, resume and
// speed, loops, unloading while playing, strict reading of the files, and
// the armature files the client ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/Armature.h"
#include "platform/engine/FileUtils.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
// 10 frames a second, so that frame n falls at n / 10 s.
const char* kBlinker = R"({"armature": 1, "armatures": [{
  "name": "blinker", "fps": 10,
  "bones": [
    {"name": "body", "displays": [{"image": "#body.png", "size": [40, 20]}], "position": [0, 10]},
    {"name": "lamp", "parent": "body", "displays": [{"image": "#off.png", "size": [10, 10]}, {"image": "#on.png", "size": [10, 10]}], "position": [0, 20], "z": 1}
  ],
  "movements": [
    {"name": "once", "duration": 10,
     "tracks": {"body": [{"frame": 0, "position": [0, 10]}, {"frame": 10, "position": [100, 10]}],
                "lamp": [{"frame": 0, "display": 0}, {"frame": 5, "display": 1}]},
     "events": [{"frame": 8, "name": "late"}, {"frame": 2, "name": "early", "bone": "lamp"}, {"frame": 8, "name": "late2"}]},
    {"name": "loop", "duration": 4, "loop": true, "events": [{"frame": 0, "name": "top"}, {"frame": 2, "name": "mid"}]}
  ]}]})";

// Gives each test a fresh kit and a folder holding blinker.json. Tests call made() to load the
// file and show an armature whose events are written to heard, then compare that list with the
// expected order.
class ArmatureTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    // Built from the kit's writable folder, so it has to be declared after kit.
    std::filesystem::path dir = std::filesystem::path(kit.writableFolder()) / "anim";
    std::vector<std::string> heard;

    void SetUp() override {
        std::filesystem::create_directories(dir);
        // The tests name their files without a folder, so the search path must be in place before
        // the first load.
        FileUtils::shared().addSearchPath(dir.string(), true);
        write("blinker.json", kBlinker);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it. A file of the same name is overwritten.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // Records every event as "name@frame" or the movement event's kind.
    Armature::Ptr listen(Armature::Ptr a) {
        // The bone is null for an event that names none, hence the check: the file's events become
        // "early@2/lamp" and "late@8".
        a->getAnimation().setFrameEventCallFunc([this](Bone* bone, const std::string& e, int origin, int) {
            heard.push_back(e + "@" + std::to_string(origin) + (bone ? "/" + bone->getBoneName() : ""));
        });
        a->getAnimation().setMovementEventCallFunc([this](Armature&, MovementEventType t, const std::string& id) {
            // Indexed by the enum's number, so the order here has to match MovementEventType.
            const char* kinds[] = {"start", "complete", "loop"};
            heard.push_back(std::string(kinds[int(t)]) + ":" + id);
        });
        return a;
    }
    Armature::Ptr made() {
        EXPECT_TRUE(ArmatureDataManager::shared().addArmatureFileInfo("blinker.json"));
        return kit.show(listen(Armature::create("blinker")));
    }
    using Heard = std::vector<std::string>;
};
}  // namespace

TEST_F(ArmatureTest, EventsArriveInFrameOrderAtTheirTimes) {
    auto a = made();
    a->getAnimation().play("once");
    EXPECT_TRUE(heard.empty()) << "nothing is told inside play()";
    // The start is reported by the first step after play(), not by play() itself.
    kit.advance(0.15);  // frame 1.5
    EXPECT_EQ(heard, (Heard{"start:once"}));
    kit.advance(0.1);  // frame 2.5
    EXPECT_EQ(heard, (Heard{"start:once", "early@2/lamp"}));
    kit.advance(0.6);  // frame 8.5: both events of frame 8, in file order
    EXPECT_EQ(heard, (Heard{"start:once", "early@2/lamp", "late@8", "late2@8"}));
    // Reaches frame 10.5, past the duration of 10, so the movement completes and the body stays at
    // its last keyframe.
    kit.advance(0.2);
    EXPECT_EQ(heard.back(), "complete:once");
    EXPECT_TRUE(a->getAnimation().isComplete());
    EXPECT_FLOAT_EQ(a->getBone("body")->getPositionX(), 100) << "the last pose stays";
    // The five are the start, three frame events and the completion.
    kit.advance(1);
    EXPECT_EQ(heard.size(), 5u) << "nothing after completion";
}

TEST_F(ArmatureTest, PauseHoldsTheFrameResumeGoesOnAndSpeedScalesTime) {
    auto a = made();
    a->getAnimation().play("once");
    kit.advance(0.35);  // frame 3.5
    a->getAnimation().pause();
    const double held = a->getAnimation().getCurrentFrame();
    kit.advance(5);
    EXPECT_EQ(a->getAnimation().getCurrentFrame(), held);
    EXPECT_EQ(heard, (Heard{"start:once", "early@2/lamp"}));
    a->getAnimation().resume();
    // The new speed applies from frame 3.5 on: 0.2 s x 20 = 4 frames gives 7.5, 0.05 s more gives
    // 8.5, and the last 0.1 s gives 10.5, past the end.
    a->getAnimation().setSpeedScale(2);  // 20 frames a second from here
    kit.advance(0.2);                    // frame 7.5
    EXPECT_EQ(heard.size(), 2u);
    kit.advance(0.05);  // frame 8.5
    EXPECT_EQ(heard.back(), "late2@8");
    kit.advance(0.1);
    EXPECT_EQ(heard.back(), "complete:once");
}

TEST_F(ArmatureTest, AListenerPausingAtAnEventHoldsThatVeryFrame) {
    auto a = made();
    // Takes the place of the frame listener set by listen(), so frame events are recorded here by
    // name alone; the movement listener stays and still adds its "start:" and "complete:" entries.
    a->getAnimation().setFrameEventCallFunc([&](Bone*, const std::string& e, int, int) {
        heard.push_back(e);
        if (e == "late") a->getAnimation().pause();
    });
    a->getAnimation().play("once");
    // Two seconds would run far past the end. The pause has to stop the step at frame 8 itself and
    // hold back late2, although it lies on the same frame.
    kit.advance(2);
    EXPECT_EQ(heard, (Heard{"start:once", "early", "late"}));
    EXPECT_DOUBLE_EQ(a->getAnimation().getCurrentFrame(), 8);
    // Eight tenths of the way from 0 to 100.
    EXPECT_FLOAT_EQ(a->getBone("body")->getPositionX(), 80) << "the pose of frame 8";
    a->getAnimation().resume();
    // Three more frames lead from 8 past 10. The event held back comes first, and late is not told
    // twice.
    kit.advance(0.3);
    EXPECT_EQ(heard, (Heard{"start:once", "early", "late", "late2", "complete:once"}));
}

TEST_F(ArmatureTest, ALoopedMovementTellsEachLoopAndRunsItsEventsAgain) {
    auto a = made();
    a->getAnimation().play("loop");
    // Ten frames are two rounds of four plus two, so the third "mid" falls on the very last
    // moment. The event on frame 0 comes again after each loop.
    kit.advance(1.0);  // 10 frames: loops end at 4 and 8
    EXPECT_EQ(heard,
              (Heard{"start:loop", "top@0", "mid@2", "loop:loop", "top@0", "mid@2", "loop:loop", "top@0", "mid@2"}));
    EXPECT_TRUE(a->getAnimation().isPlaying());
    // A movement of a looping file played once.
    heard.clear();
    // The 0 overrides the file's "loop": true, so the movement completes at frame 4 and the
    // remaining time adds nothing.
    a->getAnimation().play("loop", -1, 0);
    kit.advance(1.0);
    EXPECT_EQ(heard, (Heard{"start:loop", "top@0", "mid@2", "complete:loop"}));
}

TEST_F(ArmatureTest, KeyframesPoseTheBonesAndSwitchDisplays) {
    auto a = made();
    Bone* lamp = a->getBone("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getParent(), a->getBone("body")) << "a bone hangs under its parent";
    a->getAnimation().play("once");
    // The body moves from 0 to 100 over ten frames, so frame 2.5 puts it at 25.
    kit.advance(0.25);  // frame 2.5: tweened a quarter of the way
    EXPECT_NEAR(a->getBone("body")->getPositionX(), 25, 0.01);
    EXPECT_EQ(lamp->getDisplayRenderNode().getImageName(), "#off.png");
    kit.advance(0.3);  // frame 5.5: the display switched at 5, without tween
    EXPECT_EQ(lamp->getDisplayIndex(), 1);
    EXPECT_EQ(lamp->getDisplayRenderNode().getImageName(), "#on.png");
    // A display the caller forces stays through the keyframes.
    lamp->changeDisplayWithIndex(0, true);
    // Played to its end, the movement passes the lamp's keyframe at 5 that asks for display 1; the
    // forced 0 has to win over it.
    a->getAnimation().play("once");
    kit.advance(1);
    EXPECT_EQ(lamp->getDisplayIndex(), 0);
    // An index of -1 selects no image and hides the display.
    lamp->changeDisplayWithIndex(-1, true);
    EXPECT_FALSE(lamp->getDisplayRenderNode().isVisible());
}

TEST_F(ArmatureTest, TheBoxCoversTheSetupPoseAndTheAnchorCentresIt) {
    auto a = made();
    // Body 40 x 20 centred at (0, 10); lamp 10 x 10 centred 20 above it.
    EXPECT_EQ(a->getContentSize(), Size(40, 35));
    a->setAnchorPoint({0.5f, 0.5f});
    a->setPosition(300, 300);
    // With the anchor in the middle the box starts half its size before the position: 300 - 20 =
    // 280 and 300 - 17.5 = 282.5.
    const Rect box = a->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 280);
    EXPECT_FLOAT_EQ(box.minY(), 282.5f);
    a->setScale(2);
    EXPECT_FLOAT_EQ(a->getBoundingBox().size.width, 80);
}

TEST_F(ArmatureTest, UnloadingTheFileWhileAnArmaturePlaysIsSafe) {
    auto a = made();
    a->getAnimation().play("loop");
    kit.advance(0.1);
    // Only the manager's entry goes. The shown armature must keep the data it plays from, and can
    // even start another movement of that file afterwards.
    ArmatureDataManager::shared().removeArmatureFileInfo("blinker.json");
    EXPECT_FALSE(ArmatureDataManager::shared().isFileLoaded("blinker.json"));
    kit.advance(0.35);  // frame 4.5
    EXPECT_EQ(heard, (Heard{"start:loop", "top@0", "mid@2", "loop:loop", "top@0"}))
        << "the playing armature keeps its data";
    a->getAnimation().play("once");
    kit.advance(2);
    EXPECT_EQ(heard.back(), "complete:once");
    // Set up just before the create, so the count covers the one line that the unknown name
    // causes.
    LogCapture log;
    auto gone = Armature::create("blinker");
    EXPECT_TRUE(gone->isEmpty());
    EXPECT_EQ(log.count("blinker"), 1u);
}

TEST_F(ArmatureTest, AListenerThatRemovesTheArmatureEndsTheStep) {
    auto a = made();
    std::weak_ptr<Node> watch = a;
    // The listener is stored inside the armature, so capturing the shared pointer would make the
    // armature own itself and watch would not expire.
    Armature* raw = a.get();
    a->getAnimation().setFrameEventCallFunc([this, raw](Bone*, const std::string& e, int, int) {
        heard.push_back(e);
        // The scene holds the last reference by now, so this removes the armature in the middle of
        // its own step. The step has to end there without telling late or the completion.
        if (e == "early") raw->removeFromParent(true);
    });
    a->getAnimation().play("once");
    a.reset();
    kit.advance(2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(heard, (Heard{"start:once", "early"}));
}

TEST_F(ArmatureTest, ABadFileGivesOneLineNamingItAndAnEmptyArmature) {
    // A bone that reads correctly, for the cases whose mistake lies elsewhere.
    const std::string bone = R"({"name": "b", "displays": [{"image": "x.png"}]})";
    // Wraps the given bones and movements in an otherwise valid file, so that a case shows just
    // the part that is wrong.
    auto file = [&](const std::string& bones, const std::string& movements) {
        return R"({"armature": 1, "armatures": [{"name": "bad", "fps": 24, "bones": [)" + bones +
               R"(], "movements": [)" + movements + "]}]}";
    };
    // The text is written as the file; says is a piece the first log line has to contain, so that
    // the message points at the actual mistake.
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // The limits follow from the numbers in the texts: with one image only display 0 exists, so 1
    // and 3 are refused, and an event on frame 6 lies past a duration of 5.
    const Case cases[] = {
        {"not JSON", "{", "not JSON"},
        {"no armatures", R"({"armature": 1, "armatures": []})", "holds none"},
        {"a later version", R"({"armature": 2, "armatures": []})", "armature"},
        {"an unknown key", file(R"({"name": "b", "colour": 3})", ""), "colour"},
        {"a fps of 0", R"({"armature": 1, "armatures": [{"name": "bad", "fps": 0, "bones": [], "movements": []}]})",
         "fps"},
        {"a parent after its child", file(R"({"name": "c", "parent": "b"}, )" + bone, ""), "parent"},
        {"two bones of one name", file(bone + "," + bone, ""), "two bones"},
        {"a display out of the list", file(R"({"name": "b", "display": 1, "displays": [{"image": "x.png"}]})", ""),
         "display"},
        {"a track of no bone", file(bone, R"({"name": "m", "duration": 5, "tracks": {"ghost": [{"frame": 0}]}})"),
         "ghost"},
        {"keyframes out of order",
         file(bone, R"({"name": "m", "duration": 5, "tracks": {"b": [{"frame": 3}, {"frame": 1}]}})"), "rising"},
        {"an event past the end", file(bone, R"({"name": "m", "duration": 5, "events": [{"frame": 6, "name": "e"}]})"),
         "frame"},
        {"a keyframe display of no image",
         file(bone, R"({"name": "m", "duration": 5, "tracks": {"b": [{"frame": 0, "display": 3}]}})"), "display"},
        {"a text for a number", file(bone, R"({"name": "m", "duration": "5"})"), "duration"},
        {"an opacity past 255", file(R"({"name": "b", "opacity": 300})", ""), "opacity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("bad.json", c.text);
        // All cases share one file name, so the entry of the case before is dropped and the new
        // text is read.
        ArmatureDataManager::shared().removeArmatureFileInfo("bad.json");
        LogCapture log;
        EXPECT_FALSE(ArmatureDataManager::shared().addArmatureFileInfo("bad.json"));
        auto a = Armature::create("bad");
        EXPECT_TRUE(a->isEmpty());
        // Stops the test here if nothing was logged, since the next lines read the first entry.
        ASSERT_GE(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bad.json"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
        // Creating an armature from the refused file must not name the file a second time.
        EXPECT_EQ(log.count("bad.json"), 1u);
    }
    LogCapture log;
    EXPECT_FALSE(ArmatureDataManager::shared().addArmatureFileInfo("none.json"));
    auto standIn = Armature::create("none");
    EXPECT_TRUE(standIn->isEmpty());
    // Playing on an empty armature is allowed: it does nothing and logs nothing.
    standIn->getAnimation().play("Animation1");
    EXPECT_EQ(log.lines().size(), 1u) << "a missing file is one line, the armature of its name and its play none more";
    EXPECT_FALSE(ArmatureDataManager::shared().addArmatureFileInfo("none.json"));
    EXPECT_TRUE(Armature::create("none")->isEmpty());
    EXPECT_EQ(log.lines().size(), 1u) << "asked again, a missing file says nothing more";
    // The earlier failure is not final: once the file exists, the same name loads.
    write("none.json", kBlinker);
    EXPECT_TRUE(ArmatureDataManager::shared().addArmatureFileInfo("none.json"));
}

TEST_F(ArmatureTest, ShippedArmaturesReadAndPlayTheirMovement) {
    const auto folder = std::filesystem::path(resourceRoot()) / "armature";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The sprite sheets the armatures draw from may stand beside them.
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(ArmatureDataManager::shared().addArmatureFileInfo(name));
        // Relies on each file holding an armature named like the file without its extension.
        auto a = Armature::create(entry.path().stem().string());
        EXPECT_FALSE(a->isEmpty());
        EXPECT_TRUE(a->getAnimation().hasMovement("Animation1"));
        ++files;
    }
    // A lower bound, so that an empty folder cannot pass by skipping the loop.
    EXPECT_GE(files, 7u);
}

TEST_F(ArmatureTest, TheCloudsCoverAtFrame14AndEndAt22) {
    ASSERT_TRUE(ArmatureDataManager::shared().addArmatureFileInfo("Cloud_Guochang.json"));
    auto clouds = kit.show(Armature::create("Cloud_Guochang"));
    std::vector<std::pair<int, double>> frames;
    clouds->getAnimation().setFrameEventCallFunc([&](Bone*, const std::string&, int frame, int) {
        frames.emplace_back(frame, kit.clock().now());
        // Freezes the clouds at the covering frame. The 3 s that follow are far longer than the
        // movement, so a single recorded event proves that the pause held.
        if (frame == 14) clouds->getAnimation().pause();
    });
    bool complete = false;
    clouds->getAnimation().setMovementEventCallFunc([&](Armature&, MovementEventType t, const std::string&) {
        // Keeps the flag once set, whatever movement events follow.
        complete = complete || t == MovementEventType::Complete;
    });
    clouds->getAnimation().play("Animation1");
    kit.advance(3);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, 14);
    // Frame 14 at 24 frames a second is due at 0.583 s; the tolerance is one frame of the kit's
    // clock.
    EXPECT_NEAR(frames[0].second, 14.0 / 24, 1.0 / 60);
    // Covered: the two banks meet over the middle of a 640-wide screen.
    const float left = clouds->getBone("cloud_left")->getPositionX(),
                right = clouds->getBone("cloud_right")->getPositionX();
    // Positions count from the middle of the screen, and each bank is taken to reach 220 to either
    // side of its bone. The inner edges must meet or cross 0, and the outer ones reach -320 and
    // 320.
    EXPECT_GE(left + 220, 0);
    EXPECT_LE(right - 220, 0);
    EXPECT_LE(left - 220, -320);
    EXPECT_GE(right + 220, 320);
    clouds->getAnimation().resume();
    kit.advance(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].first, 22);
    // Resumed at 3 s, the eight frames from 14 to 22 take a third of a second.
    EXPECT_NEAR(frames[1].second - 3, 8.0 / 24, 1.0 / 60);
    EXPECT_TRUE(complete);
}
