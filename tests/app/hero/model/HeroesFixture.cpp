#include "app/hero/model/HeroesFixture.h"

namespace heroes {

bool HeroesFixture::connectAndLoad(const plat::Record& scenario) { return connectAndLoadStore(scenario); }

}  // namespace heroes
