#pragma once
// What the speed-up screen lists of a category of items: the owned items
// that no shop sells and what a good stands for (the shop lookups), and the
// main shop's goods that give one item of the category with their prices, as
// the server loaded them. Read on every call.
#include <cstdint>
#include <optional>
#include <vector>

namespace varo::UseItemGoods {

inline constexpr int64_t kMainShop = 2500;

// Held items of the category (count above 0) on the not-for-sale list, by
// object id ascending.
std::vector<int64_t> GetItemsNotForSaleByCate(int64_t cateid);
// The main shop's goods whose one result is an item of the category, as the
// server loaded them (none until the main shop is in), in its order.
std::vector<int64_t> GetItemsByCate(int64_t cateid);
// The loaded good's price: the amount of its first cost entry; nothing when
// the main shop does not hold the good.
std::optional<int64_t> goodsPrice(int64_t shopID);

struct OwnState {
    int64_t ObjectID = 0;  // the item the good gives, or the good itself
    int64_t Count = 0;     // held of it
};
// A good of one item stands for that item and its held count; a good of
// several (a pack, or a batch) for itself with count 0; nothing for a shop
// id the main shop lacks.
std::optional<OwnState> GetOwnStateInfo(int64_t shopID);
// The good's gold price in the main shop's table (the gem removal's rows);
// nothing when it has none.
std::optional<int64_t> goldPrice(int64_t shopID);

}  // namespace varo::UseItemGoods
