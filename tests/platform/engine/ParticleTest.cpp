#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;

namespace {
class ParticleTest : public ::testing::Test {
protected:
    testkit::ScreenKit kit;
    std::filesystem::path dir = std::filesystem::path(kit.writableFolder()) / "fx";
    void SetUp() override {
        std::filesystem::create_directories(dir);
        FileUtils::shared().addSearchPath(dir.string(), true);
    }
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
    p.reset();
    kit.advance(0.4);
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(std::static_pointer_cast<ParticleSystem>(watch.lock())->isActive());
    kit.advance(0.1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ParticleTest, EndlessEmittersRunUntilStopped) {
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
