#pragma once
// What the item screens ask of the shops: the loaded goods of a shop, the
// own state of a goods, whether an object may be used, a purchase, and the
// shop manager's events. One place, so the screens read the shops one way.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "platform/core/Subscription.h"

namespace varo::items {

struct ShopGoods {
    int64_t shopID = 0;
    int64_t detailTab = 0;
    std::vector<GeneralLogic::KeyValueRate> cond;    // the first is the price shown
    std::vector<GeneralLogic::KeyValueRate> result;  // what the goods give
    double price() const { return cond.empty() ? 0 : cond.front().value.value_or(0); }
};

// The goods of a loaded shop under a tab, in reply order; empty while the
// shop has not answered.
std::vector<ShopGoods> loadedGoods(int64_t managerID, int64_t tab);
// Every tab of a loaded shop.
std::vector<ShopGoods> allLoadedGoods(int64_t managerID);
bool shopOpen(int64_t managerID);

struct OwnState {
    int64_t ObjectID = 0;
    double Count = 0;
    std::optional<ltable::AmountMap> Cond;  // the object's use condition
};
std::optional<OwnState> ownState(int64_t shopID, int64_t managerID = 2500);

struct UseCheck {
    bool met = false;
    std::optional<int64_t> page;
};
UseCheck checkUseCond(const std::optional<ltable::AmountMap>& cond);

// The rows of a shop's table as goods records, in table order; only the
// wanted shop ids when a list is given.
std::vector<ShopGoods> registryGoods(int64_t managerID, const std::optional<std::vector<int64_t>>& wanted = {});

// The resource chests of one resource (341, 357 to 360): the main shop's
// goods of it, and the owned packs of it that no shop sells (by id).
struct ResourceGoods {
    std::vector<ShopGoods> shop;
    std::vector<BagMgr::BagEntry> owned;
};
ResourceGoods resourceGoods(int64_t resource);

// Buys through the shop manager, which stops the waiting indicator.
void buy(int64_t managerID, int64_t shopID, int64_t count, bool useAtOnce = false);
plat::Subscription listenToShops(std::function<void(const ShopMgr::ShopChanged&)> listener);

}  // namespace varo::items
