#pragma once
// The hero and research screens over the demo account: its store house
// (heroes, pieces, technologies) and city loaded over a real loopback
// connection to the test server, the screens built headless on the screen
// test kit, on the manual clock, in English.
#include <memory>
#include <string>
#include <utility>

#include "app/controllers/ScreenRegistry.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "platform/core/Record.h"

namespace heroscreens {

class HeroScreensFixture : public testutil::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a screen as the screen stack does (hooks, then the stage).
    template <class S>
    std::shared_ptr<S> open(std::shared_ptr<S> screen) {
        return testutil::openAsTheStackDoes(kit, std::move(screen));
    }
    // A store-house update of one goods, as the server sends it: the count
    // changes by `delta`.
    void addCount(int64_t objectID, int64_t delta);
    // Asks for the hero exchange and piece shops and waits for their goods.
    void loadHeroShops();
    // A store-house update of a hero's row with another star and state.
    void setHero(int64_t heroID, int64_t star, int64_t state = 0);
    void holdGold(int64_t amount);
    // The names of the screens opened by name since the test began.
    std::vector<std::string> openedNames() const;
};

}  // namespace heroscreens
