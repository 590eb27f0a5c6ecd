#pragma once
// What the item screens ask about shops: a loaded goods by shop id, the main
// shop's goods of a resource or a category, what a goods stands for and how
// many of it the player owns, whether an object may be used now, the owned
// goods that no shop sells, the registry goods of a shop, the shop that sells
// a missing prop and the goods drawn large. Plain functions; no state, no
// requests. "Loaded" answers read the shop manager's copy of the server's
// shops; "registry" answers read the shop tables of the data.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/shop/ShopCmd.h"
#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/models/general/BagMgr.h"

namespace varo::config {
class Table;
}

namespace varo::ShopLogic {

using Goods = ShopCmd::ShopGoods;
using BagEntry = BagMgr::BagEntry;

// What a goods stands for and how many of it the player owns; `Cond` is the
// object's use condition, absent when it has none (and for a goods that
// stands for itself).
struct OwnState {
    int64_t ObjectID = 0;
    double Count = 0;
    std::optional<ltable::AmountMap> Cond;
    bool operator==(const OwnState&) const = default;
};

// A registry row in the shape of a loaded goods.
struct RegistryGoods {
    int64_t shopID = 0;
    std::vector<GeneralLogic::KeyValue> cond;
    std::vector<GeneralLogic::KeyValueRate> result;
    bool operator==(const RegistryGoods&) const = default;
};

struct UseCond {
    bool usable = false;
    std::optional<int64_t> page;  // a module to open (PAGE_JUMP)
    bool operator==(const UseCond&) const = default;
};

// The resource goods of the main shop: a resource id, its main-shop ids and
// the bag category of its packs.
struct ResourceGoods {
    int64_t resource;
    int64_t firstShopID;
    int64_t lastShopID;
    int64_t packCategory;
};
const std::vector<ResourceGoods>& resourceGoods();

// Loaded: the goods with that shop id in any shop.
std::optional<Goods> GetInfoByShopID(int64_t shopID);
// Loaded main shop (tab ResChest_S, the resource's id range) and the owned
// packs of the resource that no shop sells.
std::pair<std::vector<Goods>, std::vector<BagEntry>> GetShopItemsByCateID(int64_t resourceID);
// Registry: the first main-shop row that sells that one object; 0 for none.
int64_t GetShopIDByGoodID(int64_t objectID);
// Registry and bag.
std::optional<OwnState> GetOwnStateInfo(int64_t shopID, int64_t managerID = 2500);
// Usable as soon as one valued entry is met (hero level, castle level, an
// owned item count, a page jump).
UseCond CheckUseCond(const std::optional<ltable::AmountMap>& cond);
// Loaded main shop: single goods whose object is of the category.
std::vector<Goods> GetItemsByCate(int64_t cateID);
// Bag: the category's rows that no shop sells, by object id.
std::vector<BagEntry> GetItemsNotForSaleByCate(int64_t cateID);
// Registry: the rows of the shop in table order, those of `wanted` only when given.
std::vector<RegistryGoods> GetShopItemList(int64_t managerID,
                                           const std::optional<std::vector<int64_t>>& wanted = std::nullopt);
std::optional<int64_t> GetManagerIDByPropID(int64_t objectID);
bool CheckUseHDImage(int64_t objectID);

// The fortress shop's ids that the catalogue holds, ascending: the list to
// walk, since the ids between the lowest and the highest need not all exist.
std::vector<int64_t> GetFortressShopIDList();
std::vector<int64_t> GetFortressShopIDList(const config::Table& catalogue);

}  // namespace varo::ShopLogic
