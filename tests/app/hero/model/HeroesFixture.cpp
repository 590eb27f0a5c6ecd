/*
 * Hands the scenario to connectAndLoadStore and returns its result unchanged.
 */
#include "app/hero/model/HeroesFixture.h"

namespace heroes {

::testing::AssertionResult HeroesFixture::connectAndLoad(const plat::Record& scenario) {
    return connectAndLoadStore(scenario);
}

}  // namespace heroes
