/*
 * Exercises plat::weakly, which ties a function or a member function to an object without owning
 * it. The wrapper runs its target while the object lives, answers a default value once it has
 * gone, and holds the object for the length of a call. The object must already belong to a
 * shared_ptr when the wrapper is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WeakCallback.h"

namespace {

// The shape of the game's objects: the shared base holds the weak count, the
// callbacks want the derived type.
struct Base : std::enable_shared_from_this<Base> {
    virtual ~Base() = default;
};

struct Screen : Base {
    std::vector<std::string> heard;
    bool claim(int x) {
        heard.push_back("claim " + std::to_string(x));
        return true;
    }
    void close() { heard.push_back("close"); }
};

// A second base first, so that the Screen part and the Base part sit at
// different addresses: the helper must hand over the right one.
struct Padding {
    virtual ~Padding() = default;
    long pad[4] = {};
};
struct Offset : Padding, Base {
    int taps = 0;
};

TEST(WeakCallback, CallsTheLiveObjectAsItsOwnTypeWithTheArguments) {
    auto screen = std::make_shared<Screen>();
    auto lambda = plat::weakly(screen.get(), [](Screen& self, int x) { return self.claim(x); });
    auto member = plat::weakly(screen.get(), &Screen::close);
    // std::function copies its target, so the wrapper has to be copyable; the original stays
    // usable beside the copy.
    std::function<bool(int)> asFunction = lambda;

    EXPECT_TRUE(lambda(1));
    EXPECT_TRUE(asFunction(2));
    member();
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"claim 1", "claim 2", "close"}));
    EXPECT_TRUE(lambda.alive());

    auto offset = std::make_shared<Offset>();
    auto tap = plat::weakly(offset.get(), [](Offset& self) { ++self.taps; });
    tap();
    EXPECT_EQ(offset->taps, 1);
}

TEST(WeakCallback, DoesNothingOnceTheObjectHasGoneAndNeverKeptItAlive) {
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> watch = screen;
    int calls = 0;
    // The body would answer true, so the false checked below can come only from the wrapper's
    // default.
    auto claim = plat::weakly(screen.get(), [&](Screen&, int) {
        ++calls;
        return true;
    });
    // Made from the shared_ptr itself this time; a strong copy kept inside would stop reset() from
    // ending the screen.
    auto close = plat::weakly(screen, [&](Screen&) { ++calls; });
    screen.reset();

    EXPECT_TRUE(watch.expired()) << "the callbacks hold no strong reference";
    EXPECT_FALSE(claim(3)) << "a gone object answers the default value";
    close();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(claim.alive());
}

TEST(WeakCallback, HoldsTheObjectThroughACallThatDropsItsLastOwner) {
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> watch = screen;
    bool aliveInside = false;
    auto closeSelf = plat::weakly(screen.get(), [&](Screen& self) {
        // The last outside owner goes in mid-call, yet self.close() still touches the screen, so
        // the wrapper must hold a strong reference until it returns.
        screen.reset();  // the window closes itself
        self.close();
        aliveInside = !watch.expired();
    });
    closeSelf();
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(watch.expired()) << "released when the call returns";
}

TEST(WeakCallback, AnObjectNoSharedPtrHoldsYetIsRefused) {
    Screen onStack;
    // The throw comes while the wrapper is being made, before any call.
    EXPECT_THROW(plat::weakly(&onStack, &Screen::close), plat::AssertionFailure);
    Screen* none = nullptr;
    EXPECT_THROW(plat::weakly(none, &Screen::close), plat::AssertionFailure);
}

}  // namespace
