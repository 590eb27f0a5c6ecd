/*
 * Connects to a scenario and steps the test until the item data is ready.
 */
#include "app/heroes/HeroesFixture.h"

#include "app/ModuleMgr.h"
#include "app/models/general/ItemCenter.h"

namespace heroes {

// Subscribes before requesting the items, so even an immediate DataReady sets the flag.
bool HeroesFixture::connectAndLoad(const plat::Record& scenario) {
    connectTo(scenario);
    auto& items = varo::mgr<varo::ItemCenter>();
    bool ready = false;
    plat::Subscription sub = items.addEventListener<varo::ItemCenter::DataReady>([&] { ready = true; });
    items.RetrieveItems();
    return stepUntil([&] { return ready; });
}

}  // namespace heroes
