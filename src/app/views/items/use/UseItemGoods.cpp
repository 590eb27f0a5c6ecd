/*
 * Answers the speed-up screen's questions about items and goods by reshaping what the shop logic,
 * the loaded main shop and the shop table return. Nothing is cached here, so a repeated call can
 * give a different answer once stock or shop data changes.
 */
#include "app/views/items/use/UseItemGoods.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/logic/ShopLogic.h"
#include "app/models/shop/ShopMgr.h"

namespace varo::UseItemGoods {

std::vector<int64_t> GetItemsNotForSaleByCate(int64_t cateid) {
    std::vector<int64_t> items;
    for (const auto& e : ShopLogic::GetItemsNotForSaleByCate(cateid))
        if (e.Count > 0) items.push_back(e.GoodID.ObjectID);
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

std::vector<int64_t> GetItemsByCate(int64_t cateid) {
    std::vector<int64_t> goods;
    for (const auto& good : ShopLogic::GetItemsByCate(cateid)) goods.push_back(good.shopID);
    return goods;
}

// Searches all tabs of the loaded main shop for the id. A match without cost entries is passed
// over and the search goes on. The amount is rounded to the nearest whole number, so 99.6 becomes
// 100.
std::optional<int64_t> goodsPrice(int64_t shopID) {
    const auto* main = mgr<ShopMgr>().GetShopInfo(kMainShop);
    if (!main) return std::nullopt;
    for (const auto& [tab, list] : *main)
        for (const auto& good : list)
            if (good.shopID == shopID && !good.cond.empty())
                return static_cast<int64_t>(std::llround(good.cond.front().value));
    return std::nullopt;
}

std::optional<OwnState> GetOwnStateInfo(int64_t shopID) {
    auto own = ShopLogic::GetOwnStateInfo(shopID, kMainShop);
    if (!own) return std::nullopt;
    // Rounded down, so a fractional count never shows more than is held: 2.9 gives 2.
    return OwnState{own->ObjectID, static_cast<int64_t>(std::floor(own->Count))};
}

// Unlike goodsPrice, this reads the configured table and picks the gold entry by its key, not the
// first cost.
std::optional<int64_t> goldPrice(int64_t shopID) {
    auto cond = ShopLT::GetCond(kMainShop, shopID);
    if (!cond) return std::nullopt;
    auto it = cond->find(objectCateID::GOLD);
    if (it == cond->end()) return std::nullopt;
    return static_cast<int64_t>(std::llround(it->second));
}

}  // namespace varo::UseItemGoods
