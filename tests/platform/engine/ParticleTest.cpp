/*
 * Runs particle emitters on a test screen and checks how long they emit, how many particles they
 * hold and where those stand. A definition reaches an emitter in one of two ways: as JSON written
 * to a folder on the search path and loaded by name, or as a struct filled in by the test. The kit
 * shows the emitter and moves time on, and the expected counts follow from rate, life and elapsed
 * time. Tests of removal keep just a weak pointer, so that the scene alone holds the node.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
class ParticleTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    // Made from the kit's writable folder, so kit must stay declared above it: members are
    // initialised in order of declaration.
    std::filesystem::path dir = std::filesystem::path(kit.writableFolder()) / "fx";
    void SetUp() override {
        std::filesystem::create_directories(dir);
        FileUtils::shared().addSearchPath(dir.string(), true);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a create on the next line reads it.
    void write(const std::string& name, const std::string& content) { std::ofstream(dir / name) << content; }
};
}  // namespace

TEST_F(ParticleTest, AnEmitterRunsForItsDurationAndCanRemoveItself) {
    write("boom.plist", R"({"duration": 0.5, "texture": "fire.png"})");
    auto p = ParticleSystem::create("boom.plist");
    p->setAutoRemoveOnFinish(true);
    p->setPositionType(ParticleSystem::PositionType::Relative);
    std::weak_ptr<Node> watch = p;
    kit.show(p);
    // Lets go of the test's own reference: from here the scene keeps the emitter alive, and the
    // weak pointer expires once it is removed.
    p.reset();
    kit.advance(0.4);
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(std::static_pointer_cast<ParticleSystem>(watch.lock())->isActive());
    kit.advance(0.1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ParticleTest, EndlessEmittersRunUntilStopped) {
    // A duration of -1 means no end. This is no general rule for negatives: -2 is refused as a bad
    // definition.
    write("smoke.plist", R"({"duration": -1})");
    auto p = kit.show(ParticleSystem::create("smoke.plist"));
    kit.advance(100);
    EXPECT_TRUE(p->isActive());
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
}

TEST_F(ParticleTest, AMissingDefinitionGivesALogLineAndAFinishedEmitter) {
    LogCapture log;
    auto p = ParticleSystem::create("none.plist");
    EXPECT_FALSE(p->isActive());
    EXPECT_TRUE(log.contains("none.plist"));
    // Views make their effects again at each redraw: the file is named once.
    EXPECT_FALSE(ParticleSystem::create("none.plist")->isActive());
    EXPECT_EQ(log.count("none.plist"), 1u);
    // Written since, it is read.
    write("none.plist", R"({"duration": -1})");
    EXPECT_TRUE(ParticleSystem::create("none.plist")->isActive());
}

TEST(DrawNode, KeepsItsPrimitivesInOrder) {
    auto d = DrawNode::create();
    d->drawSolidRect({0, 0}, {10, 10}, {255, 0, 0, 255});
    d->drawLine({0, 0}, {5, 5}, {0, 0, 0, 255}, 2);
    ASSERT_EQ(d->primitives().size(), 2u);
    EXPECT_EQ(d->primitives()[1].kind, DrawNode::Kind::Line);
    d->clear();
    EXPECT_TRUE(d->primitives().empty());
}

TEST_F(ParticleTest, TimeOffStageDoesNotCountAndAResetStartsAgain) {
    write("spark.plist", R"({"duration": 1})");
    auto p = kit.show(ParticleSystem::create("spark.plist"));
    kit.advance(0.5);
    // The test's own pointer keeps the emitter alive off stage. Its clock stands at 0.5 s through
    // the next 5 s, so 0.4 s more makes 0.9 of its 1 s.
    p->removeFromParent(false);
    kit.advance(5);
    kit.show(p);
    kit.advance(0.4);
    EXPECT_TRUE(p->isActive());
    kit.advance(0.1);
    EXPECT_FALSE(p->isActive());
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    kit.advance(1);
    EXPECT_FALSE(p->isActive());
}

namespace {
ParticleDefinition steadyStream() {
    ParticleDefinition d;
    d.duration = 1;
    d.maxParticles = 1000;
    d.emissionRate = 60;  // one a frame
    d.life = 0.5f;
    d.speed = 120;
    d.angle = 0;  // to the right
    return d;
}
}  // namespace

TEST_F(ParticleTest, EmissionFollowsTheRateAndParticlesLiveTheirLife) {
    auto p = kit.show(ParticleSystem::createWithDefinition(steadyStream()));
    kit.advance(0.25);
    EXPECT_EQ(p->getParticleCount(), 15u);
    kit.advance(0.5);  // the first ones died at 0.5 s
    EXPECT_EQ(p->getParticleCount(), 30u) << "as many emitted as died";
    float farthest = 0;
    for (const auto& q : p->particles()) farthest = std::max(farthest, q.pos.x);
    // The tolerance leaves room for a little more than one frame of travel, 120 / 60 = 2 points.
    EXPECT_NEAR(farthest, 60, 2.5) << "half a second at 120 points a second";
    kit.advance(0.25);  // emission ends at 1 s
    EXPECT_FALSE(p->isActive());
    kit.advance(0.5);
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleTest, AFinishedEmitterIsRemovedOnceItsLastParticleDies) {
    auto d = steadyStream();
    d.duration = 0.5;
    auto p = ParticleSystem::createWithDefinition(d);
    p->setAutoRemoveOnFinish(true);
    std::weak_ptr<Node> watch = p;
    kit.show(p);
    p.reset();
    kit.advance(0.6);
    ASSERT_FALSE(watch.expired()) << "its particles still live";
    // Now at 1.05 s: emission ended at 0.5 s and the last particle, living 0.5 s, died by about 1
    // s.
    kit.advance(0.45);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ParticleTest, AnEndlessEmitterStoppedByItsCallerRunsOutAndGoes) {
    auto d = steadyStream();
    d.duration = -1;
    auto p = ParticleSystem::createWithDefinition(d);
    p->setAutoRemoveOnFinish(true);
    std::weak_ptr<Node> watch = p;
    kit.show(p);
    kit.advance(30);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 30u);
    p->stopSystem();
    p.reset();
    kit.advance(0.2);
    ASSERT_FALSE(watch.expired());
    // In 0.2 s without emission 60 x 0.2 = 12 of the 30 particles died, which leaves 18.
    EXPECT_EQ(std::static_pointer_cast<ParticleSystem>(watch.lock())->getParticleCount(), 18u);
    kit.advance(0.4);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ParticleTest, PositionTypesDecideWhetherParticlesFollowTheEmitter) {
    struct Case {
        ParticleDefinition::PositionType type;
        float shiftOnScreen;  // how far a living particle moves when the emitter moves 100
    } cases[] = {{ParticleDefinition::PositionType::Free, 0},
                 {ParticleDefinition::PositionType::Relative, 0},
                 {ParticleDefinition::PositionType::Grouped, 100}};
    for (const Case& c : cases) {
        auto d = steadyStream();
        // Without speed of their own the particles move on screen just because the emitter or its
        // parent does.
        d.speed = 0;
        d.positionType = c.type;
        auto holder = kit.show(Node::create());
        auto p = ParticleSystem::createWithDefinition(d);
        holder->addChild(p);
        kit.stepFrames(1);
        ASSERT_EQ(p->getParticleCount(), 1u);
        // Reads the particle's place on screen afresh at each call. No frame is stepped between
        // the calls, so index 0 stays the same particle.
        const auto placed = [&] {
            const auto& q = p->particles()[0];
            return p->convertToWorldSpace(q.pos + q.start - p->referencePoint());
        };
        const Vec2 before = placed();
        p->setPosition(100, 0);
        EXPECT_NEAR(placed().x - before.x, c.shiftOnScreen, 0.01) << int(c.type);
        // Relative particles follow the emitter's parent.
        holder->setPosition(0, 50);
        const float expectY = c.type == ParticleDefinition::PositionType::Free ? 0 : 50;
        EXPECT_NEAR(placed().y - before.y, expectY, 0.01) << int(c.type);
        holder->removeFromParent();
    }
}

TEST_F(ParticleTest, ABadDefinitionGivesOneLineNamingTheFile) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"emissionRate": 10})", "duration"},
        {R"({"duration": -2})", "duration"},
        {R"({"duration": 1, "emissionRate": -1})", "emissionRate"},
        {R"({"duration": 1, "startColor": [300, 0, 0]})", "startColor"},
        {R"({"duration": 1, "gravity": [0]})", "gravity"},
        {R"({"duration": 1, "positionType": "floating"})", "positionType"},
        {R"({"duration": 1, "emisionRate": 10})", "emisionRate"},
        {R"({"duration": 1, "emissionRate": 5, "life": 0})", "life"},
        {R"([1, 2])", "object"},
        {"not json", "JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write("bad.plist", c.text);
        // A new capture for each case, so the single line expected below belongs to this text. The
        // file name is the same throughout, and each rewritten text must be reported again.
        LogCapture log;
        auto p = ParticleSystem::create("bad.plist");
        EXPECT_FALSE(p->isActive());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bad.plist"), std::string::npos);
        EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
    }
}

TEST_F(ParticleTest, ShippedDefinitionsAreValid) {
    const auto folder = std::filesystem::path(resourceRoot()) / "particle";
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        LogCapture log;
        auto p = ParticleSystem::create(entry.path().filename().string());
        EXPECT_TRUE(p->isActive());
        EXPECT_TRUE(log.lines().empty());
        ++files;
    }
    // Keeps the loop from passing on an empty or half-filled folder.
    EXPECT_GE(files, 13u);
}
