// The building screens' way to the city view: the stand-in without a city,
// and the binding of the scene that stands.
#include "app/kit/city/CityCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace varo;

namespace {

// The recorder writes each camera call down as one string, so the test can tell which binding a
// call reached by looking at two lists. The calls go through cityCamera(), first with nothing
// bound, then with two bindings nested, then with the outer one cancelled.
struct Recorder final : CityCamera {
    std::vector<std::string> calls;
    void moveToBuildPos(int slot, int type) override {
        calls.push_back("build " + std::to_string(slot) + " " + std::to_string(type));
    }
    void moveToUpgradePos(int64_t oid, int64_t pid) override {
        calls.push_back("upgrade " + std::to_string(oid) + " " + std::to_string(pid));
    }
    void moveBack(std::function<void()>) override { calls.push_back("back"); }
    void addBuildingLayer(int slot, int type) override {
        calls.push_back("preview " + std::to_string(slot) + " " + std::to_string(type));
    }
};

TEST(CityCameraTest, WithoutACityAFollowUpRunsAtOnceAndTheLatestBindingTakesTheCalls) {
    bool done = false;
    cityCamera().moveBack([&] { done = true; });
    EXPECT_TRUE(done) << "a caller waiting for the move back must not hang without a city";

    Recorder first, second;
    auto one = bindCityCamera(first);
    {
        // The inner block ends this binding by scope alone; the preview call after it must reach
        // the first recorder again, which shows that the earlier binding was kept underneath.
        auto two = bindCityCamera(second);
        cityCamera().moveToUpgradePos(20000, 1);
        EXPECT_EQ(second.calls, std::vector<std::string>{"upgrade 20000 1"});
    }
    cityCamera().addBuildingLayer(1003, 20001);
    EXPECT_EQ(first.calls, std::vector<std::string>{"preview 1003 20001"});
    one.cancel();
    done = false;
    cityCamera().moveBack([&] { done = true; });
    EXPECT_TRUE(done);
    // Still one entry: had the last moveBack reached this recorder, it would have added "back"
    // and, as the recorder drops the callback, left done false.
    EXPECT_EQ(first.calls.size(), 1u);
}

}  // namespace
