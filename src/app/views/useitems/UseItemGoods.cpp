/*
 * Answers which items and goods belong to a category, how many of a good's item are owned and what
 * a good costs in gold, all read from the shop tables and the shop logic.
 */
#include "app/views/useitems/UseItemGoods.h"

#include <algorithm>
#include <cmath>

#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/logic/ShopLogic.h"

namespace varo::UseItemGoods {

namespace {

// The one item a good gives, with its batch; nothing for a pack.
std::optional<GeneralLogic::KeyValueRate> singleResult(int64_t shopID) {
    auto result = ShopLT::GetResult(kMainShop, shopID);
    if (!result || result->size() != 1) return std::nullopt;
    return result->front();
}

}  // namespace

std::vector<int64_t> GetItemsNotForSaleByCate(int64_t cateid) {
    std::vector<int64_t> items;
    for (const auto& e : ShopLogic::GetItemsNotForSaleByCate(cateid))
        if (e.Count > 0) items.push_back(e.GoodID.ObjectID);
    // Only neighbouring repeats go: 5, 5, 7 becomes 5, 7.
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

// Gives shop ids, not item ids; packs and empty goods are passed over.
std::vector<int64_t> GetItemsByCate(int64_t cateid) {
    std::vector<int64_t> goods;
    for (int64_t shopID : ShopLT::GetShopIDList(kMainShop)) {
        auto one = singleResult(shopID);
        if (one && ItemLibClassify::GetCateIDOID(one->key) == cateid) goods.push_back(shopID);
    }
    return goods;
}

std::optional<OwnState> GetOwnStateInfo(int64_t shopID) {
    auto own = ShopLogic::GetOwnStateInfo(shopID, kMainShop);
    if (!own) return std::nullopt;
    // A count of 3.7 is reported as 3.
    return OwnState{own->ObjectID, static_cast<int64_t>(std::floor(own->Count))};
}

std::optional<int64_t> goldPrice(int64_t shopID) {
    auto cond = ShopLT::GetCond(kMainShop, shopID);
    if (!cond) return std::nullopt;
    auto it = cond->find(objectCateID::GOLD);
    // No gold entry means no gold price, which differs from a price of 0.
    if (it == cond->end()) return std::nullopt;
    // Rounded to the nearest whole, 99.5 to 100.
    return static_cast<int64_t>(std::llround(it->second));
}

}  // namespace varo::UseItemGoods
