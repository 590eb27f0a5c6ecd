/*
 * Prepares the demo city for the bunker tests. Gold and stock are written straight into the
 * managers, while the bunker's state arrives as a server message and so takes the same way as in
 * play. The city has to be loaded first, since the stock is set on the current city.
 */
#include "app/bunker/BunkerFixture.h"

#include "app/constant/objectCate.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/troops/BarracksMgr.h"

namespace bunkertest {

using plat::Record;

void BunkerFixture::loadDemoCity() { loadDemoCity(startofplay::demoAccount()); }

void BunkerFixture::loadDemoCity(const Record& scenario) {
    ScreenFixture::loadDemoCity(scenario);
    // The idle troops of the demo account's troop centre.
    setIdleTroops({{80000, 1200}, {80001, 800}, {80002, 500}, {81000, 300}, {82000, 150}});
}

void BunkerFixture::makeManagers() { varo::mgr<varo::BarracksMgr>(); }

// AddItem takes a difference, so the wanted total is turned into one: holding 300 and asking for
// 1000 adds 700, the reverse adds -700.
void BunkerFixture::setGold(int64_t gold) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t now = items.GetItemCount(varo::objectCateID::GOLD, 0);
    items.AddItem({varo::objectCateID::GOLD, 0}, gold - now, varo::ItemMgr::IfMissing::Create);
}

void BunkerFixture::setStock(int64_t resource, double amount) {
    varo::mgr<varo::CityMgr>().GetCurrentCityItem()->setResource(resource, amount);
}

// Turns pairs into the key and value entries of a message; an empty list gives an empty array.
Record amounts(const std::vector<std::pair<int64_t, int64_t>>& list) {
    Record r = Record::array();
    for (auto [k, v] : list) r.push_back({{"key", k}, {"value", v}});
    return r;
}

void BunkerFixture::pushBunkerState(const std::vector<std::pair<int64_t, int64_t>>& troops, int64_t remaining) {
    pushAndWait({{"cmd", "CMD_CITY_MODULE"},
                 {"action", "STC_GET_PROTECT_TROOP_BACK"},
                 {"pbtype", "tutorial.BunkerDataPB"},
                 {"record",
                  {{"err", 0},
                   {"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
                   {"timeInfo", {{"timeID", 8600}, {"remaining", remaining}, {"interval", 14400}, {"queueCate", 18}}},
                   {"troopList", amounts(troops)}}}});
}

}  // namespace bunkertest
